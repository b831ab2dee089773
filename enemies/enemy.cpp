// The enemy tables, creation from markers, the depth sort, the steps every
// kind shares and the per-frame pass that interleaves them with the heroine.
#include "enemies/enemy.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/input.h"
#include "core/music.h"
#include "core/screen.h"
#include "effects/effects.h"
#include "enemies/attacks.h"
#include "enemies/enemies.h"
#include "enemies/enemy_internal.h"
#include "player/player.h"
#include "render/textures.h"
#include "world/world.h"

// The id the next enemy gets, shared by all kinds. It doubles as the enemy's column in the hit
// registry, which is why createEnemy checks it against a limit.
int enemySerial;
// Rebuilt by runEnemyPass: set to true before the enemies are updated, then cleared by any updated
// enemy left with hp above 0.
bool allEnemiesDefeated;

// ---- creation ----

bool createEnemy(int kind, int markerIndex) {
    EnemyRecord* table = enemyTable(kind);
    if (!table) return false;
    const EnemyKind& k = enemyKinds[kind];
    // Beyond a table's room, or beyond the ids the hit registry has columns
    // for, the marker's enemy is left out rather than written past the end.
    if (*k.count >= k.capacity || enemySerial >= ENEMY_ID_LIMIT) return false;
    // The record is filled in just past the live ones; the count is raised only further down.
    EnemyRecord& e = table[*k.count];
    // Every timer, phase and counter starts at 0 through this wipe, so EnemyRecord has to stay
    // plain data that may be cleared byte by byte.
    std::memset(&e, 0, sizeof e);
    e.id = enemySerial;
    enemySerial += 1;
    int L = player.level;
    // Strength is worked out here from the heroine's level at the moment of creation, and maxHp is
    // then copied from the finished hp.
    e.hp = k.hpPerLevel * L + k.hpBase;
    e.attackDamage = static_cast<int>(k.attackPerLevel * L + k.attackBase);
    e.maxHp = e.hp;
    e.hpRegen = 1;
    e.facingLeft = (std::rand() % 2 != 0);
    e.tintR = e.tintG = e.tintB = 1;
    // Map objects are scaled by 4, while mapLeft is subtracted unscaled. An object at x 100 with
    // mapLeft 0 lands at 400; one at y 200 with height 10 gives 4 × 190 - 640 = 120.
    e.x = static_cast<float>(4 * mapObjectX[markerIndex] - mapLeft);
    e.y = static_cast<float>(4 * (mapObjectY[markerIndex] - mapObjectHeight[markerIndex]) - 640);
    e.boxWidth = e.boxHeight = 160;
    // the remainder of a negative draw lies in −5 .. 0
    int a = (-std::rand()) % 6;
    int b = std::rand() % 8;
    // a is -5 to 0 and b is 0 to 7, so the offset runs from -20 to 28 in steps of 4. It shifts the
    // enemy in the depth order and stretches its picture by the same amount.
    e.depthOffset = 4 * (a + b);
    a = (-std::rand()) % 500;
    b = std::rand() % 1000;
    // The sum runs from -499 to 999, so the bonus is -1996 to 3996; chaseStep divides it by 1000,
    // making it about -2 to +4 pixels per frame.
    e.speedBonus = static_cast<float>(4 * (a + b));
    *k.count += 1;
    loadEnemySheets(kind);
    return true;
}

// Only slots still at 0 are loaded, so a second enemy of a kind loads nothing again. A kind
// without a slot array is skipped here and looked up by path in enemySheetTexture.
void loadEnemySheets(int kind) {
    const EnemyKind& k = enemyKinds[kind];
    if (!k.loadedSheets) return;
    for (int i = 0; i < k.sheetCount; ++i)
        if (k.loadedSheets[i] == 0) k.loadedSheets[i] = loadTexture(k.sheets[i].path);
}

