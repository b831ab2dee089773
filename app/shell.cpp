/*
 * Brings the game up in a fixed order and hands control to the window loop. runStartup opens
 * audio, creates the window, loads textures, saves and key bindings, starts the input devices, and
 * registers the callbacks before windowRun. From then on runFrame does the work, and the input
 * poll given to the harness feeds it keys and pads.
 */
#include "app/shell.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/frame.h"
#include "app/harness.h"
#include "app/pad_input.h"
#include "core/input.h"
#include "core/music.h"
#include "platform/keyboard_x11.h"
#include "platform/system.h"
#include "platform/window.h"
#include "player/player.h"
#include "render/batch.h"
#include "render/draw.h"
#include "render/textures.h"
#include "rpg/rpg.h"
#include "ui/ui.h"
#include "world/world.h"

void onReshape(int width, int height) {
    screenWidth = static_cast<float>(width);
    screenHeight = static_cast<float>(height);
    setProjection(width, height);
}

void setupWindow() {
    loadSettings();
    // A seed given to the harness makes the random draws repeatable; otherwise the clock varies
    // them.
    srand(harnessSeedGiven() ? harnessSeed() : static_cast<unsigned>(time(nullptr)));
    windowCreate("Velmora 0.2.8v", static_cast<int>(screenWidth), static_cast<int>(screenHeight), 100, 100);
    if (fullscreenEnabled) windowFullScreen();
    static const int widths[7] = {1280, 1024, 1366, 768, 1280, 1680, 1920};
    static const int heights[7] = {720, 768, 768, 1024, 1024, 1050, 1080};
    for (int i = 0; i < 7; ++i) {
        resolutionWidths[i] = widths[i];
        resolutionHeights[i] = heights[i];
    }
    // The eighth entry is the desktop's own size, added at run time after the seven fixed ones.
    resolutionWidths[7] = desktopWidth();
    resolutionHeights[7] = desktopHeight();
    if (fullscreenEnabled) {
        screenWidth = static_cast<float>(desktopWidth());
        screenHeight = static_cast<float>(desktopHeight());
        resolutionIndex = resolutionCount - 1;
    } else {
        // Centres the window: on a desktop 1920 wide, a window of 1280 goes to x = 320.
        windowMove(static_cast<int>((desktopWidth() - screenWidth) * 0.5f),
                   static_cast<int>((desktopHeight() - screenHeight) * 0.5f));
    }
    initRenderState();
    setFrameKeeping(windowCanKeepFrames() && !harnessWholeFrames());
    windowHideCursor();
}

void initBeforeWindow() {
    openAudio();
    language = "english";
    questOffered = rand() % 4;
}

// Keys typed in the Russian layout reach the game through the second X
// connection, and pads through SDL; both are polled whenever the frame
// driver asks for input.
static void pollInputDevices() {
    // Uses the same two handlers as the window's key callbacks, so keys from either connection
    // take one path.
    x11KeysPoll(harnessKeyDown, harnessKeyUp);
    pollPads();
}

int runStartup(int argc, char** argv) {
    initBeforeWindow();
    windowInit(&argc, argv);
    setupWindow();
    x11SetWindowClass("velmora", "Velmora");
    // "Russian" names no locale here, and no locale may change how numbers
    // are written to the game's files, so the call is made and its failure kept
    setlocale(LC_ALL, "Russian");
    // Must follow the LC_ALL call, which would set the number format too if it succeeded.
    setlocale(LC_NUMERIC, "C");
    if (!audioDevice) {
        // the player's console may not read CP1251: say it once more plainly
        std::fputs("velmora: no audio output device could be opened\n", stderr);
        static const char message[] = "Ошибка открытия AudioDevice. Нажмите любую клавишу для выхода..";
        std::string bytes = utf8ToCp1251(message);
        platformConsoleMessageAndKey(bytes.data(), static_cast<int>(bytes.size()));
        return 0;
    }
    // Drawn again because the draw in initBeforeWindow comes before setupWindow seeds the
    // generator.
    questOffered = rand() % 4;
    buildItemCatalog();
    // Only the three effect streams get their volume here; updateMusic sets that of the music on
    // each call.
    audioSetVolume(soundInterface, volume);
    audioSetVolume(soundPlayerAttack, volume);
    audioSetVolume(soundMobAttack, volume);
    setMusic(musicMenu);
    locationIndex = 0;
    loadAllTextures();
    allocateMapObjectTables();
    initPlayerConstants();
    settleSaveSet();
    loadPlayerSettings();
    loadLocations();
    loadItems();
    loadBindings();
    x11KeysStart();
    startPads(harnessDemoActive());
    // Installed after x11KeysStart and startPads, since the poll reads both devices.
    harnessSetInputPoll(pollInputDevices);
    // The empty braces leave any callback not assigned below null.
    WindowCallbacks cb{};
    cb.mouse = harnessMouse;
    cb.specialUp = harnessSpecialUp;
    cb.keyUp = harnessKeyUp;
    cb.keyDown = harnessKeyDown;
    cb.specialDown = harnessSpecialDown;
    // The same routine serves as display and idle callback, so frames keep coming when no window
    // event asks for one.
    cb.display = runFrame;
    cb.reshape = onReshape;
    cb.idle = runFrame;
    cb.motion = harnessMotion;
    cb.joystick = harnessJoystick;
    cb.joystickPollMs = 25;
    windowRun(cb);
    return 0;
}
