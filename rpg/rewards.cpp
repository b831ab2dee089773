/*
 * Hands out loot from chests during a level and from three scrolls at its end, both through
 * rollReward(), which grants the gold, item or experience at once and leaves a text and icon in
 * the slot for display. While rewardsPending is set, chests pay out; the first frame of the reward
 * screen clears it and rolls the scrolls, so that happens once per level. Experience gathers in
 * pendingExperience, and countUpExperience() moves it into the bar frame by frame. When it reaches
 * zero and the scrolls have faded, the continue buttons unlock map points, open the next scene and
 * save.
 */
#include "rpg/rewards.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/input.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/settings.h"
#include "enemies/enemies.h"
#include "platform/system.h"
#include "player/player.h"
#include "render/text.h"
#include "render/textures.h"
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/potions.h"
#include "rpg/quests.h"
#include "rpg/rpg.h"
#include "rpg/shop.h"
#include "ui/ui.h"
#include "world/world.h"

// Gold goes to the purse and, while the gold quest runs, to its progress.
static void creditGold(int amount) {
    gold += amount;
    addQuestProgress(QUEST_SCROLL_GOLD, amount);
}

// An itemRarity value works as a chance out of 1000, so a larger value means a more common item.
// With a value of 600, an item at or below the level passes on rolls 0 to 599; two levels above it
// the penalty is 500 and only 0 to 99 pass, and then only if gate is at least 2.
bool lootAccepted(int i, int roll, int level, int gate) {
    int r = roll;
    if (itemLevel[i] > level) r += 250 * (itemLevel[i] - level);
    return r < itemRarity[i] && itemLevel[i] <= level + gate;
}

bool rollReward(int slot, int gate, int level) {
    // the amounts divide by multiples of the level; a level below 1 can only
    // come from a hand-edited save and rolls as level 1
    int L = level < 1 ? 1 : level;
    // One roll in five tries for an item, two give gold and two give experience. Gold and
    // experience succeed at once, so another attempt is needed only when the catalog is empty or
    // 1000 item tries were all refused.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        int k = rand() % 5;
        if (k == 0) {
            if (itemCount <= 0) continue;
            for (int tries = 0; tries < 1000; ++tries) {
                int i = rand() % itemCount;
                int roll = rand() % 1000;
                if (lootAccepted(i, roll, L, gate)) {
                    rewardText[slot] = itemName[i];
                    rewardIcon[slot] = itemTexture[i];
                    addItemToBag(i);
                    return true;
                }
            }
        } else if (k <= 2) {
            // The sum is truncated after the addition, so the half from 1.5 still counts: level 1
            // gives 1 to 3 gold, level 2 gives 3 to 8, level 3 gives 4 to 12.
            int amount = static_cast<int>(rand() % static_cast<int>(3 * L) + 1.5 * L);
            creditGold(amount);
            rewardText[slot] = std::string(pickText("gold ", cp1251("золото "))) + intToText(amount);
            rewardIcon[slot] = textureOf("Res/interface/shop/gold_1.png");
            return true;
        } else {
            // Level 2 gives 6 to 25 points.
            int amount = static_cast<int>(rand() % static_cast<int>(10 * L) + 3 * L);
            // the announced amount is really earned: it is counted into the bar
            // on the next reward screen together with the level's own bonus
            pendingExperience += amount;
            rewardText[slot] = std::string(pickText("experience ", cp1251("опыт "))) + intToText(amount);
            rewardIcon[slot] = textureOf("Res/interface/exp.png");
            return true;
        }
    }
    return false;
}

// ---- chests ---------------------------------------------------------------

// Reach is measured between the centre of the heroine's body and the centre
// of the chest as drawn. Her recorded position is the corner of a 600-pixel
// picture whose top lies 352 pixels above the top of a chest standing on the
// same ground, so a chest measured from there could never be reached.
bool chestInReach(int k) {
    float dx = static_cast<float>(playerBodyCenterX(player) - (chestX[k] + CHEST_WIDTH / 2));
    float dy = static_cast<float>(playerBodyCenterY(player) - (chestY[k] + CHEST_HEIGHT / 2));
    return static_cast<float>(std::sqrt(dx * dx + dy * dy)) < CHEST_REACH;
}