TextureHandle enemySheetTexture(int kind, int i) {
    const EnemyKind& k = enemyKinds[kind];
    return k.loadedSheets ? k.loadedSheets[i] : textureOf(k.sheets[i].path);
}

// ---- the depth sort ----

static float depthKey(const EnemyRecord& e) { return e.y + e.depthOffset; }

// Insertion sort by depth, smallest key first. Because of the >=, entries with equal keys swap
// order: keys 5, 3a, 3b end as 3b, 3a, 5. Whole records move, so an index or reference taken
// before the sort may name another enemy after it.
void sortEnemyTable(EnemyRecord* table, int count) {
    for (int i = 1; i < count; ++i) {
        EnemyRecord moving = table[i];
        float key = depthKey(moving);
        int j = i;
        while (j > 0 && depthKey(table[j - 1]) >= key) {
            table[j] = table[j - 1];
            --j;
        }
        table[j] = moving;
    }
}

// Each kind is sorted by itself; runEnemyPass merges the tables and relies on this ascending
// order.
void sortEnemyTables() {
    for (int kind = 0; kind < ENEMY_KIND_COUNT; ++kind) sortEnemyTable(enemyTable(kind), *enemyCountOf(kind));
}

// ---- shared steps ----

void regenerate(EnemyRecord& e) {
    // Works only on frames with secondTick set. At full health the else branch holds hp at maxHp,
    // trimming any excess.
    if (!secondTick || e.dying) return;
    if (e.hp < e.maxHp)
        e.hp += e.hpRegen;
    else
        e.hp = e.maxHp;
}

void applyTint(EnemyRecord& e) {
    // A struck enemy lights up towards a warm white: bone, robes and armour
    // all turn pale and lose their dark outline, which no other body in a
    // crowd shares (a darkening tint vanished on the darker kinds and in rain).
    e.flashLit = e.flashTimer >= 1;
    if (e.flashLit) {
        e.tintR = HIT_FLASH_R;
        e.tintG = HIT_FLASH_G;
        e.tintB = HIT_FLASH_B;
        // markSweepHit sets the timer to 5 after this step has run for the frame, so the flash
        // shows on the next 5 updates. It takes precedence over the rain's dimming.
        e.flashTimer -= 1;
    } else if (rainActive) {
        e.tintR = e.tintG = e.tintB = 0.6f;
    } else {
        e.tintR = e.tintG = e.tintB = 1;
    }
}

// The state is cleared even on the frame that brings the cooldown from 1 to 0. The next attack
// therefore starts from ATTACK_NONE, which is what makes the thinking code restart animCounter.
void runCooldown(EnemyRecord& e) {
    if (e.cooldown > 0) {
        e.cooldown -= 1;
        e.attackState = ATTACK_NONE;
    }
}

// The first point of sweep k's remaining path that lies inside the box, or
// -1 when none does or the sweep has already struck this enemy.
static int firstStepInside(const EnemyRecord& e, int k) {
    // The registry test is what limits one sweep to one hit per enemy, however many frames it
    // overlaps the box.
    if (hitRegistry[k][e.id] == 1 || sweepStepsLeft[k] <= 0) return -1;
    for (int j = 0; j < sweepStepsLeft[k]; ++j) {
        // The box is shifted back instead of the sweep forward. For a sweep at 100 with step 32
        // and a box from 200 to 360, step 3 fails (104 is not below 100) and step 4 fits (72 < 100
        // < 232). Only the horizontal span is tested, and the edges themselves do not count.
        float lo = static_cast<float>(e.boxX - j * sweepStep[k]);
        float hi = static_cast<float>(e.boxX + e.boxW - j * sweepStep[k]);
        if (lo < sweepX[k] && sweepX[k] < hi) return j;
    }
    return -1;
}

bool sweepReaches(const EnemyRecord& e, int k) { return firstStepInside(e, k) >= 0; }

