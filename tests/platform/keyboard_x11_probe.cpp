// Opens a window and prints every key byte it is given, from the windowing
// library's callbacks ("glut") and from the Cyrillic reader ("x11"), one line
// each, so a script can press keys with xdotool and check what arrived.
//
//   keyboard_x11_probe [seconds] [--bind-ve]
//
// Prints "ready <window id>" once the reader is watching the window. Exits
// shortly after Esc, or after the given seconds (default 5) in any case.
//
// --bind-ve puts в/В on a spare key for good, as a Russian layout would.
// Without it xdotool binds a spare key only for the moment of each event,
// so a held key cannot be seen repeating.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <time.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/keyboard_x11.h"

namespace {

int limitMs = 5000;
int quitAtMs = -1;  // set once Esc arrives
bool started = false;

void report(const char* path, const char* edge, unsigned char key) {
    std::printf("%s %s %d\n", path, edge, key);
    std::fflush(stdout);
}

void glutDown(unsigned char key, int, int) {
    report("glut", "down", key);
    // Give the reader's connection a moment to hand over what the server
    // sent it before the Esc.
    if (key == 27 && quitAtMs < 0) quitAtMs = glutGet(GLUT_ELAPSED_TIME) + 300;
}
void glutUp(unsigned char key, int, int) { report("glut", "up", key); }
void x11Down(unsigned char key, int, int) { report("x11", "down", key); }
void x11Up(unsigned char key, int, int) { report("x11", "up", key); }

void display() {
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
    if (!started) {
        // The reader needs the window's GL context to be current, which it is
        // inside the display callback.
        started = true;
        if (!x11KeysStart()) {
            std::printf("start failed\n");
            std::exit(2);
        }
        std::printf("ready %lu\n", static_cast<unsigned long>(glXGetCurrentDrawable()));
        std::fflush(stdout);
    }
}

void idle() {
    x11KeysPoll(x11Down, x11Up);
    int now = glutGet(GLUT_ELAPSED_TIME);
    if (now >= limitMs || (quitAtMs >= 0 && now >= quitAtMs)) std::exit(0);
    // About a frame of the game. Polling no faster than the game does keeps
    // the probe honest about keys that come and go between two polls.
    struct timespec pause = {0, 20 * 1000 * 1000};
    nanosleep(&pause, nullptr);
}

bool bindVe() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    int low = 0, high = 0, perKey = 0;
    XDisplayKeycodes(display, &low, &high);
    KeySym* map = XGetKeyboardMapping(display, low, high - low + 1, &perKey);
    int spare = 0;
    for (int code = high; code >= low && !spare; --code) {
        bool empty = true;
        for (int i = 0; i < perKey; ++i) empty = empty && map[(code - low) * perKey + i] == NoSymbol;
        if (empty) spare = code;
    }
    XFree(map);
    if (spare) {
        KeySym letters[2] = {XK_Cyrillic_ve, XK_Cyrillic_VE};
        XChangeKeyboardMapping(display, spare, 2, letters, 1);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return spare != 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Let the environment pick the character type, as a user's session would;
    // what the windowing library delivers for Cyrillic depends on it.
    std::setlocale(LC_CTYPE, "");
    glutInit(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bind-ve") == 0) {
            if (!bindVe()) {
                std::printf("no spare key\n");
                return 2;
            }
        } else {
            limitMs = std::atoi(argv[i]) * 1000;
        }
    }
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(160, 120);
    glutCreateWindow("keyboard_x11_probe");
    glutDisplayFunc(display);
    glutIdleFunc(idle);
    glutKeyboardFunc(glutDown);
    glutKeyboardUpFunc(glutUp);
    glutMainLoop();
    return 0;
}
