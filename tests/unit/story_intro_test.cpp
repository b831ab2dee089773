/*
 * Checks the dialogue that plays over location 1, timed by introTimer, which counts down to zero.
 * Each frame runs the skip control first and the dialogue second, so Space takes its 15 from the
 * clock before the dialogue picks a line, draws it and takes its own smaller step. Some tests
 * query the line tables directly, while others run whole frames and look at the recorded quads,
 * the clock and boyAnimCounter. The last one covers beginLocationIntro, which sets these clocks
 * when a location starts.
 */
#include "story/story.h"
#include "story_support.h"

namespace {

class StoryIntroTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        gameScreen = SCREEN_PLAY;
        locationIndex = 1;
        player.x = 1000;
        player.y = 2000;
        player.drawWidth = 600;
        // The view's corner is the origin of the dialogue's layout: the spoken line's row is at
        // 1500 + 720 - 40 = 2180 and the speaker's row at 2124.
        viewLeft = 700;
        viewTop = 1500;
    }
    // One play frame's last block: the skip control, then the dialogue.
    void frame() {
        resetGlRecord();
        runSkipControl();
        runIntroDialogue();
    }
    // The boy's pose is known by which sheet was drawn; an empty result means that this sheet was
    // not used in the frame.
    std::vector<RecordedPrimitive> boy(const char* sheet) {
        return quadsOf((std::string("Res/animation/boy/") + sheet).c_str());
    }
    std::vector<RecordedPrimitive> lineGlyphs() { return glyphsAt(1500 + 720 - 40); }
};

