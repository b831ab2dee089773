#include "synth.h"

#include <algorithm>
#include <cmath>

void Stereo::add(long frame, float l, float r) {
    long n = frames();
    if (n == 0) return;
    if (loop) {
        frame %= n;
        if (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    left[frame] += l;
    right[frame] += r;
}

void panGains(float pan, float& left, float& right) {
    double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * PI / 4.0;
    left = (float)(std::cos(angle) * std::sqrt(2.0));
    right = (float)(std::sin(angle) * std::sqrt(2.0));
}

void mixMono(Stereo& dst, const std::vector<float>& mono, long start, float gain, float pan) {
    float gl, gr;
    panGains(pan, gl, gr);
    gl *= gain;
    gr *= gain;
    long n = dst.frames(), count = (long)mono.size();
    if (n == 0) return;
    long i = 0;
    while (i < count) {
        long frame = start + i;
        if (dst.loop) {
            frame %= n;
            if (frame < 0) frame += n;
        } else if (frame < 0) {
            i = -start;
            continue;
        } else if (frame >= n) {
            break;
        }
        long span = std::min(count - i, n - frame);
        float* l = &dst.left[frame];
        float* r = &dst.right[frame];
        const float* m = &mono[i];
        for (long k = 0; k < span; k++) {
            l[k] += m[k] * gl;
            r[k] += m[k] * gr;
        }
        i += span;
    }
}

void mixStereo(Stereo& dst, const Stereo& src, long start, float gain) {
    for (long i = 0; i < src.frames(); i++) dst.add(start + i, src.left[i] * gain, src.right[i] * gain);
}

Noise::Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}

float Noise::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (float)((state >> 8) * (2.0 / 16777216.0) - 1.0);
}

uint32_t hashSeed(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    return h ? h : 1;
}

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

const float* const sineTable = [] {
    static float table[SINE_TABLE + 1];
    for (int i = 0; i <= SINE_TABLE; i++) table[i] = (float)std::sin(2.0 * PI * i / SINE_TABLE);
    return table;
}();

namespace {

// The polyBLEP residual that rounds off a jump of the naive waveform.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap01(double x) { return x - std::floor(x); }

}  // namespace

