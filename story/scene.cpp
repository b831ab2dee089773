// The story scene over the menu and the location-1 intro dialogue in play.
// Both run on a float clock and a table of time bands; holding Space runs the
// clock faster and Esc skips the whole presentation.
#include "story/scene.h"

#include "core/input.h"
#include "core/screen.h"
#include "core/settings.h"
#include "platform/system.h"
#include "player/player.h"
#include "render/draw.h"
#include "render/text.h"
#include "render/textures.h"
#include "story/end_screen.h"
#include "story/script.h"
#include "story/story.h"
#include "world/world.h"

float introTimer;
bool wakeUpActive;
int wakeUpDelay;
int boyAnimCounter;
float sceneTimer;
bool storySceneEnded;
float skipHintAlpha = 0.5f;
bool skipHintFalling;

namespace {

// Room left free at each side of the window by the scene's and the
// dialogue's lines.
const float SCENE_MARGIN = 48;
const float DIALOGUE_MARGIN = 32;

// Space fast-forwards the one clock that is running. The scene and the intro
// never run together, and each clock must stay where the other left it: a
// scene clock pushed on during the intro would skip the next location's
// scene the moment the reward screen opens it.
// The hint's row: the bottom right corner over a scene; over the intro, the
// row of the speaker's label, clear of the dialogue's lines.
void skipControl(float* clock, float step, int originX, int originY, int hintTop) {
    float w = screenWidth;
    if (heldSpace) {
        *clock += step;
        drawImage(static_cast<int>(originX + w - 85), originY + hintTop - 20, 81, 48,
                  textureOf("Res/interface/Text_next.png"), 1, 1, 1, 1, 50);
        return;
    }
    const char* hint = pickText("space(skip)", cp1251("пробел(пропуск)"));
    drawTextColored(static_cast<int>(originX + w - 8 - textWidth(hint, 2)), originY + hintTop, 2, hint, 1, 1, 1,
                    skipHintAlpha);
    if (!skipHintFalling) {
        skipHintAlpha += 0.01f;
        if (skipHintAlpha >= 1) skipHintFalling = true;
    } else {
        skipHintAlpha -= 0.01f;
        if (skipHintAlpha <= 0.5f) skipHintFalling = false;
    }
}

// The frame a one-row counted sheet shows for the counter's value.
int shownFrame(int cells, int counter) {
    return selectSpriteCell(0, static_cast<float>(cells), static_cast<float>(cells), 1, 6, counter).frame;
}

void drawBoy() {
    double x = player.x + player.drawWidth / 2;
    double y = player.y;
    if (introTimer > 540) {
        drawSpriteByClock(x, y, 600, 600, 0, 5, 5, 1, textureOf("Res/animation/boy/stay_with_sword.png"), 1, 1, 1, 1,
                          50, 6);
    } else if (introTimer > 420) {
        // the hand-over waits for F on its last picture, whatever Space does
        int frame = shownFrame(7, boyAnimCounter);
        drawSpriteByCounter(x, y, 600, 600, 0, 7, 7, 1, textureOf("Res/animation/boy/take.png"), 1, 1, 1, 1, 50, 6,
                            &boyAnimCounter);
        introTimer = 480;
        if (frame == 6) {
            if (heldF) {
                boyAnimCounter = 0;
                introTimer = 420;
            }
        } else {
            boyAnimCounter += 1;
        }
    } else if (introTimer > 240) {
        drawSpriteByClock(x, y, 600, 600, 0, 6, 6, 1, textureOf("Res/animation/boy/stay.png"), 1, 1, 1, 1, 50, 6);
    } else if (introTimer > 180) {
        introTimer = 210;
        int frame = shownFrame(13, boyAnimCounter);
        drawSpriteByCounter(x, y, 600, 600, 0, 13, 13, 1, textureOf("Res/animation/boy/still.png"), 1, 1, 1, 1, 50, 6,
                            &boyAnimCounter);
        boyAnimCounter += 1;
        if (frame == 12) introTimer = 180;
    }
}

}  // namespace

