// The real sound layer, heard through OpenAL Soft's wave writer: the test
// points OpenAL at a config of its own that sends the mix to a WAV file and
// then reads back what would have come out of the speakers.
//
// The test files are one-second chirps whose pitch rises linearly, so the
// pitch heard in a stretch of the mix tells which part of the file played.
#include "platform/audio.h"

#include <gtest/gtest.h>
#include <lame/lame.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

const int RATE = 44100;  // of the mix and of most test files
const double LOW_HZ = 300.0;
const double HIGH_HZ = 2100.0;
const double PI = 3.14159265358979323846;

std::string dir;
std::string wavPath;
std::string monoPath;    // 1 s, mono, 44.1 kHz
std::string stereoPath;  // 1 s, stereo, 44.1 kHz
std::string lowRatePath; // 1 s, stereo, 22.05 kHz

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void writeFile(const std::string& path, const void* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (size > 0) fwrite(data, 1, size, f);
    fclose(f);
}

// A one-second chirp from LOW_HZ to HIGH_HZ, encoded with a LAME info tag so
// the decoder knows the exact sample count.
void writeChirp(const std::string& path, int channels, int rate) {
    std::vector<short> pcm(static_cast<size_t>(rate) * channels);
    double phase = 0.0;
    for (int i = 0; i < rate; i++) {
        double t = static_cast<double>(i) / rate;
        short v = static_cast<short>(12000.0 * std::sin(phase));
        phase += 2.0 * PI * (LOW_HZ + (HIGH_HZ - LOW_HZ) * t) / rate;
        for (int c = 0; c < channels; c++) pcm[static_cast<size_t>(i) * channels + c] = v;
    }
    lame_t lame = lame_init();
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 5);
    ASSERT_EQ(lame_init_params(lame), 0);
    std::vector<unsigned char> mp3(pcm.size() * 2 + 16384);
    int n = channels == 1 ? lame_encode_buffer(lame, pcm.data(), pcm.data(), rate, mp3.data(), static_cast<int>(mp3.size()))
                          : lame_encode_buffer_interleaved(lame, pcm.data(), rate, mp3.data(), static_cast<int>(mp3.size()));
    ASSERT_GE(n, 0);
    int m = lame_encode_flush(lame, mp3.data() + n, static_cast<int>(mp3.size()) - n);
    ASSERT_GE(m, 0);
    mp3.resize(static_cast<size_t>(n + m));
    // The first frame was a placeholder for the info tag.
    unsigned char tag[2880];
    size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    ASSERT_GT(tagSize, 0u);
    ASSERT_LE(tagSize, mp3.size());
    std::copy(tag, tag + tagSize, mp3.begin());
    lame_close(lame);
    writeFile(path, mp3.data(), mp3.size());
}

// The mix written so far, as interleaved stereo 16-bit frames.
struct Mix {
    std::vector<short> samples;
    long frames() const { return static_cast<long>(samples.size() / 2); }
    short left(long frame) const { return samples[static_cast<size_t>(frame) * 2]; }
};

long wavDataOffset = -1;

Mix readMix() {
    Mix mix;
    FILE* f = fopen(wavPath.c_str(), "rb");
    if (!f) return mix;
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    fclose(f);
    // The writer fills in the chunk sizes only when the device closes, so
    // take everything after the data chunk's header.
    if (wavDataOffset < 0) {
        for (size_t at = 12; at + 8 <= bytes.size();) {
            unsigned size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 | static_cast<unsigned>(bytes[at + 7]) << 24;
            if (std::equal(bytes.begin() + at, bytes.begin() + at + 4, "fmt ")) {
                int channels = bytes[at + 10] | bytes[at + 11] << 8;
                int bits = bytes[at + 22] | bytes[at + 23] << 8;
                EXPECT_EQ(channels, 2);
                EXPECT_EQ(bits, 16);
            }
            if (std::equal(bytes.begin() + at, bytes.begin() + at + 4, "data")) {
                wavDataOffset = static_cast<long>(at + 8);
                break;
            }
            at += 8 + size;
        }
    }
    if (wavDataOffset < 0 || bytes.size() < static_cast<size_t>(wavDataOffset)) return mix;
    size_t count = (bytes.size() - wavDataOffset) / 4 * 2;
    mix.samples.resize(count);
    std::copy(bytes.begin() + wavDataOffset, bytes.begin() + wavDataOffset + count * 2,
              reinterpret_cast<unsigned char*>(mix.samples.data()));
    return mix;
}

