// Every sound file the game opens, how it is made and how loud it must be.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

enum class SoundKind { Music, Ambience, Effect };

struct SoundAsset {
    std::string path;  // relative to the game directory
    SoundKind kind;
    // Music and ambience: programme loudness; effects: their loudest
    // moment (both LUFS). Music and the rain both follow the volume the
    // player sets; the rain is kept below the music.
    double loudness;
    std::function<Stereo()> render;
};

const std::vector<SoundAsset>& soundAssets();

// The finished sound, exactly as it is encoded: rendered, brought to its
// loudness and kept under full scale. `limited` counts the samples whose
// peaks had to be rounded off.
Stereo renderFinished(const SoundAsset& asset, long* limited = nullptr);

// LAME -V4: around 160 kbit/s for this music, transparent for chiptune.
constexpr int MP3_VBR_QUALITY = 4;
