/*
 * Checks the item catalog: its names in both languages, the order and rules of its entries, its
 * icons, and lookup by exact name. Names are fixed when buildItemCatalog runs, so language has to
 * be set before the build, while rarityLabel reads it at each call. An item's position in the
 * catalog is its identity, and other tests hand out items by these numbers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/settings.h"
#include "platform/system.h"
#include "player/player.h"
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/rpg.h"
#include "standins/gl_record.h"

namespace {

class RpgCatalogTest : public ::testing::Test {
protected:
    // Language and catalog are globals, so both go back to English for the tests that follow.
    void TearDown() override {
        language = "english";
        buildItemCatalog();
    }
};

// Only the exact word "english" selects English; another case or an empty setting gives Russian.
// The expected text goes through cp1251 because the catalog holds its Russian names in that code
// page, and plain ASCII passes through unchanged.
TEST_F(RpgCatalogTest, NamesFollowTheStartUpLanguageExactly) {
    struct Case {
        const char* language;
        const char* healingPotion;
    } cases[] = {
        {"english", "healing potion"},
        {"russian", "зелье восстановления"},
        {"English", "зелье восстановления"},
        {"", "зелье восстановления"},
    };
    for (const Case& c : cases) {
        language = c.language;
        buildItemCatalog();
        EXPECT_EQ(itemName[1], std::string(cp1251(c.healingPotion))) << c.language;
    }
}

TEST_F(RpgCatalogTest, TwentyOneEntriesInTheirOrderWithKindsAndInvariants) {
    language = "english";
    buildItemCatalog();
    ASSERT_EQ(itemCount, 21);
    EXPECT_EQ(itemName[0], "regeneration potion st");
    EXPECT_EQ(itemTag[0], "reg_st");
    EXPECT_EQ(itemStReg[0], 3);
    EXPECT_EQ(itemName[12], "big russian mail");
    EXPECT_EQ(itemHp[12], 120);
    EXPECT_EQ(itemArmor[12], 15);
    EXPECT_EQ(itemHpReg[12], 2);
    EXPECT_EQ(itemName[18], "sword of speed");
    EXPECT_EQ(itemRarity[18], RARITY_LEGENDARY);
    EXPECT_EQ(itemName[20], "vampire sword");
    // Counts the entries of the elven weapon kind; exactly one may exist.
    int kindSix = 0;
    for (int i = 0; i < itemCount; ++i) {
        if (itemKind[i] == KIND_ELVEN_WEAPON) {
            ++kindSix;
            EXPECT_EQ(itemName[i], "elven sword");
        }
        // Potions have no level and are common. Everything else must have an empty tag, as the tag
        // names a potion's effect.
        if (itemKind[i] == KIND_CONSUMABLE) {
            EXPECT_EQ(itemLevel[i], 0) << i;
            EXPECT_EQ(itemRarity[i], RARITY_COMMON) << i;
        } else {
            EXPECT_EQ(itemTag[i], "") << i;
        }
        EXPECT_EQ(itemMp[i], 0);
        EXPECT_EQ(itemMpReg[i], 0);
        EXPECT_EQ(itemSpare[i], 0);
    }
    EXPECT_EQ(kindSix, 1);
}

TEST_F(RpgCatalogTest, IconsComeFromTheItemFolderAndSharedFilesShareATexture) {
    // Cleared so that the list holds the loads of this build only. The 21 items need 11 files, and
    // items with the same file get the same texture number.
    resetGlRecord();
    language = "english";
    buildItemCatalog();
    std::set<std::string> loaded(glRecord.loadedTextures.begin(), glRecord.loadedTextures.end());
    EXPECT_EQ(glRecord.loadedTextures.size(), 11u) << "each icon file is loaded once";
    EXPECT_TRUE(loaded.count("Res/item/potion_type_4.png"));
    EXPECT_TRUE(loaded.count("Res/item/sword_type_3.png"));
    EXPECT_NE(itemTexture[0], 0u);
    EXPECT_EQ(itemTexture[14], itemTexture[19]) << "wooden and elven sword share sword_type_1";
    EXPECT_NE(itemTexture[14], itemTexture[16]);
}

// Case and trailing spaces count, and a name that is not found gives -1, not index 0, which is a
// real item.
TEST_F(RpgCatalogTest, LookupByNameIsExact) {
    language = "english";
    buildItemCatalog();
    EXPECT_EQ(findItemByName("cape"), 8);
    EXPECT_EQ(findItemByName("Cape"), -1);
    EXPECT_EQ(findItemByName("cape "), -1);
    EXPECT_EQ(findItemByName(""), -1);
}

// No rebuild is needed between the two languages. An unknown rarity gives an empty string, not
// null.
TEST_F(RpgCatalogTest, RarityLabelsInBothLanguages) {
    language = "english";
    EXPECT_STREQ(rarityLabel(RARITY_MYTHICAL), "mythical");
    language = "russian";
    EXPECT_STREQ(rarityLabel(RARITY_LEGENDARY), cp1251("легендарный"));
    EXPECT_STREQ(rarityLabel(7), "");
}

}  // namespace
