// The few OpenGL calls the real image library makes on top of what the
// drawing stand-ins answer (they name its extensions): it asks for the
// largest texture, and uploads into texture names it is given.
#include <GL/gl.h>

namespace {
GLuint nextName = 1;
}

extern "C" {

void glGetIntegerv(GLenum, GLint* value) { *value = 16384; }
void glGenTextures(GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) names[i] = nextName++;
}
void glDeleteTextures(GLsizei, const GLuint*) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {}

}  // extern "C"
