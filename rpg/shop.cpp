/*
 * Runs the town shop: restockShop() fills the slots with random catalog items and prices,
 * runShopWindow() draws them and turns clicks into buyShopSlot() calls, and a purchase moves gold
 * out and an item into its bag. Each slot keeps its own copy of name, icon and rarity for drawing,
 * while shopItem holds the catalog index used for buying. A purchase also starts a notice that
 * counts down separately from the window, so it can outlast it.
 */
#include "rpg/shop.h"

#include <cstdlib>

#include "core/input.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/settings.h"
#include "platform/system.h"
#include "render/text.h"
#include "render/textures.h"
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/quests.h"
#include "rpg/rewards.h"
#include "rpg/rpg.h"
#include "story/story.h"
#include "world/world.h"

int gold;

int shopItem[SHOP_SLOTS];
int shopPrice[SHOP_SLOTS];
std::string shopName[SHOP_SLOTS];
TextureHandle shopTexture[SHOP_SLOTS];
int shopRarity[SHOP_SLOTS];

bool shopOpen;

std::string lastBoughtName;
int boughtNoticeFrames;

// The rarity factor applies to the roll as well as the level part. Level 2 with a roll of 7 costs
// 57, or 228 when rare, 912 when mythical and 2850 when legendary.
int shopPriceOf(int catalogIndex, int roll) {
    int price = roll + 25 * itemLevel[catalogIndex];
    switch (itemRarity[catalogIndex]) {
        case RARITY_RARE: return price * 4;
        case RARITY_MYTHICAL: return price * 16;
        case RARITY_LEGENDARY: return price * 50;
        default: return price;
    }
}

void restockShop() {
    for (int s = 0; s < SHOP_SLOTS; ++s) {
        // an empty catalog has nothing to offer (and nothing to take a
        // remainder by): the slot stays empty and no draw is made
        if (itemCount <= 0) {
            shopItem[s] = -1;
            shopPrice[s] = 0;
            shopName[s].clear();
            shopTexture[s] = 0;
            shopRarity[s] = RARITY_COMMON;
            continue;
        }
        // Slots are drawn independently, so the same item can appear twice at different prices.
        int i = rand() % itemCount;
        int roll = rand() % 20;
        shopItem[s] = i;
        shopPrice[s] = shopPriceOf(i, roll);
        shopName[s] = itemName[i];
        shopTexture[s] = itemTexture[i];
        shopRarity[s] = itemRarity[i];
    }
}

// All refusals come before the first change, so a failed purchase leaves gold, bag and notice as
// they were. The slot is not emptied, so the same item can be bought again.
bool buyShopSlot(int s) {
    if (s < 0 || s >= SHOP_SLOTS) return false;
    int i = shopItem[s];
    // Also turns away the -1 of an empty slot before it is used as an index.
    if (i < 0 || i >= itemCount) return false;
    if (gold < shopPrice[s]) return false;
    // a full bag would drop the item: then the gold is not taken either
    if (bagCount[bagOfKind(itemKind[i])] >= BAG_CAPACITY) return false;
    gold -= shopPrice[s];
    requestEffectSound(SOUND_GOLD_SPENT);
    lastBoughtName = shopName[s];
    boughtNoticeFrames = 120;
    addItemToBag(i);
    return true;
}

static void rarityColour(int rarity, float* r, float* g, float* b) {
    switch (rarity) {
        case RARITY_RARE: *r = 0.5f, *g = 0.8f, *b = 0.5f; return;
        case RARITY_MYTHICAL: *r = 0.8f, *g = 0.5f, *b = 0.5f; return;
        case RARITY_LEGENDARY: *r = 0.8f, *g = 0.8f, *b = 0.5f; return;
        default: *r = 1.0f, *g = 1.0f, *b = 1.0f; return;
    }
}

// Compares mouseX and mouseY in window pixels, so callers pass positions without the view offset.
// The edges count as inside.
static bool pointerInside(double left, double top, double right, double bottom) {
    return mouseX >= left && mouseX <= right && mouseY >= top && mouseY <= bottom;
}

