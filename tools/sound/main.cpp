// velmora_sound <gameDir>: synthesises every sound the game loads and
// writes it as MP3 under <gameDir>/res/sound/, then prints one line of
// measurements per file (length, peak, RMS, loudness) to check the mix by.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "master.h"
#include "mp3.h"
#include "sounds.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    Stereo audio;
    size_t bytes = 0;
    long limited = 0;
    double millis = 0.0;
    bool written = false;
};

bool writeFile(const fs::path& path, const std::vector<unsigned char>& data) {
    fs::create_directories(path.parent_path());
    // Write beside it and rename, so an interrupted build leaves no half file.
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write((const char*)data.data(), (std::streamsize)data.size());
        if (!out) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

// The first frame at which the sound reaches -40 dBFS.
long onsetFrame(const Stereo& s) {
    for (long i = 0; i < s.frames(); i++)
        if (std::fabs(s.left[i]) > 0.01f || std::fabs(s.right[i]) > 0.01f) return i;
    return -1;
}

void report(const SoundAsset& a, const Result& r) {
    const Stereo& s = r.audio;
    double loudness = a.kind == SoundKind::Effect ? maxMomentaryLoudness(s) : integratedLoudness(s);
    std::printf("%-44s %8.2f s %8ld fr  peak %6.1f dBFS  rms %6.1f dB  %6.1f LUFS%s  %5zu KB  %5.0f ms",
                a.path.c_str(), (double)s.frames() / RATE, s.frames(), gainToDb(peakOf(s)), rmsDb(s), loudness,
                a.kind == SoundKind::Effect ? " max" : "    ", r.bytes / 1024, r.millis);
    if (a.kind == SoundKind::Effect) std::printf("  onset %ld", onsetFrame(s));
    if (r.limited) std::printf("  limited %ld", r.limited);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <gameDir>\n", argv[0]);
        return 2;
    }
    fs::path gameDir = argv[1];
    const std::vector<SoundAsset>& assets = soundAssets();
    std::vector<Result> results(assets.size());

    // Files are independent, so they are made in parallel; each one's bytes
    // depend only on its own source.
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < assets.size(); i = next++) {
            auto start = std::chrono::steady_clock::now();
            Result& r = results[i];
            r.audio = renderFinished(assets[i], &r.limited);
            std::vector<unsigned char> mp3 = encodeMp3(r.audio, MP3_VBR_QUALITY);
            r.bytes = mp3.size();
            r.written = writeFile(gameDir / assets[i].path, mp3);
            r.millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    };
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; t++) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    int failed = 0;
    for (size_t i = 0; i < assets.size(); i++) {
        if (!results[i].written) {
            std::fprintf(stderr, "velmora_sound: cannot write %s\n", (gameDir / assets[i].path).c_str());
            failed++;
            continue;
        }
        report(assets[i], results[i]);
    }
    return failed ? 1 : 0;
}
