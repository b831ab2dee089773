#include "manifest.h"

#include "characters/characters.h"

const AssetEntry characterAssets[] = {
    {"Res/animation/hero_stay.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/stay.png", 6, 1, 150, 150, 4, makeHeroStay},
    {"Res/animation/vuzude/stay_without_sword.png", 6, 1, 150, 150, 4, makeHeroStayWithoutSword},
    {"Res/animation/Vuzude/run.png", 9, 1, 150, 150, 4, makeHeroRun},
};
const int characterAssetCount = sizeof(characterAssets) / sizeof(characterAssets[0]);
