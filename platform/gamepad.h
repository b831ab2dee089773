// Game controllers through SDL's game controller interface: every pad SDL
// knows is read in its standard layout (south/east/west/north buttons,
// shoulders, triggers, sticks, d-pad, back/start). Only SDL's joystick and
// game controller subsystems are used; freeglut keeps the window and the
// keyboard. When SDL or its joystick support is missing, no pad is ever
// reported and the game plays as without one.
#pragma once

// SDL's button and axis order, so the numbers are SDL's own.
const int PAD_BUTTON_COUNT = 21;
const int PAD_A = 0, PAD_B = 1, PAD_X = 2, PAD_Y = 3, PAD_BACK = 4, PAD_GUIDE = 5, PAD_START = 6;
const int PAD_LEFTSTICK = 7, PAD_RIGHTSTICK = 8, PAD_LEFTSHOULDER = 9, PAD_RIGHTSHOULDER = 10;
const int PAD_DPUP = 11, PAD_DPDOWN = 12, PAD_DPLEFT = 13, PAD_DPRIGHT = 14;
const int PAD_AXIS_COUNT = 6;
const int PAD_LEFTX = 0, PAD_LEFTY = 1, PAD_RIGHTX = 2, PAD_RIGHTY = 3, PAD_TRIGGERLEFT = 4, PAD_TRIGGERRIGHT = 5;

// What the connected pads show together: a button is down when it is down
// on any pad; each axis comes from the pad that pushes it furthest. Sticks
// run -32768..32767, triggers 0..32767.
struct PadState {
    int count;  // pads open
    bool buttons[PAD_BUTTON_COUNT];
    int axes[PAD_AXIS_COUNT];
};

// SDL's names ("a", "dpleft", "leftx", "lefttrigger", ...); -1 for a name SDL
// does not have. "triggerleft" and "triggerright" are taken for the triggers too.
int padButtonFromName(const char* name);
int padAxisFromName(const char* name);
const char* padButtonName(int button);
const char* padAxisName(int axis);

// Starts SDL's game controller support and adds the mappings of
// mappingFile when it exists (SDL_GAMECONTROLLERCONFIG is read by SDL
// itself). With virtualOnly, only the virtual pad of a demo is opened and the
// real devices are left alone. False when SDL cannot read pads here.
bool padStart(const char* mappingFile, bool virtualOnly);
// Opens pads that came, drops pads that went, and reads them all.
void padPoll(PadState* state);
// The name of the first open pad, "" when none is open.
const char* padName();

// The virtual standard pad demos play through: the first call attaches it,
// and padPoll then opens it like any other pad. False when it cannot exist.
bool padVirtualButton(int button, bool down);
bool padVirtualAxis(int axis, int value);
// Pulls the virtual pad out again, as a player unplugs one.
void padVirtualDetach();

// A trigger reads 0..32767 but the virtual pad's axis runs the full
// -32768..32767 from released to pressed; this gives the value a demo line
// needs to reproduce a reading. Sticks are taken as they are.
int padAxisDemoValue(int axis, int reading);
