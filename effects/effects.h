// The effects' face: particles, rain and floating damage numbers, and the
// hooks the shell calls.
#pragma once
#include "effects/damage_numbers.h"
#include "effects/particles.h"

struct JsonWriter;

void updateParticleSystems();      // play block 4: the rain's splashes, behind the bodies
void updateHitParticles();         // play block 10: the spray of blows and blood, over the bodies
void updateRainIfActive();         // play block 10
void seedRain();                   // when a level's fade-in ends
void updateDamageNumbers();        // frame step 13
void dumpEffectsState(JsonWriter& j);
