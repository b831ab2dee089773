// The generated sound files, decoded the way the game decodes them (with
// libmpg123), checked against what the game needs and against the
// synthesiser that made them.
//
// VELMORA_GAME_DIR names the built game directory (default build/game).
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "effects.h"
#include "instruments.h"
#include "master.h"
#include "mp3.h"
#include "score.h"
#include "sounds.h"

namespace {

const std::string gameDir = [] {
    const char* dir = std::getenv("VELMORA_GAME_DIR");
    return std::string(dir && *dir ? dir : "build/game");
}();

enum Use { MUSIC, RAIN, CLICK, STRIKE, EVENT };

struct Expected {
    const char* path;
    Use use;
};

// Every sound file the game opens, by the names it uses.
const Expected FILES[] = {
    {"res/sound/interface.mp3", CLICK},
    {"res/sound/player_attack.mp3", STRIKE},
    {"res/sound/attack_mob.mp3", STRIKE},
    {"res/sound/Pixie Hollow.mp3", MUSIC},
    {"res/sound/Forest.mp3", MUSIC},
    {"res/sound/Castle.mp3", MUSIC},
    {"res/sound/Running out of Fuel3.mp3", MUSIC},
    {"res/sound/location(other sound)/rain.mp3", RAIN},
    {"res/sound/player/fast_attack_1.mp3", STRIKE},
    {"res/sound/player/fast_attack_2.mp3", STRIKE},
    {"res/sound/player/fast_attack_3.mp3", STRIKE},
    {"res/sound/player/heavy_attack_1.mp3", STRIKE},
    {"res/sound/player/heavy_attack_2.mp3", STRIKE},
    {"res/sound/player/heavy_attack_3.mp3", STRIKE},
    {"res/sound/enemy_hit.mp3", EVENT},
    {"res/sound/player/hurt.mp3", EVENT},
    {"res/sound/player/block.mp3", EVENT},
    {"res/sound/enemy_death.mp3", EVENT},
    {"res/sound/chest_open.mp3", EVENT},
    {"res/sound/gold_spent.mp3", EVENT},
    {"res/sound/level_up.mp3", EVENT},
};

struct Decoded {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    long reportedLength = 0;  // mpg123_length
    Stereo audio;
};

Decoded decodeFile(const std::string& path) {
    Decoded d;
    mpg123_handle* mh = mpg123_new(nullptr, nullptr);
    if (!mh) return d;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_QUIET, 0.0);
    int encoding = 0;
    if (mpg123_open(mh, path.c_str()) == MPG123_OK && mpg123_getformat(mh, &d.rate, &d.channels, &encoding) == MPG123_OK &&
        encoding == MPG123_ENC_FLOAT_32 && mpg123_scan(mh) == MPG123_OK) {
        d.reportedLength = (long)mpg123_length(mh);
        std::vector<float> buffer(16384);
        size_t bytes = 0;
        int status;
        while ((status = mpg123_read(mh, buffer.data(), buffer.size() * sizeof(float), &bytes)) == MPG123_OK ||
               status == MPG123_NEW_FORMAT || (status == MPG123_DONE && bytes > 0)) {
            size_t samples = bytes / sizeof(float);
            for (size_t i = 0; i + (size_t)d.channels <= samples; i += d.channels) {
                d.audio.left.push_back(buffer[i]);
                d.audio.right.push_back(buffer[i + (d.channels > 1 ? 1 : 0)]);
            }
            if (status == MPG123_DONE) break;
        }
        d.ok = status == MPG123_DONE || status == MPG123_OK;
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    return d;
}

// Each file is decoded once for all the tests.
const Decoded& decoded(const std::string& path) {
    static std::map<std::string, Decoded> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, decodeFile(gameDir + "/" + path)).first;
    return it->second;
}

// What the synthesiser makes for a file today, rendered once for all the tests.
const Stereo& rendered(const std::string& path) {
    static std::map<std::string, Stereo> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    for (const SoundAsset& a : soundAssets())
        if (a.path == path) return cache.emplace(path, renderFinished(a)).first->second;
    ADD_FAILURE() << "the synthesiser does not make " << path;
    static const Stereo none;
    return none;
}

float peakIn(const Stereo& s, long from, long to) {
    float peak = 0.0f;
    for (long i = std::max(0L, from); i < std::min(to, s.frames()); i++)
        peak = std::max({peak, std::fabs(s.left[i]), std::fabs(s.right[i])});
    return peak;
}

