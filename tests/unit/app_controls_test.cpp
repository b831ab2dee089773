// Key bindings, the bindings file, and the pad's layout as the game sees it
// (through the stand-in pad layer).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "app/callbacks.h"
#include "app/harness.h"
#include "app/pad_input.h"
#include "core/bindings.h"
#include "core/input.h"
#include "core/screen.h"
#include "enemies/enemy.h"
#include "fakes/fake_gamepad.h"
#include "rpg/quests.h"
#include "rpg/shop.h"
#include "scratch_dir.h"
#include "ui/controls.h"
#include "ui/settings.h"
#include "world/map_objects.h"

namespace {

// Puts the input globals back to rest, in an order that matters. The pad is emptied and polled so
// that its holds are dropped, then the keyboard's holds go. updateKeyEdges then takes the released
// flags as the previous state and clearKeyEdges drops what it found. Without that pair a key left
// down by one test would rob the next test of its first press.
void releaseEverything() {
    fakePadReset();
    pollPads();
    pollPads();
    releaseKeyHolds();
    updateKeyEdges();
    clearKeyEdges();
    mouseClick = 0;
}

// The bindings, held flags and screen state are globals that outlive a test, so the defaults are
// restored both before and after each one. A test may therefore rebind keys freely without
// cleaning up.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        restoreDefaultKeys();
        // Play with no window open is the state in which pad buttons set held flags. An open shop,
        // quest window or reward screen would turn the pad into a pointer instead.
        gameScreen = SCREEN_PLAY;
        shopOpen = questWindowOpen = false;
        allEnemiesDefeated = nearEndFlag = false;
        releaseEverything();
    }
    void TearDown() override {
        restoreDefaultKeys();
        releaseEverything();
    }
    // Sets one button of the fake pad and polls once, so the held flags have already changed when
    // it returns. It also plugs the pad in, which lets a test begin with it. The pressed flags
    // need a separate updateKeyEdges.
    static void press(int button, bool down) {
        fakePad.count = 1;
        fakePad.buttons[button] = down;
        pollPads();
    }
};

