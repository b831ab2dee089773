#include "render/batch.h"

#define GL_GLEXT_PROTOTYPES  // the fence of a frame held back
#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <vector>

#include "platform/system.h"
#include "platform/window.h"
#include "render/coverage.h"
#include "render/frame_log.h"

namespace {

DrawPath path = DRAW_BATCHED;
bool skipHidden;

struct Vertex {
    float x, y, z;
    float s, t;
    float r, g, b, a;
};

// The quads gathered since the last draw, in order, and what of them is
// sent (the parts nothing drawn later covers), copied together for
// glDrawArrays.
const int MAX_QUADS = 8192;
Vertex vertices[4 * MAX_QUADS];
// (Room for a few batches' worth: while the draws are written down, see
// below, the vertices of all of them stay here until they are sent.)
const int MAX_SENT = 3 * MAX_QUADS;
Vertex sent[4 * MAX_SENT];
int vertexCount;
// The uncovered parts of quads that are partly covered, each quad's parts
// together.
const int MAX_PARTS = MAX_QUADS;  // one quad's parts always fit in one draw
Vertex parts[4 * MAX_PARTS];
int partCount;
// A window rectangle [x0, x1) x [y0, y1), rows from the top.
typedef PixelRect Rect;
// The window rectangle a scissored part is drawn in (see scissorGrid).
Rect partRects[MAX_PARTS];
// More rectangles than this cost more in draws than they save in pixels:
// the quad is then drawn once in the rectangle around them all.
const int MAX_SCISSORED_PARTS = 32;

// The state the gathered run is drawn with.
struct RunKey {
    bool textured;
    TextureHandle texture;
    bool blend;
    bool addedTint;  // the texture environment adds the colour instead of multiplying
    bool operator!=(const RunKey& o) const {
        return textured != o.textured || (textured && (texture != o.texture || addedTint != o.addedTint)) ||
               blend != o.blend;
    }
};
bool addedTint;  // what setAddedTint asked for the quads to come
// (A change of the translation sends what is gathered: all of it shares the
// current one.)
// A quad that may be sent in parts is laid on a grid whose lines any part
// may be cut along without moving a pixel: the texel grid of a cut picture,
// or the block grid of the window for a flat colour.
struct Grid {
    int left, top;     // window pixel of the grid's origin
    int kx, ky;        // pixels per column and row; 0: the quad is sent whole
    int cols, rows;    // the quad's extent in the grid
    int uLeft, vTop;   // texels at the quad's left and top edges (rows from the bottom)
    int texW, texH;    // the picture's size in texels
    bool mirrored;
    // The quad cannot be cut without moving a pixel (a picture at a scale
    // that is not whole): each part is the whole quad again, drawn with the
    // scissor set to the part's rectangle, here clipped to clip.
    bool scissored;
    Rect clip;
};
struct Gathered {
    RunKey key;
    bool opaque;  // every pixel it touches ends up its own colour, whatever was below
    Grid grid;
};
Gathered gathered[MAX_QUADS];
// What markHidden decided for each gathered quad: -1 sent whole, -2 not
// sent, otherwise the first of its parts (partsOf of them).
int firstPart[MAX_QUADS];
int partsOf[MAX_QUADS];

// Which 4 x 4 blocks of the window the opaque quads drawn later fully cover.
const int BLOCK = 4;
// A row of blocks is a row of bits, so that a quad's test and marking take a
// few words a row instead of a look at each block.
std::vector<uint64_t> coveredBits;
int blocksX, blocksY, wordsPerRow;
bool anyCovered;

uint64_t* coveredRow(int by) { return &coveredBits[static_cast<size_t>(by) * wordsPerRow]; }

// The bits [b0, b1) of word w of a row.
uint64_t maskOf(int w, int b0, int b1) {
    int lo = std::max(b0 - 64 * w, 0), hi = std::min(b1 - 64 * w, 64);
    if (lo >= hi) return 0;
    uint64_t upTo = hi == 64 ? ~uint64_t(0) : (uint64_t(1) << hi) - 1;
    return upTo & ~((uint64_t(1) << lo) - 1);
}

bool allSet(const uint64_t* row, int b0, int b1) {
    for (int w = b0 / 64; w <= (b1 - 1) / 64; ++w) {
        uint64_t m = maskOf(w, b0, b1);
        if ((row[w] & m) != m) return false;
    }
    return true;
}

// The first set (or clear) bit at or after b and before end, or end.
int nextBit(const uint64_t* row, int b, int end, bool set) {
    while (b < end) {
        uint64_t bits = (set ? row[b / 64] : ~row[b / 64]) & maskOf(b / 64, b, end);
        if (bits) return 64 * (b / 64) + __builtin_ctzll(bits);
        b = 64 * (b / 64 + 1);
    }
    return end;
}
int nextSet(const uint64_t* row, int b, int end) { return nextBit(row, b, end, true); }
int nextClear(const uint64_t* row, int b, int end) { return nextBit(row, b, end, false); }

// What the GL is known to hold; -1 unknown.
struct GlState {
    int texturing, blend, depthTest, arrays, addedTint, scissor;
    long bound;
    Rect scissorRect;  // what glScissor last took (meaningful once scissor is known)
};
GlState gl = {-1, -1, -1, -1, -1, -1, -1, {}};

int viewportW, viewportH;  // 0 until the projection is set: no culling
double pixelsSent;  // window pixels covered by the quads sent, all runs so far
bool translated;
int viewLeft, viewTop;

// Depth: while depthExact is false the test is off and every primitive that
// could write depth is kept here, so the buffer can be rebuilt if needed.
bool depthExact;
bool anyDepth;
bool depthUncleared;  // the frame's clear left the depth buffer for when it is needed
// The frame's clear left the colour too: it is done before the frame's
// first draw, or not at all when the first quads sent cover the window with
// opaque pixels (the clear colour would show nowhere).
bool colourUncleared;
float nearestZ;
struct Written {
    GLenum mode;
    int first, count;
    bool translated;
    int left, top;
};
const int MAX_WRITTEN = 65536;
std::vector<Written> written;
std::vector<float> writtenXyz;

// Showing a frame. On a software renderer the swap is a copy the CPU makes
// once the rasteriser threads have drawn the frame, and they begin it only
// when the frame is sent whole: the main thread would wait for them, idle.
// So a batched frame is only sent to them at its present, and shown when
// the next frame first draws, its game logic and gathering done while this
// one was rasterised (as a GPU's driver lets the game run a frame ahead).
// A frame with time to spare before the pacing sleep is shown as soon as it
// is drawn (presentWithin), so the pacing adds nothing to what a player sees.
bool presentHeld;
bool heldKeeps;  // shown keeping the back buffer (in the window's size: a resize shows it first)
GLsync heldDrawn;
int64_t presentingTicks;  // spent showing frames, all so far

void showHeldFrame() {
    if (!presentHeld) return;
    int64_t start = platformCounter();
    presentHeld = false;
    glDeleteSync(heldDrawn);
    if (heldKeeps)
        windowPresentKeeping(viewportW, viewportH);
    else
        windowSwapBuffers();
    presentingTicks += platformCounter() - start;
}

// While a frame is held, the next one's drawing is written down instead of
// sent, and sent whole at the end of finishFrame, the held frame shown just
// before: so all of the batch's work on a frame, not only its game logic,
// is done while the rasteriser draws the frame before. (Only inside
// finishFrame, where nothing outside the batch touches the GL.) Every GL
// call of the batch goes through glOp.
enum OpKind {
    OP_ENABLE, OP_DISABLE, OP_BIND, OP_TEXTURE_ENV, OP_SCISSOR, OP_CLEAR, OP_TRANSLATE, OP_QUADS, OP_LINE_LOOP
};
struct Op {
    OpKind kind;
    int n[4];
    float rgba[4];
};
const int MAX_OPS = 16384;
Op ops[MAX_OPS];
int opCount;
std::vector<float> opPoints;  // the line loops' corners
bool writingOps;
int sentUsed;  // the vertices of `sent` the quads written down take

void runOp(const Op& o) {
    switch (o.kind) {
    case OP_ENABLE: glEnable(static_cast<GLenum>(o.n[0])); break;
    case OP_DISABLE: glDisable(static_cast<GLenum>(o.n[0])); break;
    case OP_BIND: glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(o.n[0])); break;
    case OP_TEXTURE_ENV: glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, o.n[0]); break;
    case OP_SCISSOR: glScissor(o.n[0], o.n[1], o.n[2], o.n[3]); break;
    case OP_CLEAR: glClear(static_cast<GLbitfield>(o.n[0])); break;
    case OP_TRANSLATE:
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        if (o.n[0]) glTranslatef(static_cast<float>(-o.n[1]), static_cast<float>(-o.n[2]), 0);
        break;
    case OP_QUADS: glDrawArrays(GL_QUADS, o.n[0], o.n[1]); break;
    case OP_LINE_LOOP:
        glColor4f(o.rgba[0], o.rgba[1], o.rgba[2], o.rgba[3]);
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < o.n[1]; ++i) {
            const float* p = &opPoints[3 * static_cast<size_t>(o.n[0] + i)];
            glVertex3f(p[0], p[1], p[2]);
        }
        glEnd();
        break;
    }
}

