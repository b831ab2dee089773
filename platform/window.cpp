#include "platform/window.h"

#include <GL/freeglut.h>

void windowInit(int* argc, char** argv) { glutInit(argc, argv); }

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
