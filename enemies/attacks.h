// The blows exchanged between the heroine and the enemies. Nobody tests a
// body against another body: each blow is a short-lived table entry that the
// attacker appends and the target tests.
//   sweeps        the heroine's blows, tested by the enemies (with a registry
//                 so one sweep hurts each enemy at most once)
//   enemy attacks melee strikes, arrows, bolts and eruption hits, tested by
//                 the heroine's update
//   spells        a warning circle at the heroine's feet, then an eruption
//   thrown heads  the heroine's projectile, tested against the skeletons
// Every table is parallel fixed arrays plus a live count, compacted on
// removal so live entries stay in creation order. A full table drops the
// new entry.
#pragma once
#include "render/draw.h"

// Sweeps. Sweep k covers the points sweepX + j·sweepStep for j < sweepStepsLeft.
const int SWEEP_CAPACITY = 1000;
const int HIT_REGISTRY_COLUMNS = 100;  // one per enemy id
extern float sweepX[SWEEP_CAPACITY];
extern int sweepStepsLeft[SWEEP_CAPACITY];
extern int sweepStep[SWEEP_CAPACITY];
extern int sweepDamage[SWEEP_CAPACITY];
extern int sweepKnockback[SWEEP_CAPACITY];
extern int sweepCount;
extern int hitRegistry[SWEEP_CAPACITY][HIT_REGISTRY_COLUMNS];  // 1: sweep k has hit enemy id

void addSweep(float x, int stepsLeft, int step, int damage, int knockback);
// After the enemy pass; an ending sweep ends every later sweep with it.
void advanceSweeps();
// Takes sweep k out at once; the later sweeps move down with their registry rows.
void removeSweep(int k);
// The level start: no sweeps, a clean registry.
void clearSweeps();

// Enemy attacks. Sweeping entries cover x + j·vx for j < life; the others
// are points tested at x only and removed when they hit.
const int ENEMY_ATTACK_CAPACITY = 1000;
extern float enemyAttackX[ENEMY_ATTACK_CAPACITY];
extern float enemyAttackY[ENEMY_ATTACK_CAPACITY];
extern float enemyAttackHeight[ENEMY_ATTACK_CAPACITY];
extern int enemyAttackVx[ENEMY_ATTACK_CAPACITY];
extern int enemyAttackDamage[ENEMY_ATTACK_CAPACITY];
extern int enemyAttackLife[ENEMY_ATTACK_CAPACITY];
extern int enemyAttackKnockback[ENEMY_ATTACK_CAPACITY];
extern int enemyAttackFrames[ENEMY_ATTACK_CAPACITY];  // sheet frames; 0 = not drawn
extern TextureHandle enemyAttackTexture[ENEMY_ATTACK_CAPACITY];
extern bool enemyAttackLaunches[ENEMY_ATTACK_CAPACITY];
extern bool enemyAttackSweeps[ENEMY_ATTACK_CAPACITY];
extern int enemyAttackCount;

// A melee sweep (undrawn, no knockback).
void addEnemyStrike(int damage, int life, float x, float y, float height, int vx, bool launches);
// An archer's arrow: a point living 60 frames, one frame of arrow.png.
void addArrow(int damage, int vx, float x, float y, float height);
// A dissenter's ball or the boss's hellfire: a point living 60 frames, 5 frames of texture.
void addBolt(int damage, int vx, float x, float y, float height, TextureHandle texture);
// Appends an entry with every field given; false when the table is full.
bool addEnemyAttack(float x, float y, float height, int vx, int damage, int life, int knockback, int frames,
                    TextureHandle texture, bool launches, bool sweeps);
void removeEnemyAttack(int index);
// After advanceSweeps: draws, moves and ages the entries.
void advanceEnemyAttacks();

// Spells.
const int SPELL_CAPACITY = 100;
extern int spellX[SPELL_CAPACITY];  // bottom centre of the eruption
extern int spellY[SPELL_CAPACITY];
extern int spellDamage[SPELL_CAPACITY];
extern int spellCountdown[SPELL_CAPACITY];  // warning frames left
extern int spellWarnTime[SPELL_CAPACITY];   // 45
extern int spellEruptTimer[SPELL_CAPACITY];
extern int spellAnimCounter[SPELL_CAPACITY];
extern bool spellHitSpawned[SPELL_CAPACITY];
extern int spellCount;

void castSpell(int x, int y, int damage);
// At the start of the enemy pass.
void updateSpells();

// Thrown heads. A head that meets no skeleton is dropped after
// THROWN_HEAD_MAX_AGE frames of flight, so lost heads cannot pile up over a
// long game.
const int THROWN_HEAD_CAPACITY = 1000;
const int THROWN_HEAD_MAX_AGE = 600;
extern float playerProjectileX[THROWN_HEAD_CAPACITY];
extern float playerProjectileY[THROWN_HEAD_CAPACITY];
extern int playerProjectileDir[THROWN_HEAD_CAPACITY];  // moves 4·dir pixels per frame
extern int playerProjectileDamage[THROWN_HEAD_CAPACITY];
extern int playerProjectileAge[THROWN_HEAD_CAPACITY];
extern int playerProjectileCount;

void addThrownHead(float x, float y, int dir, int damage);
// After advanceEnemyAttacks.
void advanceThrownHeads();
