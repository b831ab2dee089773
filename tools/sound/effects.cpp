#include "effects.h"

#include <algorithm>
#include <cmath>

#include "instruments.h"

namespace {

// Frame of an effect `seconds` after the part the game skips.
long at(double seconds) { return SKIPPED_FRAMES + std::lround(seconds * RATE); }

Stereo effectClip(double seconds) { return Stereo(at(seconds), false); }

// Band-passed noise whose centre glides from one frequency to another: a
// blade (or a bone) cutting the air. It swells to its loudest at `peak`
// (a fraction of its length) and dies away after.
void whoosh(Stereo& out, long start, double seconds, double peak, double fromHz, double toHz, double q, float gain,
            float panFrom, float panTo, uint32_t seed) {
    long n = std::lround(seconds * RATE);
    Noise noise(seed);
    Svf filter, smooth;
    smooth.set(9000.0, 0.7);
    for (long i = 0; i < n; i++) {
        double x = (double)i / n;
        if ((i & 15) == 0) filter.set(fromHz * std::pow(toHz / fromHz, x), q);
        double rise = std::sin(0.5 * PI * std::min(1.0, x / peak));
        double fall = std::cos(0.5 * PI * std::max(0.0, (x - peak) / (1.0 - peak)));
        double env = rise * rise * fall * fall;
        float s = smooth.low(filter.band(noise.next()) / (float)q) * (float)(env * gain);
        float l, r;
        panGains(panFrom + (panTo - panFrom) * (float)x, l, r);
        out.add(start + i, s * l, s * r);
    }
}

// A struck blade: a few inharmonic partials, the high ones dying first.
void ring(Stereo& out, long start, double hz, double seconds, float gain, float pan) {
    static const double ratios[4] = {1.0, 2.76, 5.40, 8.93};
    static const double amps[4] = {1.0, 0.55, 0.3, 0.15};
    long n = std::lround(seconds * RATE * 1.5);
    float l, r;
    panGains(pan, l, r);
    for (long i = 0; i < n; i++) {
        double t = (double)i / RATE, s = 0.0;
        for (int k = 0; k < 4; k++)
            if (hz * ratios[k] < 16000.0)
                s += amps[k] * sine01(hz * ratios[k] * t) * std::exp(-t * (k + 1) * 5.0 / seconds);
        s *= std::min(1.0, t / 0.002) * gain * 0.5;
        out.add(start + i, (float)s * l, (float)s * r);
    }
}

// The body of a hit: a sine falling in pitch, with a little crunch on top.
void thump(Stereo& out, long start, double fromHz, double toHz, double seconds, float gain, uint32_t seed) {
    long n = std::lround(seconds * RATE);
    Noise noise(seed);
    OnePole crunch;
    crunch.set(1800.0);
    double phase = 0.0;
    for (long i = 0; i < n; i++) {
        double t = (double)i / RATE;
        double hz = toHz + (fromHz - toHz) * std::exp(-t / (seconds * 0.2));
        phase += hz / RATE;
        double env = std::min(1.0, t / 0.0015) * std::exp(-t * 5.0 / seconds);
        double s = (sine01(phase) + crunch.low(noise.next()) * 0.6 * std::exp(-t / 0.012)) * env * gain;
        out.add(start + i, (float)s, (float)s);
    }
}

// A dry knock of bone or wood: a burst of resonant noise and two quick pings.
void clack(Stereo& out, long start, double hz, float gain, float pan, uint32_t seed) {
    long n = std::lround(0.09 * RATE);
    Noise noise(seed);
    Svf body;
    body.set(hz, 6.0);
    float l, r;
    panGains(pan, l, r);
    for (long i = 0; i < n; i++) {
        double t = (double)i / RATE;
        double env = std::min(1.0, t / 0.0008);
        double s = body.band(noise.next()) / 6.0 * 2.5 * std::exp(-t / 0.009);
        s += 0.6 * sine01(hz * 0.61 * t) * std::exp(-t / 0.016) + 0.35 * sine01(hz * 1.37 * t) * std::exp(-t / 0.008);
        s *= env * gain;
        out.add(start + i, (float)s * l, (float)s * r);
    }
}

// Sparkling bell notes, one after another.
void sparkle(Stereo& out, long start, const std::vector<int>& pitches, double spacing, float gain) {
    Voice bell = musicBox();
    bell.decay = 1.2f;
    bell.fmIndex = 2.2f;
    for (size_t k = 0; k < pitches.size(); k++) {
        std::vector<float> note = renderNote(bell, midiToHz(pitches[k]), 0.05, 0.8f);
        mixMono(out, note, start + std::lround(k * spacing * RATE), gain, k % 2 ? 0.5f : -0.5f);
    }
}

void addRoom(Stereo& s, float wet, float size) {
    // A small room around the hit; `wet` is its level against the dry sound.
    Stereo room = reverb(s, ReverbSettings{size, 0.5f, 1.0f});
    for (long i = 0; i < s.frames(); i++) {
        s.left[i] += room.left[i] * wet;
        s.right[i] += room.right[i] * wet;
    }
}

// Nothing may be cut off mid-swing when the clip ends.
void fadeTail(Stereo& s, double seconds) {
    long n = std::min(s.frames(), std::lround(seconds * RATE));
    for (long i = 0; i < n; i++) {
        float g = (float)i / n;
        long j = s.frames() - 1 - i;
        s.left[j] *= g;
        s.right[j] *= g;
    }
}

}  // namespace

