/*
 * Keeps the short-lived blows of the fight in four tables: sweeps, enemy attacks, spells and
 * thrown heads. An entry is written just past the live ones and the count raised; per-frame
 * functions then move it, draw it if it has a picture, and drop it when spent. Removal goes
 * through one shared routine that shifts every array listed for the table, so one index keeps
 * meaning one entry. An erupting spell feeds the enemy attack table, while a thrown head changes a
 * skeleton's record directly. runAttackExchange steps sweeps, attacks and heads in that order;
 * updateSpells is called from the enemy pass instead.
 */
#include "enemies/attacks.h"

#include <cstring>

#include "core/json.h"
#include "enemies/enemies.h"
#include "enemies/enemy.h"
#include "render/draw.h"
#include "render/textures.h"

// Index k in each of these arrays describes the same sweep, and only places below sweepCount are
// live. A new array must also be listed in SWEEP_COLUMNS, or its values would stay behind when a
// removal shifts the others.
float sweepX[SWEEP_CAPACITY];
int sweepStepsLeft[SWEEP_CAPACITY];
int sweepStep[SWEEP_CAPACITY];
int sweepDamage[SWEEP_CAPACITY];
int sweepKnockback[SWEEP_CAPACITY];
int sweepCount;
int hitRegistry[SWEEP_CAPACITY][HIT_REGISTRY_COLUMNS];

float enemyAttackX[ENEMY_ATTACK_CAPACITY];
float enemyAttackY[ENEMY_ATTACK_CAPACITY];
float enemyAttackHeight[ENEMY_ATTACK_CAPACITY];
int enemyAttackVx[ENEMY_ATTACK_CAPACITY];
int enemyAttackDamage[ENEMY_ATTACK_CAPACITY];
int enemyAttackLife[ENEMY_ATTACK_CAPACITY];
int enemyAttackKnockback[ENEMY_ATTACK_CAPACITY];
int enemyAttackFrames[ENEMY_ATTACK_CAPACITY];
TextureHandle enemyAttackTexture[ENEMY_ATTACK_CAPACITY];
bool enemyAttackLaunches[ENEMY_ATTACK_CAPACITY];
bool enemyAttackSweeps[ENEMY_ATTACK_CAPACITY];
int enemyAttackCount;

int spellX[SPELL_CAPACITY];
int spellY[SPELL_CAPACITY];
int spellDamage[SPELL_CAPACITY];
int spellCountdown[SPELL_CAPACITY];
int spellWarnTime[SPELL_CAPACITY];
int spellEruptTimer[SPELL_CAPACITY];
int spellAnimCounter[SPELL_CAPACITY];
bool spellHitSpawned[SPELL_CAPACITY];
int spellCount;

float playerProjectileX[THROWN_HEAD_CAPACITY];
float playerProjectileY[THROWN_HEAD_CAPACITY];
int playerProjectileDir[THROWN_HEAD_CAPACITY];
int playerProjectileDamage[THROWN_HEAD_CAPACITY];
int playerProjectileAge[THROWN_HEAD_CAPACITY];
int playerProjectileCount;

// ---- the shifting tables ----

// One array of a table: its entries' size and its name in the snapshot
// (null keeps it out).
enum ColumnKind { COLUMN_FLOAT, COLUMN_INT, COLUMN_BOOL, COLUMN_UNDUMPED };
// The data pointer is untyped, so kind must match the array's real element type for dumpTable's
// casts, and size must be the bytes of one entry. For the registry one entry is a whole row of 100
// ints.
struct TableColumn {
    const char* name;
    ColumnKind kind;
    void* data;
    size_t size;
};
// The count is held by pointer, so a removal through the table changes the same global that the
// add functions and loops read.
struct ShiftingTable {
    const TableColumn* columns;
    int columnCount;
    int* count;
};

