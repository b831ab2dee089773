// Link-time stand-ins for the OpenGL, GLU and freeglut calls the game makes
// (the image loader's is in soil_standin.cpp). They record drawing instead
// of drawing, so the game's code runs headless and unchanged in the unit
// tests.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>

#include "gl_record.h"
#include "render/batch.h"

GlRecord glRecord;
bool glRecordDrawing = true;
const char* glRecordRenderer;

namespace {
bool texturing;
unsigned bound;
// Starts as opaque white, the current colour OpenGL itself starts with.
float colour[4] = {1, 1, 1, 1};
float texS, texT;
bool inPrimitive;
bool colourWrites = true;
struct ClientArray {
    const unsigned char* data;
    int stride;
};
ClientArray vertexArray, texCoordArray, colourArray;
bool addedTint;  // GL_TEXTURE_ENV_MODE is GL_ADD
bool scissoring;
// The last rectangle given to glScissor. It is kept while the test is off and across resets, so it
// means something only together with the scissoring flag.
struct {
    int x, y, w, h;
} scissor;
RecordedPrimitive current;
int textureW = 64, textureH = 64;
int desktopW = 1920, desktopH = 1080;
}  // namespace

void settleDrawing() { flushDrawing(); }

// Flushes first so that quads still in the batch land in the old record and not in the next
// test's. The current colour, texture and desktop sizes, array pointers, glRecordDrawing and
// glRecordRenderer survive a reset; a test that changes one must put it back itself.
void resetGlRecord() {
    flushDrawing();
    glRecord = GlRecord();
    texturing = false;
    bound = 0;
    colourWrites = true;
    scissoring = false;
    invalidateDrawingState();
    addedTint = false;
}

void setStandinTextureSize(int width, int height) {
    textureW = width;
    textureH = height;
}

void setStandinDesktop(int width, int height) {
    desktopW = width;
    desktopH = height;
}

// Stores the texture coordinate current at this moment, so glTexCoord2f has to come before its
// vertex. Vertices outside a begin/end pair are dropped.
static void vertex(double x, double y, double z) {
    if (inPrimitive && glRecordDrawing) current.vertices.push_back({x, y, z, texS, texT});
}