Stereo renderInterfaceClick() {
    // Soft and short: it plays on every hover in the menus. It starts at
    // once (this one is played from its first frame) with a glassy "tik".
    Stereo s(std::lround(0.16 * RATE), false);
    Noise noise(7);
    Svf tick;
    tick.set(4200.0, 2.0);
    double phase = 0.0;
    for (long i = 0; i < s.frames(); i++) {
        double t = (double)i / RATE;
        double hz = 1250.0 + 250.0 * std::exp(-t / 0.006);
        phase += hz / RATE;
        double attack = std::min(1.0, t / 0.0012);
        double v = sine01(phase) * std::exp(-t / 0.028) + 0.25 * sine01(phase * 2.0) * std::exp(-t / 0.010);
        v += tick.band(noise.next()) * 0.5 * std::exp(-t / 0.003);
        v *= attack * 0.5;
        s.left[i] = (float)v;
        s.right[i] = (float)v;
    }
    addRoom(s, 0.12f, 0.3f);
    fadeTail(s, 0.03);
    return s;
}

Stereo renderPlayerStrike() {
    Stereo s = effectClip(1.5);
    // The slash itself, bright over a broad body, and the impact 50 ms in.
    whoosh(s, at(0.0), 0.30, 0.18, 600.0, 5200.0, 1.3, 1.0f, -0.7f, 0.7f, 101);
    whoosh(s, at(0.0), 0.36, 0.2, 180.0, 1100.0, 0.8, 0.7f, -0.3f, 0.3f, 102);
    thump(s, at(0.05), 130.0, 52.0, 0.35, 0.9f, 103);
    ring(s, at(0.05), 740.0, 0.6, 0.35f, 0.2f);
    // The magic: a rising arpeggio of bells and a shimmer that lingers.
    sparkle(s, at(0.02), {76, 80, 83, 88, 92}, 0.035, 0.22f);
    Voice shimmer = strings();
    shimmer.attack = 0.05f;
    shimmer.cutoff = 5000.0f;
    shimmer.vibrato = 0.3f;
    shimmer.vibratoDelay = 0.0f;
    shimmer.vibratoRate = 7.0f;
    for (int pitch : {76, 83, 88}) {
        std::vector<float> note = renderNote(shimmer, midiToHz(pitch), 0.25, 0.6f);
        mixMono(s, note, at(0.06), 0.05f, pitch == 83 ? -0.4f : 0.4f);
    }
    addRoom(s, 0.5f, 0.7f);
    fadeTail(s, 0.1);
    return s;
}

Stereo renderMobStrike() {
    Stereo s = effectClip(0.55);
    whoosh(s, at(0.0), 0.15, 0.3, 320.0, 1900.0, 1.4, 0.9f, 0.4f, -0.4f, 201);
    // Bones knocking together as the blow lands, the last ones softer.
    clack(s, at(0.06), 1900.0, 0.8f, -0.1f, 202);
    clack(s, at(0.105), 1550.0, 0.5f, 0.2f, 203);
    clack(s, at(0.135), 2300.0, 0.25f, 0.0f, 204);
    addRoom(s, 0.12f, 0.3f);  // bone should sound dry; a long room rings metallic
    fadeTail(s, 0.05);
    return s;
}

