#include "app/frame.h"

#include "app/harness.h"
#include "app/level_start.h"
#include "app/shell.h"
#include "core/input.h"
#include "core/music.h"
#include "core/timing.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/window.h"
#include "player/player.h"
#include "render/batch.h"
#include "render/draw.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "story/story.h"
#include "ui/ui.h"
#include "world/world.h"

void runSplashScreen() {
    splashFrames += 1;
    if (splashFrames < 240)
        drawImage(static_cast<int>(screenWidth * 0.5f - 334), static_cast<int>(screenHeight * 0.5f - 127), 668, 254,
                  textureOf("Res/interface/begin_2.png"), 1, 1, 1, splashFrames / 90, 50);
    if (splashFrames < 480) {
        drawImage(static_cast<int>(screenWidth * 0.5f - 417), static_cast<int>(screenHeight * 0.5f - 83), 833, 167,
                  textureOf("Res/interface/begin_1.png"), 1, 1, 1, (splashFrames - 240) / 90, 50);
    } else {
        gameScreen = SCREEN_MENU;
    }
}

void drawLetterboxBars() {
    float a = letterbox / 15;
    drawRect(static_cast<float>(viewLeft), static_cast<float>(viewTop), screenWidth, 160, 0, 0, 0, a, false, 0, 0, 0, 0,
             50);
    drawRect(static_cast<float>(viewLeft), viewTop + screenHeight - 160, screenWidth, 160, 0, 0, 0, a, false, 0, 0, 0, 0,
             50);
}

void runPlayFrame() {
    updateCamera();
    drawBackdrop();
    drawMapObjects();
    runInstantiationBlock();
    updatePlayerBodySizes();
    updateParticleSystems();
    runChests();
    drawTorchesAndCoffin();
    runNpcChatter();
    runEnemyPass();
    drawBossBarBlock();
    runEndSequence();
    runPlayerPassWhenAlone();
    runAttackExchange();
    updateHitParticles();
    updateRainIfActive();
    drawChatterText();
    runQuestWindow();
    runShopWindow();
    drawHud();
    runExitOverlay();
    runPotionSlot();
    runRewardScreen();
    drawLetterboxBars();
    runDeathPrompt();
    drawEndFlagRemark();
    drawRewardNotice();
    drawPurchaseNotice();
    runSkipControl();
    runIntroDialogue();
}

void drawFadeIn() {
    if (!fadeInActive) return;
    drawRect(static_cast<float>(viewLeft), static_cast<float>(viewTop), screenWidth, screenHeight, 0, 0, 0,
             1 - fadeFrames / 60.0f, false, 0, 0, 0, 0, 50);
    fadeFrames += 1;
    if (fadeFrames == 60) {
        heroPageOpen = false;
        seedRain();
    }
}

void updateLetterbox() {
    bool wanted = heldShift || joyShift || letterboxWantedByWorld() || letterboxWantedByStory() ||
                  letterboxWantedByRpg() || letterboxWantedByTown() ||
                  letterboxWantedByPlayer();
    if (wanted) {
        if (letterbox < 15) letterbox += 1;
    } else if (letterbox > 0) {
        letterbox -= 1;
    }
}

void advanceTicks() {
    secondTick = false;
    if (++secondTickCounter > 60) {
        secondTickCounter = 0;
        secondTick = true;
    }
    shortTick = false;
    if (++shortTickCounter > 10) {
        shortTickCounter = 0;
        shortTick = true;
    }
}

void advanceFrameCounter() {
    if (frameCounter < 100000)
        frameCounter += 1;
    else
        frameCounter = 0;
}

void runFrame() {
    harnessBeforeFrame();
    keepRainLooping();
    clearFrame();
    updateKeyEdges();
    if (levelStartPending) runLevelStart();
    if (gameScreen == SCREEN_PLAY) runPlayFrame();
    if (gameScreen == SCREEN_SPLASH) runSplashScreen();
    // the splash hands over inside its own frame: the menu is tested after it
    if (gameScreen == SCREEN_MENU) {
        runMenuScreen();
        startLocationIfSceneEnded();
    }
    if (gameScreen == SCREEN_CHARACTER) runCharacterScreen();
    drawFadeIn();
    updateLetterbox();
    advanceTicks();
    clearKeyEdges();
    updateDamageNumbers();
    startRequestedEffectSounds();
    updateMusic();
    resetModelview();
    drawSaveNotice();
    advanceFrameCounter();
    flushDrawing();
    harnessBeforeSwap();
    windowSwapBuffers();
    mouseClick = 0;
    harnessBeforePace();
    paceFrame();
    harnessAfterFrame();
}
