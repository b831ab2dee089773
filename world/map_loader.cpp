// The level file and the tile catalog. A level file is one count line and
// then eleven lines per object; only the picture name and the rectangle are
// used by the game, but every line is read so the records stay aligned.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/paths.h"
#include "platform/system.h"
#include "world/level.h"
#include "world/map_objects.h"
#include "world/world.h"

std::string mapObjectExtraText1[MAP_OBJECT_CAPACITY];
std::string mapObjectImage[MAP_OBJECT_CAPACITY];
std::string mapObjectExtraText2[MAP_OBJECT_CAPACITY];
int mapObjectX[MAP_OBJECT_CAPACITY];
int mapObjectY[MAP_OBJECT_CAPACITY];
int mapObjectWidth[MAP_OBJECT_CAPACITY];
int mapObjectHeight[MAP_OBJECT_CAPACITY];
bool mapObjectExtraFlag1[MAP_OBJECT_CAPACITY];
bool mapObjectExtraFlag2[MAP_OBJECT_CAPACITY];
int mapObjectExtraInt1[MAP_OBJECT_CAPACITY];
int mapObjectExtraInt2[MAP_OBJECT_CAPACITY];
TextureHandle mapObjectTexture[MAP_OBJECT_CAPACITY];
int mapObjectCount;
int mapLeft = 999999, mapRight, mapBottom, mapTop;

std::string textureCatalogName[TEXTURE_CATALOG_CAPACITY];
TextureHandle textureCatalogTexture[TEXTURE_CATALOG_CAPACITY];
int textureCatalogCount;
bool textureCatalogBuilt;
int textureFolderEntryCount;

std::vector<std::string> folderListing;
bool textureFolderChecked;

namespace {

const int RECORD_LINES = 11;
const size_t LINE_LIMIT = 1023;

// The integer a line starts with, read the way atoi reads it: leading white
// space, a sign, digits up to the first other character, 0 without digits.
// Numbers beyond the int range saturate instead of overflowing.
int lineInt(const std::string& line) {
    size_t i = 0;
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    long long v = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        v = v * 10 + (line[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v)));
}

// A position or size of more than a million map units (four million
// pixels, beyond any level and past where a float still counts single
// pixels) cannot be placed: it reads as 0, as a line without a number does.
// Within the bound every world coordinate the game derives stays in range.
int lineCoordinate(const std::string& line) {
    int v = lineInt(line);
    return v >= -MAP_COORDINATE_LIMIT && v <= MAP_COORDINATE_LIMIT ? v : 0;
}

void storeField(int j, int field, const std::string& line) {
    switch (field) {
        case 1: mapObjectExtraText1[j] = line; break;
        case 2: mapObjectImage[j] = line; break;
        case 3: mapObjectExtraText2[j] = line; break;
        case 4: mapObjectX[j] = lineCoordinate(line); break;
        case 5: mapObjectY[j] = lineCoordinate(line); break;
        case 6: mapObjectWidth[j] = lineCoordinate(line); break;
        case 7: mapObjectHeight[j] = lineCoordinate(line); break;
        case 8: mapObjectExtraFlag1[j] = lineInt(line) != 0; break;
        case 9: mapObjectExtraFlag2[j] = lineInt(line) != 0; break;
        case 10: mapObjectExtraInt1[j] = lineInt(line); break;
        case 11: mapObjectExtraInt2[j] = lineInt(line); break;
    }
}

int saturate(long long v) { return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, v))); }

void widenBounds(int j) {
    mapRight = std::max(mapRight, saturate(static_cast<long long>(mapObjectX[j]) + mapObjectWidth[j]));
    mapBottom = std::max(mapBottom, saturate(static_cast<long long>(mapObjectY[j]) + mapObjectHeight[j]));
    mapLeft = std::min(mapLeft, mapObjectX[j]);
}

bool endsWithPng(const std::string& name) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

void buildTextureCatalog() {
    folderListing.clear();
    textureFolderEntryCount = listFolder("Res/Textures/*");
    textureCatalogCount = 0;
    for (const std::string& name : folderListing) {
        if (!endsWithPng(name)) continue;
        // a folder of more pictures than the catalog holds keeps the first ones
        if (textureCatalogCount >= TEXTURE_CATALOG_CAPACITY) break;
        std::string path = "Res/Textures/" + name;
        textureCatalogName[textureCatalogCount] = name;
        textureCatalogTexture[textureCatalogCount] = loadTexture(path.c_str());
        ++textureCatalogCount;
    }
    textureCatalogBuilt = true;
}