Stereo renderFastAttack(int n) {
    Stereo s = effectClip(0.4);
    switch (n) {
    case 1:  // the opening cut, left to right
        whoosh(s, at(0.0), 0.13, 0.3, 900.0, 4800.0, 1.8, 1.0f, -0.5f, 0.5f, 301);
        whoosh(s, at(0.01), 0.10, 0.3, 3000.0, 8500.0, 2.5, 0.35f, -0.5f, 0.5f, 302);
        break;
    case 2:  // the back-swing: falling, right to left
        whoosh(s, at(0.0), 0.11, 0.25, 4200.0, 1300.0, 2.0, 1.0f, 0.5f, -0.5f, 311);
        whoosh(s, at(0.0), 0.09, 0.25, 7000.0, 2500.0, 2.5, 0.3f, 0.5f, -0.5f, 312);
        break;
    default:  // the finisher: longer, with the blade singing at the end
        whoosh(s, at(0.0), 0.18, 0.3, 700.0, 5200.0, 1.5, 1.0f, -0.6f, 0.6f, 321);
        whoosh(s, at(0.02), 0.14, 0.3, 2500.0, 9000.0, 2.5, 0.35f, -0.6f, 0.6f, 322);
        ring(s, at(0.06), 1560.0, 0.25, 0.18f, 0.3f);
        break;
    }
    addRoom(s, 0.25f, 0.35f);
    fadeTail(s, 0.05);
    return s;
}

Stereo renderHeavyAttack(int n) {
    Stereo s = effectClip(0.8);
    switch (n) {
    case 1:  // a broad rising sweep
        whoosh(s, at(0.0), 0.26, 0.3, 300.0, 2300.0, 1.0, 1.0f, -0.6f, 0.4f, 401);
        whoosh(s, at(0.0), 0.30, 0.3, 120.0, 500.0, 0.7, 0.6f, 0.0f, 0.0f, 402);
        thump(s, at(0.07), 95.0, 60.0, 0.2, 0.35f, 403);
        break;
    case 2:  // a downward cleave that lands
        whoosh(s, at(0.0), 0.24, 0.3, 2600.0, 380.0, 1.1, 1.0f, 0.5f, -0.5f, 411);
        whoosh(s, at(0.0), 0.26, 0.3, 600.0, 140.0, 0.7, 0.55f, 0.2f, -0.2f, 412);
        thump(s, at(0.09), 120.0, 54.0, 0.3, 0.6f, 413);
        break;
    default:  // the last, heaviest blow: a long sweep, an impact and a ring
        whoosh(s, at(0.0), 0.34, 0.3, 240.0, 3200.0, 1.0, 1.0f, -0.7f, 0.7f, 421);
        whoosh(s, at(0.0), 0.36, 0.3, 100.0, 600.0, 0.7, 0.65f, -0.2f, 0.2f, 422);
        thump(s, at(0.11), 115.0, 50.0, 0.4, 0.9f, 423);
        ring(s, at(0.11), 620.0, 0.45, 0.22f, -0.2f);
        break;
    }
    addRoom(s, 0.3f, 0.5f);
    fadeTail(s, 0.08);
    return s;
}

namespace {

// Runs a filter over a looping signal twice and keeps the second pass, so
// the filter starts the loop in the state in which it ends it.
template <class F>
void filterLoop(std::vector<float>& x, F filter) {
    for (float v : x) filter(v);
    for (float& v : x) v = filter(v);
}

std::vector<float> loopNoise(long n, uint32_t seed) {
    Noise noise(seed);
    std::vector<float> x(n);
    for (float& v : x) v = noise.next();
    return x;
}

// The steady wash of rain: noise shaped to a soft, wide band.
std::vector<float> hiss(long n, uint32_t seed) {
    std::vector<float> x = loopNoise(n, seed);
    Svf high, low, bright;
    high.set(350.0, 0.6);
    low.set(5500.0, 0.6);
    bright.set(2600.0, 0.5);
    filterLoop(x, [&](float v) {
        float h = high.high(v);
        return low.low(h) * 0.55f + bright.band(h) * 0.4f;
    });
    return x;
}

}  // namespace