double rmsIn(const Stereo& s, long from, long to) {
    double sum = 0.0;
    for (long i = from; i < to; i++) sum += s.left[i] * s.left[i] + s.right[i] * s.right[i];
    return std::sqrt(sum / (2.0 * (to - from)));
}

// Signal-to-error ratio in dB of `got` against `want` over a frame range.
double matchDb(const Stereo& got, long gotFrom, const Stereo& want, long wantFrom, long count) {
    double signal = 0.0, error = 0.0;
    for (long i = 0; i < count; i++) {
        double l = want.left[wantFrom + i], r = want.right[wantFrom + i];
        double el = got.left[gotFrom + i] - l, er = got.right[gotFrom + i] - r;
        signal += l * l + r * r;
        error += el * el + er * er;
    }
    return 10.0 * std::log10((signal + 1e-12) / (error + 1e-12));
}

// The shift of `got` against `want` (within two MP3 frames either way, more
// than the encoder delay) at which a stretch of the two matches best.
long bestLag(const Stereo& got, const Stereo& want, long from, long count) {
    long best = 0;
    double bestScore = -1e300;
    for (long lag = -1152; lag <= 1152; lag++) {
        double dot = 0.0, energy = 1e-20;
        for (long i = from; i < from + count; i++) {
            long j = i + lag;
            if (j < 0 || j >= got.frames()) continue;
            dot += got.left[j] * want.left[i] + got.right[j] * want.right[i];
            energy += got.left[j] * got.left[j] + got.right[j] * got.right[j];
        }
        double score = dot / std::sqrt(energy);  // correlation, whatever the loudness there
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

// The jump from frame `a` to frame `b` against the largest step the music
// makes by itself just before `a`: a click shows as a jump far beyond it.
void expectSmoothJoin(const Stereo& s, long a, long b, const std::string& what) {
    float largest = 0.0f;
    for (long i = a - 2205; i < a; i++)
        largest = std::max({largest, std::fabs(s.left[i + 1] - s.left[i]), std::fabs(s.right[i + 1] - s.right[i])});
    float jump = std::max(std::fabs(s.left[b] - s.left[a]), std::fabs(s.right[b] - s.right[a]));
    EXPECT_LE(jump, largest * 1.5f + 0.002f) << what;
}

long framesOf(double seconds) { return std::lround(seconds * RATE); }

}  // namespace

TEST(SoundFiles, EveryFileDecodesAsStereoAt44100HzWithoutClipping) {
    for (const Expected& f : FILES) {
        SCOPED_TRACE(f.path);
        const Decoded& d = decoded(f.path);
        ASSERT_TRUE(d.ok) << "cannot decode";
        EXPECT_EQ(d.rate, RATE);
        EXPECT_EQ(d.channels, 2);
        EXPECT_EQ(d.reportedLength, d.audio.frames()) << "length and decoded frames differ";
        float peak = peakOf(d.audio);
        EXPECT_LT(peak, 0.99f) << "clips";
        EXPECT_GT(peak, 0.05f) << "nearly silent";
        double seconds = (double)d.audio.frames() / RATE;
        switch (f.use) {
        case MUSIC: EXPECT_GE(seconds, 60.0); break;
        case RAIN: EXPECT_GE(seconds, 30.0); break;
        case CLICK: EXPECT_LE(seconds, 0.5); break;
        case STRIKE: EXPECT_GT(seconds, 0.2); EXPECT_LE(seconds, 2.0); break;
        case EVENT: EXPECT_LE(seconds, 2.0); break;
        }
    }
}

TEST(SoundFiles, TheSynthesiserMakesExactlyTheGamesFiles) {
    std::set<std::string> expected, made;
    for (const Expected& f : FILES) expected.insert(f.path);
    for (const SoundAsset& a : soundAssets()) made.insert(a.path);
    EXPECT_EQ(made, expected);
}

// The encoder's delay and padding are in each file's tag, so decoding gives
// back exactly the rendered frames: the start and the end of every file are
// where the synthesiser put them, which the loops and the skipped effect
// starts depend on.
TEST(SoundFiles, DecodeToTheRenderedFramesExactly) {
    for (const Expected& f : FILES) {
        SCOPED_TRACE(f.path);
        const Decoded& d = decoded(f.path);
        ASSERT_TRUE(d.ok);
        const Stereo& want = rendered(f.path);
        ASSERT_EQ(d.audio.frames(), want.frames());
        // The encoder keeps tones close to the waveform but only the colour
        // of noise, so noisy stretches match less closely; two unrelated
        // signals would score -3 dB.
        EXPECT_GT(matchDb(d.audio, 0, want, 0, want.frames()), f.use == RAIN ? 6.0 : 15.0) << "whole file";
        long edge = std::min(4096L, want.frames() / 2);
        for (long from : {0L, want.frames() - edge}) {
            EXPECT_GT(matchDb(d.audio, from, want, from, edge), 6.0) << "frames from " << from;
            EXPECT_EQ(bestLag(d.audio, want, from, edge), 0) << "frames from " << from << " are shifted";
        }
    }
}

TEST(SoundFiles, AreByteIdenticalWhenMadeAgain) {
    for (const char* path : {"res/sound/attack_mob.mp3", "res/sound/player/heavy_attack_3.mp3", "res/sound/Pixie Hollow.mp3"}) {
        SCOPED_TRACE(path);
        std::ifstream in(gameDir + "/" + path, std::ios::binary);
        std::vector<unsigned char> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<unsigned char> again = encodeMp3(rendered(path), MP3_VBR_QUALITY);
        EXPECT_TRUE(onDisk == again);
    }
}

TEST(SoundFiles, MusicLoopsWithoutAClickOrAGap) {
    for (const Expected& f : FILES) {
        if (f.use != MUSIC) continue;
        SCOPED_TRACE(f.path);
        const Decoded& d = decoded(f.path);
        ASSERT_TRUE(d.ok);
        const Stereo& s = d.audio;
        long n = s.frames();
        // The end runs into the start as if the two were neighbours...
        expectSmoothJoin(s, n - 1, 0, "click at the loop point");
        // ...and neither side fades out or in: the music keeps going.
        double end = rmsIn(s, n - framesOf(0.25), n), start = rmsIn(s, 0, framesOf(0.25));
        EXPECT_GT(end, 0.01);
        EXPECT_GT(start, 0.01);
        EXPECT_LT(std::fabs(20.0 * std::log10(end / start)), 10.0);
    }
}

// The game jumps the rain back to its start 2000 frames before the end.
TEST(SoundFiles, RainLoopsSeamlesslyAtItsJumpPoint) {
    const Decoded& d = decoded("res/sound/location(other sound)/rain.mp3");
    ASSERT_TRUE(d.ok);
    const Stereo& s = d.audio;
    long jump = s.frames() - RAIN_JUMP_BEFORE_END;
    // What would play after the jump point is what plays from the start...
    EXPECT_GT(matchDb(s, jump, s, 0, RAIN_JUMP_BEFORE_END), 6.0);
    // ...so the frame before it flows straight into the first frame.
    expectSmoothJoin(s, jump - 1, 0, "rain jump");
    EXPECT_GT(rmsIn(s, jump - framesOf(1.0), jump), 0.5 * rmsIn(s, 0, framesOf(1.0)));
}

// The game starts its strike sounds at frame 1000, the hover click and the
// event sounds at 0: an event is heard the moment it happens.
TEST(SoundFiles, EffectsStrikeRightWhereTheGameStartsThem) {
    for (const Expected& f : FILES) {
        if (f.use == MUSIC || f.use == RAIN) continue;
        SCOPED_TRACE(f.path);
        const Decoded& d = decoded(f.path);
        ASSERT_TRUE(d.ok);
        float peak = peakOf(d.audio);
        if (f.use == CLICK) {
            EXPECT_GT(peakIn(d.audio, 0, framesOf(0.01)), 0.5f * peak);
        } else if (f.use == EVENT) {
            EXPECT_GT(peakIn(d.audio, 0, framesOf(0.01)), 0.05f) << "silent start";
            EXPECT_GT(peakIn(d.audio, 0, framesOf(0.06)), 0.3f * peak) << "late attack";
        } else {
            EXPECT_LT(peakIn(d.audio, 0, 900), 0.01f) << "sound in the part the game skips";
            EXPECT_GT(peakIn(d.audio, SKIPPED_FRAMES, SKIPPED_FRAMES + framesOf(0.1)), 0.3f * peak) << "late attack";
        }
    }
}

TEST(SoundFiles, LoudnessIsConsistent) {
    std::vector<double> music;
    for (const Expected& f : FILES) {
        SCOPED_TRACE(f.path);
        const Decoded& d = decoded(f.path);
        ASSERT_TRUE(d.ok);
        if (f.use == MUSIC) {
            music.push_back(integratedLoudness(d.audio));
            EXPECT_NEAR(music.back(), -16.0, 1.0);
        } else if (f.use == STRIKE) {
            EXPECT_GT(maxMomentaryLoudness(d.audio), -15.0) << "an effect should stand out of the music";
        } else if (f.use == EVENT) {
            EXPECT_GT(maxMomentaryLoudness(d.audio), -18.0) << "an event should be heard over the music";
            EXPECT_LT(maxMomentaryLoudness(d.audio), -12.0) << "an event should not drown the strikes";
        } else if (f.use == RAIN) {
            EXPECT_LT(integratedLoudness(d.audio), -20.0) << "the rain sits under the music";
        }
    }
    ASSERT_FALSE(music.empty());
    auto [low, high] = std::minmax_element(music.begin(), music.end());
    EXPECT_LT(*high - *low, 1.0);
}

namespace {

// Zero crossings per second: a rough measure of how high a sound sits.
double crossingsPerSecond(const Stereo& s) {
    long crossings = 0;
    for (long i = SKIPPED_FRAMES + 1; i < s.frames(); i++)
        if ((s.left[i - 1] < 0.0f) != (s.left[i] < 0.0f) && std::fabs(s.left[i]) > 0.003f) crossings++;
    return crossings * (double)RATE / (s.frames() - SKIPPED_FRAMES);
}

// Time from the start until 90 % of the energy has been heard.
double energySeconds(const Stereo& s) {
    double total = 0.0, sum = 0.0;
    for (long i = 0; i < s.frames(); i++) total += s.left[i] * s.left[i] + s.right[i] * s.right[i];
    for (long i = 0; i < s.frames(); i++) {
        sum += s.left[i] * s.left[i] + s.right[i] * s.right[i];
        if (sum >= 0.9 * total) return (double)(i - SKIPPED_FRAMES) / RATE;
    }
    return 0.0;
}

}  // namespace

// The quick combo swishes high and short; the heavy one sweeps lower and longer.
TEST(SoundFiles, HeavySwordSoundsAreLowerAndLongerThanFastOnes) {
    double fastestHeavy = 1e9, slowestFast = 0.0, lowestFast = 1e9, highestHeavy = 0.0;
    for (const char* path : {"res/sound/player/fast_attack_1.mp3", "res/sound/player/fast_attack_2.mp3",
                             "res/sound/player/fast_attack_3.mp3"}) {
        const Decoded& d = decoded(path);
        ASSERT_TRUE(d.ok) << path;
        slowestFast = std::max(slowestFast, energySeconds(d.audio));
        lowestFast = std::min(lowestFast, crossingsPerSecond(d.audio));
    }
    for (const char* path : {"res/sound/player/heavy_attack_1.mp3", "res/sound/player/heavy_attack_2.mp3",
                             "res/sound/player/heavy_attack_3.mp3"}) {
        const Decoded& d = decoded(path);
        ASSERT_TRUE(d.ok) << path;
        fastestHeavy = std::min(fastestHeavy, energySeconds(d.audio));
        highestHeavy = std::max(highestHeavy, crossingsPerSecond(d.audio));
    }
    EXPECT_LT(slowestFast, fastestHeavy);
    EXPECT_LT(highestHeavy, lowestFast);
}

namespace {

Stereo slice(const Stereo& s, long from, long to) {
    Stereo part(to - from, false);
    std::copy(s.left.begin() + from, s.left.begin() + to, part.left.begin());
    std::copy(s.right.begin() + from, s.right.begin() + to, part.right.begin());
    return part;
}

// Normalised correlation of two stretches of equal length: 1 for the same
// music, whatever its loudness.
double likeness(const Stereo& s, long a, long b, long count) {
    double ab = 0.0, aa = 1e-20, bb = 1e-20;
    for (long i = 0; i < count; i++) {
        ab += (double)s.left[a + i] * s.left[b + i] + (double)s.right[a + i] * s.right[b + i];
        aa += (double)s.left[a + i] * s.left[a + i] + (double)s.right[a + i] * s.right[a + i];
        bb += (double)s.left[b + i] * s.left[b + i] + (double)s.right[b + i] * s.right[b + i];
    }
    return ab / std::sqrt(aa * bb);
}

}  // namespace

// The game plays music at half volume by default, so -44 dB in the file is
// -50 dB in the room: below that for more than 2 ms reads as a gap.
TEST(SoundFiles, MusicNeverFallsSilent) {
    const float quiet = (float)dbToGain(-44.0);
    for (const Expected& f : FILES) {
        if (f.use != MUSIC) continue;
        SCOPED_TRACE(f.path);
        const Decoded& d = decoded(f.path);
        ASSERT_TRUE(d.ok);
        const Stereo& s = d.audio;
        long run = 0, longest = 0, at = 0;
        for (long i = 0; i < 2 * s.frames(); i++) {  // twice round: the loop seam counts too
            long k = i % s.frames();
            run = std::fabs(s.left[k]) < quiet && std::fabs(s.right[k]) < quiet ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                at = k;
            }
        }
        EXPECT_LE(longest, RATE * 2 / 1000) << "near silence ending at " << (double)at / RATE << " s";
    }
}

