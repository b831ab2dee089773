// The two ways from level play back to the title menu besides finishing a
// location: holding Esc for a second, and Space once the heroine is dead.
#pragma once

extern int escHoldFrames;  // consecutive play frames with Esc held

// The word's trailing dots and its alpha on the n-th held frame (n ≥ 1).
const char* exitDots(int n);
float exitAlpha(int n);