// Whether `other` lies before `e` on sweep k's way out from the heroine:
// reached at an earlier point, or at the same point with its near side
// closer to her; the id settles a full tie, so two enemies never both wait
// for each other.
static bool metEarlier(const EnemyRecord& other, int otherStep, const EnemyRecord& e, int step, int k) {
    if (otherStep != step) return otherStep < step;
    // For a leftward sweep the near side is the right edge, negated so that smaller still means
    // closer: right edges 500 and 460 give -500 and -460, and the enemy at 500 comes first.
    int otherNear = sweepStep[k] > 0 ? other.boxX : -(other.boxX + other.boxW);
    int near = sweepStep[k] > 0 ? e.boxX : -(e.boxX + e.boxW);
    if (otherNear != near) return otherNear < near;
    return other.id < e.id;
}

// False also when the sweep does not reach e at all. An enemy this sweep has already struck no
// longer stands in front, because firstStepInside gives -1 for it.
bool sweepMeetsAnotherFirst(const EnemyRecord& e, int k) {
    int step = firstStepInside(e, k);
    if (step < 0) return false;
    for (int kind = 0; kind < ENEMY_KIND_COUNT; ++kind) {
        const EnemyRecord* table = enemyTable(kind);
        for (int i = 0; i < *enemyCountOf(kind); ++i) {
            const EnemyRecord& other = table[i];
            // only those the blow can still strike stand in its way
            if (&other == &e || other.dead || other.hp <= 0) continue;
            if (other.teleportPhase != 0) continue;  // a vanishing or appearing boss
            int otherStep = firstStepInside(other, k);
            if (otherStep >= 0 && metEarlier(other, otherStep, e, step, k)) return true;
        }
    }
    return false;
}

static void takeSweepDamage(EnemyRecord& e, int k) {
    int d = sweepDamage[k];
    // hp may drop below 0 here; startDyingIfSpent brings it back to 0 later in the same reaction.
    e.hp -= d;
    addDamageNumber(d, e.boxX + e.boxW / 2, e.boxY + e.boxH / 2, 5, 5, 10, 10);
    requestEffectSound(SOUND_ENEMY_HIT);
    // Whole-number halving: damage of 7 adds 3 and damage of 1 adds nothing. Nothing is added
    // while any of the three skill flags is set.
    if (!player.skillRay && !player.skillHeal && !player.skillStrike) player.st += d / 2;
}

static void markSweepHit(EnemyRecord& e, int k) {
    e.flashTimer = 5;
    hitRegistry[k][e.id] = 1;
}

// Only starts the death: dying stops the thinking and the regeneration and hands the drawing to
// drawDeath, while dead is set once the death sheet reaches its last frame.
void startDyingIfSpent(EnemyRecord& e) {
    if (e.hp >= 1) return;
    requestEffectSound(SOUND_ENEMY_DEATH);
    e.dying = true;
    e.hp = 0;
    e.stunTimer = 60;
    e.damageAnimCounter = 0;
}

// Adds a random part below an eighth of the knockback: 40 gives 40 to 44, and -40 gives -40 to
// -36. Anything smaller than 8 either way gives no push, which also avoids a remainder by zero.
float pushedBackSpeed(int knockback) {
    int eighth = knockback / 8;
    if (eighth == 0) return 0;
    return static_cast<float>(knockback + std::rand() % std::abs(eighth));
}

static void emitHitParticles(const EnemyRecord& e, int k) {
    if (!hitParticlesWanted()) return;
    bool leftward = sweepStep[k] < 0;
    // A leftward blow in dry weather throws 10 chips, any other 40.
    int n = (leftward && !rainActive) ? 10 : 40;
    int cx = e.boxX + e.boxW / 2, cy = e.boxY + e.boxH / 2;
    for (int i = 0; i < n; ++i) {
        int speed = 4 + std::rand() % 15;
        // Five chips leave from each height and every next five start 4 pixels lower, so 40 chips
        // span 8 rows down to 28 pixels below the centre. Each flies at 4 to 18 pixels per frame
        // in the sweep's direction.
        emitParticle(hitParticles, cx, cy + 4 * (i / 5), 1.0f, static_cast<float>(leftward ? -speed : speed), 30, 2000,
                     BONE_R, BONE_G, BONE_B);
    }
}