// A track plays for a whole level: two to three minutes with an arc whose
// sections rise and fall in loudness, and none of them heard twice unchanged.
TEST(SoundFiles, MusicHasAFormThatBuildsAndFalls) {
    for (const Expected& f : FILES) {
        if (f.use != MUSIC) continue;
        SCOPED_TRACE(f.path);
        const Stereo& s = rendered(f.path);
        double seconds = (double)s.frames() / RATE;
        EXPECT_GE(seconds, 120.0);
        EXPECT_LE(seconds, 180.0);
        std::vector<long> starts = s.sections;
        if (starts.size() < 6) {
            ADD_FAILURE() << "intro, build, peak, breakdown, return and more: " << starts.size() << " sections";
            continue;
        }
        starts.push_back(s.frames());
        std::vector<double> loudness;
        for (size_t i = 0; i + 1 < starts.size(); i++) loudness.push_back(integratedLoudness(slice(s, starts[i], starts[i + 1])));
        auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
        EXPECT_GT(*loudest - *quietest, 5.0) << "the sections hardly differ in loudness";
        EXPECT_GT(loudest - loudness.begin(), 1) << "the peak comes after a build";
        // Sections compared bar for bar from their starts: a repeat without
        // a change would score close to 1.
        for (size_t i = 0; i + 1 < starts.size(); i++)
            for (size_t j = i + 1; j + 1 < starts.size(); j++) {
                long count = std::min(starts[i + 1] - starts[i], starts[j + 1] - starts[j]);
                EXPECT_LT(likeness(s, starts[i], starts[j], count), 0.9) << "sections " << i << " and " << j;
            }
    }
}

