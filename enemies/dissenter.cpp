// The dissenter: keeps 640 pixels away and, once per attack, chooses between
// a thrown ball (three times in four) and a spell under the heroine's feet.
#include <cstdlib>

#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"

const EnemySheet dissenterSheets[DISSENTER_SHEET_COUNT] = {
    {"Res/animation/dissenter/stay.png", 6, 12},  {"Res/animation/dissenter/walk.png", 8, 7},
    {"Res/animation/dissenter/attack.png", 9, 5}, {"Res/animation/dissenter/spell.png", 7, 5},
    {"Res/animation/dissenter/damage.png", 8, 4}, {"Res/animation/dissenter/death.png", 10, 7},
    {"Res/animation/dissenter/ball.png", 5, 1},
};

// A dying or dead caster keeps its last facing.
void casterTurns(EnemyRecord& e, int p, int c) {
    if (!e.dead && e.hp > 0) e.facingLeft = p < c;
}

static void dissenterAttack(EnemyRecord& e, bool toLeft, int p, int c) {
    if (e.attackChoice == 0) {
        e.frame = drawByCounter(e, ENEMY_DISSENTER, DISSENTER_SPELL, &e.animCounter, toLeft);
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
        e.frame = drawByCounter(e, ENEMY_DISSENTER, DISSENTER_ATTACK, &e.animCounter, toLeft);
        int f = e.frame;
        if (f == 8) e.cooldown = 120;
        if (f == 6 && !e.castDone) {
            playEnemyStrikeSound();
            addBolt(damageToward(e.attackDamage, toLeft), toLeft ? -32 : 32, static_cast<float>(c),
                    static_cast<float>(e.boxY), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)),
                    enemySheetTexture(ENEMY_DISSENTER, DISSENTER_BALL));
            e.castDone = true;
        }
        if (f == 1) e.castDone = false;
    }
}

void drawDissenter(EnemyRecord& e, int p, int c) {
    if (drawDeath(e, ENEMY_DISSENTER, DISSENTER_DEATH, e.facingLeft)) return;
    if (e.stunTimer > 0) {
        easeStunSpeed(e);
        e.damageAnimCounter += 1;
        e.stunTimer -= 1;
        e.frame = drawByCounter(e, ENEMY_DISSENTER, DISSENTER_DAMAGE, &e.damageAnimCounter, !(c < p));
    } else if (attacking(e)) {
        dissenterAttack(e, e.attackState == ATTACK_LEFT, p, c);
    } else if (e.vx != 0) {
        drawByClock(e, ENEMY_DISSENTER, DISSENTER_WALK, e.facingLeft);
    } else {
        drawByClock(e, ENEMY_DISSENTER, DISSENTER_STAY, e.facingLeft);
    }
}

void dissenterThinks(EnemyRecord& e, int p, int c) {
    if (!keepRange(e, p, c, 1200, 640)) return;
    // the choice is made once, when the attack starts
    if (e.attackState == ATTACK_NONE && !e.dead) {
        e.animCounter = 0;
        e.attackChoice = std::rand() % 4;
    }
    e.attackState = casterAttackSide(p, c);
    idleBrake(e);
}
