// The pictures the level sources name: ground, ledges and walls for each
// theme, and the scenery that stands on them.
#pragma once
#include "image.h"

namespace levelart {

// ground, ledges and walls, each drawn in several copies (variant 0, 1, ...)
void groundForest(Image& out, int variant);
void groundForestFill(Image& out, int variant);
void ledgeForest(Image& out, int variant);
void groundCastle(Image& out, int variant);
void groundCastleFill(Image& out, int variant);
void ledgeCastle(Image& out, int variant);
void wallCastle(Image& out, int variant);
void wallCastleTop(Image& out, int variant);
void groundHell(Image& out, int variant);
void groundHellFill(Image& out, int variant);
void ledgeHell(Image& out, int variant);
void wallHell(Image& out, int variant);
void wallHellTop(Image& out, int variant);
void groundCity(Image& out, int variant);
void groundCityFill(Image& out, int variant);
void wallCity(Image& out, int variant);
void wallCityTop(Image& out, int variant);

// the forest
void oak(Image& out);
void fir(Image& out);
void bush(Image& out);
void grassTuft(Image& out);
void rock(Image& out);
void post(Image& out);
void altar(Image& out);

// the castle
void column(Image& out);
void window(Image& out);
void windowOnPier(Image& out);
void banner(Image& out);
void barrel(Image& out);

// hell
void lavaRock(Image& out);
void bones(Image& out);

// the town
void house1(Image& out);
void house2(Image& out);
void house3(Image& out);
void lamp(Image& out);
void fence(Image& out);
void cart(Image& out);

}  // namespace levelart
