// The drawing primitives. Everything the game shows is one of these quads,
// drawn in order every frame; there is no batching and no draw list.
#pragma once

typedef unsigned int TextureHandle;  // an OpenGL texture name; 0 = not loaded

// Fixed state of the whole run and the top-left-origin projection.
void initRenderState();
void setProjection(int width, int height);
void clearFrame();
void setWorldTranslation(int viewLeft, int viewTop);  // play screen draws in world pixels
void resetModelview();

int drawRect(float x, float y, float w, float h, float r, float g, float b, float a, bool outline, float outlineR,
             float outlineG, float outlineB, float outlineA, float z);
void drawCircle(float cx, float cy, float radius);
void drawImage(int x, int y, double w, double h, TextureHandle texture, float r, float g, float b, float a, float z);
void drawSpriteFirst(double x, double y, double w, double h, float insetU, float insetV, float cols, float rows,
                     TextureHandle texture, float r, float g, float b, float a, float z);
void drawSpriteByClock(double x, double y, double w, double h, float first, float last, float cols, float rows,
                       TextureHandle texture, float r, float g, float b, float a, float z, int frameDuration);
void drawSpriteByCounter(double x, double y, double w, double h, float first, float last, float cols, float rows,
                         TextureHandle texture, float r, float g, float b, float a, float z, int frameDuration,
                         int* counter);
void drawSpriteByClockMirrored(double x, double y, double w, double h, float first, float last, float cols, float rows,
                               TextureHandle texture, float r, float g, float b, float a, float z, int frameDuration);
void drawSpriteByCounterMirrored(double x, double y, double w, double h, float first, float last, float cols,
                                 float rows, TextureHandle texture, float r, float g, float b, float a, float z,
                                 int frameDuration, int* counter);
void getTextureSize(int* width, int* height, TextureHandle texture);
// While on, the pictures drawn add their colour to the texture's instead of
// multiplying it (the alpha still multiplies): a colour of (0.6, 0.6, 0.6)
// lifts every pixel of a sprite towards white. The enemies' hit flash.
void setAddedTint(bool on);

// The cell an animated sheet shows for a counter value: the selection rule of
// every clocked and counted sprite draw.
struct SpriteCell {
    int frame, column, row;
    float s0, s1, t0, t1;
};
SpriteCell selectSpriteCell(float first, float last, float cols, float rows, int frameDuration, int counter);

// Loads a PNG into a new texture (upright: t = 1 is the picture's top row);
// 0 when the file is missing or pictureCheck refuses it.
TextureHandle loadTexture(const char* path);
// Asked before the image loader is given a file: pngDecodable. The image
// loader's stand-in replaces it, as it accepts any file.
extern bool (*pictureCheck)(const char* path);
