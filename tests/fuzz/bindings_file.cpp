// The bindings file as start-up reads it, then the controls page and the
// hero page that show the keys, and a few keys typed in both layouts.
#include <cstdlib>
#include <set>

#include "app/callbacks.h"
#include "core/bindings.h"
#include "core/input.h"
#include "core/screen.h"
#include "fuzz_support.h"
#include "ui/controls.h"
#include "ui/settings.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzStartGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzWriteFile(bindingsPath, data, size);
    loadBindings();
    std::set<std::pair<bool, int>> keys;
    for (KeyCode k : actionKeys) keys.insert({k.special, k.code});
    if (keys.size() != ACTION_COUNT) std::abort();  // a key on two actions
    gameScreen = SCREEN_MENU;
    settingsOpen = true;
    openControlsPage();
    fuzzRunFrame();
    controlsPageOpen = settingsOpen = false;
    heroPageOpen = true;
    fuzzRunFrame();
    heroPageOpen = false;
    for (unsigned char c : {0x64, 0xE2, 0x20, 0x3B}) {
        onKeyDown(c, 0, 0);
        onKeyUp(c, 0, 0);
    }
    return 0;
}
