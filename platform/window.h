// The window, its events and the main loop, over freeglut.
#pragma once

struct WindowCallbacks {
    void (*mouse)(int button, int state, int x, int y);
    void (*specialUp)(int key, int x, int y);
    void (*keyUp)(unsigned char key, int x, int y);
    void (*keyDown)(unsigned char key, int x, int y);
    void (*specialDown)(int key, int x, int y);
    void (*display)();
    void (*reshape)(int width, int height);
    void (*idle)();
    void (*motion)(int x, int y);
    void (*joystick)(unsigned int buttons, int x, int y, int z);
    int joystickPollMs;
};

// freeglut's codes, so the game and recorded demos speak the same numbers.
const int KEY_F3 = 3;
const int KEY_SHIFT_L = 112;
const int MOUSE_LEFT = 0;
const int MOUSE_RIGHT = 2;
const int MOUSE_DOWN = 0;
const int MOUSE_UP = 1;

void windowInit(int* argc, char** argv);
void windowCreate(const char* title, int width, int height, int x, int y);
void windowFullScreen();
void windowResize(int width, int height);
void windowMove(int x, int y);
void windowHideCursor();
int desktopWidth();
int desktopHeight();
void windowSwapBuffers();
// Whether the GL is a software renderer, whose swap is a copy made by the
// CPU once its rasteriser threads have drawn the frame (no display to keep
// in step with); known once the window is made.
bool windowSwapIsCopy();
// Whether the window can show the back buffer without losing it
// (glXCopySubBufferMESA copies and leaves the back buffer as it was), on a
// software renderer; known once the window is made.
bool windowCanKeepFrames();
// Shows the back buffer's width x height pixels and keeps them there; swaps
// when the window cannot.
void windowPresentKeeping(int width, int height);
void windowRedisplay();
// Registers in the order of the struct's fields, forces one joystick poll and
// enters the main loop, which never returns.
void windowRun(const WindowCallbacks& callbacks);