// The reaction of every kind to a blow that lands, with the kind's values.
static void reactToSweep(const EnemyKind& kind, EnemyRecord& e, int k) {
    const HitReaction& r = kind.reaction;
    int knock = sweepKnockback[k];
    // The kind's own hook runs after hp has dropped but before the death check, so it sees the
    // reduced hp and a change it makes to hp still counts.
    takeSweepDamage(e, k);
    if (kind.struck) kind.struck(e);
    markSweepHit(e, k);
    startDyingIfSpent(e);
    // a blow during the stun may neither lengthen it nor restart the wait
    if (!r.stunWhenSteady || e.stunTimer == 0) {
        e.stunTimer = r.stun;
        if (r.recovery != 0) e.cooldown = r.recovery;
    }
    e.damageAnimCounter = 0;
    // drawDeath plays by this counter, so resetting it makes a killing blow start the death sheet
    // from its first frame.
    e.animCounter = 0;
    switch (r.knockback) {
        // The random term is whole-number division, 0 or 1 less 1, so a knockback of 30 gives 19
        // or 20.
        case KNOCK_TUMBLE: e.vx = static_cast<float>(knock / 1.5 + ((std::rand() % 100) / 50 - 1)); break;
        case KNOCK_STEADY: e.vx = static_cast<float>(knock / 1.5); break;
        case KNOCK_SLIDE: e.vx = pushedBackSpeed(knock); break;
    }
    // Negative is upward. moveBody, later in the same update, applies it.
    if (r.lifts) e.vy = -16;
    emitHitParticles(e, k);
}

// Every live sweep that reaches the enemy, in table order, while it can
// still be hurt.
static void takeSweeps(const EnemyKind& kind, EnemyRecord& e) {
    int k = 0;
    // hp is tested again after each blow, so once one kills, the remaining sweeps leave this enemy
    // alone and keep their registry unmarked.
    while (k < sweepCount && !e.dead && e.hp > 0) {
        if (!sweepReaches(e, k)) {
            ++k;
            continue;
        }
        BlowOutcome outcome = kind.meetBlow ? kind.meetBlow(e, k) : BLOW_LANDS;
        // A parry must have removed sweep k from the table; otherwise this loop would test the
        // same sweep without end.
        if (outcome == BLOW_PARRIED) continue;  // the next sweep now sits at k
        // A blow that passes leaves no registry mark, so the same sweep is tested against this
        // enemy again next frame.
        if (outcome == BLOW_LANDS) reactToSweep(kind, e, k);
        ++k;
    }
}

// ---- drawing ----

int sheetFrame(int frames, int duration, int counter) {
    return selectSpriteCell(0, static_cast<float>(frames), static_cast<float>(frames), 1, duration, counter).frame;
}

// Sheet i of the kind over the sprite box: by the counter given, or by the
// frame clock when there is none.
static void drawSheet(EnemyRecord& e, int kind, int i, int* counter, bool mirrored) {
    const EnemySheet& s = enemyKinds[kind].sheets[i];
    TextureHandle sheet = enemySheetTexture(kind, i);
    float n = static_cast<float>(s.frames);
    // The depth offset stretches the 600-pixel picture to between 580 and 628, moving the drawn
    // feet to match the depth key while the body used for collisions stays the same.
    double h = e.height + e.depthOffset;
    setAddedTint(e.flashLit);
    if (counter && mirrored)
        drawSpriteByCounterMirrored(e.x, e.y, e.width, h, 0, n, n, 1, sheet, e.tintR, e.tintG, e.tintB, 1, 50,
                                    s.duration, counter);
    else if (counter)
        drawSpriteByCounter(e.x, e.y, e.width, h, 0, n, n, 1, sheet, e.tintR, e.tintG, e.tintB, 1, 50, s.duration,
                            counter);
    else if (mirrored)
        drawSpriteByClockMirrored(e.x, e.y, e.width, h, 0, n, n, 1, sheet, e.tintR, e.tintG, e.tintB, 1, 50,
                                  s.duration);
    else
        drawSpriteByClock(e.x, e.y, e.width, h, 0, n, n, 1, sheet, e.tintR, e.tintG, e.tintB, 1, 50, s.duration);
    // The added tint is a drawing state that outlives the call, so it is switched off here or it
    // would carry over to whatever is drawn next.
    setAddedTint(false);
}