// Sends what was written down, after showing the held frame; from here the
// batch calls the GL as it goes.
void sendOps() {
    if (!writingOps) return;
    writingOps = false;
    showHeldFrame();
    for (int i = 0; i < opCount; ++i) runOp(ops[i]);
    opCount = 0;
    opPoints.clear();
    sentUsed = 0;
}

void glOp(const Op& o) {
    if (writingOps && opCount == MAX_OPS) sendOps();
    if (writingOps) {
        ops[opCount++] = o;
        return;
    }
    showHeldFrame();
    runOp(o);
}

void glOp(OpKind kind, int a = 0, int b = 0, int c = 0, int d = 0) { glOp(Op{kind, {a, b, c, d}, {}}); }

// Where the next draw's vertices go in `sent` (room for a whole batch).
int sentBase() {
    if (writingOps && sentUsed + 4 * MAX_QUADS > 4 * MAX_SENT) sendOps();
    return writingOps ? sentUsed : 0;
}

void drawSent(int first, int count) {
    glOp(OP_QUADS, first, count);
    if (writingOps) sentUsed = first + count;
}

void setFlag(GLenum cap, int want, int& known) {
    if (known == want) return;
    glOp(want ? OP_ENABLE : OP_DISABLE, static_cast<int>(cap));
    known = want;
}

// A frame drawn again only in part: the window rectangle being redrawn.
// Everything sent is scissored to it; outside it the window keeps the last
// frame's pixels.
bool redrawing;
Rect redrawn;

