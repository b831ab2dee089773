// The settings file as the window set-up reads it, then the settings page
// that shows it.
#include "app/frame.h"
#include "app/shell.h"
#include "fuzz_support.h"
#include "ui/settings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzStartGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzWriteFile(settingsPath, data, size);
    resolutionIndex = 0;
    screenWidth = 1280;
    screenHeight = 720;
    setupWindow();
    gameScreen = SCREEN_MENU;
    settingsOpen = true;
    fuzzRunFrame();
    fuzzRunFrame();
    settingsOpen = false;
    return 0;
}
