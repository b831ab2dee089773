// Input: the callbacks only set flags; the frame reads them.
#pragma once

extern bool heldD, heldA, heldW, heldQ, heldE, heldR, heldF, heldJ, heldK, heldL, heldU, heldI, heldO;
extern bool heldSpace, heldEsc, heldShift;
extern bool joyD, joyA, joyW, joyJ, joyL, joyK, joyI, joyO, joyU, joyE, joyR, joyShift;
extern int joyPrevButtons;
extern bool pressedD, pressedA, pressedJ, pressedL, pressedE, pressedR, pressedQ;
extern bool latchD, latchA, latchJ, latchL, latchE, latchR, latchQ;
extern bool hudVisible;
extern double mouseX, mouseY;
extern double mouseWorldX, mouseWorldY;  // the pointer in world pixels, set by the camera in level play
extern int mouseClick;  // the last button event since the previous frame
const int CLICK_NONE = 0, CLICK_LEFT_DOWN = 1, CLICK_LEFT_UP = 2, CLICK_RIGHT_DOWN = 3, CLICK_RIGHT_UP = 4;

// One-frame events beside those above: the way back out of a menu screen
// (the pad's east button), and the last key typed, for the controls page.
struct KeyCode;
extern bool pressedBack;
extern KeyCode typedKey;
extern bool keyTyped;

// The keyboard's and the pad's shares of an action's held flag (see
// core/bindings.h); -1 names no action.
void setKeyHold(int action, bool down);
void setPadHold(int action, bool down);
// Lets go of every action the keyboard holds: after a rebinding the key
// that is down may no longer name the action it pressed.
void releaseKeyHolds();

void updateKeyEdges();
void clearKeyEdges();