const Rect EVERYWHERE = {0, 0, 1 << 30, 1 << 30};
Rect common(const Rect& a, const Rect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
// What a frame drawn again in part may touch.
const Rect& redrawable() { return redrawing ? redrawn : EVERYWHERE; }

// Sets the scissor a draw needs: its own rectangle (r, for a scissored
// part) within the rectangle being redrawn, or none. False when that
// leaves nothing to draw.
bool scissorTo(const Rect* r) {
    if (!r && !redrawing) {
        setFlag(GL_SCISSOR_TEST, 0, gl.scissor);
        return true;
    }
    Rect s = common(r ? *r : EVERYWHERE, redrawable());
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return false;
    const Rect& k = gl.scissorRect;
    if (gl.scissor == -1 || k.x0 != s.x0 || k.y0 != s.y0 || k.x1 != s.x1 || k.y1 != s.y1) {
        // the scissor counts rows from the window's bottom
        glOp(OP_SCISSOR, s.x0, viewportH - s.y1, s.x1 - s.x0, s.y1 - s.y0);
        gl.scissorRect = s;
    }
    setFlag(GL_SCISSOR_TEST, 1, gl.scissor);
    return true;
}

void clearColourIfPending(bool windowCovered) {
    if (!colourUncleared) return;
    colourUncleared = false;
    if (windowCovered) return;
    scissorTo(nullptr);
    glOp(OP_CLEAR, GL_COLOR_BUFFER_BIT);
}

void applyState(bool textured, TextureHandle texture, bool blend, bool added) {
    setFlag(GL_TEXTURE_2D, textured, gl.texturing);
    if (textured && gl.bound != static_cast<long>(texture)) {
        glOp(OP_BIND, static_cast<int>(texture));
        gl.bound = texture;
    }
    if (textured && gl.addedTint != static_cast<int>(added)) {
        glOp(OP_TEXTURE_ENV, added ? GL_ADD : GL_MODULATE);
        gl.addedTint = added;
    }
    setFlag(GL_BLEND, blend, gl.blend);
    setFlag(GL_DEPTH_TEST, depthExact, gl.depthTest);
    scissorTo(nullptr);
}

void loadTranslation(bool on, int left, int top) { glOp(OP_TRANSLATE, on, left, top); }

void setArrays() {
    if (gl.arrays == 1) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &sent[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &sent[0].s);
    glColorPointer(4, GL_FLOAT, sizeof(Vertex), &sent[0].r);
    gl.arrays = 1;
}

// The pixel rectangle [x0, x1) x [y0, y1) of the window whose centres a quad
// surely covers (whole pixels inside it), or whose centres it may touch.
// (Clamped a little outside the window first, so that a quad reaching far
// beyond it, or one with an edge that is not a number, converts safely.)
float nearWindow(float v, int size) {
    float lo = -2, hi = static_cast<float>(size + 2);
    return !(v > lo) ? lo : v < hi ? v : hi;
}
// (dx, dy: the translation the quad is drawn under.)
void pixelsWithin(float left, float top, float right, float bottom, float dx, float dy, bool surely, int* x0, int* y0,
                  int* x1, int* y1) {
    float l = nearWindow(std::min(left, right) - dx, viewportW);
    float r = nearWindow(std::max(left, right) - dx, viewportW);
    float t = nearWindow(std::min(top, bottom) - dy, viewportH);
    float b = nearWindow(std::max(top, bottom) - dy, viewportH);
    if (surely) {
        *x0 = static_cast<int>(std::ceil(l));
        *y0 = static_cast<int>(std::ceil(t));
        *x1 = static_cast<int>(std::floor(r));
        *y1 = static_cast<int>(std::floor(b));
    } else {
        *x0 = static_cast<int>(std::floor(l)) - 1;
        *y0 = static_cast<int>(std::floor(t)) - 1;
        *x1 = static_cast<int>(std::ceil(r)) + 1;
        *y1 = static_cast<int>(std::ceil(b)) + 1;
    }
    *x0 = std::max(*x0, 0);
    *y0 = std::max(*y0, 0);
    *x1 = std::min(*x1, viewportW);
    *y1 = std::min(*y1, viewportH);
}
void pixelsOf(const Vertex* v, bool surely, int* x0, int* y0, int* x1, int* y1) {
    float dx = translated ? static_cast<float>(viewLeft) : 0, dy = translated ? static_cast<float>(viewTop) : 0;
    pixelsWithin(v[0].x, v[0].y, v[2].x, v[2].y, dx, dy, surely, x0, y0, x1, y1);
}

bool blocksCovered(int x0, int y0, int x1, int y1) {
    if (x0 >= x1 || y0 >= y1) return true;
    if (!anyCovered) return false;
    for (int by = y0 / BLOCK; by <= (y1 - 1) / BLOCK; ++by)
        if (!allSet(coveredRow(by), x0 / BLOCK, (x1 - 1) / BLOCK + 1)) return false;
    return true;
}

// Blocks cut by the window's right or bottom edge count as full when the
// quad fills their part inside.
void coverBlocks(int x0, int y0, int x1, int y1) {
    int bx0 = (x0 + BLOCK - 1) / BLOCK, bx1 = x1 == viewportW ? blocksX : x1 / BLOCK;
    int by0 = (y0 + BLOCK - 1) / BLOCK, by1 = y1 == viewportH ? blocksY : y1 / BLOCK;
    if (bx0 >= bx1 || by0 >= by1) return;
    for (int by = by0; by < by1; ++by) {
        uint64_t* row = coveredRow(by);
        for (int w = bx0 / 64; w <= (bx1 - 1) / 64; ++w) row[w] |= maskOf(w, bx0, bx1);
    }
    anyCovered = true;
}

// One part of a gathered quad: the grid cells [c0, c1) x [r0, r1). Edges
// inside the quad lie on grid lines; the quad's own edges stay as they were.
void addPart(int q, int c0, int r0, int c1, int r1) {
    const Vertex* v = &vertices[4 * q];
    const Grid& g = gathered[q].grid;
    if (g.scissored) {
        partRects[partCount] = {std::max(g.clip.x0, g.left + c0 * g.kx), std::max(g.clip.y0, g.top + r0 * g.ky),
                                std::min(g.clip.x1, g.left + c1 * g.kx), std::min(g.clip.y1, g.top + r1 * g.ky)};
        std::copy(v, v + 4, &parts[4 * partCount++]);
        return;
    }
    Vertex* p = &parts[4 * partCount++];
    float dx = translated ? static_cast<float>(viewLeft) : 0, dy = translated ? static_cast<float>(viewTop) : 0;
    float left = c0 == 0 ? v[0].x : static_cast<float>(g.left + c0 * g.kx) + dx;
    float right = c1 == g.cols ? v[2].x : static_cast<float>(g.left + c1 * g.kx) + dx;
    float top = r0 == 0 ? v[0].y : static_cast<float>(g.top + r0 * g.ky) + dy;
    float bottom = r1 == g.rows ? v[2].y : static_cast<float>(g.top + r1 * g.ky) + dy;
    float sL = v[0].s, sR = v[2].s, tT = v[0].t, tB = v[2].t;
    if (gathered[q].key.textured) {
        int d = g.mirrored ? -1 : 1;
        sL = static_cast<float>(g.uLeft + d * c0) / g.texW;
        sR = static_cast<float>(g.uLeft + d * c1) / g.texW;
        tT = static_cast<float>(g.vTop - r0) / g.texH;
        tB = static_cast<float>(g.vTop - r1) / g.texH;
    }
    p[0] = v[0];
    p[0].x = left, p[0].y = top, p[0].s = sL, p[0].t = tT;
    p[1] = v[1];
    p[1].x = left, p[1].y = bottom, p[1].s = sL, p[1].t = tB;
    p[2] = v[2];
    p[2].x = right, p[2].y = bottom, p[2].s = sR, p[2].t = tB;
    p[3] = v[3];
    p[3].x = right, p[3].y = top, p[3].s = sR, p[3].t = tT;
}

struct Span {
    int c0, c1, r0;
};
std::vector<Span> openSpans, rowSpans, nextSpans;
std::vector<uint64_t> bandOpen;  // per block column: a block of the band of rows is open

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The grid cells of a quad that touch an uncovered block, as rectangles:
// runs of such cells along each row, merged down the rows where they match.
// False when there are too many parts to keep; the quad is then sent whole.
bool splitUncovered(int q) {
    const Grid& g = gathered[q].grid;
    int c0 = std::max(0, (0 - g.left) / g.kx), c1 = std::min(g.cols, (viewportW - g.left + g.kx - 1) / g.kx);
    int r0 = std::max(0, (0 - g.top) / g.ky), r1 = std::min(g.rows, (viewportH - g.top + g.ky - 1) / g.ky);
    int first = partCount;
    openSpans.clear();
    auto close = [&](const Span& sp, int r) {
        if (partCount == MAX_PARTS) return false;
        addPart(q, sp.c0, sp.r0, sp.c1, r);
        return true;
    };
    if (c0 >= c1) r1 = r0;
    int bx0 = std::max(0, g.left + c0 * g.kx) / BLOCK, bx1 = (std::min(viewportW, g.left + c1 * g.kx) - 1) / BLOCK + 1;
    bandOpen.resize(static_cast<size_t>(wordsPerRow));
    int w0 = bx0 / 64, w1 = c0 < c1 ? (bx1 - 1) / 64 + 1 : w0;
    for (int r = r0; r < r1; ++r) {
        int y0 = std::max(0, g.top + r * g.ky), y1 = std::min(viewportH, g.top + (r + 1) * g.ky);
        std::fill(bandOpen.begin() + w0, bandOpen.begin() + w1, 0);
        for (int by = y0 / BLOCK; by <= (y1 - 1) / BLOCK; ++by) {
            const uint64_t* row = coveredRow(by);
            for (int w = w0; w < w1; ++w) bandOpen[w] |= ~row[w];
        }
        rowSpans.clear();
        // a band all open (most of them) needs no look at its cells; else
        // each run of open blocks opens the cells it touches
        if (allSet(bandOpen.data(), bx0, bx1)) {
            rowSpans.push_back({c0, c1, r});
        } else {
            for (int a = nextSet(bandOpen.data(), bx0, bx1); a < bx1;) {
                int b = nextClear(bandOpen.data(), a, bx1);
                // the cells over the pixels [a * BLOCK, b * BLOCK)
                int first = std::max(c0, floorDiv(BLOCK * a - g.left, g.kx));
                int last = std::min(c1, floorDiv(BLOCK * b - 1 - g.left, g.kx) + 1);
                if (!rowSpans.empty() && rowSpans.back().c1 >= first)
                    rowSpans.back().c1 = std::max(rowSpans.back().c1, last);
                else if (first < last)
                    rowSpans.push_back({first, last, r});
                a = nextSet(bandOpen.data(), b, bx1);
            }
        }
        nextSpans.clear();
        size_t i = 0;
        for (const Span& sp : rowSpans) {
            while (i < openSpans.size() && openSpans[i].c0 < sp.c0)
                if (!close(openSpans[i++], r)) return false;
            if (i < openSpans.size() && openSpans[i].c0 == sp.c0 && openSpans[i].c1 == sp.c1)
                nextSpans.push_back(openSpans[i++]);
            else
                nextSpans.push_back(sp);
        }
        while (i < openSpans.size())
            if (!close(openSpans[i++], r)) return false;
        openSpans.swap(nextSpans);
    }
    for (const Span& sp : openSpans)
        if (!close(sp, r1)) return false;
    firstPart[q] = first;
    partsOf[q] = partCount - first;
    if (partsOf[q] == 0) firstPart[q] = -2;
    return true;
}

// A scissored quad's parts, too many to draw one by one (or too many to
// keep), as the one rectangle around them; false when there are none to
// keep at all.
bool boundParts(int q, int first, bool split) {
    if (first >= MAX_PARTS) return false;
    const Grid& g = gathered[q].grid;
    Rect around = g.clip;
    if (split) {
        around = {g.clip.x1, g.clip.y1, g.clip.x0, g.clip.y0};
        for (int i = first; i < partCount; ++i) {
            around.x0 = std::min(around.x0, partRects[i].x0), around.y0 = std::min(around.y0, partRects[i].y0);
            around.x1 = std::max(around.x1, partRects[i].x1), around.y1 = std::max(around.y1, partRects[i].y1);
        }
    }
    partCount = first;
    std::copy(&vertices[4 * q], &vertices[4 * q] + 4, &parts[4 * partCount]);
    partRects[partCount++] = around;
    firstPart[q] = first;
    partsOf[q] = 1;
    return true;
}

// Walks the gathered quads from the last to the first: what of a quad lies
// in blocks that opaque quads drawn after it cover changes no pixel that
// stays (blending an alpha of 1 gives the new colour exactly), so it is not
// sent: a quad on a grid is sent as its uncovered parts, any other only when
// some block it touches is open. An opaque quad covers the blocks it fills
// completely.
void markHidden(int quads) {
    blocksX = (viewportW + BLOCK - 1) / BLOCK;
    blocksY = (viewportH + BLOCK - 1) / BLOCK;
    wordsPerRow = (blocksX + 63) / 64;
    coveredBits.assign(static_cast<size_t>(wordsPerRow) * blocksY, 0);
    partCount = 0;
    anyCovered = false;
    for (int q = quads - 1; q >= 0; --q) {
        const Vertex* v = &vertices[4 * q];
        const Gathered& g = gathered[q];
        int x0, y0, x1, y1;
        pixelsOf(v, false, &x0, &y0, &x1, &y1);
        if (blocksCovered(x0, y0, x1, y1)) {
            firstPart[q] = -2;
            continue;
        }
        firstPart[q] = -1;
        // a quad with nothing covered under it is sent as it came (but a
        // scissored one still only in its visible rectangle)
        if (g.grid.kx > 0 && (anyCovered || g.grid.scissored)) {
            int mark = partCount;
            bool split = splitUncovered(q);
            if (g.grid.scissored && (!split || partsOf[q] > MAX_SCISSORED_PARTS))
                split = boundParts(q, mark, split);
            if (!split) {
                partCount = mark;
                firstPart[q] = -1;
            }
        }
        if (!g.opaque) continue;
        pixelsOf(v, true, &x0, &y0, &x1, &y1);
        coverBlocks(x0, y0, x1, y1);
    }
}

void countPixels(const Vertex* v, const Rect& within = EVERYWHERE) {
    Rect p;
    pixelsOf(v, true, &p.x0, &p.y0, &p.x1, &p.y1);
    p = common(common(p, within), redrawable());
    if (p.x1 > p.x0 && p.y1 > p.y0) pixelsSent += static_cast<double>(p.x1 - p.x0) * (p.y1 - p.y0);
}

bool scissoredParts(int q) { return firstPart[q] >= 0 && gathered[q].grid.scissored; }

// The quad again for each of its parts, the scissor on the part's rectangle.
void sendScissored(int q) {
    int first = firstPart[q], n = partsOf[q];
    int base = sentBase();
    std::copy(&parts[4 * first], &parts[4 * (first + n)], &sent[base]);
    const RunKey& key = gathered[q].key;
    applyState(key.textured, key.texture, key.blend, key.addedTint);
    for (int i = 0; i < n; ++i) {
        const Rect& r = partRects[first + i];
        if (!scissorTo(&r)) continue;
        countPixels(&parts[4 * (first + i)], r);
        drawSent(base + 4 * i, 4);
    }
}

// Draws what was gathered, in order: one glDrawArrays for each run of one
// state.
void sendRun() {
    if (vertexCount == 0) return;
    int quads = vertexCount / 4;
    bool covered = false;
    if (skipHidden && !depthExact && viewportW > 0) {
        markHidden(quads);
        covered = redrawing ? blocksCovered(redrawn.x0, redrawn.y0, redrawn.x1, redrawn.y1)
                            : blocksCovered(0, 0, viewportW, viewportH);
    } else {
        std::fill(firstPart, firstPart + quads, -1);
    }
    clearColourIfPending(covered);
    setArrays();
    int q = 0;
    while (q < quads) {
        if (firstPart[q] == -2) {
            ++q;
            continue;
        }
        if (scissoredParts(q)) {
            sendScissored(q++);
            continue;
        }
        RunKey key = gathered[q].key;
        int n = 0, base = sentBase();
        for (; q < quads && !(gathered[q].key != key); ++q) {
            if (firstPart[q] == -2) continue;
            if (scissoredParts(q)) break;
            const Vertex* from = firstPart[q] == -1 ? &vertices[4 * q] : &parts[4 * firstPart[q]];
            int count = firstPart[q] == -1 ? 1 : partsOf[q];
            if (n + count > MAX_QUADS) break;
            std::copy(from, from + 4 * count, &sent[base + 4 * n]);
            for (int i = 0; i < count; ++i) countPixels(from + 4 * i);
            n += count;
        }
        applyState(key.textured, key.texture, key.blend, key.addedTint);
        drawSent(base, 4 * n);
    }
    vertexCount = 0;
}

// Rebuilds the depth buffer the frame would have had if every primitive had
// been drawn with the test on: each one again, depth only, in order. The
// frame's z values never decreased so far, so the last write wins, as it did.
void makeDepthExact() {
    sendRun();
    sendOps();  // the depth buffer is rebuilt by direct calls
    showHeldFrame();
    clearColourIfPending(false);
    // the depth buffer is cleared and rebuilt everywhere being drawn, not
    // only in the rectangle of the last scissored part
    scissorTo(nullptr);
    if (depthUncleared) {
        glClear(GL_DEPTH_BUFFER_BIT);
        depthUncleared = false;
    }
    if (!written.empty()) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        setFlag(GL_TEXTURE_2D, 0, gl.texturing);
        setFlag(GL_BLEND, 0, gl.blend);
        setFlag(GL_DEPTH_TEST, 1, gl.depthTest);
        glDepthFunc(GL_ALWAYS);
        bool loaded = false, on = false;
        int left = 0, top = 0;
        for (const Written& w : written) {
            if (!loaded || w.translated != on || (on && (w.left != left || w.top != top))) {
                loaded = true;
                on = w.translated;
                left = w.left;
                top = w.top;
                loadTranslation(on, left, top);
            }
            glBegin(w.mode);
            for (int i = 0; i < w.count; ++i) {
                const float* p = &writtenXyz[3 * (w.first + i)];
                glVertex3f(p[0], p[1], p[2]);
            }
            glEnd();
        }
        glDepthFunc(GL_LEQUAL);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        loadTranslation(translated, viewLeft, viewTop);
    }
    written.clear();
    writtenXyz.clear();
    depthExact = true;
}

