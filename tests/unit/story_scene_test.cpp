/*
 * Checks the text scenes that play before a location is entered, timed by sceneTimer, which counts
 * up. A frame runs runStoryScene and then startLocationIfSceneEnded, so a scene that ends hands
 * over to its location within the same frame. The tests look lines up by location and clock, or
 * run frames and read colours, alphas and positions from glRecord. Positions are window
 * coordinates in 1280 by 720, with no view offset.
 */
#include <algorithm>

#include "app/level_start.h"
#include "story_support.h"

namespace {

class StorySceneTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // gameScreen is not set here, but SceneEndStartsItsLocation relies on it being SCREEN_MENU
        // while the scene runs.
        storySceneOpen = true;
    }
    // One frame of the scene as the menu screen runs it, and the frame
    // driver's step after it that enters the location of a scene that ended.
    void sceneFrame() {
        runStoryScene();
        startLocationIfSceneEnded();
    }
    // Runs the scene frame whose clock, after its step, is t.
    void frameAt(float t) {
        // The frame adds 1 before it draws, so frameAt(960) starts from 959. This holds only while
        // Space is up, as Space adds more.
        sceneTimer = t - 1;
        resetGlRecord();
        sceneFrame();
    }
    // The scene's line, drawn around the middle of the window (a long one
    // broken into lines), above the skip hint.
    std::vector<RecordedPrimitive> line() {
        std::vector<RecordedPrimitive> out;
        // Goes down the rows from 300 to 419, so the first glyph returned belongs to the topmost
        // row of the text, and the hint at 688 stays out.
        for (double y = 300; y < 420; ++y)
            for (const RecordedPrimitive& p : glyphsAt(y)) out.push_back(p);
        return out;
    }
};

TEST_F(StorySceneTest, LinesByBand) {
    struct Case {
        int location;
        float timer;
        const char* english;  // null: nothing shown
    };
    // The clock rises here, so a band includes its lowest value: "hey..." runs from 60 to 179 and
    // the next line starts at 180. Gaps without a line are allowed, as at 360 in location 1, and
    // location 8 shows nothing at 0.
    const Case cases[] = {
        {1, 59, nullptr},
        {1, 60, "hey..."},
        {1, 179, "hey..."},
        {1, 180, "wake up, vuzude!"},
        {1, 359, "wake up, vuzude!"},
        {1, 360, nullptr},
        {2, 119, nullptr},
        {2, 599, "it's just incredible how badly the rules can be damaged, as soon as everything is too strict."},
        {2, 600, "(c) author unknown"},
        {3, 960, "if necessary, do you agree to die for your king and his heirs?"},
        {3, 1799, "rise. now you are a royal knight, rizero the lightbringer!"},
        {4, 2159, "if so, then i'm not the commander"},
        {5, 660, nullptr},
        {6, 239, "(sounds of rain)"},
        {6, 240, "where are you, voviru?.. they cannot have gone far..."},
        {6, 390, "(zedera's horse stopped)"},
        {6, 3239,
         "it looks like the end... sorry, my dear prince,  sorry friends, but i failed... i let everyone down..."},
        {7, 600, "(c) george bernard shaw"},
        {8, 0, nullptr},
    };
    for (const Case& c : cases) {
        const SceneLine* l = sceneLineAt(sceneScriptOf(c.location), c.timer);
        if (!c.english) {
            EXPECT_EQ(l, nullptr) << c.location << " " << c.timer;
        } else {
            // Has to stop the test when the line is missing, because the next check reads through
            // the pointer.
            ASSERT_NE(l, nullptr) << c.location << " " << c.timer;
            EXPECT_STREQ(l->english, c.english);
        }
    }
}

TEST_F(StorySceneTest, RussianTablesKeepTheirOwnWording) {
    struct Case {
        int location;
        float timer;
        const char* russian;
    };
    // The two answers in location 3 differ only by the full stop, which is enough to tell which
    // band was found.
    const Case cases[] = {
        {1, 200, "эвелин, очнись!"},
        {3, 900, "согласна"},
        {3, 1400, "согласна."},
        {3, 1500, "поднимись. теперь ты королевский рыцарь, эвелин светоносная! "},
        {6, 1000, "я не обязана отвечать тебе, мразь! "},
        {7, 130, "золотое правило заключается в том, что никаких золотых правил не существует."},
    };
    for (const Case& c : cases) EXPECT_STREQ(sceneLineAt(sceneScriptOf(c.location), c.timer)->russian, c.russian);
}