void runChests() {
    TextureHandle sheet = textureOf("Res/animation/chest.png");
    for (int k = 0; k < chestCount; ++k) {
        drawSpriteByCounter(chestX[k], chestY[k], CHEST_WIDTH, CHEST_HEIGHT, 0, 8, 8, 1, sheet, 1, 1, 1, 1, 50, 4,
                            &chestFrameCounter[k]);
        // Each picture lasts four counts. The counter stops at 28, where the picture number
        // becomes 7, so an opened chest rests on its last picture instead of looping.
        if (chestOpened[k] && (chestFrameCounter[k] / 4) % 8 < 7) chestFrameCounter[k] += 1;
        // The key is tested as held, not as newly pressed, so the opened flag is what keeps one
        // chest from paying again on the next frame.
        if (!chestOpened[k] && chestInReach(k) && (heldE || joyE)) {
            chestOpened[k] = 1;
            requestEffectSound(SOUND_CHEST_OPEN);
            // Once the end-of-level rewards are rolled a chest still opens with its sound, but
            // gives nothing.
            if (rewardsPending) {
                rollReward(0, 2, player.level);
                // Copied because slot 0 is shared with the first scroll and with later chests,
                // while the notice stays up for 120 counted frames.
                lastRewardText = rewardText[0];
                rewardNoticeFrames = 120;
            }
        }
    }
}

void drawNoticeLine(const char* text, int top) {
    int x = static_cast<int>(screenWidth / 2 - 200);
    int right = static_cast<int>(screenWidth - 8 - textWidth(text, 2));
    // The right edge is applied first and the left margin last, so a text wider than the window
    // starts at 8 and keeps its beginning visible. In a window 1280 wide a line starts at 440, but
    // one 1000 pixels long is moved to 272.
    if (x > right) x = right;
    if (x < 8) x = 8;
    drawTextColored(viewLeft + x, top, 2, text, 0.8f, 1.0f, 0.6f, 1);
}

bool letterboxWantedByRpg() { return rewardNoticeFrames > 0; }

void drawRewardNotice() {
    // The count stands still until letterbox reaches 15, and letterboxWantedByRpg() stays true
    // meanwhile, so no notice time is lost while the bars are still coming in.
    if (rewardNoticeFrames <= 0 || letterbox < 15) return;
    rewardNoticeFrames -= 1;
    std::string text = std::string(pickText("you received - ", cp1251("вы получили - "))) + lastRewardText;
    // a purchase announced at the same time keeps the bottom row
    int row = boughtNoticeFrames > 0 ? 62 : 40;
    drawNoticeLine(text.c_str(), static_cast<int>(viewTop + screenHeight - row));
}

// ---- the reward screen ------------------------------------------------------

void countUpExperience() {
    if (expCountTimer >= 0) {
        expCountTimer -= 1;
        return;
    }
    float n = static_cast<float>(player.level * player.level * 100);
    // After the wait the timer runs from -1 down to -180, so the divisor falls from 239 to 60 and
    // the count speeds up: 120 pending points move by about 0.5 on the first step and by 2 at full
    // speed.
    float d = 240 - std::fabs(expCountTimer);
    float step = pendingExperience / d;
    if (playerExperience + step < n) {
        // A step is a fraction of what is left, so steps alone would shrink without ending. The
        // last point or less is moved whole, which gives the exact zero that
        // continueButtonsShown() tests for.
        if (pendingExperience <= 1) {
            playerExperience += pendingExperience;
            pendingExperience = 0;
        } else {
            playerExperience += step;
            pendingExperience -= step;
        }
    } else if (playerExperience + pendingExperience / 60 >= n) {
        // At most one level is gained per call. The bar restarts at 0 and what is still pending
        // counts on against the new level's limit, for example 900 at level 3 after 400 at level
        // 2.
        player.level += 1;
        requestEffectSound(SOUND_LEVEL_UP);
        pendingExperience = pendingExperience - step - (n - playerExperience);
        playerExperience = 0;
    }
    if (expCountTimer > -180) expCountTimer -= 1;
}

// Overwrites locationIndex, so a caller that still needs the finished location must read it
// beforehand.
static void openSceneOf(int location) {
    locationIndex = location;
    locationMapOpen = false;
    storySceneOpen = true;
    gameScreen = SCREEN_MENU;
    fadeFrames = 0;
}