// How many frames of mix have been written: a time stamp on the mix.
long mixMark() {
    struct stat st;
    if (stat(wavPath.c_str(), &st) != 0 || wavDataOffset < 0) return 0;
    return (static_cast<long>(st.st_size) - wavDataOffset) / 4;
}

long ms(double milliseconds) { return static_cast<long>(milliseconds * RATE / 1000.0); }

int peak(const Mix& mix, long from, long to) {
    int p = 0;
    for (long i = from * 2; i < to * 2 && i < static_cast<long>(mix.samples.size()); i++)
        p = std::max(p, std::abs(static_cast<int>(mix.samples[static_cast<size_t>(i)])));
    return p;
}

// Which second of the chirp plays at `from`: its pitch by zero crossings.
double heardFileTime(const Mix& mix, long from) {
    const long window = 2048;
    if (from < 0 || from + window > mix.frames()) return -1.0;
    int crossings = 0;
    for (long i = from + 1; i < from + window; i++)
        if ((mix.left(i - 1) < 0) != (mix.left(i) < 0)) crossings++;
    double hz = crossings / 2.0 * RATE / window;
    return (hz - LOW_HZ) / (HIGH_HZ - LOW_HZ);
}

// The longest stretch of near-silence in [from, to), in frames.
long longestQuiet(const Mix& mix, long from, long to) {
    long longest = 0;
    long run = 0;
    for (long i = from; i < to && i < mix.frames(); i++) {
        run = std::abs(mix.left(i)) < 300 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

class RealAudio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/velmora_audio_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        wavPath = dir + "/mix.wav";
        std::string conf = "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
                           "[wave]\nfile = " + wavPath + "\n";
        writeFile(dir + "/alsoft.conf", conf.data(), conf.size());
        setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        monoPath = dir + "/mono.mp3";
        stereoPath = dir + "/stereo.mp3";
        lowRatePath = dir + "/low.mp3";
        writeChirp(monoPath, 1, RATE);
        writeChirp(stereoPath, 2, RATE);
        writeChirp(lowRatePath, 2, RATE / 2);
        ASSERT_TRUE(audioOpenDevice());
        ASSERT_TRUE(audioDeviceOpen());
        sleepMs(50);
        readMix();  // finds where the samples start
        ASSERT_GE(wavDataOffset, 0) << "no WAV at " << wavPath;
    }
    // The device stays open to the end of the process, as in the game; the
    // WAV file goes with the folder.
    static void TearDownTestSuite() {
        for (const std::string& f : {wavPath, monoPath, stereoPath, lowRatePath, dir + "/alsoft.conf", dir + "/text.mp3",
                                     dir + "/empty.mp3"})
            unlink(f.c_str());
        rmdir(dir.c_str());
    }
};

