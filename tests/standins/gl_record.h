// What the link-time stand-ins for OpenGL, freeglut and SOIL saw. Tests
// inspect the recorded quads instead of pixels.
#pragma once
#include <string>
#include <vector>

struct RecordedVertex {
    double x, y, z;
    float s, t;
};

struct RecordedPrimitive {
    unsigned mode;  // GL_QUADS, GL_LINE_LOOP, ...
    unsigned texture;  // bound texture when texturing was on, else 0
    bool textured;
    bool addedTint;  // the colour was added to the texture's, not multiplied
    float r, g, b, a;
    std::vector<RecordedVertex> vertices;
    bool scissored;  // drawn with the scissor test on, in this window rectangle
    int scissorX, scissorY, scissorW, scissorH;  // as glScissor took it (rows from the bottom)
};

// The game's quads may still be gathered in its batch; every look at the
// record sends them first, so a test sees everything drawn so far.
void settleDrawing();
struct PrimitiveLog {
    std::vector<RecordedPrimitive> items;
    size_t size() const { return (settleDrawing(), items.size()); }
    bool empty() const { return size() == 0; }
    const RecordedPrimitive& operator[](size_t i) const { return (settleDrawing(), items[i]); }
    const RecordedPrimitive& front() const { return (settleDrawing(), items.front()); }
    const RecordedPrimitive& back() const { return (settleDrawing(), items.back()); }
    std::vector<RecordedPrimitive>::const_iterator begin() const { return (settleDrawing(), items.begin()); }
    std::vector<RecordedPrimitive>::const_iterator end() const { return items.end(); }
    std::vector<RecordedPrimitive>::const_reverse_iterator rbegin() const { return (settleDrawing(), items.rbegin()); }
    std::vector<RecordedPrimitive>::const_reverse_iterator rend() const { return items.rend(); }
    // for a test that edits what was recorded
    operator std::vector<RecordedPrimitive>&() { return (settleDrawing(), items); }
};

struct GlRecord {
    PrimitiveLog primitives;
    int drawCalls = 0;  // glBegin/glEnd pairs and glDrawArrays calls
    int depthClears = 0;  // glClear calls that cleared the depth buffer
    int scissoredClears = 0;  // glClear calls made with the scissor test on
    std::vector<size_t> colourClearsAt;  // each colour clear: how many primitives were drawn before it
    std::vector<std::string> loadedTextures;  // paths given to SOIL
    int swaps = 0;
    std::vector<size_t> primitivesAtSwap;  // each swap: how many primitives were drawn before it
    int fullScreenCalls = 0;
    int reshapeW = 0, reshapeH = 0;
    int windowX = 0, windowY = 0;
    std::string windowTitle;
    float translateX = 0, translateY = 0;
};

extern GlRecord glRecord;
// Whether drawing is recorded (on unless a long run only needs the game to
// go through its motions).
extern bool glRecordDrawing;
// What glGetString(GL_RENDERER) answers (null unless a test sets it).
extern const char* glRecordRenderer;
void resetGlRecord();
// Size the stand-in reports for every texture (GL_TEXTURE_WIDTH/HEIGHT).
void setStandinTextureSize(int width, int height);
// Desktop size reported by the stand-in window system.
void setStandinDesktop(int width, int height);
