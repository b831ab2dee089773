// A level file started as after its story scene and played for a few
// frames: the first byte picks the location (1 + byte mod 8), the rest is
// its file.
#include <string>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzStartGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    int location = 1 + data[0] % 8;
    std::string path = "res/map/location_" + std::to_string(location) + ".vmp";
    fuzzWriteFile(path.c_str(), data + 1, size - 1);
    fuzzResetSavedState();
    fuzzPlayLocation(location, 8);
    return 0;
}