extern "C" {

void glEnable(GLenum cap) {
    if (cap == GL_TEXTURE_2D) texturing = true;
    if (cap == GL_SCISSOR_TEST) scissoring = true;
}
void glDisable(GLenum cap) {
    if (cap == GL_TEXTURE_2D) texturing = false;
    if (cap == GL_SCISSOR_TEST) scissoring = false;
}
void glScissor(GLint x, GLint y, GLsizei w, GLsizei h) { scissor = {x, y, w, h}; }
void glBindTexture(GLenum, GLuint texture) { bound = texture; }
void glTexParameteri(GLenum, GLenum, GLint) {}
// A mode other than GL_ADD turns the flag off again.
void glTexEnvi(GLenum, GLenum pname, GLint mode) {
    if (pname == GL_TEXTURE_ENV_MODE) addedTint = mode == GL_ADD;
}
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = a;
}
// Copies texture, tint and colour once for the whole primitive, so a glColor4f between begin and
// end shows only in the next one. The scissor and colour mask are read at the end instead.
void glBegin(GLenum mode) {
    inPrimitive = true;
    current = RecordedPrimitive();
    current.mode = mode;
    current.textured = texturing;
    current.texture = texturing ? bound : 0;
    current.addedTint = texturing && addedTint;
    current.r = colour[0];
    current.g = colour[1];
    current.b = colour[2];
    current.a = colour[3];
}
// Kept apart from glEnd so that glDrawArrays can close many quads and still count as one draw
// call.
static void endPrimitive() {
    inPrimitive = false;
    // depth-only drawing shows nothing
    current.scissored = scissoring;
    current.scissorX = scissor.x, current.scissorY = scissor.y, current.scissorW = scissor.w,
    current.scissorH = scissor.h;
    if (colourWrites && glRecordDrawing) glRecord.primitives.items.push_back(current);
}
void glEnd() {
    glRecord.drawCalls++;
    endPrimitive();
}
void glColorMask(GLboolean r, GLboolean, GLboolean, GLboolean) { colourWrites = r; }
void glEnableClientState(GLenum) {}
void glDisableClientState(GLenum) {}
// Only the pointer is kept and it is read at glDrawArrays, so the caller's array must stay alive
// until then. The stride is used as given, in bytes; zero is not taken to mean tightly packed.
void glVertexPointer(GLint, GLenum, GLsizei stride, const void* p) {
    vertexArray = {static_cast<const unsigned char*>(p), stride};
}
void glTexCoordPointer(GLint, GLenum, GLsizei stride, const void* p) {
    texCoordArray = {static_cast<const unsigned char*>(p), stride};
}
void glColorPointer(GLint, GLenum, GLsizei stride, const void* p) {
    colourArray = {static_cast<const unsigned char*>(p), stride};
}
// Vertex arrays of three floats, two texture floats and four colour floats,
// as the game's batch sends them; each quad is recorded as if drawn alone.
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    // Counted before the colour mask is looked at, so depth-only passes add to drawCalls though
    // they leave no primitive.
    glRecord.drawCalls++;
    if (!colourWrites) return;
    int per = mode == GL_QUADS ? 4 : count;
    // Only whole quads are taken: with first 0 and count 10 they start at 0 and 4, and the last
    // two vertices are left out.
    for (int start = first; start + per <= first + count; start += per) {
        // The first vertex's colour stands for the whole primitive; colours of later vertices are
        // not read. All three arrays must be set before drawing, since the client state calls are
        // ignored.
        const float* c = reinterpret_cast<const float*>(colourArray.data + start * colourArray.stride);
        glColor4f(c[0], c[1], c[2], c[3]);
        glBegin(mode);
        for (int i = start; i < start + per; ++i) {
            const float* t = reinterpret_cast<const float*>(texCoordArray.data + i * texCoordArray.stride);
            const float* v = reinterpret_cast<const float*>(vertexArray.data + i * vertexArray.stride);
            glTexCoord2f(t[0], t[1]);
            vertex(v[0], v[1], v[2]);
        }
        endPrimitive();
    }
}
void glGetTexImage(GLenum, GLint, GLenum, GLenum, void* pixels) {
    // every stand-in picture is opaque white
    unsigned char* p = static_cast<unsigned char*>(pixels);
    // Writes four bytes a pixel whatever format was asked for: at the default 64 x 64 the buffer
    // must hold 16384 bytes.
    for (long i = 0; i < static_cast<long>(textureW) * textureH * 4; ++i) p[i] = 255;
}
void glTexCoord2f(GLfloat s, GLfloat t) {
    texS = s;
    texT = t;
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { vertex(x, y, z); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) { vertex(x, y, z); }
void glVertex2f(GLfloat x, GLfloat y) { vertex(x, y, 0); }
void glDepthFunc(GLenum) {}
void glBlendFunc(GLenum, GLenum) {}
void glClearColor(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glClear(GLbitfield mask) {
    if (scissoring) ++glRecord.scissoredClears;
    if (mask & GL_DEPTH_BUFFER_BIT) ++glRecord.depthClears;
    // The count is also an index: a 2 here means items 0 and 1 came before the clear.
    if (mask & GL_COLOR_BUFFER_BIT) glRecord.colourClearsAt.push_back(glRecord.primitives.items.size());
}
void glMatrixMode(GLenum) {}
void glLoadIdentity() {
    glRecord.translateX = 0;
    glRecord.translateY = 0;
}
// Offsets add up until glLoadIdentity: moves of (3, 0) and (2, 1) leave (5, 1). glMatrixMode is
// ignored, so all matrices share this one sum.
void glTranslatef(GLfloat x, GLfloat y, GLfloat) {
    glRecord.translateX += x;
    glRecord.translateY += y;
}
void glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
// Shares its fields with glutReshapeWindow; whichever ran last is what a test sees.
void glViewport(GLint, GLint, GLsizei w, GLsizei h) {
    glRecord.reshapeW = w;
    glRecord.reshapeH = h;
}
void glGetTexLevelParameteriv(GLenum, GLint, GLenum pname, GLint* params) {
    *params = pname == GL_TEXTURE_WIDTH ? textureW : textureH;
}
void glPixelStorei(GLenum, GLint) {}
void glReadBuffer(GLenum) {}
void glReadPixels(GLint, GLint, GLsizei w, GLsizei h, GLenum, GLenum, void* data) {
    unsigned char* p = static_cast<unsigned char*>(data);
    // Black pixels, three bytes each, with no padding between rows.
    for (long i = 0; i < static_cast<long>(w) * h * 3; ++i) p[i] = 0;
}

void glutInit(int*, char**) {}
void glutInitDisplayMode(unsigned int) {}
void glutInitWindowSize(int, int) {}
void glutInitWindowPosition(int, int) {}
int glutCreateWindow(const char* title) {
    glRecord.windowTitle = title;
    return 1;
}
void glutFullScreen() { glRecord.fullScreenCalls++; }
void glutReshapeWindow(int w, int h) {
    glRecord.reshapeW = w;
    glRecord.reshapeH = h;
}
void glutPositionWindow(int x, int y) {
    glRecord.windowX = x;
    glRecord.windowY = y;
}
void glutSetCursor(int) {}
int glutGet(GLenum what) {
    if (what == GLUT_SCREEN_WIDTH) return desktopW;
    if (what == GLUT_SCREEN_HEIGHT) return desktopH;
    return 0;
}
void glutSwapBuffers() {
    glRecord.swaps++;
    // Neighbouring entries bound a frame: after 5 and then 12, the second frame is items 5 to 11.
    glRecord.primitivesAtSwap.push_back(glRecord.primitives.items.size());
}
// No X display: the window cannot keep frames (tests turn keeping on in the
// batch themselves).
Display* glXGetCurrentDisplay() { return nullptr; }
// The renderer a test names (none unless it does); the extension the real
// image library looks for when a fuzz target links it.
const GLubyte* glGetString(GLenum name) {
    if (name == GL_RENDERER) return reinterpret_cast<const GLubyte*>(glRecordRenderer);
    return name == GL_EXTENSIONS ? reinterpret_cast<const GLubyte*>("GL_ARB_texture_non_power_of_two") : nullptr;
}
// The stand-in draws at once: a frame is always drawn by its fence.
GLsync glFenceSync(GLenum, GLbitfield) { return reinterpret_cast<GLsync>(1); }
GLenum glClientWaitSync(GLsync, GLbitfield, GLuint64) { return GL_ALREADY_SIGNALED; }
void glDeleteSync(GLsync) {}
void glFlush() {}
GLXDrawable glXGetCurrentDrawable() { return 0; }
const char* glXQueryExtensionsString(Display*, int) { return ""; }
void (*glXGetProcAddressARB(const GLubyte*))() { return nullptr; }
void glutPostRedisplay() {}
// Handlers are discarded here and below, so no input or redraw arrives by itself; a test has to
// call the game's handlers directly.
void glutMouseFunc(void (*)(int, int, int, int)) {}
void glutSpecialUpFunc(void (*)(int, int, int)) {}
void glutKeyboardUpFunc(void (*)(unsigned char, int, int)) {}
void glutKeyboardFunc(void (*)(unsigned char, int, int)) {}
void glutSpecialFunc(void (*)(int, int, int)) {}
void glutDisplayFunc(void (*)()) {}
void glutReshapeFunc(void (*)(int, int)) {}
void glutIdleFunc(void (*)()) {}
void glutPassiveMotionFunc(void (*)(int, int)) {}
void glutMotionFunc(void (*)(int, int)) {}
void glutJoystickFunc(void (*)(unsigned int, int, int, int), int) {}
void glutForceJoystickFunc() {}
// Returns at once, unlike freeglut's own loop, so code after the call runs straight away.
void glutMainLoop() {}

}  // extern "C"