// Called for every primitive that reaches the window, before it is gathered.
void noteDepth(GLenum mode, const float* xyz, int count, float z) {
    if (depthExact) return;
    if (anyDepth && z < nearestZ) {
        makeDepthExact();
        return;
    }
    if (!anyDepth || z > nearestZ) nearestZ = z;
    anyDepth = true;
    if (written.size() >= static_cast<size_t>(MAX_WRITTEN)) {
        makeDepthExact();
        return;
    }
    written.push_back({mode, static_cast<int>(writtenXyz.size() / 3), count, translated, viewLeft, viewTop});
    writtenXyz.insert(writtenXyz.end(), xyz, xyz + 3 * count);
}

const Grid WHOLE = {};

void gather(float left, float top, float right, float bottom, float z, float sLeft, float sRight, float tTop,
            float tBottom, const RunKey& key, bool opaque, const Grid& grid, float r, float g, float b, float a) {
    if (vertexCount == 4 * MAX_QUADS) sendRun();
    gathered[vertexCount / 4] = {key, opaque, grid};
    Vertex* v = &vertices[vertexCount];
    v[0] = {left, top, z, sLeft, tTop, r, g, b, a};
    v[1] = {left, bottom, z, sLeft, tBottom, r, g, b, a};
    v[2] = {right, bottom, z, sRight, tBottom, r, g, b, a};
    v[3] = {right, top, z, sRight, tTop, r, g, b, a};
    vertexCount += 4;
}

