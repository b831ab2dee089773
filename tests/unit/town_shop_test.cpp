/*
 * Tests the merchant's shop from stock to sale: the price formula, the random restocking, buying
 * by clicking a row, and the notice shown afterwards. The slots are parallel arrays holding an
 * item index, a price and copies of the item's name, texture and rarity, and a purchase moves gold
 * into a bag count. Tests either restock from a known seed or fill a slot by hand, run a shop
 * frame, and check the globals, the requested sounds and the recorded drawing. The window needs
 * both the open flag and the merchant's presence to draw.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/system.h"
#include "sound_support.h"
#include "town_support.h"

namespace {

class TownShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetTownState();
        // The reset marks every character absent and closes the shop, so both have to be set after
        // it.
        npcPresent[2] = true;  // the merchant
        shopOpen = true;
    }

    // Window centre of the 1280 × 720 test window.
    static constexpr double cx = 640, cy = 360;

    // One shop frame with a left click in the middle of row s.
    static void clickRow(int s) {
        // Rows repeat every 72 pixels: row 0 is clicked at y 113 and row 3 at y 329, inside its
        // span of 297 to 359.
        clickAt(cx, cy - 247 + 72 * s);
        runShopWindow();
        mouseClick = 0;
    }

    static void stock(int s, const char* name, int price) {
        int i = findItemByName(name);
        // A fatal assertion in a helper returns from the helper only. It keeps a missing name from
        // indexing the item tables with a negative number, but the calling test carries on.
        ASSERT_GE(i, 0) << name;
        shopItem[s] = i;
        shopPrice[s] = price;
        shopName[s] = itemName[i];
        shopTexture[s] = itemTexture[i];
        shopRarity[s] = itemRarity[i];
    }
};

TEST_F(TownShopTest, PricesGrowWithLevelAndRarity) {
    struct Case {
        const char* item;
        int lowest, highest;
    } cases[] = {
        {"wooden sword", 25, 44},        // common, level 1
        {"cape", 25, 44},                // common, level 1
        {"ring of the cleric", 100, 176},    // rare, level 1
        {"super stick", 100, 176},       // rare, level 1
        {"sword of speed", 6250, 7200},  // legendary, level 5
        {"vampire sword", 2800, 3104},   // mythical, level 7
        {"healing potion", 0, 19},       // level 0
    };
    for (const Case& c : cases) {
        int i = findItemByName(c.item);
        ASSERT_GE(i, 0) << c.item;
        // The table fits (25 × level + roll) × a rarity factor, with rolls from 0 to 19. A rare
        // item of level 1 costs 25 × 4 = 100 up to 44 × 4 = 176, and the level 5 legendary 125 ×
        // 50 = 6250 up to 144 × 50 = 7200.
        EXPECT_EQ(shopPriceOf(i, 0), c.lowest) << c.item;
        EXPECT_EQ(shopPriceOf(i, 19), c.highest) << c.item;
    }
}

TEST_F(TownShopTest, RestockDrawsItemThenPricePerSlotAndCopiesTheEntry) {
    srand(77);
    int expectItem[SHOP_SLOTS], expectRoll[SHOP_SLOTS];
    for (int s = 0; s < SHOP_SLOTS; ++s) {
        // Replays the expected draws in order, item before price within each slot; swapping the
        // two would shift the whole sequence.
        expectItem[s] = rand() % itemCount;
        expectRoll[s] = rand() % 20;
    }
    // The number after the last expected draw. If restocking drew once too often or too seldom,
    // the generator would stand elsewhere and the comparison below would fail.
    int next = rand();
    srand(77);
    restockShop();
    EXPECT_EQ(rand(), next) << "exactly ten draws";
    for (int s = 0; s < SHOP_SLOTS; ++s) {
        int i = expectItem[s];
        EXPECT_EQ(shopItem[s], i);
        EXPECT_EQ(shopPrice[s], shopPriceOf(i, expectRoll[s]));
        EXPECT_EQ(shopName[s], itemName[i]);
        EXPECT_EQ(shopTexture[s], itemTexture[i]);
        EXPECT_EQ(shopRarity[s], itemRarity[i]);
    }
}

TEST_F(TownShopTest, EveryEntryCanBeDrawnAndSlotsMayRepeat) {
    bool seen[ITEM_CAPACITY] = {};
    bool repeated = false;
    for (int seed = 0; seed < 400; ++seed) {
        srand(seed);
        restockShop();
        for (int s = 0; s < SHOP_SLOTS; ++s) {
            seen[shopItem[s]] = true;
            // Compares the slot with the earlier ones of the same stock, so a repeat means two
            // equal slots at one time and not across seeds.
            for (int t = 0; t < s; ++t) repeated = repeated || shopItem[t] == shopItem[s];
        }
    }
    for (int i = 0; i < itemCount; ++i) EXPECT_TRUE(seen[i]) << itemName[i];
    EXPECT_TRUE(repeated);
}

TEST_F(TownShopTest, AClickOnARowBuysWhenTheGoldSuffices) {
    struct Case {
        const char* what;
        int gold, price, clicks;
        int goldAfter, copies;
    } cases[] = {
        {"exactly the price", 30, 30, 1, 0, 1},
        {"one gold short", 29, 30, 1, 29, 0},
        {"twice with enough gold", 100, 30, 2, 40, 2},
        {"the second click short", 50, 30, 2, 20, 1},
        {"a free potion", 0, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        resetTownState();
        npcPresent[2] = true;
        shopOpen = true;
        stock(1, "cape", c.price);
        gold = c.gold;
        // Discards requests left from setting up, so that the later call reports only what the
        // clicks caused.
        takeSoundRequests();
        for (int k = 0; k < c.clicks; ++k) clickRow(1);
        // The result is a set of bits, so two purchases leave the same single bit as one. In the
        // case where the second click falls short, 50 - 30 = 20, the first purchase still accounts
        // for the sound.
        EXPECT_EQ(takeSoundRequests(), c.copies > 0 ? soundBit(SOUND_GOLD_SPENT) : 0u) << c.what;
        EXPECT_EQ(gold, c.goldAfter) << c.what;
        EXPECT_EQ(bagCount[BAG_ARMOR], c.copies) << c.what;
        if (c.copies > 0) {
            EXPECT_EQ(bagName[BAG_ARMOR][0], "cape") << c.what;
            EXPECT_EQ(lastBoughtName, "cape") << c.what;
            EXPECT_EQ(boughtNoticeFrames, 120) << c.what;
        } else {
            EXPECT_EQ(boughtNoticeFrames, 0) << c.what;
        }
        EXPECT_EQ(shopItem[1], findItemByName("cape")) << c.what << ": the slot keeps its item";
        EXPECT_EQ(shopPrice[1], c.price) << c.what;
        EXPECT_TRUE(shopOpen) << c.what;
    }
}

TEST_F(TownShopTest, TheRowUnderThePointerIsTheOneBought) {
    // Both items cost 10, so the gold alone would not tell which row was bought; they go into
    // different bags, and the bag counts do.
    stock(0, "cape", 10);
    stock(3, "wooden sword", 10);
    gold = 100;
    // row 3 spans y from cy - 63 to cy - 1; the gap above it belongs to no row
    clickAt(cx, cy - 70);
    runShopWindow();
    EXPECT_EQ(gold, 100);
    // The point (883, 297) is the top right corner of row 3, which counts as part of the row.
    clickAt(cx + 243, cy - 63);
    runShopWindow();
    EXPECT_EQ(gold, 90);
    EXPECT_EQ(bagCount[BAG_WEAPONS], 1);
    EXPECT_EQ(bagCount[BAG_ARMOR], 0);
    // without a press nothing is bought
    mouseClick = 0;
    runShopWindow();
    EXPECT_EQ(gold, 90);
}

TEST_F(TownShopTest, AFullBagTakesNoGold) {
    stock(0, "cape", 10);
    gold = 50;
    // Only the count is raised, with no entries behind it, which is enough for the purchase to be
    // refused. It goes back to 0 at the end because those entries do not exist.
    bagCount[BAG_ARMOR] = BAG_CAPACITY;
    takeSoundRequests();
    clickRow(0);
    EXPECT_EQ(takeSoundRequests(), 0u);
    EXPECT_EQ(gold, 50);
    EXPECT_EQ(bagCount[BAG_ARMOR], BAG_CAPACITY);
    EXPECT_EQ(boughtNoticeFrames, 0);
    bagCount[BAG_ARMOR] = 0;
}

TEST_F(TownShopTest, TheCloseButtonAndTheMerchantsAbsence) {
    restockShop();
    runShopWindow();
    EXPECT_FALSE(glRecord.primitives.empty());
    // hovering over the close button only swaps its picture
    mouseX = cx - 243 + 80;
    mouseY = cy + 225 + 24;
    // Drops the earlier frame's drawing, so the active picture can only come from the frame with
    // the pointer on the button.
    resetGlRecord();
    runShopWindow();
    TextureHandle active = textureOf("Res/interface/shop/close_rewards_screen_active_1.png");
    bool drawnActive = false;
    for (const RecordedPrimitive& p : glRecord.primitives) drawnActive = drawnActive || p.texture == active;
    EXPECT_TRUE(drawnActive);
    EXPECT_TRUE(shopOpen);
    clickAt(mouseX, mouseY);
    runShopWindow();
    EXPECT_FALSE(shopOpen);

    shopOpen = true;
    // The shop flag stays set here, so the empty record shows that the merchant's absence alone
    // keeps the window from being drawn.
    npcPresent[2] = false;
    resetGlRecord();
    runShopWindow();
    EXPECT_TRUE(glRecord.primitives.empty());
}

TEST_F(TownShopTest, TheShownShopKeepsTheQuestWindowClosed) {
    questWindowOpen = true;
    runShopWindow();
    EXPECT_FALSE(questWindowOpen);
    EXPECT_TRUE(shopOpen);
}

TEST_F(TownShopTest, TheNoticeWaitsForTheBarsThenCountsDown) {
    lastBoughtName = "cape";
    boughtNoticeFrames = 120;
    EXPECT_TRUE(letterboxWantedByTown());
    letterbox = 14;
    drawPurchaseNotice();
    EXPECT_EQ(boughtNoticeFrames, 120);
    EXPECT_TRUE(glRecord.primitives.empty());
    letterbox = 15;
    // The record is not reset between these calls, so it gathers the glyphs of all 120 frames for
    // the count below.
    for (int k = 0; k < 120; ++k) drawPurchaseNotice();
    EXPECT_EQ(boughtNoticeFrames, 0);
    EXPECT_FALSE(letterboxWantedByTown());
    // "you bought - cape": the glyphs of the words, the dash and the name
    std::string text = "you bought - cape";
    size_t perFrame = 0;
    // Counts the characters that draw something: 3 + 6 + 1 + 4 = 14 a frame, or 1680 primitives in
    // all.
    for (unsigned char b : text) perFrame += b != ' ';
    EXPECT_EQ(glRecord.primitives.size(), 120 * perFrame);
    resetGlRecord();
    drawPurchaseNotice();
    EXPECT_TRUE(glRecord.primitives.empty());
}

TEST_F(TownShopTest, ALevelStartClosesBothWindowsAndSilencesTheChatter) {
    questWindowOpen = true;
    chatterSpeaker = 3;
    chatterLine = 2;
    chatterFrames = 90;
    // The shop is already open from the set-up, so together with the quest window both flags are
    // set before the call.
    resetTownLevelState();
    EXPECT_FALSE(shopOpen);
    EXPECT_FALSE(questWindowOpen);
    EXPECT_EQ(chatterSpeaker, 0);
    EXPECT_EQ(chatterFrames, 0);
}

}  // namespace