// The sequencer and the loop mechanics under the music.

TEST(SoundScore, NotesReadPitchLengthAndAccent) {
    struct Case {
        const char* text;  // one bar of 4/4
        size_t index;      // the note looked at
        double beat, length;
        int pitch;
        float velocity;
    };
    const Case cases[] = {
        {"C4q rh.", 0, 0.0, 1.0, 60, 0.8f},  // middle C, a quarter
        {"F#5e. G5s rh.", 0, 0.0, 0.75, 78, 0.8f},
        {"F#5e. G5s rh.", 1, 0.75, 0.25, 79, 0.8f},
        {"rq Bb3h! rq", 0, 1.0, 2.0, 58, 1.0f},  // after a rest, accented
        {"A4hq ~q", 0, 0.0, 4.0, 69, 0.8f},      // lengths add up, a tie lengthens
        {"rt rt rt Eb6q rh", 0, 1.0, 1.0, 87, 0.8f},
        {"C5q D5 E5 F5", 3, 3.0, 1.0, 77, 0.8f},  // a missing length repeats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Note> ns = notes(c.text, 8.0, 4);
        ASSERT_LT(c.index, ns.size());
        const Note& n = ns[c.index];
        EXPECT_NEAR(n.beat, 8.0 + c.beat, 1e-9);
        EXPECT_NEAR(n.length, c.length, 1e-9);
        EXPECT_EQ(n.pitch, c.pitch);
        EXPECT_FLOAT_EQ(n.velocity, c.velocity);
    }
}

