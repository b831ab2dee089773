/*
 * Translates between SDL's button and axis names and their numbers, and converts trigger readings
 * for the virtual pad. A name's position in its table is its number, so both tables must keep the
 * order of the PAD_ constants.
 */
#include <cstring>

#include "platform/gamepad.h"

namespace {

// in SDL's order of SDL_GameControllerButton and SDL_GameControllerAxis
const char* const BUTTON_NAMES[PAD_BUTTON_COUNT] = {
    "a",          "b",          "x",          "y",          "back",        "guide",         "start",
    "leftstick",  "rightstick", "leftshoulder", "rightshoulder", "dpup",   "dpdown",        "dpleft",
    "dpright",    "misc1",      "paddle1",    "paddle2",    "paddle3",     "paddle4",       "touchpad",
};
const char* const AXIS_NAMES[PAD_AXIS_COUNT] = {"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

}  // namespace

int padButtonFromName(const char* name) {
    // The match is exact and case-sensitive, and name must not be null.
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
        if (!std::strcmp(name, BUTTON_NAMES[i])) return i;
    return -1;
}

int padAxisFromName(const char* name) {
    for (int i = 0; i < PAD_AXIS_COUNT; ++i)
        if (!std::strcmp(name, AXIS_NAMES[i])) return i;
    // These spellings are accepted as input only; padAxisName gives "lefttrigger" and
    // "righttrigger".
    if (!std::strcmp(name, "triggerleft")) return PAD_TRIGGERLEFT;
    if (!std::strcmp(name, "triggerright")) return PAD_TRIGGERRIGHT;
    return -1;
}

const char* padButtonName(int button) { return button >= 0 && button < PAD_BUTTON_COUNT ? BUTTON_NAMES[button] : ""; }
const char* padAxisName(int axis) { return axis >= 0 && axis < PAD_AXIS_COUNT ? AXIS_NAMES[axis] : ""; }

int padAxisDemoValue(int axis, int reading) {
    // Stretches the trigger's half range over the full axis: 0 becomes -32767, 16384 becomes 1 and
    // 32767 stays 32767.
    if (axis == PAD_TRIGGERLEFT || axis == PAD_TRIGGERRIGHT) return 2 * reading - 32767;
    return reading;
}