TEST_F(RealAudio, OpensWithExactLengthsAndRefusesWhatItCannotDecode) {
    struct Case {
        const std::string* path;
        int length;
    } cases[] = {{&monoPath, RATE}, {&stereoPath, RATE}, {&lowRatePath, RATE / 2}};
    for (const Case& c : cases) {
        AudioStream* s = audioOpenStream(c.path->c_str());
        ASSERT_NE(s, nullptr) << *c.path;
        EXPECT_EQ(audioGetLength(s), c.length) << *c.path;
        EXPECT_EQ(audioGetPosition(s), 0);
        EXPECT_FALSE(audioIsPlaying(s));
    }

    const char text[] = "ID3 this is not an mp3 at all\n";
    writeFile(dir + "/text.mp3", text, sizeof text - 1);
    writeFile(dir + "/empty.mp3", "", 0);
    for (const std::string& bad : {dir + "/missing.mp3", dir + "/text.mp3", dir + "/empty.mp3", dir})
        EXPECT_EQ(audioOpenStream(bad.c_str()), nullptr) << bad;
    EXPECT_EQ(audioOpenStream(nullptr), nullptr);

    audioPlay(nullptr);
    audioStop(nullptr);
    audioSetRepeat(nullptr, true);
    audioSetVolume(nullptr, 0.5f);
    audioSetPosition(nullptr, 100);
    EXPECT_EQ(audioGetLength(nullptr), 0);
    EXPECT_EQ(audioGetPosition(nullptr), 0);
    EXPECT_FALSE(audioIsPlaying(nullptr));
}

TEST_F(RealAudio, PlaysTheFileInOrderAndStopsAtItsEnd) {
    AudioStream* s = audioOpenStream(monoPath.c_str());
    ASSERT_NE(s, nullptr);
    long start = mixMark();
    audioPlay(s);
    sleepMs(300);
    int early = audioGetPosition(s);
    long earlyMark = mixMark();
    audioPlay(s);  // already playing: must not restart
    sleepMs(300);
    int later = audioGetPosition(s);
    long laterMark = mixMark();
    EXPECT_TRUE(audioIsPlaying(s));
    EXPECT_NEAR(early, RATE * 0.3, RATE * 0.1);
    EXPECT_NEAR(later - early, RATE * 0.3, RATE * 0.1);

    sleepMs(600);
    EXPECT_FALSE(audioIsPlaying(s));
    EXPECT_EQ(audioGetPosition(s), 0);  // rewound for the next play
    long endMark = mixMark();
    sleepMs(150);

    Mix mix = readMix();
    // The reported positions are what was heard at those moments.
    EXPECT_NEAR(heardFileTime(mix, earlyMark - ms(50)), early / double(RATE), 0.1);
    EXPECT_NEAR(heardFileTime(mix, laterMark - ms(50)), later / double(RATE), 0.1);
    EXPECT_LT(longestQuiet(mix, start + ms(60), laterMark), ms(2)) << "a gap while playing";
    EXPECT_LT(peak(mix, endMark + ms(20), endMark + ms(140)), 50) << "still sounding after the end";
}

TEST_F(RealAudio, SetPositionChoosesWherePlayStartsAndJumpsWhilePlaying) {
    AudioStream* s = audioOpenStream(monoPath.c_str());
    ASSERT_NE(s, nullptr);
    audioSetPosition(s, -5);
    EXPECT_EQ(audioGetPosition(s), 0);
    audioSetPosition(s, 10 * RATE);
    EXPECT_EQ(audioGetPosition(s), RATE);
    audioSetPosition(s, RATE * 6 / 10);
    EXPECT_EQ(audioGetPosition(s), RATE * 6 / 10);
    EXPECT_FALSE(audioIsPlaying(s));

    audioPlay(s);
    int first = audioGetPosition(s);
    EXPECT_GE(first, RATE * 6 / 10);
    EXPECT_LT(first, RATE * 6 / 10 + ms(40));
    sleepMs(150);
    long beforeJump = mixMark();
    audioSetPosition(s, RATE / 10);
    int jumped = audioGetPosition(s);
    EXPECT_GE(jumped, RATE / 10);
    EXPECT_LT(jumped, RATE / 10 + ms(40));
    sleepMs(200);
    EXPECT_NEAR(audioGetPosition(s), RATE * 0.3, RATE * 0.1);
    long afterJump = mixMark();

    audioStop(s);
    EXPECT_FALSE(audioIsPlaying(s));
    EXPECT_EQ(audioGetPosition(s), 0);

    Mix mix = readMix();
    EXPECT_NEAR(heardFileTime(mix, beforeJump - ms(100)), 0.67, 0.1);
    EXPECT_NEAR(heardFileTime(mix, afterJump - ms(100)), 0.2, 0.1);
}

