// The game's band. Every track picks from these and adjusts a field or two,
// so the four pieces sound like one soundtrack.
#pragma once
#include "synth.h"

// Bright and bell-like, dies away on its own: the fairy-tale colour.
inline Voice musicBox() {
    Voice v;
    v.wave = Wave::Bell;
    v.fmRatio = 4.0f;
    v.fmIndex = 1.4f;
    v.attack = 0.002f;
    v.decay = 3.0f;
    v.sustain = 0.0f;
    v.release = 0.4f;
    return v;
}

// Inharmonic partials: a church or tower bell.
inline Voice towerBell() {
    Voice v = musicBox();
    v.fmRatio = 3.5f;
    v.fmIndex = 2.5f;
    v.decay = 6.0f;
    v.release = 1.5f;
    return v;
}

inline Voice flute() {
    Voice v;
    v.wave = Wave::Triangle;
    v.attack = 0.05f;
    v.decay = 0.4f;
    v.sustain = 0.8f;
    v.release = 0.25f;
    v.cutoff = 2400.0f;
    v.vibrato = 0.12f;
    v.vibratoRate = 5.2f;
    v.vibratoDelay = 0.25f;
    return v;
}

inline Voice harp() {
    Voice v;
    v.wave = Wave::Pluck;
    v.brightness = 0.55f;
    v.attack = 0.003f;
    v.decay = 2.5f;
    v.sustain = 0.0f;
    v.release = 0.5f;
    return v;
}

inline Voice harpsichord() {
    Voice v = harp();
    v.brightness = 0.95f;
    v.decay = 1.2f;
    v.release = 0.2f;
    return v;
}

// Detuned saws behind a low-pass: a soft string section.
inline Voice strings() {
    Voice v;
    v.wave = Wave::Saw;
    v.detune = 9.0f;
    v.attack = 0.35f;
    v.decay = 1.0f;
    v.sustain = 0.85f;
    v.release = 0.8f;
    v.cutoff = 1300.0f;
    v.resonance = 0.6f;
    v.vibrato = 0.05f;
    v.vibratoRate = 4.5f;
    return v;
}

inline Voice pulseLead(float duty) {
    Voice v;
    v.wave = Wave::Square;
    v.duty = duty;
    v.attack = 0.008f;
    v.decay = 0.35f;
    v.sustain = 0.7f;
    v.release = 0.12f;
    v.cutoff = 3200.0f;
    v.cutoffEnv = 2500.0f;
    v.vibrato = 0.14f;
    v.vibratoRate = 5.5f;
    v.vibratoDelay = 0.22f;
    return v;
}

// Short, thin blips for arpeggios running under a melody.
inline Voice chipArp() {
    Voice v;
    v.wave = Wave::Square;
    v.duty = 0.125f;
    v.attack = 0.002f;
    v.decay = 0.15f;
    v.sustain = 0.25f;
    v.release = 0.06f;
    v.cutoff = 3500.0f;
    return v;
}

inline Voice triangleBass() {
    Voice v;
    v.wave = Wave::Triangle;
    v.attack = 0.004f;
    v.decay = 0.4f;
    v.sustain = 0.75f;
    v.release = 0.08f;
    v.cutoff = 1500.0f;
    return v;
}

// A saw bass whose filter opens on every note: it pushes the beat.
inline Voice pluckedBass() {
    Voice v;
    v.wave = Wave::Saw;
    v.attack = 0.003f;
    v.decay = 0.18f;
    v.sustain = 0.55f;
    v.release = 0.06f;
    v.cutoff = 420.0f;
    v.cutoffEnv = 1400.0f;
    v.resonance = 1.1f;
    return v;
}

inline Voice organ() {
    Voice v;
    v.wave = Wave::Square;
    v.duty = 0.5f;
    v.detune = 4.0f;
    v.attack = 0.02f;
    v.decay = 0.5f;
    v.sustain = 0.85f;
    v.release = 0.3f;
    v.cutoff = 1800.0f;
    v.vibrato = 0.08f;
    v.vibratoRate = 5.0f;
    return v;
}
