#include "score.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "instruments.h"

namespace {

// A mistake in a score should stop the build, not ship a song out of time.
[[noreturn]] void scoreError(const char* text, const char* at, const char* what) {
    std::fprintf(stderr, "score error: %s at offset %d in \"%.60s\"\n", what, (int)(at - text), text);
    std::exit(1);
}

int pitchClass(char letter) {
    static const int classes[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return classes[letter - 'A'];
}

// Reads an accidental after a note letter; returns the change in semitones.
int accidental(const char*& p) {
    if (*p == '#') { p++; return 1; }
    if (*p == 'b') { p++; return -1; }
    return 0;
}

// Reads length letters ("q", "q.", "hq"); returns 0 when there are none.
double lengthOf(const char*& p) {
    double total = 0.0;
    while (*p && std::strchr("whqest", *p)) {
        double len = 0.0;
        switch (*p) {
        case 'w': len = 4.0; break;
        case 'h': len = 2.0; break;
        case 'q': len = 1.0; break;
        case 'e': len = 0.5; break;
        case 's': len = 0.25; break;
        case 't': len = 1.0 / 3.0; break;
        }
        p++;
        if (*p == '.') {
            len *= 1.5;
            p++;
        }
        total += len;
    }
    return total;
}

bool onBarLine(double beats, int beatsPerBar) {
    double bars = beats / beatsPerBar;
    return std::fabs(bars - std::round(bars)) < 1e-6;
}

}  // namespace

std::vector<Note> notes(const std::string& score, double startBeat, int beatsPerBar) {
    const char* text = score.c_str();
    std::vector<Note> out;
    double beat = 0.0, len = 1.0;
    const char* p = text;
    while (*p) {
        if (std::isspace((unsigned char)*p)) { p++; continue; }
        const char* token = p;
        if (*p == '|') {
            if (!onBarLine(beat, beatsPerBar)) scoreError(text, token, "bar does not add up");
            p++;
            continue;
        }
        if (*p == 'r' || *p == '~') {
            char kind = *p++;
            double l = lengthOf(p);
            if (l > 0.0) len = l;
            if (kind == '~') {
                if (out.empty()) scoreError(text, token, "tie without a note");
                out.back().length += len;
            }
            beat += len;
            continue;
        }
        if (*p < 'A' || *p > 'G') scoreError(text, token, "expected a note");
        int pc = pitchClass(*p++);
        pc += accidental(p);
        if (!std::isdigit((unsigned char)*p)) scoreError(text, token, "expected an octave");
        int octave = *p++ - '0';
        double l = lengthOf(p);
        if (l > 0.0) len = l;
        float velocity = 0.8f;
        if (*p == '!') {
            velocity = 1.0f;
            p++;
        }
        if (*p && !std::isspace((unsigned char)*p) && *p != '|') scoreError(text, p, "unexpected character");
        out.push_back({startBeat + beat, len, 12 * (octave + 1) + pc, velocity});
        beat += len;
    }
    if (!onBarLine(beat, beatsPerBar)) scoreError(text, p, "last bar does not add up");
    return out;
}

namespace {

struct Quality {
    const char* name;
    std::vector<int> tones;
};

const std::vector<int>& qualityTones(const std::string& q, const char* text, const char* at) {
    static const std::vector<Quality> table = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},    {"maj7", {0, 4, 7, 11}},  {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},      {"dim", {0, 3, 6}},       {"aug", {0, 4, 8}},
        {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}}, {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},     {"5", {0, 7}},            {"dim7", {0, 3, 6, 9}},
    };
    for (const Quality& x : table)
        if (q == x.name) return x.tones;
    scoreError(text, at, "unknown chord quality");
}

}  // namespace

