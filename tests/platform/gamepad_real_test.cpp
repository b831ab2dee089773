// The real pad layer over SDL, played through SDL's virtual pad: found when
// it comes, read in the standard layout, dropped when it goes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/gamepad.h"

namespace {

TEST(GamepadReal, AVirtualPadComesIsReadInTheStandardLayoutAndGoes) {
    // a mapping file that is not there, and one that holds nothing SDL can use
    const char* junk = "gamepad_real_test_mappings.txt";
    std::ofstream(junk) << "not a mapping\n";
    ASSERT_TRUE(padStart(junk, true)) << "SDL's game controller subsystem starts without a display";
    std::remove(junk);
    PadState s;
    padPoll(&s);
    EXPECT_EQ(s.count, 0) << "real devices are left alone for a demo";
    EXPECT_STREQ(padName(), "");

    ASSERT_TRUE(padVirtualButton(PAD_A, true));
    padPoll(&s);
    ASSERT_EQ(s.count, 1) << "plugged in while running";
    EXPECT_STREQ(padName(), "velmora virtual pad");
    EXPECT_TRUE(s.buttons[PAD_A]);

    struct Case {
        int axis, value, reading;
    };
    const Case cases[] = {
        {PAD_LEFTX, -32768, -32768}, {PAD_LEFTY, 32767, 32767},           {PAD_RIGHTX, 1234, 1234},
        {PAD_TRIGGERLEFT, -32768, 0}, {PAD_TRIGGERRIGHT, 32767, 32767},
        {PAD_TRIGGERLEFT, padAxisDemoValue(PAD_TRIGGERLEFT, 777), 777},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(padVirtualAxis(c.axis, c.value));
        padPoll(&s);
        EXPECT_EQ(s.axes[c.axis], c.reading) << padAxisName(c.axis) << " " << c.value;
    }
    for (int b = 0; b < PAD_BUTTON_COUNT; ++b) {
        padVirtualButton(b, b == PAD_DPLEFT);
        padPoll(&s);
        EXPECT_EQ(s.buttons[b], b == PAD_DPLEFT) << padButtonName(b);
    }

    padVirtualDetach();
    padPoll(&s);
    EXPECT_EQ(s.count, 0) << "unplugged while running";
    EXPECT_FALSE(s.buttons[PAD_DPLEFT]);
    EXPECT_STREQ(padName(), "");
    ASSERT_TRUE(padVirtualButton(PAD_B, true));
    padPoll(&s);
    EXPECT_EQ(s.count, 1) << "and plugged in again";
    EXPECT_TRUE(s.buttons[PAD_B]);
}

}  // namespace