float Osc::next(Wave wave, double hz, float duty) {
    double dt = std::min(hz / RATE, 0.5);
    double t = phase;
    double v = 0.0;
    switch (wave) {
    case Wave::Sine:
    case Wave::Bell:
    case Wave::Pluck:
        v = sine01(t);
        break;
    case Wave::Triangle:
        v = 1.0 - 4.0 * std::fabs(t - 0.5);
        break;
    case Wave::Saw:
        v = 2.0 * t - 1.0 - polyBlep(t, dt);
        break;
    case Wave::Square:
        v = (t < duty ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(wrap01(t + 1.0 - duty), dt);
        v -= 2.0 * duty - 1.0;  // a narrow pulse is not centred on zero
        break;
    }
    phase = wrap01(phase + dt);
    return (float)v;
}

void Svf::set(double hz, double q) {
    hz = std::clamp(hz, 10.0, RATE * 0.45);
    double g = std::tan(PI * hz / RATE);
    k = (float)(1.0 / q);
    a1 = (float)(1.0 / (1.0 + g * (g + k)));
    a2 = (float)(g * a1);
    a3 = (float)(g * a2);
}

void Svf::run(float x, float& lo, float& bp, float& hi) {
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    lo = v2;
    bp = v1;
    hi = x - k * v1 - v2;
}

float Svf::low(float x) {
    float l, b, h;
    run(x, l, b, h);
    return l;
}

float Svf::band(float x) {
    float l, b, h;
    run(x, l, b, h);
    return b;
}

float Svf::high(float x) {
    float l, b, h;
    run(x, l, b, h);
    return h;
}

void OnePole::set(double hz) { a = (float)(1.0 - std::exp(-2.0 * PI * hz / RATE)); }

std::vector<float> renderNote(const Voice& v, double hz, double seconds, float velocity) {
    long hold = std::max(1L, std::lround(seconds * RATE));
    long rel = std::max(64L, std::lround(v.release * RATE));  // never end on a click
    std::vector<float> out(hold + rel);

    long attack = std::max(1L, std::lround(v.attack * RATE));
    double decayCoef = std::exp(-5.0 / std::max(1.0, v.decay * (double)RATE));
    double fmCoef = std::exp(-5.0 / std::max(1.0, v.decay * 0.25 * RATE));
    double excess = 1.0;  // part of the level above the sustain, falling during the decay
    double fm = 1.0;
    double level = 0.0, gateLevel = 0.0;

    Osc a, b, mod;
    b.phase = 0.37;
    Svf filter;
    bool filtered = v.cutoff > 0.0f;
    double detuneRatio = std::pow(2.0, v.detune / 1200.0);

    // Pluck: a few harmonics, the upper ones dying away first, like a string.
    const int MAX_HARM = 8;
    int harmonics = 0;
    double harmAmp[MAX_HARM], harmCoef[MAX_HARM];
    if (v.wave == Wave::Pluck) {
        double sum = 0.0;
        for (int k = 1; k <= MAX_HARM && k * hz < 15000.0; k++) {
            harmAmp[harmonics] = 1.0 / std::pow((double)k, 2.2 - 1.4 * v.brightness);
            harmCoef[harmonics] = std::exp(-(k - 1) * (9.0 - 6.0 * v.brightness) / RATE);
            sum += harmAmp[harmonics];
            harmonics++;
        }
        for (int k = 0; k < harmonics; k++) harmAmp[k] /= sum;
    }

    double f = hz;
    for (long i = 0; i < (long)out.size(); i++) {
        if (i < attack) {
            level = (double)i / attack * (v.sustain + (1.0 - v.sustain) * excess);
        } else {
            excess *= decayCoef;
            level = v.sustain + (1.0 - v.sustain) * excess;
            // A note that has died away on its own needs no more samples.
            if (v.sustain == 0.0f && level < 1e-4) {
                out.resize(i);
                break;
            }
        }
        if (i == hold) gateLevel = level;
        if (i >= hold) {
            double r = 1.0 - (double)(i - hold) / rel;
            level = gateLevel * r * r * r;
        }

        // Pitch and filter move slowly; refreshing them every 16 samples is plenty.
        if ((i & 15) == 0) {
            if (v.vibrato > 0.0f) {
                double t = (double)i / RATE;
                double fade = std::clamp((t - v.vibratoDelay) / 0.4, 0.0, 1.0);
                f = hz * std::exp2(v.vibrato * fade * sine01(v.vibratoRate * t) / 12.0);
            }
            if (filtered) filter.set(v.cutoff + v.cutoffEnv * excess, v.resonance);
        }

        double s;
        if (v.wave == Wave::Bell) {
            fm *= fmCoef;
            double m = mod.next(Wave::Sine, f * v.fmRatio, 0.5f) * v.fmIndex * fm;
            s = sine01(a.phase + m / (2.0 * PI));
            a.phase = wrap01(a.phase + f / RATE);
        } else if (v.wave == Wave::Pluck) {
            // sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x): every harmonic
            // from one table look-up pair.
            double s1 = sine01(a.phase), c2 = 2.0 * sine01(a.phase + 0.25);
            double prev = 0.0, cur = s1;
            s = 0.0;
            for (int k = 0; k < harmonics; k++) {
                s += harmAmp[k] * cur;
                harmAmp[k] *= harmCoef[k];
                double next = c2 * cur - prev;
                prev = cur;
                cur = next;
            }
            a.phase = wrap01(a.phase + f / RATE);
        } else {
            s = a.next(v.wave, f, v.duty);
            if (v.detune > 0.0f) s = 0.6 * (s + b.next(v.wave, f * detuneRatio, v.duty));
        }

        if (filtered) s = filter.low((float)s);
        out[i] = (float)(s * level * velocity);
    }
    return out;
}

namespace {

// Six detuned square waves: the metallic body of a drum machine's cymbals.
struct Metal {
    Osc osc[6];
    float next(double scale) {
        static const double freqs[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
        float s = 0.0f;
        for (int k = 0; k < 6; k++) s += osc[k].next(Wave::Square, freqs[k] * scale, 0.5f);
        return s / 6.0f;
    }
};

double decayEnv(double t, double tau) { return std::exp(-t / tau); }

}  // namespace

std::vector<float> renderDrum(Drum d, float velocity, double pitchHz, uint32_t seed) {
    static const double lengths[] = {0.45, 0.35, 0.12, 0.6, 0.15, 0.06, 0.7, 1.8, 2.4, 0.4};
    long n = std::lround(lengths[(int)d] * RATE);
    std::vector<float> out(n);
    Noise noise(seed);
    Osc osc, osc2;
    Svf f1, f2;
    OnePole lp;
    Metal metal;
    double phase2 = 0.0, phase3 = 0.0, phase4 = 0.0;

    switch (d) {
    case Drum::Snare: f1.set(1500, 0.7); f2.set(9000, 0.7); break;
    case Drum::HatClosed:
    case Drum::HatOpen: f1.set(7500, 0.8); f2.set(14000, 0.7); break;
    case Drum::Shaker: f1.set(6500, 1.2); break;
    case Drum::Rim: f1.set(2600, 3.0); break;
    case Drum::Crash: f1.set(4500, 0.7); f2.set(12000, 0.7); break;
    case Drum::Clap: f1.set(1300, 1.6); break;
    default: lp.set(900); break;
    }

    for (long i = 0; i < n; i++) {
        double t = (double)i / RATE;
        double fade = std::min(1.0, (double)(n - i) / 256.0);  // every hit ends at zero
        double s = 0.0;
        float w = noise.next();
        switch (d) {
        case Drum::Kick: {
            double hz = 55.0 + 120.0 * decayEnv(t, 0.028);
            s = osc.next(Wave::Sine, hz, 0.5f) * decayEnv(t, 0.16);
            s += lp.low(w) * decayEnv(t, 0.004) * 0.8;
            s = std::tanh(1.6 * s) / std::tanh(1.6);
            break;
        }
        case Drum::Snare: {
            double tone = osc.next(Wave::Triangle, 185.0 + 40.0 * decayEnv(t, 0.02), 0.5f) * decayEnv(t, 0.045);
            double rattle = f2.low(f1.high(w)) * decayEnv(t, 0.11);
            s = 0.55 * tone + 0.9 * rattle;
            break;
        }
        case Drum::HatClosed:
        case Drum::HatOpen: {
            double tau = d == Drum::HatClosed ? 0.022 : 0.16;
            double body = 0.6 * w + 0.8 * metal.next(1.9);
            s = f2.low(f1.high((float)body)) * decayEnv(t, tau);
            break;
        }
        case Drum::Shaker: {
            double env = std::min(1.0, t / 0.012) * decayEnv(t, 0.035);
            s = f1.band(w) * env * 1.4;
            break;
        }
        case Drum::Rim: {
            s = f1.band(w) * decayEnv(t, 0.006) * 1.5 + osc.next(Wave::Sine, 820.0, 0.5f) * decayEnv(t, 0.012) * 0.5;
            break;
        }
        case Drum::Tom: {
            double hz = pitchHz * (1.0 + 0.45 * decayEnv(t, 0.05));
            s = osc.next(Wave::Sine, hz, 0.5f) * decayEnv(t, 0.22) + lp.low(w) * decayEnv(t, 0.01) * 0.4;
            break;
        }
        case Drum::Timpani: {
            // A drum head: the fundamental and its inharmonic modes.
            double hz = pitchHz * (1.0 + 0.04 * decayEnv(t, 0.08));
            double body = osc.next(Wave::Sine, hz, 0.5f) * decayEnv(t, 0.55);
            body += sine01(phase2) * 0.35 * decayEnv(t, 0.3);
            body += sine01(phase3) * 0.2 * decayEnv(t, 0.2);
            body += sine01(phase4) * 0.1 * decayEnv(t, 0.12);
            phase2 += hz * 1.504 / RATE;
            phase3 += hz * 1.742 / RATE;
            phase4 += hz * 2.0 / RATE;
            s = body + lp.low(w) * decayEnv(t, 0.02) * 0.6;
            break;
        }
        case Drum::Crash: {
            double body = 0.7 * w + 0.5 * metal.next(2.7);
            double env = std::min(1.0, t / 0.003) * (0.6 * decayEnv(t, 0.12) + 0.4 * decayEnv(t, 0.8));
            s = f2.low(f1.high((float)body)) * env;
            break;
        }
        case Drum::Clap: {
            double env = 0.0;
            for (int k = 0; k < 3; k++) {
                double tk = t - 0.011 * k;
                if (tk >= 0.0) env = std::max(env, decayEnv(tk, 0.006));
            }
            env = std::max(env, 0.6 * decayEnv(std::max(0.0, t - 0.033), 0.07) * (t >= 0.033));
            s = f1.band(w) * env * 2.0;
            break;
        }
        }
        out[i] = (float)(s * velocity * fade);
    }
    return out;
}

namespace {

struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0.0f;
    float process(float x, float feedback, float damp) {
        float y = buf[pos];
        store = y * (1.0f - damp) + store * damp;
        buf[pos] = x + store * feedback;
        if (++pos == buf.size()) pos = 0;
        return y;
    }
};

struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
    float process(float x) {
        float b = buf[pos];
        buf[pos] = x + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return b - x;
    }
};

struct Room {
    Comb combs[8];
    Allpass passes[4];
    explicit Room(int spread) {
        static const int combSizes[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int passSizes[4] = {556, 441, 341, 225};
        for (int k = 0; k < 8; k++) combs[k].buf.assign(combSizes[k] + spread, 0.0f);
        for (int k = 0; k < 4; k++) passes[k].buf.assign(passSizes[k] + spread, 0.0f);
    }
    float process(float x, float feedback, float damp) {
        float y = 0.0f;
        for (Comb& c : combs) y += c.process(x, feedback, damp);
        for (Allpass& p : passes) y = p.process(y);
        return y;
    }
};

}  // namespace

Stereo reverb(const Stereo& send, const ReverbSettings& s) {
    long n = send.frames();
    Stereo out(n, send.loop);
    Room left(0), right(23);
    float feedback = 0.7f + 0.28f * s.room;
    float damp = 0.4f * s.damp;
    float wet1 = 0.5f + s.width * 0.5f, wet2 = (1.0f - s.width) * 0.5f;
    const float inputGain = 0.015f;

    auto step = [&](long j, bool keep) {
        float x = (send.left[j] + send.right[j]) * inputGain;
        float l = left.process(x, feedback, damp);
        float r = right.process(x, feedback, damp);
        if (keep) {
            out.left[j] = l * wet1 + r * wet2;
            out.right[j] = r * wet1 + l * wet2;
        }
    };
    // A looping clip first runs its last seconds through the room, so the
    // start already carries the tail of the end.
    if (send.loop)
        for (long j = std::max(0L, n - 6L * RATE); j < n; j++) step(j, false);
    for (long j = 0; j < n; j++) step(j, true);
    return out;
}
