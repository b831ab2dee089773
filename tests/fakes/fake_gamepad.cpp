/*
 * Keeps one pad's state in fakePad: tests and the virtual pad calls write it, and padPoll copies
 * it out whole.
 */
#include "fakes/fake_gamepad.h"

#include <cstring>

PadState fakePad;
const char* fakePadName = "";
bool fakePadStarted;

void fakePadReset() {
    std::memset(&fakePad, 0, sizeof fakePad);
    fakePadName = "";
    fakePadStarted = false;
}

bool padStart(const char*, bool) {
    fakePadStarted = true;
    return true;
}

void padPoll(PadState* state) { *state = fakePad; }

const char* padName() { return fakePad.count > 0 ? fakePadName : ""; }

bool padVirtualButton(int button, bool down) {
    // An out-of-range button changes nothing, not even the pad count.
    if (button < 0 || button >= PAD_BUTTON_COUNT) return false;
    fakePad.count = 1;
    fakePad.buttons[button] = down;
    return true;
}

// Buttons and axes keep their values; only the count drops.
void padVirtualDetach() { fakePad.count = 0; }

bool padVirtualAxis(int axis, int value) {
    if (axis < 0 || axis >= PAD_AXIS_COUNT) return false;
    fakePad.count = 1;
    fakePad.axes[axis] = value;
    return true;
}