// A sweep's registry row belongs to its place, and moves with the sweep.
static const TableColumn SWEEP_COLUMNS[] = {
    {"sweepX", COLUMN_FLOAT, sweepX, sizeof *sweepX},
    {"sweepStepsLeft", COLUMN_INT, sweepStepsLeft, sizeof *sweepStepsLeft},
    {"sweepStep", COLUMN_INT, sweepStep, sizeof *sweepStep},
    {"sweepDamage", COLUMN_INT, sweepDamage, sizeof *sweepDamage},
    {"sweepKnockback", COLUMN_INT, sweepKnockback, sizeof *sweepKnockback},
    {nullptr, COLUMN_UNDUMPED, hitRegistry, sizeof *hitRegistry},
};
// Knockback and texture carry no name because they stay out of the snapshot, but they still have
// to be listed so that they shift with the rest.
static const TableColumn ENEMY_ATTACK_COLUMNS[] = {
    {"enemyAttackX", COLUMN_FLOAT, enemyAttackX, sizeof *enemyAttackX},
    {"enemyAttackY", COLUMN_FLOAT, enemyAttackY, sizeof *enemyAttackY},
    {"enemyAttackHeight", COLUMN_FLOAT, enemyAttackHeight, sizeof *enemyAttackHeight},
    {"enemyAttackVx", COLUMN_INT, enemyAttackVx, sizeof *enemyAttackVx},
    {"enemyAttackDamage", COLUMN_INT, enemyAttackDamage, sizeof *enemyAttackDamage},
    {"enemyAttackLife", COLUMN_INT, enemyAttackLife, sizeof *enemyAttackLife},
    {nullptr, COLUMN_UNDUMPED, enemyAttackKnockback, sizeof *enemyAttackKnockback},
    {"enemyAttackFrames", COLUMN_INT, enemyAttackFrames, sizeof *enemyAttackFrames},
    {nullptr, COLUMN_UNDUMPED, enemyAttackTexture, sizeof *enemyAttackTexture},
    {"enemyAttackLaunches", COLUMN_BOOL, enemyAttackLaunches, sizeof *enemyAttackLaunches},
    {"enemyAttackSweeps", COLUMN_BOOL, enemyAttackSweeps, sizeof *enemyAttackSweeps},
};
static const TableColumn SPELL_COLUMNS[] = {
    {"spellX", COLUMN_INT, spellX, sizeof *spellX},
    {"spellY", COLUMN_INT, spellY, sizeof *spellY},
    {"spellDamage", COLUMN_INT, spellDamage, sizeof *spellDamage},
    {"spellCountdown", COLUMN_INT, spellCountdown, sizeof *spellCountdown},
    {nullptr, COLUMN_UNDUMPED, spellWarnTime, sizeof *spellWarnTime},
    {"spellEruptTimer", COLUMN_INT, spellEruptTimer, sizeof *spellEruptTimer},
    {"spellAnimCounter", COLUMN_INT, spellAnimCounter, sizeof *spellAnimCounter},
    {"spellHitSpawned", COLUMN_BOOL, spellHitSpawned, sizeof *spellHitSpawned},
};
static const TableColumn THROWN_HEAD_COLUMNS[] = {
    {"playerProjectileX", COLUMN_FLOAT, playerProjectileX, sizeof *playerProjectileX},
    {"playerProjectileY", COLUMN_FLOAT, playerProjectileY, sizeof *playerProjectileY},
    {"playerProjectileDir", COLUMN_INT, playerProjectileDir, sizeof *playerProjectileDir},
    {"playerProjectileDamage", COLUMN_INT, playerProjectileDamage, sizeof *playerProjectileDamage},
    {nullptr, COLUMN_UNDUMPED, playerProjectileAge, sizeof *playerProjectileAge},
};

// N is deduced from the column array, so the column count follows when a row is added to a table.
template <int N>
static constexpr ShiftingTable shiftingTable(const TableColumn (&columns)[N], int* count) {
    return {columns, N, count};
}
static const ShiftingTable SWEEPS = shiftingTable(SWEEP_COLUMNS, &sweepCount);
static const ShiftingTable ENEMY_ATTACKS = shiftingTable(ENEMY_ATTACK_COLUMNS, &enemyAttackCount);
static const ShiftingTable SPELLS = shiftingTable(SPELL_COLUMNS, &spellCount);
static const ShiftingTable THROWN_HEADS = shiftingTable(THROWN_HEAD_COLUMNS, &playerProjectileCount);

// Later entries move down one place, keeping their order. The place freed at
// the end is wiped, so the next entry appended there inherits nothing (a
// sweep's registry row least of all).
static void removeEntry(const ShiftingTable& t, int index) {
    int count = *t.count;
    // An index outside the live entries is ignored, which also covers an empty table.
    if (index < 0 || index >= count) return;
    for (int c = 0; c < t.columnCount; ++c) {
        const TableColumn& column = t.columns[c];
        char* base = static_cast<char*>(column.data);
        // Source and target overlap, hence memmove. With 5 entries and index 1, the 3 entries at
        // places 2 to 4 move to 1 to 3 and place 4 is wiped; for the last entry 0 bytes move and
        // only the wipe happens.
        std::memmove(base + index * column.size, base + (index + 1) * column.size,
                     (count - index - 1) * column.size);
        std::memset(base + (count - 1) * column.size, 0, column.size);
    }
    *t.count = count - 1;
}

