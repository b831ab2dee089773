/*
 * Turns rectangles, circles, pictures and animated sheet cells into OpenGL quads and line loops.
 * Each primitive asks drawPath whether to hand its geometry to the batch or issue it at once with
 * glBegin, and both branches must describe the same corners, colours and texture coordinates.
 * Sprite calls pick a cell with selectSpriteCell and end in texturedQuad. Changes to the
 * projection, the frame or a texture flush the batch first, since quads already gathered belong to
 * the earlier state. Loading a picture on the batched path also feeds its alpha to the coverage
 * grid.
 */
#include "render/draw.h"

#include <GL/gl.h>
#include <SOIL/SOIL.h>

#include <cmath>
#include <vector>

#include "core/input.h"
#include "core/screen.h"
#include "platform/png_check.h"
#include "platform/system.h"
#include "render/batch.h"
#include "render/coverage.h"

void initRenderState() {
    flushDrawing();
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL a quad at the same z as an earlier one still passes, so equal depths keep
    // drawing order.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Comes last, so that the batch drops whatever it remembered about the states set above.
    invalidateDrawingState();
}

void setProjection(int width, int height) {
    // Must precede batchViewport: the quads gathered so far were placed for the old window size.
    flushDrawing();
    batchViewport(width, height);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Passing the height as bottom and 0 as top makes y grow downwards. With this near and far, z
    // runs from -50 at the back to 50 at the front, so a larger z is nearer.
    glOrtho(0, static_cast<float>(width), static_cast<float>(height), 0, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void clearFrame() {
    // Anything still gathered belongs to the frame before and has to go out ahead of the clear.
    flushDrawing();
    // the batch tests depth only from the quad of a frame that needs it
    // (most frames have none), and clears the depth buffer then; the colour
    // it clears only if the frame's first quads leave some of it showing
    bool batched = drawPath() == DRAW_BATCHED;
    if (!batched) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Called on both paths; two false flags tell the batch that the clear has already been done.
    batchFrameCleared(batched, batched);
}

// The batch and the GL matrix are given the same offset and must stay in step. The batch takes the
// view's corner as it is, while the matrix takes it negated: with left 300, world x 340 lands on
// window x 40. Starting from the identity keeps successive calls from adding up.
void setWorldTranslation(int left, int top) {
    batchTranslation(true, left, top);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(static_cast<float>(-left), static_cast<float>(-top), 0);
}

void resetModelview() {
    batchTranslation(false, 0, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

int drawRect(float x, float y, float w, float h, float r, float g, float b, float a, bool outline, float outlineR,
             float outlineG, float outlineB, float outlineA, float z) {
    int clicked = 0;
    // The comparisons are strict, so a point exactly on an edge misses and a rectangle of zero
    // width or height can't be hit. The click is not consumed here: overlapping rectangles all
    // report it, whichever is drawn on top. The mouse is in world coordinates, so x and y must be
    // too.
    if (mouseWorldX > x && mouseWorldX < x + w && mouseWorldY > y && mouseWorldY < y + h &&
        (mouseClick == CLICK_LEFT_DOWN || mouseClick == CLICK_RIGHT_DOWN))
        clicked = 1;
    if (drawPath() == DRAW_BATCHED) {
        batchQuad(x, y, x + w, y + h, z, 0, 0, 0, 0, false, 0, r, g, b, a);
        if (outline) {
            float loop[12] = {x, y, z, x, y + h, z, x + w, y + h, z, x + w, y, z};
            batchLineLoop(loop, 4, outlineR, outlineG, outlineB, outlineA);
        }
        return clicked;
    }
    // No texture state is touched here; this relies on texturedQuad switching texturing off again
    // when it finishes.
    glColor4f(r, g, b, a);
    glBegin(GL_QUADS);
    glVertex3f(x, y, z);
    glVertex3f(x, y + h, z);
    glVertex3f(x + w, y + h, z);
    glVertex3f(x + w, y, z);
    glEnd();
    if (outline) {
        glColor4f(outlineR, outlineG, outlineB, outlineA);
        glBegin(GL_LINE_LOOP);
        glVertex3f(x, y, z);
        glVertex3f(x, y + h, z);
        glVertex3f(x + w, y + h, z);
        glVertex3f(x + w, y, z);
        glEnd();
    }
    return clicked;
}

void drawCircle(float cx, float cy, float radius) {
    if (drawPath() == DRAW_BATCHED) {
        // Sixteen points of three floats. Step i is i/16 of a full turn, so i = 4 gives the point
        // straight below the centre, as y grows downwards. A z of 50 is the front limit of the
        // projection.
        float loop[48];
        for (int i = 0; i < 16; ++i) {
            float theta = i * 6.2831852f * 0.0625f;
            loop[3 * i] = cx + radius * std::cos(theta);
            loop[3 * i + 1] = cy + radius * std::sin(theta);
            loop[3 * i + 2] = 50;
        }
        batchLineLoop(loop, 16, 0, 0, 0, 1);
        return;
    }
    glColor4f(0, 0, 0, 1);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 16; ++i) {
        float theta = i * 6.2831852f * 0.0625f;
        glVertex3f(cx + radius * std::cos(theta), cy + radius * std::sin(theta), 50);
    }
    glEnd();
}

static void texturedQuad(double x, double y, double w, double h, float s0, float s1, float t0, float t1, bool mirrored,
                         TextureHandle texture, float r, float g, float b, float a, float z) {
    // Mirroring swaps only the horizontal texture coordinates; the corners keep their places and
    // winding.
    float left = mirrored ? s1 : s0, right = mirrored ? s0 : s1;
    if (drawPath() == DRAW_BATCHED) {
        // the corners as glVertex3d would have rounded them
        batchQuad(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w), static_cast<float>(y + h),
                  z, left, right, t1, t0, true, texture, r, g, b, a);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Set at every draw on this path, because describeTexture, which sets it once, runs only for
    // pictures loaded on the batched path.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glColor4f(r, g, b, a);
    glBegin(GL_QUADS);
    // The top edge gets t1, the larger t, because pictures are loaded with t = 1 as their top row.
    glTexCoord2f(left, t1);
    glVertex3d(x, y, z);
    glTexCoord2f(left, t0);
    glVertex3d(x, y + h, z);
    glTexCoord2f(right, t0);
    glVertex3d(x + w, y + h, z);
    glTexCoord2f(right, t1);
    glVertex3d(x + w, y, z);
    glEnd();
    // Left enabled, texturing would also apply to the plain rectangles and circles drawn next.
    glDisable(GL_TEXTURE_2D);
}

void drawImage(int x, int y, double w, double h, TextureHandle texture, float r, float g, float b, float a, float z) {
    texturedQuad(x, y, w, h, 0, 1, 0, 1, false, texture, r, g, b, a, z);
}

// Shows the cell at s = 0, t = 0, the bottom left of the sheet. The insets trim its right and top
// sides: 4 columns with insetU 0.01 give s from 0 to 0.24.
void drawSpriteFirst(double x, double y, double w, double h, float insetU, float insetV, float cols, float rows,
                     TextureHandle texture, float r, float g, float b, float a, float z) {
    texturedQuad(x, y, w, h, 0, 1 / cols - insetU, 0, 1 / rows - insetV, false, texture, r, g, b, a, z);
}

SpriteCell selectSpriteCell(float first, float last, float cols, float rows, int frameDuration, int counter) {
    SpriteCell cell{};
    int c = static_cast<int>(cols);
    int r = static_cast<int>(rows);
    // The integer % and / below need a nonzero column count, and cols may truncate to 0.
    if (c * r == 0) {
        cell.frame = static_cast<int>(first);
        cell.column = 0;
        cell.row = 0;
    } else {
        // last is excluded. With first 4, last 8, a 4 by 4 sheet, duration 10 and counter 57, the
        // step is 5 % 4 = 1, so frame 5 is shown: column 1, row 1, s and t both 0.25 to 0.5. Rows
        // count upwards from the bottom of the picture.
        int span = static_cast<int>(last - first);
        // the callers guarantee both divisors; a zero would be a caller's bug,
        // so show the first frame rather than fault
        int step = (frameDuration != 0 && span != 0) ? (counter / frameDuration) % span : 0;
        cell.frame = static_cast<int>(first + step);
        cell.column = cell.frame % c;
        cell.row = cell.frame / c;
    }
    cell.s0 = cell.column * (1 / cols);
    cell.s1 = cell.s0 + 1 / cols;
    cell.t0 = cell.row * (1 / rows);
    cell.t1 = cell.t0 + 1 / rows;
    return cell;
}

static void drawSheetCell(double x, double y, double w, double h, float first, float last, float cols, float rows,
                          TextureHandle texture, float r, float g, float b, float a, float z, int frameDuration,
                          int counter, bool mirrored) {
    SpriteCell cell = selectSpriteCell(first, last, cols, rows, frameDuration, counter);
    texturedQuad(x, y, w, h, cell.s0, cell.s1, cell.t0, cell.t1, mirrored, texture, r, g, b, a, z);
}

// Timed by the shared frameCounter, so sprites with the same range and duration change cell
// together.
void drawSpriteByClock(double x, double y, double w, double h, float first, float last, float cols, float rows,
                       TextureHandle texture, float r, float g, float b, float a, float z, int frameDuration) {
    drawSheetCell(x, y, w, h, first, last, cols, rows, texture, r, g, b, a, z, frameDuration, frameCounter, false);
}

// The counter is only read; advancing or resetting it is up to the caller, and the pointer must
// not be null.
void drawSpriteByCounter(double x, double y, double w, double h, float first, float last, float cols, float rows,
                         TextureHandle texture, float r, float g, float b, float a, float z, int frameDuration,
                         int* counter) {
    drawSheetCell(x, y, w, h, first, last, cols, rows, texture, r, g, b, a, z, frameDuration, *counter, false);
}

void drawSpriteByClockMirrored(double x, double y, double w, double h, float first, float last, float cols, float rows,
                               TextureHandle texture, float r, float g, float b, float a, float z, int frameDuration) {
    drawSheetCell(x, y, w, h, first, last, cols, rows, texture, r, g, b, a, z, frameDuration, frameCounter, true);
}

void drawSpriteByCounterMirrored(double x, double y, double w, double h, float first, float last, float cols,
                                 float rows, TextureHandle texture, float r, float g, float b, float a, float z,
                                 int frameDuration, int* counter) {
    drawSheetCell(x, y, w, h, first, last, cols, rows, texture, r, g, b, a, z, frameDuration, *counter, true);
}

void setAddedTint(bool on) {
    if (drawPath() == DRAW_BATCHED) {
        batchAddedTint(on);
        return;
    }
    // This is lasting GL state: it affects every later textured draw until it is switched back.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, on ? GL_ADD : GL_MODULATE);
}

void getTextureSize(int* width, int* height, TextureHandle texture) {
    if (drawPath() == DRAW_BATCHED) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // The bind above bypassed the batch, which has to know what is bound now before it draws
        // again.
        batchBindTexture(texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, height);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, height);
    glDisable(GL_TEXTURE_2D);
}

// The batch sets no filter per draw, so the picture gets its filter here,
// once; and it reads the picture back to learn where it is transparent.
static void describeTexture(TextureHandle texture) {
    // Kept between calls so that loading many pictures reuses one buffer.
    static std::vector<unsigned char> pixels;
    flushDrawing();
    forgetLastFrame();
    glBindTexture(GL_TEXTURE_2D, texture);
    batchBindTexture(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    int w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    // With no size there is nothing to read back, and the texture's coverage entry is left as it
    // was.
    if (w <= 0 || h <= 0) return;
    pixels.resize(static_cast<size_t>(w) * h * 4);
    // Rows must be packed without padding, because learnCoverage steps exactly width * 4 bytes
    // from one to the next.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The rows arrive starting at t = 0, the bottom one, which is the order learnCoverage expects.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    learnCoverage(texture, w, h, pixels.data());
}

bool (*pictureCheck)(const char* path) = pngDecodable;

TextureHandle loadTexture(const char* path) {
    std::string real = resolvePath(path);
    // a picture the loader could not finish is the missing-picture case
    if (!pictureCheck(real.c_str())) return 0;
    TextureHandle texture = SOIL_load_OGL_texture(real.c_str(), SOIL_LOAD_RGBA, SOIL_CREATE_NEW_ID, SOIL_FLAG_INVERT_Y);
    // A picture loaded on the immediate path gets no coverage entry here, so the draw path should
    // be chosen before loading.
    if (texture != 0 && drawPath() == DRAW_BATCHED) describeTexture(texture);
    return texture;
}
