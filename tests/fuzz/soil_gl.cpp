// The few OpenGL calls the real image library makes on top of what the
// drawing stand-ins answer: it asks for the extensions and the largest
// texture, and uploads into texture names it is given.
#include <GL/gl.h>

namespace {
GLuint nextName = 1;
}

extern "C" {

const GLubyte* glGetString(GLenum) { return reinterpret_cast<const GLubyte*>("GL_ARB_texture_non_power_of_two"); }
void glGetIntegerv(GLenum, GLint* value) { *value = 16384; }
void glGenTextures(GLsizei n, GLuint* names) {
    for (GLsizei i = 0; i < n; ++i) names[i] = nextName++;
}
void glDeleteTextures(GLsizei, const GLuint*) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {}
void (*glXGetProcAddressARB(const GLubyte*))() { return nullptr; }

}  // extern "C"