// Writes the live count, then one object per live entry in table order. A column without a name
// must be COLUMN_UNDUMPED, since the other cases hand the name to the JSON writer.
static void dumpTable(JsonWriter& j, const char* countName, const char* entriesName, const ShiftingTable& t) {
    jsonInt(j, countName, *t.count);
    jsonBeginArray(j, entriesName);
    for (int i = 0; i < *t.count; ++i) {
        jsonBeginObject(j);
        for (int c = 0; c < t.columnCount; ++c) {
            const TableColumn& column = t.columns[c];
            switch (column.kind) {
                case COLUMN_FLOAT: jsonFloat(j, column.name, static_cast<const float*>(column.data)[i]); break;
                case COLUMN_INT: jsonInt(j, column.name, static_cast<const int*>(column.data)[i]); break;
                case COLUMN_BOOL: jsonBool(j, column.name, static_cast<const bool*>(column.data)[i]); break;
                case COLUMN_UNDUMPED: break;
            }
        }
        jsonEndObject(j);
    }
    jsonEndArray(j);
}

// ---- sweeps ----

void addSweep(float x, int stepsLeft, int step, int damage, int knockback) {
    if (sweepCount >= SWEEP_CAPACITY) return;
    // The registry row at this place is not cleared here. It is already all zero, because
    // removeEntry wipes the freed row and clearSweeps wipes them all; a stale 1 would make the new
    // sweep pass through that enemy.
    int k = sweepCount;
    sweepX[k] = x;
    sweepStepsLeft[k] = stepsLeft;
    sweepStep[k] = step;
    sweepDamage[k] = damage;
    sweepKnockback[k] = knockback;
    sweepCount += 1;
}

// Each call drops the first point of a sweep's path. A sweep at 100 with step 32 and 3 steps left
// covers 100, 132 and 164, then 132 and 164, then 164 alone, and the third call removes it.
void advanceSweeps() {
    int k = 0;
    while (k < sweepCount) {
        sweepX[k] += sweepStep[k];
        sweepStepsLeft[k] -= 1;
        if (sweepStepsLeft[k] > 0) {
            ++k;
            continue;
        }
        // A sweep ending takes every younger sweep with it: their registry
        // rows are wiped before they move down with them.
        for (int i = k; i < sweepCount; ++i) {
            std::memset(hitRegistry[i], 0, sizeof hitRegistry[i]);
            // With 0 steps left the sweep drops to -1 when its turn comes at place k, fails the
            // test above and is removed too, so the loop ends with only the sweeps before k alive.
            if (i > k) sweepStepsLeft[i] = 0;
        }
        removeSweep(k);
        // the sweep that moved into place k is advanced (and ends) in this same pass
    }
}

// Safe to call inside a loop over the sweeps only if the loop then looks at place k again, as the
// next sweep has moved there.
void removeSweep(int k) { removeEntry(SWEEPS, k); }

// Only the registry needs wiping: addSweep overwrites the other five arrays before the count makes
// a place live again.
void clearSweeps() {
    sweepCount = 0;
    std::memset(hitRegistry, 0, sizeof hitRegistry);
}

// ---- enemy attacks ----

bool addEnemyAttack(float x, float y, float height, int vx, int damage, int life, int knockback, int frames,
                    TextureHandle texture, bool launches, bool sweeps) {
    // The strike, arrow and bolt helpers below ignore this result, so with a full table their blow
    // simply does not happen.
    if (enemyAttackCount >= ENEMY_ATTACK_CAPACITY) return false;
    int i = enemyAttackCount;
    enemyAttackX[i] = x;
    enemyAttackY[i] = y;
    enemyAttackHeight[i] = height;
    enemyAttackVx[i] = vx;
    enemyAttackDamage[i] = damage;
    enemyAttackLife[i] = life;
    enemyAttackKnockback[i] = knockback;
    enemyAttackFrames[i] = frames;
    enemyAttackTexture[i] = texture;
    enemyAttackLaunches[i] = launches;
    enemyAttackSweeps[i] = sweeps;
    enemyAttackCount += 1;
    return true;
}

void addEnemyStrike(int damage, int life, float x, float y, float height, int vx, bool launches) {
    // Zero frames keeps the strike from being drawn, so the zero texture is never looked up.
    addEnemyAttack(x, y, height, vx, damage, life, 0, 0, 0, launches, true);
}

void addArrow(int damage, int vx, float x, float y, float height) {
    // With a speed of 32 the arrow is drawn at offsets 0 to 59 × 32 = 1888 pixels from its start;
    // the 60th advance removes it.
    addEnemyAttack(x, y, height, vx, damage, 60, 0, 1, textureOf("Res/animation/skelet_archer/arrow.png"), false,
                   false);
}

