#include "render/batch.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/coverage.h"

namespace {

DrawPath path = DRAW_BATCHED;
bool skipHidden;

struct Vertex {
    float x, y, z;
    float s, t;
    float r, g, b, a;
};

const int MAX_VERTICES = 4 * 8192;
Vertex vertices[MAX_VERTICES];
int vertexCount;

// The state the gathered run is drawn with.
struct RunKey {
    bool textured;
    TextureHandle texture;
    bool blend;
    bool operator!=(const RunKey& o) const {
        return textured != o.textured || (textured && texture != o.texture) || blend != o.blend;
    }
};
RunKey run;

// What the GL is known to hold; -1 unknown.
struct GlState {
    int texturing, blend, depthTest, arrays;
    long bound;
};
GlState gl = {-1, -1, -1, -1, -1};

int viewportW, viewportH;  // 0 until the projection is set: no culling
bool translated;
int viewLeft, viewTop;

// Depth: while depthExact is false the test is off and every primitive that
// could write depth is kept here, so the buffer can be rebuilt if needed.
bool depthExact;
bool anyDepth;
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

void setFlag(GLenum cap, int want, int& known) {
    if (known == want) return;
    if (want)
        glEnable(cap);
    else
        glDisable(cap);
    known = want;
}

void applyState(bool textured, TextureHandle texture, bool blend) {
    setFlag(GL_TEXTURE_2D, textured, gl.texturing);
    if (textured && gl.bound != static_cast<long>(texture)) {
        glBindTexture(GL_TEXTURE_2D, texture);
        gl.bound = texture;
    }
    setFlag(GL_BLEND, blend, gl.blend);
    setFlag(GL_DEPTH_TEST, depthExact, gl.depthTest);
}

void setArrays() {
    if (gl.arrays == 1) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].s);
    glColorPointer(4, GL_FLOAT, sizeof(Vertex), &vertices[0].r);
    gl.arrays = 1;
}

void sendRun() {
    if (vertexCount == 0) return;
    setArrays();
    applyState(run.textured, run.texture, run.blend);
    glDrawArrays(GL_QUADS, 0, vertexCount);
    vertexCount = 0;
}

void loadTranslation(bool on, int left, int top) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (on) glTranslatef(static_cast<float>(-left), static_cast<float>(-top), 0);
}