TEST_F(StorySceneTest, AlphaOfTheLines) {
    struct Case {
        int location;
        float timer;
        float alpha;
    };
    // In locations 1 and 6 the values fit (t - 120) / 30: 135 gives 0.5, 90 gives -1 and 541 gives
    // 421 / 30. The result is passed on without limiting it to 0..1. Glyphs are recorded even at a
    // negative alpha, which is why the text is never empty here.
    const Case cases[] = {
        {3, 960, 0.5f},                                           // the fourth line fades over 480 frames, from 720
        {3, 1200, 1.0f},       {3, 1080, 0.75f}, {3, 510, 1.0f},  // the second line: 30 frames after 480
        {3, 495, 0.5f},        {1, 150, 1.0f},   {1, 135, 0.5f},
        {6, 90, -1.0f},         // the first line is still fading in (drawn clamped)
        {6, 541, 421 / 30.0f},  // the later lines are at full strength at once
    };
    for (const Case& c : cases) {
        locationIndex = c.location;
        frameAt(c.timer);
        std::vector<RecordedPrimitive> glyphs = line();
        ASSERT_FALSE(glyphs.empty()) << c.location << " " << c.timer;
        EXPECT_NEAR(glyphs[0].a, c.alpha, 1e-4) << c.location << " " << c.timer;
    }
}

TEST_F(StorySceneTest, ColourAndScriptFollowTheLanguage) {
    struct Case {
        const char* language;
        float r, g, b;
        bool cyrillic;
    };
    // location 6's heroine line: orange in English, pink in Russian
    const Case cases[] = {
        {"english", 0.8f, 0.4f, 0.1f, false},
        {"russian", 1.0f, 0.5f, 0.8f, true},
        {"", 1.0f, 0.5f, 0.8f, true},
        {"English", 1.0f, 0.5f, 0.8f, true},
    };
    // At 1000 this location shows the heroine's line in both languages. The name has to match
    // exactly: "English" with a capital is treated as Russian.
    locationIndex = 6;
    for (const Case& c : cases) {
        language = c.language;
        frameAt(1000);
        std::vector<RecordedPrimitive> glyphs = line();
        ASSERT_FALSE(glyphs.empty());
        EXPECT_FLOAT_EQ(glyphs[0].r, c.r) << c.language;
        EXPECT_FLOAT_EQ(glyphs[0].g, c.g) << c.language;
        EXPECT_FLOAT_EQ(glyphs[0].b, c.b) << c.language;
        EXPECT_EQ(glyphs[0].texture == fontRussian, c.cyrillic) << c.language;
        // The Russian text is converted to one byte per letter before counting; in the source's
        // UTF-8 a Cyrillic letter takes two.
        std::string text =
            c.cyrillic ? cp1251("я не обязана отвечать тебе, мразь! ") : "i don't have to answer to you, scum!";
        EXPECT_EQ(static_cast<int>(glyphs.size()), drawableGlyphs(text));
    }
}

TEST_F(StorySceneTest, SceneEndStartsItsLocation) {
    locationIndex = 4;
    // 2159 is the last frame of this script. The plain sceneFrame below carries the clock on to
    // 2160, where the scene ends.
    frameAt(2159);
    EXPECT_TRUE(storySceneOpen);
    EXPECT_EQ(gameScreen, SCREEN_MENU);
    resetGlRecord();
    sceneFrame();
    EXPECT_FALSE(storySceneOpen);
    EXPECT_EQ(gameScreen, SCREEN_PLAY);
    EXPECT_EQ(locationIndex, 4);
    EXPECT_EQ(sceneTimer, 0);
    EXPECT_TRUE(levelStartPending);
    EXPECT_TRUE(fadeInActive);
}

