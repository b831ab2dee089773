// The skeleton archer: walks in until the heroine is within 640 pixels, then
// stands and shoots. Always turned toward her; blows push it, never lift it.
#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"

static void archerHit(EnemyRecord& e, int k) {
    int knock = sweepKnockback[k];
    takeSweepDamage(e, k);
    markSweepHit(e, k);
    startDyingIfSpent(e);
    e.stunTimer = 60;
    e.animCounter = 0;
    e.vx = pushedBackSpeed(knock);
    emitHitParticles(e, k);
}

static void archerShot(EnemyRecord& e, bool toLeft, int boxCenter) {
    e.frame = drawByCounter(e, textureOf("Res/animation/skelet_archer/skelet_archer_attack.png"), 10, 5,
                            &e.animCounter, toLeft);
    int f = e.frame;
    if (f == 9) e.cooldown = 60;
    if (f == 7 && !e.shotDone) {
        playEnemyStrikeSound();
        addArrow(damageToward(e.attackDamage, toLeft), toLeft ? -32 : 32, static_cast<float>(boxCenter),
                 static_cast<float>(e.boxY + e.boxH / 2), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)));
        e.shotDone = true;
    }
    if (f == 1) e.shotDone = false;
}

static void drawArcher(EnemyRecord& e, int p, int c) {
    if (drawDeath(e, textureOf("Res/animation/skelet_archer/skelet_archer_death.png"), 7, e.facingLeft)) return;
    if (e.stunTimer > 0) {
        easeStunSpeed(e);
        e.stunTimer -= 1;
        e.frame = drawByCounter(e, textureOf("Res/animation/skelet_archer/skelet_archer_damage.png"), 8, 4,
                                &e.animCounter, !(c < p));
    } else if (e.attackState == 1 && e.cooldown == 0) {
        archerShot(e, false, c);
    } else if (e.attackState == 2 && e.cooldown == 0) {
        archerShot(e, true, c);
    } else if (e.vx != 0) {
        drawByClock(e, textureOf("Res/animation/skelet_archer/skelet_archer_walk.png"), 10, 7, e.facingLeft);
    } else {
        drawByClock(e, textureOf("Res/animation/skelet_archer/skelet_archer_stay.png"), 10, 12, e.facingLeft);
    }
}

static void archerThink(EnemyRecord& e, int p, int c) {
    float d = distanceToHeroine(e);
    bool facingRight = player.facing == 1;
    if (d >= 1000) {
        e.attackState = 0;
        idleBrake(e);
    } else if (d >= 640) {
        e.attackState = 0;
        if (e.stunTimer == 0) chaseStep(e, p < c, p > c, facingRight ? 6.0f : 4.0f);
    } else {
        bool toRight = facingRight ? e.x < player.x : e.x <= player.x;
        startAttack(e, toRight ? 1 : 2);
        idleBrake(e);
    }
}

void updateSkeletonArcher(EnemyRecord& e) {
    e.width = e.height = 600;
    regenerate(e);
    applyTint(e);
    int p = heroineBodyCenterX();
    int c = e.boxX + e.boxW / 2;
    // a dying or dead archer faces left
    e.facingLeft = !(c < p && e.hp > 0);
    runCooldown(e);
    for (int k = 0; k < sweepCount && !e.dead && e.hp > 0; ++k)
        if (sweepReaches(e, k)) archerHit(e, k);
    drawArcher(e, p, c);
    drawHealthBar(e);
    if (!e.dying && !player.dead) archerThink(e, p, c);
    moveBody(e);
    finishUpdate(e);
}
