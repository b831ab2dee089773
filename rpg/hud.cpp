/*
 * Draws the player's health, stamina and skill buttons, and the boss's health bar. drawHud and
 * drawBossBarBlock decide by location whether their part is shown, then hand over to drawPlayerHud
 * and drawBossBar. Both of these fade with hudAlpha and shift window positions by viewLeft and
 * viewTop before drawing.
 */
#include "rpg/hud.h"

#include "core/input.h"
#include "core/screen.h"
#include "enemies/enemies.h"
#include "player/player.h"
#include "render/draw.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "world/world.h"

// A bar that shows the left part of its picture: at ratio r the texture runs
// from 0 to 1 / (2 − r), the whole picture when full.
static void drawFill(int x, int y, float width, float height, float ratio, TextureHandle texture, float alpha) {
    // The width arrives already scaled by the ratio; here the ratio only chooses how much of the
    // picture is seen, about two thirds at 0.5.
    int still = 0;
    drawSpriteByCounter(x, y, width, height, 0, 1, 2 - ratio, 1, texture, 1, 1, 1, alpha, 50, 1, &still);
}

// Gives 1 at letterbox 0 and 0 at 15; beyond that it can go negative, so callers stop at zero or
// less.
float hudAlpha() { return 1 - letterbox / 15; }

// Returns -1 for a segment not drawn and 3 for a full one. Stamina 45 gives 3, 1 and -1 for
// segments 1 to 3. Exactly 30 still belongs to segment 1 and fills it.
int staminaSegmentFrame(float stamina, int segment) {
    if (stamina <= 0) return -1;
    int current = stamina <= 30 ? 1 : stamina <= 60 ? 2 : 3;
    if (segment < current) return 3;
    if (segment > current) return -1;
    return static_cast<int>((stamina - 30 * (current - 1)) / 10);
}

struct SkillButton {
    // From the window's right edge to the button's left edge.
    int offset;
    const char* active;
    const char* ready;
    const char* spent;
    float cost;
};

// The rows must keep the order of inUse in drawPlayerHud, which is read with the same index.
static const SkillButton skillButtons[4] = {
    {102, "Res/animation/Vuzude/skill_active_1.png", "Res/animation/Vuzude/skill_1.png",
     "Res/animation/Vuzude/skill_noSP_1.png", 60},
    {204, "Res/animation/Vuzude/skill_active_3.png", "Res/animation/Vuzude/skill_3.png",
     "Res/animation/Vuzude/skill_noSP_3.png", 30},
    {306, "Res/animation/Vuzude/skill_active_4.png", "Res/animation/Vuzude/skill_4.png",
     "Res/animation/Vuzude/skill_noSP_4.png", 30},
    {408, "Res/animation/Vuzude/skill_active_2.png", "Res/animation/Vuzude/skill_2.png",
     "Res/animation/Vuzude/skill_noSP_2.png", 10},
};

void drawPlayerHud() {
    PlayerRecord& p = player;
    // This changes the player record itself, and comes before the alpha test so that it also
    // happens while the HUD is faded out.
    if (p.st > MAX_STAMINA) p.st = MAX_STAMINA;
    float a = hudAlpha();
    if (a <= 0) return;
    int left = viewLeft, top = viewTop;
    int w = static_cast<int>(screenWidth), h = static_cast<int>(screenHeight);
    if (p.hp > 0) {
        drawImage(left + 8, top + 8, 616, 224, textureOf("Res/animation/Vuzude/Hpbar_1.png"), 1, 1, 1, a, 50);
        float r = p.maxHp != 0 ? p.hp / p.maxHp : 0;
        drawFill(left + 212, top + 116, 376 * r, 24, r, textureOf("Res/interface/hp_bar_6.png"), a);
        TextureHandle segments = textureOf("Res/interface/hp_bar_4.png");
        for (int n = 1; n <= 3; ++n) {
            int frame = staminaSegmentFrame(p.st, n);
            if (frame < 0) continue;
            drawSpriteByCounter(left + 184 + 64 * (n - 1), top + 156, 52, 76, 0, 4, 4, 1, segments, 1, 1, 1, a, 50, 1,
                                &frame);
        }
    }
    // beam, heal, strike, guard from the right
    bool inUse[4] = {p.skillRay, p.skillHeal, p.skillStrike, p.guardState == GUARD_RAISING || p.guardState == GUARD_UP};
    for (int i = 0; i < 4; ++i) {
        const SkillButton& b = skillButtons[i];
        // A skill in use keeps its active picture even when stamina has dropped below the cost.
        // Stamina equal to the cost counts as ready.
        const char* picture = inUse[i] ? b.active : p.st >= b.cost ? b.ready : b.spent;
        drawImage(left + w - b.offset, top + h - 102, 78, 94, textureOf(picture), 1, 1, 1, a, 50);
    }
}

void placeBossBar(int* left, int* top) {
    int w = static_cast<int>(screenWidth), h = static_cast<int>(screenHeight);
    *left = w / 2 - BOSS_BAR_WIDTH / 2;
    *top = h - 80;
    // The furthest right the bar may start and still leave 16 pixels before the skill buttons.
    int beforeButtons = w - SKILL_BUTTONS_SPAN - 16 - BOSS_BAR_WIDTH;
    if (*left <= beforeButtons) return;
    // Otherwise the bar stays centred and moves up: its 64 pixels end at h - 118, 16 above the
    // buttons' top at h - 102.
    if (beforeButtons >= 16)
        *left = beforeButtons;
    else
        *top = h - 102 - 16 - 64;  // too narrow for both side by side
}

void drawBossBar(float hp, float maxHp) {
    float a = hudAlpha();
    if (a <= 0) return;
    float r = maxHp > 0 ? hp / maxHp : 0;
    int left, top;
    placeBossBar(&left, &top);
    left += viewLeft;
    top += viewTop;
    drawImage(left, top, BOSS_BAR_WIDTH, 64, textureOf("Res/interface/Boss_bar.png"), 1, 1, 1, a, 50);
    drawFill(left + 28, top + 20, 632 * r, 24, r, textureOf("Res/interface/Boss_bar_2.png"), a);
}

void drawHud() {
    if (!hudVisible || locationIndex == 8) return;
    drawPlayerHud();
}

void drawBossBarBlock() {
    // The bossCount test guards the read of bosses[0] below. hudVisible is not consulted here,
    // unlike in drawHud.
    if (locationIndex != 7 || bossCount == 0) return;
    drawBossBar(static_cast<float>(bosses[0].hp), static_cast<float>(bosses[0].maxHp));
}
