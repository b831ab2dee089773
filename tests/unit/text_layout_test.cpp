// Every text of the game drawn at every size of the resolution table, in both
// languages, through the stand-ins: each glyph's box must lie inside the
// window and inside the panel the text belongs to, and no glyph may cover
// another.
#include <algorithm>
#include <string>
#include <vector>

#include "rpg/quests.h"
#include "rpg/shop.h"
#include "story/story.h"
#include "story_support.h"
#include "town_support.h"
#include "ui/ui.h"

namespace {

// Edges in window pixels with y growing downwards, so top is the smaller number.
struct Box {
    double left, top, right, bottom;
};

// The table's fixed rows and, for its last row (the desktop), a common one.
const int SIZES[][2] = {{1280, 720},  {1024, 768},  {1366, 768},  {768, 1024},
                        {1280, 1024}, {1680, 1050}, {1920, 1080}, {1440, 900}};
// The values the tests give to the global language, which the drawing code consults on each run.
const char* const LANGUAGES[] = {"english", "russian"};

// The test for an empty vertex list also protects shownText, which reads vertices[0] of whatever
// passes here. Untextured plates and other pictures are left out.
bool isGlyph(const RecordedPrimitive& p) {
    return p.textured && !p.vertices.empty() &&
           (p.texture == fontRussian || p.texture == fontEnglish || p.texture == fontSigns || p.texture == fontDigits);
}

// Keeps the order of drawing, so a glyph number in a failure message counts glyphs only, from 0,
// in the order they were drawn.
std::vector<Box> glyphBoxes() {
    std::vector<Box> out;
    for (const RecordedPrimitive& p : glRecord.primitives) {
        if (!isGlyph(p)) continue;
        // The box starts inside out, so the first vertex sets all four sides and the result does
        // not depend on the order of the corners.
        Box b = {1e9, 1e9, -1e9, -1e9};
        for (const RecordedVertex& v : p.vertices) {
            b.left = std::min(b.left, v.x);
            b.top = std::min(b.top, v.y);
            b.right = std::max(b.right, v.x);
            b.bottom = std::max(b.bottom, v.y);
        }
        out.push_back(b);
    }
    return out;
}

// Edges that coincide count as inside; the small margin absorbs rounding between the float window
// sizes and the recorded doubles.
bool inside(const Box& g, const Box& area) {
    const double e = 1e-6;
    return g.left >= area.left - e && g.top >= area.top - e && g.right <= area.right + e &&
           g.bottom <= area.bottom + e;
}

// Neighbours in a line touch; a scale like 3.76 leaves rounding at the seam.
bool overlap(const Box& a, const Box& b) {
    // Boxes must share more than 0.01 pixel on both axes to count. A glyph ending at 100.005
    // beside one starting at 100 passes, because 100 < 99.995 is false.
    const double e = 0.01;
    return a.left < b.right - e && b.left < a.right - e && a.top < b.bottom - e && b.top < a.bottom - e;
}

// The text the glyphs spell, in lower case and without the spaces, for
// messages and for checking which language a notice speaks.
std::string shownText() {
    // Works backwards from the texture coordinate: the left edge s of a glyph is its cell divided
    // by the number of cells, so multiplying restores the cell, and the added 0.5 guards against a
    // product such as 2.9999 being cut to 2. This relies on vertices[0] being a left corner.
    std::string out;
    for (const RecordedPrimitive& p : glRecord.primitives) {
        if (!isGlyph(p)) continue;
        if (p.texture == fontRussian) {
            // The result is in code page 1251, where the lower-case letters run from 0xE0 without
            // a gap except for ё at 0xB8. Cell 0 gives а, cell 1 gives б, and cell 32 is the odd
            // one out.
            int cell = static_cast<int>(p.vertices[0].s * FONT_RUSSIAN_CELLS + 0.5f);
            out += static_cast<char>(cell == 32 ? 0xB8 : 0xE0 + cell);
        } else if (p.texture == fontEnglish) {
            out += static_cast<char>('a' + static_cast<int>(p.vertices[0].s * FONT_ENGLISH_CELLS + 0.5f));
        } else if (p.texture == fontDigits) {
            out += static_cast<char>('0' + static_cast<int>(p.vertices[0].s * FONT_DIGIT_CELLS + 0.5f));
        } else {
            // The remaining case can only be fontSigns, as isGlyph lets through no other atlas.
            // Its cells follow no alphabet, so the character comes from the table of signs.
            out += SIGN_GLYPHS[static_cast<int>(p.vertices[0].s * FONT_SIGN_CELLS + 0.5f)];
        }
    }
    return out;
}

// Each test sets the globals of one screen, clears the drawing record, runs that screen's step
// once and passes the record to expectFits. A missing resetGlRecord would mix the glyphs of two
// cases and report overlaps between them.
class TextLayoutTest : public StoryFixture {
protected:
    // Counts the cases judged, so a test can show that its loops ran at all; a loop over an empty
    // script would otherwise pass in silence.
    int checked = 0;

