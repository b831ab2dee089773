// The enemy kinds, one row each: what creates one, where it lives, what it
// starts with, its pictures and its own steps of the frame. A new kind is a
// row here, its place in the pass order, an id in enemy.h and a file with
// its routines.
#include "enemies/enemy.h"
#include "enemies/enemy_internal.h"

EnemyRecord skeletons[SKELETON_CAPACITY];
int skeletonCount;
EnemyRecord skeletonWarriors[SKELETON_WARRIOR_CAPACITY];
int skeletonWarriorCount;
EnemyRecord skeletonArchers[SKELETON_ARCHER_CAPACITY];
int skeletonArcherCount;
EnemyRecord dissenters[DISSENTER_CAPACITY];
int dissenterCount;
EnemyRecord bosses[BOSS_CAPACITY];
int bossCount;

// stun, recovery, stun only when steady, knockback, lifts
constexpr HitReaction SKELETON_REACTION = {60, 0, false, KNOCK_TUMBLE, true};
constexpr HitReaction WARRIOR_REACTION = {30, 180, true, KNOCK_STEADY, true};
constexpr HitReaction ARCHER_REACTION = {60, 0, false, KNOCK_SLIDE, false};
constexpr HitReaction CASTER_REACTION = {30, 0, false, KNOCK_SLIDE, false};

const EnemyKind enemyKinds[ENEMY_KIND_COUNT] = {
    {"skeletons", "skeletonCount", "m_skelet.png", skeletons, &skeletonCount, SKELETON_CAPACITY,
     5, 15, 2, 1, skeletonSheets, SKELETON_SHEET_COUNT, nullptr, false, true, SKELETON_REACTION,
     skeletonShakesOffStun, nullptr, skeletonLosesHead, drawSkeleton, skeletonThinks, keepSkeletonHeadInside},
    {"skeletonWarriors", "skeletonWarriorCount", "m_warrior.png", skeletonWarriors, &skeletonWarriorCount,
     SKELETON_WARRIOR_CAPACITY, 5, 25, 2, 1, warriorSheets, WARRIOR_SHEET_COUNT, nullptr, true, true,
     WARRIOR_REACTION, nullptr, warriorMeetsBlow, nullptr, drawWarrior, warriorThinks, nullptr},
    {"skeletonArchers", "skeletonArcherCount", "m_skelet_archer.png", skeletonArchers, &skeletonArcherCount,
     SKELETON_ARCHER_CAPACITY, 5, 10, 1.5, 1, archerSheets, ARCHER_SHEET_COUNT, nullptr, true, true,
     ARCHER_REACTION, archerTurns, nullptr, nullptr, drawArcher, archerThinks, nullptr},
    {"dissenters", "dissenterCount", "m_sek.png", dissenters, &dissenterCount, DISSENTER_CAPACITY,
     5, 15, 1.5, 1, dissenterSheets, DISSENTER_SHEET_COUNT, nullptr, true, true, CASTER_REACTION,
     casterTurns, nullptr, nullptr, drawDissenter, dissenterThinks, nullptr},
    // a fixed 150 hit points and attack 5 at any level; no bar over its head (the boss bar shows it)
    {"bosses", "bossCount", "m_boss_1.png", bosses, &bossCount, BOSS_CAPACITY,
     0, 150, 0, 5, bossSheets, BOSS_SHEET_COUNT, bossTextures, true, false, CASTER_REACTION,
     casterTurns, bossMeetsBlow, nullptr, drawBoss, bossThinks, nullptr},
};

// The order in which the enemy pass looks at the kinds: among equal depth
// keys the later kind of this order is updated and drawn first.
const int enemyPassOrder[ENEMY_KIND_COUNT] = {ENEMY_SKELETON, ENEMY_ARCHER, ENEMY_DISSENTER, ENEMY_WARRIOR,
                                              ENEMY_BOSS};

int enemyKindOfImage(const std::string& image) {
    for (int kind = 0; kind < ENEMY_KIND_COUNT; ++kind)
        if (image == enemyKinds[kind].marker) return kind;
    return -1;
}

static bool isKind(int kind) { return kind >= 0 && kind < ENEMY_KIND_COUNT; }

EnemyRecord* enemyTable(int kind) { return isKind(kind) ? enemyKinds[kind].table : nullptr; }
int* enemyCountOf(int kind) { return isKind(kind) ? enemyKinds[kind].count : nullptr; }
int enemyCapacityOf(int kind) { return isKind(kind) ? enemyKinds[kind].capacity : 0; }

int totalEnemyCount() {
    int total = 0;
    for (int kind = 0; kind < ENEMY_KIND_COUNT; ++kind) total += *enemyKinds[kind].count;
    return total;
}

void clearEnemyTables() {
    for (int kind = 0; kind < ENEMY_KIND_COUNT; ++kind) *enemyKinds[kind].count = 0;
    enemySerial = 0;
}
