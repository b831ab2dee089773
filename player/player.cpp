/*
 * Keeps the heroine's single record and advances it one frame at a time. updatePlayer settles
 * health, stamina and tint first, then takes hits, then reads input, and leaves drawing and
 * movement for last. The steps pass results to each other only through the record and the shared
 * input flags, so their order matters. The remaining functions reset, place and size the record,
 * answer questions about it for other code, or write it out as JSON.
 */
#include "player/player.h"

#include <cmath>

#include "core/input.h"
#include "core/json.h"
#include "core/screen.h"
#include "enemies/enemies.h"
#include "player/player_internal.h"

PlayerRecord player;

void resetPlayerToStartup(PlayerRecord& p) {
    // Value-initialising zeroes whatever is not set below, including initialised and the sound
    // pointers.
    p = PlayerRecord{};
    p.x = 1600;
    p.y = 3600;
    p.drawWidth = p.drawHeight = 150;
    p.collisionWidth = p.collisionHeight = 80;
    p.collisionOffsetX = -60;
    p.collisionOffsetY = -40;
    p.hp = 64;
    p.power = 4;
    p.maxHp = 64;
    p.level = 1;
    p.tintR = p.tintG = p.tintB = 0.8f;
    // Zero would still count as a running potion in runStatSteps, so idle is −1.
    p.hpPotionTicks = p.stPotionTicks = -1;
}

// Fields not set here, such as the level, bonuses and combo state, carry over.
void placePlayerForLocation(PlayerRecord& p) {
    p.x = 1600;
    p.y = 3600;
    p.vx = p.vy = 0;
    p.st = 0;
    p.hp = static_cast<float>(p.maxHp);
}

// The negative offsets move the terrain box into the picture: left is x + 240, top y + 160, and
// terrainFeet gives y + 320 + 288 = y + 608.
void setPlayerLevelSizes(PlayerRecord& p) {
    p.drawWidth = p.drawHeight = 600;
    p.collisionWidth = 320;
    p.collisionHeight = 288;
    p.collisionOffsetX = -240;
    p.collisionOffsetY = -160;
}

// A box half as wide as the terrain box, reaching down to the picture's bottom edge. With the
// level sizes and x = 1600, bodyLeft is 1600 + 300 − 80 = 1820 and bodyWidth 160; bodyTop is y +
// 375 and bodyHeight 225.
void publishBodyBox(PlayerRecord& p) {
    p.bodyLeft = static_cast<int>(p.x + 0.5f * p.drawWidth - 0.25f * p.collisionWidth);
    p.bodyTop = static_cast<int>(p.y + 0.5f * p.drawHeight + 0.125f * p.drawHeight);
    p.bodyWidth = static_cast<int>(0.5f * p.collisionWidth);
    p.bodyHeight = static_cast<int>(0.5f * p.drawHeight - 0.125f * p.drawHeight);
}

int playerBodyCenterX(const PlayerRecord& p) { return p.bodyLeft + p.bodyWidth / 2; }
int playerBodyCenterY(const PlayerRecord& p) { return p.bodyTop + p.bodyHeight / 2; }
float playerDamageBase(const PlayerRecord& p) { return p.power + p.bonusAt; }

bool anySkillRunning(const PlayerRecord& p) { return p.skillRay || p.skillHeal || p.skillStrike; }

// Jumping is not counted as busy, so walking keys still steer her in the air; startJump tests
// jumpState itself.
bool playerBusy(const PlayerRecord& p) {
    return p.comboState != COMBO_NONE || p.guardState != GUARD_NONE || anySkillRunning(p) || searchRequested() ||
           p.dead || wakeUpRunning() || p.launched != 0 || p.hurtFrames > 0;
}

void runStatSteps(PlayerRecord& p, float s) {
    if (p.st > MAX_STAMINA) p.st = MAX_STAMINA;
    if (shortTick && p.hp > 0) {
        // A count of n gives n + 1 points, since zero still pays one: 2 pays at 2, 1 and 0, then
        // rests at −1.
        if (p.hpPotionTicks >= 0) {
            p.hpPotionTicks -= 1;
            p.hp += 1;
        }
        if (p.stPotionTicks >= 0) {
            p.stPotionTicks -= 1;
            p.st += 1;
        }
    }
    // Runs before the first-update fill and the regeneration below, which both read maxHp.
    equipmentStep(p);
    // a flash tints her over the scene's colour, red over yellow
    if (p.blockFlashFrames > 0) {
        p.tintR = 0.8f, p.tintG = 0.8f, p.tintB = 0.6f;
        p.blockFlashFrames -= 1;
    }
    if (p.hurtFlashFrames > 0) {
        p.tintR = 0.8f, p.tintG = 0.6f, p.tintB = 0.6f;
        p.hurtFlashFrames -= 1;
    }
    // Happens once after each reset to startup; the fill uses maxHp as equipment has just left it.
    if (p.initialised == 0) {
        loadPlayerMedia(p);
        p.drawWidth = p.drawHeight = 300 * s;
        p.hp = static_cast<float>(p.maxHp);
        p.initialised = 1;
    }
    if (shortTick && p.hp > 0) {
        float r = p.hpRegen + p.bonusHpRegen;
        // The test uses the whole rate but a tick adds a sixth of it. With maxHp 64 and r = 3, 60
        // becomes 60.5, while 62 goes straight to 64. This also trims a potion's point above the
        // maximum.
        if (p.hp + r > p.maxHp)
            p.hp = static_cast<float>(p.maxHp);
        else
            p.hp += r / 6;
    }
}