int windowDx() { return translated ? viewLeft : 0; }
int windowDy() { return translated ? viewTop : 0; }

// Far outside the window only the window's part of a quad matters, and
// edges there would overflow the grid's whole numbers: such a quad is sent
// whole (as is one with an edge that is not a number).
bool farFromWindow(float v) { return !(std::fabs(v) <= 1 << 20); }

// A flat colour may be cut anywhere between pixels: along the window's
// blocks.
Grid blockGrid(float left, float top, float right, float bottom) {
    if (!(right > left && bottom > top) || viewportW <= 0) return WHOLE;
    float l = left - static_cast<float>(windowDx()), t = top - static_cast<float>(windowDy());
    float r = right - static_cast<float>(windowDx()), b = bottom - static_cast<float>(windowDy());
    if (farFromWindow(l) || farFromWindow(t) || farFromWindow(r) || farFromWindow(b)) return WHOLE;
    Grid g = {};
    g.left = BLOCK * static_cast<int>(std::floor(l / BLOCK));
    g.top = BLOCK * static_cast<int>(std::floor(t / BLOCK));
    g.kx = g.ky = BLOCK;
    g.cols = static_cast<int>(std::ceil((r - static_cast<float>(g.left)) / BLOCK));
    g.rows = static_cast<int>(std::ceil((b - static_cast<float>(g.top)) / BLOCK));
    return g;
}

bool outsideWindow(float left, float top, float right, float bottom) {
    if (viewportW <= 0) return false;
    float dx = translated ? static_cast<float>(viewLeft) : 0, dy = translated ? static_cast<float>(viewTop) : 0;
    float x0 = std::min(left, right) - dx, x1 = std::max(left, right) - dx;
    float y0 = std::min(top, bottom) - dy, y1 = std::max(top, bottom) - dy;
    // a pixel's centre must be inside to be touched; a pixel of margin
    // leaves the rounding of the transform out of the question
    return x1 < -1 || y1 < -1 || x0 > viewportW + 1 || y0 > viewportH + 1;
}

bool integral(float v) { return v == std::floor(v); }

// An edge at v (and every edge a whole number of pixels from it) passes
// pixel centres at a sixteenth of a pixel or more: which side of it a centre
// lies on cannot turn on rounding.
bool awayFromCentres(float v) { return std::fabs(v - std::floor(v) - 0.5f) >= 1.0f / 16; }

bool nearTexel(float scaled, int* texel) {
    float n = std::floor(scaled + 0.5f);
    if (std::fabs(scaled - n) > 1e-3f) return false;
    *texel = static_cast<int>(n);
    return true;
}

// A picture magnified by a whole factor of at least two, its edges on whole
// pixels or well between pixel centres: every pixel centre lies well inside
// one texel, so the picture can be cut along its cells with each pixel
// showing the texel it showed before. (At one texel for a pixel the filter
// may be the minifying one, whose weights are only nearly those of one
// texel: such a picture is not cut.)
struct Cut {
    int u0, u1, v0, v1;  // texel rectangle (rows from the bottom)
    int kx, ky;          // pixels per texel
    bool mirrored;
    bool onPixels;  // its edges on whole pixels (else only between pixel centres)
};

// A picture whose edges are texel edges, each texel a whole number of pixels
// wide and high, placed on whole pixels or with its edges well between
// pixel centres.
bool texelAligned(const Coverage& c, float left, float top, float right, float bottom, float sLeft, float sRight,
                  float tTop, float tBottom, Cut* cut) {
    if (right <= left || bottom <= top || tTop <= tBottom) return false;
    cut->onPixels = integral(left) && integral(top) && integral(right) && integral(bottom);
    if (!cut->onPixels && !(awayFromCentres(left) && awayFromCentres(top))) return false;
    float wf = std::round(right - left), hf = std::round(bottom - top);
    if (std::fabs(right - left - wf) > 1e-3f || std::fabs(bottom - top - hf) > 1e-3f) return false;
    cut->mirrored = sLeft > sRight;
    float sLo = std::min(sLeft, sRight), sHi = std::max(sLeft, sRight);
    if (!nearTexel(sLo * c.width, &cut->u0) || !nearTexel(sHi * c.width, &cut->u1)) return false;
    if (!nearTexel(tBottom * c.height, &cut->v0) || !nearTexel(tTop * c.height, &cut->v1)) return false;
    if (cut->u0 < 0 || cut->v0 < 0 || cut->u1 > c.width || cut->v1 > c.height) return false;
    if (cut->u1 <= cut->u0 || cut->v1 <= cut->v0) return false;
    int w = static_cast<int>(wf), h = static_cast<int>(hf);
    int du = cut->u1 - cut->u0, dv = cut->v1 - cut->v0;
    if (w % du != 0 || h % dv != 0) return false;
    cut->kx = w / du;
    cut->ky = h / dv;
    return cut->kx >= 1 && cut->ky >= 1;
}

