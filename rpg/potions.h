// The potion slot in the top-right corner of level play: Q and E step
// through the potions of bag 0, R drinks the one shown.
#pragma once

extern int potionSelection;  // index into bag 0; 0 after every level start

// Applies the effect of bag 0's entry k and removes it, keeping the
// selection inside the bag.
void drinkPotion(int k);

// runPotionSlot() is declared in rpg/rpg.h.
