// The makers of the interface and world pictures, one per manifest entry
// (or per family, with the variant in the maker's name).
#pragma once
#include "image.h"

// Declares the functions that paint the interface and world pictures, so that code elsewhere can
// call them by name. Nearly all share one shape, taking an Image by reference and returning
// nothing, which lets them be called alike or kept in one table of function pointers. Variants
// have separate functions instead of a parameter. In the display makers of hud.cpp the image
// usually arrives with its size set and is painted in place, so its width and height are input as
// well as output.
void makeTitleSplash(Image& out);
void makeStudioSplash(Image& out);
void makeCursor(Image& out);

// backdrops
void makeSky(Image& out);
// The day, rain and autumn forests each have makers 1 to 5, so a change to the set has to be made
// in three places.
void makeForestDay1(Image& out);
void makeForestDay2(Image& out);
void makeForestDay3(Image& out);
void makeForestDay4(Image& out);
void makeForestDay5(Image& out);
void makeForestRain1(Image& out);
void makeForestRain2(Image& out);
void makeForestRain3(Image& out);
void makeForestRain4(Image& out);
void makeForestRain5(Image& out);
void makeForestAutumn1(Image& out);
void makeForestAutumn2(Image& out);
void makeForestAutumn3(Image& out);
void makeForestAutumn4(Image& out);
void makeForestAutumn5(Image& out);
void makeCastle1(Image& out);
void makeCastle2(Image& out);
void makeCastle3(Image& out);
void makeTown1(Image& out);
void makeTown2(Image& out);
void makeTown3(Image& out);
// The numbers are part of the names and not a count: this set has 1, 3 and 4, so do not step
// through it as if it had no gap.
void makeHell1(Image& out);
void makeHell3(Image& out);
void makeHell4(Image& out);

// title menu
void makeMenuArt(Image& out);
void makeMenuBackdrop(Image& out);
void makeMenuCrest(Image& out);
// Differs from the others: it takes the size as an argument and returns a new image, so it does
// not fit a table of makers that take an Image reference.
Image makeIcon(int size);  // the emblem as the desktop icon, size x size
void makeTorch(Image& out);
void makeMenuButton(Image& out);
void makeMenuButtonLit(Image& out);
void makeSmallWindow(Image& out);
void makeCharacterButton(Image& out);
void makeCharacterIcon(Image& out);

// hero page
void makeHeroSkyTop(Image& out);
void makeHeroLandscape(Image& out);
void makeHeroGround(Image& out);
void makeHeroPortrait(Image& out);
void makeContinueRound(Image& out);
void makeBackRound(Image& out);
void makeTutorialEnglish(Image& out);
void makeTutorialRussian(Image& out);

// location map
void makeLocationMap(Image& out);
void makeMapPoint(Image& out);
void makeMapWayDot(Image& out);
void makeMapBoss(Image& out);
void makeMapCity(Image& out);
void makeMapWindowGold(Image& out);
void makeMapWindowSteel(Image& out);
void makeMapWindowRed(Image& out);
void makeMapWindowBlue(Image& out);
void makeMinigameCard(Image& out);
void makePreviewForestDay(Image& out);
void makePreviewForestRain(Image& out);
void makePreviewForestAutumn(Image& out);
void makePreviewCastle1(Image& out);
void makePreviewCastle2(Image& out);
void makePreviewCastle3(Image& out);
void makePreviewHell(Image& out);

// character screen, shop, quests, rewards
void makeInventoryPanel(Image& out);
void makeTooltipPanel(Image& out);
void makeNamePlate(Image& out);
void makeExperienceFillSmall(Image& out);
void makeItemRow(Image& out);
void makeTabWeapons(Image& out);
void makeTabWeaponsOn(Image& out);
void makeTabArmour(Image& out);
void makeTabArmourOn(Image& out);
void makeTabRings(Image& out);
void makeTabRingsOn(Image& out);
void makeTabPotions(Image& out);
void makeTabPotionsOn(Image& out);
void makeArrowUp(Image& out);
void makeArrowDown(Image& out);
void makeShopBack(Image& out);
void makeShopRow(Image& out);
void makeShopRowLit(Image& out);
void makeCloseButton(Image& out);
void makeCloseButtonLit(Image& out);
void makeShopSign(Image& out);
void makeQuestWindow(Image& out);
void makeScrollSheet(Image& out);
void makeExperienceFrame(Image& out);
void makeExperienceFill(Image& out);
void makeContinueButton(Image& out);
void makeRewardsBack(Image& out);
void makeRewardsBarBack(Image& out);
void makeLabelPlate(Image& out);
void makeContinueBack(Image& out);

