#include "enemies/attacks.h"

#include <cstring>

#include "core/json.h"
#include "enemies/enemies.h"
#include "enemies/enemy.h"
#include "render/draw.h"
#include "render/textures.h"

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

// ---- sweeps ----

void addSweep(float x, int stepsLeft, int step, int damage, int knockback) {
    if (sweepCount >= SWEEP_CAPACITY) return;
    int k = sweepCount;
    sweepX[k] = x;
    sweepStepsLeft[k] = stepsLeft;
    sweepStep[k] = step;
    sweepDamage[k] = damage;
    sweepKnockback[k] = knockback;
    sweepCount += 1;
}

static void removeSweep(int k) {
    for (int i = k; i + 1 < sweepCount; ++i) {
        sweepX[i] = sweepX[i + 1];
        sweepStepsLeft[i] = sweepStepsLeft[i + 1];
        sweepStep[i] = sweepStep[i + 1];
        sweepDamage[i] = sweepDamage[i + 1];
        sweepKnockback[i] = sweepKnockback[i + 1];
    }
    sweepCount -= 1;
}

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
        // rows are wiped, and since rows belong to places, not to sweeps,
        // the shifted sweeps find clean rows.
        for (int i = k; i < sweepCount; ++i) {
            std::memset(hitRegistry[i], 0, sizeof hitRegistry[i]);
            if (i > k) sweepStepsLeft[i] = 0;
        }
        removeSweep(k);
        // the sweep that moved into place k is advanced (and ends) in this same pass
    }
}

void clearSweeps() {
    sweepCount = 0;
    std::memset(hitRegistry, 0, sizeof hitRegistry);
}

// ---- enemy attacks ----

bool addEnemyAttack(float x, float y, float height, int vx, int damage, int life, int knockback, int frames,
                    TextureHandle texture, bool launches, bool sweeps) {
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
    addEnemyAttack(x, y, height, vx, damage, life, 0, 0, 0, launches, true);
}

void addArrow(int damage, int vx, float x, float y, float height) {
    addEnemyAttack(x, y, height, vx, damage, 60, 0, 1, textureOf("Res/animation/skelet_archer/arrow.png"), false,
                   false);
}

void addBolt(int damage, int vx, float x, float y, float height, TextureHandle texture) {
    addEnemyAttack(x, y, height, vx, damage, 60, 0, 5, texture, false, false);
}

void removeEnemyAttack(int index) {
    if (index < 0 || index >= enemyAttackCount) return;
    for (int i = index; i + 1 < enemyAttackCount; ++i) {
        enemyAttackX[i] = enemyAttackX[i + 1];
        enemyAttackY[i] = enemyAttackY[i + 1];
        enemyAttackHeight[i] = enemyAttackHeight[i + 1];
        enemyAttackVx[i] = enemyAttackVx[i + 1];
        enemyAttackDamage[i] = enemyAttackDamage[i + 1];
        enemyAttackLife[i] = enemyAttackLife[i + 1];
        enemyAttackKnockback[i] = enemyAttackKnockback[i + 1];
        enemyAttackFrames[i] = enemyAttackFrames[i + 1];
        enemyAttackTexture[i] = enemyAttackTexture[i + 1];
        enemyAttackLaunches[i] = enemyAttackLaunches[i + 1];
        enemyAttackSweeps[i] = enemyAttackSweeps[i + 1];
    }
    enemyAttackCount -= 1;
}

