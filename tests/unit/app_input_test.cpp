/*
 * Checks how window callbacks become the input state that the game reads. Key and joystick
 * callbacks set held flags at once; updateKeyEdges, called once a frame, compares them with the
 * frame before and sets the pressed flags, which clearKeyEdges drops at its end. The flags are
 * globals, so the fixture releases them before each test.
 */
#include <gtest/gtest.h>

#include "app/callbacks.h"
#include "core/input.h"
#include "platform/window.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each default key is released through the real callback. A range loop over a string
        // literal also visits its closing zero, so onKeyUp gets that code as well.
        for (unsigned char k : "dawqerfjkluio \x1b") onKeyUp(k, 0, 0);
        // Some joystick buttons depend on the mask of the previous call. Two calls with 0 leave
        // nothing pressed in either the current or the remembered mask.
        onJoystick(0, 0, 0, 0);
        onJoystick(0, 0, 0, 0);
        updateKeyEdges();
        clearKeyEdges();
        mouseClick = 0;
    }
};

// Each row lists the small and capital Latin letter, then the two Windows-1251 letters of the same
// key, so Caps Lock or a Russian layout does not stop the controls.
TEST_F(InputTest, EveryKeyAnswersToFourCharacters) {
    struct Case {
        unsigned char chars[4];
        bool* held;
    };
    const Case cases[] = {
        {{'d', 'D', 0xE2, 0xC2}, &heldD}, {{'a', 'A', 0xF4, 0xD4}, &heldA}, {{'w', 'W', 0xF6, 0xD6}, &heldW},
        {{'e', 'E', 0xF3, 0xD3}, &heldE}, {{'r', 'R', 0xEA, 0xCA}, &heldR}, {{'f', 'F', 0xE0, 0xC0}, &heldF},
        {{'j', 'J', 0xEE, 0xCE}, &heldJ}, {{'k', 'K', 0xEB, 0xCB}, &heldK}, {{'l', 'L', 0xE4, 0xC4}, &heldL},
        {{'u', 'U', 0xE3, 0xC3}, &heldU}, {{'i', 'I', 0xF8, 0xD8}, &heldI}, {{'o', 'O', 0xF9, 0xD9}, &heldO},
    };
    for (const Case& c : cases)
        for (unsigned char ch : c.chars) {
            onKeyDown(ch, 0, 0);
            EXPECT_TRUE(*c.held) << int(ch);
            onKeyUp(ch, 0, 0);
            EXPECT_FALSE(*c.held) << int(ch);
        }
    onKeyDown(' ', 0, 0);
    onKeyDown(27, 0, 0);
    EXPECT_TRUE(heldSpace && heldEsc);
    onKeyDown('x', 0, 0);  // not a game key
    EXPECT_FALSE(heldD || heldA);
}

TEST_F(InputTest, PressedOnTheFirstFrameOnly) {
    onKeyDown('d', 0, 0);
    updateKeyEdges();
    EXPECT_TRUE(pressedD);
    clearKeyEdges();
    updateKeyEdges();
    EXPECT_FALSE(pressedD);
    onKeyUp('d', 0, 0);
    updateKeyEdges();
    onKeyDown(0xE2, 0, 0);  // the Russian layout's key moves exactly like d
    updateKeyEdges();
    EXPECT_TRUE(pressedD);
}

TEST_F(InputTest, KeyAndStickTogetherGiveOnePress) {
    onKeyDown('d', 0, 0);
    onJoystick(0, 900, 0, 0);
    updateKeyEdges();
    EXPECT_TRUE(pressedD);
    clearKeyEdges();
    onKeyUp('d', 0, 0);
    // The combined flag has not changed, so the release of one source is neither a new press nor
    // an end to the hold.
    updateKeyEdges();
    EXPECT_FALSE(pressedD);  // the stick still holds it
}

// Edges come from comparing the flags once a frame, so a tap that ends before updateKeyEdges runs
// is not seen.
TEST_F(InputTest, PressAndReleaseBetweenFramesLeavesNoTrace) {
    onKeyDown('j', 0, 0);
    onKeyUp('j', 0, 0);
    updateKeyEdges();
    EXPECT_FALSE(pressedJ);
}

// These buttons fire only when the right mask came in the call just before: 4 after 1 gives joyJ,
// but a repeated 4 does not.
TEST_F(InputTest, JoystickPreviousMaskRules) {
    struct Step {
        unsigned mask;
        bool j, o, u;
    };
    const Step sequence[] = {
        {1, false, false, false}, {4, true, false, false}, {4, false, false, false},  // J needs 1 then 4
        {8, false, false, false}, {2, false, false, false}, {1, false, true, false},  // O needs 2 then 1
        {4, true, false, false},  {2, false, false, true},                            // U needs 4 then 2
    };
    for (const Step& s : sequence) {
        onJoystick(s.mask, 0, 0, 0);
        EXPECT_EQ(joyJ, s.j) << s.mask;
        EXPECT_EQ(joyO, s.o) << s.mask;
        EXPECT_EQ(joyU, s.u) << s.mask;
    }
    // A stick must pass 750 in either direction, so -751 counts and 750 does not.
    onJoystick(53, -751, -751, 0);
    EXPECT_TRUE(joyE && joyA && joyW && !joyD);
    onJoystick(256, 750, 0, 0);
    EXPECT_TRUE(joyShift);
    EXPECT_FALSE(joyD);  // 750 is not beyond the dead zone
}

TEST_F(InputTest, MouseKeepsTheLastEventAndF3Toggles) {
    onMouse(MOUSE_LEFT, MOUSE_DOWN, 5, 5);
    onMouse(MOUSE_LEFT, MOUSE_UP, 5, 5);
    EXPECT_EQ(mouseClick, 2);
    onMouse(MOUSE_RIGHT, MOUSE_DOWN, 5, 5);
    EXPECT_EQ(mouseClick, 3);
    onMouse(1, MOUSE_DOWN, 5, 5);  // middle button ignored
    EXPECT_EQ(mouseClick, 3);
    onMotion(12, 34);
    EXPECT_EQ(mouseX, 12);
    EXPECT_EQ(mouseY, 34);
    bool before = hudVisible;
    onSpecialDown(KEY_F3, 0, 0);
    EXPECT_NE(hudVisible, before);
    // The second F3 returns the HUD flag to the value it had before the test.
    onSpecialDown(KEY_F3, 0, 0);
    onSpecialDown(KEY_SHIFT_L, 0, 0);
    EXPECT_TRUE(heldShift);
    onSpecialUp(KEY_SHIFT_L, 0, 0);
    EXPECT_FALSE(heldShift);
}

}  // namespace