// items and icons
void makeItemHealingPotion(Image& out);
void makeItemEnergyPotion(Image& out);
void makeItemStaminaRegenPotion(Image& out);
void makeItemRingGold(Image& out);
void makeItemRingIron(Image& out);
void makeItemCape(Image& out);
void makeItemMail(Image& out);
void makeItemSwordPlain(Image& out);
void makeItemSwordSquire(Image& out);
void makeItemSwordVampire(Image& out);
void makeItemSwordSpeed(Image& out);
void makePotionHealing(Image& out);
void makePotionEnergy(Image& out);
void makePotionHealthRegen(Image& out);
void makePotionStaminaRegen(Image& out);
void makeGoldIcon(Image& out);
void makeExperienceIcon(Image& out);

// head-up display
void makeLifeFrame(Image& out);
// Shares all its drawing with makeLifeFrame; only the ring round the portrait changes from gold to
// steel.
void makeLifeFrameSpare(Image& out);
void makeLifeFill(Image& out);
// Holds four frames in a row, each 26 x 38, so the image must be at least 104 x 38. The fill rises
// from left to right and the last frame is full.
void makeStaminaSegments(Image& out);
void makeEnemyBarFrame(Image& out);
// The three fills differ only in their colour ramp and share the size that fits inside
// makeEnemyBarFrame, three pixels in from each side.
void makeEnemyBarFill(Image& out);
void makeEnemyBarFillGreen(Image& out);
void makeEnemyBarFillBlue(Image& out);
// Four skills in three looks make twelve makers. The same number means the same skill in each
// group, and the key and cost are painted into every one, so all three pictures of a skill must be
// made again together when either changes.
void makeSkill1(Image& out);
void makeSkill2(Image& out);
void makeSkill3(Image& out);
void makeSkill4(Image& out);
void makeSkillActive1(Image& out);
void makeSkillActive2(Image& out);
void makeSkillActive3(Image& out);
void makeSkillActive4(Image& out);
void makeSkillSpent1(Image& out);
void makeSkillSpent2(Image& out);
void makeSkillSpent3(Image& out);
void makeSkillSpent4(Image& out);
// This one has nothing lit; the three after it light the left arrow, the right arrow or the
// socket. The shapes are the same in all four, so they can replace each other in place.
void makePotionSlot(Image& out);
void makePotionSlotBack(Image& out);
void makePotionSlotNext(Image& out);
void makePotionSlotDrink(Image& out);
// Tied to makeBossBarFill: the trough left open for the fill is 316 x 12 at (14, 10) of this
// picture, so change the two together.
void makeBossBarFrame(Image& out);
void makeBossBarFill(Image& out);
void makeSpeakerPanel(Image& out);
// Assigns a new 81 x 48 image to out instead of painting into the one it is given, so earlier
// contents and size are lost.
void makeFastForwardMark(Image& out);
void makeSkullBall(Image& out);
void makeGoldDot(Image& out);

// map objects and markers
void makeWell(Image& out);
void makeWellSpoiled(Image& out);
void makeDeadMan(Image& out);
void makeDeadManSearched(Image& out);
void makeExitFlag(Image& out);
void makeGhostStill(Image& out);
void makeGhostSheet(Image& out);
void makeDealerStill(Image& out);
void makeDealerSheet(Image& out);
void makeChestStill(Image& out);
void makeChestSheet(Image& out);
void makeCoffinStill(Image& out);
void makeCoffinSheet(Image& out);
void makeMarkerSpawn(Image& out);
void makeMarkerAltar(Image& out);
void makeMarkerCollision(Image& out);
void makeMarkerSkeleton(Image& out);
void makeMarkerWarrior(Image& out);
void makeMarkerArcher(Image& out);
void makeMarkerDissenter(Image& out);
void makeMarkerBoss(Image& out);
void makeMarkerNpc1(Image& out);
void makeMarkerNpc2(Image& out);
void makeMarkerNpc3(Image& out);
void makeMarkerNpc4(Image& out);
void makeMarkerTorch(Image& out);

void makeBackMini1(Image& out);
void makeBackMini2(Image& out);
void makeBackMini3(Image& out);
void makeBackMini4(Image& out);
void makeBackMini5(Image& out);
void makeBackMini6(Image& out);
void makeBackMini7(Image& out);

// The damage numbers' digits 0-9 and "-", each in a cell of 8 x 10 with its
// dark rim (drawn at twice that size).
const int DAMAGE_GLYPHS = 11;
// Sizes before doubling: a cell of 8 x 10 is drawn as 16 x 20. The rim is counted in, so the digit
// itself has less room. Being const, these values are local to each source file that includes the
// header and cause no clash when linking.
const int DAMAGE_CELL_W = 8, DAMAGE_CELL_H = 10;
void makeFontDamage(Image& out);