// Rebuilds the depth buffer the frame would have had if every primitive had
// been drawn with the test on: each one again, depth only, in order. The
// frame's z values never decreased so far, so the last write wins, as it did.
void makeDepthExact() {
    sendRun();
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

void gather(float left, float top, float right, float bottom, float z, float sLeft, float sRight, float tTop,
            float tBottom, const RunKey& key, float r, float g, float b, float a) {
    if (vertexCount > 0 && key != run) sendRun();
    if (vertexCount + 4 > MAX_VERTICES) sendRun();
    run = key;
    Vertex* v = &vertices[vertexCount];
    v[0] = {left, top, z, sLeft, tTop, r, g, b, a};
    v[1] = {left, bottom, z, sLeft, tBottom, r, g, b, a};
    v[2] = {right, bottom, z, sRight, tBottom, r, g, b, a};
    v[3] = {right, top, z, sRight, tTop, r, g, b, a};
    vertexCount += 4;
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

bool nearTexel(float scaled, int* texel) {
    float n = std::floor(scaled + 0.5f);
    if (std::fabs(scaled - n) > 1e-3f) return false;
    *texel = static_cast<int>(n);
    return true;
}

// A picture magnified by a whole factor of at least two onto whole pixels:
// every pixel centre lies well inside one texel, so the picture can be cut
// along its cells with each pixel showing the texel it showed before.
struct Cut {
    int u0, u1, v0, v1;  // texel rectangle (rows from the bottom)
    int kx, ky;          // pixels per texel
    bool mirrored;
};

bool cuttable(const Coverage& c, float left, float top, float right, float bottom, float sLeft, float sRight,
              float tTop, float tBottom, Cut* cut) {
    if (!integral(left) || !integral(top) || !integral(right) || !integral(bottom)) return false;
    if (right <= left || bottom <= top || tTop <= tBottom) return false;
    cut->mirrored = sLeft > sRight;
    float sLo = std::min(sLeft, sRight), sHi = std::max(sLeft, sRight);
    if (!nearTexel(sLo * c.width, &cut->u0) || !nearTexel(sHi * c.width, &cut->u1)) return false;
    if (!nearTexel(tBottom * c.height, &cut->v0) || !nearTexel(tTop * c.height, &cut->v1)) return false;
    if (cut->u0 < 0 || cut->v0 < 0 || cut->u1 > c.width || cut->v1 > c.height) return false;
    if (cut->u1 <= cut->u0 || cut->v1 <= cut->v0) return false;
    int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
    int du = cut->u1 - cut->u0, dv = cut->v1 - cut->v0;
    if (w % du != 0 || h % dv != 0) return false;
    cut->kx = w / du;
    cut->ky = h / dv;
    return cut->kx >= 2 && cut->ky >= 2;
}

struct Piece {
    int u0, u1, v0, v1;
};
std::vector<Piece> openPieces, bandPieces, nextOpen, pieces;

void closePiece(const Piece& p, int v1) {
    pieces.push_back(p);
    pieces.back().v1 = v1;
}

// The visible cells of the cut, merged into runs along a band of cells and
// then into rectangles down the bands.
void collectPieces(const Coverage& c, const Cut& cut) {
    openPieces.clear();
    pieces.clear();
    for (int v = cut.v0; v < cut.v1;) {
        int vEnd = std::min(cut.v1, (v / COVERAGE_CELL + 1) * COVERAGE_CELL);
        int cellY = v / COVERAGE_CELL;
        bandPieces.clear();
        for (int u = cut.u0; u < cut.u1;) {
            int uEnd = std::min(cut.u1, (u / COVERAGE_CELL + 1) * COVERAGE_CELL);
            if (cellVisible(c, u / COVERAGE_CELL, cellY)) {
                if (!bandPieces.empty() && bandPieces.back().u1 == u)
                    bandPieces.back().u1 = uEnd;
                else
                    bandPieces.push_back({u, uEnd, v, vEnd});
            }
            u = uEnd;
        }
        nextOpen.clear();
        size_t i = 0;
        for (const Piece& p : bandPieces) {
            while (i < openPieces.size() && openPieces[i].u0 < p.u0) closePiece(openPieces[i++], v);
            if (i < openPieces.size() && openPieces[i].u0 == p.u0 && openPieces[i].u1 == p.u1)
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
    RunKey key = {true, texture, true};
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
        gather(x0, y0, x1, y1, z, sL, sR, static_cast<float>(p.v1) / c.height, static_cast<float>(p.v0) / c.height, key,
               r, g, b, a);
    }
}

}  // namespace

void setDrawPath(DrawPath p) {
    flushDrawing();
    path = p;
}
DrawPath drawPath() { return path; }
void setSkipHidden(bool skip) { skipHidden = skip; }

void flushDrawing() { sendRun(); }

void invalidateDrawingState() {
    vertexCount = 0;
    gl = {-1, -1, -1, -1, -1};
    batchFrameCleared();
}

void batchFrameCleared() {
    depthExact = false;
    anyDepth = false;
    written.clear();
    writtenXyz.clear();
}

void batchViewport(int width, int height) {
    viewportW = width;
    viewportH = height;
}

void batchTranslation(bool on, int left, int top) {
    sendRun();
    translated = on;
    viewLeft = left;
    viewTop = top;
}

void batchBindTexture(TextureHandle texture) { gl.bound = texture; }

void batchQuad(float left, float top, float right, float bottom, float z, float sLeft, float sRight, float tTop,
               float tBottom, bool textured, TextureHandle texture, float r, float g, float b, float a) {
    if (skipHidden && outsideWindow(left, top, right, bottom)) return;
    float xyz[12] = {left, top, z, left, bottom, z, right, bottom, z, right, top, z};
    noteDepth(GL_QUADS, xyz, 4, z);
    // an opaque colour needs no blending (alpha 1 blends to the colour
    // itself). Pictures keep it even where opaque: without blending the
    // software renderer takes another path for them, which was seen to
    // sample other texels than the general one.
    RunKey key = {textured, texture, textured || a < 1};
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
        if (cuttable(*c, left, top, right, bottom, sLeft, sRight, tTop, tBottom, &cut)) {
            collectPieces(*c, cut);
            gatherPieces(*c, cut, left, top, z, texture, r, g, b, a);
            return;
        }
    }
    gather(left, top, right, bottom, z, sLeft, sRight, tTop, tBottom, key, r, g, b, a);
}

void batchLineLoop(const float* xyz, int count, float r, float g, float b, float a) {
    float minX = xyz[0], maxX = xyz[0], minY = xyz[1], maxY = xyz[1], z = xyz[2];
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, xyz[3 * i]);
        maxX = std::max(maxX, xyz[3 * i]);
        minY = std::min(minY, xyz[3 * i + 1]);
        maxY = std::max(maxY, xyz[3 * i + 1]);
    }
    if (skipHidden && outsideWindow(minX, minY, maxX, maxY)) return;
    noteDepth(GL_LINE_LOOP, xyz, count, z);
    sendRun();
    applyState(false, 0, true);
    glColor4f(r, g, b, a);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < count; ++i) glVertex3f(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
    glEnd();
}