TEST(SoundScore, ABarThatDoesNotAddUpStopsTheBuild) {
    EXPECT_EXIT(notes("C4q D4q | E4w", 0.0, 4), testing::ExitedWithCode(1), "bar does not add up");
    EXPECT_EXIT(chords("F:h C:h G", 0.0, 4), testing::ExitedWithCode(1), "do not fill the bar");
    EXPECT_EXIT(chords("Fxyz", 0.0, 4), testing::ExitedWithCode(1), "unknown chord quality");
}

TEST(SoundScore, ChordsShareTheirBar) {
    std::vector<Chord> cs = chords("F | Bb:h C7/E:q", 0.0, 3);
    ASSERT_EQ(cs.size(), 3u);
    EXPECT_EQ(cs[0].root, 5);
    EXPECT_EQ(cs[0].tones, (std::vector<int>{0, 4, 7}));
    EXPECT_NEAR(cs[1].beat, 3.0, 1e-9);
    EXPECT_NEAR(cs[1].length, 2.0, 1e-9);
    EXPECT_EQ(cs[2].root, 0);
    EXPECT_EQ(cs[2].bass, 4);
    EXPECT_EQ(cs[2].tones, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_NEAR(cs[2].beat, 5.0, 1e-9);
    // Close voicing keeps every tone within the octave above `low`.
    EXPECT_EQ(voicing(cs[0], 60), (std::vector<int>{60, 65, 69}));  // F major over middle C: C F A
}

TEST(SoundScore, PatternsFollowTheChords) {
    std::vector<Chord> cs = chords("C | G/B", 0.0, 4);
    auto pitches = [](const std::vector<Note>& ns) {
        std::vector<int> p;
        for (const Note& n : ns) p.push_back(n.pitch);
        return p;
    };
    // R the bass note, - held on, O an octave up, . a rest; a slash chord
    // puts its own note in the bass.
    std::vector<Note> bass = bassLine(cs, "R-O.", 1.0, 36, 0.8f);
    EXPECT_EQ(pitches(bass), (std::vector<int>{36, 48, 47, 59}));
    EXPECT_NEAR(bass[0].length, 2.0, 1e-9);
    EXPECT_NEAR(bass[2].beat, 4.0, 1e-9);
    std::vector<Note> arp = arpeggio(cs, "0123", 1.0, 60, 0.8f);
    EXPECT_EQ(pitches(arp), (std::vector<int>{60, 64, 67, 72, 62, 67, 71, 74}));  // G voiced D G B
}

// What rings past the end of a loop is heard at its start, exactly as if
// the loop had been playing before: notes and the reverb alike.
TEST(SoundScore, ALoopWrapsItsTailsOntoItsStart) {
    Song song(120.0, 4, 4);
    long n = song.dry.frames();
    Part part{pulseLead(0.25f), 0.5f, 0.3f, 0.5f};
    std::vector<Note> late = {{15.5, 1.0, 69, 0.8f}};  // half of it lies past the end
    play(song, part, late);

    std::vector<float> note = renderNote(part.voice, midiToHz(69), song.seconds(part.gate), 0.8f);
    Stereo flat(3 * n, false);
    mixMono(flat, note, song.frameAt(15.5), part.gain, part.pan);
    ASSERT_GT((long)note.size() + song.frameAt(15.5), n + 1000);
    for (long i = 0; i < n; i += 97) {
        EXPECT_NEAR(song.dry.left[i], flat.left[i] + flat.left[i + n], 1e-6) << i;
        EXPECT_NEAR(song.dry.right[i], flat.right[i] + flat.right[i + n], 1e-6) << i;
    }

    // Three periods played through the room settle into what the looping
    // room gives for one.
    Stereo looped = reverb(song.send, ReverbSettings{});
    Stereo thrice(3 * n, false);
    for (int k = 0; k < 3; k++) mixStereo(thrice, song.send, k * n, 1.0f);
    Stereo steady = reverb(thrice, ReverbSettings{});
    float peak = peakOf(looped);
    ASSERT_GT(peak, 0.001f);
    for (long i = 0; i < n; i += 31) EXPECT_NEAR(looped.left[i], steady.left[2 * n + i], peak * 1e-3) << i;
}
