#include "platform/window.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <cstdlib>
#include <cstring>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

typedef void (*CopySubBuffer)(Display*, GLXDrawable, int, int, int, int);
CopySubBuffer copySubBuffer;
bool swapIsCopy;

// Mesa's software renderers, whose swap is itself a copy of the back
// buffer to the window: showing a frame by copying changes nothing there
// but that the back buffer keeps it. (A GPU's swap flips buffers in step
// with the display, which a copy would give up; nor does it need the help.)
bool softwareRenderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    static const char* const names[] = {"llvmpipe", "softpipe", "swrast"};
    for (const char* name : names)
        if (std::strstr(renderer, name)) return true;
    return false;
}

void findCopySubBuffer() {
    copySubBuffer = nullptr;
    Display* display = glXGetCurrentDisplay();
    if (!display || !swapIsCopy) return;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    const char* name = "GLX_MESA_copy_sub_buffer";
    // a whole word of the list, not the start of a longer name
    for (const char* at = extensions; at && (at = std::strstr(at, name)); at += std::strlen(name)) {
        char after = at[std::strlen(name)];
        if ((at == extensions || at[-1] == ' ') && (after == ' ' || after == '\0')) {
            copySubBuffer = reinterpret_cast<CopySubBuffer>(
                glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
            return;
        }
    }
}

}  // namespace

void windowInit(int* argc, char** argv) {
    glutInit(argc, argv);
#ifdef __SANITIZE_ADDRESS__
    // At exit freeglut closes the display, and the GL driver is unloaded with
    // the memory it still holds: the leak checker would then report that
    // memory with no module to name. Registered after glutInit, this check
    // runs first, while everything still in use can be seen.
    std::atexit([] { __lsan_do_leak_check(); });
#endif
}

void windowCreate(const char* title, int width, int height, int x, int y) {
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(width, height);
    glutInitWindowPosition(x, y);
    glutCreateWindow(title);
    swapIsCopy = softwareRenderer();
    findCopySubBuffer();
}

void windowFullScreen() { glutFullScreen(); }
void windowResize(int width, int height) { glutReshapeWindow(width, height); }
void windowMove(int x, int y) { glutPositionWindow(x, y); }
void windowHideCursor() { glutSetCursor(GLUT_CURSOR_NONE); }
int desktopWidth() { return glutGet(GLUT_SCREEN_WIDTH); }
int desktopHeight() { return glutGet(GLUT_SCREEN_HEIGHT); }
void windowSwapBuffers() { glutSwapBuffers(); }
bool windowCanKeepFrames() { return copySubBuffer != nullptr; }
bool windowSwapIsCopy() { return swapIsCopy; }
void windowPresentKeeping(int width, int height) {
    if (!copySubBuffer) {
        glutSwapBuffers();
        return;
    }
    copySubBuffer(glXGetCurrentDisplay(), glXGetCurrentDrawable(), 0, 0, width, height);
}
void windowRedisplay() { glutPostRedisplay(); }

void windowRun(const WindowCallbacks& cb) {
    glutMouseFunc(cb.mouse);
    glutSpecialUpFunc(cb.specialUp);
    glutKeyboardUpFunc(cb.keyUp);
    glutKeyboardFunc(cb.keyDown);
    glutSpecialFunc(cb.specialDown);
    glutDisplayFunc(cb.display);
    glutReshapeFunc(cb.reshape);
    glutIdleFunc(cb.idle);
    glutPassiveMotionFunc(cb.motion);
    glutMotionFunc(cb.motion);
    glutJoystickFunc(cb.joystick, cb.joystickPollMs);
    glutForceJoystickFunc();
    glutMainLoop();
}
