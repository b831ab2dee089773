// The image loader's stand-in: every picture "loads" as a new texture name
// and the path is recorded. A separate file so that a test can link the
// real library instead.
#include <SOIL/SOIL.h>

#include "gl_record.h"
#include "render/draw.h"

namespace {
unsigned nextTexture = 1;
}

extern "C" unsigned int SOIL_load_OGL_texture(const char* filename, int, unsigned int, unsigned int) {
    glRecord.loadedTextures.push_back(filename);
    return nextTexture++;
}

// The stand-in accepts any file, so the check in front of the real loader
// lets everything through to it.
namespace {
bool anyFile(const char*) { return true; }
[[maybe_unused]] const bool checkReplaced = (pictureCheck = anyFile, true);
}  // namespace
