// The character screen, opened from the title menu: the heroine's level and
// experience, the four item tabs, tooltips and equipping by a click.
#include <string>

#include "core/input.h"
#include "core/screen.h"
#include "core/settings.h"
#include "platform/system.h"
#include "player/player.h"
#include "render/text.h"
#include "render/textures.h"
#include "rpg/inventory.h"
#include "rpg/items.h"
#include "rpg/rewards.h"
#include "rpg/rpg.h"

namespace {

// The left edge of the column of the name plate and the tooltip panel, from
// the screen's centre.
float rightColumn = 230;

// tab 1..4 → bag and equipment index (tab 4, the potions, equips nothing)
int bagOfTab(int tab) {
    switch (tab) {
        case 1: return BAG_WEAPONS;
        case 2: return BAG_ARMOR;
        case 3: return BAG_RINGS;
    }
    return BAG_CONSUMABLES;
}

int* equipmentOfTab(int tab) {
    switch (tab) {
        case 1: return &equippedWeapon;
        case 2: return &equippedArmor;
        case 3: return &equippedRing;
    }
    return nullptr;
}

bool pointerInside(float left, float top, float right, float bottom) {
    return mouseX > left && mouseX < right && mouseY > top && mouseY < bottom;
}

void drawTabs(float cx, float cy) {
    static const char* const normal[4] = {"Res/interface/menu_3.png", "Res/interface/menu_5.png",
                                          "Res/interface/menu_4.png", "Res/interface/menu_12.png"};
    static const char* const selected[4] = {"Res/interface/menu_3_2.png", "Res/interface/menu_5_2.png",
                                            "Res/interface/menu_4_2.png", "Res/interface/menu_12_2.png"};
    for (int t = 1; t <= 4; ++t) {
        float x = cx - 342 + 78 * (t - 1);
        float y = cy - 328;
        bool over = pointerInside(x, y, x + 78, y + 100);
        float tint = over ? 0.8f : 1.0f;
        drawImage(static_cast<int>(x), static_cast<int>(y), 78, 100,
                  textureOf(inventoryTab == t ? selected[t - 1] : normal[t - 1]), tint, tint, tint, 1, 50);
        if (over && mouseClick == CLICK_LEFT_DOWN) {
            inventoryTab = t;
            inventoryScroll = 0;
        }
    }
}

void drawMenuButton(float cx, float cy) {
    float x = cx - 30, y = cy - 328;
    drawImage(static_cast<int>(x), static_cast<int>(y), 284, 72, textureOf("Res/menu/menu_button.png"), 1, 1, 1, 1, 50);
    bool over = pointerInside(x, y, x + 284, y + 72);
    if (over) {
        if (!menuLabelFalling) {
            menuLabelPulse += 0.04f;
            if (menuLabelPulse >= 0.8f) menuLabelFalling = true;
        } else {
            menuLabelPulse -= 0.04f;
            if (menuLabelPulse <= 0) menuLabelFalling = false;
        }
    } else {
        menuLabelPulse = 0;
        menuLabelFalling = false;
    }
    float p = menuLabelPulse;
    drawTextCentered(static_cast<int>(x + 142), static_cast<int>(y + 24 - 4 * p), 3 + p,
                     pickText("menu", cp1251("меню")), 1, 1, 1, 1);
    // east on the pad backs out as the button does
    if ((over && mouseClick == CLICK_LEFT_DOWN) || pressedBack) gameScreen = SCREEN_MENU;
}

void drawTooltip(float cx, float cy, int bag, int k) {
    int x = static_cast<int>(cx + rightColumn + 12);
    // a name too long for the panel takes two lines and moves the rest down
    TextLines name = wrapText(bagName[bag][k].c_str(), 2, 248);
    drawTextLines(x, static_cast<int>(cy - 106), 2, name, 24, false, 1, 1, 1, 1);
    int y = static_cast<int>(cy - 82 + 24 * (name.count - 1));
    drawTextColored(x, y, 2, rarityLabel(bagRarity[bag][k]), 1, 1, 1, 1);
    const char* const labels[8] = {"at: ", "armor: ", "hp: ", "st: ", "mp: ", "hp reg: ", "st reg: ", "mp reg: "};
    const int values[8] = {bagAt[bag][k],    bagArmor[bag][k], bagHp[bag][k],    bagSt[bag][k],
                           bagMp[bag][k],    bagHpReg[bag][k], bagStReg[bag][k], bagMpReg[bag][k]};
    for (int i = 0; i < 8; ++i) {
        if (values[i] < 1) continue;
        y += 24;
        drawTextColored(x, y, 2, (std::string(labels[i]) + intToText(values[i])).c_str(), 1, 1, 1, 1);
    }
}

// The rows of the current tab; returns the entry under the pointer, or -1.
int drawList(float cx, float cy) {
    // the list sits on the panel's own shelf art (it was a flat beige fill)
    int bag = bagOfTab(inventoryTab);
    int* equipped = equipmentOfTab(inventoryTab);
    int hovered = -1;
    for (int r = 0; r < 6; ++r) {
        int k = inventoryScroll + r;
        if (k < 0) continue;
        if (k >= bagCount[bag]) break;
        bool over = pointerInside(cx - 314, cy - 174 + 80 * r, cx + 172, cy - 110 + 80 * r);
        float tr = over ? 0.7f : 1.0f, tb = over ? 0.7f : 1.0f;
        int top = static_cast<int>(cy - 176 + 80 * r);
        drawImage(static_cast<int>(cx - 310), top, 64, 64, bagTexture[bag][k], tr, 1, tb, 1, 50);
        drawImage(static_cast<int>(cx - 314), top, 486, 64, textureOf("Res/interface/menu_1.png"), tr, 1, tb, 1, 50);
        int nameX = static_cast<int>(cx - 234), nameY = static_cast<int>(cy - 152 + 80 * r);
        if (equipped && *equipped == k) {
            std::string text = bagName[bag][k] + pickText("(use)", cp1251("(экип.)"));
            drawTextColored(nameX, nameY, 2, text.c_str(), 0.8f, 0.6f, 0.2f, 1);
        } else {
            drawTextColored(nameX, nameY, 2, bagName[bag][k].c_str(), 0, 0, 0, 1);
        }
        if (over) {
            hovered = k;
            if (equipped && mouseClick == CLICK_LEFT_UP) *equipped = k;
        }
    }
    return hovered;
}

void drawScrollArrows(float cx, float cy) {
    drawImage(static_cast<int>(cx - 100), static_cast<int>(cy - 216), 32, 32, textureOf("Res/interface/menu_6.png"), 1,
              1, 1, 1, 50);
    if (mouseClick == CLICK_LEFT_DOWN && pointerInside(cx - 100, cy - 224, cx - 36, cy - 160) && inventoryScroll > 0)
        inventoryScroll -= 1;
    drawImage(static_cast<int>(cx - 100), static_cast<int>(cy + 316), 32, 32, textureOf("Res/interface/menu_7.png"), 1,
              1, 1, 1, 50);
    int bag = bagOfTab(inventoryTab);
    if (mouseClick == CLICK_LEFT_DOWN && pointerInside(cx - 100, cy + 316, cx - 36, cy + 380) &&
        inventoryScroll < bagCount[bag] - 6)
        inventoryScroll += 1;
}

void drawExperience(float cx, float cy) {
    int level = player.level;
    std::string lv = "lv " + intToText(level);
    drawTextColored(static_cast<int>(level < 10 ? cx + rightColumn + 94 : cx + rightColumn + 78), static_cast<int>(cy - 196), 2, lv.c_str(), 0.8f,
                    0.8f, 0.8f, 1);
    int e = static_cast<int>(playerExperience);
    int n = level * level * 100;
    // a level of 0 from a hand-edited save has no bar to fill
    if (n > 0 && e > 0) {
        float f = static_cast<float>(e) / n;
        if (f > 1) f = 1;
        drawSpriteFirst(static_cast<int>(cx + rightColumn + 150), static_cast<int>(cy - 190), 104 * f, 6, 1 - f, 0, 1, 1,
                        textureOf("Res/interface/exp_menu_bar.png"), 1, 1, 1, 1, 50);
    }
    std::string text = intToText(e) + "/" + intToText(n);
    drawTextColored(static_cast<int>(cx + rightColumn + 150), static_cast<int>(cy - 176), 2, text.c_str(), 1, 1, 1, 1);
}

}  // namespace

