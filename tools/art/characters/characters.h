// The character sheets: one drawing function per picture, as the manifest
// lists them. Each paints a whole sheet into an image that arrives cleared at
// the sheet's size.
#pragma once
#include "image.h"

// the heroine
void makeHeroStay(Image& out);
void makeHeroStayWithoutSword(Image& out);
void makeHeroStayLong(Image& out);  // the older 8-frame standing sheet
void makeHeroRun(Image& out);
void makeHeroAttackXXX(Image& out);
void makeHeroAttackXXY(Image& out);
void makeHeroAttackYYY(Image& out);
void makeHeroAttackYYX(Image& out);
void makeHeroStrikeSkill(Image& out);
void makeHeroHeal(Image& out);
void makeHeroBeam(Image& out);
void makeHeroBeamRay(Image& out);
void makeHeroBeamSegment(Image& out);
void makeHeroShield(Image& out);
void makeHeroJump(Image& out);
void makeHeroDamage(Image& out);
void makeHeroUp(Image& out);
void makeHeroFalling(Image& out);
void makeHeroStandUp(Image& out);
void makeHeroDeath(Image& out);
void makeHeroSearch(Image& out);

// the skeleton, its loose head, and the skull the heroine throws
void makeSkeletonStay(Image& out);
void makeSkeletonWalk(Image& out);
void makeSkeletonRun(Image& out);
void makeSkeletonAttack(Image& out);
void makeSkeletonDamage(Image& out);
void makeSkeletonDeath(Image& out);
void makeSkeletonDeathHeadless(Image& out);
void makeSkeletonFly(Image& out);  // knocked off its feet, tumbling backwards
void makeSkeletonHeadPickUp(Image& out);
void makeSkeletonLooseHead(Image& out);
void makeThrownHead(Image& out);

// the goblin
void makeGoblinStay(Image& out);
void makeGoblinWalk(Image& out);
void makeGoblinAttack(Image& out);
void makeGoblinDamage(Image& out);
void makeGoblinDead(Image& out);

// the skeleton warrior
void makeWarriorBlock(Image& out);
void makeWarriorWalk(Image& out);
void makeWarriorAttack(Image& out);
void makeWarriorDamage(Image& out);
void makeWarriorDeath(Image& out);

// the skeleton archer and its arrow
void makeArcherStay(Image& out);
void makeArcherWalk(Image& out);
void makeArcherAttack(Image& out);
void makeArcherDamage(Image& out);
void makeArcherDeath(Image& out);
void makeArrow(Image& out);

// the dissenter, his ball and the eruption he calls up
void makeDissenterStay(Image& out);
void makeDissenterWalk(Image& out);
void makeDissenterAttack(Image& out);
void makeDissenterSpell(Image& out);
void makeDissenterDamage(Image& out);
void makeDissenterDeath(Image& out);
void makeDissenterBall(Image& out);
void makeEruption(Image& out);

// the boss (painted facing left) and his hellfire
void makeBossStay(Image& out);
void makeBossWalk(Image& out);
void makeBossAttack(Image& out);
void makeBossCast(Image& out);
void makeBossDamage(Image& out);
void makeBossDeath(Image& out);
void makeBossVanish(Image& out);
void makeBossAppear(Image& out);
void makeHellfire(Image& out);

// the town folk (40 x 64 strips) and the boy of the forest (facing left)
void makeMerchant(Image& out);
void makeQuestGiver(Image& out);
void makeCraftsman(Image& out);
void makeBard(Image& out);
void makeBoyWithSword(Image& out);
void makeBoyOffering(Image& out);
void makeBoyStay(Image& out);
void makeBoyRunningOff(Image& out);
