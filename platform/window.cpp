#include "platform/window.h"

#include <GL/freeglut.h>

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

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
}

void windowFullScreen() { glutFullScreen(); }
void windowResize(int width, int height) { glutReshapeWindow(width, height); }
void windowMove(int x, int y) { glutPositionWindow(x, y); }
void windowHideCursor() { glutSetCursor(GLUT_CURSOR_NONE); }
int desktopWidth() { return glutGet(GLUT_SCREEN_WIDTH); }
int desktopHeight() { return glutGet(GLUT_SCREEN_HEIGHT); }
void windowSwapBuffers() { glutSwapBuffers(); }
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
