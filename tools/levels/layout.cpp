// The level compiler's layout: turns one readable level source into the
// records of the game's level file (res/map/location_N.vmp).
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
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "layout.h"
#include "manifest.h"

namespace {

const int CELL = 8;         // map units per grid cell
const int BASE = 400;       // map y of the base line (the usual ground surface)
const int BOTTOM = 448;     // map y of the map's bottom edge
const int TILE_W = 32;      // ground, wall and ledge tiles, map units
const int TILE_H = 16;

using Object = LevelRecord;

struct Span {
    int x0, x1;   // map units
    int surface;  // map y
};

struct Level {
    std::string name;
    std::string theme = "forest";
    std::vector<Span> ground, walls, ledges;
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
    if (!pictureSizes.empty()) return;
    const std::string folder = "res/textures/";
    for (const AssetEntry& e : allAssets()) {
        std::string path = lower(e.path);
        if (path.compare(0, folder.size(), folder) != 0) continue;
        // drawn at four times the cell: the cell in pixels is the size in map units
        pictureSizes[path.substr(folder.size())] = {e.cellW * e.scale / 4, e.cellH * e.scale / 4};
    }
}

bool pictureExists(const std::string& name) { return pictureSizes.count(lower(name)) != 0; }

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

// ------------------------------------------------------------------ tiles
//
// Ground, walls and ledges are laid after the whole source is read, from
// the shape they make together: where a surface drops to a lower one (or
// to nothing) its last cell gets an end piece with a side face, a ledge
// gets caps at both ends, and everything between is covered by pieces of
// one to four cells whose pictures are exactly as wide as they are drawn.
// Every piece kind is drawn several times over; the copy is picked by
// position, never the same as its left neighbour in the row, so no grid of
// repeats lines up across the screen.

// A picture and its numbered copies: stem.png, stem_2.png, stem_3.png ...
int copiesOf(const std::string& stem) {
    int n = 0;
    while (pictureExists(stem + (n ? "_" + std::to_string(n + 1) : "") + ".png")) ++n;
    return n;
}

unsigned positionHash(int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    return h ^ (h >> 13);
}

// Which copy goes at (x, y) when the piece to its left in the row was copy
// `left` (-1: none of this kind).
int pickCopy(int copies, int x, int y, int left) {
    if (copies <= 1) return 0;
    int k = static_cast<int>((positionHash(x, y) >> 5) % copies);
    if (k == left) k = (k + 1 + static_cast<int>((positionHash(y, x) >> 7) % (copies - 1))) % copies;
    return k;
}

// Lays the pieces of one material: a surface row and the fill below it.
struct Material {
    std::string surface, fill;  // picture stems
    bool facesToBottom;         // a side face runs down to the map's bottom (masonry), not just to the neighbour
};

struct Layer {
    Level& lv;
    std::map<std::pair<std::string, int>, int> lastCopy;  // (stem, row) → the copy last put in that row