// The counter is needed to work out the returned frame, so it must not be null here; drawByClock
// covers the case without one. Callers time their blows by this frame number.
int drawByCounter(EnemyRecord& e, int kind, int i, int* counter, bool mirrored) {
    drawSheet(e, kind, i, counter, mirrored);
    const EnemySheet& s = enemyKinds[kind].sheets[i];
    return sheetFrame(s.frames, s.duration, *counter);
}

void drawByClock(EnemyRecord& e, int kind, int i, bool mirrored) { drawSheet(e, kind, i, nullptr, mirrored); }

static void finishDeathAt(EnemyRecord& e, int lastFrame) {
    // The dead flag makes this happen once, so each death adds one to the quest count.
    if (e.frame != lastFrame || e.dead) return;
    e.dead = true;
    countEnemyDefeat();
}

// True means the body has been drawn and the caller must draw nothing else.
bool drawDeath(EnemyRecord& e, int kind, int i, bool mirrored) {
    if (!e.dead && !e.dying) return false;
    // Speed is cleared on every frame of the death, so a body in the air gets only the 3 pixels of
    // fall that moveBody adds afterwards and sinks slowly instead of speeding up.
    e.vx = e.vy = 0;
    e.frame = drawByCounter(e, kind, i, &e.animCounter, mirrored);
    if (!e.dead) finishDeathAt(e, enemyKinds[kind].sheets[i].frames - 1);
    return true;
}

bool drawMeleeStun(EnemyRecord& e, int kind, int damageSheet) {
    if (e.stunTimer <= 0) return false;
    e.damageAnimCounter += 1;
    // Clearing the state means a stunned enemy's attack is broken off and has to begin again from
    // its first frame.
    e.attackState = ATTACK_NONE;
    e.stunTimer -= 1;
    e.frame = drawByCounter(e, kind, damageSheet, &e.damageAnimCounter, e.facingLeft);
    return true;
}

void drawHealthBar(EnemyRecord& e) {
    if (!hudVisible || e.hp <= 0) return;
    int cx = e.boxX + e.boxW / 2;
    drawImage(cx - 35, static_cast<int>(e.boxY - e.boxH / 1.5 - 3), 96, 12, textureOf("Res/interface/hp_bar_7.png"), 1,
              1, 1, 1, 50);
    // The cast keeps the fraction: 75 of 150 hit points gives 0.5 and a fill 45 pixels wide out of
    // 90.
    float f = static_cast<float>(e.hp) / e.maxHp;
    drawSpriteByCounter(cx - 32, e.boxY - e.boxH / 1.5, 90 * f, 6, 0, 1, 2 - f, 1,
                        textureOf("Res/interface/hp_bar_1.png"), 1, 1, 1, 1, 50, 1, &e.animCounter);
}

void playEnemyStrikeSound() { playStrikeSound(soundMobAttack); }