    void SetUp() override {
        StoryFixture::SetUp();
        resetTownState();
        // Comes after resetTownState, so that 64 × 64 is the size in force when the test body
        // starts.
        setStandinTextureSize(64, 64);
    }
    void TearDown() override {
        // The catalog holds names in the language in force when it was built. Resetting the
        // language alone would leave Russian names behind for the next test, so the catalog is
        // rebuilt after it.
        language = "english";
        buildItemCatalog();
        StoryFixture::TearDown();
    }
    // Changes only the globals the layout reads; resolutionIndex and the tables of sizes stay as
    // they are.
    void size(int w, int h) {
        screenWidth = static_cast<float>(w);
        screenHeight = static_cast<float>(h);
        viewLeft = viewTop = 0;
    }
    Box window() const { return {0, 0, screenWidth, screenHeight}; }
    // The lowest 160 pixels across the full width; in a 1280 × 720 window that is y from 560 to
    // 720.
    Box bottomBar() const { return {0, screenHeight - 160, screenWidth, screenHeight}; }

    // What was drawn since the last reset: every glyph inside the window and
    // one of the areas, none over another; `what` names the case.
    void expectFits(const std::vector<Box>& areas, const std::string& what) {
        // Checks each glyph against the window, the areas and the glyphs after it, and returns at
        // the first fault, so a badly placed line gives one message instead of one for each
        // letter. The message quotes the text, the size and the language, which is enough to find
        // the case in the nested loops.
        std::vector<Box> boxes = glyphBoxes();
        std::string where = what + " at " + std::to_string(static_cast<int>(screenWidth)) + "x" +
                            std::to_string(static_cast<int>(screenHeight)) + " " + language + ": \"" + shownText() +
                            "\"";
        // A case that draws no text fails here; without this line the loops below would have
        // nothing to judge and the case would pass.
        EXPECT_FALSE(boxes.empty()) << where;
        ++checked;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& g = boxes[i];
            // A glyph must lie wholly inside a single area. One that straddles two neighbouring
            // areas fails, even if together they would cover it.
            bool placed = false;
            for (const Box& a : areas) placed = placed || inside(g, a);
            if (!inside(g, window()) || !placed) {
                ADD_FAILURE() << where << ": glyph " << i << " at (" << g.left << ", " << g.top << ")-(" << g.right
                              << ", " << g.bottom << ") outside its place";
                return;
            }
            // Starting at i + 1 compares each pair once and never a glyph with itself.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (overlap(g, boxes[j])) {
                    ADD_FAILURE() << where << ": glyphs " << i << " and " << j << " overlap";
                    return;
                }
        }
    }
    void expectFits(const Box& area, const std::string& what) { expectFits(std::vector<Box>{area}, what); }

    // The pointer leads into glRecord.primitives, so it must be used before the record is cleared
    // or drawn to again. It is null if the picture was not drawn.
    static const RecordedPrimitive* quadOf(const char* path) {
        TextureHandle t = textureOf(path);
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.textured && p.texture == t && !p.vertices.empty()) return &p;
        return nullptr;
    }
    // Where the first quad of a picture was drawn.
    static Box areaOf(const char* path) {
        const RecordedPrimitive* p = quadOf(path);
        // A picture that was not drawn yields a box without size at the origin. No glyph of real
        // size fits into it, so listing such an area does no harm and excuses nothing.
        if (!p) return {0, 0, 0, 0};
        Box b = {1e9, 1e9, -1e9, -1e9};
        for (const RecordedVertex& v : p->vertices) {
            b.left = std::min(b.left, v.x);
            b.top = std::min(b.top, v.y);
            b.right = std::max(b.right, v.x);
            b.bottom = std::max(b.bottom, v.y);
        }
        return b;
    }
};

