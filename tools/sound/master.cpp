/*
 * Measures how loud a finished stereo sound is and applies the gain and peak limiting that bring
 * it to level. Both loudness measures start from the same list of block powers, K-weighted per
 * channel and summed: one averages the blocks through two gates, the other takes the largest. Peak
 * and RMS read the raw samples instead. The gain and limiter steps change the sound in place, so a
 * measurement taken before them no longer describes it.
 */
#include "master.h"

#include <algorithm>
#include <cmath>

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
// The floor keeps silence finite: a gain of 0 reads as -240 dB.
double gainToDb(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }

namespace {

// Coefficients are already divided by a0, and the factories fill them by position, so the field
// order matters.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0, z2 = 0.0;
    double run(double x) {
        double y = b0 * x + z1;
        // z1 needs the previous z2, so it must be updated first.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two K-weighting stages of BS.1770 designed for our sample rate:
// a +4 dB shelf above 1.5 kHz (the head) and a high-pass at 38 Hz.
Biquad shelf() {
    // The square root of the +4 dB amplitude gain, as the shelf formulas expect.
    double a = std::pow(10.0, 4.0 / 40.0), w = 2.0 * PI * 1500.0 / RATE;
    double alpha = std::sin(w) / (2.0 * std::sqrt(0.5)), c = std::cos(w), sa = 2.0 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + sa;
    return {a * ((a + 1) + (a - 1) * c + sa) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - sa) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - sa) / a0};
}

Biquad highPass() {
    double w = 2.0 * PI * 38.0 / RATE, alpha = std::sin(w) / (2.0 * 0.5), c = std::cos(w);
    double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Mean K-weighted power of each 400 ms block, blocks overlapping by 75 %.
std::vector<double> blockPowers(const Stereo& s) {
    long n = s.frames();
    std::vector<double> weighted(n, 0.0);
    const std::vector<float>* channels[2] = {&s.left, &s.right};
    for (const std::vector<float>* ch : channels) {
        // Fresh filters for each channel, so no state leaks from left into right.
        Biquad f1 = shelf(), f2 = highPass();
        for (long i = 0; i < n; i++) {
            double y = f2.run(f1.run((*ch)[i]));
            weighted[i] += y * y;
        }
    }
    const long block = RATE * 4 / 10, hop = block / 4;
    std::vector<double> powers;
    if (n < block) {
        double sum = 0.0;
        for (double w : weighted) sum += w;
        powers.push_back(sum / block);  // a short sound counts as if padded with silence
        return powers;
    }
    // Running sums make each overlapping block a single subtraction.
    std::vector<double> prefix(n + 1, 0.0);
    for (long i = 0; i < n; i++) prefix[i + 1] = prefix[i] + weighted[i];
    for (long start = 0; start + block <= n; start += hop)
        powers.push_back((prefix[start + block] - prefix[start]) / block);
    return powers;
}

double toLufs(double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-20)); }

}  // namespace

double integratedLoudness(const Stereo& s) {
    std::vector<double> powers = blockPowers(s);
    auto gatedMean = [&](double gateLufs) {
        double sum = 0.0;
        long count = 0;
        for (double p : powers)
            if (toLufs(p) > gateLufs) {
                sum += p;
                count++;
            }
        return count ? sum / count : 0.0;
    };
    // The second gate sits 10 below the mean of the first pass: a mean of -14 drops blocks at -24
    // or lower, so quiet passages don't pull the result down.
    double relativeGate = toLufs(gatedMean(-70.0)) - 10.0;
    return toLufs(gatedMean(relativeGate));
}

double maxMomentaryLoudness(const Stereo& s) {
    std::vector<double> powers = blockPowers(s);
    // There is at least one block even for an empty sound, so the iterator is valid.
    return toLufs(*std::max_element(powers.begin(), powers.end()));
}

float peakOf(const Stereo& s) {
    float peak = 0.0f;
    for (long i = 0; i < s.frames(); i++) peak = std::max({peak, std::fabs(s.left[i]), std::fabs(s.right[i])});
    return peak;
}

double rmsDb(const Stereo& s) {
    double sum = 0.0;
    for (long i = 0; i < s.frames(); i++) sum += (double)s.left[i] * s.left[i] + (double)s.right[i] * s.right[i];
    // Averages over both channels' samples; the minimum of 1 avoids dividing by zero.
    return gainToDb(std::sqrt(sum / std::max(1L, 2 * s.frames())));
}

void applyGain(Stereo& s, float gain) {
    for (long i = 0; i < s.frames(); i++) {
        s.left[i] *= gain;
        s.right[i] *= gain;
    }
}

// Needs ceiling above threshold, since the curve divides by their difference. Left and right count
// separately in the result.
long softLimit(Stereo& s, float threshold, float ceiling) {
    long touched = 0;
    float room = ceiling - threshold;
    auto limit = [&](float& x) {
        float a = std::fabs(x);
        if (a <= threshold) return;
        touched++;
        // The curve leaves the threshold with slope 1, so there is no kink. With threshold 0.8 and
        // ceiling 1.0, a sample of 1.0 becomes about 0.952.
        float y = threshold + room * std::tanh((a - threshold) / room);
        x = x < 0.0f ? -y : y;
    };
    for (long i = 0; i < s.frames(); i++) {
        limit(s.left[i]);
        limit(s.right[i]);
    }
    return touched;
}