struct Piece {
    int u0, u1, v0, v1;
    CellClass cls;
};
std::vector<Piece> openPieces, bandPieces, nextOpen, pieces;

void closePiece(const Piece& p, int v1) {
    pieces.push_back(p);
    pieces.back().v1 = v1;
}

// The visible cells of the cut, merged into runs of one class along a band
// of cells and then into rectangles down the bands.
void collectPieces(const Coverage& c, const Cut& cut) {
    openPieces.clear();
    pieces.clear();
    for (int v = cut.v0; v < cut.v1;) {
        int vEnd = std::min(cut.v1, (v / COVERAGE_CELL + 1) * COVERAGE_CELL);
        int cellY = v / COVERAGE_CELL;
        bandPieces.clear();
        for (int u = cut.u0; u < cut.u1;) {
            int uEnd = std::min(cut.u1, (u / COVERAGE_CELL + 1) * COVERAGE_CELL);
            CellClass cls = cellClass(c, u / COVERAGE_CELL, cellY);
            if (cls != CELL_EMPTY) {
                if (!bandPieces.empty() && bandPieces.back().u1 == u && bandPieces.back().cls == cls)
                    bandPieces.back().u1 = uEnd;
                else
                    bandPieces.push_back({u, uEnd, v, vEnd, cls});
            }
            u = uEnd;
        }
        nextOpen.clear();
        size_t i = 0;
        for (const Piece& p : bandPieces) {
            while (i < openPieces.size() && openPieces[i].u0 < p.u0) closePiece(openPieces[i++], v);
            if (i < openPieces.size() && openPieces[i].u0 == p.u0 && openPieces[i].u1 == p.u1 &&
                openPieces[i].cls == p.cls)
                nextOpen.push_back(openPieces[i++]);
            else
                nextOpen.push_back(p);
        }
        while (i < openPieces.size()) closePiece(openPieces[i++], v);
        openPieces.swap(nextOpen);
        v = vEnd;
    }
    for (const Piece& p : openPieces) closePiece(p, cut.v1);
}

void gatherPieces(const Coverage& c, const Cut& cut, float left, float top, float z, TextureHandle texture, float r,
                  float g, float b, float a) {
    RunKey key = {true, texture, true, addedTint};
    for (const Piece& p : pieces) {
        float x0, x1, sL, sR;
        if (cut.mirrored) {
            x0 = left + static_cast<float>((cut.u1 - p.u1) * cut.kx);
            x1 = left + static_cast<float>((cut.u1 - p.u0) * cut.kx);
            sL = static_cast<float>(p.u1) / c.width;
            sR = static_cast<float>(p.u0) / c.width;
        } else {
            x0 = left + static_cast<float>((p.u0 - cut.u0) * cut.kx);
            x1 = left + static_cast<float>((p.u1 - cut.u0) * cut.kx);
            sL = static_cast<float>(p.u0) / c.width;
            sR = static_cast<float>(p.u1) / c.width;
        }
        float y0 = top + static_cast<float>((cut.v1 - p.v1) * cut.ky);
        float y1 = top + static_cast<float>((cut.v1 - p.v0) * cut.ky);
        // (off whole pixels the parts would need edges between pixels of
        // their own: such a piece is sent whole or not at all)
        Grid grid = WHOLE;
        if (cut.onPixels)
            grid = {static_cast<int>(x0) - windowDx(), static_cast<int>(y0) - windowDy(), cut.kx, cut.ky, p.u1 - p.u0,
                    p.v1 - p.v0, cut.mirrored ? p.u1 : p.u0, p.v1, c.width, c.height, cut.mirrored, false, {}};
        gather(x0, y0, x1, y1, z, sL, sR, static_cast<float>(p.v1) / c.height, static_cast<float>(p.v0) / c.height, key,
               p.cls == CELL_OPAQUE && a >= 1, grid, r, g, b, a);
    }
}

// Below this many pixels a picture is drawn whole: its scissored parts
// would cost more draws than the pixels they save.
const int LEAST_SCISSORED_AREA = 64 * 64;

// A picture that cannot be cut (drawn at a scale that is not whole, or off
// whole pixels) can still be drawn only inside window rectangles: the
// scissor changes which pixels are touched, never what a touched pixel
// shows. Its grid is the window's blocks over the rectangle in which the
// picture's visible texels can show; WHOLE when that is not worth it.
Grid scissorGrid(const Coverage& c, float left, float top, float right, float bottom, float sLeft, float sRight,
                 float tTop, float tBottom) {
    if (viewportW <= 0 || !(right > left && bottom > top) || sLeft == sRight || tTop == tBottom) return WHOLE;
    int qx0, qy0, qx1, qy1;
    Vertex corners[4] = {};
    corners[0].x = left, corners[0].y = top, corners[2].x = right, corners[2].y = bottom;
    pixelsOf(corners, false, &qx0, &qy0, &qx1, &qy1);
    if ((qx1 - qx0) * (qy1 - qy0) < LEAST_SCISSORED_AREA) return WHOLE;
    float sLo = std::min(sLeft, sRight), sHi = std::max(sLeft, sRight);
    float tLo = std::min(tTop, tBottom), tHi = std::max(tTop, tBottom);
    int u0 = static_cast<int>(std::floor(sLo * c.width)), u1 = static_cast<int>(std::ceil(sHi * c.width));
    int v0 = static_cast<int>(std::floor(tLo * c.height)), v1 = static_cast<int>(std::ceil(tHi * c.height));
    int bu0, bv0, bu1, bv1;
    if (!visibleBounds(c, u0, v0, u1, v1, &bu0, &bv0, &bu1, &bv1)) return WHOLE;
    // a texel more on each side for the linear filter of a minified
    // picture, then the window pixels those texels reach, a pixel more on
    // each side for rounding
    float sA = static_cast<float>(bu0 - 1) / c.width, sB = static_cast<float>(bu1 + 1) / c.width;
    float tA = static_cast<float>(bv0 - 1) / c.height, tB = static_cast<float>(bv1 + 1) / c.height;
    float xA = left + (sA - sLeft) / (sRight - sLeft) * (right - left);
    float xB = left + (sB - sLeft) / (sRight - sLeft) * (right - left);
    float yA = top + (tA - tTop) / (tBottom - tTop) * (bottom - top);
    float yB = top + (tB - tTop) / (tBottom - tTop) * (bottom - top);
    float dx = static_cast<float>(windowDx()), dy = static_cast<float>(windowDy());
    if (farFromWindow(xA - dx) || farFromWindow(xB - dx) || farFromWindow(yA - dy) || farFromWindow(yB - dy))
        return WHOLE;
    Rect clip = {static_cast<int>(std::floor(std::min(xA, xB) - dx)) - 1,
                 static_cast<int>(std::floor(std::min(yA, yB) - dy)) - 1,
                 static_cast<int>(std::ceil(std::max(xA, xB) - dx)) + 1,
                 static_cast<int>(std::ceil(std::max(yA, yB) - dy)) + 1};
    clip = {std::max(clip.x0, qx0), std::max(clip.y0, qy0), std::min(clip.x1, qx1), std::min(clip.y1, qy1)};
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return WHOLE;
    Grid g = {};
    g.left = BLOCK * (clip.x0 / BLOCK);
    g.top = BLOCK * (clip.y0 / BLOCK);
    g.kx = g.ky = BLOCK;
    g.cols = (clip.x1 - g.left + BLOCK - 1) / BLOCK;
    g.rows = (clip.y1 - g.top + BLOCK - 1) / BLOCK;
    g.scissored = true;
    g.clip = clip;
    return g;
}