std::vector<Chord> chords(const std::string& score, double startBeat, int beatsPerBar) {
    const char* text = score.c_str();
    std::vector<Chord> out;
    const char* p = text;
    double barStart = 0.0;
    while (true) {
        // One bar: the tokens up to the next bar line.
        std::vector<Chord> bar;
        std::vector<bool> given;
        double givenBeats = 0.0;
        while (*p && *p != '|') {
            if (std::isspace((unsigned char)*p)) { p++; continue; }
            const char* token = p;
            if (*p < 'A' || *p > 'G') scoreError(text, token, "expected a chord");
            Chord c{};
            c.root = pitchClass(*p++);
            c.root = (c.root + accidental(p) + 12) % 12;
            std::string quality;
            while (*p && !std::isspace((unsigned char)*p) && *p != '|' && *p != '/' && *p != ':') quality += *p++;
            c.tones = qualityTones(quality, text, token);
            c.bass = c.root;
            if (*p == '/') {
                p++;
                if (*p < 'A' || *p > 'G') scoreError(text, p, "expected a bass note");
                c.bass = pitchClass(*p++);
                c.bass = (c.bass + accidental(p) + 12) % 12;
            }
            bool hasLength = false;
            if (*p == ':') {
                p++;
                c.length = lengthOf(p);
                if (c.length <= 0.0) scoreError(text, p, "expected a length");
                givenBeats += c.length;
                hasLength = true;
            }
            bar.push_back(c);
            given.push_back(hasLength);
        }
        if (!bar.empty()) {
            int shared = 0;
            for (bool g : given) shared += g ? 0 : 1;
            double rest = beatsPerBar - givenBeats;
            if (rest < -1e-6 || (shared == 0 && std::fabs(rest) > 1e-6) || (shared > 0 && rest <= 1e-6))
                scoreError(text, p, "chord lengths do not fill the bar");
            double beat = barStart;
            for (size_t i = 0; i < bar.size(); i++) {
                if (!given[i]) bar[i].length = rest / shared;
                bar[i].beat = startBeat + beat;
                beat += bar[i].length;
                out.push_back(bar[i]);
            }
            barStart += beatsPerBar;
        }
        if (!*p) break;
        p++;  // the bar line
    }
    return out;
}

std::vector<Hit> hits(const std::string& grid, double startBeat, double stepBeats) {
    std::vector<Hit> out;
    int step = 0;
    for (const char* p = grid.c_str(); *p; p++) {
        float v = 0.0f;
        switch (*p) {
        case 'X': v = 1.0f; break;
        case 'x': v = 0.75f; break;
        case 'o': v = 0.45f; break;
        case '.': break;
        default: continue;  // bar lines and spaces only help the eye
        }
        if (v > 0.0f) out.push_back({startBeat + step * stepBeats, v});
        step++;
    }
    return out;
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += text;
    return out;
}

std::vector<int> voicing(const Chord& c, int low) {
    std::vector<int> v;
    for (int t : c.tones) {
        int pitch = low + ((c.root + t - low) % 12 + 12) % 12;
        if (t >= 12) pitch += 12;  // added ninths stay above the chord
        v.push_back(pitch);
    }
    for (size_t i = 1; i < v.size(); i++)
        for (size_t j = i; j > 0 && v[j] < v[j - 1]; j--) std::swap(v[j], v[j - 1]);
    return v;
}

namespace {

// The chord sounding at a beat (the last one starting at or before it).
const Chord* chordAt(const std::vector<Chord>& cs, double beat) {
    const Chord* found = nullptr;
    for (const Chord& c : cs)
        if (c.beat <= beat + 1e-9 && beat < c.beat + c.length - 1e-9) found = &c;
    return found;
}

double firstBeat(const std::vector<Chord>& cs) { return cs.empty() ? 0.0 : cs.front().beat; }
double lastBeat(const std::vector<Chord>& cs) { return cs.empty() ? 0.0 : cs.back().beat + cs.back().length; }

}  // namespace

std::vector<Note> arpeggio(const std::vector<Chord>& cs, const char* pattern, double step, int low, float velocity) {
    std::vector<Note> out;
    int n = (int)std::strlen(pattern);
    long first = std::lround(firstBeat(cs) / step), last = std::lround(lastBeat(cs) / step);
    for (long k = first; k < last; k++) {
        char symbol = pattern[k % n];
        double beat = k * step;
        const Chord* c = chordAt(cs, beat);
        if (!c || !std::isdigit((unsigned char)symbol)) continue;
        std::vector<int> v = voicing(*c, low);
        int i = symbol - '0';
        int pitch = v[i % v.size()] + 12 * (i / (int)v.size());
        out.push_back({beat, step, pitch, velocity});
    }
    return out;
}

