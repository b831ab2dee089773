/*
 * Table that ties the path of each character sheet, from the heroine to the town folk, to the
 * function that makes its picture, with the grid, cell size and scale in between. The last number
 * multiplies the cell up to the drawn size, so the 7 x 10 loose head at 4 comes out 28 x 40.
 * Several functions serve two paths: makeHeroRun stands behind both run.png and hero_run.png, and
 * makeSkeletonDeath behind two death sheets. A change to such a function reaches both sheets, and
 * the numbers in both rows have to stay in step with it. The rows are plain data, and nothing is
 * drawn here.
 */
#include "manifest.h"

#include "characters/characters.h"

// Cells are a quarter of the drawn size: the game draws every character in a
// 600 x 600 box, so their cells are 150 x 150.
const AssetEntry characterAssets[] = {
    // the heroine
    {"Res/animation/Vuzude/run.png", 9, 1, 150, 150, 4, makeHeroRun},
    {"Res/animation/Vuzude/damage.png", 5, 1, 150, 150, 4, makeHeroDamage},
    {"Res/animation/vuzude/stay_without_sword.png", 6, 1, 150, 150, 4, makeHeroStayWithoutSword},
    {"Res/animation/vuzude/stay.png", 6, 1, 150, 150, 4, makeHeroStay},
    {"Res/animation/vuzude/attack_YYY.png", 31, 1, 150, 150, 4, makeHeroAttackYYY},
    {"Res/animation/vuzude/attack_XXX.png", 15, 1, 150, 150, 4, makeHeroAttackXXX},
    {"Res/animation/vuzude/attack_YYX.png", 8, 1, 150, 150, 4, makeHeroAttackYYX},
    {"Res/animation/vuzude/attack_XXY.png", 11, 1, 150, 150, 4, makeHeroAttackXXY},
    {"Res/animation/vuzude/jump.png", 10, 1, 150, 150, 4, makeHeroJump},
    {"Res/animation/vuzude/shield.png", 6, 1, 150, 150, 4, makeHeroShield},
    {"Res/animation/vuzude/standup.png", 10, 1, 150, 150, 4, makeHeroStandUp},
    {"Res/animation/vuzude/falling.png", 4, 1, 150, 150, 4, makeHeroFalling},
    {"Res/animation/vuzude/up.png", 4, 1, 150, 150, 4, makeHeroUp},
    {"Res/animation/vuzude/ray.png", 8, 1, 150, 150, 4, makeHeroBeam},
    {"Res/animation/vuzude/ray_ray.png", 1, 1, 71, 15, 4, makeHeroBeamRay},
    {"Res/animation/vuzude/ray_ray_2.png", 1, 1, 1, 15, 4, makeHeroBeamSegment},
    {"Res/animation/vuzude/death.png", 12, 1, 150, 150, 4, makeHeroDeath},
    {"Res/animation/vuzude/chain.png", 4, 1, 150, 150, 4, makeHeroHeal},
    {"Res/animation/vuzude/light_attack.png", 11, 1, 150, 150, 4, makeHeroStrikeSkill},
    {"Res/animation/hero_head.png", 8, 1, 150, 150, 4, makeHeroSearch},
    // older heroine sheets the game still loads at start-up
    {"Res/animation/hero_stay.png", 8, 1, 150, 150, 4, makeHeroStayLong},
    {"Res/animation/hero_run.png", 9, 1, 150, 150, 4, makeHeroRun},
    {"Res/animation/hero_XXX.png", 15, 1, 150, 150, 4, makeHeroAttackXXX},
    {"Res/animation/hero_YYY.png", 31, 1, 150, 150, 4, makeHeroAttackYYY},
    {"Res/animation/hero_jump.png", 10, 1, 150, 150, 4, makeHeroJump},
    {"Res/animation/hero_up.png", 4, 1, 150, 150, 4, makeHeroUp},
    {"Res/animation/hero_death.png", 12, 1, 150, 150, 4, makeHeroDeath},
    {"Res/animation/shield.png", 6, 1, 150, 150, 4, makeHeroShield},
    // the skeleton
    {"Res/animation/skelet/skelet_stay.png", 10, 1, 150, 150, 4, makeSkeletonStay},
    {"Res/animation/skelet/skelet_walk.png", 10, 1, 150, 150, 4, makeSkeletonWalk},
    {"Res/animation/skelet/skelet_run.png", 8, 1, 150, 150, 4, makeSkeletonRun},
    {"Res/animation/skelet/skelet_attack.png", 16, 1, 150, 150, 4, makeSkeletonAttack},
    {"Res/animation/skelet/skelet_damage.png", 8, 1, 150, 150, 4, makeSkeletonDamage},
    {"Res/animation/skelet/skelet_death.png", 7, 1, 150, 150, 4, makeSkeletonDeath},
    {"Res/animation/skelet/skelet_death_without_head.png", 7, 1, 150, 150, 4, makeSkeletonDeathHeadless},
    {"Res/animation/skelet/skelet_head.png", 8, 1, 150, 150, 4, makeSkeletonHeadPickUp},
    {"Res/animation/skelet/head.png", 1, 1, 7, 10, 4, makeSkeletonLooseHead},  // drawn 28 x 40
    {"Res/textures/head.png", 1, 1, 10, 9, 4, makeThrownHead},                // drawn 40 x 36
    // older skeleton sheets the game still loads at start-up
    {"Res/animation/skelet_wait.png", 10, 1, 150, 150, 4, makeSkeletonStay},
    {"Res/animation/skelet_fly.png", 4, 1, 150, 150, 4, makeSkeletonFly},
    {"Res/animation/skelet_attack.png", 16, 1, 150, 150, 4, makeSkeletonAttack},
    {"Res/animation/skelet_death.png", 7, 1, 150, 150, 4, makeSkeletonDeath},
    // the goblin, loaded at start-up but not yet sent into the levels
    {"Res/animation/goblin_stay.png", 6, 1, 150, 150, 4, makeGoblinStay},
    {"Res/animation/goblin_walk.png", 8, 1, 150, 150, 4, makeGoblinWalk},
    {"Res/animation/goblin_attack.png", 8, 1, 150, 150, 4, makeGoblinAttack},
    {"Res/animation/goblin_damage.png", 4, 1, 150, 150, 4, makeGoblinDamage},
    {"Res/animation/goblin_dead.png", 8, 1, 150, 150, 4, makeGoblinDead},
    // the skeleton warrior
    {"Res/animation/skelet_warrior/block.png", 4, 1, 150, 150, 4, makeWarriorBlock},
    {"Res/animation/skelet_warrior/walk.png", 10, 1, 150, 150, 4, makeWarriorWalk},
    {"Res/animation/skelet_warrior/attack.png", 6, 1, 150, 150, 4, makeWarriorAttack},
    {"Res/animation/skelet_warrior/damage.png", 8, 1, 150, 150, 4, makeWarriorDamage},
    {"Res/animation/skelet_warrior/death.png", 7, 1, 150, 150, 4, makeWarriorDeath},
    // the skeleton archer
    {"Res/animation/skelet_archer/skelet_archer_stay.png", 10, 1, 150, 150, 4, makeArcherStay},
    {"Res/animation/skelet_archer/skelet_archer_walk.png", 10, 1, 150, 150, 4, makeArcherWalk},
    {"Res/animation/skelet_archer/skelet_archer_attack.png", 10, 1, 150, 150, 4, makeArcherAttack},
    {"Res/animation/skelet_archer/skelet_archer_damage.png", 8, 1, 150, 150, 4, makeArcherDamage},
    {"Res/animation/skelet_archer/skelet_archer_death.png", 7, 1, 150, 150, 4, makeArcherDeath},
    {"Res/animation/skelet_archer/arrow.png", 1, 1, 20, 5, 4, makeArrow},  // drawn 80 x 20
    // the dissenter
    {"Res/animation/dissenter/stay.png", 6, 1, 150, 150, 4, makeDissenterStay},
    {"Res/animation/dissenter/walk.png", 8, 1, 150, 150, 4, makeDissenterWalk},
    {"Res/animation/dissenter/attack.png", 9, 1, 150, 150, 4, makeDissenterAttack},
    {"Res/animation/dissenter/spell.png", 7, 1, 150, 150, 4, makeDissenterSpell},
    {"Res/animation/dissenter/damage.png", 8, 1, 150, 150, 4, makeDissenterDamage},
    {"Res/animation/dissenter/death.png", 10, 1, 150, 150, 4, makeDissenterDeath},
    {"Res/animation/dissenter/ball.png", 5, 1, 24, 32, 4, makeDissenterBall},       // drawn 96 x 128
    {"Res/animation/dissenter/spell_plus.png", 9, 1, 32, 64, 4, makeEruption},       // drawn 128 x 256
    // the boss, facing left
    {"Res/animation/boss_1/stay.png", 6, 1, 150, 150, 4, makeBossStay},
    {"Res/animation/boss_1/walk.png", 8, 1, 150, 150, 4, makeBossWalk},
    {"Res/animation/boss_1/attack.png", 14, 1, 150, 150, 4, makeBossAttack},
    {"Res/animation/boss_1/attack_2.png", 9, 1, 150, 150, 4, makeBossCast},
    {"Res/animation/boss_1/damage.png", 8, 1, 150, 150, 4, makeBossDamage},
    {"Res/animation/boss_1/death.png", 28, 1, 150, 150, 4, makeBossDeath},
    {"Res/animation/boss_1/teleport_1.png", 9, 1, 150, 150, 4, makeBossVanish},
    {"Res/animation/boss_1/teleport_2.png", 7, 1, 150, 150, 4, makeBossAppear},
    {"Res/animation/boss_1/Hellfire.png", 5, 1, 32, 24, 4, makeHellfire},  // drawn 128 x 96
    // the boy of the forest, facing left toward the heroine
    {"Res/animation/boy/stay_with_sword.png", 5, 1, 150, 150, 4, makeBoyWithSword},
    {"Res/animation/boy/take.png", 7, 1, 150, 150, 4, makeBoyOffering},
    {"Res/animation/boy/stay.png", 6, 1, 150, 150, 4, makeBoyStay},
    {"Res/animation/boy/still.png", 13, 1, 150, 150, 4, makeBoyRunningOff},
    // the town folk: npc1 the merchant, npc2 the quest giver, npc3 the old
    // craftsman, npc4 the bard (each drawn at four times its 40 x 64 cell)
    {"Res/animation/npc/npc1.png", 6, 1, 40, 64, 4, makeMerchant},
    {"Res/animation/npc/npc2.png", 3, 1, 40, 64, 4, makeQuestGiver},
    {"Res/animation/npc/npc3.png", 4, 1, 40, 64, 4, makeCraftsman},
    {"Res/animation/npc/npc4.png", 8, 1, 40, 64, 4, makeBard},
};
// The count comes from the array itself, so adding or removing a row needs no edit here: 83 rows
// take 83 times the size of one entry, and dividing by that size gives 83 again, with no
// remainder. The division has to stay in this file, below the table, where the array's full type
// is known; on a pointer, or on an extern array declared without a bound, it would give a wrong
// number or not compile. A const at this scope is private to its source file by default in C++, so
// other files can reach the table and its count only if an extern declaration comes before these
// definitions.
const int characterAssetCount = sizeof(characterAssets) / sizeof(characterAssets[0]);
