#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/harness.h"
#include "app/shell.h"
#include "platform/keyboard_x11.h"
#include "platform/paths.h"
#include "render/batch.h"
#include "ui/ui.h"

// The settings and the save are the player's: they go to the folder the
// platform layer keeps for them, which is "res" for a build-folder game, as
// it always was, and the player's data folder for an installed one.
static void usePlayerFolder() {
    static const std::string settings = playerFilePath("settings.vhs");
    static const std::string player = playerFilePath("save_setting_for_player.vmrs");
    static const std::string locations = playerFilePath("save_loc.vmrs");
    static const std::string items = playerFilePath("save_item.vmrs");
    static const std::string bindings = playerFilePath("controls.vhs");
    static const std::string padMappings = playerFilePath("gamecontrollerdb.txt");
    settingsPath = settings.c_str();
    bindingsPath = bindings.c_str();
    padMappingsPath = padMappings.c_str();
    playerSettingsSavePath = player.c_str();
    locationsSavePath = locations.c_str();
    itemsSavePath = items.c_str();
}

int main(int argc, char** argv) {
    // the command line first: its paths name files of the folder the game
    // was started from, and a mistake in it must stop the game before
    // anything is opened
    int status = harnessParseCommandLine(argc, argv);
    if (status >= 0) return status;
    if (!platformEnterGameFolder(argv[0])) {
        std::fprintf(stderr,
                     "velmora: the game's data (the folders Res and res) is neither in the working directory, "
                     "nor beside the program, nor in %s\n",
                     platformInstalledDataFolder(argv[0]).c_str());
        return 1;
    }
    const char* display = nullptr;  // the window system's own -display option wins, as it will for the window
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "-display") display = argv[i + 1];
    if (!x11DisplayOpens(display)) {
        const char* name = display ? display : std::getenv("DISPLAY");
        std::fprintf(stderr, "velmora: cannot open the X display '%s'; the game needs a graphical session%s\n",
                     name ? name : "", name && *name ? "" : " (DISPLAY is not set)");
        return 1;
    }
    usePlayerFolder();
    setDrawPath(harnessLegacyDraw() ? DRAW_IMMEDIATE : DRAW_BATCHED);
    setSkipHidden(!harnessLegacyDraw());
    return runStartup(argc, argv);
}
