// The synthesiser under every sound of the game: oscillators, envelopes,
// filters, noise and a reverb, all deterministic (no clocks, no global
// random state), so the same source always renders the same samples.
#pragma once
#include <cstdint>
#include <vector>

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;

// A stereo clip. A looping clip wraps whatever is written past its end back
// to its start, so note tails and echoes carry over the loop point and the
// end flows into the beginning.
struct Stereo {
    std::vector<float> left, right;
    bool loop = false;
    std::vector<long> sections;  // a song's section starts, in frames, for checking its form

    Stereo() = default;
    Stereo(long frames, bool loops) : left(frames, 0.0f), right(frames, 0.0f), loop(loops) {}
    long frames() const { return (long)left.size(); }
    void add(long frame, float l, float r);
};

// Constant-power pan, -1 left .. 1 right: the centre keeps unit gain.
void panGains(float pan, float& left, float& right);
// Adds a mono signal at `start` with a gain and a pan.
void mixMono(Stereo& dst, const std::vector<float>& mono, long start, float gain, float pan);
void mixStereo(Stereo& dst, const Stereo& src, long start, float gain);

// xorshift noise: one seed, one sequence, on every machine.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed);
    float next();  // uniform in [-1, 1)
};
uint32_t hashSeed(uint32_t a, uint32_t b);

double midiToHz(double midi);

// sin(2 pi phase) from a table, phase in cycles: the inner loop of nearly
// every sound, so it is kept inline.
constexpr int SINE_TABLE = 4096;
extern const float* const sineTable;  // SINE_TABLE + 1 entries
inline float sine01(double phase) {
    double x = (phase - (double)(long long)phase) * SINE_TABLE;
    if (x < 0.0) x += SINE_TABLE;
    int i = (int)x;
    float f = (float)(x - i);
    return sineTable[i] + (sineTable[i + 1] - sineTable[i]) * f;
}

enum class Wave { Sine, Triangle, Square, Saw, Bell, Pluck };

// Phase-accumulating oscillator. Square and saw are band-limited with
// polyBLEP so high notes don't fold back into the audible range as hiss.
struct Osc {
    double phase = 0.0;
    float next(Wave wave, double hz, float duty);
};

// Zero-delay state-variable filter (low, band and high outputs at once).
struct Svf {
    float ic1 = 0.0f, ic2 = 0.0f;
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f, k = 1.0f;
    void set(double hz, double q);
    void run(float x, float& low, float& band, float& high);
    float low(float x);
    float band(float x);
    float high(float x);
};

struct OnePole {
    float z = 0.0f, a = 0.0f;
    void set(double hz);
    float low(float x) { z += a * (x - z); return z; }
    float high(float x) { return x - low(x); }
};

// An instrument: one oscillator through an envelope and a filter.
struct Voice {
    Wave wave = Wave::Square;
    float duty = 0.5f;          // pulse width of the square
    float attack = 0.005f;      // seconds
    float decay = 0.2f;         // seconds for the fall to the sustain level
    float sustain = 0.7f;       // 0..1
    float release = 0.15f;      // seconds after the note ends
    float cutoff = 0.0f;        // low-pass in Hz, 0 = none
    float cutoffEnv = 0.0f;     // extra cutoff at the note start, fading with the decay
    float resonance = 0.7f;     // filter Q
    float vibrato = 0.0f;       // depth in semitones
    float vibratoRate = 5.0f;   // Hz
    float vibratoDelay = 0.3f;  // seconds before the vibrato fades in
    float detune = 0.0f;        // cents; > 0 adds a second, detuned oscillator
    float fmRatio = 4.0f;       // Bell: modulator frequency over carrier
    float fmIndex = 2.0f;       // Bell: modulation depth at the start
    float brightness = 0.5f;    // Pluck: 0 dull .. 1 bright
};

// One note, release tail included, as mono samples.
std::vector<float> renderNote(const Voice& v, double hz, double seconds, float velocity);

enum class Drum { Kick, Snare, HatClosed, HatOpen, Shaker, Rim, Tom, Timpani, Crash, Clap };
std::vector<float> renderDrum(Drum d, float velocity, double pitchHz, uint32_t seed);

// Freeverb-style room. For a looping clip the tail of the end flows into
// the start, as if the loop had been playing forever.
struct ReverbSettings {
    float room = 0.8f;     // 0..1, length of the tail
    float damp = 0.35f;    // 0..1, darkness of the tail
    float width = 1.0f;
};
Stereo reverb(const Stereo& send, const ReverbSettings& s);
