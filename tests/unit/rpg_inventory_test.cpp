/*
 * Checks how catalog items are copied into the bags, removed again, and summed into the player's
 * bonuses once equipped. Items are named by catalog index, and addItemToBag picks the bag from the
 * item's kind. A bag is a set of parallel arrays indexed by bag and entry, and the equipped values
 * are entry indices into them. Catalog, bags and player are globals, so each test starts from a
 * reset state.
 */
#include <gtest/gtest.h>

#include "rpg_support.h"

namespace {

class RpgInventoryTest : public ::testing::Test {
protected:
    void SetUp() override { resetRpgState(); }
    // The catalog arrays are written to in this suite, so they are rebuilt for whatever test runs
    // next.
    void TearDown() override { buildItemCatalog(); }
};

TEST_F(RpgInventoryTest, CopyStoresNegativeStatsAsZeroButKeepsSpare) {
    // a catalog entry with every stat negative or positive, one case per field
    struct Case {
        const char* field;
        int* catalog;
        int (*bag)[BAG_CAPACITY];
        int value, stored;
    } cases[] = {
        {"hp negative", itemHp, bagHp, -5, 0},      {"hp positive", itemHp, bagHp, 7, 7},
        {"st negative", itemSt, bagSt, -3, 0},      {"mp negative", itemMp, bagMp, -1, 0},
        {"at negative", itemAt, bagAt, -2, 0},      {"at positive", itemAt, bagAt, 4, 4},
        {"armor negative", itemArmor, bagArmor, -9, 0}, {"hpReg negative", itemHpReg, bagHpReg, -1, 0},
        {"stReg negative", itemStReg, bagStReg, -4, 0}, {"mpReg negative", itemMpReg, bagMpReg, -6, 0},
        {"spare negative", itemSpare, bagSpare, -7, -7}, {"spare positive", itemSpare, bagSpare, 3, 3},
    };
    for (const Case& c : cases) {
        // Rebuilding undoes the value set by the case before, and emptying the bags makes the new
        // sword entry 0 again.
        buildItemCatalog();
        resetInventory();
        c.catalog[14] = c.value;  // the wooden sword
        ASSERT_TRUE(addItemToBag(14));
        EXPECT_EQ(c.bag[BAG_WEAPONS][0], c.stored) << c.field;
    }
    buildItemCatalog();
    resetInventory();
    ASSERT_TRUE(addItemToBag(0));
    EXPECT_EQ(bagName[BAG_CONSUMABLES][0], "regeneration potion st");
    EXPECT_EQ(bagTag[BAG_CONSUMABLES][0], "reg_st");
    EXPECT_EQ(bagTexture[BAG_CONSUMABLES][0], itemTexture[0]);
    EXPECT_EQ(bagKind[BAG_CONSUMABLES][0], 0);
    EXPECT_EQ(bagRarity[BAG_CONSUMABLES][0], 1000);
}

// Item 19 has a kind of its own but must land beside the wooden sword, as weapon entry 1, and
// count as a weapon when equipped.
TEST_F(RpgInventoryTest, EachKindGoesToItsBagAndTheElvenSwordToTheWeapons) {
    ASSERT_TRUE(give({1, 3, 8, 14, 19}));
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], 1);
    EXPECT_EQ(bagCount[BAG_RINGS], 1);
    EXPECT_EQ(bagCount[BAG_ARMOR], 1);
    EXPECT_EQ(bagCount[BAG_WEAPONS], 2);
    EXPECT_EQ(bagCount[6], 0) << "no tab shows bag 6 and no save keeps it";
    EXPECT_EQ(bagName[BAG_WEAPONS][1], "elven sword");
    EXPECT_EQ(bagKind[BAG_WEAPONS][1], KIND_ELVEN_WEAPON);
    equippedWeapon = 1;
    EXPECT_FLOAT_EQ(sumEquipment().at, 15);
}

