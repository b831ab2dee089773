/*
 * Turns key, mouse and joystick callbacks into shared flags the game reads. Held flags say what is
 * down now; updateKeyEdges derives from some of them pressed flags that last one update, and
 * clearKeyEdges drops those along with the typed key. Keyboard and pad holds are kept apart per
 * action and merged into one flag, while the joystick callback writes joy flags that join the held
 * ones when the edges are worked out.
 */
#include "app/input.h"

#include "app/bindings.h"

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

bool pressedBack;
KeyCode typedKey;
bool keyTyped;

// What holds each action down, so that the keyboard and the pad may both
// hold one and letting go of either leaves it held by the other.
static bool keyHolds[ACTION_COUNT];
static bool padHolds[ACTION_COUNT];

// Gives -1 for a byte with no base key or whose key no action uses. Esc is answered first because
// keyBase has no base for it.
static int actionOfTypedByte(unsigned char key) {
    if (key == 27) return ACTION_LEAVE;
    int base = keyBase(key);
    return base < 0 ? -1 : actionOfKey({false, base});
}

static void setKeyHold(int action, bool down) {
    if (action < 0) return;
    keyHolds[action] = down;
    *actionFlag(action) = down || padHolds[action];
}

void setPadHold(int action, bool down) {
    // The flag is lowered only on the call where the pad lets go, so passing false every frame
    // does not clear a flag the pad never raised.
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

void onKeyDown(unsigned char key, int, int) {
    int action = actionOfTypedByte(key);
    setKeyHold(action, true);
    if (action == ACTION_NEXT_POTION) checkTextureFolderOnQ();
    int base = key == 27 ? 27 : keyBase(key);
    if (base >= 0) {
        typedKey = {false, base};
        keyTyped = true;
    }
}

void onKeyUp(unsigned char key, int, int) { setKeyHold(actionOfTypedByte(key), false); }

void onSpecialDown(int key, int, int) {
    if (key == KEY_F3) hudVisible = !hudVisible;
    setKeyHold(actionOfKey({true, key}), true);
    typedKey = {true, key};
    keyTyped = true;
}

void onSpecialUp(int key, int, int) { setKeyHold(actionOfKey({true, key}), false); }

void onMouse(int button, int state, int, int) {
    if (button == MOUSE_LEFT) mouseClick = state == MOUSE_DOWN ? CLICK_LEFT_DOWN : CLICK_LEFT_UP;
    if (button == MOUSE_RIGHT) mouseClick = state == MOUSE_DOWN ? CLICK_RIGHT_DOWN : CLICK_RIGHT_UP;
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
    // The whole mask is compared, so 4 with another bit set does not count. The mask must go
    // straight from 1 to 4, and the flag lasts one callback because joyPrevButtons is 4 by the
    // next.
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
    // A source held for three calls gives pressed true, false, false; it must read false once
    // before it can press again.
    for (Edge& e : edges) {
        *e.pressed = e.source && !*e.latch;
        *e.latch = e.source;
    }
}

void clearKeyEdges() {
    // The latches stay as they are, so a key still down is not taken for a new press at the next
    // update.
    pressedD = pressedA = pressedJ = pressedL = pressedE = pressedR = pressedQ = false;
    pressedBack = false;
    keyTyped = false;
}
