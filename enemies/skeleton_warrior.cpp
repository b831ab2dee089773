// The skeleton warrior: shield up whenever it stands still. A blow on the
// shield does half damage, pushes the heroine back and is used up on the spot.
#include <cstdlib>
#include <cstring>

#include "core/music.h"
#include "effects/effects.h"
#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"

// A parried sweep leaves the table at once; the younger sweeps move down
// with their registry rows. The place freed at the end is wiped, so the next
// sweep appended there does not inherit the record of enemies it never hit.
static void removeParriedSweep(int k) {
    for (int i = k; i + 1 < sweepCount; ++i) {
        sweepX[i] = sweepX[i + 1];
        sweepStepsLeft[i] = sweepStepsLeft[i + 1];
        sweepStep[i] = sweepStep[i + 1];
        sweepDamage[i] = sweepDamage[i + 1];
        sweepKnockback[i] = sweepKnockback[i + 1];
        std::memcpy(hitRegistry[i], hitRegistry[i + 1], sizeof hitRegistry[i]);
    }
    sweepCount -= 1;
    std::memset(hitRegistry[sweepCount], 0, sizeof hitRegistry[sweepCount]);
}

static void warriorParry(EnemyRecord& e, int k) {
    int half = sweepDamage[k] / 2;
    requestEffectSound(SOUND_BLOCK);
    player.st += half;
    e.hp -= half;
    startDyingIfSpent(e);
    addDamageNumber(half, e.boxX + e.boxW / 2, e.boxY + e.boxH / 2, 5, 5, 10, 10);
    player.comboState = 0;
    player.hurtFrames = 15;
    player.vx = player.facing == 0 ? 20.0f : -20.0f;
    removeParriedSweep(k);
}

static void warriorHit(EnemyRecord& e, int k) {
    int knock = sweepKnockback[k];
    takeSweepDamage(e, k);
    markSweepHit(e, k);
    startDyingIfSpent(e);
    // a blow during the stun neither lengthens it nor restarts the wait
    if (e.stunTimer == 0) {
        e.stunTimer = 30;
        e.cooldown = 180;
    }
    e.damageAnimCounter = 0;
    e.animCounter = 0;
    e.vx = static_cast<float>(knock / 1.5);
    e.vy = -16;
    emitHitParticles(e, k);
}

static void warriorSwing(EnemyRecord& e, bool toLeft) {
    e.frame = drawByCounter(e, textureOf("Res/animation/skelet_warrior/attack.png"), 6, 5, &e.animCounter, toLeft);
    int f = e.frame;
    if (f == 5) e.cooldown = 180;
    if (f == 4 && !e.strikeDone) {
        playEnemyStrikeSound();
        addEnemyStrike(damageToward(e.attackDamage, toLeft), 6, static_cast<float>(e.boxX + e.boxW / 2),
                       static_cast<float>(e.boxY + e.boxH / 2), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)),
                       toLeft ? -32 : 32, false);
        e.strikeDone = true;
    }
    if (f == 1) e.strikeDone = false;
}

static void drawWarrior(EnemyRecord& e) {
    if (drawDeath(e, textureOf("Res/animation/skelet_warrior/death.png"), 7, e.facingLeft)) return;
    if (e.stunTimer > 0) {
        e.damageAnimCounter += 1;
        e.attackState = 0;
        e.stunTimer -= 1;
        e.frame = drawByCounter(e, textureOf("Res/animation/skelet_warrior/damage.png"), 8, 6, &e.damageAnimCounter,
                                e.facingLeft);
    } else if (e.attackState == 1 && e.cooldown == 0) {
        warriorSwing(e, false);
    } else if (e.attackState == 2 && e.cooldown == 0) {
        warriorSwing(e, true);
    } else if (e.vx != 0) {
        drawByClock(e, textureOf("Res/animation/skelet_warrior/walk.png"), 10, 7, e.facingLeft);
    } else {
        e.blocking = true;
        drawByClock(e, textureOf("Res/animation/skelet_warrior/block.png"), 4, 12, e.facingLeft);
    }
}

static void warriorThink(EnemyRecord& e) {
    float d = distanceToHeroine(e);
    bool facingRight = player.facing == 1;
    if (d >= 1000) {
        e.attackState = 0;
        if (!facingRight) idleBrake(e);
    } else if (d >= 220) {
        e.attackState = 0;
        if (e.stunTimer == 0) chaseStep(e, player.x < e.x, player.x > e.x, facingRight ? 6.0f : 4.0f);
    } else if (!facingRight) {
        startAttack(e, e.x > player.x ? 2 : 1);
    } else {
        startAttack(e, e.x < player.x ? 1 : 2);
    }
}

void updateSkeletonWarrior(EnemyRecord& e) {
    e.width = e.height = 600;
    regenerate(e);
    applyTint(e);
    runCooldown(e);
    int k = 0;
    while (k < sweepCount && !e.dead && e.hp > 0) {
        if (!sweepReaches(e, k)) {
            ++k;
        } else if (e.blocking && sweepMeetsAnotherFirst(e, k)) {
            ++k;  // the blow strikes the nearer enemy first; the shield meets it afterwards
        } else if (e.blocking) {
            warriorParry(e, k);  // the next sweep now sits at k
        } else {
            warriorHit(e, k);
            ++k;
        }
    }
    e.blocking = false;
    drawWarrior(e);
    drawHealthBar(e);
    if (!e.dying && !player.dead) warriorThink(e);
    moveBody(e);
    finishUpdate(e);
}
