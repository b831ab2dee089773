/*
 * Draws and runs the title menu, one frame per call of runMenuScreen: one page below, the story
 * screens over it and the pointer on top. A button is drawn, hovered and tested for a click in a
 * single call, with its pulse kept by id between frames. The way into the game is a chain of
 * flags: startStory begins a fade, runStoryFade opens the hero page when it ends, and the hero
 * page opens the location map. subScreenOpen joins these flags, and the main page acts on no click
 * while it holds.
 */
#include "ui/menu.h"

#include <cstdlib>

#include "core/input.h"
#include "core/music.h"
#include "core/screen.h"
#include "platform/audio.h"
#include "platform/system.h"
#include "platform/window.h"
#include "render/draw.h"
#include "render/text.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "story/story.h"
#include "ui/controls.h"
#include "ui/saves.h"
#include "ui/settings.h"
#include "ui/ui.h"
#include "world/world.h"

// runButton leaves this set when the pointer moves off, so the hover sound plays on a change of
// button and not on a return to the same one.
int hoveredButton;
float buttonPulse[MENU_BUTTON_IDS];
bool buttonPulseFalling[MENU_BUTTON_IDS];
// saveAndQuit leaves through this pointer. If it is set to a function that returns, the menu
// simply runs on.
void (*endProcess)(int status) = std::exit;

namespace {

const int BUTTON_STORY = 1, BUTTON_ARENA = 2, BUTTON_SETTINGS = 3, BUTTON_EXIT = 4;
const int BUTTON_BACK = MENU_FIRST_SETTINGS_ID + SETTING_COUNT, BUTTON_CONTROLS = BUTTON_BACK + 1;

// Widest a label may be on the 284-pixel button: between the ornaments at
// its two ends.
const float LABEL_ROOM = 216;

// A label too long for the button at `scale` is drawn smaller, centred on the
// label's row; the others as they are.
void drawButtonLabel(int x, int k, float scale, float top, const char* label) {
    // The largest scale at which the label still fits. A label 90 wide at scale 1 gives 2.4 and is
    // shrunk; one 60 wide gives 3.6, so it is drawn at 3 and its pulse stops growing at 3.6.
    float fit = LABEL_ROOM / textWidth(label, 1);
    if (scale <= fit) {
        drawTextCentered(x, static_cast<int>(top), scale, label, 1, 1, 1, 1);
        return;
    }
    // 27 is a label's height at scale 3 and 9 * fit its height here; at 2.4 the text is 21.6 high
    // and moves down 2.7 to keep its middle.
    drawTextCentered(x, static_cast<int>(52 + 80 * k + (27 - 9 * fit) / 2), fit, label, 1, 1, 1, 1);
}

// Draws button k with its label and runs its hover; true when it is clicked.
bool runButton(int k, int id, const char* label, bool settingsPage) {
    int plateX = static_cast<int>(screenWidth - 292), plateY = 28 + 80 * k;
    drawImage(plateX, plateY, 284, 72, textureOf("Res/menu/menu_button.png"), 1, 1, 1, 1, 50);
    int labelX = static_cast<int>(screenWidth - 150);
    float& p = buttonPulse[id];
    bool over = pointerOverButton(k, settingsPage);
    // the growing label alone was hard to see: the hovered plate glows gold
    if (over) drawRect(plateX + 6, plateY + 6, 272, 60, 1, 0.78f, 0.3f, 0.3f, true, 1, 0.86f, 0.45f, 1, 50);
    if (!over) {
        p = 0;
        drawButtonLabel(labelX, k, 3, 52 + 80 * k, label);
        return false;
    }
    if (hoveredButton != id) {
        // the page under a story screen keeps its hover, but silently
        if (!subScreenOpen()) playInterfaceSound();
        hoveredButton = id;
    }
    bool& falling = buttonPulseFalling[id];
    // While hovered, the growth climbs 0.04 a frame, turns just before 0.8 and falls back to 0,
    // over and over, so the label swings between scale 3 and about 3.8.
    if (!falling) {
        p += 0.04f;
        if (p >= 0.8f) {
            falling = true;
            p -= 0.04f;
        }
    } else {
        p -= 0.04f;
        if (p <= 0) falling = false;
    }
    drawButtonLabel(labelX, k, 3 + p, static_cast<int>(52 + 80 * k - (3 + 8 * p) / 2), label);
    return mouseClick == CLICK_LEFT_DOWN;
}

void startStory() {
    storyFadeOut = true;
    fadeFrames = 60;
    sceneTimer = 0;
    wellUsed = false;
}

// A save that fails keeps the game open once, so that the player sees the
// notice rather than losing the progress unawares; "exit" again then leaves
// all the same.
bool exitSaveFailed;

void saveAndQuit() {
    // saveGame is tried on each exit, so the second click also has a chance to save before
    // leaving.
    if (!saveGame() && !exitSaveFailed) {
        exitSaveFailed = true;
        return;
    }
    endProcess(0);
}

void drawPointer() {
    drawImage(static_cast<int>(mouseX), static_cast<int>(mouseY), 24, 24, textureOf("Res/interface/kursor.png"), 1, 1,
              1, 1, 50);
}

}  // namespace

