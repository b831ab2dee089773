// What the special pictures of a level do: markers become the player's
// start, solid cells, chests, enemies, characters, the coffin and torches
// on the level's first frame and leave the table; the well, the dead man,
// the exit flag and the ghost react to the heroine every frame they are seen.
#include "world/map_objects.h"

#include <cmath>

#include "core/input.h"
#include "core/screen.h"
#include "enemies/enemies.h"
#include "player/player.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "world/camera.h"
#include "world/collision.h"

int wellIndex;
bool wellUsed;
bool deadmanSearchRequest;
bool nearEndFlag;
bool enemySortPending;
bool npcPresent[4];
int npcX[4], npcY[4];
int coffinX, coffinY;
bool coffinOpening;
int coffinFrameCounter;
int torchX[TORCH_CAPACITY], torchY[TORCH_CAPACITY];
int torchCount;

namespace {

// Euclidean, rounded to single precision before it is compared.
float distance(double dx, double dy) { return static_cast<float>(std::sqrt(dx * dx + dy * dy)); }

float distanceToPlayer(int x, int y) { return distance(player.x - x, player.y - y); }

// The heroine's position is the top-left corner of her 600-pixel picture,
// hundreds of pixels above a well or a body lying on the ground she stands
// on, so reach is measured from the centre of her body to the centre of the
// object as drawn, as for chests.
float reachToObject(int i) {
    double cx = objectWorldLeft(i) + 2.0 * mapObjectWidth[i];
    double cy = objectWorldTop(i) + 2.0 * mapObjectHeight[i];
    return distance(player.bodyLeft + player.bodyWidth / 2.0 - cx, player.bodyTop + player.bodyHeight / 2.0 - cy);
}

void placePlayerAtStart(int i) {
    player.facing = FACING_RIGHT;
    player.x = static_cast<float>(objectWorldLeft(i));
    player.y = static_cast<float>(objectWorldTop(i) - 504);
    enemySortPending = true;
    double base = 4.0 * (static_cast<double>(mapObjectY[i]) + mapObjectHeight[i]) - mapTop +
                  1.75 * 4 * mapObjectHeight[i];
    backgroundBaseY = static_cast<int>(base);
}

void addTorch(int x, int y) {
    // a level with more torches than the table holds keeps the first ones
    if (torchCount >= TORCH_CAPACITY) return;
    torchX[torchCount] = x;
    torchY[torchCount] = y;
    ++torchCount;
}

// npc1.png .. npc4.png: the character's number, or 0.
int npcNumberOf(const std::string& name) {
    if (name.size() == 8 && name.compare(0, 3, "npc") == 0 && name.compare(4, 4, ".png") == 0 && name[3] >= '1' &&
        name[3] <= '4')
        return name[3] - '0';
    return 0;
}

// Everything a marker does; true when it leaves the table.
bool instantiateOne(int i) {
    const std::string& name = mapObjectImage[i];
    if (name == "colode4_1.png") wellIndex = i;
    if (name == "a_altar1.png" || name == "m_spawn.png") placePlayerAtStart(i);
    if (name == "m_spawn.png") return true;
    if (name == "chest_1.png") {
        addChest(objectWorldLeft(i), objectWorldTop(i));
        return true;
    }
    if (name == "collision.png") {
        markSolidRect(objectWorldTop(i), 4 * mapObjectWidth[i], 4 * mapObjectHeight[i], objectWorldLeft(i));
        return true;
    }
    int kind = enemyKindOfImage(name);
    if (kind >= 0) {
        createEnemy(kind, i);
        return true;
    }
    if (int k = npcNumberOf(name)) {
        npcPresent[k - 1] = true;
        npcX[k - 1] = objectWorldLeft(i);
        npcY[k - 1] = objectWorldTop(i);
        return true;
    }
    if (name == "coffin_1.png") {
        coffinX = objectWorldLeft(i);
        coffinY = objectWorldTop(i);
        return true;
    }
    if (name == "torch.png") {
        addTorch(objectWorldLeft(i), objectWorldTop(i));
        return true;
    }
    return false;
}

}  // namespace

void resetMapObjectState() {
    torchCount = 0;
    coffinX = coffinY = 0;
    coffinOpening = false;
    coffinFrameCounter = 0;
    nearEndFlag = false;
    deadmanSearchRequest = false;
    wellIndex = 0;
    for (int k = 0; k < 4; ++k) {
        npcPresent[k] = false;
        npcX[k] = npcY[k] = 0;
    }
}

void instantiateMapObjects() {
    int i = 0;
    while (i < mapObjectCount) {
        if (instantiateOne(i))
            removeMapObject(i);  // the next object now sits at i and is tested from the start
        else
            ++i;
    }
}

void interactWithObject(int i) {
    const std::string& name = mapObjectImage[i];
    if (name == "colode4_1.png") {
        if (reachToObject(i) < 120 && pressedE) {
            mapObjectTexture[wellIndex] = textureOf("Res/textures/colode4_2.png");
            player.hp = 0;
            wellUsed = true;
        }
    } else if (name == "deadman_1.png") {
        if (pressedE && reachToObject(i) < 120) {
            mapObjectTexture[i] = textureOf("Res/textures/deadman_2.png");
            mapObjectImage[i] = "deadman_2.png";
            deadmanSearchRequest = true;
        }
    } else if (name == "endflag_1.png") {
        long long fx = 4LL * (mapObjectX[i] + mapObjectWidth[i] / 2) - mapLeft;
        long long fy = 4LL * (mapObjectY[i] + mapObjectHeight[i] / 2) - mapTop;
        long long cx = player.bodyLeft + player.bodyWidth / 2;
        long long cy = player.bodyTop + player.bodyHeight / 2;
        nearEndFlag = distance(static_cast<double>(fx - cx), static_cast<double>(fy - cy)) < 256;
    }
}

// Called once the ghost is drawn: it closes a sixtieth of the pixel
// distance in map units, so it trails about 60 pixels short of its point.
void moveGhost(int i) {
    float worldX = static_cast<float>(4LL * mapObjectX[i] - mapLeft);
    float worldY = static_cast<float>(4LL * mapObjectY[i] - mapTop);
    mapObjectX[i] = static_cast<int>(mapObjectX[i] - (worldX - player.x - 512) / 60);
    mapObjectY[i] = static_cast<int>(mapObjectY[i] - (worldY - player.y) / 60);
}

void drawTorchesAndCoffin() {
    TextureHandle torch = textureOf("Res/animation/torch.png");
    for (int t = 0; t < torchCount; ++t)
        drawSpriteByClock(torchX[t], torchY[t], 256, 256, 0, 8, 8, 1, torch, 1, 1, 1, 1, 50, 3);
    if (pressedE && distanceToPlayer(coffinX, coffinY) < 384) coffinOpening = true;
    if (coffinOpening) coffinFrameCounter += 1;
    if (coffinX != 0 && coffinY != 0) {
        drawSpriteByCounter(coffinX, coffinY, 128, 256, 0, 15, 15, 1, textureOf("Res/animation/skel.png"), 1, 1, 1, 1,
                            50, 3, &coffinFrameCounter);
        if (selectSpriteCell(0, 15, 15, 1, 3, coffinFrameCounter).frame == 14) {
            coffinFrameCounter = 0;
            coffinOpening = false;
        }
    }
}
