// The event sounds the game code asked for, read and cleared by the tests.
#pragma once
#include "core/music.h"

inline unsigned soundBit(EffectSound s) { return 1u << s; }

// The sounds asked for since the last call, one bit each.
inline unsigned takeSoundRequests() {
    unsigned bits = 0;
    for (int i = 0; i < EFFECT_SOUND_COUNT; ++i) {
        if (effectSoundWanted[i]) bits |= 1u << i;
        effectSoundWanted[i] = false;
    }
    return bits;
}
