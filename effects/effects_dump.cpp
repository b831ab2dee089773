/*
 * Writes the effects' part of the state snapshot: each live damage number in full, but only the
 * pool size and live count of the two particle systems, and a few raindrops as a sample. It only
 * reads the tables, and each begin call is paired with its end so that the JSON nests properly.
 */
#include "core/json.h"
#include "effects/damage_numbers.h"
#include "effects/effects.h"
#include "effects/particles.h"
#include "world/world.h"

void dumpEffectsState(JsonWriter& j) {
    jsonInt(j, "damageNumberCount", damageNumberCount);
    jsonBeginArray(j, "damageNumbers");
    for (int i = 0; i < damageNumberCount; ++i) {
        jsonBeginObject(j);
        jsonInt(j, "numberValue", numberValue[i]);
        jsonFloat(j, "numberX", numberX[i]);
        jsonFloat(j, "numberY", numberY[i]);
        jsonFloat(j, "numberLife", numberLife[i]);
        jsonEndObject(j);
    }
    jsonEndArray(j);
    jsonBeginObject(j, "hitParticles");
    jsonInt(j, "poolSize", hitParticles.poolSize);
    jsonInt(j, "live", liveParticleCount(hitParticles));
    jsonEndObject(j);
    jsonBeginObject(j, "rainParticles");
    jsonInt(j, "poolSize", rainParticles.poolSize);
    jsonInt(j, "live", liveParticleCount(rainParticles));
    jsonEndObject(j);
    jsonInt(j, "rainDropCount", RAIN_DROP_COUNT);
    jsonBeginArray(j, "rainDropsSample");
    // Drops 0 to 4 stand for the whole table, so RAIN_DROP_COUNT must be at least 5.
    for (int i = 0; i < 5; ++i) {
        jsonBeginObject(j);
        jsonFloat(j, "dropX", dropX[i]);
        jsonFloat(j, "dropY", dropY[i]);
        jsonFloat(j, "dropSize", dropSize[i]);
        jsonFloat(j, "dropSpeed", dropSpeed[i]);
        jsonEndObject(j);
    }
    jsonEndArray(j);
}