Stereo renderRain() {
    // The loop proper; the file repeats its first frames after it, because
    // the game jumps back a little before the real end.
    const long period = 32L * RATE;
    Stereo loop(period, true);

    std::vector<float> left = hiss(period, 501), right = hiss(period, 502), centre = hiss(period, 503);
    std::vector<float> rumble = loopNoise(period, 504);
    Svf rumbleFilter;
    rumbleFilter.set(200.0, 0.6);
    filterLoop(rumble, [&](float v) { return rumbleFilter.low(v); });
    for (long i = 0; i < period; i++) {
        // The shower swells and eases a little; whole cycles fit the loop.
        double x = (double)i / period;
        double swell = 1.0 + 0.12 * std::sin(2 * PI * 5 * x) + 0.07 * std::sin(2 * PI * 11 * x + 2.0) +
                       0.04 * std::sin(2 * PI * 23 * x + 0.5);
        float c = centre[i] * 0.35f + rumble[i] * 0.5f;
        loop.add(i, (float)((left[i] * 0.75f + c) * swell), (float)((right[i] * 0.75f + c) * swell));
    }

    // Drops: many faint ticks on leaves and a few close, round plips.
    Noise dice(505);
    auto uniform = [&] { return 0.5 + 0.5 * dice.next(); };
    double t = 0.0;
    uint32_t count = 0;
    while (true) {
        t += -std::log(std::max(1e-9, uniform())) / 90.0;
        long start = std::lround(t * RATE);
        if (start >= period) break;
        double hz = 2200.0 * std::pow(3.5, uniform());
        double tau = 0.0015 + 0.0025 * uniform();
        float amp = (float)(0.06 + 0.9 * std::pow(uniform(), 4.0));
        float pan = (float)(dice.next() * 0.9);
        Noise grain(hashSeed(506, count++));
        Svf f;
        f.set(hz, 5.0);
        std::vector<float> drop(std::lround(tau * 6 * RATE));
        for (size_t i = 0; i < drop.size(); i++) {
            double ti = (double)i / RATE;
            drop[i] = f.band(grain.next()) * 0.2f * (float)(std::min(1.0, ti / 0.0004) * std::exp(-ti / tau));
        }
        mixMono(loop, drop, start, amp, pan);
    }
    t = 0.0;
    while (true) {
        t += -std::log(std::max(1e-9, uniform())) / 4.0;
        long start = std::lround(t * RATE);
        if (start >= period) break;
        double hz = 1200.0 + 1400.0 * uniform();
        float amp = (float)(0.05 + 0.08 * uniform());
        float pan = (float)(dice.next() * 0.8);
        std::vector<float> plip(std::lround(0.05 * RATE));
        double phase = 0.0;
        for (size_t i = 0; i < plip.size(); i++) {
            double ti = (double)i / RATE;
            phase += hz * (0.6 + 0.4 * std::exp(-ti / 0.006)) / RATE;
            plip[i] = (float)(sine01(phase) * std::min(1.0, ti / 0.0005) * std::exp(-ti / 0.009));
        }
        mixMono(loop, plip, start, amp, pan);
    }

    Stereo out(period + RAIN_JUMP_BEFORE_END, false);
    for (long i = 0; i < out.frames(); i++) {
        out.left[i] = loop.left[i % period];
        out.right[i] = loop.right[i % period];
    }
    return out;
}

namespace {

// Frame of an event sound `seconds` in: these start at their first frame.
long from(double seconds) { return std::lround(seconds * RATE); }

// A creak of wood: a buzzy tone whose pitch wanders up, through a narrow band.
void creak(Stereo& out, long start, double seconds, double fromHz, double toHz, float gain, uint32_t seed) {
    long n = std::lround(seconds * RATE);
    Noise jitter(seed);
    Svf body;
    body.set(900.0, 4.0);
    Osc osc;
    float wobble = 0.0f;
    for (long i = 0; i < n; i++) {
        double x = (double)i / n;
        wobble += (jitter.next() - wobble) * 0.002f;
        double hz = (fromHz + (toHz - fromHz) * x) * (1.0 + 0.25 * wobble);
        double env = std::sin(PI * x) * (0.6 + 0.4 * std::sin(2 * PI * 23 * x));
        float s = body.band(osc.next(Wave::Saw, hz, 0.5f)) * (float)(env * gain);
        out.add(start + i, s, s);
    }
}

}  // namespace

Stereo renderEnemyHit() {
    Stereo s(from(0.35), false);
    thump(s, from(0.0), 150.0, 58.0, 0.16, 0.9f, 601);
    clack(s, from(0.004), 1350.0, 0.7f, 0.0f, 602);
    whoosh(s, from(0.0), 0.05, 0.1, 2500.0, 900.0, 1.2, 0.5f, 0.1f, -0.1f, 603);
    addRoom(s, 0.1f, 0.3f);
    fadeTail(s, 0.05);
    return s;
}

Stereo renderHeroineHurt() {
    Stereo s(from(0.45), false);
    thump(s, from(0.0), 110.0, 45.0, 0.25, 1.0f, 611);
    // the mail shirt jangling as she reels
    ring(s, from(0.01), 2100.0, 0.12, 0.12f, -0.2f);
    ring(s, from(0.03), 2900.0, 0.10, 0.08f, 0.2f);
    whoosh(s, from(0.0), 0.12, 0.15, 3200.0, 700.0, 1.5, 0.6f, 0.0f, 0.0f, 612);
    // and a short, falling groan
    Voice groan = pulseLead(0.3f);
    groan.attack = 0.01f;
    groan.cutoff = 1100.0f;
    groan.vibrato = 0.0f;
    std::vector<float> note = renderNote(groan, midiToHz(52), 0.12, 0.5f);
    for (size_t i = 0; i < note.size(); i++) note[i] *= (float)std::exp(-(double)i / RATE / 0.08);
    mixMono(s, note, from(0.02), 0.25f, 0.0f);
    addRoom(s, 0.12f, 0.3f);
    fadeTail(s, 0.06);
    return s;
}