std::vector<Note> held(const std::vector<Chord>& cs, int low, float velocity) {
    std::vector<Note> out;
    for (const Chord& c : cs)
        for (int pitch : voicing(c, low)) out.push_back({c.beat, c.length, pitch, velocity});
    return out;
}

std::vector<Note> bassLine(const std::vector<Chord>& cs, const char* pattern, double step, int low, float velocity) {
    std::vector<Note> out;
    int n = (int)std::strlen(pattern);
    long first = std::lround(firstBeat(cs) / step), last = std::lround(lastBeat(cs) / step);
    const Chord* sounding = nullptr;  // the chord of the note still held, if any
    for (long k = first; k < last; k++) {
        char symbol = pattern[k % n];
        double beat = k * step;
        const Chord* c = chordAt(cs, beat);
        if (!c) continue;
        if (symbol == '-' && c == sounding) {
            out.back().length += step;
            continue;
        }
        sounding = nullptr;
        int bass = low + ((c->bass - low) % 12 + 12) % 12;
        int root = low + ((c->root - low) % 12 + 12) % 12;
        int pitch;
        switch (symbol) {
        case 'R': pitch = bass; break;
        case 'O': pitch = bass + 12; break;
        case 'F': pitch = root + 7; break;
        case 'T': pitch = root + c->tones[1 % c->tones.size()]; break;
        case '-': pitch = bass; break;  // a held note across a chord change restarts
        default: continue;
        }
        out.push_back({beat, step, pitch, velocity});
        sounding = c;
    }
    return out;
}

std::vector<Note> transposed(std::vector<Note> ns, int semitones) {
    for (Note& n : ns) n.pitch += semitones;
    return ns;
}

Song::Song(double tempo, int perBar, int barCount)
    : bpm(tempo), beatsPerBar(perBar), bars(barCount) {
    long n = frameAt(bar(barCount));
    dry = Stereo(n, true);
    send = Stereo(n, true);
}

long Song::frameAt(double beat) const { return std::lround(seconds(beat) * RATE); }

void play(Song& song, const Part& part, const std::vector<Note>& ns) {
    for (const Note& n : ns) {
        std::vector<float> mono = renderNote(part.voice, midiToHz(n.pitch), song.seconds(n.length * part.gate), n.velocity);
        long start = song.frameAt(n.beat);
        mixMono(song.dry, mono, start, part.gain, part.pan);
        if (part.reverb > 0.0f) mixMono(song.send, mono, start, part.gain * part.reverb, part.pan);
    }
}

void playDrum(Song& song, Drum drum, const std::vector<Hit>& hs, float gain, float pan, float reverb, double pitchHz) {
    // A few takes of the hit, used in turn: the noise differs from hit to
    // hit without rendering every one of hundreds of hats.
    const int TAKES = 4;
    std::vector<float> takes[TAKES];
    for (int k = 0; k < TAKES; k++) takes[k] = renderDrum(drum, 1.0f, pitchHz, hashSeed((uint32_t)drum + 1, (uint32_t)k));
    for (size_t i = 0; i < hs.size(); i++) {
        const std::vector<float>& take = takes[i % TAKES];
        long start = song.frameAt(hs[i].beat);
        mixMono(song.dry, take, start, gain * hs[i].velocity, pan);
        if (reverb > 0.0f) mixMono(song.send, take, start, gain * hs[i].velocity * reverb, pan);
    }
}

Stereo finish(const Song& song, const ReverbSettings& room) {
    Stereo out = song.dry;
    out.sections = song.sections;
    Stereo wet = reverb(song.send, room);
    for (long i = 0; i < out.frames(); i++) {
        out.left[i] += wet.left[i];
        out.right[i] += wet.right[i];
    }
    return out;
}

void playStringBed(Song& song, std::initializer_list<const std::vector<Chord>*> sections, int low) {
    std::vector<Chord> everything;
    for (const std::vector<Chord>* h : sections) append(everything, *h);
    Part bed{strings(), 0.035f, 0.0f, 0.5f};
    bed.voice.cutoff = 800.0f;
    play(song, bed, held(everything, low, 0.6f));
}