static void drawScrolls(float cx, float cy) {
    // Left edges relative to the window's centre: three pictures 256 wide with gaps of 16,
    // spanning -400 to 400.
    static const int offsets[REWARD_SLOTS] = {-400, -128, 144};
    TextureHandle strip = textureOf("Res/animation/scroll.png");
    for (int k = 0; k < REWARD_SLOTS; ++k) {
        float x = viewLeft + cx + offsets[k];
        float y = viewTop + cy - 128;
        bool over = mouseWorldX > x && mouseWorldX < x + 256 && mouseWorldY > y && mouseWorldY < y + 256;
        // Two counts per picture. Under the pointer the counter climbs until picture 26; with the
        // pointer away, or once the scroll is opened, it runs back to 0.
        int frame = (scrollHover[k] / 2) % 27;
        if (over && !scrollOpened[k]) {
            if (frame < 26) scrollHover[k] += 1;
        } else if (scrollHover[k] > 0) {
            scrollHover[k] -= 1;
        }
        float alpha = scrollOpened[k] ? 1 - scrollFade[k] / 20 : 1;
        drawSpriteByCounter(x, y, 256, 256, 0, 27, 27, 1, strip, 1, 1, 1, alpha, 50, 2, &scrollHover[k]);
        if (over && !scrollOpened[k] && (scrollHover[k] / 2) % 27 == 26) {
            const char* caption = pickText("you got an item", cp1251("вы получили предмет"));
            drawTextCentered(static_cast<int>(x + 128), static_cast<int>(viewTop + cy + 128), 2, caption, 1, 1, 1, 1);
        }
        // A click works before the scroll has fully unrolled. It only reveals the reward, which
        // rollReward() has already granted.
        if (over && mouseClick == CLICK_LEFT_DOWN) scrollOpened[k] = true;
        if (!scrollOpened[k]) continue;
        // The icon and text wait until the scroll has faded out over 20 frames.
        if (scrollFade[k] < 20) {
            scrollFade[k] += 1;
            continue;
        }
        // The pulse goes 0 to 8 and back in steps of 0.25, 32 frames each way, which makes the
        // icon swell from 128 to 160 pixels around a fixed centre.
        if (!scrollPulseFalling[k]) {
            scrollPulse[k] += 0.25f;
            if (scrollPulse[k] >= 8) scrollPulseFalling[k] = true;
        } else {
            scrollPulse[k] -= 0.25f;
            if (scrollPulse[k] <= 0) scrollPulseFalling[k] = false;
        }
        float size = (scrollPulse[k] + 32) * 4;
        drawImage(static_cast<int>(x + 128 - size / 2), static_cast<int>(viewTop + cy - size / 2), size, size,
                  rewardIcon[k], 1, 1, 1, 1, 50);
        // a long name takes two lines, each kept inside the window and clear
        // of the next scroll's text
        TextLines lines = wrapText(rewardText[k].c_str(), 2, 240);
        float centre = x + 128, half = 0;
        // Half the widest line at 6 pixels a character: 20 characters give 120, so the centre
        // stays at least 128 pixels from either window edge.
        for (int i = 0; i < lines.count; ++i) half = std::max(half, lines.length[i] * 6.0f);
        centre = std::max(centre, static_cast<float>(viewLeft + 8 + half));
        centre = std::min(centre, static_cast<float>(viewLeft + screenWidth - 8 - half));
        drawTextLines(static_cast<int>(centre), static_cast<int>(viewTop + cy + 96), 2, lines, lineStep(2), true, 1, 1, 1,
                      1);
    }
}

static void drawExperienceBar(float cx) {
    drawImage(static_cast<int>(viewLeft + cx - 256), static_cast<int>(viewTop + screenHeight - 160), 512, 64,
              textureOf("Res/interface/exp_bar.png"), 1, 1, 1, 1, 50);
    float n = static_cast<float>(player.level * player.level * 100);
    if (playerExperience != 0 && n > 0) {
        // The filled part is proportional: 100 points at level 2, where 400 are needed, draw 108
        // of the 432 pixels.
        float f = playerExperience / n;
        if (f > 1) f = 1;
        if (f > 0)
            drawSpriteFirst(static_cast<int>(viewLeft + cx - 216), static_cast<int>(viewTop + screenHeight - 140), 432 * f,
                            24, 1 - f, 0, 1, 1, textureOf("Res/interface/exp_bar_2.png"), 1, 1, 1, 1, 50);
    }
}

