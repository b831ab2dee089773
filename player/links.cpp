// Where the heroine meets the rest of the game: the intro and its wake-up
// scene, the quests, the effects, the equipment and the map.
#include "effects/effects.h"
#include "player/player_internal.h"
#include "rpg/rpg.h"
#include "story/story.h"
#include "world/world.h"

bool introRunning() { return introTimer != 0 || wakeUpActive; }
float introClock() { return introTimer; }
void setIntroClock(float value) { introTimer = value; }
bool wakeUpRunning() { return wakeUpActive; }
void endWakeUp() { wakeUpActive = false; }

bool wakeUpDelayStep() {
    if (wakeUpDelay <= 0) return false;
    wakeUpDelay -= 1;
    return true;
}

int currentQuest() { return activeQuest; }
void advanceQuest() { questProgress += 1; }

bool sceneRaining() { return rainActive; }

void emitBloodParticle(int x, int y, float vy, float vx, int life, int spread, float r, float g, float b) {
    emitParticle(hitParticles, x, y, vy, vx, static_cast<float>(life), spread, r, g, b);
}

void showDamageNumber(int value, int x, int y) { addDamageNumber(value, x, y, 5, 5, 10, 10); }

void equipmentStep(PlayerRecord& p) { applyEquipmentBonuses(p); }

bool searchRequested() { return deadmanSearchRequest; }
void endSearchRequest() { deadmanSearchRequest = false; }
int mapWidth() { return mapRight - mapLeft; }
int mapHeight() { return mapBottom - mapTop; }