Stereo renderBlock() {
    Stereo s(from(0.6), false);
    // iron on a wooden, iron-rimmed shield: the clang first, then the boards
    ring(s, from(0.0), 880.0, 0.35, 0.55f, -0.1f);
    ring(s, from(0.0), 1310.0, 0.25, 0.3f, 0.15f);
    clack(s, from(0.0), 700.0, 0.6f, 0.0f, 621);
    whoosh(s, from(0.0), 0.03, 0.1, 6000.0, 3000.0, 1.0, 0.5f, 0.0f, 0.0f, 622);
    addRoom(s, 0.25f, 0.4f);
    fadeTail(s, 0.1);
    return s;
}

Stereo renderEnemyDeath() {
    Stereo s(from(0.9), false);
    // the body gives way with a low knock, then the bones clatter down,
    // each knock a little later and softer than the last
    thump(s, from(0.0), 95.0, 40.0, 0.3, 0.8f, 631);
    Noise dice(632);
    double t = 0.02;
    float gain = 0.75f;
    for (int k = 0; k < 9; k++) {
        double hz = 1100.0 + 900.0 * (0.5 + 0.5 * dice.next());
        clack(s, from(t), hz, gain, dice.next() * 0.6f, hashSeed(633, k));
        t += 0.035 + 0.03 * (0.5 + 0.5 * dice.next()) + 0.01 * k;
        gain *= 0.8f;
    }
    thump(s, from(0.42), 70.0, 40.0, 0.2, 0.35f, 634);
    addRoom(s, 0.15f, 0.35f);
    fadeTail(s, 0.1);
    return s;
}

Stereo renderChestOpen() {
    Stereo s(from(1.0), false);
    clack(s, from(0.0), 1600.0, 0.6f, 0.0f, 641);  // the latch
    creak(s, from(0.05), 0.4, 140.0, 260.0, 0.5f, 642);
    thump(s, from(0.47), 120.0, 60.0, 0.15, 0.4f, 643);  // the lid falls back
    sparkle(s, from(0.5), {84, 88, 91, 96}, 0.06, 0.18f);
    addRoom(s, 0.3f, 0.5f);
    fadeTail(s, 0.15);
    return s;
}

Stereo renderGoldSpent() {
    Stereo s(from(0.6), false);
    // a handful of coins: bright pings of slightly different sizes
    static const double pings[6][2] = {{0.0, 2400.0}, {0.05, 3100.0}, {0.09, 2650.0},
                                       {0.14, 3500.0}, {0.2, 2900.0}, {0.27, 3300.0}};
    for (int k = 0; k < 6; k++) {
        ring(s, from(pings[k][0]), pings[k][1], 0.12, 0.5f * (1.0f - 0.1f * k), k % 2 ? 0.3f : -0.3f);
        clack(s, from(pings[k][0]), 4200.0, 0.15f, 0.0f, hashSeed(651, k));
    }
    addRoom(s, 0.2f, 0.3f);
    fadeTail(s, 0.08);
    return s;
}

Stereo renderLevelUp() {
    Stereo s(from(1.6), false);
    // a major arpeggio rising an octave and a half, over a held chord
    sparkle(s, from(0.0), {72, 76, 79, 84, 88, 91, 96}, 0.07, 0.35f);
    Voice pad = strings();
    pad.attack = 0.03f;
    pad.cutoff = 4500.0f;
    for (int pitch : {60, 64, 67, 72}) {
        std::vector<float> note = renderNote(pad, midiToHz(pitch), 0.6, 0.6f);
        mixMono(s, note, from(0.0), 0.08f, pitch == 64 ? -0.4f : pitch == 67 ? 0.4f : 0.0f);
    }
    Voice lead = pulseLead(0.25f);
    lead.attack = 0.004f;
    std::vector<float> last = renderNote(lead, midiToHz(84), 0.35, 0.8f);
    mixMono(s, last, from(0.49), 0.12f, 0.0f);
    addRoom(s, 0.4f, 0.6f);
    fadeTail(s, 0.2);
    return s;
}