void addBolt(int damage, int vx, float x, float y, float height, TextureHandle texture) {
    addEnemyAttack(x, y, height, vx, damage, 60, 0, 5, texture, false, false);
}

void removeEnemyAttack(int index) { removeEntry(ENEMY_ATTACKS, index); }

void advanceEnemyAttacks() {
    int i = 0;
    while (i < enemyAttackCount) {
        int f = enemyAttackFrames[i];
        // Besides hiding melee and eruption hits, this test keeps the division by f below from
        // dividing by zero.
        if (f != 0) {
            int tw = 0, th = 0;
            getTextureSize(&tw, &th, enemyAttackTexture[i]);
            // Whole-number division before the conversion to double: a sheet 163 pixels wide with
            // 5 frames gives 652 / 5 = 130, not 130.4.
            double w = 4 * tw / f;
            double h = 4 * th;
            // The picture sits 64 pixels above the entry's y. A speed of 0 takes the mirrored
            // branch together with leftward flight.
            if (enemyAttackVx[i] > 0)
                drawSpriteByClock(enemyAttackX[i], enemyAttackY[i] - 64, w, h, 0, static_cast<float>(f),
                                  static_cast<float>(f), 1, enemyAttackTexture[i], 1, 1, 1, 1, 50, 1);
            else
                drawSpriteByClockMirrored(enemyAttackX[i], enemyAttackY[i] - 64, w, h, 0, static_cast<float>(f),
                                          static_cast<float>(f), 1, enemyAttackTexture[i], 1, 1, 1, 1, 50, 1);
        }
        // Ageing follows drawing, so an entry is shown at the position it held during this frame's
        // enemy pass, and its last frame of life is still drawn.
        enemyAttackLife[i] -= 1;
        enemyAttackX[i] += enemyAttackVx[i];
        if (enemyAttackLife[i] <= 0)
            removeEnemyAttack(i);  // the entry moving into place i is still advanced this frame
        else
            ++i;
    }
}

// ---- spells ----

void castSpell(int x, int y, int damage) {
    if (spellCount >= SPELL_CAPACITY) return;
    int i = spellCount;
    spellX[i] = x;
    spellY[i] = y;
    spellDamage[i] = damage;
    // The countdown runs down while spellWarnTime keeps the full length, which updateSpells needs
    // to work out the length of one pulse.
    spellCountdown[i] = 45;
    spellWarnTime[i] = 45;
    spellEruptTimer[i] = 0;
    spellAnimCounter[i] = 0;
    spellHitSpawned[i] = false;
    spellCount += 1;
}

// A spell has two phases, told apart by spellEruptTimer: below 1 it is still warning, above that
// it erupts. When the countdown reaches 0 the timer is set to 60 and the eruption begins on the
// next call.
void updateSpells() {
    int i = 0;
    while (i < spellCount) {
        if (spellEruptTimer[i] < 1) {
            // three pulses of a circle growing to 64 pixels
            int w = spellWarnTime[i] / 3;
            // A warning time under 3 would give a pulse of 0 frames and a remainder by zero below.
            // The usual 45 gives pulses of 15.
            if (w < 1) w = 1;
            int c = spellCountdown[i];
            // The cast to float comes before the division, or the fraction would be cut to 0 or 1.
            // With w = 15, a countdown of 45 gives the full 64, 44 gives 1/15 or about 4.3, and
            // the circle grows back to 64 at 30.
            float radius = static_cast<float>(w - c % w) / w * 64;
            drawCircle(static_cast<float>(spellX[i]), static_cast<float>(spellY[i]), radius);
            spellCountdown[i] -= 1;
            if (spellCountdown[i] <= 0) spellEruptTimer[i] = 60;
            ++i;
            continue;
        }
        // The timer has to outlast the eruption's animation: if it reached 0 first, the spell
        // would fall back into the warning branch. The entry is normally removed by the frame test
        // at the end.
        spellEruptTimer[i] -= 1;
        TextureHandle column = textureOf("Res/animation/dissenter/spell_plus.png");
        int tw = 0, th = 0;
        getTextureSize(&tw, &th, column);
        int w = 4 * (tw / 9);
        int h = 4 * th;
        // Worked out from the counter before it is raised, so the last frame is drawn once before
        // the spell is removed.
        int shown = selectSpriteCell(0, 9, 9, 1, 2, spellAnimCounter[i]).frame;
        drawSpriteByCounter(spellX[i] - w / 2, spellY[i] - h, w, h, 0, 9, 9, 1, column, 1, 1, 1, 1, 50, 2,
                            &spellAnimCounter[i]);
        spellAnimCounter[i] += 1;
        if (!spellHitSpawned[i]) {
            // The hit starts at the column's left edge and covers 32 points 4 pixels apart, 0 to
            // 124 pixels along. It is undrawn, since the column above is its picture.
            addEnemyAttack(static_cast<float>(spellX[i] - w / 2), static_cast<float>(spellY[i] - h / 2),
                           static_cast<float>(h), 4, spellDamage[i], 32, 0, 0, 0, true, true);
            // Set even if the attack table was full, so an eruption tries to place its hit only
            // once.
            spellHitSpawned[i] = true;
        }
        // Frames count from 0, so 8 is the last of nine. After the removal i stays put and the
        // spell that moved into its place is updated in this same call.
        if (shown == 8)
            removeEntry(SPELLS, i);
        else
            ++i;
    }
}