TEST_F(TextLayoutTest, StorySceneLinesAndTheSkipHint) {
    storySceneOpen = true;
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES) {
            size(wh[0], wh[1]);
            language = lang;
            for (int location = 1; location <= 7; ++location) {
                // The script supplies the number of lines and their times, so a line added to a
                // scene is checked without a change here.
                SceneScript scene = sceneScriptOf(location);
                for (int i = 0; i < scene.lineCount; ++i) {
                    locationIndex = location;
                    // the band's last frame: every line is fully faded in
                    sceneTimer = scene.lines[i].until - 2;
                    // Set again for each line, so that a scene closing itself during one case
                    // cannot leave the next one without a drawing.
                    storySceneOpen = true;
                    resetGlRecord();
                    runStoryScene();
                    expectFits(window(), "scene " + std::to_string(location) + " line " + std::to_string(i));
                }
            }
        }
    EXPECT_GT(checked, 0);
}

TEST_F(TextLayoutTest, IntroDialogueLabelLineAndSkipHintInTheBottomBar) {
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES) {
            size(wh[0], wh[1]);
            language = lang;
            int count;
            const DialogueLine* lines = introLines(isEnglish(), &count);
            // introTimer runs downwards, so a row lasts from the bound of the row before it to its
            // own lowerBound, and 7260 is the upper end of the first. The timer is put midway: a
            // row from 7260 to 7100 would be judged at 7180.
            float upper = 7260;
            for (int i = 0; i < count; ++i) {
                locationIndex = 1;
                introTimer = (upper + lines[i].lowerBound) / 2;
                boyAnimCounter = 0;
                letterbox = 15;
                resetGlRecord();
                // Both steps draw into the same record, so the hint and the dialogue are also
                // tested against each other for overlap.
                runSkipControl();
                runIntroDialogue();
                expectFits(bottomBar(), "intro row " + std::to_string(i + 1));
                upper = lines[i].lowerBound;
            }
        }
}

TEST_F(TextLayoutTest, EndScreenMessageCreditsAndThanks) {
    locationIndex = 7;
    std::vector<int> frames = {END_QUESTION_FROM, END_MESSAGE_FROM, END_THANKS_FROM, END_CLOSING_FROM};
    // Adds the first frame of each credits page to the four fixed moments; page 2 starts two page
    // lengths after END_CREDITS_FROM.
    for (int page = 0; page < END_CREDIT_PAGES; ++page) frames.push_back(END_CREDITS_FROM + page * END_CREDIT_PAGE_FRAMES);
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES)
            for (int n : frames) {
                size(wh[0], wh[1]);
                language = lang;
                endSequenceActive = true;
                // Set one lower because the step advances the counter before it draws, which makes
                // n the frame on show.
                endSequenceFrames = n - 1;
                resetGlRecord();
                stepEndSequence(false, 0);
                expectFits(window(), "end screen frame " + std::to_string(n));
            }
}

// Every label of both pages, at rest and through a whole hover pulse, stays
// on its button.
TEST_F(TextLayoutTest, MenuAndSettingsLabelsStayOnTheirButtons) {
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES)
            for (int variant = 0; variant < 11; ++variant) {
                size(wh[0], wh[1]);
                language = lang;
                // One number mixes the settings so that each label shows its different values
                // without a loop for each. Variant 5, for example, has particles off, blood on,
                // fullscreen off and the volume at 0.5; the eleven variants take the volume from 0
                // to 1.
                particlesEnabled = variant % 2 == 0;
                bloodEnabled = variant / 2 % 2 == 0;
                fullscreenEnabled = variant % 3 == 0;
                resolutionIndex = variant % resolutionCount;
                volume = variant * 0.1f;
                for (int page = 0; page < 2; ++page) {
                    settingsOpen = page == 1;
                    int buttons = settingsOpen ? MENU_SETTINGS_BUTTONS : MENU_MAIN_BUTTONS;
                    std::vector<Box> areas;
                    // each button between the ornaments at its ends
                    for (int k = 0; k < buttons; ++k)
                        areas.push_back({screenWidth - 268.0, 28.0 + 80 * k, screenWidth - 32.0, 100.0 + 80 * k});
                    // The main page also has text in the bottom right corner, away from the
                    // buttons, and needs a place of 150 × 40 for it.
                    if (!settingsOpen) areas.push_back({screenWidth - 150.0, screenHeight - 40.0, screenWidth, screenHeight});
                    for (int k = -1; k < buttons; ++k) {
                        // The value -1 parks the pointer at (10, 10), clear of the buttons.
                        // Otherwise it goes to the middle of button k, which is 150 from the right
                        // edge and, for button 1, at y = 144.
                        mouseX = k < 0 ? 10 : screenWidth - 150;
                        mouseY = k < 0 ? 10 : 64 + 80 * k;
                        // The pulse builds up from frame to frame, so hovering runs 22 frames and
                        // judges the drawing of frame 21. At rest a single frame is enough.
                        for (int f = 0; f < (k < 0 ? 1 : 22); ++f) {
                            resetGlRecord();
                            if (settingsOpen)
                                runSettingsPage();
                            else
                                runMainPage();
                            if (k < 0 || f == 21)
                                expectFits(areas, std::string(settingsOpen ? "settings" : "main page") + " hovering " +
                                                      std::to_string(k) + " frame " + std::to_string(f));
                        }
                    }
                }
            }
    settingsOpen = false;
}

