// Pieces the kinds' updates share; not for use outside enemies/.
#pragma once
#include "enemies/enemy.h"
#include "render/draw.h"

// A one-row sprite sheet: its picture, how many pictures it holds and how
// many frames (or counts) each one shows.
struct EnemySheet {
    const char* path;
    int frames;
    int duration;
};

// How an enemy takes a blow that lands. Every kind runs the same steps;
// these are the values that differ.
enum KnockbackRule {
    KNOCK_TUMBLE,  // K/1.5 plus a random −1, 0 or +1
    KNOCK_STEADY,  // K/1.5 exactly
    KNOCK_SLIDE,   // 0, or K + rand() mod |K/8| (pushedBackSpeed)
};
struct HitReaction {
    int stun;             // stunTimer after the blow
    int recovery;         // cooldown started with the stun; 0 keeps the cooldown as it is
    bool stunWhenSteady;  // stun (and recovery) only when not already stunned
    KnockbackRule knockback;
    bool lifts;           // the blow throws it upward (vy −16)
};

// What a sweep that reaches the box does before the shared reaction.
enum BlowOutcome {
    BLOW_LANDS,    // the shared reaction follows
    BLOW_PASSES,   // nothing happens; the next sweep is tested
    BLOW_PARRIED,  // the kind dealt with it and took it out of the table; the next sweep sits at k
};

// One row per kind. p is the heroine's body centre and c the enemy's box
// centre, both taken before the blows of the frame.
struct EnemyKind {
    const char* tableName;  // the table and its count in the snapshot
    const char* countName;
    const char* marker;     // the map picture that creates one
    EnemyRecord* table;
    int* count;
    int capacity;
    // creation: hp = hpPerLevel·L + hpBase, attack = int(attackPerLevel·L + attackBase)
    int hpPerLevel, hpBase;
    double attackPerLevel, attackBase;
    const EnemySheet* sheets;
    int sheetCount;
    TextureHandle* loadedSheets;  // loaded with the kind's first creation; null: looked up by path
    bool regenerates;
    bool showsHealthBar;
    HitReaction reaction;
    // The kind's routines in the order of a frame; the nullable ones may be left out.
    void (*prepare)(EnemyRecord& e, int p, int c);   // before the blows (turning toward her); nullable
    BlowOutcome (*meetBlow)(EnemyRecord& e, int k);  // nullable: every blow lands
    void (*struck)(EnemyRecord& e);                  // after the damage, before the flash; nullable
    void (*draw)(EnemyRecord& e, int p, int c);
    void (*think)(EnemyRecord& e, int p, int c);     // unless dying or the heroine is dead
    void (*afterMove)(EnemyRecord& e);               // nullable
};
extern const EnemyKind enemyKinds[ENEMY_KIND_COUNT];
extern const int enemyPassOrder[ENEMY_KIND_COUNT];

// The texture of sheet i of a kind.
TextureHandle enemySheetTexture(int kind, int i);
// A kind whose sheets are loaded rather than looked up loads them once, with
// its first creation; loaded once and kept, so a new enemy or level start
// does not pile up copies of the same pictures.
void loadEnemySheets(int kind);

// Sweeps: whether sweep k reaches the box this frame (registry and spent
// sweeps skipped), and the pieces of the hit reaction a parry shares.
bool sweepReaches(const EnemyRecord& e, int k);
// Sweep k reaches e, but on its way out from the heroine it meets another
// enemy it can still strike first. A shield only parries a blow that comes
// to it before anyone else: the enemy pass meets enemies in depth order, not
// in the order the blow reaches them.
bool sweepMeetsAnotherFirst(const EnemyRecord& e, int k);
void startDyingIfSpent(EnemyRecord& e);       // hp below 1: dying, stun 60, damage counter 0
float pushedBackSpeed(int knockback);         // KNOCK_SLIDE: 0, or K + rand() mod |K/8|

// Drawing into the sprite box; counter-driven draws return the frame shown.
int sheetFrame(int frames, int duration, int counter);
// Sheet i of the kind, by the counter given (the frame shown is returned) or
// by the frame clock.
int drawByCounter(EnemyRecord& e, int kind, int i, int* counter, bool mirrored);
void drawByClock(EnemyRecord& e, int kind, int i, bool mirrored);
// Every kind dies the same way: the dying play their death sheet to its last
// picture and the dead lie on it, neither moving. True when the enemy was one
// of the two, so the kind draws nothing else.
bool drawDeath(EnemyRecord& e, int kind, int i, bool mirrored);
void countEnemyDefeat();
// A blow to the left hits a fifth harder.
int damageToward(int attackDamage, bool toLeft);