void extentOf(const float* xyz, int count, float* minX, float* minY, float* maxX, float* maxY) {
    *minX = *maxX = xyz[0];
    *minY = *maxY = xyz[1];
    for (int i = 1; i < count; ++i) {
        *minX = std::min(*minX, xyz[3 * i]);
        *maxX = std::max(*maxX, xyz[3 * i]);
        *minY = std::min(*minY, xyz[3 * i + 1]);
        *maxY = std::max(*maxY, xyz[3 * i + 1]);
    }
}

void quadNow(float left, float top, float right, float bottom, float z, float sLeft, float sRight, float tTop,
             float tBottom, bool textured, TextureHandle texture, float r, float g, float b, float a) {
    if (skipHidden && outsideWindow(left, top, right, bottom)) return;
    float xyz[12] = {left, top, z, left, bottom, z, right, bottom, z, right, top, z};
    noteDepth(GL_QUADS, xyz, 4, z);
    // an opaque colour needs no blending (alpha 1 blends to the colour
    // itself). Pictures keep it even where opaque: without blending the
    // software renderer takes another path for them, which was seen to
    // sample other texels than the general one.
    RunKey key = {textured, texture, textured || a < 1, textured && addedTint};
    bool opaque = !textured && a >= 1;
    // what is hidden still wrote depth above; once the depth buffer is in
    // use, everything is drawn as it comes
    bool hide = skipHidden && !depthExact;
    if (hide && a <= 0) return;
    const Coverage* c = textured ? coverageOf(texture) : nullptr;
    if (hide && c) {
        float sLo = std::min(sLeft, sRight), sHi = std::max(sLeft, sRight);
        float tLo = std::min(tTop, tBottom), tHi = std::max(tTop, tBottom);
        // every texel a pixel may sample, one more on each side for rounding
        // and for the linear filter of a minified picture
        int u0 = static_cast<int>(std::floor(sLo * c->width)) - 1, u1 = static_cast<int>(std::ceil(sHi * c->width)) + 1;
        int v0 = static_cast<int>(std::floor(tLo * c->height)) - 1,
            v1 = static_cast<int>(std::ceil(tHi * c->height)) + 1;
        if (regionEmpty(*c, u0, v0, u1, v1)) return;
        Cut cut;
        bool aligned = texelAligned(*c, left, top, right, bottom, sLeft, sRight, tTop, tBottom, &cut);
        if (aligned && cut.kx >= 2 && cut.ky >= 2) {
            collectPieces(*c, cut);
            gatherPieces(*c, cut, left, top, z, texture, r, g, b, a);
            return;
        }
        // only a magnified picture, or one shown texel for pixel, samples
        // its own texels alone (a minified one filters in the border around
        // the picture)
        float du = (sHi - sLo) * c->width, dv = (tHi - tLo) * c->height;
        bool magnified = std::fabs(right - left) > 1.01f * du && std::fabs(bottom - top) > 1.01f * dv;
        bool oneToOne = aligned && cut.onPixels && cut.kx == 1 && cut.ky == 1;
        opaque = a >= 1 && (magnified || oneToOne) && regionOpaque(*c, u0, v0, u1, v1);
    }
    Grid grid = WHOLE;
    if (!textured)
        grid = blockGrid(left, top, right, bottom);
    else if (hide && c)
        grid = scissorGrid(*c, left, top, right, bottom, sLeft, sRight, tTop, tBottom);
    gather(left, top, right, bottom, z, sLeft, sRight, tTop, tBottom, key, opaque, grid, r, g, b, a);
}

void lineLoopNow(const float* xyz, int count, float r, float g, float b, float a) {
    float minX, minY, maxX, maxY, z = xyz[2];
    extentOf(xyz, count, &minX, &minY, &maxX, &maxY);
    if (skipHidden && outsideWindow(minX, minY, maxX, maxY)) return;
    noteDepth(GL_LINE_LOOP, xyz, count, z);
    sendRun();
    clearColourIfPending(false);
    applyState(false, 0, true, false);
    if (opCount == MAX_OPS) sendOps();  // room for the loop, so its corners stay
    int first = static_cast<int>(opPoints.size() / 3);
    opPoints.insert(opPoints.end(), xyz, xyz + 3 * count);
    glOp(Op{OP_LINE_LOOP, {first, count, 0, 0}, {r, g, b, a}});
    if (!writingOps) opPoints.clear();
}

void frameClearedNow(bool colourLeft, bool depthLeft) {
    colourUncleared = colourLeft;
    depthUncleared = depthLeft;
    depthExact = false;
    anyDepth = false;
    written.clear();
    writtenXyz.clear();
}

void translationNow(bool on, int left, int top) {
    sendRun();
    translated = on;
    viewLeft = left;
    viewTop = top;
}

// Frame keeping. When the window can be shown without the back buffer
// losing the frame (setFrameKeeping), a frame's drawing is logged instead
// of sent, and at its end compared with the frame before: only the
// rectangles where the two differ are drawn, the same draws as a whole
// frame would send, scissored to each rectangle.
bool keeping;
bool recording;      // this frame is being logged
FrameLog logs[2];    // this frame's and the last one's
int current;
bool lastLogged;     // logs[1 - current] holds the whole of the last frame
bool showKept;       // the frame just finished is shown keeping the back buffer
bool backBufferKept;  // the back buffer holds the last frame's pixels
// the translation asked for last, which the quads logged now are drawn under
bool loggedTranslated;
int loggedLeft, loggedTop;
// A frame changing in at least this share of the window is drawn whole.
const double KEPT_BELOW = 0.75;

void matchTranslation(bool on, int left, int top) {
    if (on == translated && (!on || (left == viewLeft && top == viewTop))) return;
    translationNow(on, left, top);
    loadTranslation(on, left, top);
}

