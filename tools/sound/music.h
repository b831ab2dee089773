// The four music tracks. Each renders a whole number of bars as a loop:
// its last bar leads back into its first, and every tail that rings past
// the end is already wrapped onto the start.
#pragma once
#include "synth.h"

Stereo renderPixieHollow();  // menu and story scenes
Stereo renderForest();       // forest levels
Stereo renderCastle();       // castle levels
Stereo renderFinalBattle();  // the last level's boss fight
