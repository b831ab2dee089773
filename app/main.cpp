#include "app/harness.h"
#include "app/shell.h"
#include "platform/system.h"
#include "render/batch.h"

int main(int argc, char** argv) {
    platformEnterGameFolder(argv[0]);
    if (!harnessParse(argc, argv)) return 2;
    setDrawPath(harnessLegacyDraw() ? DRAW_IMMEDIATE : DRAW_BATCHED);
    setSkipHidden(!harnessLegacyDraw());
    return runStartup(argc, argv);
}
