// The level compiler's layout of ground, walls and ledges: end pieces where
// the shape asks for them, pictures never stretched, copies that do not
// repeat side by side. VELMORA_SOURCE_DIR names the source root.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levels/layout.h"

namespace {

// "ground_castle_left_2.png" → "ground_castle_left": the piece without its copy number.
std::string pieceOf(const std::string& image) {
    std::string s = image.substr(0, image.size() - 4);
    // Only the part after the last underscore can be a copy number, so underscores inside the
    // piece's own name don't matter.
    size_t u = s.rfind('_');
    bool numbered = u != std::string::npos && u + 1 < s.size();
    // One character that is not a digit keeps the whole suffix: "ground_castle_w3" stays as it is,
    // because the w marks another piece and not a copy. The cast matters because isdigit is
    // undefined for negative char values.
    for (size_t i = u + 1; numbered && i < s.size(); ++i) numbered = std::isdigit(static_cast<unsigned char>(s[i])) != 0;
    return numbered ? s.substr(0, u) : s;
}

// Goes by the file name's prefix, which leaves out other records such as collision.png.
bool isTile(const LevelRecord& r) {
    return r.image.compare(0, 7, "ground_") == 0 || r.image.compare(0, 5, "wall_") == 0 ||
           r.image.compare(0, 6, "ledge_") == 0;
}

// The last tile drawn over map point (x, y): what shows there.
std::string pieceAt(const std::vector<LevelRecord>& records, int x, int y) {
    std::string found = "(nothing)";
    // There is no early exit, so a later record replaces an earlier one at the same point. The
    // right and bottom edges are exclusive: a tile at x 64 that is 8 wide covers 64 to 71, and x
    // 72 belongs to its neighbour.
    for (const LevelRecord& r : records)
        if (isTile(r) && x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) found = pieceOf(r.image);
    return found;
}

TEST(LevelLayout, EndPiecesFollowTheShapeOfTheGround) {
    // a bank three cells high between two flats, a shelf of three cells and
    // one of a single cell, an end wall, a lone pillar; the base line is map
    // y 400, a cell 8 units
    std::istringstream source(
        "theme castle\nground 0 8\nground 8 8 3\nground 16 8\nledge 4 3 6\nledge 20 1 6\nwall 24 4 14\n"
        "ground 30 1 5\n");
    std::vector<LevelRecord> records;
    ASSERT_TRUE(layOutLevel("test.lvl", source, records));
    struct Case {
        // Map units, not cells. The bank starts at cell 8 and rises three cells, so its top left
        // corner is x 8 * 8 = 64, y 400 - 3 * 8 = 376; the wall's is x 24 * 8 = 192, y 400 - 14 *
        // 8 = 288.
        int x, y;
        const char* piece;
        const char* why;
    } cases[] = {
        {0, 400, "ground_castle_left", "the map's first cell has nothing left of it"},
        {60, 400, "ground_castle_w3", "three cells left before the bank: a narrow piece, not a stretched one"},
        {64, 376, "ground_castle_left", "the bank's lip over the lower ground"},
        {100, 376, "ground_castle", "the bank's top between its lips"},
        {124, 376, "ground_castle_right", "the bank's right lip"},
        {64, 392, "ground_castle_fill_left", "the bank's side face down to the lower ground"},
        {64, 420, "ground_castle_fill_w1", "plain earth below the lower ground's surface"},
        {130, 400, "ground_castle", "no lip at the foot of the bank"},
        {32, 352, "ledge_castle_left", "a shelf's left cap"},
        {40, 352, "ledge_castle_w1", "its middle"},
        {48, 352, "ledge_castle_right", "its right cap"},
        {160, 352, "ledge_castle_single", "a shelf of one cell"},
        {188, 400, "ground_castle", "the ground meets the higher wall without a lip"},
        {192, 288, "wall_castle_top_left", "the wall's top corner"},
        {200, 288, "wall_castle_top_w2", "the wall's top between its corners"},
        {192, 440, "wall_castle_left", "masonry shows its side down to the map's bottom"},
        {240, 360, "ground_castle_left", "a pillar of one cell takes one end piece"},
        {248, 360, "(nothing)", "and nothing is laid beside it"},
    };
    for (const Case& c : cases) EXPECT_EQ(pieceAt(records, c.x, c.y), c.piece) << c.why;
}

TEST(LevelLayout, SolidsWithoutWidthAreMistakes) {
    // The second number is the width, here zero or negative for each kind of solid.
    for (const char* text : {"ground 10 0\n", "ground 10 -3\n", "ledge 4 -1 3\n", "wall 2 0 5\n"}) {
        std::istringstream source(text);
        std::vector<LevelRecord> records;
        EXPECT_FALSE(layOutLevel("test.lvl", source, records)) << text;
    }
}

TEST(LevelLayout, EveryLocationIsTiledWithoutStretchingOrSideBySideRepeats) {
    // An unset or empty variable falls back to the working directory.
    const char* root = std::getenv("VELMORA_SOURCE_DIR");
    std::string dir = std::string(root && *root ? root : ".") + "/tools/levels/";
    for (int n = 1; n <= 8; ++n) {
        std::string name = "location_" + std::to_string(n) + ".lvl";
        SCOPED_TRACE(name);
        std::ifstream source(dir + name);
        ASSERT_TRUE(source.good());
        std::vector<LevelRecord> records;
        ASSERT_TRUE(layOutLevel(name, source, records));
        std::vector<LevelRecord> solid, tiles;
        for (const LevelRecord& r : records) {
            // These rectangles are the solid ground that the tiles are measured against below.
            if (r.image == "collision.png") solid.push_back(r);
            if (isTile(r)) tiles.push_back(r);
        }
        // With no tiles the loops below would pass without checking anything.
        ASSERT_FALSE(tiles.empty());
        auto isSolid = [&](int x, int y) {
            for (const LevelRecord& s : solid)
                if (x >= s.x && x < s.x + s.w && y >= s.y && y < s.y + s.h) return true;
            return false;
        };
        for (const LevelRecord& t : tiles) {
            auto size = pictureSize(t.image);
            EXPECT_TRUE(t.w == size.first && t.h == size.second) << t.image << " drawn " << t.w << "x" << t.h;
            // Tests the tile's top left and bottom right corners. The - 1 gives the last unit
            // covered, as the far edges are exclusive.
            EXPECT_TRUE(isSolid(t.x, t.y) && isSolid(t.x + t.w - 1, t.y + t.h - 1))
                << t.image << " at " << t.x << "," << t.y << " reaches past the solid ground";
            for (const LevelRecord& u : tiles) {
                // Same row, with u starting exactly where t ends. Only pairs of 32-wide pictures
                // are held to this, so narrower pieces may repeat. A tile never matches itself,
                // since its start would have to equal its own end.
                if (u.y == t.y && u.x == t.x + t.w && u.w == t.w && t.w == 32) {
                    EXPECT_NE(u.image, t.image) << "the same picture twice side by side at " << t.x << "," << t.y;
                }
            }
        }
    }
}

}  // namespace