void strikeFrom(EnemyRecord& e, bool toLeft) {
    playEnemyStrikeSound();
    // Six points 32 pixels apart reach 160 pixels from the body's centre, which is 80 past the
    // edge of a 160-pixel box.
    addEnemyStrike(damageToward(e.attackDamage, toLeft), 6, static_cast<float>(e.boxX + e.boxW / 2),
                   static_cast<float>(e.boxY + e.boxH / 2), static_cast<float>(static_cast<int>(e.y + 8 + e.boxHeight)),
                   toLeft ? -32 : 32, false);
}

int damageToward(int attackDamage, bool toLeft) {
    // Blows to the left do a fifth more, rounded down: 10 becomes 12 and 7 becomes 8.
    return toLeft ? static_cast<int>(1.2 * attackDamage) : attackDamage;
}

// ---- thinking ----

int heroineBodyCenterX() { return player.bodyLeft + player.bodyWidth / 2; }

// Measured between the centres of the two bodies, height included, so a heroine far above counts
// as far away. 300 across and 400 down gives 500.
float distanceToHeroine(const EnemyRecord& e) {
    int dx = (player.bodyLeft + player.bodyWidth / 2) - (e.boxX + e.boxW / 2);
    int dy = (player.bodyTop + player.bodyHeight / 2) - (e.boxY + e.boxH / 2);
    return std::sqrt(std::fabs(static_cast<float>(dx) * dx + static_cast<float>(dy) * dy));
}

void idleBrake(EnemyRecord& e) {
    if (e.vx > 0)
        e.vx -= 1;
    else if (e.vx < 0)
        e.vx += 1;
    // Stops a fraction from bouncing around zero: 0.5 becomes -0.5 above and is set to 0 here.
    if (std::fabs(e.vx) < 1) e.vx = 0;
}

void chaseStep(EnemyRecord& e, bool heroineLeft, bool heroineRight, float cap) {
    // With a cap of 6 the top speed lies between about 4 and 10. A cap below 2 could turn negative
    // with the slowest bonus and reverse the limits below.
    float top = cap + e.speedBonus / 1000;
    if (heroineLeft) {
        e.facingLeft = true;
        e.vx -= 1;
        if (e.vx < -top) e.vx = -top;
    }
    if (heroineRight) {
        e.facingLeft = false;
        e.vx += 1;
        if (e.vx > top) e.vx = top;
    }
}

void startAttack(EnemyRecord& e, int direction) {
    // The animation restarts only for a new attack. Turning to the other side in the middle of one
    // keeps the counter running.
    if (e.attackState == ATTACK_NONE && !e.dead) e.animCounter = 0;
    e.attackState = direction;
}

// Picks one of three actions by distance: from 1000 up it gives up, from 220 it chases, and closer
// it attacks. The branches also depend on which way the heroine faces.
void meleeThink(EnemyRecord& e, float capWhileSheFacesLeft) {
    float d = distanceToHeroine(e);
    bool facingRight = player.facing == FACING_RIGHT;
    if (d >= 1000) {
        e.attackState = ATTACK_NONE;
        if (!facingRight) idleBrake(e);
    } else if (d >= 220) {
        e.attackState = ATTACK_NONE;
        // A stunned enemy is left out so that the chase does not cancel the knockback speed.
        if (e.stunTimer == 0)
            chaseStep(e, player.x < e.x, player.x > e.x, facingRight ? 6.0f : capWhileSheFacesLeft);
    } else if (!facingRight) {
        // If both x values are equal the enemy strikes right here, but left in the branch below
        // for a heroine facing right.
        startAttack(e, e.x > player.x ? ATTACK_LEFT : ATTACK_RIGHT);
    } else {
        startAttack(e, e.x < player.x ? ATTACK_RIGHT : ATTACK_LEFT);
    }
}

