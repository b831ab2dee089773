// Every picture of the game is loaded once at start-up into a slot of its
// own and lives for the whole run; code names a picture by its file path.
#pragma once
#include "render/draw.h"

void loadAllTextures();
// The handle of a picture of the start-up list; 0 when it is not loaded.
// A picture loaded into two slots answers to its path with "#2" appended
// for the second slot.
TextureHandle textureOf(const char* path);
int textureSlotCount();
int texturesLoadedCount();  // slots whose picture could be loaded
