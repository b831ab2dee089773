// MP3 encoding with LAME. The first frame of every file is a LAME "Info"
// tag carrying the encoder delay and padding, so a gapless decoder
// (libmpg123 by default) hands back exactly the frames we rendered - which
// is what keeps the music loops and the effect start offsets exact.
#pragma once
#include <vector>

#include "synth.h"

// vbrQuality is LAME's -V scale: 0 best .. 9 smallest.
std::vector<unsigned char> encodeMp3(const Stereo& s, int vbrQuality);
