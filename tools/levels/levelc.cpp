// The level compiler: turns the readable level sources of this folder into
// the game's level files (res/map/location_N.vmp).
//
// A source describes the ground profile and what stands on it; the compiler
// lays the tiles, the solid areas and the markers out in map units (one map
// unit is 4 world pixels; a cell is 8 map units, the collision grid's 32
// pixels). Picture sizes come from the art tools' manifest, so a level can
// only name pictures that are drawn; a scenery picture the manifest does
// not list yet is left out with a warning.
//
//   theme NAME            forest, castle, hell or city: picks the ground tiles
//   ground X W [H]        solid ground from cell X, W cells wide, its surface H
//                         cells above the base line (negative: a pit floor)
//   ledge X W H           a one-cell platform whose top is H cells above the base
//   wall X W H            a solid block standing on the base line, H cells tall
//   back NAME X [UP]      scenery behind the path, standing on the ground at X
//                         (NAME without ".png" is taken as NAME.png)
//   front NAME X [UP]     scenery in front of the path (drawn last)
//   altar X | start X     the heroine's start: the shrine of the awakening, or a plain marker
//   skeleton|warrior|archer|dissenter|boss X [COUNT [STEP]]
//                         enemy markers above the ground, COUNT of them STEP cells apart
//   chest X | well X | deadman X | ghost X | dealer X | coffin X | flag X
//   npc K X               character K (1 bard, 2 craftsman, 3 merchant, 4 quest giver)
//   torch X [UP]          a torch on its stand, UP cells above the ground (default 0)
//   on H                  the next object stands H cells above the base instead
//                         of on the ground (ledges are not ground)
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "manifest.h"