// Draws the logged frame, in order; within: only the draws that may touch
// that rectangle, scissored to it.
void replay(const FrameLog& log, const Rect* within) {
    redrawing = within != nullptr;
    if (within) redrawn = *within;
    frameClearedNow(log.colourLeft, log.depthLeft);
    bool tintAsked = addedTint;
    for (int i = 0; i < log.count; ++i) {
        const LoggedDraw& d = log.draws[i];
        if (within && !overlaps(d.bounds, *within)) continue;
        matchTranslation(d.translated, d.left, d.top);
        addedTint = d.addedTint;
        const float* v = d.v;
        if (d.lineLoop)
            lineLoopNow(&log.points[d.firstPoint], d.pointCount, v[9], v[10], v[11], v[12]);
        else
            quadNow(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], d.textured, d.texture, v[9], v[10], v[11],
                    v[12]);
    }
    sendRun();
    clearColourIfPending(false);
    addedTint = tintAsked;
    matchTranslation(loggedTranslated, loggedLeft, loggedTop);
    redrawing = false;
}

// The log cannot take the rest of the frame, or something must see it
// drawn now: what is logged is drawn whole, and the rest as it comes.
void stopRecording() {
    recording = false;
    replay(logs[current], nullptr);
    lastLogged = false;
}

// Logs a draw under the translation asked for; margin: pixels it may touch
// beyond its extent. False when it could not be logged (drawn as it comes).
bool logDrawn(LoggedDraw& d, float left, float top, float right, float bottom, int margin, const float* points) {
    d.translated = loggedTranslated;
    d.left = loggedTranslated ? loggedLeft : 0;
    d.top = loggedTranslated ? loggedTop : 0;
    int x0, y0, x1, y1;
    pixelsWithin(left, top, right, bottom, static_cast<float>(d.left), static_cast<float>(d.top), false, &x0, &y0,
                 &x1, &y1);
    d.bounds = {std::max(x0 - margin + 1, 0), std::max(y0 - margin + 1, 0), std::min(x1 + margin - 1, viewportW),
                std::min(y1 + margin - 1, viewportH)};
    if (logDraw(logs[current], d, points)) return true;
    stopRecording();
    return false;
}

}  // namespace

void setDrawPath(DrawPath p) {
    flushDrawing();
    showHeldFrame();
    path = p;
}
DrawPath drawPath() { return path; }
void setSkipHidden(bool skip) { skipHidden = skip; }

double batchPixelsSent() { return pixelsSent; }

void flushDrawing() {
    // something outside the batch reads or changes the GL: the frame is
    // drawn whole from here on
    if (recording) stopRecording();
    sendRun();
    clearColourIfPending(false);
}

void invalidateDrawingState() {
    if (recording) stopRecording();
    showHeldFrame();
    vertexCount = 0;
    gl = {-1, -1, -1, -1, -1, -1, -1, {}};
    addedTint = false;
    frameClearedNow(colourUncleared, depthUncleared);
    forgetLastFrame();
}

void setFrameKeeping(bool on) { keeping = on; }

void forgetLastFrame() { lastLogged = false; }

void batchFrameCleared(bool colourLeft, bool depthLeft) {
    recording = keeping && path == DRAW_BATCHED && viewportW > 0;
    if (!recording) {
        frameClearedNow(colourLeft, depthLeft);
        return;
    }
    beginLog(logs[current], colourLeft, depthLeft, viewportW, viewportH);
}

void batchTranslation(bool on, int left, int top) {
    loggedTranslated = on;
    loggedLeft = left;
    loggedTop = top;
    if (!recording) translationNow(on, left, top);
}

namespace {

void drawFinishedFrame() {
    if (!recording) {
        flushDrawing();
        lastLogged = false;
        showKept = false;
        return;
    }
    recording = false;
    const FrameLog& now = logs[current];
    const FrameLog& before = logs[1 - current];
    bool comparable = lastLogged && before.width == now.width && before.height == now.height &&
                      before.colourLeft == now.colourLeft && before.depthLeft == now.depthLeft;
    // where most of the window changes (the camera moved) the frame is drawn
    // whole and swapped as usual
    long long most = static_cast<long long>(KEPT_BELOW * viewportW * viewportH);
    Damage damage = {};
    if (comparable) frameDamage(before, now, most, &damage);
    showKept = comparable && damage.area < most;
    if (showKept && backBufferKept) {
        for (int i = 0; i < damage.count; ++i) replay(now, &damage.rects[i]);
    } else {
        replay(now, nullptr);
    }
    lastLogged = true;
    current = 1 - current;
}

}  // namespace

void finishFrame() {
    writingOps = presentHeld;
    drawFinishedFrame();
    sendOps();
}

void presentFrame() {
    showHeldFrame();  // the frame before drew nothing
    int64_t start = platformCounter();
    if (path == DRAW_BATCHED && windowSwapIsCopy()) {
        presentHeld = true;
        heldKeeps = showKept;
        heldDrawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
    } else if (showKept) {
        windowPresentKeeping(viewportW, viewportH);
    } else {
        windowSwapBuffers();
    }
    backBufferKept = showKept;
    presentingTicks += platformCounter() - start;
}

void presentWithin(double seconds) {
    if (!presentHeld || seconds <= 0) return;
    GLenum drawn = glClientWaitSync(heldDrawn, 0, static_cast<GLuint64>(seconds * 1e9));
    if (drawn == GL_ALREADY_SIGNALED || drawn == GL_CONDITION_SATISFIED) showHeldFrame();
}

int64_t presentTicks() { return presentingTicks; }

bool lastFrameKept() { return showKept; }

void batchViewport(int width, int height) {
    showHeldFrame();  // in the window's size it was drawn for
    viewportW = width;
    viewportH = height;
}

void batchBindTexture(TextureHandle texture) { gl.bound = texture; }

void batchAddedTint(bool on) { addedTint = on; }


void batchQuad(float left, float top, float right, float bottom, float z, float sLeft, float sRight, float tTop,
               float tBottom, bool textured, TextureHandle texture, float r, float g, float b, float a) {
    if (recording) {
        LoggedDraw d = {};
        d.textured = textured;
        d.addedTint = addedTint;
        d.texture = texture;
        float v[13] = {left, top, right, bottom, z, sLeft, sRight, tTop, tBottom, r, g, b, a};
        std::copy(v, v + 13, d.v);
        if (logDrawn(d, left, top, right, bottom, 1, nullptr)) return;
    }
    quadNow(left, top, right, bottom, z, sLeft, sRight, tTop, tBottom, textured, texture, r, g, b, a);
}

void batchLineLoop(const float* xyz, int count, float r, float g, float b, float a) {
    if (recording && count > 0) {
        LoggedDraw d = {};
        d.lineLoop = true;
        d.pointCount = count;
        d.v[9] = r, d.v[10] = g, d.v[11] = b, d.v[12] = a;
        float minX, minY, maxX, maxY;
        extentOf(xyz, count, &minX, &minY, &maxX, &maxY);
        // a line may touch the pixels beside it
        if (logDrawn(d, minX, minY, maxX, maxY, 2, xyz)) return;
    }
    lineLoopNow(xyz, count, r, g, b, a);
}
