// What the shell calls of the other subsystems: the start-up steps, the
// blocks of a play frame in their order, the screens, and each subsystem's
// part of the state snapshot. Each routine is defined in the folder named.
#pragma once

struct JsonWriter;

// Shared state the shell sets at start-up.
extern int locationIndex;  // world/: the current location, 1..8 (0 before the first)
extern int questOffered;   // rpg/: the quest the quest giver offers, 0..3

// world/
void checkTextureFolderOnQ();      // the first Q press may mark the tile catalog stale
void allocateMapObjectTables();    // start-up step 12
void runLevelStart();              // frame step 4, while levelStartPending
void updateCamera();               // play block 1
void drawBackdrop();               // play block 2
void drawMapObjects();             // play block 3
void runInstantiationBlock();      // play block 4: pending objects and enemy spawners, the skeleton sort
void drawTorchesAndCoffin();       // play block 6
bool letterboxWantedByWorld();     // reward pending near the end flag
void drawEndFlagRemark();          // play block 17
void startLocationFromScene();     // the end of a story scene: enter level play
void dumpWorldState(JsonWriter& j);

// player/
void initPlayerConstants();        // start-up step 13
void updatePlayerBodySizes();      // play block 4
bool letterboxWantedByPlayer();    // the heroine is dead
void runPlayerPassWhenAlone();     // play block 10: all enemy tables empty
void dumpPlayerState(JsonWriter& j);

// enemies/
void runEnemyPass();               // play block 8: the heroine and the enemies in depth order
void dumpEnemyState(JsonWriter& j);
// enemies/ attack exchange (built with the heroine)
void runAttackExchange();          // play block 10: sweeps, enemy attacks, thrown heads
void dumpAttackState(JsonWriter& j);

// effects/
void updateParticleSystems();      // play block 4: the rain's splashes, behind the bodies
void updateHitParticles();         // play block 10: the spray of blows and blood, over the bodies
void updateRainIfActive();         // play block 10
void seedRain();                   // when a level's fade-in ends
void updateDamageNumbers();        // frame step 13
void dumpEffectsState(JsonWriter& j);

// story/
void runEndSequence();             // play block 9
void runSkipControl();             // play block 18
void runIntroDialogue();           // play block 18
bool letterboxWantedByStory();     // the location-1 intro dialogue is running
void dumpStoryState(JsonWriter& j);

// rpg/
void buildItemCatalog();           // start-up step 7
void runChests();                  // play block 5
void runPotionSlot();              // play block 15
void runRewardScreen();            // play block 16
void drawRewardNotice();           // play block 17
bool letterboxWantedByRpg();       // the chest reward notice is being shown
void runCharacterScreen();         // SCREEN_CHARACTER
void dumpRpgState(JsonWriter& j);
// rpg/ head-up display (built with the heroine)
void drawBossBarBlock();           // play block 9
void drawHud();                    // play block 13
// rpg/ and story/ town: shop, quests, chatter
void runNpcChatter();              // play block 7
void drawChatterText();            // play block 10, over the characters: what block 7 showed
void runQuestWindow();             // play block 11
void runShopWindow();              // play block 12
void drawPurchaseNotice();         // play block 17
bool letterboxWantedByTown();      // the purchase notice is being shown
void dumpTownState(JsonWriter& j);

// ui/
void runMenuScreen();              // SCREEN_MENU
void runExitOverlay();             // play block 14
void runDeathPrompt();             // play block 17
void loadPlayerSettings();         // start-up step 14, in this order
void loadLocations();
void loadItems();
void dumpUiState(JsonWriter& j);

// app/
void dumpShellState(JsonWriter& j);