// Returns true only inside attack range, where the caller takes over. For the boss's 2400 and
// 1200, a distance of 3000 brakes, 2000 or exactly 1200 approaches, and 900 lets it attack.
bool keepRange(EnemyRecord& e, int p, int c, float waitFrom, float attackWithin) {
    float d = distanceToHeroine(e);
    if (d >= waitFrom) {
        e.attackState = ATTACK_NONE;
        idleBrake(e);
        return false;
    }
    if (d >= attackWithin) {
        e.attackState = ATTACK_NONE;
        if (e.stunTimer == 0) chaseStep(e, p < c, p > c, player.facing == FACING_RIGHT ? 6.0f : 4.0f);
        return false;
    }
    return true;
}

// The cooldown test matters because thinking may set a direction again while the enemy is still
// recovering.
bool attacking(const EnemyRecord& e) { return e.attackState != ATTACK_NONE && e.cooldown == 0; }

int casterAttackSide(int p, int c) {
    if (p < c) return ATTACK_LEFT;
    if (p > c) return ATTACK_RIGHT;
    // With both centres level there is no side to choose, so the caster attacks towards the side
    // she is not facing.
    return player.facing == FACING_RIGHT ? ATTACK_LEFT : ATTACK_RIGHT;
}

void easeStunSpeed(EnemyRecord& e) {
    // The second test sees the result of the first, so -0.1 goes to 0.1 and back. The remainder is
    // cleared by towardZero in moveBody.
    if (e.vx < 0) e.vx += 0.2f;
    if (e.vx > 0) e.vx -= 0.2f;
}

// ---- physics ----

static bool rowFree(const EnemyRecord& e, float bottom) {
    return !isSolidOnHorizontal(static_cast<float>(e.boxX), static_cast<float>(e.boxX + e.boxW),
                                static_cast<float>(static_cast<int>(bottom)));
}

static void towardZero(float& v, float step) {
    if (v > 0)
        v -= step;
    else if (v < 0)
        v += step;
    if (std::fabs(v) < step) v = 0;
}

// Applies gravity, the sideways step, the vertical step, friction and the map limits, in that
// order. boxX and boxY still hold the body as of the last updateBox, while the feet are worked out
// from the current y.
void moveBody(EnemyRecord& e) {
    if (rowFree(e, e.y + e.height + e.vy)) e.vy += 3;
    // Limits a fall to 48 pixels per frame.
    if (e.vy > 48) e.vy = 48;

    // Only the leading edge is tested against walls. If it would enter one, the whole sideways
    // step is dropped.
    float edge = e.vx > 0 ? static_cast<float>(e.boxX + e.boxW) : static_cast<float>(e.boxX);
    if (isSolidOnVertical(static_cast<float>(static_cast<int>(edge + e.vx)), static_cast<float>(e.boxY),
                          static_cast<float>(e.boxY + e.boxH)))
        e.vx = 0;
    else
        e.x += e.vx;

    if (e.vy > 0) {
        if (rowFree(e, e.y + e.height + e.vy)) {
            e.y += e.vy;
        } else {
            // Landing: the step is shortened by 1 until the feet fit. Falling at 10 with ground 4
            // pixels below, the loop tries 9, 8 and so on, moves by 3 and stops; if no step fits,
            // the body stays where it is.
            int tries = static_cast<int>(e.vy);
            for (int t = 0; t < tries; ++t) {
                e.vy -= 1;
                if (rowFree(e, e.y + e.height + e.vy)) {
                    e.y += e.vy;
                    break;
                }
            }
            e.vy = 0;
        }
    } else {
        // Rising tests the row at the feet's new height, not the head.
        if (rowFree(e, e.y + e.height + e.vy))
            e.y += e.vy;
        else
            e.vy = 0;
    }

    towardZero(e.vy, 0.5f);
    towardZero(e.vx, 0.5f);

    float w = static_cast<float>(mapRight - mapLeft);
    float h = static_cast<float>(mapBottom - mapTop);
    // Puts the box, not the wider sprite, on the limit: at the left edge x becomes 80 - 300 =
    // -220. The test reads the box from before this move, so a jump past the edge is corrected on
    // the next update.
    if (e.boxX < 0) e.x = 0.5f * e.boxWidth - 0.5f * e.width;
    if (e.boxX + e.boxW > w) e.x = w - e.width + (0.5f * e.width - 0.5f * e.boxWidth);
    if (e.y < 0) e.y = 0;
    if (e.y + e.boxHeight > h) e.y = h - e.boxHeight;
}

