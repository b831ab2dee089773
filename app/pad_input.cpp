/*
 * Turns the state of the pads into the same action holds, pointer moves and clicks that the
 * keyboard and mouse produce. pollPads keeps the last two states, hands the differences to the
 * harness, picks play or pointer mode from the open screens, and maps buttons and axes through two
 * tables into one hold per action. In pointer mode it also moves the cursor and sends clicks
 * through onMotion and onMouse. Buttons held while the mode changes are muted until they are let
 * go.
 */
#include "app/pad_input.h"

#include <cmath>

#include "app/callbacks.h"
#include "app/frame.h"
#include "app/harness.h"
#include "app/shell.h"
#include "app/snapshot.h"
#include "core/bindings.h"
#include "core/input.h"
#include "enemies/enemies.h"
#include "platform/gamepad.h"
#include "platform/window.h"
#include "rpg/rpg.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

const int STICK_PRESS = 16384;   // half way out counts as a press
const int TRIGGER_PRESS = 8192;  // a quarter of the way in
const float CURSOR_DEAD_ZONE = 0.2f;
const float CURSOR_STICK_SPEED = 16;  // pixels per frame at full tilt
const float CURSOR_DPAD_SPEED = 6;

struct ButtonAction {
    int button;
    int action;
    bool inCursorMode;  // still the action while the pad drives the pointer
};

const ButtonAction BUTTONS[] = {
    {PAD_A, ACTION_JUMP, false},           {PAD_B, ACTION_TALK, false},
    {PAD_X, ACTION_LIGHT, true},           {PAD_Y, ACTION_HEAVY, true},
    {PAD_LEFTSHOULDER, ACTION_GUARD, true}, {PAD_RIGHTSHOULDER, ACTION_STRIKE_SKILL, true},
    {PAD_DPUP, ACTION_USE, false},         {PAD_DPDOWN, ACTION_DRINK, false},
    {PAD_DPLEFT, ACTION_LEFT, false},      {PAD_DPRIGHT, ACTION_RIGHT, false},
    {PAD_LEFTSTICK, ACTION_LOOK_AHEAD, true}, {PAD_START, ACTION_SKIP, true},
    {PAD_BACK, ACTION_LEAVE, true},
};

// axis pushed past its press point, negative or positive side
struct AxisAction {
    int axis;
    bool negative;
    int action;
    bool inCursorMode;
};

const AxisAction AXES[] = {
    {PAD_LEFTX, true, ACTION_LEFT, false},        {PAD_LEFTX, false, ACTION_RIGHT, false},
    {PAD_RIGHTX, true, ACTION_USE, true},         {PAD_RIGHTX, false, ACTION_NEXT_POTION, true},
    {PAD_TRIGGERLEFT, false, ACTION_HEAL_SKILL, true}, {PAD_TRIGGERRIGHT, false, ACTION_BEAM_SKILL, true},
};

PadState now, before;
bool cursorMode;
bool ignoredUntilUp[PAD_BUTTON_COUNT];  // held through a change of mode
// Set from the press until its release is sent, so that each press sent as a click gets its
// release.
bool clickSent;
// Kept with their fractions, so a slight tilt that moves less than a pixel per frame still adds
// up.
double cursorX, cursorY;
// The -1 matches no pointer position inside the window, so the first move starts from where the
// mouse is.
int cursorSentX = -1, cursorSentY = -1;

bool pointerScreenUp() {
    return gameScreen != SCREEN_PLAY || shopOpen || questWindowOpen || (allEnemiesDefeated && nearEndFlag);
}

bool axisPressed(int axis, bool negative) {
    int v = now.axes[axis];
    // Relies on the trigger axes being numbered after the stick axes.
    int press = axis >= PAD_TRIGGERLEFT ? TRIGGER_PRESS : STICK_PRESS;
    return negative ? v <= -press : v >= press;
}

bool buttonDown(int b) { return now.buttons[b] && !ignoredUntilUp[b]; }
bool buttonWentDown(int b) { return buttonDown(b) && !before.buttons[b]; }

void recordChanges() {
    // the first lines of a pad that came attach the replay's pad on that frame
    bool came = before.count == 0;
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
        if (now.buttons[b] != before.buttons[b]) harnessPadButton(b, now.buttons[b]);
    for (int a = 0; a < PAD_AXIS_COUNT; ++a)
        if (came || now.axes[a] != before.axes[a]) harnessPadAxis(a, padAxisDemoValue(a, now.axes[a]));
}