// Thinking.
int heroineBodyCenterX();
float distanceToHeroine(const EnemyRecord& e);
void idleBrake(EnemyRecord& e);
void chaseStep(EnemyRecord& e, bool heroineLeft, bool heroineRight, float cap);
void startAttack(EnemyRecord& e, int direction);
// An attack under way, its cooldown over: the kind draws its attack.
bool attacking(const EnemyRecord& e);
// The melee swing's blow, with the strike sound: a sweep of 6 frames from
// the box centre toward the side of the swing.
void strikeFrom(EnemyRecord& e, bool toLeft);
// A stunned melee enemy drops its attack and plays the damage sheet on its
// own counter. True when it was stunned, so the kind draws nothing else.
bool drawMeleeStun(EnemyRecord& e, int kind, int damageSheet);
// The melee kinds: far off they wait (braking only while she faces left),
// nearer they close in, and within 220 pixels they swing toward her.
void meleeThink(EnemyRecord& e, float capWhileSheFacesLeft);
// The ranged kinds: from waitFrom on they wait, braking; nearer they walk in,
// 2 pixels a frame slower while she faces left. True within attackWithin,
// where the kind attacks.
bool keepRange(EnemyRecord& e, int p, int c, float waitFrom, float attackWithin);
// The attack's side for the casters: ATTACK_LEFT when the heroine's body
// centre p is left of the caster's centre c, ATTACK_RIGHT when right, and
// when level the side she faces.
int casterAttackSide(int p, int c);
void easeStunSpeed(EnemyRecord& e);  // the stunned slide of archers, dissenters and the boss

// animCounter and the collision box, after moveBody.
void finishUpdate(EnemyRecord& e);

// Each kind's sheets and rules, defined in the kind's own file.
enum SkeletonSheet { SKELETON_STAY, SKELETON_WALK, SKELETON_RUN, SKELETON_ATTACK, SKELETON_DAMAGE, SKELETON_DEATH,
                     SKELETON_HEAD_PICKUP, SKELETON_SHEET_COUNT };
extern const EnemySheet skeletonSheets[SKELETON_SHEET_COUNT];
void skeletonShakesOffStun(EnemyRecord& e, int p, int c);  // a headless skeleton is never stunned
void skeletonLosesHead(EnemyRecord& e);
void drawSkeleton(EnemyRecord& e, int p, int c);
void skeletonThinks(EnemyRecord& e, int p, int c);
void keepSkeletonHeadInside(EnemyRecord& e);

enum WarriorSheet { WARRIOR_BLOCK, WARRIOR_WALK, WARRIOR_ATTACK, WARRIOR_DAMAGE, WARRIOR_DEATH, WARRIOR_SHEET_COUNT };
extern const EnemySheet warriorSheets[WARRIOR_SHEET_COUNT];
BlowOutcome warriorMeetsBlow(EnemyRecord& e, int k);
void drawWarrior(EnemyRecord& e, int p, int c);
void warriorThinks(EnemyRecord& e, int p, int c);

enum ArcherSheet { ARCHER_STAY, ARCHER_WALK, ARCHER_ATTACK, ARCHER_DAMAGE, ARCHER_DEATH, ARCHER_SHEET_COUNT };
extern const EnemySheet archerSheets[ARCHER_SHEET_COUNT];
void archerTurns(EnemyRecord& e, int p, int c);
void drawArcher(EnemyRecord& e, int p, int c);
void archerThinks(EnemyRecord& e, int p, int c);

enum DissenterSheet { DISSENTER_STAY, DISSENTER_WALK, DISSENTER_ATTACK, DISSENTER_SPELL, DISSENTER_DAMAGE,
                      DISSENTER_DEATH, DISSENTER_BALL, DISSENTER_SHEET_COUNT };
extern const EnemySheet dissenterSheets[DISSENTER_SHEET_COUNT];
void casterTurns(EnemyRecord& e, int p, int c);  // the dissenter's and the boss's: toward her while alive
void drawDissenter(EnemyRecord& e, int p, int c);
void dissenterThinks(EnemyRecord& e, int p, int c);

enum BossSheet { BOSS_STAY, BOSS_WALK, BOSS_ATTACK, BOSS_ATTACK_2, BOSS_DAMAGE, BOSS_DEATH, BOSS_TELEPORT_1,
                 BOSS_TELEPORT_2, BOSS_HELLFIRE, BOSS_SHEET_COUNT };
extern const EnemySheet bossSheets[BOSS_SHEET_COUNT];
extern TextureHandle bossTextures[BOSS_SHEET_COUNT];
BlowOutcome bossMeetsBlow(EnemyRecord& e, int k);
void drawBoss(EnemyRecord& e, int p, int c);
void bossThinks(EnemyRecord& e, int p, int c);
