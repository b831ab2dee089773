// The effect steps that are not built yet.
#include "app/subsystems.h"

void updateParticleSystems() {}
void updateRainIfActive() {}
void seedRain() {}
void updateDamageNumbers() {}
void dumpEffectsState(JsonWriter&) {}