// The box is centred across the sprite and shares its bottom: a 160-pixel box in a 600-pixel
// sprite starts at x + 220 and y + 440. It must run after every move, as sweeps, distances and
// collisions read these whole numbers.
void updateBox(EnemyRecord& e) {
    e.boxX = static_cast<int>(e.x + 0.5f * e.width - 0.5f * e.boxWidth);
    e.boxY = static_cast<int>(e.y + e.height - e.boxHeight);
    e.boxW = static_cast<int>(e.boxWidth);
    e.boxH = static_cast<int>(e.boxHeight);
}

void finishUpdate(EnemyRecord& e) {
    // A dead enemy's counter stands still, which keeps its death sheet on the last frame.
    if (!e.dead) e.animCounter += 1;
    updateBox(e);
}

// ---- the pass ----

void updateEnemy(int kind, EnemyRecord& e) {
    const EnemyKind& k = enemyKinds[kind];
    e.width = e.height = 600;
    if (k.regenerates) regenerate(e);
    applyTint(e);
    runCooldown(e);
    int p = heroineBodyCenterX();
    // The box comes from the previous update, so this frame's thinking and drawing use the
    // position before the move.
    int c = e.boxX + e.boxW / 2;
    if (k.prepare) k.prepare(e, p, c);
    // Blows are taken before drawing so that the stun or death they cause shows in the same frame.
    takeSweeps(k, e);
    k.draw(e, p, c);
    if (k.showsHealthBar) drawHealthBar(e);
    // dying stays set once the enemy is dead, so this one test covers both.
    if (!e.dying && !player.dead) k.think(e, p, c);
    moveBody(e);
    if (k.afterMove) k.afterMove(e);
    finishUpdate(e);
}

void runEnemyPass() {
    if (enemySortPending) {
        // the level's first frame after its objects appeared: sort, and update nobody
        enemySortPending = false;
        sortEnemyTables();
        return;
    }
    // Runs before the heroine's update, so an eruption's hit is in the attack table when she is
    // updated this frame.
    updateSpells();
    allEnemiesDefeated = true;
    // Merges the sorted tables: each kind has a cursor at its next enemy, and each round takes the
    // smallest key among them.
    int cursor[ENEMY_KIND_COUNT] = {};
    bool heroineDone = false;
    int total = totalEnemyCount();
    for (int it = 0; it < total; ++it) {
        int held = 100000;
        int chosen = -1;
        for (int o = 0; o < ENEMY_KIND_COUNT; ++o) {
            int kind = enemyPassOrder[o];
            if (cursor[kind] >= *enemyCountOf(kind)) continue;
            float key = depthKey(enemyTable(kind)[cursor[kind]]);
            // On equal keys the kind later in enemyPassOrder wins.
            if (key <= held) {
                held = static_cast<int>(key);
                chosen = kind;
            }
        }
        // She is updated just before the first enemy at or beyond her depth. The last round forces
        // it, so she is not skipped when she is the deepest of all.
        if (!heroineDone && (player.y <= held || it == total - 1 || chosen < 0)) {
            updatePlayer(player, PLAYER_SCALE);
            heroineDone = true;
        }
        // every remaining key lies beyond the world's depth range: nothing to draw in order
        if (chosen < 0 || chosen >= ENEMY_KIND_COUNT) break;
        EnemyRecord& e = enemyTable(chosen)[cursor[chosen]];
        updateEnemy(chosen, e);
        cursor[chosen] += 1;
        // Read after the update, so an enemy killed in this frame no longer counts as standing.
        if (e.hp > 0) allEnemiesDefeated = false;
    }
}
