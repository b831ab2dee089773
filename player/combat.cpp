// The heroine's fighting: hits taken, the guard, the skills and the combos.
// Her blows never test enemies: each strike appends a sweep that the
// enemies test during their pass.
#include <cstdlib>

#include "core/input.h"
#include "core/music.h"
#include "core/screen.h"
#include "core/settings.h"
#include "enemies/enemies.h"
#include "player/player_internal.h"
#include "world/world.h"

// ---- hits taken ----

static void bloodBurst(const PlayerRecord& p, int attackVx, int spread) {
    // Both settings must be on. The 40 particles fly the way the attack was moving, at speeds 4 to
    // 18; an attackVx of 0 sends them right.
    if (!bloodEnabled || !particlesEnabled) return;
    int x = p.bodyLeft + p.bodyWidth / 2;
    int y = p.bodyTop + p.bodyHeight / 3;
    float r = sceneRaining() ? 0.6f : 1.0f;
    for (int n = 0; n < 40; ++n) {
        int speed = 4 + std::rand() % 15;
        emitBloodParticle(x, y, 1.0f, static_cast<float>(attackVx < 0 ? -speed : speed), 30, spread, r, 0.1f, 0.1f);
    }
}

// Both edges are excluded: a point exactly on the body's side does not count as inside.
static bool insideBodySpan(const PlayerRecord& p, float x) { return x > p.bodyLeft && x < p.bodyLeft + p.bodyWidth; }

// The heights must overlap first. A projectile is then tested at its present x only, while a sweep
// tests its whole path at once: x 100, step 48 and life 3 try 100, 148 and 196. A life of 0
// reaches nothing.
static bool attackReaches(const PlayerRecord& p, int i) {
    float top = enemyAttackY[i];
    float bottom = top + enemyAttackHeight[i];
    if (!(top < p.bodyTop + p.bodyHeight && bottom > p.bodyTop)) return false;
    if (!enemyAttackSweeps[i]) return insideBodySpan(p, enemyAttackX[i]);
    for (int j = 0; j < enemyAttackLife[i]; ++j)
        if (insideBodySpan(p, enemyAttackX[i] + static_cast<float>(j) * enemyAttackVx[i])) return true;
    return false;
}

static void loseHealth(PlayerRecord& p, int damage) {
    requestEffectSound(SOUND_HEROINE_HURT);
    p.hp -= damage;
    if (p.hp < 0) p.hp = 0;
}

// Goes through the enemies' attacks and removes each one that reaches her, blocked or not. The
// index moves on only after a miss, because removal changes what stands in slot i. Once hp is 0
// the loop stops and the remaining attacks stay in the list.
void takeHits(PlayerRecord& p) {
    int i = 0;
    while (i < enemyAttackCount && p.hp > 0) {
        if (!attackReaches(p, i)) {
            ++i;
            continue;
        }
        int damage = enemyAttackDamage[i];
        // A block needs a fully raised guard and stamina of at least half the damage, rounded
        // down: 31 damage needs 15. Her facing is not asked, so blows from behind are blocked too.
        bool blocked = p.guardState == GUARD_UP && damage / 2 <= p.st;
        if (!enemyAttackSweeps[i]) {
            // an arrow or a bolt: a shield stops it for free
            if (blocked) {
                p.blockFlashFrames = 10;
                requestEffectSound(SOUND_BLOCK);
            } else {
                loseHealth(p, damage);
                p.hurtFlashFrames = 10;
                // The stagger belongs to projectiles alone; the sweep branch below sets hurtFrames
                // to 0.
                p.hurtFrames = 15;
                p.vx = static_cast<float>(-enemyAttackKnockback[i]);
                bloodBurst(p, enemyAttackVx[i], 2000);
            }
        } else if (blocked) {
            p.st -= damage / 2;
            p.blockFlashFrames = 10;
            requestEffectSound(SOUND_BLOCK);
        } else {
            loseHealth(p, damage);
            showDamageNumber(damage, p.bodyLeft + p.bodyWidth / 2, p.bodyTop + p.bodyHeight / 2);
            p.hurtFlashFrames = 10;
            // An unblocked sweep gives her stamina, half of its damage, and ends a stagger left by
            // an earlier arrow.
            p.st += damage / 2;
            p.hurtFrames = 0;
            p.vx = static_cast<float>(-enemyAttackKnockback[i]);
            if (enemyAttackLaunches[i]) {
                // Clearing landedFromLaunch makes drawAction show the flight before the stand-up
                // sheet; a value left from an earlier launch would skip it.
                p.launched = 1;
                p.vy = -48;
                p.landedFromLaunch = 0;
            }
            bloodBurst(p, enemyAttackVx[i], 4000);
        }
        removeEnemyAttack(i);
    }
    // Runs while any stagger lasts, not just on the update of the hit. The skills must be cleared
    // here because drawAction looks at them before the damage picture. A sweep alone leaves a
    // running combo or skill going.
    if (p.hurtFrames > 0) {
        p.comboState = COMBO_NONE;
        p.queuedCombo = COMBO_NONE;
        p.skillRay = p.skillHeal = p.skillStrike = false;
    }
}

