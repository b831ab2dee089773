// The batch under the drawing primitives. Quads are gathered into client
// vertex arrays in the order they are drawn and sent as one glDrawArrays per
// run of one texture and one blend state, so the picture is the one that a
// glBegin/glEnd per quad gives, with far less work for the GL. On top of
// that, with hidden-skipping on, what cannot change a pixel is left out:
// quads outside the window, fully transparent quads, the transparent cells
// of magnified pictures, and what opaque quads drawn later in the same batch
// cover: a flat colour or a cut picture is sent as its uncovered parts.
//
// Depth: every quad writes depth, but the depth test only rejects something
// once a quad is drawn farther away than one before it in the same frame.
// Until then the test is left off (it would pass everywhere); when such a
// quad comes, the frame's earlier quads are replayed into the depth buffer
// alone and the test stays on for the rest of the frame.
#pragma once
#include <cstdint>

typedef unsigned int TextureHandle;

enum DrawPath {
    DRAW_IMMEDIATE,  // one glBegin/glEnd per quad with its state set around it
    DRAW_BATCHED,
};
void setDrawPath(DrawPath path);
DrawPath drawPath();
void setSkipHidden(bool skip);

// The window pixels the quads sent so far cover (whole pixels inside them;
// for the benchmarks).
double batchPixelsSent();
// Sends what is gathered; called before anything reads or shows the frame.
void flushDrawing();
// The GL's state was changed behind the batch's back (or reset): set every
// state again before the next draw, and begin a new frame's depth history.
void invalidateDrawingState();

// Keeping frames: with the window able to show a frame and keep it in the
// back buffer (windowCanKeepFrames), each frame's drawing is held until
// finishFrame and compared with the last frame's; only the window
// rectangles where they differ are drawn again, the rest of the window
// keeps the last frame's pixels, which are the same. A frame that changes
// in most of the window is drawn whole and swapped as usual.
void setFrameKeeping(bool on);
// Draws the frame (or what of it changed); then presentFrame shows it. On a
// software renderer a batched frame is shown when the next frame first
// draws, or by presentWithin.
void finishFrame();
void presentFrame();
// Waits at most this long for a frame held back to be rasterised, and
// shows it if it was.
void presentWithin(double seconds);
// Counter ticks spent showing frames so far (for the timedemo's split).
int64_t presentTicks();
bool lastFrameKept();  // the frame was shown keeping the back buffer
// The last frame's drawing no longer tells what its pixels are (a picture
// was loaded or changed): the next frame is drawn whole.
void forgetLastFrame();

// For the primitives (render/draw.cpp).
// colourLeft, depthLeft: the frame's clear was left to the batch. The
// colour is cleared before the frame's first draw (unless the first quads
// sent cover the window), the depth buffer when the frame first tests depth.
void batchFrameCleared(bool colourLeft, bool depthLeft);
void batchViewport(int width, int height);
void batchTranslation(bool translated, int left, int top);
void batchQuad(float left, float top, float right, float bottom, float z, float sLeft, float sRight, float tTop,
               float tBottom, bool textured, TextureHandle texture, float r, float g, float b, float a);
void batchLineLoop(const float* xyz, int count, float r, float g, float b, float a);
void batchBindTexture(TextureHandle texture);  // a bind outside a draw (size queries, loading)
void batchAddedTint(bool on);                  // the texture environment of the quads to come
