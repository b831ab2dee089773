// The dissenter: keeps 640 pixels away and, once per attack, chooses between
// a thrown ball (three times in four) and a spell under the heroine's feet.
#include <cstdlib>

#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"

static void dissenterHit(EnemyRecord& e, int k) {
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

static void dissenterAttack(EnemyRecord& e, bool toLeft, int p, int c) {
    if (e.attackChoice == 0) {
        e.frame = drawByCounter(e, textureOf("Res/animation/dissenter/spell.png"), 7, 5, &e.animCounter, toLeft);
        int f = e.frame;
        if (f == 6) {
            e.cooldown = 60;
            if (!e.castDone) {
                e.castDone = true;
                // under her body's centre, at the caster's own feet level
                castSpell(p, e.boxY + e.boxH, 3 * e.attackDamage);
            }
        }
        if (f == 1) e.castDone = false;
    } else {
        e.frame = drawByCounter(e, textureOf("Res/animation/dissenter/attack.png"), 9, 5, &e.animCounter, toLeft);
        int f = e.frame;
        if (f == 8) e.cooldown = 120;
        if (f == 6 && !e.castDone) {
            playEnemyStrikeSound();
            addBolt(damageToward(e.attackDamage, toLeft), toLeft ? -32 : 32, static_cast<float>(c),
                    static_cast<float>(e.boxY), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)),
                    textureOf("Res/animation/dissenter/ball.png"));
            e.castDone = true;
        }
        if (f == 1) e.castDone = false;
    }
}

static void drawDissenter(EnemyRecord& e, int p, int c) {
    if (drawDeath(e, textureOf("Res/animation/dissenter/death.png"), 10, e.facingLeft)) return;
    if (e.stunTimer > 0) {
        easeStunSpeed(e);
        e.damageAnimCounter += 1;
        e.stunTimer -= 1;
        e.frame = drawByCounter(e, textureOf("Res/animation/dissenter/damage.png"), 8, 4, &e.damageAnimCounter,
                                !(c < p));
    } else if (e.attackState == 1 && e.cooldown == 0) {
        dissenterAttack(e, false, p, c);
    } else if (e.attackState == 2 && e.cooldown == 0) {
        dissenterAttack(e, true, p, c);
    } else if (e.vx != 0) {
        drawByClock(e, textureOf("Res/animation/dissenter/walk.png"), 8, 7, e.facingLeft);
    } else {
        drawByClock(e, textureOf("Res/animation/dissenter/stay.png"), 6, 12, e.facingLeft);
    }
}

static void dissenterThink(EnemyRecord& e, int p, int c) {
    float d = distanceToHeroine(e);
    bool facingRight = player.facing == 1;
    if (d >= 1200) {
        e.attackState = 0;
        idleBrake(e);
    } else if (d >= 640) {
        e.attackState = 0;
        if (e.stunTimer == 0) chaseStep(e, p < c, p > c, facingRight ? 6.0f : 4.0f);
    } else {
        // the choice is made once, when the attack starts
        if (e.attackState == 0 && !e.dead) {
            e.animCounter = 0;
            e.attackChoice = std::rand() % 4;
        }
        e.attackState = casterAttackSide(p, c);
        idleBrake(e);
    }
}

void updateDissenter(EnemyRecord& e) {
    e.width = e.height = 600;
    regenerate(e);
    applyTint(e);
    runCooldown(e);
    int p = heroineBodyCenterX();
    int c = e.boxX + e.boxW / 2;
    if (!e.dead && e.hp > 0) e.facingLeft = p < c;
    for (int k = 0; k < sweepCount && !e.dead && e.hp > 0; ++k)
        if (sweepReaches(e, k)) dissenterHit(e, k);
    drawDissenter(e, p, c);
    drawHealthBar(e);
    if (!e.dying && !player.dead) dissenterThink(e, p, c);
    moveBody(e);
    finishUpdate(e);
}