// ---- guard ----

void readGuardInput(PlayerRecord& p) {
    bool held = heldK || joyK;
    // Raising breaks off a combo but not a skill. The counter starts at 0 because the shield
    // picture is timed from it.
    if (held && p.guardState == GUARD_NONE && !anySkillRunning(p) && p.st >= 10) {
        p.comboState = COMBO_NONE;
        p.queuedCombo = COMBO_NONE;
        p.animCounter = 0;
        p.guardState = GUARD_RAISING;
    }
    // Releasing the key or falling below 10 stamina drops the guard at once, even half raised.
    if (p.st < 10 || !held) p.guardState = GUARD_NONE;
}

// ---- skills ----

static bool swordlessIntro() { return locationIndex == 1 && introClock() > 420; }

// Starts at most one skill and takes its whole price up front. A skill she cannot afford falls
// through to the next key: with 50 stamina and both O and U held, the strike starts. The counter
// must restart at 0, since runSkillFrame waits for exact counts.
void readSkillInput(PlayerRecord& p) {
    if (p.dead || anySkillRunning(p) || swordlessIntro()) return;
    if ((heldO || joyO) && p.st >= 60) {
        p.skillRay = true;
        p.st -= 60;
        p.animCounter = 0;
    } else if ((heldU || joyU) && p.st >= 30) {
        p.skillStrike = true;
        p.st -= 30;
        p.animCounter = 0;
    } else if ((heldI || joyI) && p.st >= 30) {
        p.skillHeal = true;
        p.st -= 30;
        p.animCounter = 0;
    }
}

static int forward(const PlayerRecord& p) { return p.facing == FACING_RIGHT ? 1 : -1; }

static float sweepStart(const PlayerRecord& p) { return static_cast<float>(p.bodyLeft + p.bodyWidth / 2); }

// Draws and runs one update of the active skill; heal goes before strike, and strike before ray.
// Each skill clears its own flag on its last cell, which hands her back to the other states.
void runSkillFrame(PlayerRecord& p, float s) {
    p.jumpState = JUMP_NONE;
    float d = playerDamageBase(p);
    if (p.skillHeal) {
        p.skillRay = p.skillStrike = false;
        int f = counterFrame(p, 4, 4);
        drawPlayerFrame(p, s, SHEET_CHAIN, f, false);
        if (f == 3) {
            // Heals once, since the flag falls in the same update, and never past maxHp: with
            // power 10, 95 of 100 becomes 100.
            p.hp += 2 * p.power;
            if (p.hp > p.maxHp) p.hp = static_cast<float>(p.maxHp);
            p.skillHeal = false;
        }
    } else if (p.skillStrike) {
        p.skillRay = false;
        int f = counterFrame(p, 11, 4);
        drawPlayerFrame(p, s, SHEET_LIGHT_ATTACK, f, false);
        // Cell 9 lasts four counts, 36 to 39; the exact count lets the blow fall only on the first
        // of them.
        if (f == 9 && p.animCounter == 9 * 4) {
            addSweep(sweepStart(p), 6, 48 * forward(p), static_cast<int>(2 * d), 22 * forward(p));
            playStrikeSound(soundPlayerAttack);
        }
        if (f == 10) p.skillStrike = false;
    } else if (p.skillRay) {
        // Eight counts a cell: the sweep goes out at count 24, the beam shows from 24 to 47 and
        // the skill ends at 56. The sweep has screenWidth / 32 steps of 32 pixels, about one
        // screen width.
        int f = counterFrame(p, 8, 8);
        drawPlayerFrame(p, s, SHEET_RAY, f, false);
        if (f == 3 && p.animCounter == 3 * 8)
            addSweep(sweepStart(p), static_cast<int>(screenWidth / 32), 32 * forward(p), static_cast<int>(0.5f * d),
                     16 * forward(p));
        if (f >= 3 && f <= 5) drawBeamPictures(p);
        if (f == 7) p.skillRay = false;
    }
}