bool runMenuButton(int k, int id, const char* label, bool settingsPage) { return runButton(k, id, label, settingsPage); }

bool subScreenOpen() { return storyFadeOut || heroPageOpen || locationMapOpen || storySceneOpen; }

// Plates are 72 high and 80 apart, so the 8 pixels between two belong to neither: button 0 ends at
// 100, button 1 begins at 108. On the settings page the hit area runs past the screen's right
// edge, so a pointer at the very edge still counts.
bool pointerOverButton(int k, bool settingsPage) {
    float right = settingsPage ? screenWidth + 12 : screenWidth - 8;
    return mouseY > 28 + 80 * k && mouseY < 100 + 80 * k && mouseX > screenWidth - 292 && mouseX < right;
}

void nextLanguage() { language = isEnglish() ? "russian" : "english"; }

// The last entry is the one labelled "your resolution" and the only choice in full screen. Only
// the index changes here; applyDisplayMode resizes the window.
void nextResolution() {
    if (fullscreenEnabled) {
        resolutionIndex = resolutionCount - 1;
        return;
    }
    resolutionIndex += 1;
    if (resolutionIndex >= resolutionCount) resolutionIndex = 0;
}

void nextVolume() {
    volume += 0.1f;
    // 1.0 stays a valid step: only the next one, 1.1, wraps round to silence.
    if (volume >= 1.1f) volume = 0;
    audioPlay(musicMenu);
    audioSetVolume(musicMenu, volume);
    audioSetRepeat(musicMenu, true);
    audioStop(musicCastle);
    audioStop(musicLocation7);
    audioStop(musicForest);
}

void applyDisplayMode() {
    if (fullscreenEnabled) {
        windowFullScreen();
        return;
    }
    int w = resolutionWidths[resolutionIndex];
    int h = resolutionHeights[resolutionIndex];
    screenWidth = static_cast<float>(w);
    screenHeight = static_cast<float>(h);
    windowResize(w, h);
    // Centres the window: one 1280 wide on a desktop 1920 wide goes to x = 320.
    windowMove(static_cast<int>((desktopWidth() - w) * 0.5), static_cast<int>((desktopHeight() - h) * 0.5));
}

void leaveSettingsPage() {
    saveSettings();
    settingsOpen = false;
    applyDisplayMode();
}

std::string languageLabel() { return isEnglish() ? "english" : cp1251("русский"); }

std::string resolutionLabel() {
    if (resolutionIndex == resolutionCount - 1) return pickText("your resolution", cp1251("ваше разрешение"));
    return intToText(resolutionWidths[resolutionIndex]) + "x" + intToText(resolutionHeights[resolutionIndex]);
}

std::string volumeLabel() {
    return std::string(pickText("volume ", cp1251("громкость "))) + intToText(static_cast<int>(volume * 100)) + "%";
}

void drawMenuBackground() {
    TextureHandle art = textureOf("Res/textures/art.png");
    int artW = 0, artH = 0;
    getTextureSize(&artW, &artH, art);
    drawImage(0, 0, screenWidth, screenHeight, art, 1, 1, 1, 1, 50);
    // The first copy is stretched to fill the window; this one, at its own size, lies over it, so
    // the stretched art shows only where the window is larger.
    drawImage(static_cast<int>((screenWidth - artW) * 0.5f), 0, artW, artH, art, 1, 1, 1, 1, 50);
    float cx = (screenWidth - artW) * 0.5f + artW / 2;
    drawSpriteByClock(cx - 350, 0, 700, 700, 0, 16, 16, 1, textureOf("Res/animation/vuzude_background.png"), 1, 1, 1, 1,
                      50, 10);
    TextureHandle torch = textureOf("Res/animation/torch.png");
    drawSpriteByClock(cx - 220, -10, 50, 200, 0, 8, 8, 1, torch, 1, 1, 1, 1, 50, 6);
    drawSpriteByClock(cx + 200, -10, 50, 200, 0, 8, 8, 1, torch, 1, 1, 1, 1, 50, 6);
}

void runMainPage() {
    drawCharacterButton();
    // 27 pixels high, so its top stands clear of the bottom edge
    drawTextCentered(static_cast<int>(screenWidth - 68), static_cast<int>(screenHeight - 32), 3, "v0.2.8", 1, 1, 1, 1);
    if (screenHeight > 1080) {
        drawTextColored(8, 8, 2, pickText("Your screen resolution is too large! ", cp1251("Разрешение вашего экрана слишком велико! ")),
                        0.2f, 0.2f, 0.2f, 1);
        drawTextColored(8, 32, 2, pickText("There may be problems with the display", cp1251("Изображение может выводиться неправильно")),
                        0.2f, 0.2f, 0.2f, 1);
    }
    // the story screens cover the page; its buttons only pulse under them
    bool idle = !subScreenOpen();
    // runButton must come before idle in the condition: the other way round, && would skip the
    // call and the button would vanish under the story screens.
    if (runButton(0, BUTTON_STORY, pickText("story", cp1251("история")), false) && idle) startStory();
    runButton(1, BUTTON_ARENA, pickText("arena(soon)", cp1251("арена(скоро)")), false);
    if (runButton(2, BUTTON_SETTINGS, pickText("settings", cp1251("настройки")), false) && idle) settingsOpen = true;
    if (runButton(3, BUTTON_EXIT, pickText("exit", cp1251("выход")), false) && idle) saveAndQuit();
    runStoryFade();
}