TEST_F(TextLayoutTest, CharacterScreenNamesAndTooltips) {
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES) {
            size(wh[0], wh[1]);
            language = lang;
            buildItemCatalog();
            for (int i = 0; i < itemCount; ++i) {
                // Kinds and tabs are numbered differently: kind 5 is listed on tab 1, kind 2 on
                // tab 2, kind 4 on tab 3 and kind 0 on tab 4. Another kind yields 0 and is
                // skipped.
                int tab = itemKind[i] == 5 ? 1 : itemKind[i] == 2 ? 2 : itemKind[i] == 4 ? 3 : itemKind[i] == 0 ? 4 : 0;
                if (tab == 0) continue;  // the elven sword has no tab
                // With an empty inventory the one item given must land in the first row, which is
                // where the pointer goes below.
                resetInventory();
                give({i});
                inventoryTab = tab;
                inventoryScroll = 0;
                equippedWeapon = equippedArmor = equippedRing = 0;
                // the list's first row and the screen's pictures, wherever the
                // window's width puts them
                resetGlRecord();
                // The screen is drawn twice: the first run only shows where the row lies, the
                // second has the pointer on it and brings up the tooltip.
                runCharacterScreen();
                const RecordedPrimitive* strip = quadOf("Res/interface/menu_1.png");
                ASSERT_NE(strip, nullptr);
                // Both coordinates are read before the next resetGlRecord, which ends the life of
                // the record strip points to.
                mouseX = strip->vertices[0].x + 100;
                mouseY = strip->vertices[0].y + 32;
                resetGlRecord();
                runCharacterScreen();
                // Names, tooltip and button captions each have their own picture, and a glyph may
                // lie on whichever of the four holds it.
                std::vector<Box> areas = {areaOf("Res/interface/menu_1.png"), areaOf("Res/interface/menu_10.png"),
                                          areaOf("Res/interface/menu_13.png"), areaOf("Res/menu/menu_button.png")};
                expectFits(areas, "character screen item " + std::to_string(i));
            }
        }
}

TEST_F(TextLayoutTest, QuestWindowAndQuestLog) {
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES)
            for (int q = 0; q < QUEST_COUNT; ++q)
                for (int state = 0; state < 3; ++state)
                    for (int pointer = 0; pointer < 3; ++pointer) {
                        size(wh[0], wh[1]);
                        language = lang;
                        float cx = screenWidth / 2, cy = screenHeight / 2;
                        questOffered = q;
                        // State 0 offers the quest with none accepted, state 1 has it accepted
                        // with no progress, and state 2 has it accepted with a progress of 99999.
                        activeQuest = state == 0 ? QUEST_NONE : q;
                        questProgress = state == 2 ? 99999 : 0;
                        questWindowOpen = true;
                        // The pointer is away in the corner, or near the foot of the window 180
                        // pixels left or right of its middle, so hovered drawings are judged too.
                        mouseX = pointer == 0 ? 0 : pointer == 1 ? cx - 180 : cx + 180;
                        mouseY = pointer == 0 ? 0 : cy + 230;
                        mouseClick = 0;
                        resetGlRecord();
                        runQuestWindow();
                        // The window is centred and measures 560 × 524 at every screen size.
                        expectFits(Box{cx - 280, cy - 262, cx + 280, cy + 262},
                                   "quest window " + std::to_string(q) + " state " + std::to_string(state));
                        // The log needs an accepted quest. Without one it would draw no text, and
                        // expectFits treats that as a failure.
                        if (activeQuest == QUEST_NONE) continue;
                        // the log, left of the skill buttons
                        questWindowOpen = false;
                        letterbox = 0;
                        resetGlRecord();
                        runQuestWindow();
                        // The right 408 pixels are out of bounds, which leaves the log 360 pixels
                        // in the narrowest window of 768.
                        expectFits(Box{0, 0, screenWidth - 408, screenHeight}, "quest log " + std::to_string(q));
                    }
}