// ---- combos ----

namespace {

// One blow of a stage. The steps already carry their sign, so stepLeft is negative, while
// knockback is a plain size that strike() turns by her facing. A null sound makes the blow silent.
struct Strike {
    int frame;
    float damage;        // times D
    int stepRight, stepLeft;
    int knockback;
    AudioStream* PlayerRecord::*sound;
};

// A combo stage is a stretch of a sheet: several stages share one sheet and continue where the
// last ended. An advance range such as 0 to -1 is empty and means no step.
struct Stage {
    int sheet;
    int frames, counts;
    int advanceFirst, advanceLast;  // sheet frames with a forward step (inclusive)
    float advance;
    int endFrame;
    int followJ, followL;           // the stage a press queues, 0 for none
    Strike strikes[2];
    int strikeCount;
};

// Index by comboState.
const Stage stages[9] = {
    {},
    // 1 Y
    {SHEET_ATTACK_YYY, 31, 3, 1, 7, 5.6f, 9, 0, 2, {{6, 1.0f, 32, -48, 18, &PlayerRecord::soundHeavyAttack1}}, 1},
    // 2 YY
    {SHEET_ATTACK_YYY, 31, 3, 11, 14, 5.6f, 19, 4, 3, {{16, 1.2f, 32, -48, 22, &PlayerRecord::soundHeavyAttack2}}, 1},
    // 3 YYY
    {SHEET_ATTACK_YYY, 31, 3, 23, 30, 12, 30, 0, 0, {{26, 1.4f, 32, -48, 26, &PlayerRecord::soundHeavyAttack3}}, 1},
    // 4 YYX: the dash (its steps and blows are special, below)
    {SHEET_ATTACK_YYX, 8, 4, 3, 6, 16, 7, 0, 0,
     {{4, 0.5f, 32, -48, 26, &PlayerRecord::soundFastAttack3}, {5, 0.5f, 32, -48, 26, nullptr}}, 2},
    // 5 X
    {SHEET_ATTACK_XXX, 15, 4, 3, 6, 16, 6, 6, 0, {{4, 0.5f, 48, -48, 22, &PlayerRecord::soundFastAttack1}}, 1},
    // 6 XX
    {SHEET_ATTACK_XXX, 15, 4, 0, -1, 0, 10, 7, 8, {{8, 0.5f, 48, -48, 4, &PlayerRecord::soundFastAttack2}}, 1},
    // 7 XXX
    {SHEET_ATTACK_XXX, 15, 4, 0, 14, 12, 14, 0, 0, {{12, 0.8f, 48, -48, 22, &PlayerRecord::soundFastAttack3}}, 1},
    // 8 XXY (the second blow cuts both ways, below)
    {SHEET_ATTACK_XXY, 11, 4, 3, 6, 24, 10, 0, 0,
     {{4, 0.6f, 48, -48, 22, &PlayerRecord::soundHeavyAttack3}, {8, 1.0f, 48, -48, 24, &PlayerRecord::soundHeavyAttack3}},
     2},
};

}  // namespace

// Opens a combo at X or Y; J wins when both keys are pressed. Without a press it returns before
// the resets, so her walking speed is kept.
void startComboFromInput(PlayerRecord& p) {
    if (p.comboState != COMBO_NONE || p.guardState != GUARD_NONE || p.jumpState != JUMP_NONE || introRunning()) return;
    if (pressedJ)
        p.comboState = COMBO_X;
    else if (pressedL)
        p.comboState = COMBO_Y;
    else
        return;
    p.vx = 0;
    p.animCounter = 0;
    p.queuedCombo = COMBO_NONE;
    // a stage cut short after its blow must not leave the next one unable to strike
    p.comboHit = false;
}