TEST_F(StoryIntroTest, LinesByBandInBothLanguages) {
    struct Case {
        bool english;
        float timer;
        const char* text;  // null: nothing
        int speaker;
    };
    // The clock falls, so a band is entered at its highest value, and that value belongs to it:
    // 601 still gives the line before, 600 already the prompt for the sword. At 0 there is no
    // line.
    const Case cases[] = {
        {true, 7200, "hey, wake up!", SPEAKER_BOY},
        {true, 7140, "who are you, boy? and where am i?", SPEAKER_VUZUDE},
        {true, 4801, "your armor, it is very old...", SPEAKER_BOY},
        {false, 4800, "твои доспехи - сколько им лет? сто - сто пятьдесят лет?", SPEAKER_BOY},
        {true, 1740, "and their orders are passed on by their servants.", SPEAKER_BOY},
        {false, 1740,
         "не думаю, что это получится, они уже несколько лет не выходят к людям, а их поручения передаются их свитой.",
         SPEAKER_BOY},
        // the last five bands are the same in both languages
        {true, 601, " oh, by the way, it's yours.", SPEAKER_BOY},
        {false, 601, "ах да, кстати, это твое.", SPEAKER_BOY},
        {true, 599, "press interact (f) to get the sword.", SPEAKER_NONE},
        {false, 599, "нажмите клавишу взаимодействия (а), чтобы получить меч. ", SPEAKER_NONE},
        {true, 600, "press interact (f) to get the sword.", SPEAKER_NONE},
        {true, 420, "thank you for your help, zuzarov (smiling)", SPEAKER_VUZUDE},
        {false, 419.5f, "спасибо, ты мне очень помог (эвелин улыбается)", SPEAKER_VUZUDE},
        {true, 209.5f, "wait!", SPEAKER_VUZUDE},
        {false, 209.5f, "стой!!!", SPEAKER_VUZUDE},
        {true, 0.5f, "i need to quickly get to the clowes mansion!", SPEAKER_VUZUDE},
        {false, 180, "надо найти и спасти его!", SPEAKER_VUZUDE},
        {true, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        const DialogueLine* l = introLineAt(c.english, c.timer);
        if (!c.text) {
            EXPECT_EQ(l, nullptr);
            continue;
        }
        ASSERT_NE(l, nullptr) << c.timer;
        // Compared byte for byte, so the leading space of " oh, by the way" and the trailing one
        // after "меч." matter.
        EXPECT_STREQ(l->text, c.text);
        EXPECT_EQ(l->speaker, c.speaker) << c.text;
    }
    int english, russian;
    introLines(true, &english);
    introLines(false, &russian);
    EXPECT_EQ(english, 27);
    EXPECT_EQ(russian, 27);
}

TEST_F(StoryIntroTest, DrawsThePanelTheSpeakerAndTheLine) {
    introTimer = 7000;
    frame();
    ASSERT_EQ(quadsOf("Res/interface/NameBack.png").size(), 1u);
    EXPECT_DOUBLE_EQ(quadsOf("Res/interface/NameBack.png")[0].vertices[0].y, 1500 + 720 - 104);
    // the label on the left of its row, the skip hint on the right
    std::vector<RecordedPrimitive> label;
    // The label and the hint share a row, so glyphs left of the view's middle, 700 + 640 = 1340,
    // are taken as the label.
    for (const RecordedPrimitive& p : glyphsAt(1500 + 720 - 96))
        if (p.vertices[0].x < 700 + 640) label.push_back(p);
    ASSERT_EQ(label.size(), 7u);  // "vuzude:"
    EXPECT_FLOAT_EQ(label[0].r, 0.8f);
    EXPECT_FLOAT_EQ(label[0].b, 0.1f);
    EXPECT_EQ(static_cast<int>(lineGlyphs().size()), drawableGlyphs("who are you, boy? and where am i?"));
    // This part of the dialogue runs at 0.75 a frame; after the hand-over the step is 0.5.
    EXPECT_FLOAT_EQ(introTimer, 6999.25f);
    // the boy beside the heroine, never mirrored
    std::vector<RecordedPrimitive> sheet = boy("stay_with_sword.png");
    ASSERT_EQ(sheet.size(), 1u);
    // 300 to the right of player.x, which is half of the drawWidth given in SetUp, and at the same
    // height.
    EXPECT_DOUBLE_EQ(sheet[0].vertices[0].x, 1300);
    EXPECT_DOUBLE_EQ(sheet[0].vertices[0].y, 2000);
    // The texture coordinate grows from vertex 0 to vertex 3; a mirrored quad would have it the
    // other way round.
    EXPECT_LT(sheet[0].vertices[0].s, sheet[0].vertices[3].s);
}

TEST_F(StoryIntroTest, HandOverWaitsForFWhateverSpaceDoes) {
    // With Space held, the first frame brings 541 to 526, yet the clock reads 479.25, which is 480
    // less a step of 0.75. It reads the same on every later frame, so the dialogue must put it
    // back each time or Space would run past the hand-over.
    introTimer = 541;
    heldSpace = true;
    for (int i = 0; i < 36; ++i) {
        heldF = i == 10;  // too early: the boy is not on his last picture yet
        frame();
        EXPECT_FLOAT_EQ(introTimer, 479.25f) << i;
        ASSERT_EQ(boy("take.png").size(), 1u) << i;
    }
    // One count a frame, and picture 6 is reached at 36, so a picture lasts six frames. Only from
    // here on is F accepted.
    EXPECT_EQ(boyAnimCounter, 36);
    heldF = false;
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(boyAnimCounter, 36) << "the boy holds frame 6";
    EXPECT_FLOAT_EQ(introTimer, 479.25f);
    EXPECT_EQ(static_cast<int>(lineGlyphs().size()), drawableGlyphs("press interact (f) to get the sword."));
    heldF = true;
    frame();
    EXPECT_EQ(boyAnimCounter, 0);
    // Space took its 15 before the hand-over set the clock to 420
    EXPECT_FLOAT_EQ(introTimer, 419.5f);
    heldSpace = heldF = false;
    frame();
    ASSERT_EQ(boy("stay.png").size(), 1u);
}

TEST_F(StoryIntroTest, LastSheetHoldsTheClockForItsThirteenPictures) {
    introTimer = 240;
    int held = 0;
    heldSpace = true;
    // The bound is 179 rather than 180 so that the loop also runs the frame after the clock is let
    // go at 179.5. The limit of 500 ends the test if the clock is never released.
    while (introTimer > 180 - 1 && held < 500) {
        frame();
        if (!boy("still.png").empty()) ++held;
    }
    // 73 is 12 × 6 + 1: twelve pictures of six frames and a single frame of the thirteenth.
    EXPECT_EQ(held, 73);
    // the frame after the last picture: 179.5, less 15 for Space, less 0.5
    EXPECT_FLOAT_EQ(introTimer, 164);
    frame();
    EXPECT_TRUE(boy("still.png").empty());
}

TEST_F(StoryIntroTest, EndsAtZeroAndWithEsc) {
    // Exactly one step is left, so the first frame lands on zero and the second shows that the
    // clock does not go below it.
    introTimer = 0.5f;
    wakeUpActive = true;
    frame();
    EXPECT_EQ(introTimer, 0);
    frame();
    EXPECT_EQ(introTimer, 0);
    EXPECT_FALSE(wakeUpActive);
    EXPECT_TRUE(quadsOf("Res/interface/NameBack.png").empty());

    introTimer = 7260;
    wakeUpActive = true;
    heldEsc = true;
    frame();
    EXPECT_EQ(introTimer, 0);
    EXPECT_FALSE(wakeUpActive);
    EXPECT_FALSE(letterboxWantedByStory());
}

TEST_F(StoryIntroTest, OnlyLocationOneCountsDown) {
    locationIndex = 3;
    introTimer = 1000;
    heldSpace = true;
    frame();
    // Only the 15 for Space is gone; the dialogue takes no step of its own in location 3.
    EXPECT_EQ(introTimer, 985) << "Space still fast-forwards";
    EXPECT_EQ(quadsOf("Res/interface/Text_next.png").size(), 1u);
    EXPECT_DOUBLE_EQ(quadsOf("Res/interface/Text_next.png")[0].vertices[0].x, 700 + 1280 - 85);
    heldSpace = false;
    frame();
    EXPECT_EQ(introTimer, 985);
    EXPECT_TRUE(letterboxWantedByStory());
    // Eleven glyphs are the hint alone, so no speaker's label is drawn here.
    EXPECT_EQ(glyphsAt(1500 + 720 - 96).size(), 11u) << "space(skip) on the speaker's row";
}

TEST_F(StoryIntroTest, SkipControlRestsWithoutAnIntro) {
    introTimer = 0;
    heldSpace = true;
    sceneTimer = 0;
    frame();
    EXPECT_TRUE(glRecord.primitives.empty());
    introTimer = 100;
    frame();
    EXPECT_EQ(sceneTimer, 0) << "fast-forwarding the intro leaves the next scene's clock alone";
}

TEST_F(StoryIntroTest, LocationStartSetsTheIntroClocks) {
    struct Case {
        int location;
        const char* language;
        // 55 is a marker: afterwards 0 means the clock was cleared and 55 that it was left alone.
        // Location 7 does the first in English and the second in Russian.
        float before;
        float introAfter;
        bool wakeUp;
    };
    const Case cases[] = {
        {1, "english", 0, 7560, true}, {1, "russian", 0, 6960, true}, {2, "english", 55, 0, false},
        {8, "russian", 55, 0, false},  {7, "english", 55, 0, false},  {7, "russian", 55, 55, false},
        {3, "english", 55, 55, false},
    };
    for (const Case& c : cases) {
        locationIndex = c.location;
        language = c.language;
        introTimer = c.before;
        wakeUpActive = false;
        wakeUpDelay = 0;
        // Starts above zero so that the check at the end proves the reset for every location in
        // the table.
        sceneTimer = 300;
        beginLocationIntro();
        EXPECT_EQ(introTimer, c.introAfter) << c.location << " " << c.language;
        EXPECT_EQ(wakeUpActive, c.wakeUp) << c.location;
        EXPECT_EQ(wakeUpDelay, c.wakeUp ? 120 : 0) << c.location;
        EXPECT_EQ(sceneTimer, 0);
    }
}

}  // namespace