// Clears only the held walking flags, and must come before movePlayer, whose walk reads them.
void lockInputDuringIntro() {
    if (!introRunning()) return;
    heldA = heldD = false;
    joyA = joyD = false;
}

void cancelAttackOnDirection(PlayerRecord& p) {
    if (introRunning()) return;
    if ((pressedD || pressedA) && p.comboState != COMBO_NONE) {
        p.comboState = COMBO_NONE;
        // A queued stage must go too, or it would outlive the attack it was meant to follow.
        p.queuedCombo = COMBO_NONE;
        p.guardState = GUARD_NONE;
        p.animCounter = 0;
    }
}

void checkDeath(PlayerRecord& p) {
    // Nothing here clears dead again, so the counter restarts only on the first update without
    // health.
    if (p.hp > 0) return;
    // the fall plays from its first picture
    if (!p.dead) p.animCounter = 0;
    p.dead = true;
    p.skillRay = p.skillHeal = p.skillStrike = false;
}

// takeHits comes before checkDeath so that a fatal blow starts the fall in the same frame. Drawing
// precedes movement, so the picture shows the position the previous update left; movePlayer then
// publishes the new body box.
void updatePlayer(PlayerRecord& p, float s) {
    runStatSteps(p, s);
    if (p.hp > 0) takeHits(p);
    readGuardInput(p);
    lockInputDuringIntro();
    cancelAttackOnDirection(p);
    checkDeath(p);
    readSkillInput(p);
    drawAction(p, s);
    movePlayer(p, s);
}

// ---- the shell's hooks ----

void initPlayerConstants() {
    // The reset that follows zeroes initialised, so the next update loads the media again.
    forgetPlayerMedia();
    resetPlayerToStartup(player);
}

void updatePlayerBodySizes() { setPlayerLevelSizes(player); }

bool letterboxWantedByPlayer() { return player.dead; }

// Leaves out the sound pointers, comboHitFrame and searchStarted.
void dumpPlayerState(JsonWriter& j) {
    const PlayerRecord& p = player;
    jsonBeginObject(j, "player");
    jsonFloat(j, "x", p.x);
    jsonFloat(j, "y", p.y);
    jsonFloat(j, "vy", p.vy);
    jsonFloat(j, "vx", p.vx);
    jsonFloat(j, "drawWidth", p.drawWidth);
    jsonFloat(j, "drawHeight", p.drawHeight);
    jsonFloat(j, "collisionWidth", p.collisionWidth);
    jsonFloat(j, "collisionHeight", p.collisionHeight);
    jsonFloat(j, "collisionOffsetX", p.collisionOffsetX);
    jsonFloat(j, "collisionOffsetY", p.collisionOffsetY);
    jsonInt(j, "facing", p.facing);
    jsonInt(j, "comboState", p.comboState);
    jsonInt(j, "queuedCombo", p.queuedCombo);
    jsonInt(j, "animCounter", p.animCounter);
    jsonInt(j, "animFrame", p.animFrame);
    jsonInt(j, "jumpState", p.jumpState);
    jsonInt(j, "guardState", p.guardState);
    jsonInt(j, "hurtFlashFrames", p.hurtFlashFrames);
    jsonInt(j, "blockFlashFrames", p.blockFlashFrames);
    jsonFloat(j, "hp", p.hp);
    jsonFloat(j, "st", p.st);
    jsonFloat(j, "power", p.power);
    jsonFloat(j, "hpRegen", p.hpRegen);
    jsonInt(j, "maxHp", p.maxHp);
    jsonInt(j, "level", p.level);
    jsonInt(j, "initialised", p.initialised);
    jsonInt(j, "launched", p.launched);
    jsonInt(j, "landedFromLaunch", p.landedFromLaunch);
    jsonFloat(j, "tintR", p.tintR);
    jsonFloat(j, "tintG", p.tintG);
    jsonFloat(j, "tintB", p.tintB);
    jsonBool(j, "dead", p.dead);
    jsonBool(j, "comboHit", p.comboHit);
    jsonBool(j, "skillRay", p.skillRay);
    jsonBool(j, "skillHeal", p.skillHeal);
    jsonBool(j, "skillStrike", p.skillStrike);
    jsonInt(j, "hpPotionTicks", p.hpPotionTicks);
    jsonInt(j, "stPotionTicks", p.stPotionTicks);
    jsonInt(j, "bodyLeft", p.bodyLeft);
    jsonInt(j, "bodyTop", p.bodyTop);
    jsonInt(j, "bodyWidth", p.bodyWidth);
    jsonInt(j, "bodyHeight", p.bodyHeight);
    jsonInt(j, "hurtFrames", p.hurtFrames);
    jsonFloat(j, "bonusHp", p.bonusHp);
    jsonFloat(j, "bonusSt", p.bonusSt);
    jsonFloat(j, "bonusMp", p.bonusMp);
    jsonFloat(j, "bonusAt", p.bonusAt);
    jsonFloat(j, "bonusArmor", p.bonusArmor);
    jsonFloat(j, "bonusHpRegen", p.bonusHpRegen);
    jsonFloat(j, "bonusMpRegen", p.bonusMpRegen);
    jsonFloat(j, "bonusStRegen", p.bonusStRegen);
    jsonEndObject(j);
}
