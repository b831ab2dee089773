// The physical half of the heroine's update: walking with acceleration and
// friction, the turn nudge, gravity, the jump and the terrain.
#include <cmath>

#include "app/input.h"
#include "player/player_internal.h"
#include "world/collision.h"

float terrainLeft(const PlayerRecord& p) { return p.x - p.collisionOffsetX; }
float terrainRight(const PlayerRecord& p) { return terrainLeft(p) + p.collisionWidth; }
float terrainTop(const PlayerRecord& p) { return p.y - p.collisionOffsetY; }
float terrainFeet(const PlayerRecord& p) { return p.y - 2 * p.collisionOffsetY + p.collisionHeight; }

static bool rowSolid(const PlayerRecord& p, float y) {
    return isSolidOnHorizontal(terrainLeft(p), terrainRight(p), y);
}

// Standing feet rest just above a solid row; one gravity step reaches into it.
bool groundUnderFeet(const PlayerRecord& p, float s) { return rowSolid(p, terrainFeet(p) + 0.75f * s); }

static void startJump(PlayerRecord& p, float s) {
    if (!(heldW || joyW)) return;
    if (p.jumpState != JUMP_NONE || anySkillRunning(p) || playerBusy(p) || p.comboState != 0) return;
    if (!groundUnderFeet(p, s)) return;
    p.animCounter = 0;
    p.jumpState = JUMP_CROUCH;
}

bool walkInputCounts(const PlayerRecord& p) { return !playerBusy(p) && !(heldJ || joyJ || heldL || joyL); }

static void walk(PlayerRecord& p, float s) {
    bool inputCounts = walkInputCounts(p);
    if (inputCounts && (heldA || joyA)) {
        if (p.facing == 1) p.x -= 10 * s;
        p.facing = 0;
        if (p.vx > -4 * s) p.vx -= 0.5f * s;
    } else if (inputCounts && (heldD || joyD)) {
        if (p.facing == 0) p.x += 10 * s;
        p.facing = 1;
        if (p.vx < 4 * s) p.vx += 0.5f * s;
    } else if (p.comboState != COMBO_YYX) {
        float step = 0.5f * s;
        if (std::fabs(p.vx) < step)
            p.vx = 0;
        else
            p.vx += p.vx > 0 ? -step : step;
    }
}

static void moveVertically(PlayerRecord& p) {
    if (p.vy >= 0) {
        if (!rowSolid(p, terrainFeet(p) + p.vy)) {
            p.y += p.vy;
            return;
        }
        // Contact: shorten the step a pixel at a time until the feet stop
        // just above the solid row.
        while (p.vy > 0 && rowSolid(p, terrainFeet(p) + p.vy)) {
            p.vy -= 1;
            if (p.vy < 0) p.vy = 0;
        }
        p.y += p.vy;
        p.vy = 0;
        if (p.jumpState == JUMP_AIRBORNE) {
            p.jumpState = JUMP_LANDING;
            p.animCounter = 0;
        }
        if (p.launched != 0 && p.landedFromLaunch == 0) {
            p.landedFromLaunch = 1;
            p.animCounter = 0;
        }
        return;
    }
    if (!rowSolid(p, terrainTop(p) + p.vy))
        p.y += p.vy;
    else
        p.vy = 0;  // a bumped head starts falling at once
}

static void keepInsideMap(PlayerRecord& p) {
    publishBodyBox(p);
    int width = mapWidth();
    if (p.bodyLeft < 0) p.x -= p.bodyLeft;
    publishBodyBox(p);
    if (p.bodyLeft + p.bodyWidth > width) p.x -= p.bodyLeft + p.bodyWidth - width;
    int height = mapHeight();
    if (p.y + p.collisionHeight > height) p.y = height - p.collisionHeight;
    publishBodyBox(p);
}

void movePlayer(PlayerRecord& p, float s) {
    startJump(p, s);
    p.animCounter += 1;
    walk(p, s);
    if (!rowSolid(p, terrainFeet(p) + p.vy)) p.vy += 0.75f * s;
    if (p.jumpState == JUMP_TAKEOFF && p.vy == 0.75f * s && rowSolid(p, terrainFeet(p) + p.vy)) p.vy = -10 * s;
    if (p.vy > 12 * s) p.vy = 12 * s;
    float edge = p.vx > 0 ? terrainRight(p) + p.vx : terrainLeft(p) + p.vx;
    if (!isSolidOnVertical(edge, terrainTop(p), terrainFeet(p)))
        p.x += p.vx;
    else
        p.vx = 0;
    moveVertically(p);
    keepInsideMap(p);
}
