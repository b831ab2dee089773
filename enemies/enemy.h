// The enemies of a level: five tables of records, one per kind, created from
// the map's markers, sorted once by depth and then updated and drawn every
// frame of level play interleaved with the heroine.
#pragma once
#include <string>

// The kinds, in the order of their tables.
const int ENEMY_SKELETON = 0, ENEMY_WARRIOR = 1, ENEMY_ARCHER = 2, ENEMY_DISSENTER = 3, ENEMY_BOSS = 4;
const int ENEMY_KIND_COUNT = 5;

// attackState: the side an attack goes to.
const int ATTACK_NONE = 0, ATTACK_RIGHT = 1, ATTACK_LEFT = 2;

// One record type for every kind: the common fields, then the fields of all
// kinds (a kind leaves the others' at 0), then the box of the last update.
struct EnemyRecord {
    float x, y;             // top-left of the sprite box
    float width, height;    // the sprite box, 600 × 600 from the first update on
    float vy, vx;
    float boxWidth, boxHeight;  // 160 × 160
    float speedBonus;       // thousandths of a pixel per frame added to the chase cap
    int depthOffset;        // added to y for the depth order and to the drawn height
    int animCounter;
    int stunTimer;
    int frame;              // the frame a counter-driven animation last showed
    int hp, maxHp;
    int hpRegen;
    int attackDamage;
    int attackState;        // ATTACK_NONE, ATTACK_RIGHT, ATTACK_LEFT
    int id;                 // serial in the level; the hit registry's column
    int cooldown;
    int flashTimer;
    bool facingLeft;
    bool dying;
    bool dead;
    float tintR, tintG, tintB;
    bool flashLit;          // this frame the tint is the hit flash, added to the sprite's colours
    // skeleton
    float headVx, headVy;
    float headX, headY;
    bool pickingUpHead;
    bool headless;
    // skeleton, warrior
    bool strikeDone;
    // skeleton, warrior, dissenter, boss
    int damageAnimCounter;
    // warrior
    bool blocking;
    // archer
    bool shotDone;
    // dissenter, boss
    bool castDone;
    int attackChoice;       // 0 spell, 1..3 ball or hellfire
    // boss
    int hitsTaken;
    int teleportPhase;      // 0 none, 1 vanishing, 2 appearing
    int boxX, boxY, boxW, boxH;
};

// The hit flash, added to the sprite's colours for the five frames after a hit.
const float HIT_FLASH_R = 0.65f, HIT_FLASH_G = 0.55f, HIT_FLASH_B = 0.45f;

const int SKELETON_CAPACITY = 60;
const int SKELETON_WARRIOR_CAPACITY = 60;
const int SKELETON_ARCHER_CAPACITY = 60;
const int DISSENTER_CAPACITY = 60;
const int BOSS_CAPACITY = 10;
// Ids are columns of the hit registry: a level holds at most this many enemies.
const int ENEMY_ID_LIMIT = 100;

extern EnemyRecord skeletons[SKELETON_CAPACITY];
extern int skeletonCount;
extern EnemyRecord skeletonWarriors[SKELETON_WARRIOR_CAPACITY];
extern int skeletonWarriorCount;
extern EnemyRecord skeletonArchers[SKELETON_ARCHER_CAPACITY];
extern int skeletonArcherCount;
extern EnemyRecord dissenters[DISSENTER_CAPACITY];
extern int dissenterCount;
extern EnemyRecord bosses[BOSS_CAPACITY];
extern int bossCount;

extern int enemySerial;           // the id of the next enemy created
extern bool allEnemiesDefeated;   // no enemy had hp above 0 after this frame's updates

// The kind a map marker's image name creates, or -1.
int enemyKindOfImage(const std::string& image);

// The table of a kind (ENEMY_SKELETON .. ENEMY_BOSS), its count and capacity.
EnemyRecord* enemyTable(int kind);
int* enemyCountOf(int kind);
int enemyCapacityOf(int kind);
int totalEnemyCount();

// Called by the map object pass for a marker whose image names a kind
// (enemyKindOfImage): fills the next record of the kind's table from map
// object markerIndex. Does not remove the marker; the caller does. A full
// table, or a level that has already handed out ENEMY_ID_LIMIT ids, drops
// the marker's enemy; the return value says whether one was created.
bool createEnemy(int kind, int markerIndex);

// The one-time depth sort: every table by y + depthOffset, ascending; among
// equal keys the later record ends up first. The enemy pass runs it itself on
// the frame that finds enemySortPending set (and clears the flag).
void sortEnemyTable(EnemyRecord* table, int count);
void sortEnemyTables();

// The level start: the five counts and enemySerial back to 0.
void clearEnemyTables();

// One frame of an enemy of the kind: the common steps with the kind's own
// rules, drawing included.
void updateEnemy(int kind, EnemyRecord& e);

// Shared steps of the updates.
void regenerate(EnemyRecord& e);
void applyTint(EnemyRecord& e);
void runCooldown(EnemyRecord& e);
void drawHealthBar(EnemyRecord& e);
void moveBody(EnemyRecord& e);
void updateBox(EnemyRecord& e);
// Starts the enemy attack sound from sample frame 1000.
void playEnemyStrikeSound();
