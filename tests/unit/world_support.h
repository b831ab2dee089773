// Shared pieces of the world tests: a scratch game folder to chdir into, a
// level-file writer, and a reset of everything the world keeps per level.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "player/player.h"
#include "world/camera.h"
#include "world/collision.h"
#include "world/level.h"
#include "world/map_objects.h"

struct MapRecord {
    std::string image;
    int x, y, w, h;
};

inline std::string mapText(std::initializer_list<MapRecord> records, int count = -1) {
    std::string s = std::to_string(count < 0 ? static_cast<int>(records.size()) : count) + "\n";
    for (const MapRecord& r : records)
        s += "label\n" + r.image + "\nnote\n" + std::to_string(r.x) + "\n" + std::to_string(r.y) + "\n" +
             std::to_string(r.w) + "\n" + std::to_string(r.h) + "\n0\n1\n7\n8\n";
    return s;
}

inline void loadText(const std::string& s) {
    mapObjectCount = 0;
    mapLeft = 999999;
    mapRight = mapBottom = mapTop = 0;
    parseMapText(s.data(), s.size());
}

// Bounds already in world pixels with origin 0, as after a level start.
inline void setWorldBounds(int right, int bottom) {
    mapLeft = 0;
    mapTop = 0;
    mapRight = right;
    mapBottom = bottom;
}

// A working directory with Res/Textures and res/map of its own.
class ScratchGameDir {
public:
    ScratchGameDir() {
        char dir[] = "/tmp/velmora-world-XXXXXX";
        if (mkdtemp(dir)) root = dir;
        std::system(("mkdir -p " + root + "/Res/Textures " + root + "/res/map").c_str());
        char* cwd = getcwd(nullptr, 0);
        previous = cwd ? cwd : ".";
        std::free(cwd);
        if (chdir(root.c_str()) != 0) root.clear();
    }
    ~ScratchGameDir() {
        if (chdir(previous.c_str()) != 0) return;
        std::system(("rm -rf " + root).c_str());
    }
    void file(const std::string& path, const std::string& text) { std::ofstream(root + "/" + path) << text; }
    std::string root;

private:
    std::string previous;
};

inline void resetWorld() {
    clearCollisionGrid();
    resetMapObjectState();
    mapLeft = 999999;
    mapRight = mapBottom = mapTop = 0;
    levelObjectsPending = false;
    viewLeft = viewTop = 0;
    cameraX = cameraY = cameraTargetX = cameraTargetY = 0;
    backgroundBaseY = 0;
    wellUsed = false;
    enemySortPending = false;
    resetPlayerToStartup(player);
    setPlayerLevelSizes(player);
}
