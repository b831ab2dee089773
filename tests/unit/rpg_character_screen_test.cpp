/*
 * Drives the character screen one frame at a time with a chosen mouse position and click state,
 * then checks the inventory globals and the recorded drawing. Rows equip on release (click 2),
 * while tabs, arrows and the menu button act on press (click 1). What is equipped is an index into
 * the bag of its tab, and -1 means nothing. Tab, scroll and equipment carry over from one frame to
 * the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "render/textures.h"
#include "rpg/rpg.h"
#include "rpg_support.h"

namespace {

// At 1280 × 720 the screen is laid out around (640, 340).
const float CX = 640, CY = 340;

// Textures are loaded before the record is cleared, so textureOf can name them and the record
// starts empty.
class RpgCharacterScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetRpgState();
        loadAllTextures();
        resetGlRecord();
        gameScreen = SCREEN_CHARACTER;
    }
    // Runs exactly one frame. The record is cleared first, so checks see only this frame's
    // drawing, and the click is put back to 0 so that it cannot act twice.
    void frameWith(double x, double y, int click) {
        mouseX = x;
        mouseY = y;
        mouseClick = click;
        resetGlRecord();
        runCharacterScreen();
        mouseClick = 0;
    }
    // the centre of list row r
    void overRow(int r, int click) { frameWith(CX - 100, CY - 142 + 80 * r, click); }
    // Counts primitives of exactly this colour, glyph quads included; alpha is not compared.
    int quadsInColour(float r, float g, float b) {
        int n = 0;
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.r == r && p.g == g && p.b == b) ++n;
        return n;
    }
    // Returns the first match, or null when the texture was not drawn. The pointer leads into
    // glRecord, so use it before the next frame clears the record.
    const RecordedPrimitive* quadWithTexture(unsigned texture) {
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.textured && p.texture == texture) return &p;
        return nullptr;
    }
};

TEST_F(RpgCharacterScreenTest, ReleasingOverARowEquipsItAndMarksItInUse) {
    ASSERT_TRUE(give({14, 15, 16}));
    frameWith(10, 10, 0);
    EXPECT_EQ(quadsInColour(0.8f, 0.6f, 0.2f), 0) << "before any click no row is in use";
    EXPECT_FLOAT_EQ(sumEquipment().at, 0);
    overRow(1, 1);
    EXPECT_EQ(equippedWeapon, -1) << "pressing does not equip";
    overRow(1, 2);
    EXPECT_EQ(equippedWeapon, 1);
    frameWith(10, 10, 0);
    EXPECT_GT(quadsInColour(0.8f, 0.6f, 0.2f), 0) << "the worn sword is written with (use)";
    // A second release over the worn item keeps it on; it does not take it off.
    overRow(1, 2);
    EXPECT_EQ(equippedWeapon, 1);
    overRow(2, 2);
    EXPECT_EQ(equippedWeapon, 2) << "another choice replaces the previous one";
    overRow(4, 2);  // no entry in that row
    EXPECT_EQ(equippedWeapon, 2);
}

// Tabs are 78 wide, and the added 39 aims at the middle: tab 2 is clicked at x = 415. The list
// starts scrolled by 3, so the first tab click has to bring it back to the top.
TEST_F(RpgCharacterScreenTest, TabsSelectTheirBagFromTheFirstRowAndOnlyThreeEquip) {
    ASSERT_TRUE(give({8, 9, 3, 0, 1, 14}));
    inventoryScroll = 3;
    struct Case {
        int tab;
        // Null marks the tab whose items cannot be worn.
        int* equipment;
    } cases[] = {{2, &equippedArmor}, {3, &equippedRing}, {4, nullptr}, {1, &equippedWeapon}};
    for (const Case& c : cases) {
        frameWith(CX - 342 + 78 * (c.tab - 1) + 39, CY - 278, 1);
        EXPECT_EQ(inventoryTab, c.tab);
        EXPECT_EQ(inventoryScroll, 0);
        overRow(0, 2);
        if (c.equipment) {
            EXPECT_EQ(*c.equipment, 0) << "tab " << c.tab;
        }
    }
    // Releasing over a ring fills equippedRing only; the second ring slot is left alone.
    EXPECT_EQ(equippedRing2, -1);
}

TEST_F(RpgCharacterScreenTest, ScrollArrowsReachTheSeventhAndLaterEntries) {
    // Six rows are visible, so the scroll stops at the number of items minus 6, and at 0 for
    // shorter lists. Eight items clicked down five times stop at 2.
    struct Case {
        int items, downClicks, scrollAfter;
    } cases[] = {{6, 3, 0}, {3, 1, 0}, {8, 1, 1}, {8, 5, 2}};
    for (const Case& c : cases) {
        resetInventory();
        for (int k = 0; k < c.items; ++k) ASSERT_TRUE(addItemToBag(14));
        for (int k = 0; k < c.downClicks; ++k) frameWith(CX - 68, CY + 348, 1);
        EXPECT_EQ(inventoryScroll, c.scrollAfter) << c.items << " items, " << c.downClicks << " clicks";
    }
    // eight items scrolled twice show entries 2..7: the last row releases entry 7
    overRow(5, 2);
    EXPECT_EQ(equippedWeapon, 7);
    // Three clicks on the up arrow from scroll 2 show that it stops at 0.
    frameWith(CX - 68, CY - 192, 1);
    frameWith(CX - 68, CY - 192, 1);
    frameWith(CX - 68, CY - 192, 1);
    EXPECT_EQ(inventoryScroll, 0);
}

TEST_F(RpgCharacterScreenTest, MenuButtonReturnsToTheMenuAndItsLabelPulses) {
    frameWith(CX + 100, CY - 300, 0);
    EXPECT_NEAR(menuLabelPulse, 0.04f, 1e-6);
    // One hovered frame adds 0.04. After 26 of them the pulse has passed its turning point and is
    // on its way down.
    for (int i = 0; i < 25; ++i) frameWith(CX + 100, CY - 300, 0);
    EXPECT_TRUE(menuLabelFalling);
    EXPECT_EQ(gameScreen, SCREEN_CHARACTER);
    frameWith(CX + 100, CY - 300, 1);
    EXPECT_EQ(gameScreen, SCREEN_MENU);
    // The screen is run directly, although the game is now in the menu, to show that moving the
    // mouse away resets the pulse.
    frameWith(10, 10, 0);
    EXPECT_FLOAT_EQ(menuLabelPulse, 0);
}

TEST_F(RpgCharacterScreenTest, ExperienceBarIsCroppedToTheEarnedFraction) {
    player.level = 2;          // 400 needed
    playerExperience = 100.9f;  // shown as 100
    frameWith(10, 10, 0);
    const RecordedPrimitive* bar = quadWithTexture(textureOf("Res/interface/exp_menu_bar.png"));
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->vertices[0].x, CX + 380);
    // Level 2 needs 400, and the experience is cut to 100 first, so the bar shows a quarter: 26
    // pixels of a full 104. Its s ends at the same quarter, which keeps the picture's scale.
    EXPECT_DOUBLE_EQ(bar->vertices[2].x - bar->vertices[0].x, 26);
    EXPECT_FLOAT_EQ(bar->vertices[2].s, 0.25f) << "cropped, not squeezed";
    player.level = 0;  // a hand-edited save: no division by zero
    frameWith(10, 10, 0);
    EXPECT_EQ(quadWithTexture(textureOf("Res/interface/exp_menu_bar.png")), nullptr);
}

TEST_F(RpgCharacterScreenTest, TooltipListsOnlyStatsOfOneOrMore) {
    ASSERT_TRUE(give({18}));  // sword of speed: at, hp, hp reg, st reg
    frameWith(10, 10, 0);
    size_t without = glRecord.primitives.size();
    overRow(0, 0);
    // the tooltip adds the name, the rarity and four stat lines in white
    int whiteLines = 0;
    // A line is counted at its first glyph, which stands exactly at CX + 242, when its y differs
    // from the line before. The start value -1 matches no line, so the first one counts too.
    double lastY = -1;
    for (const RecordedPrimitive& p : glRecord.primitives) {
        if (!(p.r == 1 && p.g == 1 && p.b == 1) || p.vertices.empty()) continue;
        if (p.vertices[0].x < CX + 242 || p.vertices[0].x > CX + 400) continue;
        if (p.vertices[0].y != lastY && p.vertices[0].x == CX + 242) {
            ++whiteLines;
            lastY = p.vertices[0].y;
        }
    }
    EXPECT_GT(glRecord.primitives.size(), without);
    EXPECT_EQ(whiteLines, 6);
}

// The pulse rests at 2 away from the button and grows by 0.05 in a hovered frame. Only the press
// returns true and switches the screen.
TEST_F(RpgCharacterScreenTest, TitleMenuCharacterButton) {
    gameScreen = SCREEN_MENU;
    mouseX = 10;
    mouseY = 10;
    EXPECT_FALSE(drawCharacterButton());
    EXPECT_FLOAT_EQ(inventoryButtonPulse, 2);
    mouseX = 1180;
    mouseY = 420;
    EXPECT_FALSE(drawCharacterButton());
    EXPECT_FLOAT_EQ(inventoryButtonPulse, 2.05f);
    mouseClick = 1;
    EXPECT_TRUE(drawCharacterButton());
    EXPECT_EQ(gameScreen, SCREEN_CHARACTER);
    mouseClick = 0;
}

}  // namespace
