// Every picture of an animated figure the game loads, as a numbered
// placeholder of the final size and frame count. The characters' own table
// takes precedence; these fill in whatever it does not list yet, so the game
// always finds a complete tree.
#include "manifest.h"

// Each row gives path, columns, rows, cell width, cell height, scale and drawing function, in the
// order of AssetEntry's fields. The sheet's size follows from the row: stay.png is 6 cells of 150,
// so 900 x 150, and attack_YYY.png is 31 cells, so 4650 x 150. Scale is a separate factor for the
// size on screen and does not enlarge the sheet: the 20 x 5 arrow is drawn 80 x 20. Every sheet
// here is a single strip, so placeholder numbers run from 0 at the left to columns minus one.
// Several file names recur in different folders; the full path tells them apart.
const AssetEntry characterFallbackAssets[] = {
    // the heroine: a 600 x 600 box drawn from 150 x 150 cells
    {"Res/animation/vuzude/stay.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/stay_without_sword.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/run.png", 9, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/jump.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/damage.png", 5, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/death.png", 12, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/attack_XXX.png", 15, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/attack_XXY.png", 11, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/attack_YYY.png", 31, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/attack_YYX.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/shield.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/standup.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/up.png", 4, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/falling.png", 4, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/ray.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/chain.png", 4, 1, 150, 150, 4, nullptr},
    {"Res/animation/vuzude/light_attack.png", 11, 1, 150, 150, 4, nullptr},
    {"Res/animation/hero_head.png", 8, 1, 150, 150, 4, nullptr},
    // the beam: its head is drawn 284 x 60, its segments 4 x 60
    {"Res/animation/vuzude/ray_ray.png", 1, 1, 71, 15, 4, nullptr},
    {"Res/animation/vuzude/ray_ray_2.png", 1, 1, 1, 15, 4, nullptr},
    // older sheets the game still loads at start-up but never shows
    {"Res/animation/hero_run.png", 9, 1, 150, 150, 4, nullptr},
    {"Res/animation/hero_stay.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/hero_XXX.png", 15, 1, 150, 150, 4, nullptr},
    {"Res/animation/hero_YYY.png", 31, 1, 150, 150, 4, nullptr},
    {"Res/animation/hero_jump.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/hero_up.png", 4, 1, 150, 150, 4, nullptr},
    {"Res/animation/hero_death.png", 12, 1, 150, 150, 4, nullptr},
    {"Res/animation/shield.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/goblin_stay.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/goblin_walk.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/goblin_attack.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/goblin_damage.png", 4, 1, 150, 150, 4, nullptr},
    {"Res/animation/goblin_dead.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_wait.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_fly.png", 4, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_attack.png", 16, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_death.png", 7, 1, 150, 150, 4, nullptr},
    // skeleton
    {"Res/animation/skelet/skelet_stay.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/skelet_walk.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/skelet_run.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/skelet_attack.png", 16, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/skelet_damage.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/skelet_death.png", 7, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/skelet_death_without_head.png", 7, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/skelet_head.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet/head.png", 1, 1, 7, 10, 4, nullptr},  // loose head, drawn 28 x 40
    {"Res/Textures/head.png", 1, 1, 10, 9, 4, nullptr},          // thrown head, drawn 40 x 36
    // skeleton warrior
    {"Res/animation/skelet_warrior/block.png", 4, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_warrior/walk.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_warrior/attack.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_warrior/damage.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_warrior/death.png", 7, 1, 150, 150, 4, nullptr},
    // skeleton archer
    {"Res/animation/skelet_archer/skelet_archer_stay.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_archer/skelet_archer_walk.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_archer/skelet_archer_attack.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_archer/skelet_archer_damage.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_archer/skelet_archer_death.png", 7, 1, 150, 150, 4, nullptr},
    {"Res/animation/skelet_archer/arrow.png", 1, 1, 20, 5, 4, nullptr},
    // dissenter
    {"Res/animation/dissenter/stay.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/dissenter/walk.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/dissenter/attack.png", 9, 1, 150, 150, 4, nullptr},
    {"Res/animation/dissenter/spell.png", 7, 1, 150, 150, 4, nullptr},
    {"Res/animation/dissenter/damage.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/dissenter/death.png", 10, 1, 150, 150, 4, nullptr},
    {"Res/animation/dissenter/ball.png", 5, 1, 16, 16, 4, nullptr},
    {"Res/animation/dissenter/spell_plus.png", 9, 1, 32, 64, 4, nullptr},
    // boss
    {"Res/animation/boss_1/stay.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/walk.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/attack.png", 14, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/attack_2.png", 9, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/damage.png", 8, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/death.png", 28, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/teleport_1.png", 9, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/teleport_2.png", 7, 1, 150, 150, 4, nullptr},
    {"Res/animation/boss_1/Hellfire.png", 5, 1, 24, 24, 4, nullptr},
    // the boy of the first location
    {"Res/animation/boy/stay_with_sword.png", 5, 1, 150, 150, 4, nullptr},
    {"Res/animation/boy/take.png", 7, 1, 150, 150, 4, nullptr},
    {"Res/animation/boy/stay.png", 6, 1, 150, 150, 4, nullptr},
    {"Res/animation/boy/still.png", 13, 1, 150, 150, 4, nullptr},
    // town folk, drawn at four times their cell
    {"Res/animation/npc/npc1.png", 6, 1, 40, 64, 4, nullptr},
    {"Res/animation/npc/npc2.png", 3, 1, 40, 64, 4, nullptr},
    {"Res/animation/npc/npc3.png", 4, 1, 40, 64, 4, nullptr},
    {"Res/animation/npc/npc4.png", 8, 1, 40, 64, 4, nullptr},
};
// Worked out by the compiler from the array's total size divided by the size of one entry, so
// adding or removing a row needs no count kept by hand. This holds only where the array itself is
// in view; applied to a pointer, the same division would not give the number of rows.
const int characterFallbackAssetCount = sizeof(characterFallbackAssets) / sizeof(characterFallbackAssets[0]);
