// The game's one palette. Every generated picture takes its colours from
// these ramps so that characters, props, tiles and interface read as one
// game. Each ramp runs dark to light (index 0 shadow, last highlight); light
// falls from the upper left, so the upper-left faces of a shape take the
// lighter steps. Sky gradients are the only place colours between ramps are
// allowed.
#pragma once
#include "image.h"

namespace pal {

const Rgba OUTLINE = {20, 16, 28, 255};     // the one-pixel outline of characters and props
const Rgba BLACK = {8, 6, 12, 255};
const Rgba WHITE = {244, 240, 228, 255};

// ramps: shadow, base, light, highlight
const Rgba STEEL[4] = {{58, 64, 84, 255}, {104, 114, 136, 255}, {158, 168, 186, 255}, {214, 222, 232, 255}};
const Rgba GOLD[4] = {{112, 70, 24, 255}, {176, 124, 40, 255}, {224, 178, 64, 255}, {250, 226, 128, 255}};
const Rgba CLOTH_RED[4] = {{86, 22, 34, 255}, {140, 36, 46, 255}, {190, 62, 60, 255}, {228, 110, 90, 255}};
const Rgba CLOTH_BLUE[4] = {{30, 38, 86, 255}, {48, 68, 140, 255}, {78, 110, 190, 255}, {130, 160, 222, 255}};
const Rgba CLOTH_GREEN[4] = {{28, 56, 40, 255}, {46, 92, 56, 255}, {78, 134, 72, 255}, {130, 176, 96, 255}};
const Rgba CLOTH_PURPLE[4] = {{48, 24, 64, 255}, {82, 40, 104, 255}, {122, 66, 146, 255}, {170, 110, 186, 255}};
const Rgba LEATHER[4] = {{60, 36, 26, 255}, {98, 62, 40, 255}, {140, 94, 58, 255}, {182, 132, 86, 255}};
const Rgba WOOD[4] = {{54, 34, 24, 255}, {92, 60, 38, 255}, {130, 88, 52, 255}, {166, 120, 72, 255}};
const Rgba SKIN[4] = {{140, 84, 64, 255}, {196, 126, 96, 255}, {228, 168, 130, 255}, {246, 204, 168, 255}};
const Rgba HAIR[4] = {{90, 46, 24, 255}, {146, 80, 36, 255}, {196, 122, 52, 255}, {230, 170, 90, 255}};
const Rgba BONE[4] = {{112, 104, 88, 255}, {170, 162, 138, 255}, {214, 206, 180, 255}, {240, 236, 216, 255}};
const Rgba STONE[4] = {{46, 46, 58, 255}, {78, 78, 92, 255}, {112, 112, 124, 255}, {150, 148, 156, 255}};
const Rgba EARTH[4] = {{44, 30, 28, 255}, {76, 52, 40, 255}, {108, 76, 54, 255}, {140, 104, 72, 255}};
const Rgba GRASS[4] = {{30, 62, 38, 255}, {48, 98, 48, 255}, {82, 140, 58, 255}, {136, 182, 74, 255}};
const Rgba LEAF[4] = {{18, 40, 34, 255}, {30, 66, 46, 255}, {48, 98, 56, 255}, {78, 132, 66, 255}};
const Rgba BARK[4] = {{34, 24, 24, 255}, {58, 40, 34, 255}, {86, 60, 46, 255}, {116, 84, 60, 255}};
const Rgba FIRE[4] = {{150, 36, 20, 255}, {218, 86, 28, 255}, {248, 158, 48, 255}, {254, 226, 120, 255}};
const Rgba HELL[4] = {{40, 10, 16, 255}, {84, 18, 24, 255}, {136, 30, 28, 255}, {190, 60, 36, 255}};
const Rgba MAGIC[4] = {{40, 60, 120, 255}, {70, 120, 200, 255}, {120, 190, 240, 255}, {200, 240, 255, 255}};
const Rgba POISON[4] = {{40, 70, 30, 255}, {80, 130, 40, 255}, {140, 190, 60, 255}, {200, 236, 120, 255}};
const Rgba BLOOD[4] = {{70, 8, 14, 255}, {120, 16, 22, 255}, {170, 28, 30, 255}, {210, 60, 50, 255}};
const Rgba PARCHMENT[4] = {{128, 96, 60, 255}, {178, 144, 96, 255}, {216, 188, 136, 255}, {238, 220, 176, 255}};
const Rgba PANEL[4] = {{22, 20, 30, 255}, {38, 34, 50, 255}, {58, 52, 74, 255}, {86, 78, 104, 255}};
const Rgba NIGHT[4] = {{14, 18, 36, 255}, {26, 34, 62, 255}, {44, 56, 92, 255}, {72, 88, 128, 255}};

inline Rgba withAlpha(Rgba c, uint8_t a) { return {c.r, c.g, c.b, a}; }

}  // namespace pal
