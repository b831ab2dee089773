// The real pad layer over SDL, played through SDL's virtual pad: found when
// it comes, read in the standard layout, dropped when it goes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/gamepad.h"

namespace {

// A joystick SDL has no layout for becomes a pad through a line of the
// mapping file in the player's folder.
TEST(GamepadReal, TheMappingFileMakesAnUnknownJoystickAPad) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    SDL_VirtualJoystickDesc desc;
    std::memset(&desc, 0, sizeof desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.name = "odd stick";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0);
    ASSERT_FALSE(SDL_IsGameController(index)) << "SDL knows no layout for it by itself";
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    std::memset(guid + 4, '0', 4);  // mapping files name a device without the CRC of its name
    const char* file = "gamepad_real_test_mappings.txt";
    std::ofstream(file) << "# a player's own pads\n"
                        << guid << ",mapped odd stick,a:b1,b:b0,leftx:a0,lefty:a1,platform:Linux,\n";
    ASSERT_TRUE(padStart(file, true));
    std::remove(file);
    PadState s;
    padPoll(&s);
    EXPECT_EQ(s.count, 1);
    EXPECT_STREQ(padName(), "mapped odd stick");
    SDL_JoystickDetachVirtual(index);
    padPoll(&s);
    EXPECT_EQ(s.count, 0);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST(GamepadReal, AVirtualPadComesIsReadInTheStandardLayoutAndGoes) {
    // a mapping file that holds nothing SDL can use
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
