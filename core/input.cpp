#include "core/input.h"

#include "core/bindings.h"

bool heldD, heldA, heldW, heldQ, heldE, heldR, heldF, heldJ, heldK, heldL, heldU, heldI, heldO;
bool heldSpace, heldEsc, heldShift;
bool joyD, joyA, joyW, joyJ, joyL, joyK, joyI, joyO, joyU, joyE, joyR, joyShift;
int joyPrevButtons;
bool pressedD, pressedA, pressedJ, pressedL, pressedE, pressedR, pressedQ;
bool latchD, latchA, latchJ, latchL, latchE, latchR, latchQ;
bool hudVisible = true;
double mouseX, mouseY;
double mouseWorldX, mouseWorldY;
int mouseClick;

bool pressedBack;
KeyCode typedKey;
bool keyTyped;

// What holds each action down, so that the keyboard and the pad may both
// hold one and letting go of either leaves it held by the other.
static bool keyHolds[ACTION_COUNT];
static bool padHolds[ACTION_COUNT];

void setKeyHold(int action, bool down) {
    if (action < 0) return;
    keyHolds[action] = down;
    *actionFlag(action) = down || padHolds[action];
}

void setPadHold(int action, bool down) {
    bool was = padHolds[action];
    padHolds[action] = down;
    // a held pad button keeps its flag up, as a held key's repeats do
    if (down)
        *actionFlag(action) = true;
    else if (was && !keyHolds[action])
        *actionFlag(action) = false;
}

void releaseKeyHolds() {
    for (int a = 0; a < ACTION_COUNT; ++a) setKeyHold(a, false);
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
    pressedBack = false;
    keyTyped = false;
}
