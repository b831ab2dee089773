// The physical half of the heroine's update: walking with acceleration and
// friction, the turn nudge, gravity, the jump and the terrain.
#include <cmath>

#include "core/input.h"
#include "player/player_internal.h"
#include "world/world.h"

float terrainLeft(const PlayerRecord& p) { return p.x - p.collisionOffsetX; }
float terrainRight(const PlayerRecord& p) { return terrainLeft(p) + p.collisionWidth; }
float terrainTop(const PlayerRecord& p) { return p.y - p.collisionOffsetY; }
float terrainFeet(const PlayerRecord& p) { return p.y - 2 * p.collisionOffsetY + p.collisionHeight; }

// The heroine never ends a frame inside solid ground, so her probes look at
// every cell they cross, not at samples 32 pixels apart: a sampled probe can
// step over a step's corner and let her sink into it.
static bool rowSolid(const PlayerRecord& p, float y) {
    return isSolidOnHorizontalSpan(terrainLeft(p), terrainRight(p), y);
}

// The rows the terrain box's bottom (or top) edge passes over when it moves
// from `from` to `to`, the end row included and the start row not: a fall of
// 48 pixels cannot pass through a 32-pixel ledge between two frames.
static bool bandSolid(const PlayerRecord& p, float from, float to) {
    float step = to > from ? -GRID_CELL : GRID_CELL;
    for (float y = to; to > from ? y > from : y < from; y += step)
        if (rowSolid(p, y)) return true;
    return false;
}

bool sweepClear(const PlayerRecord& p, float dx) {
    // the column just past the leading edge after the move, back to the edge
    float edge = dx > 0 ? terrainRight(p) : terrainLeft(p);
    float top = terrainTop(p), feet = terrainFeet(p);
    float step = dx > 0 ? -GRID_CELL : GRID_CELL;
    for (float x = edge + dx; dx > 0 ? x > edge - GRID_CELL : x < edge + GRID_CELL; x += step) {
        float column = dx > 0 ? std::fmax(x, edge) : std::fmin(x, edge);
        if (isSolidOnVerticalSpan(column, top, feet)) return false;
    }
    return true;
}

// Standing feet rest just above a solid row; one gravity step reaches into it.
bool groundUnderFeet(const PlayerRecord& p, float s) { return rowSolid(p, terrainFeet(p) + 0.75f * s); }

static void startJump(PlayerRecord& p, float s) {
    if (!(heldW || joyW)) return;
    if (p.jumpState != JUMP_NONE || anySkillRunning(p) || playerBusy(p) || p.comboState != COMBO_NONE) return;
    if (!groundUnderFeet(p, s)) return;
    p.animCounter = 0;
    p.jumpState = JUMP_CROUCH;
}

bool walkInputCounts(const PlayerRecord& p) { return !playerBusy(p) && !(heldJ || joyJ || heldL || joyL); }

// Turning shifts her 40 pixels the new way, as far as the room there allows:
// beside a wall the nudge would put her inside it.
static void turnNudge(PlayerRecord& p, float distance) {
    if (sweepClear(p, distance)) {
        p.x += distance;
        return;
    }
    float unit = distance > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < static_cast<int>(std::fabs(distance)) && sweepClear(p, unit); ++i) p.x += unit;
}

static void walk(PlayerRecord& p, float s) {
    bool inputCounts = walkInputCounts(p);
    if (inputCounts && (heldA || joyA)) {
        if (p.facing == FACING_RIGHT) turnNudge(p, -10 * s);
        p.facing = FACING_LEFT;
        if (p.vx > -4 * s) p.vx -= 0.5f * s;
    } else if (inputCounts && (heldD || joyD)) {
        if (p.facing == FACING_LEFT) turnNudge(p, 10 * s);
        p.facing = FACING_RIGHT;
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
        if (!bandSolid(p, terrainFeet(p), terrainFeet(p) + p.vy)) {
            p.y += p.vy;
            return;
        }
        // Contact: shorten the step a pixel at a time until the feet stop
        // just above the solid row.
        while (p.vy > 0 && bandSolid(p, terrainFeet(p), terrainFeet(p) + p.vy)) {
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
    if (!bandSolid(p, terrainTop(p), terrainTop(p) + p.vy))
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
    if (p.vx != 0 && sweepClear(p, p.vx))
        p.x += p.vx;
    else
        p.vx = 0;
    moveVertically(p);
    keepInsideMap(p);
}
