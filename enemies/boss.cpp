// The boss: a fixed 150 hit points, hellfire and spells from afar, and a
// teleport of 1000 pixels after every third blow. Its sheets face left, so
// it draws mirrored where the other kinds draw plain.
#include <cstdlib>

#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"

const EnemySheet bossSheets[BOSS_SHEET_COUNT] = {
    {"Res/animation/boss_1/stay.png", 6, 12},      {"Res/animation/boss_1/walk.png", 8, 7},
    {"Res/animation/boss_1/attack.png", 14, 3},    {"Res/animation/boss_1/attack_2.png", 9, 3},
    {"Res/animation/boss_1/damage.png", 8, 4},     {"Res/animation/boss_1/death.png", 28, 7},
    {"Res/animation/boss_1/teleport_1.png", 9, 3}, {"Res/animation/boss_1/teleport_2.png", 7, 3},
    {"Res/animation/boss_1/Hellfire.png", 5, 1},
};
TextureHandle bossTextures[BOSS_SHEET_COUNT];

// Untouchable while vanishing or appearing; those blows count for nothing.
// Every third blow that lands starts the vanishing.
BlowOutcome bossMeetsBlow(EnemyRecord& e, int) {
    if (e.teleportPhase != 0) return BLOW_PASSES;
    e.hitsTaken += 1;
    if (e.hitsTaken == 3) {
        e.animCounter = 0;
        e.teleportPhase = 1;
        e.hitsTaken = 0;
    }
    return BLOW_LANDS;
}

static void bossAttack(EnemyRecord& e, bool toLeft, int p, int c) {
    // the sheets face left: a blow to the right is the mirrored picture
    bool mirrored = !toLeft;
    if (e.attackChoice == 0) {
        e.frame = drawByCounter(e, ENEMY_BOSS, BOSS_ATTACK_2, &e.animCounter, mirrored);
        int f = e.frame;
        if (f == 8) e.cooldown = 30;
        if (f == 6 && !e.castDone) {
            e.castDone = true;
            castSpell(p, e.boxY + e.boxH, 3 * e.attackDamage);
        }
        if (f == 1) e.castDone = false;
    } else {
        e.frame = drawByCounter(e, ENEMY_BOSS, BOSS_ATTACK, &e.animCounter, mirrored);
        int f = e.frame;
        if (f == 13) e.cooldown = 45;
        if ((f == 5 || f == 12) && !e.castDone) {
            playEnemyStrikeSound();
            addBolt(damageToward(e.attackDamage, toLeft), toLeft ? -32 : 32, static_cast<float>(c),
                    static_cast<float>(e.boxY), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)),
                    enemySheetTexture(ENEMY_BOSS, BOSS_HELLFIRE));
            e.castDone = true;
        }
        if (f == 1 || f == 6) e.castDone = false;
    }
}

void drawBoss(EnemyRecord& e, int p, int c) {
    bool towardHer = !e.facingLeft;  // mirrored when she is to the right
    if (drawDeath(e, ENEMY_BOSS, BOSS_DEATH, towardHer)) return;
    if (e.teleportPhase == 2) {
        e.vx = e.vy = 0;
        e.frame = drawByCounter(e, ENEMY_BOSS, BOSS_TELEPORT_2, &e.animCounter, towardHer);
        if (e.frame == 6) {
            e.teleportPhase = 0;
            e.animCounter = 0;
        }
    } else if (e.teleportPhase == 1) {
        e.vx = e.vy = 0;
        e.frame = drawByCounter(e, ENEMY_BOSS, BOSS_TELEPORT_1, &e.animCounter, towardHer);
        if (e.frame == 8) {
            e.teleportPhase = 2;
            e.animCounter = 0;
            // the map limits of the move that follows keep it inside the level
            if (std::rand() % 2 == 0)
                e.x -= 1000;
            else
                e.x += 1000;
        }
    } else if (e.stunTimer > 0) {
        easeStunSpeed(e);
        e.damageAnimCounter += 1;
        e.stunTimer -= 1;
        e.frame = drawByCounter(e, ENEMY_BOSS, BOSS_DAMAGE, &e.damageAnimCounter, c < p);
    } else if (attacking(e)) {
        bossAttack(e, e.attackState == ATTACK_LEFT, p, c);
    } else if (e.vx != 0) {
        drawByClock(e, ENEMY_BOSS, BOSS_WALK, towardHer);
    } else {
        drawByClock(e, ENEMY_BOSS, BOSS_STAY, towardHer);
    }
}

void bossThinks(EnemyRecord& e, int p, int c) {
    if (e.teleportPhase != 0) return;  // no thinking while vanishing or appearing
    if (!keepRange(e, p, c, 2400, 1200)) return;
    // an attack in progress keeps its direction
    if (e.attackState == ATTACK_NONE) {
        e.animCounter = 0;
        if (!e.dead) e.attackChoice = std::rand() % 4;
        e.attackState = casterAttackSide(p, c);
    }
    idleBrake(e);
}
