#include "app/input.h"

#include "platform/window.h"
#include "world/world.h"

bool heldD, heldA, heldW, heldQ, heldE, heldR, heldF, heldJ, heldK, heldL, heldU, heldI, heldO;
bool heldSpace, heldEsc, heldShift;
bool joyD, joyA, joyW, joyJ, joyL, joyK, joyI, joyO, joyU, joyE, joyR, joyShift;
int joyPrevButtons;
bool pressedD, pressedA, pressedJ, pressedL, pressedE, pressedR, pressedQ;
bool latchD, latchA, latchJ, latchL, latchE, latchR, latchQ;
bool hudVisible = true;
double mouseX, mouseY;
int mouseClick;

// Each game key answers to its Latin letter in both cases and to the
// Cyrillic letter on the same key of the Russian layout (CP1251), so the
// controls work with Caps Lock, Shift or the Russian layout active.
struct KeyBinding {
    unsigned char chars[4];
    bool* held;
};

static const KeyBinding KEYS[] = {
    {{'d', 'D', 0xE2, 0xC2}, &heldD}, {{'a', 'A', 0xF4, 0xD4}, &heldA}, {{'w', 'W', 0xF6, 0xD6}, &heldW},
    {{'q', 'Q', 0xE9, 0xC9}, &heldQ}, {{'e', 'E', 0xF3, 0xD3}, &heldE}, {{'r', 'R', 0xEA, 0xCA}, &heldR},
    {{'f', 'F', 0xE0, 0xC0}, &heldF}, {{'j', 'J', 0xEE, 0xCE}, &heldJ}, {{'k', 'K', 0xEB, 0xCB}, &heldK},
    {{'l', 'L', 0xE4, 0xC4}, &heldL}, {{'u', 'U', 0xE3, 0xC3}, &heldU}, {{'i', 'I', 0xF8, 0xD8}, &heldI},
    {{'o', 'O', 0xF9, 0xD9}, &heldO},
};

static bool* heldFlagOf(unsigned char key) {
    for (const KeyBinding& k : KEYS)
        for (unsigned char c : k.chars)
            if (c == key) return k.held;
    if (key == ' ') return &heldSpace;
    if (key == 27) return &heldEsc;
    return nullptr;
}

void onKeyDown(unsigned char key, int, int) {
    if (bool* flag = heldFlagOf(key)) *flag = true;
    if (heldFlagOf(key) == &heldQ) checkTextureFolderOnQ();
}

void onKeyUp(unsigned char key, int, int) {
    if (bool* flag = heldFlagOf(key)) *flag = false;
}

void onSpecialDown(int key, int, int) {
    if (key == KEY_F3) hudVisible = !hudVisible;
    if (key == KEY_SHIFT_L) heldShift = true;
}

void onSpecialUp(int key, int, int) {
    if (key == KEY_SHIFT_L) heldShift = false;
}

void onMouse(int button, int state, int, int) {
    if (button == MOUSE_LEFT) mouseClick = state == MOUSE_DOWN ? 1 : 2;
    if (button == MOUSE_RIGHT) mouseClick = state == MOUSE_DOWN ? 3 : 4;
}

void onMotion(int x, int y) {
    mouseX = x;
    mouseY = y;
}

void onJoystick(unsigned int buttons, int x, int y, int) {
    int mask = static_cast<int>(buttons);
    joyD = x > 750;
    joyA = x < -750;
    joyW = y < -750;
    joyJ = mask == 4 && joyPrevButtons == 1;
    joyL = mask == 8;
    joyK = mask == 16;
    joyI = mask == 32;
    joyO = mask == 1 && joyPrevButtons == 2;
    joyU = mask == 2 && joyPrevButtons == 4;
    joyE = mask == 53;
    joyR = mask == 128;
    joyShift = mask == 256;
    joyPrevButtons = mask;
}

void updateKeyEdges() {
    struct Edge {
        bool source;
        bool* pressed;
        bool* latch;
    };
    // all sources are read before any latch moves
    Edge edges[] = {
        {heldD || joyD, &pressedD, &latchD}, {heldA || joyA, &pressedA, &latchA}, {heldJ || joyJ, &pressedJ, &latchJ},
        {heldL || joyL, &pressedL, &latchL}, {heldE || joyE, &pressedE, &latchE}, {heldR || joyR, &pressedR, &latchR},
        {heldQ, &pressedQ, &latchQ},
    };
    for (Edge& e : edges) {
        *e.pressed = e.source && !*e.latch;
        *e.latch = e.source;
    }
}

void clearKeyEdges() {
    pressedD = pressedA = pressedJ = pressedL = pressedE = pressedR = pressedQ = false;
}