// Rescales what lies beyond the dead zone to 0..1 and squares it for fine control near the centre.
// A tilt of 0.6 gives 0.5, squared 0.25, so 4 pixels per frame. The clamp also covers -32768,
// which is slightly past full tilt.
float stickSpeed(int value) {
    float v = value / 32767.0f;
    float m = (std::fabs(v) - CURSOR_DEAD_ZONE) / (1 - CURSOR_DEAD_ZONE);
    if (m <= 0) return 0;
    if (m > 1) m = 1;
    return (v < 0 ? -1 : 1) * m * m * CURSOR_STICK_SPEED;
}

void moveCursor() {
    // the mouse may have moved the pointer since: go on from where it is
    if (static_cast<int>(mouseX) != cursorSentX || static_cast<int>(mouseY) != cursorSentY) {
        cursorX = mouseX;
        cursorY = mouseY;
    }
    double dx = stickSpeed(now.axes[PAD_LEFTX]), dy = stickSpeed(now.axes[PAD_LEFTY]);
    if (buttonDown(PAD_DPLEFT)) dx -= CURSOR_DPAD_SPEED;
    if (buttonDown(PAD_DPRIGHT)) dx += CURSOR_DPAD_SPEED;
    if (buttonDown(PAD_DPUP)) dy -= CURSOR_DPAD_SPEED;
    if (buttonDown(PAD_DPDOWN)) dy += CURSOR_DPAD_SPEED;
    if (dx == 0 && dy == 0) return;
    cursorX = std::fmin(std::fmax(cursorX + dx, 0), screenWidth - 1);
    cursorY = std::fmin(std::fmax(cursorY + dy, 0), screenHeight - 1);
    cursorSentX = static_cast<int>(cursorX);
    cursorSentY = static_cast<int>(cursorY);
    // onMotion stores these whole numbers in mouseX and mouseY, so the next call finds them
    // unchanged and goes on from the exact position: 100.6 is sent as 100 but continues from
    // 100.6.
    onMotion(cursorSentX, cursorSentY);
}

}  // namespace

void startPads(bool demoRun) { padStart(padMappingsPath, demoRun); }

void pollPads() {
    // Must come before padPoll overwrites now, or no change could be seen.
    before = now;
    padPoll(&now);
    // The frame on which the last pad goes is still worked through, because before.count is not
    // yet 0; returning there would leave its holds up.
    if (now.count == 0 && before.count == 0) return;
    recordChanges();
    // freeglut reads the same device with a raw mask of its own
    joyD = joyA = joyW = joyJ = joyL = joyK = joyI = joyO = joyU = joyE = joyR = joyShift = false;

    bool pointer = pointerScreenUp();
    if (pointer != cursorMode) {
        // A jump button held as the shop opens therefore does not click in it.
        cursorMode = pointer;
        // buttons held through the change keep quiet until let go; a pad
        // that has just come has held nothing yet
        for (int b = 0; b < PAD_BUTTON_COUNT; ++b) ignoredUntilUp[b] = before.count > 0 && now.buttons[b];
    }
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b)
        if (!now.buttons[b]) ignoredUntilUp[b] = false;

    // The wishes are gathered first and applied once, because several rows may feed one action:
    // the d-pad and the stick both mean left, and the idle one must not cancel the other. Rows
    // skipped in pointer mode stay false, which lets go of their actions.
    bool want[ACTION_COUNT] = {};
    for (const ButtonAction& m : BUTTONS)
        if ((!cursorMode || m.inCursorMode) && buttonDown(m.button)) want[m.action] = true;
    for (const AxisAction& m : AXES)
        if ((!cursorMode || m.inCursorMode) && axisPressed(m.axis, m.negative)) want[m.action] = true;
    for (int a = 0; a < ACTION_COUNT; ++a) setPadHold(a, want[a]);

    if (cursorMode) {
        moveCursor();
        if (buttonWentDown(PAD_A)) {
            onMouse(MOUSE_LEFT, MOUSE_DOWN, cursorSentX, cursorSentY);
            clickSent = true;
        }
        if (buttonWentDown(PAD_B)) pressedBack = true;
    }
    // Stands outside the pointer branch and reads the raw button, so the release is sent even if
    // the click itself closed the screen or the button is now muted.
    if (clickSent && !now.buttons[PAD_A]) {
        onMouse(MOUSE_LEFT, MOUSE_UP, static_cast<int>(mouseX), static_cast<int>(mouseY));
        clickSent = false;
    }
}

bool padCursorMode() { return cursorMode; }

void dumpPadState(JsonWriter& j) {
    jsonText(j, "padName", padName());
    jsonInt(j, "padCount", now.count);
    jsonBool(j, "padCursorMode", cursorMode);
    jsonFloat(j, "mouseX", mouseX);
    jsonFloat(j, "mouseY", mouseY);
    jsonBeginObject(j, "bindings");
    for (int a = 0; a < ACTION_COUNT; ++a) jsonText(j, actionId(a), keyName(actionKeys[a]).c_str());
    jsonEndObject(j);
}
