/*
 * Runs whole menu frames and checks what they leave behind. Tests set the pointer, click and page
 * flags as plain globals, call runMenuScreen through frame(), then read the same globals, the fake
 * audio state and the primitives recorded in glRecord. The flags outlive a frame, so a later frame
 * in a test starts from the page the one before it left open. Tests that swap save paths or the
 * process-ending hook put the old values back at their end.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "story_support.h"
#include "ui/saves.h"
#include "ui/ui.h"

namespace {

class UiMenuTest : public StoryFixture {
protected:
    void pointAt(double x, double y) {
        mouseX = x;
        mouseY = y;
    }
    // One menu frame, with a left click on the pointer's place when asked.
    void frame(bool click = false) {
        // The record is emptied first, so a test that inspects glRecord sees the primitives of
        // this one frame and must read them before the next.
        resetGlRecord();
        // Written on every call, so a click lasts one frame even when the menu does not use it up.
        mouseClick = click ? 1 : 0;
        runMenuScreen();
    }
    // The middle of button k on a 1280-wide window.
    void pointAtButton(int k) { pointAt(1280 - 150, 64 + 80 * k); }
};

TEST_F(UiMenuTest, HoverAreasOfBothPagesAtTheRightEdge) {
    struct Case {
        double x, y;
        bool main, settings;
    };
    // All the edges are exclusive: the main page accepts 988 < x < 1272, the settings page 988 < x
    // < 1292, and button 0 of both accepts 28 < y < 100.
    const Case cases[] = {
        {988, 64, false, false},  // exactly screenWidth − 292
        {989, 64, true, true},     {1271, 64, true, true},
        {1272, 64, false, true},                              // exactly screenWidth − 8
        {1276, 64, false, true},                              // 4 pixels from the edge
        {1291, 64, false, true},   {1292, 64, false, false},  // exactly screenWidth + 12
        {1100, 28, false, false},                             // top edge of button 0
        {1100, 29, true, true},    {1100, 99, true, true},
        {1100, 100, false, false},  // bottom edge of button 0, also the gap above button 1
        {1100, 108, false, false},  // top edge of button 1
    };
    for (const Case& c : cases) {
        pointAt(c.x, c.y);
        EXPECT_EQ(pointerOverButton(0, false), c.main) << c.x << "," << c.y;
        EXPECT_EQ(pointerOverButton(0, true), c.settings) << c.x << "," << c.y;
    }
    // x 1276 lies between the two right edges, so one unmoved pointer misses on the main page and
    // hits once the settings page is open.
    pointAt(1276, 64);
    frame();
    EXPECT_EQ(hoveredButton, 0) << "the main page's story button ends 8 pixels before the edge";
    settingsOpen = true;
    frame();
    // hoveredButton is 0 for none and k + 1 on the main page; the settings page counts on from 5,
    // so its button 0 cannot be mistaken for a main one.
    EXPECT_EQ(hoveredButton, 5) << "the settings page's first button reaches the edge";
}

TEST_F(UiMenuTest, HoverSoundPlaysOncePerNewButton) {
    struct Step {
        int button;  // -1: empty space
        int plays;   // total hover sounds so far
        int hovered;
    };
    // Empty space keeps the remembered button: after {-1, 2, 2} the return to button 1 leaves the
    // total at 2, while the move on to button 2 raises it to 3.
    const Step steps[] = {
        {0, 1, 1}, {0, 1, 1}, {1, 2, 2}, {-1, 2, 2}, {1, 2, 2}, {2, 3, 3}, {0, 4, 1}, {3, 5, 4},
    };
    for (const Step& s : steps) {
        if (s.button < 0)
            pointAt(500, 500);
        else
            pointAtButton(s.button);
        frame();
        EXPECT_EQ(interfacePlays(), s.plays);
        EXPECT_EQ(hoveredButton, s.hovered);
    }
    EXPECT_EQ(fakeAudioState(soundInterface)->position, 0) << "rewound before playing";
}

TEST_F(UiMenuTest, HoverUnderAStoryScreenIsSilentButRemembered) {
    bool* flags[4] = {&storyFadeOut, &heroPageOpen, &locationMapOpen, &storySceneOpen};
    for (int open = 0; open < 4; ++open) {
        for (bool* f : flags) *f = false;
        // Forgetting the last button makes button 1 new again in each round; otherwise the silence
        // of later rounds would prove nothing.
        hoveredButton = 0;
        *flags[open] = true;
        // With 40 frames left the fade is still running while this one frame is drawn.
        if (open == 0) fadeFrames = 40;
        if (open == 3) {
            locationIndex = 3;
            sceneTimer = 10;
        }
        pointAtButton(1);
        frame();
        EXPECT_EQ(interfacePlays(), 0) << open;
        EXPECT_EQ(hoveredButton, 2) << open;
    }
}

TEST_F(UiMenuTest, LabelPulsesWhileHoveredAndResetsWhenLeft) {
    // The pulse array is indexed like hoveredButton, so button 2 uses buttonPulse[3].
    pointAtButton(2);
    float highest = 0;
    bool fell = false;
    // 60 frames are enough for the pulse to climb to its peak and turn back; a single drop between
    // two frames sets fell.
    for (int i = 0; i < 60; ++i) {
        float before = buttonPulse[3];
        frame();
        highest = std::max(highest, buttonPulse[3]);
        if (buttonPulse[3] < before) fell = true;
    }
    EXPECT_TRUE(fell);
    // The small allowance covers the rounding that builds up when a float grows by repeated steps.
    EXPECT_LE(highest, 0.8f + 1e-5f);
    EXPECT_GE(highest, 0.76f);
    // the label grows with the pulse: scale 3 + p, so a glyph is 9·(3 + p) high
    float p = buttonPulse[3];
    // The label of row 2 rests at y 52 + 2 · 80 = 212. While hovered it rises by (3 + 8p) / 2, and
    // the cast drops the fraction: p = 0.5 gives 208.5, so 208.
    int top = static_cast<int>(52 + 160 - (3 + 8 * p) / 2);
    std::vector<RecordedPrimitive> glyphs = glyphsAt(top);
    ASSERT_FALSE(glyphs.empty());
    // Vertices 0 and 1 are the top and bottom of the glyph's one side; at p = 0.5 they are 31.5
    // apart.
    EXPECT_NEAR(glyphs[0].vertices[1].y - glyphs[0].vertices[0].y, 9 * (3 + p), 1e-3);
    pointAt(500, 500);
    frame();
    // Leaving the button sets the pulse to exactly 0 within one frame; it does not shrink step by
    // step.
    EXPECT_EQ(buttonPulse[3], 0);
    EXPECT_EQ(glyphsAt(52 + 160).size(), 8u) << "\"settings\" at rest, scale 3";
}

TEST_F(UiMenuTest, ResolutionCycle) {
    struct Case {
        bool fullscreen;
        int from;
        int to;
    };
    // In a window the index goes up by one and wraps from 7 to 0. In full screen the press lands
    // on 7 from each start tried, and 7 stays 7.
    const Case cases[] = {
        {false, 0, 1}, {false, 5, 6}, {false, 6, 7}, {false, 7, 0}, {true, 0, 7}, {true, 3, 7}, {true, 7, 7},
    };
    for (const Case& c : cases) {
        fullscreenEnabled = c.fullscreen;
        resolutionIndex = c.from;
        nextResolution();
        EXPECT_EQ(resolutionIndex, c.to) << c.fullscreen << " " << c.from;
    }
    fullscreenEnabled = false;
    resolutionIndex = 0;
    std::vector<int> seen;
    // Nine presses from 0 take the eighth through the wrap and the ninth on to 1, which shows that
    // the cycle starts over.
    for (int i = 0; i < 9; ++i) {
        nextResolution();
        seen.push_back(resolutionIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
}

TEST_F(UiMenuTest, ResolutionLabels) {
    struct Case {
        const char* language;
        int index;
        std::string label;
    };
    // Sizes read the same in both languages; index 7 is the entry made of words, so it is the one
    // that needs a translation.
    const Case cases[] = {
        {"english", 2, "1366x768"},
        {"english", 3, "768x1024"},
        {"english", 7, "your resolution"},
        {"russian", 4, "1280x1024"},
        {"russian", 7, cp1251("ваше разрешение")},
    };
    for (const Case& c : cases) {
        language = c.language;
        resolutionIndex = c.index;
        EXPECT_EQ(resolutionLabel(), c.label);
    }
}

TEST_F(UiMenuTest, VolumeCycleFromHalfAndItsTruncatedLabel) {
    const char* labels[] = {"volume 60%",  "volume 70%", "volume 80%", "volume 90%",
                            "volume 100%", "volume 0%",  "volume 10%"};
    // From 0.5 each step adds a tenth, and the step after 100% goes to 0%. The seven labels also
    // show that repeated float additions do not make a percentage come out one too low.
    volume = 0.5f;
    for (const char* label : labels) {
        nextVolume();
        EXPECT_EQ(volumeLabel(), label);
    }
    // The volume is still the 10% of the loop's last step; just the words change with the
    // language.
    language = "russian";
    EXPECT_EQ(volumeLabel(), std::string(cp1251("громкость ")) + "10%");
    // The steps never give this value. 55.5 percent shows that the label cuts the fraction off,
    // since rounding would give 56.
    volume = 0.555f;
    EXPECT_EQ(volumeLabel(), std::string(cp1251("громкость ")) + "55%");
}

TEST_F(UiMenuTest, VolumeStepRestartsTheMenuMusicAndStopsTheLevelTracks) {
    // Two level tracks are started so that the step has something to stop.
    audioPlay(musicForest);
    audioPlay(musicCastle);
    volume = 0.7f;
    nextVolume();
    EXPECT_TRUE(fakeAudioState(musicMenu)->playing);
    EXPECT_TRUE(fakeAudioState(musicMenu)->repeat);
    EXPECT_NEAR(fakeAudioState(musicMenu)->volume, 0.8f, 1e-5);
    EXPECT_FALSE(fakeAudioState(musicForest)->playing);
    EXPECT_FALSE(fakeAudioState(musicCastle)->playing);
    // This track was not started here and still gets its stop call, so the step does not depend on
    // which track is playing.
    EXPECT_EQ(fakeAudioState(musicLocation7)->stopCalls, 1);
}

TEST_F(UiMenuTest, ResolutionWarningAboveTenEightyOnly) {
    for (float height : {1080.0f, 1081.0f}) {
        screenHeight = height;
        frame();
        int grey = 0;
        // The warning has no handle of its own, so its glyphs are picked out by their dark grey,
        // 0.2 in all three channels.
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.textured && p.r == 0.2f && p.g == 0.2f && p.b == 0.2f) ++grey;
        int expected = height > 1080 ? drawableGlyphs("Your screen resolution is too large! ") +
                                           drawableGlyphs("There may be problems with the display")
                                     : 0;
        EXPECT_EQ(grey, expected) << height;
    }
}

TEST_F(UiMenuTest, VersionLabelAtTheBottomRight) {
    frame();
    // The text starts at y 688 and its 27 pixels end at 715, above the window's bottom at 720.
    std::vector<RecordedPrimitive> glyphs = glyphsAt(720 - 32);  // all 27 pixels of it inside the window
    ASSERT_EQ(glyphs.size(), 6u);
    // Six glyphs of 18 are 108 wide, half of that is 54, so the text runs from 1158 to 1266 and
    // stays inside the 1280 window.
    EXPECT_DOUBLE_EQ(glyphs[0].vertices[0].x, 1212 - 54);  // centred on 1212, 6 glyphs of 18
}

TEST_F(UiMenuTest, StoryFadeThenHeroPage) {
    pointAtButton(0);
    // The frame that takes the click already counts as the first of the fade's 60, hence 59 left
    // after it.
    frame(true);
    EXPECT_TRUE(storyFadeOut);
    EXPECT_EQ(fadeFrames, 59);
    // the black veil over the whole window: alpha 0, 1/60, ..., 59/60
    std::vector<float> alphas;
    // Back to the state before the click, so that the loop can record the fade from its very first
    // frame. The timer and the used well are there to be cleared by the new story.
    storyFadeOut = false;
    fadeFrames = 0;
    mouseClick = 1;
    sceneTimer = 300;
    wellUsed = true;
    for (int i = 0; i < 60; ++i) {
        resetGlRecord();
        runMenuScreen();
        mouseClick = 0;
        // The veil is recognised by its shape: an untextured quad whose vertex 2 is the window's
        // far corner, (1280, 720).
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (!p.textured && p.vertices.size() == 4 && p.vertices[2].x == 1280 && p.vertices[2].y == 720)
                alphas.push_back(p.a);
        // The old story's state is cleared in the click's own frame, not when the fade ends.
        if (i == 0) {
            EXPECT_EQ(sceneTimer, 0);
            EXPECT_FALSE(wellUsed);
        }
        // The hero page must open in the 60th frame and in none before it.
        EXPECT_EQ(heroPageOpen, i == 59) << i;
    }
    ASSERT_GE(alphas.size(), 60u);
    // Checks the first 59 alphas, for example 0.5 at i = 30. The count above is a lower limit, so
    // further quads of the window's size do no harm.
    for (int i = 0; i < 59; ++i) EXPECT_NEAR(alphas[i], i / 60.0f, 1e-5) << i;
    EXPECT_FALSE(storyFadeOut);
    EXPECT_EQ(fadeFrames, 0);
}

TEST_F(UiMenuTest, ClicksDuringTheFadeDoNothing) {
    storyFadeOut = true;
    fadeFrames = 30;
    pointAtButton(0);
    frame(true);
    EXPECT_EQ(fadeFrames, 29) << "a second story click does not restart the fade";
    pointAtButton(2);
    frame(true);
    EXPECT_FALSE(settingsOpen);
    // the save goes to scratch files, and the process "ends" into a recorder
    // that looks at what was written by then
    static std::string files[3];
    // The old path pointers are kept for the end of the test, because the paths are globals that
    // other tests use too.
    const char* saved[3] = {itemsSavePath, locationsSavePath, playerSettingsSavePath};
    const char* names[3] = {"menu_item.vmrs", "menu_loc.vmrs", "menu_player.vmrs"};
    for (int i = 0; i < 3; ++i) {
        files[i] = ::testing::TempDir() + names[i];
        // A file left by an earlier run would be counted as written.
        std::remove(files[i].c_str());
    }
    // The paths become raw pointers into these strings, so files must not change until the old
    // paths are back.
    itemsSavePath = files[0].c_str();
    locationsSavePath = files[1].c_str();
    playerSettingsSavePath = files[2].c_str();
    // Static like files, because a lambda without captures can reach them no other way.
    static int ended;
    static int written;
    // -1 stands for "not called", as 0 is the status a real exit passes.
    ended = -1;
    endProcess = [](int status) {
        ended = status;
        written = 0;
        for (const std::string& f : files) written += std::ifstream(f).good();
    };
    pointAtButton(3);
    // The fade has run down from 30 to 27 by the end of this frame, so the exit button is still
    // ignored.
    frame(true);
    EXPECT_EQ(ended, -1);
    storyFadeOut = false;
    // The same click goes through once the fade flag is off. Unlike std::exit, the recorder
    // returns, so the frame runs on and the test can look at the result.
    frame(true);
    EXPECT_EQ(ended, 0) << "exit ends the process with status 0";
    EXPECT_EQ(written, 3) << "after writing the three save files";
    // With the recorder left in place, a later exit would no longer end the process.
    endProcess = std::exit;
    itemsSavePath = saved[0];
    locationsSavePath = saved[1];
    playerSettingsSavePath = saved[2];
    for (const std::string& f : files) std::remove(f.c_str());
}

TEST_F(UiMenuTest, ArenaDoesNothing) {
    pointAtButton(1);
    frame(true);
    EXPECT_FALSE(storyFadeOut || settingsOpen || heroPageOpen);
    EXPECT_EQ(gameScreen, SCREEN_MENU);
    // The one hover sound proves that the pointer was on the button, so the click reached it and
    // not empty space.
    EXPECT_EQ(interfacePlays(), 1);
}

TEST_F(UiMenuTest, SettingsFlipsAndTheLanguage) {
    pointAtButton(2);
    frame(true);
    EXPECT_TRUE(settingsOpen);
    struct Case {
        int k;
        std::string before, after;
    };
    language = "english";
    // The page has changed, so the same positions now mean settings: 0 particles, 1 blood, 2
    // language, 3 full screen.
    pointAtButton(0);
    frame(true);
    EXPECT_FALSE(particlesEnabled);
    pointAtButton(1);
    frame(true);
    EXPECT_FALSE(bloodEnabled);
    pointAtButton(3);
    frame(true);
    EXPECT_TRUE(fullscreenEnabled);
    // English turns into Russian; Russian and an empty language both turn into English, so an
    // unset language is repaired by one press.
    const Case languages[] = {{2, "english", "russian"}, {2, "russian", "english"}, {2, "", "english"}};
    for (const Case& c : languages) {
        language = c.before;
        pointAtButton(c.k);
        frame(true);
        EXPECT_EQ(language, c.after) << c.before;
    }
    pointAtButton(0);
    frame(true);
    EXPECT_TRUE(particlesEnabled);
}

TEST_F(UiMenuTest, SettingsLabelsFollowTheLanguage) {
    settingsOpen = true;
    // Away from the buttons no label pulses, so each one keeps its resting size and row.
    pointAt(0, 0);
    struct Case {
        const char* language;
        int k;
        std::string label;
    };
    const Case cases[] = {
        {"english", 0, "particles on"},
        {"english", 2, "english"},
        {"english", 3, "windowed"},
        {"english", 6, "back"},
        {"russian", 1, cp1251("кровь вкл")},
        {"russian", 2, cp1251("русский")},
        {"russian", 3, cp1251("оконный режим")},
        {"russian", 6, cp1251("назад")},
    };
    for (const Case& c : cases) {
        language = c.language;
        frame();
        // a label too long for scale 3 is drawn smaller, centred on its row
        int shown = 0;
        for (const RecordedPrimitive& p : glRecord.primitives) {
            // A label may mix letters, signs and digits, which come from separate font textures;
            // checking for them keeps the other pictures on the row out of the count.
            bool font = p.texture == fontRussian || p.texture == fontEnglish || p.texture == fontSigns ||
                        p.texture == fontDigits;
            // A glyph belongs to row k when its top lies in that button's 72-pixel band; for k = 6
            // that is 508 up to but not including 580.
            if (p.textured && font && p.vertices[0].y >= 28 + 80 * c.k && p.vertices[0].y < 100 + 80 * c.k) ++shown;
        }
        EXPECT_EQ(shown, drawableGlyphs(c.label)) << c.language << " " << c.k;
    }
}

TEST_F(UiMenuTest, BackSavesAndAppliesTheDisplayMode) {
    const char* oldPath = settingsPath;
    // settingsPath points into this local string, so it must be put back before the test returns.
    std::string path = ::testing::TempDir() + "menu_settings.vhs";
    settingsPath = path.c_str();
    settingsOpen = true;
    fullscreenEnabled = false;
    resolutionIndex = 2;
    volume = 0.7f;
    pointAtButton(6);
    frame(true);
    EXPECT_FALSE(settingsOpen);
    EXPECT_EQ(screenWidth, 1366);
    EXPECT_EQ(screenHeight, 768);
    EXPECT_EQ(glRecord.windowX, 277);  // (1920 − 1366) / 2
    // The same centring for the height: (1080 − 768) / 2.
    EXPECT_EQ(glRecord.windowY, 156);
    EXPECT_EQ(glRecord.fullScreenCalls, 0);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // One value per line: language, blood, particles, full screen, resolution index and the volume
    // in percent.
    EXPECT_EQ(text.str(), "english\n1\n1\n0\n2\n70\n");

    settingsOpen = true;
    fullscreenEnabled = true;
    // The first press left the window 1366 wide, while pointAtButton counts from a width of 1280.
    screenWidth = 1280;
    pointAtButton(6);
    frame(true);
    EXPECT_EQ(glRecord.fullScreenCalls, 1);
    settingsPath = oldPath;
    std::remove(path.c_str());
}

TEST_F(UiMenuTest, HeroPageContinueOpensTheMapWithoutItsClick) {
    heroPageOpen = true;
    pointAt(640, 592);
    frame(true);
    EXPECT_FALSE(heroPageOpen);
    EXPECT_TRUE(locationMapOpen);
    EXPECT_EQ(mouseClick, 0) << "the click is used up by the continue button";
    // The map opens in this very frame; with the click still set it could take it as a choice of
    // its own.
    EXPECT_FALSE(storySceneOpen);
    EXPECT_FALSE(fadeInActive);
    // the hover rectangle over the button
    bool tinted = false;
    // The tint is found by its colour and alpha; its left edge must be 576, which is 64 left of
    // the pointer.
    for (const RecordedPrimitive& p : glRecord.primitives)
        if (!p.textured && p.r == 0.6f && p.g == 0.2f && p.a == 0.3f) tinted = p.vertices[0].x == 576;
    EXPECT_TRUE(tinted);
}

TEST_F(UiMenuTest, EscOnTheHeroPageGoesBackToThePlainMenu) {
    heroPageOpen = true;
    sceneTimer = 55;
    heldEsc = true;
    frame();
    // Esc must leave no story screen open, neither the hero page nor the map that follows it.
    EXPECT_FALSE(heroPageOpen || locationMapOpen || storySceneOpen || storyFadeOut);
    EXPECT_EQ(sceneTimer, 0);
    EXPECT_EQ(gameScreen, SCREEN_MENU);
}

TEST_F(UiMenuTest, TutorialPictureOfTheLanguage) {
    heroPageOpen = true;
    frame();
    ASSERT_EQ(quadsOf("Res/animation/tutorial_eng.png").size(), 1u);
    // Vertex 2 holds the bottom edge. The two pictures differ in height, so the English one ends
    // at 428 and the Russian one at 406.
    EXPECT_DOUBLE_EQ(quadsOf("Res/animation/tutorial_eng.png")[0].vertices[2].y, 48 + 380);
    language = "russian";
    frame();
    ASSERT_EQ(quadsOf("Res/animation/tutorial_rus.png").size(), 1u);
    EXPECT_DOUBLE_EQ(quadsOf("Res/animation/tutorial_rus.png")[0].vertices[2].y, 48 + 358);
}

TEST_F(UiMenuTest, PointerIsDrawnLast) {
    heroPageOpen = true;
    pointAt(333.7, 222.2);
    frame();
    const RecordedPrimitive& last = glRecord.primitives.back();
    EXPECT_EQ(last.texture, textureOf("Res/interface/kursor.png"));
    // The fraction is cut, not rounded: 333.7 is drawn at 333.
    EXPECT_DOUBLE_EQ(last.vertices[0].x, 333);
    EXPECT_DOUBLE_EQ(last.vertices[0].y, 222);
}

}  // namespace