// Everything is placed in window pixels around the window's centre and then
// shifted by the view so that the window stays put while the camera moves.
void runShopWindow() {
    // The shop also needs npcPresent[2]; without it the window is neither drawn nor reacts, even
    // with shopOpen set.
    if (!shopOpen || !npcPresent[2]) return;
    questWindowOpen = false;
    float cx = screenWidth / 2, cy = screenHeight / 2;
    float vx = static_cast<float>(viewLeft), vy = static_cast<float>(viewTop);
    drawImage(static_cast<int>(vx + cx - 274), static_cast<int>(vy + cy - 303), 548, 606,
              textureOf("Res/interface/shop/shop_back.png"), 1, 1, 1, 1, 50);
    for (int s = 0; s < SHOP_SLOTS; ++s) {
        // Rows are 64 high and 72 apart, so the gap of 8 keeps a click from hitting two. With cy
        // at 360, row 1 runs from 153 to 217.
        float top = cy - 279 + 72 * s;
        bool over = pointerInside(cx - 243, top, cx + 243, cy - 215 + 72 * s);
        int x = static_cast<int>(vx + cx - 243), y = static_cast<int>(vy + top);
        drawImage(x, y, 64, 64, shopTexture[s], 1, 1, 1, 1, 50);
        drawImage(x, y, 486, 64,
                  textureOf(over ? "Res/interface/shop/menu_1_2.png" : "Res/interface/shop/menu_1.png"), 1, 1, 1, 1,
                  50);
        float r, g, b;
        rarityColour(shopRarity[s], &r, &g, &b);
        int textY = static_cast<int>(vy + cy - 249 + 72 * s);
        drawTextColored(static_cast<int>(vx + cx - 163), textY, 2, shopName[s].c_str(), r, g, b, 1);
        drawTextColored(static_cast<int>(vx + cx + 174), textY, 2, intToText(shopPrice[s]).c_str(), r, g, b, 1);
        // Comes before the purse is drawn, so the new sum shows in the same frame.
        if (over && mouseClick == CLICK_LEFT_DOWN) buyShopSlot(s);
    }
    drawImage(static_cast<int>(vx + cx + 223), static_cast<int>(vy + cy + 241), 32, 32,
              textureOf("Res/interface/shop/gold_1.png"), 1, 1, 1, 1, 50);
    // under the coin; a sum too long for the corner keeps inside the window's rim
    std::string purse = intToText(gold);
    float purseX = cx + 239;
    // The text is centred under the coin at cx + 239 until half its width passes 27 pixels; one 72
    // wide moves its centre to cx + 230.
    if (purseX + textWidth(purse.c_str(), 2) / 2 > cx + 266) purseX = cx + 266 - textWidth(purse.c_str(), 2) / 2;
    drawTextCentered(static_cast<int>(vx + purseX), static_cast<int>(vy + cy + 273), 2, purse.c_str(), 1, 1, 1, 1);
    bool overClose = pointerInside(cx - 243, cy + 225, cx - 243 + 160, cy + 225 + 48);
    drawImage(static_cast<int>(vx + cx - 243), static_cast<int>(vy + cy + 225), 160, 48,
              textureOf(overClose ? "Res/interface/shop/close_rewards_screen_active_1.png"
                                  : "Res/interface/shop/close_rewards_screen_1.png"),
              1, 1, 1, 1, 50);
    // Takes effect from the next call; this frame is still drawn to its end.
    if ((overClose && mouseClick == CLICK_LEFT_DOWN) || pressedBack) shopOpen = false;
    drawImage(static_cast<int>(vx + mouseX), static_cast<int>(vy + mouseY), 24, 24,
              textureOf("Res/interface/kursor.png"), 1, 1, 1, 1, 50);
}

bool letterboxWantedByTown() { return boughtNoticeFrames > 0; }

// The notice waits for the bars to close in fully before it starts counting.
void drawPurchaseNotice() {
    if (boughtNoticeFrames <= 0 || letterbox < 15) return;
    boughtNoticeFrames -= 1;
    std::string text = std::string(pickText("you bought - ", cp1251("вы купили - "))) + lastBoughtName;
    drawNoticeLine(text.c_str(), static_cast<int>(viewTop + screenHeight - 40));
}

// Closes both windows and resets the chatter, but leaves the stock, the gold and a running
// purchase notice alone.
void resetTownLevelState() {
    shopOpen = false;
    questWindowOpen = false;
    resetChatter();
}
