// The save files as start-up reads them, then the screens that show what
// they hold. Built once per file (SAVE_FILE 0, 1 or 2: the player-settings,
// location or item file is the whole input, the other two are missing) and
// once for the three together (SAVE_FILE -1: the input cut at the lines
// "@@@@" into the three files in that order; a missing part is a missing
// file).
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ui/saves.h"
#include "ui/ui.h"

#ifndef SAVE_FILE
#define SAVE_FILE -1
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzStartGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* paths[3] = {playerSettingsSavePath, locationsSavePath, itemsSavePath};
    std::vector<std::string> parts;
    if (SAVE_FILE < 0) {
        parts = fuzzSplitParts(data, size);
    } else {
        parts.resize(SAVE_FILE + 1);
        parts[SAVE_FILE].assign(reinterpret_cast<const char*>(data), size);
    }
    for (int k = 0; k < 3; ++k) {
        bool present = k < static_cast<int>(parts.size()) && (SAVE_FILE < 0 || k == SAVE_FILE);
        if (present)
            fuzzWriteFile(paths[k], parts[k].data(), parts[k].size());
        else
            fuzzRemoveFile(paths[k]);
    }
    fuzzResetSavedState();
    loadPlayerSettings();
    loadLocations();
    loadItems();
    fuzzShowSaveScreens();
    return 0;
}
