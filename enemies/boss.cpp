// The boss: a fixed 150 hit points, hellfire and spells from afar, and a
// teleport of 1000 pixels after every third blow. Its sheets face left, so
// it draws mirrored where the other kinds draw plain.
#include <cstdlib>

#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"

TextureHandle bossSheets[BOSS_SHEET_COUNT];

void loadBossTextures() {
    static const char* const FILES[BOSS_SHEET_COUNT] = {
        "Res/animation/boss_1/stay.png",       "Res/animation/boss_1/walk.png",
        "Res/animation/boss_1/attack.png",     "Res/animation/boss_1/attack_2.png",
        "Res/animation/boss_1/damage.png",     "Res/animation/boss_1/death.png",
        "Res/animation/boss_1/teleport_1.png", "Res/animation/boss_1/teleport_2.png",
        "Res/animation/boss_1/Hellfire.png"};
    // Loaded once and kept: a new texture per boss and level start would only
    // pile up copies of the same pictures.
    for (int i = 0; i < BOSS_SHEET_COUNT; ++i)
        if (bossSheets[i] == 0) bossSheets[i] = loadTexture(FILES[i]);
}

static void bossHit(EnemyRecord& e, int k) {
    e.hitsTaken += 1;
    if (e.hitsTaken == 3) {
        e.animCounter = 0;
        e.teleportPhase = 1;
        e.hitsTaken = 0;
    }
    int knock = sweepKnockback[k];
    takeSweepDamage(e, k);
    markSweepHit(e, k);
    startDyingIfSpent(e);
    e.stunTimer = 30;
    e.damageAnimCounter = 0;
    e.animCounter = 0;
    e.vx = pushedBackSpeed(knock);
    emitHitParticles(e, k);
}

static void bossAttack(EnemyRecord& e, bool toLeft, int p, int c) {
    // the sheets face left: a blow to the right is the mirrored picture
    bool mirrored = !toLeft;
    if (e.attackChoice == 0) {
        e.frame = drawByCounter(e, bossSheets[BOSS_ATTACK_2], 9, 3, &e.animCounter, mirrored);
        int f = e.frame;
        if (f == 8) e.cooldown = 30;
        if (f == 6 && !e.castDone) {
            e.castDone = true;
            castSpell(p, e.boxY + e.boxH, 3 * e.attackDamage);
        }
        if (f == 1) e.castDone = false;
    } else {
        e.frame = drawByCounter(e, bossSheets[BOSS_ATTACK], 14, 3, &e.animCounter, mirrored);
        int f = e.frame;
        if (f == 13) e.cooldown = 45;
        if ((f == 5 || f == 12) && !e.castDone) {
            playEnemyStrikeSound();
            addBolt(damageToward(e.attackDamage, toLeft), toLeft ? -32 : 32, static_cast<float>(c),
                    static_cast<float>(e.boxY), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)),
                    bossSheets[BOSS_HELLFIRE]);
            e.castDone = true;
        }
        if (f == 1 || f == 6) e.castDone = false;
    }
}

static void drawBoss(EnemyRecord& e, int p, int c) {
    bool towardHer = !e.facingLeft;  // mirrored when she is to the right
    if (drawDeath(e, bossSheets[BOSS_DEATH], 28, towardHer)) return;
    if (e.teleportPhase == 2) {
        e.vx = e.vy = 0;
        e.frame = drawByCounter(e, bossSheets[BOSS_TELEPORT_2], 7, 3, &e.animCounter, towardHer);
        if (e.frame == 6) {
            e.teleportPhase = 0;
            e.animCounter = 0;
        }
    } else if (e.teleportPhase == 1) {
        e.vx = e.vy = 0;
        e.frame = drawByCounter(e, bossSheets[BOSS_TELEPORT_1], 9, 3, &e.animCounter, towardHer);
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
        e.frame = drawByCounter(e, bossSheets[BOSS_DAMAGE], 8, 4, &e.damageAnimCounter, c < p);
    } else if (e.attackState == 1 && e.cooldown == 0) {
        bossAttack(e, false, p, c);
    } else if (e.attackState == 2 && e.cooldown == 0) {
        bossAttack(e, true, p, c);
    } else if (e.vx != 0) {
        drawByClock(e, bossSheets[BOSS_WALK], 8, 7, towardHer);
    } else {
        drawByClock(e, bossSheets[BOSS_STAY], 6, 12, towardHer);
    }
}

static void bossThink(EnemyRecord& e, int p, int c) {
    float d = distanceToHeroine(e);
    bool facingRight = player.facing == 1;
    if (d >= 2400) {
        e.attackState = 0;
        idleBrake(e);
    } else if (d >= 1200) {
        e.attackState = 0;
        if (e.stunTimer == 0) chaseStep(e, p < c, p > c, facingRight ? 6.0f : 4.0f);
    } else {
        // an attack in progress keeps its direction
        if (e.attackState == 0) {
            e.animCounter = 0;
            if (!e.dead) e.attackChoice = std::rand() % 4;
            e.attackState = casterAttackSide(p, c);
        }
        idleBrake(e);
    }
}

void updateBoss(EnemyRecord& e) {
    e.width = e.height = 600;
    regenerate(e);
    applyTint(e);
    runCooldown(e);
    int p = heroineBodyCenterX();
    int c = e.boxX + e.boxW / 2;
    if (!e.dead && e.hp > 0) e.facingLeft = p < c;
    // untouchable while vanishing or appearing; those blows count for nothing
    for (int k = 0; k < sweepCount && e.teleportPhase == 0 && !e.dead && e.hp > 0; ++k)
        if (sweepReaches(e, k)) bossHit(e, k);
    drawBoss(e, p, c);
    if (e.teleportPhase == 0 && !e.dying && !player.dead) bossThink(e, p, c);
    moveBody(e);
    finishUpdate(e);
}
