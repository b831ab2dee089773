// A picture through the game's texture loading, decoded by the real image
// library.
#include "fuzz_support.h"
#include "render/draw.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzStartGame(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzWriteFile("Res/interface/font_sign.png", data, size);
    loadTexture("Res/interface/font_sign.png");
    return 0;
}
