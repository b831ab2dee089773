// The pieces of the heroine's update, shared between its files.
#pragma once
#include "player/player.h"

// What the heroine reads and writes of the other subsystems.
bool introRunning();             // the location-1 intro clock or the wake-up scene
float introClock();              // introTimer
void setIntroClock(float value);
bool wakeUpRunning();
void endWakeUp();
bool wakeUpDelayStep();          // counts the start delay down; true while it ran
bool searchRequested();          // the dead man asks to be searched
void endSearchRequest();
int currentQuest();              // activeQuest
void advanceQuest();             // questProgress += 1
bool sceneRaining();             // rainActive
void emitBloodParticle(int x, int y, float vy, float vx, int life, int spread, float r, float g, float b);
void showDamageNumber(int value, int x, int y);
void equipmentStep(PlayerRecord& p);  // the bonus fields and maxHp
int mapWidth();                  // mapRight − mapLeft
int mapHeight();                 // mapBottom − mapTop

// The terrain box.
float terrainLeft(const PlayerRecord& p);
float terrainRight(const PlayerRecord& p);
float terrainTop(const PlayerRecord& p);
float terrainFeet(const PlayerRecord& p);
bool groundUnderFeet(const PlayerRecord& p, float s);
// Whether the terrain box can move dx pixels sideways: every cell its leading
// edge passes over, up to the column just past it, is free.
bool sweepClear(const PlayerRecord& p, float dx);

bool playerBusy(const PlayerRecord& p);
bool anySkillRunning(const PlayerRecord& p);

// Update steps, in their order.
void runStatSteps(PlayerRecord& p, float s);
void takeHits(PlayerRecord& p);
void readGuardInput(PlayerRecord& p);
void lockInputDuringIntro();
void cancelAttackOnDirection(PlayerRecord& p);
void checkDeath(PlayerRecord& p);
void readSkillInput(PlayerRecord& p);
void drawAction(PlayerRecord& p, float s);
void movePlayer(PlayerRecord& p, float s);

// Pieces of the drawn action that belong to combat.
void startComboFromInput(PlayerRecord& p);
// One frame of the running combo stage; the stage's picture is drawn here.
void runComboStage(PlayerRecord& p, float s);
// The skill animations: the frame shown decides the blows and the end.
void runSkillFrame(PlayerRecord& p, float s);

// Drawing.
void loadPlayerMedia(PlayerRecord& p);
void forgetPlayerMedia();
// Draws frame `frame` of a one-row sheet of `frames` at the heroine's place.
void drawPlayerFrame(PlayerRecord& p, float s, int sheet, int frame, bool atTop);
// The frame the heroine's counter selects on a sheet of n frames at k counts each.
int counterFrame(const PlayerRecord& p, int frames, int countsPerFrame);
void drawBeamPictures(const PlayerRecord& p);

enum PlayerSheet {
    SHEET_RUN, SHEET_DAMAGE, SHEET_STAY_WITHOUT_SWORD, SHEET_STAY, SHEET_ATTACK_YYY, SHEET_ATTACK_XXX,
    SHEET_ATTACK_YYX, SHEET_ATTACK_XXY, SHEET_JUMP, SHEET_SHIELD, SHEET_STANDUP, SHEET_FALLING, SHEET_UP, SHEET_RAY,
    SHEET_DEATH, SHEET_CHAIN, SHEET_LIGHT_ATTACK, SHEET_SEARCH, SHEET_COUNT
};
int sheetFrames(int sheet);
unsigned playerSheetTexture(int sheet);
// Walking keys count: not busy and no attack key held.
bool walkInputCounts(const PlayerRecord& p);