// An object whose name matches no picture draws untextured rather than
// with whatever the previous level left at its index.
void resolveTextures() {
    for (int j = 0; j < mapObjectCount; ++j) mapObjectTexture[j] = 0;
    for (int j = 0; j < mapObjectCount; ++j)
        for (int k = 0; k < textureCatalogCount; ++k)
            if (mapObjectImage[j] == textureCatalogName[k]) mapObjectTexture[j] = textureCatalogTexture[k];
}

}  // namespace

int listFolder(const char* pattern) {
    int total = platformCountFolder(pattern);
    if (total > 0) {
        std::vector<std::string> names(static_cast<size_t>(total));
        int got = platformListFolder(pattern, names.data(), total, nullptr);
        folderListing.insert(folderListing.end(), names.begin(), names.begin() + got);
    }
    return static_cast<int>(folderListing.size());
}

void allocateMapObjectTables() {
    // the tables are fixed arrays of the whole run; start with an empty level
    mapObjectCount = 0;
}

void checkTextureFolderOnQ() {
    folderListing.clear();
    if (textureFolderChecked) return;
    textureFolderChecked = true;
    int entries = listFolder("Res/Textures/*");
    if (entries != textureFolderEntryCount) textureCatalogBuilt = false;
}

void parseMapText(const char* text, size_t length) {
    int count = -1;  // the count line has not been read
    int j = 0, k = 0;
    size_t pos = 0;
    while (pos < length) {
        const char* start = text + pos;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', length - pos));
        size_t end = lf ? static_cast<size_t>(lf - text) : length;
        size_t lineLength = end - pos;
        // a carriage return before the line feed is line end, however many
        if (lf)
            while (lineLength > 0 && start[lineLength - 1] == '\r') --lineLength;
        // a line too long for the reader's buffer ends the reading
        if (lineLength > LINE_LIMIT) break;
        std::string line(start, lineLength);
        pos = lf ? end + 1 : length;

        if (count < 0) {
            // a negative count means no objects; more than the table holds
            // keeps the records that fit and reads the rest past
            count = std::max(0, lineInt(line));
            mapObjectCount = 0;
            continue;
        }
        if (j < count && j < MAP_OBJECT_CAPACITY) {
            storeField(j, k + 1, line);
            if (k + 1 == RECORD_LINES) {
                widenBounds(j);
                mapObjectCount = j + 1;
            }
        }
        if (++k == RECORD_LINES) {
            k = 0;
            ++j;
        }
    }
}

void loadMap() {
    std::string path = "res/map/" + mapName + ".vmp";
    if (platformFileExists(path.c_str())) {
        std::string real = resolvePath(path.c_str());
        if (std::FILE* f = std::fopen(real.c_str(), "rb")) {
            std::string text;
            char buffer[65536];
            size_t got;
            while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
            std::fclose(f);
            parseMapText(text.data(), text.size());
        }
    } else {
        platformReportFile(path.c_str(), "level file missing; the level is empty");
    }
    if (!textureCatalogBuilt) buildTextureCatalog();
    resolveTextures();
}

void removeMapObject(int index) {
    if (index < 0 || index >= mapObjectCount) return;
    for (int i = index; i + 1 < mapObjectCount; ++i) {
        mapObjectExtraText1[i].swap(mapObjectExtraText1[i + 1]);
        mapObjectImage[i].swap(mapObjectImage[i + 1]);
        mapObjectExtraText2[i].swap(mapObjectExtraText2[i + 1]);
        mapObjectX[i] = mapObjectX[i + 1];
        mapObjectY[i] = mapObjectY[i + 1];
        mapObjectWidth[i] = mapObjectWidth[i + 1];
        mapObjectHeight[i] = mapObjectHeight[i + 1];
        mapObjectExtraFlag1[i] = mapObjectExtraFlag1[i + 1];
        mapObjectExtraFlag2[i] = mapObjectExtraFlag2[i + 1];
        mapObjectExtraInt1[i] = mapObjectExtraInt1[i + 1];
        mapObjectExtraInt2[i] = mapObjectExtraInt2[i + 1];
        mapObjectTexture[i] = mapObjectTexture[i + 1];
    }
    --mapObjectCount;
}

int objectWorldLeft(int index) { return saturate(4LL * mapObjectX[index] - mapLeft); }
int objectWorldTop(int index) { return saturate(4LL * mapObjectY[index] - mapTop); }
