/*
 * Runs the game inside a libFuzzer process and gives the fuzz targets their common steps.
 * fuzzStartGame comes first: it moves the process into a scratch folder, which relative paths then
 * refer to, and starts the game there once. The game's state lives in globals that outlast one
 * input, so a target that needs a known beginning calls fuzzResetSavedState before it runs frames.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/callbacks.h"
#include "app/frame.h"
#include "app/level_start.h"
#include "app/shell.h"
#include "core/input.h"
#include "core/timing.h"
#include "player/player.h"
#include "rpg/inventory.h"
#include "rpg/quests.h"
#include "rpg/rewards.h"
#include "rpg/rpg.h"
#include "rpg/shop.h"
#include "standins/gl_record.h"
#include "ui/menu.h"
#include "world/level.h"
#include "world/world.h"

namespace {

std::string scratch;

// Runs at exit; the error code overload keeps a failed removal from throwing there.
void removeScratch() {
    if (scratch.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

void stayInProcess(int) {}

// The heroine's input for frame f of a scripted run: always running right,
// a light strike every seventh frame, a jump every eleventh.
void scriptHeroine(int f) {
    // d goes down once and stays held. j is pressed on frames 0, 7, 14 and w on 0, 11, 22, each
    // let go one frame later.
    if (f == 0) onKeyDown('d', 0, 0);
    if (f % 7 == 0) onKeyDown('j', 0, 0);
    if (f % 7 == 1) onKeyUp('j', 0, 0);
    if (f % 11 == 0) onKeyDown('w', 0, 0);
    if (f % 11 == 1) onKeyUp('w', 0, 0);
}

// A run can end between a press and its release: after 8 frames, j is still down from frame 7.
void releaseKeys() {
    for (unsigned char k : {'d', 'j', 'w'}) onKeyUp(k, 0, 0);
}

// The arguments libFuzzer reads after the start-up has left the directory
// they are relative to.
void makePathsAbsolute(int* argc, char*** argv, const std::string& from) {
    // Static, because argv points into these after the function returns.
    static std::vector<std::string> kept;
    static std::vector<char*> args;
    bool prefixGiven = false;
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        const std::string prefix = "-artifact_prefix=";
        if (a.compare(0, prefix.size(), prefix) == 0) {
            prefixGiven = true;
            if (a.size() > prefix.size() && a[prefix.size()] != '/') a = prefix + from + "/" + a.substr(prefix.size());
        } else if (i > 0 && !a.empty() && a[0] != '-' && a[0] != '/') {
            a = from + "/" + a;
        }
        kept.push_back(a);
    }
    if (!prefixGiven) kept.push_back("-artifact_prefix=" + from + "/");
    // Pointers are taken only once kept is complete, since growing the vector could move the
    // strings.
    for (std::string& a : kept) args.push_back(&a[0]);
    args.push_back(nullptr);
    *argc = static_cast<int>(kept.size());
    *argv = args.data();
}

}  // namespace

void fuzzStartGame(int* argc, char*** argv) {
    static bool started = false;
    if (started) return;
    started = true;
    unsetenv("DISPLAY");  // never a real X connection
    // Read before the chdir below, as the paths on the command line are relative to this folder.
    char* here = getcwd(nullptr, 0);
    if (!here) std::abort();
    makePathsAbsolute(argc, argv, here);
    std::free(here);
    char dir[] = "/tmp/velmora-fuzz-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    scratch = dir;
    std::atexit(removeScratch);
    for (const char* sub : {"res/map", "Res/Textures", "Res/interface"}) std::filesystem::create_directories(scratch + "/" + sub);
    if (chdir(scratch.c_str()) != 0) std::abort();
    pacingEnabled = false;
    glRecordDrawing = false;  // nobody looks at the quads
    endProcess = stayInProcess;  // the menu's "exit" button
    char name[] = "velmora";
    char* gameArgs[] = {name, nullptr};
    runStartup(1, gameArgs);
    srand(1);
}

// Replaces the file whole; size 0 leaves it empty. A failed open or short write aborts, so the
// game does not go on to read a stale or cut input.
void fuzzWriteFile(const char* path, const void* data, size_t size) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void fuzzRemoveFile(const char* path) { std::remove(path); }

// Line ends stay with the text and the separator lines are dropped: the three lines a, @@@@ and b
// give two parts, a with its line feed and b. Empty input gives one empty part.
std::vector<std::string> fuzzSplitParts(const uint8_t* data, size_t size) {
    std::vector<std::string> parts(1);
    const char* text = reinterpret_cast<const char*>(data);
    size_t pos = 0;
    while (pos < size) {
        const char* lf = static_cast<const char*>(std::memchr(text + pos, '\n', size - pos));
        size_t end = lf ? static_cast<size_t>(lf - text) + 1 : size;
        std::string line(text + pos, end - pos);
        if (line == "@@@@\n" || line == "@@@@")
            parts.emplace_back();
        else
            parts.back() += line;
        pos = end;
    }
    return parts;
}

void fuzzResetSavedState() {
    // A fixed seed restarts rand() at the same sequence, so an input can be replayed alone with
    // the same draws.
    srand(1);
    // Copied before the reset so that the sound handles and the initialised flag can be put back
    // afterwards.
    PlayerRecord kept = player;
    resetPlayerToStartup(player);
    // the heroine's sounds and pictures are opened once per run
    player.initialised = kept.initialised;
    player.soundFastAttack1 = kept.soundFastAttack1;
    player.soundFastAttack2 = kept.soundFastAttack2;
    player.soundFastAttack3 = kept.soundFastAttack3;
    player.soundHeavyAttack1 = kept.soundHeavyAttack1;
    player.soundHeavyAttack2 = kept.soundHeavyAttack2;
    player.soundHeavyAttack3 = kept.soundHeavyAttack3;
    resetInventory();
    playerExperience = pendingExperience = 0;
    gold = 100;
    activeQuest = QUEST_NONE;
    questOffered = 0;
    questProgress = 0;
    for (int p = 0; p <= MAP_POINT_COUNT; ++p) mapPointAvailable[p] = p == 1;
}

void fuzzRunFrame() { runFrame(); }

void fuzzPlayLocation(int n, int frames) {
    locationIndex = n;
    startLocationFromScene();
    for (int f = 0; f < frames; ++f) {
        scriptHeroine(f);
        fuzzRunFrame();
    }
    releaseKeys();
}

// Draws the screens that show saved progress, then plays locations 8 and 1 for three frames each
// and ends on the menu. Each overlay flag is cleared after its frame so that it does not carry
// over into the next screen.
void fuzzShowSaveScreens() {
    gameScreen = SCREEN_CHARACTER;
    for (int tab = 1; tab <= 4; ++tab) {
        inventoryTab = tab;
        onMotion(static_cast<int>(screenWidth / 2), static_cast<int>(screenHeight / 2));
        fuzzRunFrame();
    }
    gameScreen = SCREEN_MENU;
    fuzzRunFrame();
    heroPageOpen = true;
    fuzzRunFrame();
    heroPageOpen = false;
    locationMapOpen = true;
    fuzzRunFrame();
    locationMapOpen = false;
    fuzzPlayLocation(8, 3);
    fuzzPlayLocation(1, 3);
    gameScreen = SCREEN_MENU;
}