// The pointer test takes its left side from the window's edge and not from x, so x must be that
// same edge, as both calls pass it. The label below the picture does not react to clicks.
static bool continueButton(float x, float y, const char* label) {
    bool over = mouseWorldX > viewLeft + screenWidth - 144 && mouseWorldY > y && mouseWorldY < y + 64;
    float shade = over ? 0.5f : 1.0f;
    drawImage(static_cast<int>(x - 8), static_cast<int>(y - 8), 152, 100, textureOf("Res/interface/continue_back.png"),
              1, 1, 1, 1, 50);
    drawImage(static_cast<int>(x), static_cast<int>(y), 128, 64, textureOf("Res/interface/continue.png"), shade, shade,
              shade, 1, 50);
    drawText(static_cast<int>(x), static_cast<int>(y + 64), 2, label);
    return over && mouseClick == CLICK_LEFT_DOWN;
}

// scrollFade only rises on an opened scroll, so this also requires a click on each of the three.
bool continueButtonsShown() {
    for (int k = 0; k < REWARD_SLOTS; ++k)
        if (scrollFade[k] < 20) return false;
    return pendingExperience == 0;
}

void runRewardScreen() {
    if (!allEnemiesDefeated || !nearEndFlag) return;
    if (rewardsPending) {
        // Cleared before rolling, so later frames of the same screen do not grant the rewards
        // again.
        rewardsPending = false;
        // An index below 1 counts as 1, since 0 would make the remainder below divide by zero.
        // Location 3 gives 36 to 110 points, added to what chests left pending.
        int location = locationIndex < 1 ? 1 : locationIndex;
        pendingExperience += rand() % (25 * location) + 4 * location * location;
        for (int k = 0; k < REWARD_SLOTS; ++k) rollReward(k, 1, player.level);
    }
    float cx = screenWidth / 2, cy = screenHeight / 2;
    drawRect(static_cast<float>(viewLeft), static_cast<float>(viewTop), screenWidth, screenHeight, 0.4f, 0.4f, 0.4f, 0.75f,
             false, 0, 0, 0, 0, 50);
    drawImage(static_cast<int>(viewLeft + cx - 432), static_cast<int>(viewTop + cy - 160), 864, 312,
              textureOf("Res/interface/rewards_back.png"), 1, 1, 1, 1, 50);
    drawImage(static_cast<int>(viewLeft + cx - 272), static_cast<int>(viewTop + screenHeight - 204), 544, 144,
              textureOf("Res/interface/rewards_bar_back.png"), 1, 1, 1, 1, 50);
    drawScrolls(cx, cy);
    // under the scrolls, or, where that would run into the level and the bar
    // (windows less than about 1000 pixels high), under the bar
    float captionY = cy + 256;
    // A window 900 high puts the caption at 706, too close to the bar, so it moves to 812; at 1080
    // it stays at 796 and gets its plate.
    if (captionY + 18 > screenHeight - 200) captionY = screenHeight - 88;
    else  // on its own plate between the scrolls and the bar
        drawImage(static_cast<int>(viewLeft + cx - 228), static_cast<int>(viewTop + captionY - 26), 456, 70,
                  textureOf("Res/interface/label_plate.png"), 1, 1, 1, 1, 50);
    drawTextCentered(static_cast<int>(viewLeft + cx), static_cast<int>(viewTop + captionY), 2,
                     pickText("click on scrolls", cp1251("кликните на свитки")), 1, 1, 1, 1);
    drawExperienceBar(cx);
    countUpExperience();
    std::string level = pickText("level ", cp1251("уровень ")) + intToText(player.level);
    drawText(static_cast<int>(viewLeft + cx - 216), static_cast<int>(viewTop + screenHeight - 196), 3, level.c_str());
    if (continueButtonsShown()) {
        float x = viewLeft + screenWidth - 144;
        // Kept because openSceneOf() changes locationIndex.
        int current = locationIndex;
        std::string label = pickText("location ", cp1251("локация ")) + intToText(current + 1);
        bool nextClicked = continueButton(x, viewTop + cy - 16, label.c_str());
        // continueButton() also draws, so the && keeps the city button off the screen everywhere
        // except at location 3.
        bool cityClicked = current == 3 && continueButton(x, viewTop + cy + 112, pickText("city", cp1251("город")));
        if (nextClicked) {
            // after the boss there is no next location: the button only saves
            if (current != 7) {
                // Unlocking and switching come before saveGame(), so the save is made with the new
                // location already set.
                unlockAfterLocation(current);
                openSceneOf(current + 1);
            }
            saveGame();
        } else if (cityClicked) {
            unlockAfterLocation(current);
            openSceneOf(8);
            saveGame();
        }
    }
    drawImage(static_cast<int>(mouseWorldX), static_cast<int>(mouseWorldY), 24, 24, textureOf("Res/interface/kursor.png"),
              1, 1, 1, 1, 50);
}