void advanceEnemyAttacks() {
    int i = 0;
    while (i < enemyAttackCount) {
        int f = enemyAttackFrames[i];
        if (f != 0) {
            int tw = 0, th = 0;
            getTextureSize(&tw, &th, enemyAttackTexture[i]);
            double w = 4 * tw / f;
            double h = 4 * th;
            if (enemyAttackVx[i] > 0)
                drawSpriteByClock(enemyAttackX[i], enemyAttackY[i] - 64, w, h, 0, static_cast<float>(f),
                                  static_cast<float>(f), 1, enemyAttackTexture[i], 1, 1, 1, 1, 50, 1);
            else
                drawSpriteByClockMirrored(enemyAttackX[i], enemyAttackY[i] - 64, w, h, 0, static_cast<float>(f),
                                          static_cast<float>(f), 1, enemyAttackTexture[i], 1, 1, 1, 1, 50, 1);
        }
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
    spellCountdown[i] = 45;
    spellWarnTime[i] = 45;
    spellEruptTimer[i] = 0;
    spellAnimCounter[i] = 0;
    spellHitSpawned[i] = false;
    spellCount += 1;
}

static void removeSpell(int index) {
    for (int i = index; i + 1 < spellCount; ++i) {
        spellX[i] = spellX[i + 1];
        spellY[i] = spellY[i + 1];
        spellDamage[i] = spellDamage[i + 1];
        spellCountdown[i] = spellCountdown[i + 1];
        spellWarnTime[i] = spellWarnTime[i + 1];
        spellEruptTimer[i] = spellEruptTimer[i + 1];
        spellAnimCounter[i] = spellAnimCounter[i + 1];
        spellHitSpawned[i] = spellHitSpawned[i + 1];
    }
    spellCount -= 1;
}

void updateSpells() {
    int i = 0;
    while (i < spellCount) {
        if (spellEruptTimer[i] < 1) {
            // three pulses of a circle growing to 64 pixels
            int w = spellWarnTime[i] / 3;
            if (w < 1) w = 1;
            int c = spellCountdown[i];
            float radius = static_cast<float>(w - c % w) / w * 64;
            drawCircle(static_cast<float>(spellX[i]), static_cast<float>(spellY[i]), radius);
            spellCountdown[i] -= 1;
            if (spellCountdown[i] <= 0) spellEruptTimer[i] = 60;
            ++i;
            continue;
        }
        spellEruptTimer[i] -= 1;
        TextureHandle column = textureOf("Res/animation/dissenter/spell_plus.png");
        int tw = 0, th = 0;
        getTextureSize(&tw, &th, column);
        int w = 4 * (tw / 9);
        int h = 4 * th;
        int shown = selectSpriteCell(0, 9, 9, 1, 2, spellAnimCounter[i]).frame;
        drawSpriteByCounter(spellX[i] - w / 2, spellY[i] - h, w, h, 0, 9, 9, 1, column, 1, 1, 1, 1, 50, 2,
                            &spellAnimCounter[i]);
        spellAnimCounter[i] += 1;
        if (!spellHitSpawned[i]) {
            addEnemyAttack(static_cast<float>(spellX[i] - w / 2), static_cast<float>(spellY[i] - h / 2),
                           static_cast<float>(h), 4, spellDamage[i], 32, 0, 0, 0, true, true);
            spellHitSpawned[i] = true;
        }
        if (shown == 8)
            removeSpell(i);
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

static void removeThrownHead(int index) {
    for (int i = index; i + 1 < playerProjectileCount; ++i) {
        playerProjectileX[i] = playerProjectileX[i + 1];
        playerProjectileY[i] = playerProjectileY[i + 1];
        playerProjectileDir[i] = playerProjectileDir[i + 1];
        playerProjectileDamage[i] = playerProjectileDamage[i + 1];
        playerProjectileAge[i] = playerProjectileAge[i + 1];
    }
    playerProjectileCount -= 1;
}

// Heads test skeletons only, the dying and the dead among them, by the whole
// sprite box.
static int thrownHeadTarget(float x, float y) {
    for (int k = 0; k < skeletonCount; ++k) {
        const EnemyRecord& e = skeletons[k];
        if (e.x < x && x < e.x + e.width && e.y < y && y < e.y + e.height) return k;
    }
    return -1;
}

void advanceThrownHeads() {
    TextureHandle head = textureOf("Res/textures/head.png");
    int i = 0;
    while (i < playerProjectileCount) {
        playerProjectileX[i] += 4 * playerProjectileDir[i];
        playerProjectileY[i] += 1;
        playerProjectileAge[i] += 1;
        int x = static_cast<int>(playerProjectileX[i]);
        int y = static_cast<int>(playerProjectileY[i]);
        if (playerProjectileDir[i] > 0) {
            drawImage(x, y, 40, 36, head, 1, 1, 1, 1, 50);
        } else {
            int still = 0;
            drawSpriteByCounterMirrored(x, y, 40, 36, 0, 1, 1, 1, head, 1, 1, 1, 1, 50, 1, &still);
        }
        int target = thrownHeadTarget(playerProjectileX[i], playerProjectileY[i]);
        if (target >= 0) {
            skeletons[target].hp -= playerProjectileDamage[i];
            skeletons[target].stunTimer = 60;
            removeThrownHead(i);
        } else if (playerProjectileAge[i] >= THROWN_HEAD_MAX_AGE) {
            removeThrownHead(i);
        } else {
            ++i;
        }
    }
}

// ---- the play frame's block and the snapshot ----

void runAttackExchange() {
    advanceSweeps();
    advanceEnemyAttacks();
    advanceThrownHeads();
}

void dumpAttackState(JsonWriter& j) {
    jsonBeginObject(j, "attacks");
    jsonInt(j, "sweepCount", sweepCount);
    jsonBeginArray(j, "sweeps");
    for (int k = 0; k < sweepCount; ++k) {
        jsonBeginObject(j);
        jsonFloat(j, "sweepX", sweepX[k]);
        jsonInt(j, "sweepStepsLeft", sweepStepsLeft[k]);
        jsonInt(j, "sweepStep", sweepStep[k]);
        jsonInt(j, "sweepDamage", sweepDamage[k]);
        jsonInt(j, "sweepKnockback", sweepKnockback[k]);
        jsonEndObject(j);
    }
    jsonEndArray(j);
    jsonInt(j, "enemyAttackCount", enemyAttackCount);
    jsonBeginArray(j, "enemyAttacks");
    for (int i = 0; i < enemyAttackCount; ++i) {
        jsonBeginObject(j);
        jsonFloat(j, "enemyAttackX", enemyAttackX[i]);
        jsonFloat(j, "enemyAttackY", enemyAttackY[i]);
        jsonFloat(j, "enemyAttackHeight", enemyAttackHeight[i]);
        jsonInt(j, "enemyAttackVx", enemyAttackVx[i]);
        jsonInt(j, "enemyAttackDamage", enemyAttackDamage[i]);
        jsonInt(j, "enemyAttackLife", enemyAttackLife[i]);
        jsonInt(j, "enemyAttackFrames", enemyAttackFrames[i]);
        jsonBool(j, "enemyAttackLaunches", enemyAttackLaunches[i]);
        jsonBool(j, "enemyAttackSweeps", enemyAttackSweeps[i]);
        jsonEndObject(j);
    }
    jsonEndArray(j);
    jsonInt(j, "spellCount", spellCount);
    jsonBeginArray(j, "spells");
    for (int i = 0; i < spellCount; ++i) {
        jsonBeginObject(j);
        jsonInt(j, "spellX", spellX[i]);
        jsonInt(j, "spellY", spellY[i]);
        jsonInt(j, "spellDamage", spellDamage[i]);
        jsonInt(j, "spellCountdown", spellCountdown[i]);
        jsonInt(j, "spellEruptTimer", spellEruptTimer[i]);
        jsonInt(j, "spellAnimCounter", spellAnimCounter[i]);
        jsonBool(j, "spellHitSpawned", spellHitSpawned[i]);
        jsonEndObject(j);
    }
    jsonEndArray(j);
    jsonInt(j, "playerProjectileCount", playerProjectileCount);
    jsonBeginArray(j, "playerProjectiles");
    for (int i = 0; i < playerProjectileCount; ++i) {
        jsonBeginObject(j);
        jsonFloat(j, "playerProjectileX", playerProjectileX[i]);
        jsonFloat(j, "playerProjectileY", playerProjectileY[i]);
        jsonInt(j, "playerProjectileDir", playerProjectileDir[i]);
        jsonInt(j, "playerProjectileDamage", playerProjectileDamage[i]);
        jsonEndObject(j);
    }
    jsonEndArray(j);
    jsonEndObject(j);
}