    // Puts the piece `stem` at (x, y); false when nobody draws it.
    bool put(const std::string& stem, int x, int y) {
        int copies = copiesOf(stem);
        if (copies == 0) {
            ++notDrawnYet[stem + ".png"];
            return false;
        }
        auto key = std::make_pair(stem, y);
        auto seen = lastCopy.find(key);
        int k = pickCopy(copies, x, y, seen == lastCopy.end() ? -1 : seen->second);
        lastCopy[key] = k;
        std::string name = stem + (k ? "_" + std::to_string(k + 1) : "") + ".png";
        auto size = pictureSize(name);
        lv.tiles.push_back({name, x, y, size.first, size.second});
        return true;
    }
};

// The pieces across cells [a, b) of a row: an end cap where asked, then
// whole tiles, then one narrower piece for what is left. `piece(x, cells,
// side)` lays one; side is -1 for a left cap, 1 for a right cap, 0 between.
// A row of one cell with two ends gets the left one.
template <typename Lay>
void acrossRow(int a, int b, bool capLeft, bool capRight, Lay piece) {
    const int perTile = TILE_W / CELL;
    capRight = capRight && b - a >= (capLeft ? 2 : 1);
    if (capLeft) piece(a * CELL, 1, -1), ++a;
    if (capRight) --b;
    for (int c = a; c < b; c += perTile) piece(c * CELL, std::min(perTile, b - c), 0);
    if (capRight) piece(b * CELL, 1, 1);
}

std::string pieceStem(const std::string& stem, int cells, int side) {
    if (side < 0) return stem + "_left";
    if (side > 0) return stem + "_right";
    return cells * CELL == TILE_W ? stem : stem + "_w" + std::to_string(cells);
}

// One column of ground or wall, `cells` wide at map x: the fill from the
// map's bottom, the side face from `faceBottom` up (a cap column only), and
// the surface on top. Fill pieces are 16 high; the highest may reach under
// the surface piece, which is laid last and covers it.
void layColumn(Layer& layer, const Material& m, int x, int cells, int side, int top, int faceBottom) {
    std::string fill = pieceStem(m.fill, side ? 1 : cells, 0);
    int plainTop = side ? std::max(faceBottom, top + TILE_H) : top + TILE_H;
    for (int y = BOTTOM - TILE_H; y + TILE_H > plainTop; y -= TILE_H) layer.put(fill, x, y);
    if (side)
        for (int y = faceBottom - TILE_H; y > top; y -= TILE_H) layer.put(pieceStem(m.fill, 1, side), x, y);
    layer.put(pieceStem(m.surface, cells, side), x, top);
}

void layGroundAndWalls(Level& lv) {
    if (lv.ground.empty() && lv.walls.empty()) return;
    const int NONE = 1 << 30;
    int lo = NONE, hi = -NONE;
    for (const auto* spans : {&lv.ground, &lv.walls})
        for (const Span& s : *spans) lo = std::min(lo, s.x0 / CELL), hi = std::max(hi, s.x1 / CELL);
    // the highest solid top of every cell column and whether it is masonry
    std::vector<int> top(hi - lo, NONE);
    std::vector<bool> wall(hi - lo, false);
    for (const Span& s : lv.ground)
        for (int c = s.x0 / CELL; c < s.x1 / CELL; ++c) top[c - lo] = std::min(top[c - lo], s.surface);
    for (const Span& s : lv.walls)
        for (int c = s.x0 / CELL; c < s.x1 / CELL; ++c)
            if (s.surface <= top[c - lo]) top[c - lo] = s.surface, wall[c - lo] = true;
    auto topAt = [&](int c) { return c < lo || c >= hi ? NONE : top[c - lo]; };

    const Material ground = {"ground_" + lv.theme, "ground_" + lv.theme + "_fill", false};
    const Material masonry = {"wall_" + lv.theme + "_top", "wall_" + lv.theme, true};
    Layer layer{lv, {}};
    for (int a = lo; a < hi;) {
        int b = a + 1;
        while (b < hi && top[b - lo] == top[a - lo] && wall[b - lo] == wall[a - lo]) ++b;
        int t = top[a - lo];
        if (t != NONE) {
            const Material& m = wall[a - lo] ? masonry : ground;
            // a face where the neighbour is lower or missing, down to the
            // neighbour's surface (earth meets earth below it)
            auto faceBottom = [&](int c) {
                int n = topAt(c);
                return n == NONE || m.facesToBottom ? BOTTOM : std::min(n, BOTTOM);
            };
            bool capLeft = topAt(a - 1) > t, capRight = topAt(b) > t;
            acrossRow(a, b, capLeft, capRight, [&](int x, int cells, int side) {
                layColumn(layer, m, x, cells, side, t, side < 0 ? faceBottom(a - 1) : side > 0 ? faceBottom(b) : t);
            });
        }
        a = b;
    }
}

// Ledges side by side at one height make one shelf, capped at both ends; a
// shelf of one cell is a single stone of its own.
void layLedges(Level& lv) {
    std::vector<Span> shelves = lv.ledges;
    std::sort(shelves.begin(), shelves.end(),
              [](const Span& p, const Span& q) { return p.surface != q.surface ? p.surface < q.surface : p.x0 < q.x0; });
    std::vector<Span> merged;
    for (const Span& s : shelves) {
        if (!merged.empty() && merged.back().surface == s.surface && s.x0 <= merged.back().x1)
            merged.back().x1 = std::max(merged.back().x1, s.x1);
        else
            merged.push_back(s);
    }
    std::string stem = "ledge_" + lv.theme;
    Layer layer{lv, {}};
    for (const Span& s : merged) {
        int a = s.x0 / CELL, b = s.x1 / CELL;
        if (b - a == 1 && copiesOf(stem + "_single")) {
            layer.put(stem + "_single", s.x0, s.surface);
            continue;
        }
        acrossRow(a, b, true, true, [&](int x, int cells, int side) { layer.put(pieceStem(stem, cells, side), x, s.surface); });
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
}

void addLedge(Level& lv, int x, int w, int h, int) {
    int x0 = x * CELL, x1 = (x + w) * CELL, top = BASE - h * CELL;
    lv.solid.push_back({"collision.png", x0, top, x1 - x0, CELL});
    lv.ledges.push_back({x0, x1, top});
}

void addWall(Level& lv, int x, int w, int h, int line) {
    int x0 = x * CELL, x1 = (x + w) * CELL, top = BASE - h * CELL;
    if (BOTTOM - top < TILE_H) {
        warn(lv, line, "wall too low: its top must stay two cells above the map's bottom");
        ++lv.errors;
        return;
    }
    lv.solid.push_back({"collision.png", x0, top, x1 - x0, BOTTOM - top});
    lv.walls.push_back({x0, x1, top});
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

    // ground, ledges and walls are laid cell by cell from their extent
    bool solidWord = word == "ground" || word == "ledge" || word == "wall";
    if (solidWord && args.size() >= 2 && num(1, 0) < 1) {
        warn(lv, line, "'" + word + "' needs a width of at least one cell");
        ++lv.errors;
        return;
    }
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

}  // namespace

bool layOutLevel(const std::string& name, std::istream& source, std::vector<LevelRecord>& records) {
    loadManifest();
    Level lv;
    lv.name = name;
    std::string text;
    for (int line = 1; std::getline(source, text); ++line) parseLine(lv, text, line);
    if (lv.errors) return false;
    layGroundAndWalls(lv);
    layLedges(lv);
    records.clear();
    for (auto* part : {&lv.markers, &lv.solid, &lv.back, &lv.tiles, &lv.things, &lv.front})
        records.insert(records.end(), part->begin(), part->end());
    return true;
}

const std::map<std::string, int>& picturesNotDrawnYet() { return notDrawnYet; }

std::pair<int, int> pictureSize(const std::string& name) {
    loadManifest();
    auto it = pictureSizes.find(lower(name));
    return it == pictureSizes.end() ? std::make_pair(0, 0) : it->second;
}
