// The controls page: waiting for a key, what lets the wait go, and the way
// back to the settings page.
#include <gtest/gtest.h>

#include "app/callbacks.h"
#include "core/bindings.h"
#include "core/input.h"
#include "core/screen.h"
#include "core/settings.h"
#include "scratch_dir.h"
#include "standins/gl_record.h"
#include "ui/controls.h"

namespace {

class ControlsPageTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    void SetUp() override {
        scratch.enter();
        restoreDefaultKeys();
        language = "english";
        settingsOpen = true;
        openControlsPage();
    }
    void TearDown() override {
        restoreDefaultKeys();
        controlsPageOpen = settingsOpen = false;
        scratch.leave();
    }
    // One page frame; row r of the list is under the pointer when asked.
    void frame(int clickRow = -1) {
        resetGlRecord();
        if (clickRow >= 0) {
            mouseX = 200;
            mouseY = 84 + 34 * clickRow;
        }
        mouseClick = clickRow >= 0 ? 1 : 0;
        runControlsPage();
        clearKeyEdges();
    }
    void type(unsigned char key) {
        onKeyDown(key, 0, 0);
        frame();
        onKeyUp(key, 0, 0);
    }
};

TEST_F(ControlsPageTest, ARowWaitsForItsKeyWhichIsSavedAtOnce) {
    frame(2);  // jump
    EXPECT_EQ(controlsWaitingAction, ACTION_JUMP);
    type(0xF0);  // р, the h key in the Russian layout
    EXPECT_EQ(controlsWaitingAction, -1);
    EXPECT_EQ(actionKeys[ACTION_JUMP], (KeyCode{false, 'h'}));
    restoreDefaultKeys();
    loadBindings();
    EXPECT_EQ(actionKeys[ACTION_JUMP], (KeyCode{false, 'h'})) << "written to the bindings file";
}

TEST_F(ControlsPageTest, EscAClickElsewhereOrEastLetTheWaitGoAndChangeNothing) {
    frame(2);
    type(27);
    EXPECT_EQ(controlsWaitingAction, -1);
    frame(2);
    mouseX = 900;  // between the list and the buttons
    mouseY = 400;
    mouseClick = 1;
    runControlsPage();
    EXPECT_EQ(controlsWaitingAction, -1);
    frame(2);
    pressedBack = true;
    frame();
    EXPECT_EQ(controlsWaitingAction, -1);
    EXPECT_TRUE(controlsPageOpen) << "east first lets the wait go";
    for (int a = 0; a < ACTION_COUNT; ++a) EXPECT_EQ(actionKeys[a], defaultKey(a));
    pressedBack = true;
    frame();
    EXPECT_FALSE(controlsPageOpen) << "then backs out to the settings page";
    EXPECT_TRUE(settingsOpen);
}

TEST_F(ControlsPageTest, TheLeaveRowCannotBeReboundAndDefaultsComeBack) {
    frame(15);  // hold to leave: Esc
    EXPECT_EQ(controlsWaitingAction, -1);
    rebindAction(ACTION_LIGHT, {false, 'x'});
    mouseX = 1280 - 150;  // the "defaults" button
    mouseY = 64;
    mouseClick = 1;
    runControlsPage();
    EXPECT_EQ(actionKeys[ACTION_LIGHT], (KeyCode{false, 'j'}));
}

}  // namespace
