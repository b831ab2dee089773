/*
 * Runs one whole frame as a fixed sequence of steps, each announced to an optional watcher first.
 * Key edges are worked out, the current screen runs, then come fades, timers, sound and notices,
 * and last the picture is shown and the frame paced. The steps take no arguments and communicate
 * through shared globals such as gameScreen and mouseClick, so moving one changes what later ones
 * see.
 */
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

void (*frameStepWatcher)(FrameStep step);

namespace {

void step(FrameStep routine) {
    if (frameStepWatcher) frameStepWatcher(routine);
    routine();
}

void forgetClick() { mouseClick = CLICK_NONE; }

}  // namespace

void runSplashScreen() {
    splashFrames += 1;
    if (splashFrames < 240)
        drawImage(static_cast<int>(screenWidth * 0.5f - 334), static_cast<int>(screenHeight * 0.5f - 127), 668, 254,
                  textureOf("Res/interface/begin_2.png"), 1, 1, 1, splashFrames / 90, 50);
    if (splashFrames < 480) {
        // Also reached before frame 240, where the value passed after the three ones is zero or
        // less: at frame 60 it is (60 - 240) / 90 = -2.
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
    step(updateCamera);
    step(drawBackdrop);
    step(drawMapObjects);
    step(runInstantiationBlock);
    step(updatePlayerBodySizes);
    step(updateParticleSystems);
    step(runChests);
    step(drawTorchesAndCoffin);
    step(runNpcChatter);
    step(runEnemyPass);
    step(drawBossBarBlock);
    step(runEndSequence);
    step(runPlayerPassWhenAlone);
    step(runAttackExchange);
    step(updateHitParticles);
    step(updateRainIfActive);
    step(drawChatterText);
    step(runQuestWindow);
    step(runShopWindow);
    step(drawHud);
    step(runExitOverlay);
    step(runPotionSlot);
    step(runRewardScreen);
    step(drawLetterboxBars);
    step(runDeathPrompt);
    step(drawEndFlagRemark);
    step(drawRewardNotice);
    step(drawPurchaseNotice);
    step(runSkipControl);
    step(runIntroDialogue);
}

void drawFadeIn() {
    if (!fadeInActive) return;
    drawRect(static_cast<float>(viewLeft), static_cast<float>(viewTop), screenWidth, screenHeight, 0, 0, 0,
             1 - fadeFrames / 60.0f, false, 0, 0, 0, 0, 50);
    fadeFrames += 1;
    // Equality makes this happen once per fade: with fadeFrames starting at 0, the sixtieth call
    // gets here, having drawn its black at 1 - 59 / 60.
    if (fadeFrames == 60) {
        heroPageOpen = false;
        seedRain();
    }
}

void updateLetterbox() {
    bool wanted = heldShift || joyShift || letterboxWantedByWorld() || letterboxWantedByStory() ||
                  letterboxWantedByRpg() || letterboxWantedByTown() ||
                  letterboxWantedByPlayer();
    // Moves one step a frame, so the bars take 15 frames to arrive from 0 and turn back from
    // wherever they are when the wish changes.
    if (wanted) {
        if (letterbox < 15) letterbox += 1;
    } else if (letterbox > 0) {
        letterbox -= 1;
    }
}

void advanceTicks() {
    secondTick = false;
    // The counter must pass 60, so secondTick is true for one frame in 61; the short tick below
    // likewise comes every 11th frame.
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

// With time left before the pacing sleep, a frame still being rasterised is
// shown as soon as it is drawn, not after the sleep.
void showFrameBeforeSleeping() {
    if (pacingEnabled) presentWithin(static_cast<double>(1.0L / 60 - frameTimerSeconds()));
}

void runFrame() {
    step(harnessBeforeFrame);
    step(keepRainLooping);
    step(clearFrame);
    step(updateKeyEdges);
    if (levelStartPending) step(runLevelStart);
    // Play is tested ahead of the menu, so a menu that switches to SCREEN_PLAY gets its first play
    // frame on the next call.
    if (gameScreen == SCREEN_PLAY) step(runPlayFrame);
    if (gameScreen == SCREEN_SPLASH) step(runSplashScreen);
    // the splash hands over inside its own frame: the menu is tested after it
    if (gameScreen == SCREEN_MENU) {
        step(runMenuScreen);
        step(startLocationIfSceneEnded);
    }
    if (gameScreen == SCREEN_CHARACTER) step(runCharacterScreen);
    step(drawFadeIn);
    step(updateLetterbox);
    step(advanceTicks);
    step(clearKeyEdges);
    step(updateDamageNumbers);
    step(startRequestedEffectSounds);
    step(updateMusic);
    step(resetModelview);
    step(drawSaveNotice);
    step(advanceFrameCounter);
    step(harnessBeforeDrawing);
    step(finishFrame);
    // Requested screenshots are saved here, once finishFrame has run and before presentFrame.
    step(harnessBeforeSwap);
    step(presentFrame);
    // A click lasts one frame: it is cleared only after the screens have had their turn, and
    // before the next events come in.
    step(forgetClick);
    // Takes the timedemo figures ahead of paceFrame, so that the pacing sleep is not counted as
    // work.
    step(harnessBeforePace);
    step(showFrameBeforeSleeping);
    step(paceFrame);
    step(harnessAfterFrame);
}
