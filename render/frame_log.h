// A frame's drawing as the batch was asked for it, kept until the frame
// ends so it can be compared with the frame before: where the two ask for
// the same quads in the same order the window already shows the right
// pixels, and only the rectangles around what differs need drawing again.
#pragma once

typedef unsigned int TextureHandle;

// Window pixels [x0, x1) x [y0, y1), rows from the top.
struct PixelRect {
    int x0, y0, x1, y1;
};

struct LoggedDraw {
    bool lineLoop;   // else a quad
    bool textured, addedTint;
    bool translated;  // drawn under the world translation (left, top)
    TextureHandle texture;
    int left, top;
    // a quad: left, top, right, bottom, z, sLeft, sRight, tTop, tBottom, r, g, b, a;
    // a line loop: r, g, b, a in the last four, its points in the log's pool
    float v[13];
    int firstPoint, pointCount;
    PixelRect bounds;  // every window pixel it may touch (empty when none)
};

const int MAX_LOGGED_DRAWS = 8192;
const int MAX_LOGGED_POINTS = 3 * 4096;  // line loop coordinates (x, y, z each)

struct FrameLog {
    LoggedDraw draws[MAX_LOGGED_DRAWS];
    int count;
    float points[MAX_LOGGED_POINTS];
    int pointCount;
    // How the frame began and the window it was drawn for: frames that
    // differ in these are not compared.
    bool colourLeft, depthLeft;
    int width, height;
};

void beginLog(FrameLog& log, bool colourLeft, bool depthLeft, int width, int height);
// False when the log is full (the draw is not kept).
bool logDraw(FrameLog& log, const LoggedDraw& draw, const float* points);

// Where two frames' drawing differs, as a few disjoint rectangles: each the
// bounds of draws that one frame has and the other has not, merged. The
// comparison stops once the rectangles hold enough pixels (the frame will
// be drawn whole anyway).
const int MAX_DAMAGE_RECTS = 8;
struct Damage {
    PixelRect rects[MAX_DAMAGE_RECTS];
    int count;
    long long area;  // pixels in all of them
};
void frameDamage(const FrameLog& before, const FrameLog& now, long long enough, Damage* damage);
bool overlaps(const PixelRect& a, const PixelRect& b);
