// The skeleton warrior: shield up whenever it stands still. A blow on the
// shield does half damage, pushes the heroine back and is used up on the spot.
#include "core/music.h"
#include "effects/effects.h"
#include "enemies/attacks.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"

const EnemySheet warriorSheets[WARRIOR_SHEET_COUNT] = {
    {"Res/animation/skelet_warrior/block.png", 4, 12},  {"Res/animation/skelet_warrior/walk.png", 10, 7},
    {"Res/animation/skelet_warrior/attack.png", 6, 5},  {"Res/animation/skelet_warrior/damage.png", 8, 6},
    {"Res/animation/skelet_warrior/death.png", 7, 7},
};

static void warriorParry(EnemyRecord& e, int k) {
    int half = sweepDamage[k] / 2;
    requestEffectSound(SOUND_BLOCK);
    player.st += half;
    e.hp -= half;
    startDyingIfSpent(e);
    addDamageNumber(half, e.boxX + e.boxW / 2, e.boxY + e.boxH / 2, 5, 5, 10, 10);
    player.comboState = COMBO_NONE;
    player.hurtFrames = 15;
    player.vx = player.facing == FACING_LEFT ? 20.0f : -20.0f;
    removeSweep(k);  // a parried blow is used up
}

BlowOutcome warriorMeetsBlow(EnemyRecord& e, int k) {
    if (!e.blocking) return BLOW_LANDS;
    // the blow strikes the nearer enemy first; the shield meets it afterwards
    if (sweepMeetsAnotherFirst(e, k)) return BLOW_PASSES;
    warriorParry(e, k);
    return BLOW_PARRIED;
}

static void warriorSwing(EnemyRecord& e, bool toLeft) {
    e.frame = drawByCounter(e, ENEMY_WARRIOR, WARRIOR_ATTACK, &e.animCounter, toLeft);
    int f = e.frame;
    if (f == 5) e.cooldown = 180;
    if (f == 4 && !e.strikeDone) {
        strikeFrom(e, toLeft);
        e.strikeDone = true;
    }
    if (f == 1) e.strikeDone = false;
}

// The shield is up on the frames after one the warrior was drawn standing.
void drawWarrior(EnemyRecord& e, int, int) {
    e.blocking = false;
    if (drawDeath(e, ENEMY_WARRIOR, WARRIOR_DEATH, e.facingLeft)) return;
    if (drawMeleeStun(e, ENEMY_WARRIOR, WARRIOR_DAMAGE)) return;
    if (attacking(e)) {
        warriorSwing(e, e.attackState == ATTACK_LEFT);
    } else if (e.vx != 0) {
        drawByClock(e, ENEMY_WARRIOR, WARRIOR_WALK, e.facingLeft);
    } else {
        e.blocking = true;
        drawByClock(e, ENEMY_WARRIOR, WARRIOR_BLOCK, e.facingLeft);
    }
}

// While she faces left a chasing warrior is 2 pixels a frame slower.
void warriorThinks(EnemyRecord& e, int, int) { meleeThink(e, 4); }
