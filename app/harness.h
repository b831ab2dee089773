// The command-line harness: seeded runs, a fixed number of frames, timedemo,
// recorded and replayed input, screenshots and state snapshots. Without
// options the game behaves exactly as it does for a player.
#pragma once
#include <vector>

// Parses and checks the whole command line before anything is opened: -1
// when the game should start, else the status to exit with (0 after --help
// or --version, 2 with one line on stderr for a bad option or value).
int harnessParseCommandLine(int argc, char** argv);
bool harnessSeedGiven();
bool harnessLegacyDraw();  // --legacy-draw: one glBegin/glEnd per quad, as before the batch
bool harnessWholeFrames();  // --whole-frames: no frame is drawn only where it changed
unsigned harnessSeed();
int harnessStartLocation();  // 0 when --location was not given

// Input callbacks as registered with the window: real events are dropped
// while a demo plays and written out while recording.
void harnessKeyDown(unsigned char key, int x, int y);
void harnessKeyUp(unsigned char key, int x, int y);
void harnessSpecialDown(int key, int x, int y);
void harnessSpecialUp(int key, int x, int y);
void harnessMouse(int button, int state, int x, int y);
void harnessMotion(int x, int y);
void harnessJoystick(unsigned int buttons, int x, int y, int z);
void harnessSetInputPoll(void (*poll)());  // run before each frame, after the demo's events
bool harnessDemoActive();                   // real devices are ignored
// A real pad's button or axis changed: written out while recording.
void harnessPadButton(int button, bool down);
void harnessPadAxis(int axis, int value);

// Called by the frame driver at the points the options refer to.
void harnessBeforeFrame();
void harnessBeforeDrawing();  // the frame's drawing is about to be sent
void harnessBeforeSwap();
void harnessBeforePace();
void harnessAfterFrame();
int harnessFrameNumber();  // the frame being run, counting from 1

// Demo files: parsing and delivery, exposed for tests.
struct DemoEvent {
    int frame;
    int type;  // 0 key, 1 special, 2 mouse, 3 motion, 4 joystick, 5 pad button, 6 pad axis
    int a, b, c, d;
    bool down;
};
int parseDemoLine(const char* line, DemoEvent* event);  // 1 event, 0 blank/comment, -1 malformed
// Appends the events of a demo file in file order; false when it cannot be
// opened. Malformed lines are reported on stderr and skipped.
bool loadDemoFile(const char* path, std::vector<DemoEvent>& events);
void deliverDemoEvent(const DemoEvent& e);