void runStoryScene() {
    float w = screenWidth, h = screenHeight;
    // the menu screen draws in window pixels, whatever the last level's view was
    drawRect(0, 0, w, h, 0, 0, 0, 1 - fadeFrames / 60.0f, false, 0, 0, 0, 0, 50);
    skipControl(&sceneTimer, 15, 0, 0, static_cast<int>(h - 32));
    heroPageOpen = false;
    locationMapOpen = false;
    fadeInActive = false;

    SceneScript scene = sceneScriptOf(locationIndex);
    if (heldEsc || pressedBack) {
        sceneTimer = scene.endTime;
        // the awakening hands over to the intro dialogue, which Esc would skip too
        if (locationIndex == 1) heldEsc = false;
    }
    sceneTimer += 1;
    if (sceneTimer < scene.firstTime) return;
    if (sceneTimer < scene.endTime) {
        const SceneLine* line = sceneLineAt(scene, sceneTimer);
        if (!line) return;
        bool english = isEnglish();
        float alpha = (sceneTimer - line->fadeStart) / line->fadeLength;
        // a line too long for the window is broken up, the block centred on
        // the middle, where a single line has its top
        TextLines lines = wrapText(english ? line->english : cp1251(line->russian), 2, w - 2 * SCENE_MARGIN);
        int top = static_cast<int>(h / 2 - (lines.count - 1) * lineStep(2) / 2);
        drawTextLines(static_cast<int>(w / 2), top, 2, lines, lineStep(2), true, english ? line->r : line->russianR,
                      english ? line->g : line->russianG, english ? line->b : line->russianB, alpha);
        return;
    }
    storySceneEnded = true;
}

void beginLocationIntro() {
    sceneTimer = 0;
    if (locationIndex == 1) {
        introTimer = isEnglish() ? 7560 : 6960;
        wakeUpActive = true;
        wakeUpDelay = 120;
    } else if (locationIndex == 2 || locationIndex == 8 || (locationIndex == 7 && isEnglish())) {
        introTimer = 0;
    }
}

void runSkipControl() {
    if (introTimer > 0) skipControl(&introTimer, -15, viewLeft, viewTop, static_cast<int>(screenHeight - 96));
}

void runIntroDialogue() {
    if (locationIndex != 1) return;
    if (heldEsc) introTimer = 0;
    drawBoy();
    if (introTimer <= 0) {
        introTimer = 0;
        wakeUpActive = false;
        return;
    }
    introTimer -= introTimer > 420 ? 0.75f : 0.5f;

    float w = screenWidth, h = screenHeight;
    drawImage(viewLeft, static_cast<int>(viewTop + h - 104), 164, 26, textureOf("Res/interface/NameBack.png"), 1, 1, 1,
              1, 50);
    bool english = isEnglish();
    const DialogueLine* line = introLineAt(english, introTimer);
    if (!line) return;
    if (line->speaker == SPEAKER_BOY)
        drawTextColored(viewLeft + 16, static_cast<int>(viewTop + h - 96), 2, pickText("boy:", cp1251("мальчик:")),
                        0.4f, 0.4f, 0.8f, 1);
    else if (line->speaker == SPEAKER_VUZUDE)
        drawTextColored(viewLeft + 16, static_cast<int>(viewTop + h - 96), 2, "vuzude:", 0.8f, 0.4f, 0.1f, 1);
    // the last line keeps its place at the bottom; a long line grows upwards
    // into the bar, below the speaker's row
    TextLines lines = wrapText(english ? line->text : cp1251(line->text), 2, w - 2 * DIALOGUE_MARGIN);
    int top = static_cast<int>(viewTop + h - 40 - (lines.count - 1) * lineStep(2));
    drawTextLines(static_cast<int>(viewLeft + w / 2), top, 2, lines, lineStep(2), true, 0.8f, 0.8f, 0.8f, 1);
}

bool letterboxWantedByStory() { return introTimer > 0 || endScreenWantsBars(); }