TEST_F(RealAudio, RepeatingStreamLoopsSeamlesslyUntilRepeatIsTurnedOff) {
    AudioStream* s = audioOpenStream(monoPath.c_str());
    ASSERT_NE(s, nullptr);
    audioSetRepeat(s, true);
    audioSetPosition(s, RATE * 6 / 10);
    long start = mixMark();
    audioPlay(s);
    sleepMs(700);  // through the end and 0.3 s into the next round
    EXPECT_TRUE(audioIsPlaying(s));
    int wrapped = audioGetPosition(s);
    long wrappedMark = mixMark();
    // on a busy machine the sleep runs long: judge by what the device has
    // mixed since the start, not by the clock
    long played = RATE * 6 / 10 + (wrappedMark - start);
    ASSERT_GT(played, audioGetLength(s)) << "the end was not reached";
    EXPECT_NEAR(wrapped, played % audioGetLength(s), RATE * 0.1);

    // Close to the end the start of the next round is already on its way;
    // without repeat the stream must still end at the end.
    audioSetPosition(s, RATE * 95 / 100);
    audioSetRepeat(s, false);
    sleepMs(300);
    EXPECT_FALSE(audioIsPlaying(s));

    Mix mix = readMix();
    EXPECT_NEAR(heardFileTime(mix, wrappedMark - ms(50)), wrapped / double(RATE), 0.1);
    EXPECT_LT(longestQuiet(mix, start + ms(60), wrappedMark), ms(2)) << "a gap at the loop";
    audioStop(s);
}

TEST_F(RealAudio, VolumeZeroIsSilentAndStreamsPlayTogether) {
    AudioStream* a = audioOpenStream(monoPath.c_str());
    AudioStream* b = audioOpenStream(stereoPath.c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    audioSetVolume(a, 0.0f);
    audioSetVolume(b, -0.001f);  // a fade that overshoots
    audioPlay(a);
    audioPlay(b);
    long quietFrom = mixMark();
    sleepMs(250);
    long quietTo = mixMark();
    EXPECT_TRUE(audioIsPlaying(a));
    EXPECT_TRUE(audioIsPlaying(b));
    EXPECT_GT(audioGetPosition(a), ms(150));
    EXPECT_GT(audioGetPosition(b), ms(150));

    audioSetVolume(b, 1.0f);
    sleepMs(50);
    long loudFrom = mixMark();
    sleepMs(150);
    long loudTo = mixMark();
    audioStop(a);
    audioStop(b);

    Mix mix = readMix();
    EXPECT_LT(peak(mix, quietFrom + ms(30), quietTo), 50);
    EXPECT_GT(peak(mix, loudFrom, loudTo), 4000);
}

// Without an output the device does not open and no stream can be made. Run
// in a fresh process so the wave writer of the other tests is not yet loaded.
TEST(AudioDevice, MissingOutputFailsToOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-output", 1);
            unsetenv("ALSOFT_CONF");
            bool opened = audioOpenDevice();
            bool stream = audioOpenStream("/dev/null") != nullptr;
            std::exit(opened || audioDeviceOpen() || stream ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The process may end at any moment, with streams playing.
TEST(AudioDevice, ExitWhilePlayingIsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 1);
            unsetenv("ALSOFT_CONF");
            if (!audioOpenDevice()) std::exit(2);
            char folder[] = "/tmp/velmora_audio_XXXXXX";
            if (!mkdtemp(folder)) std::exit(4);
            std::string path = std::string(folder) + "/chirp.mp3";
            writeChirp(path, 2, RATE);
            AudioStream* s = audioOpenStream(path.c_str());
            unlink(path.c_str());  // the open stream keeps reading it
            rmdir(folder);
            audioSetRepeat(s, true);
            audioPlay(s);
            sleepMs(30);
            std::exit(s ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
