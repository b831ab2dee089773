// Level measurement and the last stage before encoding: bring every sound
// to its loudness and keep its peaks safely under full scale.
#pragma once
#include "synth.h"

// Gated programme loudness of ITU-R BS.1770 (K-weighted, 400 ms blocks), LUFS.
double integratedLoudness(const Stereo& s);
// The loudest 400 ms window, LUFS: the measure for short effects.
double maxMomentaryLoudness(const Stereo& s);
float peakOf(const Stereo& s);
double rmsDb(const Stereo& s);

void applyGain(Stereo& s, float gain);
// Rounds off peaks above `threshold` so that nothing reaches `ceiling`.
// Works sample by sample, so it cannot disturb a loop seam. Returns how
// many samples it touched.
long softLimit(Stereo& s, float threshold, float ceiling);

double dbToGain(double db);
double gainToDb(double gain);
