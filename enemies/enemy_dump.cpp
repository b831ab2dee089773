/*
 * Writes the enemy tables as JSON through the caller's writer, changing no game state. The rows of
 * enemyKinds drive it, giving each array its name, records and live count, so a new kind appears
 * with no edit here.
 */
#include "core/json.h"
#include "enemies/enemies.h"
#include "enemies/enemy.h"
#include "enemies/enemy_internal.h"

// Fields are listed by hand, so one added to EnemyRecord needs its own line. Tint, head motion and
// the strikeDone, shotDone and castDone flags are left out; records differing only there dump
// alike.
static void dumpRecord(JsonWriter& j, const EnemyRecord& e) {
    jsonBeginObject(j);
    jsonFloat(j, "x", e.x);
    jsonFloat(j, "y", e.y);
    jsonFloat(j, "vx", e.vx);
    jsonFloat(j, "vy", e.vy);
    jsonFloat(j, "speedBonus", e.speedBonus);
    jsonInt(j, "depthOffset", e.depthOffset);
    jsonInt(j, "animCounter", e.animCounter);
    jsonInt(j, "stunTimer", e.stunTimer);
    jsonInt(j, "frame", e.frame);
    jsonInt(j, "hp", e.hp);
    jsonInt(j, "maxHp", e.maxHp);
    jsonInt(j, "hpRegen", e.hpRegen);
    jsonInt(j, "attackDamage", e.attackDamage);
    jsonInt(j, "attackState", e.attackState);
    jsonInt(j, "id", e.id);
    jsonInt(j, "cooldown", e.cooldown);
    jsonInt(j, "flashTimer", e.flashTimer);
    jsonBool(j, "facingLeft", e.facingLeft);
    jsonBool(j, "dying", e.dying);
    jsonBool(j, "dead", e.dead);
    jsonBool(j, "headless", e.headless);
    jsonBool(j, "blocking", e.blocking);
    jsonInt(j, "attackChoice", e.attackChoice);
    jsonInt(j, "hitsTaken", e.hitsTaken);
    jsonInt(j, "teleportPhase", e.teleportPhase);
    jsonInt(j, "boxX", e.boxX);
    jsonInt(j, "boxY", e.boxY);
    jsonInt(j, "boxW", e.boxW);
    jsonInt(j, "boxH", e.boxH);
    jsonEndObject(j);
}

void dumpEnemyState(JsonWriter& j) {
    jsonBeginObject(j, "enemies");
    for (const EnemyKind& k : enemyKinds) {
        jsonBeginArray(j, k.tableName);
        // Bounded by the live count, since clearEnemyTables resets only the counts and leaves old
        // records in their slots.
        for (int i = 0; i < *k.count; ++i) dumpRecord(j, k.table[i]);
        jsonEndArray(j);
    }
    jsonEndObject(j);
    // The enemies object is closed by now, so these keys land beside it, in the caller's object.
    for (const EnemyKind& k : enemyKinds) jsonInt(j, k.countName, *k.count);
    jsonInt(j, "enemySerial", enemySerial);
    jsonBool(j, "allEnemiesDefeated", allEnemiesDefeated);
}
