/*
 * Translates window events into shared flags for the frame to read. Key presses and releases look
 * up their action the same way, so a release reaches the hold its press set, and a press also
 * leaves its key in typedKey. Mouse and joystick values are overwritten, not queued.
 */
#include "app/callbacks.h"

#include "core/bindings.h"
#include "core/input.h"
#include "platform/window.h"
#include "world/world.h"

static int actionOfTypedByte(unsigned char key) {
    if (key == 27) return ACTION_LEAVE;
    int base = keyBase(key);
    return base < 0 ? -1 : actionOfKey({false, base});
}

void onKeyDown(unsigned char key, int, int) {
    int action = actionOfTypedByte(key);
    setKeyHold(action, true);
    if (action == ACTION_NEXT_POTION) checkTextureFolderOnQ();
    // Escape skips keyBase here as it does in the action lookup, so it still counts as a typed
    // key.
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
    // Needs mask 4 straight after mask 1: reports of 1, 4, 4 set joyJ only on the second, because
    // joyPrevButtons is 4 by the third.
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
