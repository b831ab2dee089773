#include "app/harness.h"
#include "app/shell.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    platformEnterGameFolder(argv[0]);
    if (!harnessParse(argc, argv)) return 2;
    return runStartup(argc, argv);
}