// ---- thrown heads ----

void addThrownHead(float x, float y, int dir, int damage) {
    if (playerProjectileCount >= THROWN_HEAD_CAPACITY) return;
    int i = playerProjectileCount;
    playerProjectileX[i] = x;
    playerProjectileY[i] = y;
    playerProjectileDir[i] = dir;
    playerProjectileDamage[i] = damage;
    playerProjectileAge[i] = 0;
    playerProjectileCount += 1;
}

// Heads test skeletons only, the dying and the dead among them, by the whole
// sprite box.
static int thrownHeadTarget(float x, float y) {
    for (int k = 0; k < skeletonCount; ++k) {
        const EnemyRecord& e = skeletons[k];
        // The head counts as a single point and must lie strictly inside, so touching an edge
        // misses. A skeleton fresh from createEnemy has width 0 and cannot be hit until
        // updateEnemy gives it its size. Overlapping skeletons: the first in the table takes the
        // hit.
        if (e.x < x && x < e.x + e.width && e.y < y && y < e.y + e.height) return k;
    }
    return -1;
}

void advanceThrownHeads() {
    TextureHandle head = textureOf("Res/textures/head.png");
    int i = 0;
    while (i < playerProjectileCount) {
        // With dir 1 a head that hits nothing travels 4 × 600 = 2400 pixels across and 600 down
        // before its age ends it.
        playerProjectileX[i] += 4 * playerProjectileDir[i];
        playerProjectileY[i] += 1;
        playerProjectileAge[i] += 1;
        int x = static_cast<int>(playerProjectileX[i]);
        int y = static_cast<int>(playerProjectileY[i]);
        if (playerProjectileDir[i] > 0) {
            drawImage(x, y, 40, 36, head, 1, 1, 1, 1, 50);
        } else {
            // The mirrored draw call wants a counter; a fresh 0 each frame holds the one-frame
            // picture still.
            int still = 0;
            drawSpriteByCounterMirrored(x, y, 40, 36, 0, 1, 1, 1, head, 1, 1, 1, 1, 50, 1, &still);
        }
        int target = thrownHeadTarget(playerProjectileX[i], playerProjectileY[i]);
        if (target >= 0) {
            // Unlike a sweep, a head writes hp and the stun directly: no damage number, no flash
            // and no registry mark, because the head is removed by its first hit.
            skeletons[target].hp -= playerProjectileDamage[i];
            skeletons[target].stunTimer = 60;
            removeEntry(THROWN_HEADS, i);
        } else if (playerProjectileAge[i] >= THROWN_HEAD_MAX_AGE) {
            // Reached only when no skeleton was met, so a hit on the very last frame of flight
            // still counts.
            removeEntry(THROWN_HEADS, i);
        } else {
            ++i;
        }
    }
}

// ---- the play frame's block and the snapshot ----

void runAttackExchange() {
    // Called after the enemy pass, so sweeps and enemy attacks lose a step only once that pass has
    // had its chance to test them.
    advanceSweeps();
    advanceEnemyAttacks();
    advanceThrownHeads();
}

// The unnamed columns, such as the hit registry and the heads' ages, do not appear, so two states
// with equal snapshots may still differ in those.
void dumpAttackState(JsonWriter& j) {
    jsonBeginObject(j, "attacks");
    dumpTable(j, "sweepCount", "sweeps", SWEEPS);
    dumpTable(j, "enemyAttackCount", "enemyAttacks", ENEMY_ATTACKS);
    dumpTable(j, "spellCount", "spells", SPELLS);
    dumpTable(j, "playerProjectileCount", "playerProjectiles", THROWN_HEADS);
    jsonEndObject(j);
}