// Bytes from 0x80 up are Windows-1251 letters, and each must map to the Latin key it shares a cap
// with in the Russian layout: 0xE2 is the small в and gives 'd'. Shifted signs go to their
// unshifted key, so '!' gives '1'. Esc (27) and control code 1 have no base and give -1, while
// Enter (13) stands for itself.
TEST_F(ControlsTest, AKeyIsNamedByTheLatinCapOfItsKeyInEveryLayoutAndCase) {
    struct Case {
        unsigned char typed;
        int key;
    };
    const Case cases[] = {
        {'d', 'd'},  {'D', 'd'},  {0xE2, 'd'}, {0xC2, 'd'},  // в В
        {'h', 'h'},  {0xF0, 'h'}, {0xD0, 'h'},               // р Р
        {0xE6, ';'}, {':', ';'},  {0xB8, '`'}, {0xA8, '`'},  // ж, ё Ё
        {0xFE, '.'}, {0xFF, 'z'}, {'!', '1'},  {'1', '1'},   // ю я
        {' ', ' '},  {13, 13},    {27, -1},    {1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(keyBase(c.typed), c.key) << int(c.typed);
}

// Rebinding is a swap. Jump starts on 'w' and right on 'd'; giving 'd' to jump moves right to 'w'.
// The held flags belong to actions and not to keys, so heldW still means jump and is now set by
// the d key.
TEST_F(ControlsTest, AReboundKeyTakesOverAndTheOldOneMovesOnInBothLayouts) {
    ASSERT_TRUE(rebindAction(ACTION_JUMP, {false, 'd'}));
    EXPECT_EQ(actionKeys[ACTION_RIGHT], (KeyCode{false, 'w'})) << "the action that had the key takes the old one";
    // A set drops duplicates, so its size matches the action count only if no two actions share a
    // key. The special flag is part of the pair because an ordinary and a special key can have the
    // same number.
    std::set<std::pair<bool, int>> keys;
    for (KeyCode k : actionKeys) keys.insert({k.special, k.code});
    EXPECT_EQ(keys.size(), size_t(ACTION_COUNT)) << "no key on two actions";

    for (unsigned char c : {0x64, 0x44, 0xE2}) {  // d D в
        onKeyDown(c, 0, 0);
        EXPECT_TRUE(heldW && !heldD) << int(c);
        onKeyUp(c, 0, 0);
        EXPECT_FALSE(heldW);
    }
    onKeyDown(0xF6, 0, 0);  // ц, the w key
    EXPECT_TRUE(heldD);
    onKeyUp(0xF6, 0, 0);

    // Special keys go through their own callbacks and are bound with the first field true. The
    // flag must leave code 112 and follow the action to 102.
    ASSERT_TRUE(rebindAction(ACTION_LOOK_AHEAD, {true, 102}));  // the right arrow
    onSpecialDown(112, 0, 0);
    EXPECT_FALSE(heldShift) << "left Shift is free now";
    onSpecialDown(102, 0, 0);
    EXPECT_TRUE(heldShift);
    onSpecialUp(102, 0, 0);
    EXPECT_FALSE(heldShift);
}

// A refused binding returns false and must change nothing, which the loop at the end checks for
// the whole table. Leave cannot be moved off Esc, and Esc cannot be given to another action.
TEST_F(ControlsTest, EscF3AndNonKeysCannotBeBound) {
    EXPECT_FALSE(rebindAction(ACTION_LEAVE, {false, 'x'}));
    EXPECT_FALSE(rebindAction(ACTION_JUMP, {false, 27}));
    EXPECT_FALSE(rebindAction(ACTION_JUMP, {true, 3}));       // F3 shows and hides the HUD
    // 'W' is refused because its base is 'w', and 0xF6 because it is typed on that same key.
    // Storing either would let one physical key sit on two actions under different codes.
    EXPECT_FALSE(rebindAction(ACTION_JUMP, {false, 'W'}));    // only the base of a key
    EXPECT_FALSE(rebindAction(ACTION_JUMP, {false, 0xF6}));
    EXPECT_FALSE(rebindAction(ACTION_JUMP, {true, 300}));
    for (int a = 0; a < ACTION_COUNT; ++a) EXPECT_EQ(actionKeys[a], defaultKey(a)) << actionId(a);
}

// The key goes down as attack and comes up as right, so its release alone would clear heldD and
// leave heldJ set for good. Whoever rebinds a key must call releaseKeyHolds afterwards, before the
// key comes up.
TEST_F(ControlsTest, AKeyHeldWhileItIsReboundDoesNotStickOnItsOldAction) {
    onKeyDown('j', 0, 0);
    rebindAction(ACTION_RIGHT, {false, 'j'});
    releaseKeyHolds();
    onKeyUp('j', 0, 0);
    EXPECT_FALSE(heldJ || heldD);
}

// Adds a scratch directory to the common reset, so that the bindings and settings files a test
// writes stay out of the real ones. It is entered after the base SetUp and left before the base
// TearDown, in reverse order.
class BindingsFileTest : public ControlsTest {
protected:
    ScratchDirectory scratch;
    void SetUp() override {
        ControlsTest::SetUp();
        scratch.enter();
    }
    void TearDown() override {
        scratch.leave();
        ControlsTest::TearDown();
    }
};

// A line holds an action's id, the word key or special, and a decimal code: "jump key 104" puts
// jump on 'h'. A line that fails to parse is skipped alone, so the good line after an unknown
// action still counts. With 120 given twice, jump first takes 'x', then right takes it over and
// jump receives right's old 'd'.
TEST_F(BindingsFileTest, BadOrMissingLinesLeaveTheirActionsOnTheDefaults) {
    struct Case {
        const char* file;  // null: no file
        int action;
        KeyCode key;
    };
    const Case cases[] = {
        {nullptr, ACTION_JUMP, {false, 'w'}},
        {"jump key 104\n", ACTION_JUMP, {false, 'h'}},
        {"jump key 104\r\n", ACTION_JUMP, {false, 'h'}},
        {"lookahead special 101\n", ACTION_LOOK_AHEAD, {true, 101}},
        {"jump key 87\n", ACTION_JUMP, {false, 'w'}},        // "W" is no key's base
        {"jump key 104 9\n", ACTION_JUMP, {false, 'w'}},     // trailing rubbish
        {"jump key\n", ACTION_JUMP, {false, 'w'}},
        {"jump button 104\n", ACTION_JUMP, {false, 'w'}},
        {"leave key 104\n", ACTION_LEAVE, {false, 27}},
        {"flying key 104\njump key 105\n", ACTION_JUMP, {false, 'i'}},
        {"\n\n\x01\xff garbage\njump key 104", ACTION_JUMP, {false, 'h'}},
        // a hand-edited file with one key twice: the later line wins and the
        // other action is given a free key, never the same one
        {"jump key 120\nright key 120\n", ACTION_RIGHT, {false, 'x'}},
        {"jump key 120\nright key 120\n", ACTION_JUMP, {false, 'd'}},
    };
    for (const Case& c : cases) {
        // The file of the previous case must go first, or the case without a file would read it.
        std::remove(bindingsPath);
        // Binary mode keeps the "\r\n" of a case as written. The stream is a temporary, so it is
        // closed, and the text is on disk, before loadBindings opens the file.
        if (c.file) std::ofstream(bindingsPath, std::ios::binary) << c.file;
        // The loop never restores the defaults itself, so loadBindings has to start from them.
        // Otherwise jump would still be on 'h' from an earlier case when a bad line expects 'w'.
        loadBindings();
        EXPECT_EQ(actionKeys[c.action], c.key) << (c.file ? c.file : "(none)");
        std::set<std::pair<bool, int>> keys;
        for (KeyCode k : actionKeys) keys.insert({k.special, k.code});
        EXPECT_EQ(keys.size(), size_t(ACTION_COUNT)) << (c.file ? c.file : "(none)");
    }
}

TEST_F(BindingsFileTest, WhatIsSavedIsReadBackAndTheSettingsAreLeftAlone) {
    std::ofstream(settingsPath) << "english\n1\n1\n0\n0\n50\n";
    rebindAction(ACTION_JUMP, {false, ' '});
    rebindAction(ACTION_LOOK_AHEAD, {true, 114});
    ASSERT_TRUE(saveBindings());
    auto saved = actionKeys;
    // Going back to the defaults between saving and loading means that the comparison can only
    // succeed through the file.
    restoreDefaultKeys();
    loadBindings();
    EXPECT_EQ(actionKeys, saved);
    // Saving the bindings must leave the settings file as it was, so its whole text is compared.
    std::ifstream settings(settingsPath);
    std::string all((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "english\n1\n1\n0\n0\n50\n");
}

// Each button must set its flag on the poll that sees it down and clear it on the poll that sees
// it up. The axes follow the same rule once they pass their press point, with the sign of a stick
// choosing between two actions.
TEST_F(ControlsTest, InPlayThePadHoldsTheActionsOfItsLayout) {
    struct Case {
        int button;
        bool* held;
    };
    const Case cases[] = {
        {PAD_A, &heldW},           {PAD_B, &heldF},         {PAD_X, &heldJ},         {PAD_Y, &heldL},
        {PAD_LEFTSHOULDER, &heldK}, {PAD_RIGHTSHOULDER, &heldU}, {PAD_DPUP, &heldE},  {PAD_DPDOWN, &heldR},
        {PAD_DPLEFT, &heldA},      {PAD_DPRIGHT, &heldD},   {PAD_LEFTSTICK, &heldShift}, {PAD_START, &heldSpace},
        {PAD_BACK, &heldEsc},
    };
    for (const Case& c : cases) {
        press(c.button, true);
        EXPECT_TRUE(*c.held) << padButtonName(c.button);
        press(c.button, false);
        EXPECT_FALSE(*c.held) << padButtonName(c.button);
    }
    struct AxisCase {
        int axis, value;
        bool* held;
    };
    const AxisCase axes[] = {
        {PAD_LEFTX, -20000, &heldA},  {PAD_LEFTX, 20000, &heldD},          {PAD_RIGHTX, -20000, &heldE},
        {PAD_RIGHTX, 20000, &heldQ},  {PAD_TRIGGERLEFT, 10000, &heldI},    {PAD_TRIGGERRIGHT, 10000, &heldO},
    };
    for (const AxisCase& c : axes) {
        fakePad.count = 1;
        // For the sticks this is 5000 and for the triggers 2500, both too small to count as a
        // press.
        fakePad.axes[c.axis] = c.value / 4;  // a nudge inside the press point
        pollPads();
        EXPECT_FALSE(*c.held) << padAxisName(c.axis);
        fakePad.axes[c.axis] = c.value;
        pollPads();
        EXPECT_TRUE(*c.held) << padAxisName(c.axis);
        fakePad.axes[c.axis] = 0;
        pollPads();
        EXPECT_FALSE(*c.held) << padAxisName(c.axis);
    }
}

// A held flag is set while either source holds it, and the edge is taken from the combined flag.
// With d already down, the pad's right adds no press, and releasing d leaves heldD set until the
// pad lets go too.
TEST_F(ControlsTest, KeyboardAndPadShareAFlagAndEdgesAsOneSource) {
    onKeyDown('d', 0, 0);
    updateKeyEdges();
    EXPECT_TRUE(pressedD);
    clearKeyEdges();
    press(PAD_DPRIGHT, true);
    updateKeyEdges();
    EXPECT_FALSE(pressedD) << "the second source adds no second press";
    onKeyUp('d', 0, 0);
    EXPECT_TRUE(heldD) << "the pad still holds it";
    press(PAD_DPRIGHT, false);
    EXPECT_FALSE(heldD);

    // a game rule that lets go of a held flag: the pad's hold comes back next
    // poll, yet the drink key's edge fires only once per press
    press(PAD_DPDOWN, true);
    updateKeyEdges();
    EXPECT_TRUE(pressedR);
    // Stands for game code clearing the flag while the button is still down. The next poll sets it
    // again, and the edge must not mistake that for a new press.
    heldR = false;
    clearKeyEdges();
    pollPads();
    EXPECT_TRUE(heldR);
    updateKeyEdges();
    EXPECT_FALSE(pressedR);
}

// On these screens the pad drives mouseX, mouseY and mouseClick and leaves the held flags alone. A
// stick pushed fully over moves the pointer 16 pixels a poll, so ten polls take it from 100 to
// 260, and one poll of the d-pad moves it 6.
TEST_F(ControlsTest, OnPointerScreensTheStickPointsSouthClicksAndEastBacksOut) {
    gameScreen = SCREEN_MENU;
    onMotion(100, 100);
    fakePad.count = 1;
    fakePad.axes[PAD_LEFTX] = 32767;
    for (int i = 0; i < 10; ++i) pollPads();
    EXPECT_DOUBLE_EQ(mouseX, 100 + 10 * 16);
    EXPECT_DOUBLE_EQ(mouseY, 100);
    EXPECT_FALSE(heldD) << "the stick moves the pointer, not the heroine";
    fakePad.axes[PAD_LEFTX] = 0;
    press(PAD_DPDOWN, true);
    EXPECT_DOUBLE_EQ(mouseY, 106);
    EXPECT_FALSE(heldR);
    press(PAD_DPDOWN, false);

    onMotion(5, 700);  // the mouse moved it meanwhile
    // A full push left from x = 5 would reach 5 - 16 = -11, so the result is clamped to 0.
    fakePad.axes[PAD_LEFTX] = -32768;
    pollPads();
    EXPECT_DOUBLE_EQ(mouseX, 0) << "from where the mouse left it, kept inside the window";
    fakePad.axes[PAD_LEFTX] = 0;

    // The button gives the same two codes as a click: 1 when it goes down and 2 when it comes up.
    press(PAD_A, true);
    EXPECT_EQ(mouseClick, 1);
    EXPECT_FALSE(heldW);
    press(PAD_A, false);
    EXPECT_EQ(mouseClick, 2);
    // The poll sets pressedBack by itself, without updateKeyEdges. clearKeyEdges uses it up, and a
    // button that stays down does not set it again.
    press(PAD_B, true);
    EXPECT_TRUE(pressedBack && !heldF);
    clearKeyEdges();
    pollPads();
    EXPECT_FALSE(pressedBack) << "once per press";
    press(PAD_B, false);

    struct Screen {
        int screen;
        bool* flag;
    };
    bool reward = false;  // the reward screen: every enemy dead and the end flag near
    const Screen pointerScreens[] = {{SCREEN_CHARACTER, nullptr}, {SCREEN_PLAY, &shopOpen},
                                     {SCREEN_PLAY, &questWindowOpen}, {SCREEN_PLAY, &reward}};
    for (const Screen& s : pointerScreens) {
        gameScreen = s.screen;
        if (s.flag) *s.flag = true;
        // The reward screen depends on two globals, so its row points at a local that is copied
        // into both. In the other rows the local is false and the two stay off.
        allEnemiesDefeated = nearEndFlag = reward;
        pollPads();
        EXPECT_TRUE(padCursorMode());
        if (s.flag) *s.flag = false;
        allEnemiesDefeated = nearEndFlag = false;
    }
}

// A button that was down when the pad changed from pointer to game control is ignored until it is
// released. Only the second press of PAD_A counts as a jump.
TEST_F(ControlsTest, AButtonHeldFromAMenuIntoPlayWaitsToBeLetGo) {
    gameScreen = SCREEN_MENU;
    press(PAD_A, true);  // the click that starts the level
    gameScreen = SCREEN_PLAY;
    pollPads();
    EXPECT_FALSE(heldW) << "no jump at the first frame of the level";
    press(PAD_A, false);
    press(PAD_A, true);
    EXPECT_TRUE(heldW);
}

// The poll after the pad disappears drops what the pad alone held. Guard was held by the pad and
// the k key together, so it stays until the key comes up.
TEST_F(ControlsTest, APadPulledOutLetsGoOfWhatItHeld) {
    press(PAD_DPRIGHT, true);
    press(PAD_LEFTSHOULDER, true);
    onKeyDown('k', 0, 0);
    fakePadReset();  // no pad: nothing held, nothing open
    pollPads();
    EXPECT_FALSE(heldD);
    EXPECT_TRUE(heldK) << "the key still holds guard";
    onKeyUp('k', 0, 0);
}

// An open pad clears the joystick flags, since the same device may also be reported through
// onJoystick and would otherwise count twice. Once the pad is gone, a poll must leave those flags
// alone.
TEST_F(ControlsTest, WhileAPadIsOpenTheRawJoystickIsNotReadTwice) {
    onJoystick(0, 1000, 0, 0);
    ASSERT_TRUE(joyD);
    press(PAD_X, true);
    EXPECT_FALSE(joyD);
    press(PAD_X, false);
    fakePad.count = 0;
    pollPads();
    pollPads();
    onJoystick(0, 1000, 0, 0);
    pollPads();
    EXPECT_TRUE(joyD) << "no pad: freeglut's joystick plays as it always did";
    // releaseEverything makes no onJoystick call, so the stick is centred here to keep joyD from
    // reaching the next test.
    onJoystick(0, 0, 0, 0);
}

// Buttons and axes go by SDL's names, and the left trigger is accepted in two spellings. An axis
// value must fit SDL's signed 16 bits: -32768 is read and 32768 is refused. A missing value, an
// extra one or an unknown name makes the line malformed.
TEST(DemoPadLines, SdlNamesForButtonsAndAxes) {
    struct Case {
        const char* line;
        int result, type, a, b;
        bool down;
    };
    const Case cases[] = {
        {"12 pad a down", 1, 5, PAD_A, 0, true},
        {"12 pad dpleft up # comment", 1, 5, PAD_DPLEFT, 0, false},
        {"3 padaxis leftx -32768", 1, 6, PAD_LEFTX, -32768, false},
        {"3 padaxis triggerleft 32767", 1, 6, PAD_TRIGGERLEFT, 32767, false},
        {"3 padaxis lefttrigger 0", 1, 6, PAD_TRIGGERLEFT, 0, false},
        {"3 padaxis leftx 32768", -1, 0, 0, 0, false},
        {"3 padaxis leftx", -1, 0, 0, 0, false},
        {"3 padaxis leftx 5 6", -1, 0, 0, 0, false},
        {"3 pad south down", -1, 0, 0, 0, false},
        {"3 pad a sideways", -1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        DemoEvent e;
        ASSERT_EQ(parseDemoLine(c.line, &e), c.result) << c.line;
        // The event's fields are compared only when the line gave one.
        if (c.result != 1) continue;
        EXPECT_EQ(e.type, c.type) << c.line;
        EXPECT_EQ(e.a, c.a) << c.line;
        if (c.type == 6) {
            EXPECT_EQ(e.b, c.b) << c.line;
        } else {
            EXPECT_EQ(e.down, c.down) << c.line;
        }
    }
}

}  // namespace
