// A demo file read as --demo reads it, its events played from the title
// menu through the same callbacks as real input.
#include <vector>

#include "app/harness.h"
#include "core/screen.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzStartGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int FRAMES = 20;
    fuzzWriteFile("input.demo", data, size);
    std::vector<DemoEvent> events;
    if (!loadDemoFile("input.demo", events)) return 0;
    fuzzResetSavedState();
    gameScreen = SCREEN_MENU;
    size_t next = 0;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        // later events all arrive on the last frame
        while (next < events.size() && (events[next].frame <= frame || frame == FRAMES)) deliverDemoEvent(events[next++]);
        fuzzRunFrame();
    }
    for (unsigned char k = 0; k < 255; ++k) deliverDemoEvent(DemoEvent{1, 0, k, 0, 0, 0, false});
    return 0;
}