TEST_F(TextLayoutTest, ShopWindowWithEveryItemAtItsDearestPrice) {
    // Slots count from 1 but the array from 0, so index 2 is slot 3, the merchant.
    npcPresent[2] = true;
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES) {
            size(wh[0], wh[1]);
            language = lang;
            buildItemCatalog();
            for (int first = 0; first < itemCount; first += SHOP_SLOTS) {
                for (int s = 0; s < SHOP_SLOTS; ++s) {
                    // The remainder fills up the last shop from the start of the catalog. With 10
                    // items and 4 slots, the shop from item 8 would show 8, 9, 0 and 1, so no slot
                    // keeps goods from an earlier round.
                    int i = (first + s) % itemCount;
                    shopItem[s] = i;
                    shopPrice[s] = shopPriceOf(i, 19);
                    shopName[s] = itemName[i];
                    shopRarity[s] = itemRarity[i];
                }
                gold = 999999;
                shopOpen = true;
                float cx = screenWidth / 2, cy = screenHeight / 2;
                resetGlRecord();
                runShopWindow();
                expectFits(Box{cx - 274, cy - 303, cx + 274, cy + 303}, "shop from item " + std::to_string(first));
            }
        }
}

// The notices, the heroine's remark at the exit flag and the death prompt
// keep to the bottom bar, in the game's language; two notices at once stack.
// The hold-Esc overlay's word stays in the window.
TEST_F(TextLayoutTest, NoticesInTheBottomBarInTheGamesLanguage) {
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES) {
            size(wh[0], wh[1]);
            language = lang;
            buildItemCatalog();
            // Names take one byte for each letter in both languages, so the size in bytes is also
            // the number of characters. The choice is made anew for each language.
            std::string longest;
            for (int i = 0; i < itemCount; ++i)
                if (itemName[i].size() > longest.size()) longest = itemName[i];
            letterbox = 15;
            lastBoughtName = longest;
            lastRewardText = longest;
            boughtNoticeFrames = 0;
            rewardNoticeFrames = 10;
            resetGlRecord();
            drawRewardNotice();
            expectFits(bottomBar(), "reward notice");
            // Searching with rfind at position 0 can only match at the very start, so this asks
            // whether the notice begins with these words. The spaces are missing because shownText
            // has none.
            EXPECT_EQ(shownText().rfind(isEnglish() ? "youreceived-" : cp1251("выполучили-"), 0), 0u) << shownText();
            boughtNoticeFrames = 10;
            resetGlRecord();
            drawPurchaseNotice();
            EXPECT_EQ(shownText().rfind(isEnglish() ? "youbought-" : cp1251("выкупили-"), 0), 0u) << shownText();
            // The record is not cleared after the purchase notice, so the check below sees both
            // notices and would report one drawn over the other. The purchase wording has to be
            // read before this call adds its own glyphs.
            drawRewardNotice();
            expectFits(bottomBar(), "purchase and reward notices together");

            // The remark belongs to a living heroine near the flag while rewards are still
            // pending, so all three values are set for it; the death prompt then needs
            // player.dead.
            rewardsPending = true;
            nearEndFlag = true;
            player.dead = false;
            resetGlRecord();
            drawEndFlagRemark();
            expectFits(bottomBar(), "end flag remark");
            player.dead = true;
            wellUsed = false;
            resetGlRecord();
            runDeathPrompt();
            expectFits(bottomBar(), "death prompt");
            player.dead = false;
            rewardsPending = nearEndFlag = false;

            heldEsc = true;
            escHoldFrames = 18;  // "exit..." at its longest
            resetGlRecord();
            runExitOverlay();
            // the pale rim is the word drawn eight times a font pixel around
            // it, before the word itself: judge the word, drawn last
            std::vector<RecordedPrimitive>& drawn = glRecord.primitives;
            // Nine copies of the word are in the record and eight of them are rim. A word of 7
            // glyphs gives 63, of which 63 × 8 / 9 = 56 are dropped and the last 7 remain.
            size_t glyphs = std::count_if(drawn.begin(), drawn.end(), isGlyph), rim = glyphs * 8 / 9;
            for (auto it = drawn.begin(); rim > 0 && it != drawn.end();)
                if (isGlyph(*it)) {
                    // Erasing invalidates the iterator, so the loop goes on from the one erase
                    // returns. Only glyphs count towards the rim; other primitives stay in the
                    // record.
                    it = drawn.erase(it);
                    --rim;
                } else {
                    ++it;
                }
            expectFits(window(), "exit overlay");
            heldEsc = false;
            escHoldFrames = 0;
        }
}

