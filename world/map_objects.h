// The level's map objects: the table read from the level file, the texture
// catalog of the tile pictures, and the state that markers and special
// objects create.
#pragma once
#include <string>
#include <vector>

#include "render/draw.h"

// One entry per record of the level file, in file order. Positions and sizes
// are map units (4 world pixels), within ±MAP_COORDINATE_LIMIT.
const int MAP_COORDINATE_LIMIT = 1000000;
const int MAP_OBJECT_CAPACITY = 10000;
extern std::string mapObjectExtraText1[MAP_OBJECT_CAPACITY];
extern std::string mapObjectImage[MAP_OBJECT_CAPACITY];  // the picture's file name, also the object's kind
extern std::string mapObjectExtraText2[MAP_OBJECT_CAPACITY];
extern int mapObjectX[MAP_OBJECT_CAPACITY];
extern int mapObjectY[MAP_OBJECT_CAPACITY];
extern int mapObjectWidth[MAP_OBJECT_CAPACITY];
extern int mapObjectHeight[MAP_OBJECT_CAPACITY];
extern bool mapObjectExtraFlag1[MAP_OBJECT_CAPACITY];
extern bool mapObjectExtraFlag2[MAP_OBJECT_CAPACITY];
extern int mapObjectExtraInt1[MAP_OBJECT_CAPACITY];
extern int mapObjectExtraInt2[MAP_OBJECT_CAPACITY];
extern TextureHandle mapObjectTexture[MAP_OBJECT_CAPACITY];
extern int mapObjectCount;

// Map units while loading; world pixels after the level start converts them.
extern int mapLeft, mapRight, mapBottom, mapTop;

// Every PNG of "Res/Textures/", loaded once and looked up by exact name.
const int TEXTURE_CATALOG_CAPACITY = 10000;
extern std::string textureCatalogName[TEXTURE_CATALOG_CAPACITY];
extern TextureHandle textureCatalogTexture[TEXTURE_CATALOG_CAPACITY];
extern int textureCatalogCount;
extern bool textureCatalogBuilt;
extern int textureFolderEntryCount;  // the folder's length at the last build

// Shared with the Q key's folder check, which only the run's first Q press
// makes (textureFolderChecked is never reset by the game).
extern std::vector<std::string> folderListing;
extern bool textureFolderChecked;
// Appends every entry of the folder the pattern names; returns the list's length.
int listFolder(const char* pattern);

// Reads "res/map/" + mapName + ".vmp" into the table, widens the bounds,
// builds the catalog when needed and resolves every object's texture.
void loadMap();
// Parses level text already in memory (the loader's reading steps); the
// bounds and the table receive what the text holds.
void parseMapText(const char* text, size_t length);
// Removes entry index; later entries move down one place.
void removeMapObject(int index);

// World rectangle of an object (the bounds already in world pixels).
int objectWorldLeft(int index);
int objectWorldTop(int index);

// State the markers and the special objects keep.
extern int wellIndex;
extern bool wellUsed;  // only a new story clears it
extern bool deadmanSearchRequest;
extern bool nearEndFlag;
extern bool enemySortPending;
extern bool npcPresent[4];
extern int npcX[4], npcY[4];
extern int coffinX, coffinY;  // (0, 0): the level has no coffin
extern bool coffinOpening;
extern int coffinFrameCounter;
const int TORCH_CAPACITY = 100;
extern int torchX[TORCH_CAPACITY], torchY[TORCH_CAPACITY];
extern int torchCount;

// The level's first frame: markers become the player's start, solid cells,
// chests, enemies, characters, the coffin and torches, and leave the table.
void instantiateMapObjects();
// One visible object's per-frame behaviour (well, dead man, exit flag).
void interactWithObject(int index);
// The ghost drifts after the heroine once it is drawn.
void moveGhost(int index);
// Clears the markers' per-level state (torches, coffin, end flag).
void resetMapObjectState();
