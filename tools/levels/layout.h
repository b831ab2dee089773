// The level compiler's layout: one readable level source in, the records of
// its level file out (map units, in the order the game paints them).
#pragma once
#include <istream>
#include <map>
#include <string>
#include <vector>

struct LevelRecord {
    std::string image;
    int x, y, w, h;
};

// Lays out a source; false (with the reasons on standard error, prefixed by
// `name`) when it has mistakes, and then `records` holds nothing useful.
bool layOutLevel(const std::string& name, std::istream& source, std::vector<LevelRecord>& records);

// Scenery left out of the levels laid out so far because nobody draws its
// picture yet, and how often.
const std::map<std::string, int>& picturesNotDrawnYet();

// The size of a picture of the textures folder in map units, {0, 0} when the
// art tools do not draw it.
std::pair<int, int> pictureSize(const std::string& name);