namespace {

const int CELL = 8;         // map units per grid cell
const int BASE = 400;       // map y of the base line (the usual ground surface)
const int BOTTOM = 448;     // map y of the map's bottom edge
const int TILE_W = 32;      // ground and ledge tiles, map units
const int TILE_H = 16;
const int LEDGE_H = 8;

struct Object {
    std::string image;
    int x, y, w, h;
};

struct Span {
    int x0, x1;   // map units
    int surface;  // map y
};

struct Level {
    std::string name;
    std::string theme = "forest";
    std::vector<Span> ground;
    std::vector<Object> solid, back, tiles, things, front, markers;
    int standOn = 1 << 30;  // one-shot height override, map y
    int errors = 0;
};

std::map<std::string, std::pair<int, int>> pictureSizes;  // lower-case file name → map units
std::map<std::string, int> notDrawnYet;                    // scenery left out, and how often

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void loadManifest() {
    const std::string folder = "res/textures/";
    for (const AssetEntry& e : allAssets()) {
        std::string path = lower(e.path);
        if (path.compare(0, folder.size(), folder) != 0) continue;
        // drawn at four times the cell: the cell in pixels is the size in map units
        pictureSizes[path.substr(folder.size())] = {e.cellW * e.scale / 4, e.cellH * e.scale / 4};
    }
}

bool pictureExists(const std::string& name) { return pictureSizes.count(lower(name)) != 0; }
std::pair<int, int> pictureSize(const std::string& name) { return pictureSizes[lower(name)]; }

// The surface under map x: the highest ground span there, or the base line.
int surfaceAt(const Level& lv, int x) {
    int best = 1 << 30;
    for (const Span& s : lv.ground)
        if (x >= s.x0 && x < s.x1) best = std::min(best, s.surface);
    return best == (1 << 30) ? BASE : best;
}

int standLine(Level& lv, int x) {
    int y = lv.standOn != (1 << 30) ? lv.standOn : surfaceAt(lv, x);
    lv.standOn = 1 << 30;
    return y;
}

void warn(Level& lv, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", lv.name.c_str(), line, what.c_str());
}

// A picture standing with its bottom on line y, its left edge at map x.
bool place(Level& lv, std::vector<Object>& into, const std::string& image, int x, int bottom) {
    if (!pictureExists(image)) {
        ++notDrawnYet[image];
        return false;
    }
    auto size = pictureSize(image);
    into.push_back({image, x, bottom - size.second, size.first, size.second});
    return true;
}

// Every ground tile is drawn four times over (name.png, name_2.png ..
// name_4.png); picking one by position keeps a grid of repeated pebbles from
// showing across the screen.
std::string tileVariant(const std::string& tile, int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    int k = static_cast<int>((h >> 5) % 4);
    if (k == 0) return tile;
    std::string name = tile.substr(0, tile.size() - 4) + "_" + std::to_string(k + 1) + ".png";
    return pictureExists(name) ? name : tile;
}

void layTiles(Level& lv, const std::string& surfaceTile, const std::string& fillTile, int x0, int x1, int top,
              int bottom, int line) {
    bool haveSurface = pictureExists(surfaceTile), haveFill = pictureExists(fillTile);
    if (!haveSurface) ++notDrawnYet[surfaceTile];
    if (!haveFill) ++notDrawnYet[fillTile];
    for (int x = x0; x < x1; x += TILE_W) {
        int w = std::min(TILE_W, x1 - x);
        // the fill rises from the bottom; the surface row covers its top
        if (haveFill)
            for (int y = bottom - TILE_H; y + TILE_H > top + TILE_H; y -= TILE_H)
                lv.tiles.push_back({tileVariant(fillTile, x, y), x, y, w, TILE_H});
        if (haveSurface) lv.tiles.push_back({tileVariant(surfaceTile, x, top), x, top, w, TILE_H});
    }
}

void addGround(Level& lv, int x, int w, int h, int line) {
    int x0 = x * CELL, x1 = (x + w) * CELL, top = BASE - h * CELL;
    if (BOTTOM - top < TILE_H) {
        warn(lv, line, "ground too deep: its surface must stay two cells above the map's bottom");
        ++lv.errors;
        return;
    }
    lv.ground.push_back({x0, x1, top});
    lv.solid.push_back({"collision.png", x0, top, x1 - x0, BOTTOM - top});
    layTiles(lv, "ground_" + lv.theme + ".png", "ground_" + lv.theme + "_fill.png", x0, x1, top, BOTTOM, line);
}

void addLedge(Level& lv, int x, int w, int h, int line) {
    int x0 = x * CELL, x1 = (x + w) * CELL, top = BASE - h * CELL;
    lv.solid.push_back({"collision.png", x0, top, x1 - x0, CELL});
    std::string tile = "ledge_" + lv.theme + ".png";
    if (!pictureExists(tile)) {
        ++notDrawnYet[tile];
        return;
    }
    for (int xx = x0; xx < x1; xx += TILE_W) lv.tiles.push_back({tile, xx, top, std::min(TILE_W, x1 - xx), LEDGE_H});
}

void addWall(Level& lv, int x, int w, int h, int line) {
    int x0 = x * CELL, x1 = (x + w) * CELL, top = BASE - h * CELL;
    lv.solid.push_back({"collision.png", x0, top, x1 - x0, BOTTOM - top});
    std::string tile = "wall_" + lv.theme + ".png";
    if (!pictureExists(tile)) {
        ++notDrawnYet[tile];
        return;
    }
    for (int xx = x0; xx < x1; xx += TILE_W)
        for (int y = top; y < BOTTOM; y += TILE_W)
            lv.tiles.push_back({tile, xx, y, std::min(TILE_W, x1 - xx), std::min(TILE_W, BOTTOM - y)});
}

void addMarker(Level& lv, const std::string& image, int x, int y, int line) {
    if (!pictureExists(image)) {
        warn(lv, line, "marker picture " + image + " is missing from the art tools");
        ++lv.errors;
        return;
    }
    auto size = pictureSize(image);
    lv.markers.push_back({image, x, y, size.first, size.second});
}

const std::map<std::string, std::string> enemyMarkers = {
    {"skeleton", "m_skelet.png"}, {"warrior", "m_warrior.png"}, {"archer", "m_skelet_archer.png"},
    {"dissenter", "m_sek.png"},   {"boss", "m_boss_1.png"},
};

void parseLine(Level& lv, const std::string& text, int line) {
    std::istringstream in(text.substr(0, text.find('#')));
    std::string word;
    if (!(in >> word)) return;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    auto num = [&](size_t i, int fallback) { return i < args.size() ? std::atoi(args[i].c_str()) : fallback; };
    auto need = [&](size_t n) {
        if (args.size() >= n) return true;
        warn(lv, line, "'" + word + "' needs " + std::to_string(n) + " values");
        ++lv.errors;
        return false;
    };

    if (word == "theme") {
        if (need(1)) lv.theme = args[0];
    } else if (word == "ground") {
        if (need(2)) addGround(lv, num(0, 0), num(1, 0), num(2, 0), line);
    } else if (word == "ledge") {
        if (need(3)) addLedge(lv, num(0, 0), num(1, 0), num(2, 0), line);
    } else if (word == "wall") {
        if (need(3)) addWall(lv, num(0, 0), num(1, 0), num(2, 0), line);
    } else if (word == "on") {
        if (need(1)) lv.standOn = BASE - num(0, 0) * CELL;
    } else if (word == "back" || word == "front") {
        if (!need(2)) return;
        int x = num(1, 0) * CELL;
        int bottom = standLine(lv, x) - num(2, 0) * CELL;
        std::string image = args[0];
        if (image.size() < 4 || image.compare(image.size() - 4, 4, ".png") != 0) image += ".png";
        place(lv, word == "back" ? lv.back : lv.front, image, x, bottom);
    } else if (word == "altar" || word == "start") {
        if (!need(1)) return;
        int x = num(0, 0) * CELL;
        int ground = standLine(lv, x);
        // the heroine's picture hangs 504 pixels above the marker's top and
        // her feet 104 below it: a marker 4 cells up lets her settle on the ground
        addMarker(lv, word == "altar" ? "a_altar1.png" : "m_spawn.png", x, ground - 4 * CELL, line);
        // the start marker's height sets where the backdrop ends (1.75 heights
        // below the marker's foot): 24 units puts it 136 pixels under the
        // ground, so the layers still stand behind the hollows of the path
        if (!lv.markers.empty() && lv.markers.back().x == x) lv.markers.back().h = 24;
        // her body is drawn 300 pixels right of her position: the altar's
        // 192-pixel slab goes centred under it
        if (word == "altar") place(lv, lv.things, "altar.png", x + 75 - 24, ground);
    } else if (enemyMarkers.count(word)) {
        if (!need(1)) return;
        int count = std::max(1, num(1, 1)), step = num(2, 6);
        for (int k = 0; k < count; ++k) {
            int x = (num(0, 0) + k * step) * CELL;
            // enemies drop from their markers onto whatever is below
            addMarker(lv, enemyMarkers.at(word), x, surfaceAt(lv, x) - 4 * CELL, line);
        }
    } else if (word == "chest" || word == "coffin") {
        if (!need(1)) return;
        int x = num(0, 0) * CELL;
        // both are drawn 128 × 256 from the marker's corner
        addMarker(lv, word == "chest" ? "chest_1.png" : "coffin_1.png", x, standLine(lv, x) - 64, line);
    } else if (word == "npc") {
        if (!need(2)) return;
        int k = num(0, 0);
        if (k < 1 || k > 4) {
            warn(lv, line, "characters are numbered 1 to 4");
            ++lv.errors;
            return;
        }
        int x = num(1, 0) * CELL;
        // the characters' strips are 64 pixels tall, drawn four times over
        addMarker(lv, "npc" + std::to_string(k) + ".png", x, standLine(lv, x) - 64, line);
    } else if (word == "torch") {
        if (!need(1)) return;
        int x = num(0, 0) * CELL;
        // the torch's stand rests on the ground unless it is raised
        addMarker(lv, "torch.png", x, standLine(lv, x) - num(1, 0) * CELL - 64, line);
    } else if (word == "well" || word == "deadman" || word == "ghost" || word == "dealer" || word == "flag") {
        if (!need(1)) return;
        static const std::map<std::string, std::string> pictures = {{"well", "colode4_1.png"},
                                                                    {"deadman", "deadman_1.png"},
                                                                    {"ghost", "ghost.png"},
                                                                    {"dealer", "shop_1.png"},
                                                                    {"flag", "endflag_1.png"}};
        int x = num(0, 0) * CELL;
        int bottom = standLine(lv, x);
        if (word == "ghost") bottom -= 12 * CELL;  // it floats
        if (!place(lv, lv.things, pictures.at(word), x, bottom)) ++lv.errors;
    } else {
        warn(lv, line, "unknown word '" + word + "'");
        ++lv.errors;
    }
}

void writeRecord(std::FILE* f, const Object& o) {
    // the label repeats the picture name; the note line is blank and the four
    // spare values are 0
    std::fprintf(f, "%s\n%s\n\n%d\n%d\n%d\n%d\n0\n0\n0\n0\n", o.image.c_str(), o.image.c_str(), o.x, o.y, o.w, o.h);
}

bool compile(const std::string& source, const std::string& outFolder) {
    Level lv;
    size_t slash = source.find_last_of('/');
    std::string file = slash == std::string::npos ? source : source.substr(slash + 1);
    lv.name = file;
    std::ifstream in(source);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
        return false;
    }
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) parseLine(lv, text, line);
    if (lv.errors) return false;

    std::vector<const std::vector<Object>*> order = {&lv.markers, &lv.solid, &lv.back, &lv.tiles, &lv.things, &lv.front};
    size_t count = 0;
    for (auto* part : order) count += part->size();
    std::string stem = file.substr(0, file.find('.'));
    std::string out = outFolder + "/" + stem + ".vmp";
    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "%s: cannot be written\n", out.c_str());
        return false;
    }
    std::fprintf(f, "%zu\n", count);
    for (auto* part : order)
        for (const Object& o : *part) writeRecord(f, o);
    std::fclose(f);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora_levels OUTPUT_FOLDER SOURCE...\n");
        return 2;
    }
    loadManifest();
    bool ok = true;
    for (int i = 2; i < argc; ++i) ok = compile(argv[i], argv[1]) && ok;
    if (!notDrawnYet.empty()) {
        std::string names;
        for (const auto& n : notDrawnYet) names += " " + n.first;
        std::fprintf(stderr, "velmora_levels: %zu scenery pictures are not drawn yet and were left out:%s\n",
                     notDrawnYet.size(), names.c_str());
    }
    return ok ? 0 : 1;
}