void runSettingsPage() {
    for (int k = 0; k < SETTING_COUNT; ++k) {
        const SettingRow* s = settingOnButton(k);
        if (s && runButton(k, MENU_FIRST_SETTINGS_ID + k, settingLabel(*s).c_str(), true)) changeSetting(*s);
    }
    int k = SETTING_COUNT;
    if (runButton(k, BUTTON_BACK, pickText("back", cp1251("назад")), true) || pressedBack) leaveSettingsPage();
    if (runButton(k + 1, BUTTON_CONTROLS, pickText("controls", cp1251("управление")), true)) openControlsPage();
}

void runStoryFade() {
    if (!storyFadeOut) return;
    // fadeFrames 60 gives alpha 0 and 30 gives 0.5; the sixtieth call brings it to 0 and opens the
    // hero page, which runMenuScreen then draws in the same frame.
    drawRect(0, 0, screenWidth, screenHeight, 0, 0, 0, 1 - fadeFrames / 60.0f, false, 0, 0, 0, 0, 50);
    fadeFrames -= 1;
    if (fadeFrames <= 0) {
        storyFadeOut = false;
        heroPageOpen = true;
    }
}

void runHeroPage() {
    float w = screenWidth, h = screenHeight;
    if (heldEsc || pressedBack) {
        storyFadeOut = heroPageOpen = locationMapOpen = storySceneOpen = false;
        sceneTimer = 0;
    }
    // A level's fade-in would keep adding to fadeFrames, and the black ground below needs it at 0
    // to be opaque.
    fadeInActive = false;
    drawRect(0, 0, w, h, 0, 0, 0, 1 - fadeFrames / 60.0f, false, 0, 0, 0, 0, 50);
    drawRect(0.25f * w, 0.25f * h, 160, 160, 0.8f, 0.8f, 0.8f, 1, true, 1, 1, 1, 1, 50);
    // The three strips are stacked from the bottom edge without gaps: 256, then 760, then 760
    // more, which covers a window up to 1776 high.
    drawImage(0, static_cast<int>(h - 1776), w, 760, textureOf("Res/menu/herolist/CharacterList_2.png"), 1, 1, 1, 1,
              50);
    drawImage(0, static_cast<int>(h - 256), w, 256, textureOf("Res/menu/herolist/CharacterList_3.png"), 1, 1, 1, 1, 50);
    drawImage(0, static_cast<int>(h - 1016), w, 760, textureOf("Res/menu/herolist/CharacterList_1.png"), 1, 1, 1, 1,
              50);
    drawImage(static_cast<int>(0.5f * w - 192), static_cast<int>(h - 972), 384, 716,
              textureOf("Res/menu/herolist/CharacterList_6.png"), 1, 1, 1, 1, 50);
    if (isEnglish())
        drawImage(48, 48, 328, 380, textureOf("Res/animation/tutorial_eng.png"), 1, 1, 1, 1, 50);
    else
        drawImage(48, 48, 328, 358, textureOf("Res/animation/tutorial_rus.png"), 1, 1, 1, 1, 50);
    drawControlsCards();

    int x = static_cast<int>(0.5f * w - 64), y = static_cast<int>(h - 192);
    drawImage(x, y, 128, 128, textureOf("Res/menu/herolist/CharacterList_4.png"), 1, 1, 1, 1, 50);
    if (mouseX > x && mouseX < x + 128 && mouseY > y && mouseY < y + 128) {
        drawRect(static_cast<float>(x), static_cast<float>(y), 128, 128, 0.6f, 0.2f, 0.2f, 0.3f, true, 1, 1, 1, 1, 50);
        if (mouseClick == CLICK_LEFT_DOWN) {
            heroPageOpen = false;
            locationMapOpen = true;
            // the click is used up here, so the map does not take it for a point
            mouseClick = CLICK_NONE;
        }
    }
}

void runMenuScreen() {
    drawMenuBackground();
    if (settingsOpen && controlsPageOpen)
        runControlsPage();
    else if (settingsOpen)
        runSettingsPage();
    else
        runMainPage();
    // Separate tests in this order, not an else chain: a screen opened by the one before it shows
    // at once, and a later screen lies over the earlier.
    if (heroPageOpen) runHeroPage();
    if (locationMapOpen) runLocationMap();
    if (storySceneOpen) runStoryScene();
    drawPointer();
}