TEST_F(TextLayoutTest, BoysLabelAndSkipHintSpeakTheGamesLanguage) {
    const struct {
        const char* language;
        const char* label;
        const char* hint;
    } cases[] = {
        {"english", "boy:", "space(skip)"},
        {"russian", "мальчик:", "пробел(пропуск)"},
    };
    for (const auto& c : cases) {
        language = c.language;
        locationIndex = 1;
        introTimer = 7200;  // the boy's first line
        resetGlRecord();
        runIntroDialogue();
        std::string shown = shownText();
        // The label is followed by the spoken line, so only the beginning is compared; the hint
        // below stands alone and must match in full.
        EXPECT_EQ(shown.rfind(cp1251(c.label), 0), 0u) << shown;
        resetGlRecord();
        runSkipControl();
        EXPECT_EQ(shownText(), cp1251(c.hint));
    }
}

// The captions, the rewards' texts, the level and the continue buttons, in
// the game's language.
TEST_F(TextLayoutTest, RewardScreenCaptionsTextsAndButtons) {
    for (auto wh : SIZES)
        for (const char* lang : LANGUAGES)
            for (int opened = 0; opened < 2; ++opened) {
                size(wh[0], wh[1]);
                language = lang;
                buildItemCatalog();
                // The reward screen is set up with the enemies defeated, the heroine near the flag
                // and no rewards or experience still to be handed out.
                allEnemiesDefeated = true;
                nearEndFlag = true;
                rewardsPending = false;
                pendingExperience = 0;
                locationIndex = 3;  // with the city button
                float cx = screenWidth / 2, cy = screenHeight / 2;
                for (int k = 0; k < REWARD_SLOTS; ++k) {
                    // Reads the catalog from item 12 on, so it must hold at least 12 +
                    // REWARD_SLOTS items.
                    rewardText[k] = itemName[12 + k];  // the longest names sit side by side
                    scrollOpened[k] = opened == 1;
                    scrollFade[k] = opened ? 20 : 0;
                    scrollHover[k] = opened ? 0 : 52;
                }
                // over the middle scroll, fully unrolled: its caption shows
                mouseWorldX = cx;
                mouseWorldY = cy;
                mouseClick = 0;
                resetGlRecord();
                runRewardScreen();
                expectFits(window(), opened ? "reward screen, scrolls open" : "reward screen, caption");
                std::string shown = shownText();
                // Searched for anywhere in the text, because other captions may be drawn before
                // it. From location 3 the continue button names the next one, location 4.
                EXPECT_NE(shown.find(isEnglish() ? "level1" : cp1251("уровень1")), std::string::npos) << shown;
                if (opened)
                    EXPECT_NE(shown.find(isEnglish() ? "location4city" : cp1251("локация4город")), std::string::npos)
                        << shown;
                else
                    EXPECT_NE(shown.find(isEnglish() ? "yougotanitem" : cp1251("выполучилипредмет")), std::string::npos)
                        << shown;
            }
    // StoryFixture's SetUp does not touch these two flags, so they are cleared here for the tests
    // that follow.
    allEnemiesDefeated = nearEndFlag = false;
}

}  // namespace