TEST_F(StorySceneTest, EscEndsTheSceneOnTheSameFrame) {
    for (int location : {1, 3, 6}) {
        // One fixture serves all three rounds, and each round closes the scene and enters play, so
        // the starting state is set again, including heldEsc, which location 1 clears.
        storySceneOpen = true;
        gameScreen = SCREEN_MENU;
        locationIndex = location;
        // In location 1 this lies inside the band of "hey...", so without Esc a line would be
        // drawn and the check for an empty one has something to prove.
        sceneTimer = 100;
        heldEsc = true;
        resetGlRecord();
        sceneFrame();
        EXPECT_EQ(gameScreen, SCREEN_PLAY) << location;
        EXPECT_FALSE(storySceneOpen) << location;
        EXPECT_TRUE(line().empty()) << "no line is drawn on the skipping frame";
        // only the awakening swallows the key, which would skip the intro as well
        EXPECT_EQ(heldEsc, location != 1) << location;
    }
}

TEST_F(StorySceneTest, CityStartsAtOnce) {
    // With no text to show, the first frame already ends the scene and enters the location.
    locationIndex = 8;
    resetGlRecord();
    sceneFrame();
    EXPECT_EQ(gameScreen, SCREEN_PLAY);
    EXPECT_TRUE(line().empty());
}

TEST_F(StorySceneTest, SceneCoversTheMenuAndClosesWhatIsUnder) {
    heroPageOpen = locationMapOpen = fadeInActive = true;
    locationIndex = 2;
    frameAt(200);
    EXPECT_FALSE(heroPageOpen || locationMapOpen || fadeInActive);
    // The first primitive recorded lies beneath all later ones, so the veil hides the menu but not
    // the scene's own text.
    const RecordedPrimitive& veil = glRecord.primitives[0];
    EXPECT_FALSE(veil.textured);
    EXPECT_FLOAT_EQ(veil.a, 1);
    EXPECT_DOUBLE_EQ(veil.vertices[2].x, 1280);
    EXPECT_DOUBLE_EQ(veil.vertices[2].y, 720);
}

TEST_F(StorySceneTest, SpaceRunsTheSceneSixteenTimesAsFast) {
    locationIndex = 6;
    heldSpace = true;
    introTimer = 0;
    for (int i = 0; i < 10; ++i) {
        resetGlRecord();
        sceneFrame();
    }
    // Each frame adds 15 for Space and its usual 1, so ten frames give 160.
    EXPECT_EQ(sceneTimer, 160);
    EXPECT_EQ(introTimer, 0) << "the intro's clock is not the scene's";
    EXPECT_EQ(quadsOf("Res/interface/Text_next.png").size(), 1u);
}

TEST_F(StorySceneTest, SkipHintPulsesBetweenHalfAndFull) {
    // This script is still running at 3239, so 200 frames cannot end it and the hint is there on
    // every one.
    locationIndex = 6;
    std::vector<float> alphas;
    for (int i = 0; i < 200; ++i) {
        resetGlRecord();
        sceneFrame();
        // "space(skip)" at the bottom right: 720 − 32
        std::vector<RecordedPrimitive> hint = glyphsAt(688);
        ASSERT_EQ(hint.size(), 11u);
        alphas.push_back(hint[0].a);
    }
    // steps of 0.01 in float: the turn comes once a step reaches 1 (or 0.5)
    EXPECT_NEAR(alphas[0], 0.5f, 1e-5);
    int turns = 0;
    for (size_t i = 1; i + 1 < alphas.size(); ++i) {
        // The limits allow one step of 0.01 beyond each end, since the direction changes only
        // after a step has reached it.
        EXPECT_GE(alphas[i], 0.49f);
        EXPECT_LE(alphas[i], 1.011f);
        // Neighbouring differences of opposite sign have a negative product, which marks a peak or
        // a trough. At 50 frames each way these fall near frames 50, 100 and 150; the next would
        // be at the very end, where no later neighbour is left to compare.
        if ((alphas[i] - alphas[i - 1]) * (alphas[i + 1] - alphas[i]) < 0) ++turns;
    }
    EXPECT_NEAR(*std::max_element(alphas.begin(), alphas.begin() + 60), 1.0f, 0.011f);
    EXPECT_EQ(turns, 3) << "about 50 frames up, 50 down, over and over";
}

}  // namespace