// The bag is filled with item 2, so the last name shows that the refused item 1 overwrote nothing.
// itemCount is one past the last valid index.
TEST_F(RpgInventoryTest, AFullBagDropsTheNewItemAndBadIndicesAddNothing) {
    for (int k = 0; k < BAG_CAPACITY; ++k) ASSERT_TRUE(addItemToBag(2));
    EXPECT_FALSE(addItemToBag(1));
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], BAG_CAPACITY);
    EXPECT_EQ(bagName[BAG_CONSUMABLES][BAG_CAPACITY - 1], "energy potion");
    EXPECT_FALSE(addItemToBag(-1));
    EXPECT_FALSE(addItemToBag(itemCount));
}

// Name, hit points and tag live in separate arrays and have to move together; otherwise an entry
// would mix two items. An index past the count changes nothing.
TEST_F(RpgInventoryTest, RemovalShiftsLaterEntriesDown) {
    ASSERT_TRUE(give({0, 1, 2}));
    removeBagEntry(BAG_CONSUMABLES, 0);
    ASSERT_EQ(bagCount[BAG_CONSUMABLES], 2);
    EXPECT_EQ(bagName[BAG_CONSUMABLES][0], "healing potion");
    EXPECT_EQ(bagHp[BAG_CONSUMABLES][0], 40);
    EXPECT_EQ(bagTag[BAG_CONSUMABLES][1], "st");
    removeBagEntry(BAG_CONSUMABLES, 5);  // nothing there
    EXPECT_EQ(bagCount[BAG_CONSUMABLES], 2);
}

TEST_F(RpgInventoryTest, EquipmentSumsAndMaximumHitPoints) {
    // bags: weapons [wooden sword, sword of speed], armour [cape, big russian mail],
    // rings [ring of the cleric, ring of pain]
    ASSERT_TRUE(give({14, 18, 8, 12, 3, 7}));
    // The four slots hold bag entries, not catalog indices. Maximum hit points are 72 at level 1,
    // 8 more for each further level, plus the bonus: level 2 with everything gives 80 + 155 = 235.
    // Attack in that case is 12 from the sword and 9 from the rings. Each ring slot counts
    // separately, so the same ring in both doubles its values.
    struct Case {
        const char* what;
        int weapon, armor, ring, ring2, level;
        float hp, at, armor_, hpRegen, stRegen;
        int maxHp;
    } cases[] = {
        {"nothing equipped", -1, -1, -1, -1, 1, 0, 0, 0, 0, 0, 72},
        {"big russian mail at level 1", -1, 1, -1, -1, 1, 120, 0, 15, 2, 0, 192},
        {"level 3 with the cape", -1, 0, -1, -1, 3, 10, 0, 3, 0, 0, 98},
        {"sword of speed", 1, -1, -1, -1, 1, 20, 12, 0, 1, 1, 92},
        {"both rings, the second from a save", -1, -1, 0, 1, 1, 15, 9, 7, 1, 0, 87},
        {"everything", 1, 1, 0, 1, 2, 155, 21, 22, 4, 1, 235},
        {"indices beyond the bags count as nothing", 2, 7, 2, 2499, 1, 0, 0, 0, 0, 0, 72},
        {"the same ring twice", -1, -1, 1, 1, 1, 30, 16, 14, 0, 0, 102},
    };
    for (const Case& c : cases) {
        equippedWeapon = c.weapon;
        equippedArmor = c.armor;
        equippedRing = c.ring;
        equippedRing2 = c.ring2;
        player.level = c.level;
        // The same player goes through every case, so the bonuses must be set anew and not added
        // up: after 120 from the mail, the cape alone must give 10.
        applyEquipmentBonuses(player);
        EXPECT_FLOAT_EQ(player.bonusHp, c.hp) << c.what;
        EXPECT_FLOAT_EQ(player.bonusAt, c.at) << c.what;
        EXPECT_FLOAT_EQ(player.bonusArmor, c.armor_) << c.what;
        EXPECT_FLOAT_EQ(player.bonusHpRegen, c.hpRegen) << c.what;
        EXPECT_FLOAT_EQ(player.bonusStRegen, c.stRegen) << c.what;
        EXPECT_FLOAT_EQ(player.bonusSt + player.bonusMp + player.bonusMpRegen, 0) << c.what;
        EXPECT_EQ(player.maxHp, c.maxHp) << c.what;
    }
}

}  // namespace