void runCharacterScreen() {
    float cx = screenWidth / 2;
    float cy = (screenHeight - 40) / 2;
    // The screen is 844 pixels wide. A narrower window moves it left, and
    // when even that is not enough the right column stands at the window's
    // right edge, over the list's margin, where no name reaches.
    rightColumn = 230;
    if (cx + 502 > screenWidth - 4) cx = screenWidth - 4 - 502;
    if (cx - 342 < 4) {
        cx = 346;
        rightColumn = screenWidth - 4 - 272 - cx;
    }
    // The title menu's hall, dimmed, behind the panels: a flat colour fill
    // made the screen look unfinished.
    TextureHandle hall = textureOf("Res/textures/art.png");
    int hallW = 0, hallH = 0;
    getTextureSize(&hallW, &hallH, hall);
    drawImage(0, 0, screenWidth, screenHeight, hall, 0.3f, 0.3f, 0.36f, 1, 50);
    drawImage(static_cast<int>((screenWidth - hallW) * 0.5f), 0, hallW, hallH, hall, 0.3f, 0.3f, 0.36f, 1, 50);
    drawImage(static_cast<int>(cx - 342), static_cast<int>(cy - 228), 548, 606, textureOf("Res/interface/menu_8.png"), 1,
              1, 1, 1, 50);
    drawTabs(cx, cy);
    drawMenuButton(cx, cy);
    int hovered = drawList(cx, cy);
    drawScrollArrows(cx, cy);
    // the right column over the list's margin where the two meet
    drawImage(static_cast<int>(cx + rightColumn), static_cast<int>(cy - 228), 272, 86,
              textureOf("Res/interface/menu_13.png"), 1, 1, 1, 1, 50);
    drawTextColored(static_cast<int>(cx + rightColumn + 14), static_cast<int>(cy - 218), 2, "vuzude", 0.8f, 0.8f, 0.8f,
                    1);
    drawExperience(cx, cy);
    drawImage(static_cast<int>(cx + rightColumn), static_cast<int>(cy - 118), 272, 496,
              textureOf("Res/interface/menu_10.png"), 1, 1, 1, 1, 50);
    if (hovered >= 0) drawTooltip(cx, cy, bagOfTab(inventoryTab), hovered);
    drawImage(static_cast<int>(mouseX), static_cast<int>(mouseY), 24, 24, textureOf("Res/interface/kursor.png"), 1, 1, 1,
              1, 50);
}
