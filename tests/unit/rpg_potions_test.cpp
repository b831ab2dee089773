/*
 * Checks the potion slot: stepping through the consumables, drinking the selected one, and drawing
 * the slot's frame and icon. Most tests fill the bag, set key or joystick flags and call
 * runPotionSlot once per frame; the effects are tested through drinkPotion directly. Drinking
 * removes the entry and moves later ones down, so bag order, potionSelection and the icon have to
 * stay in step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/textures.h"
#include "rpg_support.h"

namespace {

class RpgPotionSlotTest : public ::testing::Test {
protected:
    // The record is cleared last, so that an empty one really means the slot drew nothing.
    void SetUp() override {
        resetRpgState();
        loadAllTextures();
        resetGlRecord();
    }
    std::vector<std::string> bagNames() {
        std::vector<std::string> names;
        for (int k = 0; k < bagCount[BAG_CONSUMABLES]; ++k) names.push_back(bagName[BAG_CONSUMABLES][k]);
        return names;
    }
    // the picture drawn at the slot's icon place, 0 when none
    unsigned slotIcon() {
        // The icon is recognised by its width of 76, measured from the left corner to the opposite
        // one; the frame picture has another width.
        for (const RecordedPrimitive& p : glRecord.primitives)
            if (p.textured && p.vertices.size() == 4 && p.vertices[2].x - p.vertices[0].x == 76) return p.texture;
        return 0;
    }
};

// The selection keeps its index, which then points at the next potion. Only after drinking the
// last entry does it step back, from 2 to 1, to stay within the bag.
TEST_F(RpgPotionSlotTest, SelectionAfterDrinkingAOrBOrC) {
    // A, B, C are the three catalog potions
    const std::string a = "regeneration potion st", b = "healing potion", c = "energy potion";
    struct Case {
        int selected;
        std::vector<std::string> left;
        int selectionAfter;
    } cases[] = {
        {0, {b, c}, 0},
        {1, {a, c}, 1},
        {2, {a, b}, 1},
    };
    for (const Case& k : cases) {
        resetInventory();
        ASSERT_TRUE(give({0, 1, 2}));
        potionSelection = k.selected;
        pressedR = true;
        runPotionSlot();
        EXPECT_EQ(bagNames(), k.left) << "drinking entry " << k.selected;
        EXPECT_EQ(potionSelection, k.selectionAfter) << "drinking entry " << k.selected;
    }
}

// The drink is handled before the icon is drawn, so the same frame already shows the energy potion
// that moved up to entry 0.
TEST_F(RpgPotionSlotTest, DrinkingTheFirstShowsTheNextOne) {
    ASSERT_TRUE(give({1, 2}));
    pressedR = true;
    runPotionSlot();
    EXPECT_EQ(slotIcon(), textureOf("Res/interface/potion_2.png"));
}

TEST_F(RpgPotionSlotTest, EffectsOfEachTag) {
    // The tag of entry 2 is changed before the fourth potion is added, so that one keeps its own
    // "reg_st". Each drink removes entry 0, so drinkPotion(0) takes the four in order: healing 72
    // + 40, energy 80 + 30, then the two timed ones.
    ASSERT_TRUE(give({1, 2, 0}));
    bagTag[BAG_CONSUMABLES][2] = "reg_hp";  // no catalog entry has it, the slot knows it
    ASSERT_TRUE(give({0}));
    player.hp = 72;
    player.maxHp = 72;
    drinkPotion(0);
    EXPECT_FLOAT_EQ(player.hp, 112) << "healing is not capped at maxHp";
    player.st = 80;
    drinkPotion(0);
    EXPECT_FLOAT_EQ(player.st, 110) << "the player update cuts stamina back, not the potion";
    drinkPotion(0);
    EXPECT_EQ(player.hpPotionTicks, 30);
    // -1 is the idle value: the hit point potion must not start the stamina one.
    EXPECT_EQ(player.stPotionTicks, -1);
    drinkPotion(0);
    EXPECT_EQ(player.stPotionTicks, 30);
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], 0);
    EXPECT_EQ(potionSelection, 0);
}

TEST_F(RpgPotionSlotTest, KeysStepWithinTheBagAndHeldJoystickButtonsRepeat) {
    ASSERT_TRUE(give({0, 1, 2}));
    pressedE = true;  // previous at the first
    runPotionSlot();
    EXPECT_EQ(potionSelection, 0);
    pressedE = false;
    // Four presses over three potions would pass the end if the selection were not held at 2.
    for (int i = 0; i < 4; ++i) {
        pressedQ = true;
        runPotionSlot();
    }
    EXPECT_EQ(potionSelection, 2) << "next stops at the last potion";
    pressedQ = false;
    joyE = true;  // held: one step every frame
    runPotionSlot();
    runPotionSlot();
    EXPECT_EQ(potionSelection, 0);
    joyE = false;
    // Two frames with the joystick button held drink two of the three potions.
    joyR = true;
    runPotionSlot();
    runPotionSlot();
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], 1);
    joyR = false;
    // Drinking clears heldR. With the bag empty nothing is drunk, and the flag stays, as the next
    // test shows.
    heldR = true;
    pressedR = true;
    runPotionSlot();
    EXPECT_FALSE(heldR) << "the next key-down of R is needed for the next potion";
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], 0);
}

TEST_F(RpgPotionSlotTest, NoPotionNoSlotAndNoEffect) {
    pressedR = pressedQ = true;
    heldR = true;
    runPotionSlot();
    EXPECT_TRUE(glRecord.primitives.empty());
    EXPECT_TRUE(heldR);
    EXPECT_EQ(potionSelection, 0);
}

TEST_F(RpgPotionSlotTest, FramePictureFollowsTheHeldKeysAtTheViewCorner) {
    ASSERT_TRUE(give({1}));
    viewLeft = 1000;
    viewTop = 200;
    // When several keys are held, Q decides before E, and E before R. Only the held flags are set
    // here, so no potion is drunk and the icon stays the same throughout.
    struct Case {
        bool q, e, r;
        const char* picture;
    } cases[] = {
        {false, false, false, "Res/interface/potion_slot_1.png"},
        {true, true, true, "Res/interface/potion_slot_3.png"},
        {false, true, true, "Res/interface/potion_slot_2.png"},
        {false, false, true, "Res/interface/potion_slot_4.png"},
    };
    for (const Case& c : cases) {
        resetGlRecord();
        heldQ = c.q;
        heldE = c.e;
        heldR = c.r;
        runPotionSlot();
        ASSERT_GE(glRecord.primitives.size(), 2u);
        // The frame picture is drawn before the icon. Its left edge is the view's left plus 1280 -
        // 142, which is 2138 here, so it follows the camera.
        const RecordedPrimitive& frame = glRecord.primitives[0];
        EXPECT_EQ(frame.texture, textureOf(c.picture)) << c.picture;
        EXPECT_DOUBLE_EQ(frame.vertices[0].x, 1000 + 1280 - 142);
        EXPECT_DOUBLE_EQ(frame.vertices[0].y, 200);
        EXPECT_EQ(slotIcon(), textureOf("Res/interface/potion_1.png"));
    }
}

}  // namespace
