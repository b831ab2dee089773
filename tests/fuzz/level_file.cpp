// A level file through the map loader alone.
#include <cstdlib>

#include "fuzz_support.h"
#include "world/level.h"
#include "world/map_objects.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzStartGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzWriteFile("res/map/location_1.vmp", data, size);
    mapName = "location_1";
    // These globals outlive a call, so the previous input's count and bounds are reset before
    // loading.
    mapObjectCount = 0;
    mapLeft = 999999;
    mapRight = mapBottom = mapTop = 0;
    loadMap();
    // A count equal to the capacity still passes; abort() turns one outside the range into a crash
    // the fuzzer reports.
    if (mapObjectCount < 0 || mapObjectCount > MAP_OBJECT_CAPACITY) std::abort();
    return 0;
}
