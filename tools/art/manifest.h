// Every picture the game loads, with its sheet layout. The generator writes
// each entry to its path; the asset test checks the written tree against the
// same tables, so a picture cannot be drawn without being listed.
#pragma once
#include <vector>

#include "image.h"

struct AssetEntry {
    const char* path;  // relative to the game folder, e.g. "Res/interface/kursor.png"
    int cols;          // sheet frames across (the game's `cols`)
    int rows;          // sheet strips (the game's `rows`)
    int cellW;         // one cell in texture pixels
    int cellH;
    int scale;         // drawn size / texture size: 4 for world sprites, 1 or 2 for interface
    // Draws the whole sheet into `out`, which arrives cleared at
    // cols*cellW x rows*cellH. Null means "not drawn yet": the generator
    // fills in a numbered placeholder of the right size.
    void (*make)(Image& out);
};

extern const AssetEntry interfaceAssets[];
extern const int interfaceAssetCount;
extern const AssetEntry characterAssets[];
extern const int characterAssetCount;
// The tiles and scenery the level sources name (level_tiles.cpp).
extern const AssetEntry tileAssets[];
extern const int tileAssetCount;
// The pieces of ground, walls and ledges, with their ends and copies.
std::vector<AssetEntry> tilePieceAssets();

// Interface first, then the level tiles, then the characters; a path is
// listed once (compared case-insensitively, as the game's data tree is).
std::vector<AssetEntry> allAssets();

// A plainly unfinished sheet: every cell boxed, crossed and numbered.
void drawPlaceholder(Image& out, int cols, int rows);
