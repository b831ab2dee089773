// Sound effects and the rain ambience.
#pragma once
#include "synth.h"

// The game starts its strike sounds at frame 1000 (about 23 ms in), so
// those files open with that much silence and the attack lands just after.
constexpr long SKIPPED_FRAMES = 1000;
// The game jumps the rain back to its start this many frames before the end.
constexpr long RAIN_JUMP_BEFORE_END = 2000;

Stereo renderInterfaceClick();  // played from its first frame
Stereo renderPlayerStrike();    // the heroine's strike skill: a heavy, magical slash
Stereo renderMobStrike();       // every enemy attack: a bony whoosh and clack
Stereo renderFastAttack(int n);   // n = 1..3, the quick combo
Stereo renderHeavyAttack(int n);  // n = 1..3, the heavy combo
Stereo renderRain();

// Sounds of the game's events, played from their first frame.
Stereo renderEnemyHit();    // a blow lands on an enemy: a dull knock and a crack of bone
Stereo renderHeroineHurt(); // the heroine is hit: a heavy thud and a short cry of mail
Stereo renderBlock();       // a blow stopped by a shield: a bright clang
Stereo renderEnemyDeath();  // an enemy falls: bones clattering to the ground
Stereo renderChestOpen();   // a lid creaks open on a latch, and something glints
Stereo renderGoldSpent();   // coins counted out on a counter
Stereo renderLevelUp();     // a rising fanfare of bells
