// Pieces the kinds' updates share; not for use outside enemies/.
#pragma once
#include "enemies/enemy.h"
#include "render/draw.h"

// Sweeps: whether sweep k reaches the box this frame (registry and spent
// sweeps skipped), and the parts of the shared hit reaction.
bool sweepReaches(const EnemyRecord& e, int k);
// Sweep k reaches e, but on its way out from the heroine it meets another
// enemy it can still strike first. A shield only parries a blow that comes
// to it before anyone else: the enemy pass meets enemies in depth order, not
// in the order the blow reaches them.
bool sweepMeetsAnotherFirst(const EnemyRecord& e, int k);
void takeSweepDamage(EnemyRecord& e, int k);  // hp, the floating number, the heroine's stamina
void markSweepHit(EnemyRecord& e, int k);     // the red flash and the registry
void startDyingIfSpent(EnemyRecord& e);       // hp below 1: dying, stun 60, damage counter 0
float pushedBackSpeed(int knockback);         // archer, dissenter, boss: 0, or K + rand() mod |K/8|
void emitHitParticles(const EnemyRecord& e, int k);

// Drawing into the sprite box; counter-driven draws return the frame shown.
int sheetFrame(int frames, int duration, int counter);
int drawByCounter(EnemyRecord& e, TextureHandle sheet, int frames, int duration, int* counter, bool mirrored);
void drawByClock(EnemyRecord& e, TextureHandle sheet, int frames, int duration, bool mirrored);
// The death animation showed its last frame: a corpse, and one more defeat.
void finishDeathAt(EnemyRecord& e, int lastFrame);
// Every kind dies the same way: the dying play their death sheet (7 counts a
// picture) to its last picture and the dead lie on it, neither moving. True
// when the enemy was one of the two, so the kind draws nothing else.
bool drawDeath(EnemyRecord& e, TextureHandle sheet, int frames, bool mirrored);
void countEnemyDefeat();
// A blow to the left hits a fifth harder.
int damageToward(int attackDamage, bool toLeft);

// Thinking.
int heroineBodyCenterX();
float distanceToHeroine(const EnemyRecord& e);
void idleBrake(EnemyRecord& e);
void chaseStep(EnemyRecord& e, bool heroineLeft, bool heroineRight, float cap);
void startAttack(EnemyRecord& e, int direction);
// The attack's side for the casters: 2 (to the left) when the heroine's body
// centre p is left of the caster's centre c, 1 when right, and when level the
// side she faces.
int casterAttackSide(int p, int c);
void easeStunSpeed(EnemyRecord& e);  // the stunned slide of archers, dissenters and the boss

// animCounter and the collision box, after moveBody.
void finishUpdate(EnemyRecord& e);

// The boss's sheets, loaded with its first creation.
enum BossSheet { BOSS_STAY, BOSS_WALK, BOSS_ATTACK, BOSS_ATTACK_2, BOSS_DAMAGE, BOSS_DEATH, BOSS_TELEPORT_1,
                 BOSS_TELEPORT_2, BOSS_HELLFIRE, BOSS_SHEET_COUNT };
extern TextureHandle bossSheets[BOSS_SHEET_COUNT];
void loadBossTextures();
