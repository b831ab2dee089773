// Link-time stand-ins for the OpenGL, GLU and freeglut calls the game makes
// (the image loader's is in soil_standin.cpp). They record drawing instead
// of drawing, so the game's code runs headless and unchanged in the unit
// tests.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include "gl_record.h"

GlRecord glRecord;
bool glRecordDrawing = true;

namespace {
bool texturing;
unsigned bound;
float colour[4] = {1, 1, 1, 1};
float texS, texT;
bool inPrimitive;
bool addedTint;  // GL_TEXTURE_ENV_MODE is GL_ADD
RecordedPrimitive current;
int textureW = 64, textureH = 64;
int desktopW = 1920, desktopH = 1080;
}  // namespace

void resetGlRecord() {
    glRecord = GlRecord();
    texturing = false;
    bound = 0;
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

static void vertex(double x, double y, double z) {
    if (inPrimitive && glRecordDrawing) current.vertices.push_back({x, y, z, texS, texT});
}

extern "C" {

void glEnable(GLenum cap) {
    if (cap == GL_TEXTURE_2D) texturing = true;
}
void glDisable(GLenum cap) {
    if (cap == GL_TEXTURE_2D) texturing = false;
}
void glBindTexture(GLenum, GLuint texture) { bound = texture; }
void glTexParameteri(GLenum, GLenum, GLint) {}
void glTexEnvi(GLenum, GLenum pname, GLint mode) {
    if (pname == GL_TEXTURE_ENV_MODE) addedTint = mode == GL_ADD;
}
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    colour[0] = r;
    colour[1] = g;
    colour[2] = b;
    colour[3] = a;
}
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
void glEnd() {
    inPrimitive = false;
    if (glRecordDrawing) glRecord.primitives.push_back(current);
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
void glClear(GLbitfield) {}
void glMatrixMode(GLenum) {}
void glLoadIdentity() {
    glRecord.translateX = 0;
    glRecord.translateY = 0;
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat) {
    glRecord.translateX += x;
    glRecord.translateY += y;
}
void glOrtho(GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble) {}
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
void glutSwapBuffers() { glRecord.swaps++; }
void glutPostRedisplay() {}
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
void glutMainLoop() {}

}  // extern "C"