// One forward step of `distance` pixels, taken only when the ground it
// crosses is free (a 64-pixel dash must not jump into a wall).
static bool stepForward(PlayerRecord& p, float distance) {
    float dx = p.facing == FACING_RIGHT ? distance : -distance;
    if (!sweepClear(p, dx)) return false;
    p.x += dx;
    return true;
}

// The damage is cut to a whole number: a base of 15 at 0.5 gives 7.
static void strike(PlayerRecord& p, const Strike& k, float damageScale) {
    int dir = forward(p);
    int step = p.facing == FACING_RIGHT ? k.stepRight : k.stepLeft;
    addSweep(sweepStart(p), 6, step, static_cast<int>(damageScale * playerDamageBase(p)), k.knockback * dir);
    if (k.sound) playStrikeSound(p.*(k.sound));
}

// Each update draws the cell, takes a follow-up press, steps forward, strikes and only then looks
// for the end. The step comes before the blow because the dash strikes only if it moved.
void runComboStage(PlayerRecord& p, float s) {
    int stageIndex = p.comboState;
    // Keeps the table index in range; stage 0 is an empty row.
    if (stageIndex < 1 || stageIndex > 8) {
        p.comboState = COMBO_NONE;
        return;
    }
    const Stage& st = stages[stageIndex];
    int f = counterFrame(p, st.frames, st.counts);
    drawPlayerFrame(p, s, st.sheet, f, false);

    // Presses during the first two cells are ignored, so the press that opened the stage does not
    // also queue its follow-up. Later presses overwrite earlier ones.
    if (f != 0 && f != 1) {
        if (pressedJ && st.followJ) p.queuedCombo = st.followJ;
        if (pressedL && st.followL) p.queuedCombo = st.followL;
    }

    bool moved = false;
    // The steps repeat on each update a cell is held. At four counts a cell, a free path gives 8 *
    // 16 + 8 * 64 = 640 pixels.
    if (stageIndex == COMBO_YYX) {
        if (f == 4 || f == 5)
            moved = stepForward(p, 64);
        else if (f == 3 || f == 6)
            moved = stepForward(p, 16);
    } else if (f >= st.advanceFirst && f <= st.advanceLast) {
        moved = stepForward(p, st.advance);
    }

    for (int n = 0; n < st.strikeCount; ++n) {
        const Strike& k = st.strikes[n];
        // A cell stays for several updates but may strike once. Remembering the cell, not just the
        // hit, lets a second blow land: the dash strikes at 4 and again at 5.
        if (f != k.frame || (p.comboHit && p.comboHitFrame == f)) continue;
        if (stageIndex == COMBO_YYX && !moved) continue;  // a dash stopped by a wall strikes nothing
        if (stageIndex == COMBO_XXY && n == 1) {
            // the turn-about cut: one sweep forward and one behind
            float scale = p.facing == FACING_RIGHT ? 1.0f : 0.8f;
            int dir = forward(p);
            int damage = static_cast<int>(scale * playerDamageBase(p));
            addSweep(sweepStart(p), 6, 48 * dir, damage, 24 * dir);
            addSweep(sweepStart(p), 6, -48 * dir, damage, -24 * dir);
            playStrikeSound(p.soundHeavyAttack3);
        } else {
            strike(p, k, k.damage);
        }
        p.comboHit = true;
        p.comboHitFrame = f;
        // Sits behind the once-per-cell check, so one blow advances the quest a single step.
        if (f == 4 && stageIndex == COMBO_XXY && currentQuest() == 3) advanceQuest();
        if (f == 4 && stageIndex == COMBO_YYX && currentQuest() == 2) advanceQuest();
    }

    // Forgetting the last hit lets the next stage strike. With nothing queued, next is COMBO_NONE
    // and the combo is over.
    if (f == st.endFrame) {
        p.comboHit = false;
        int next = p.queuedCombo;
        p.queuedCombo = COMBO_NONE;
        p.comboState = next;
        // These two stages have sheets of their own and start from cell 0. The others carry on
        // along the same sheet: X ends at cell 6, and XX runs from there to 10.
        if (next == COMBO_XXY || next == COMBO_YYX) p.animCounter = 0;
        if (stageIndex == COMBO_XXX || stageIndex == COMBO_XXY || stageIndex == COMBO_YYY) {
            // After these finishers a J press still set would open a new X combo at once.
            pressedJ = false;
            p.vx = 0;
        }
    }
}
