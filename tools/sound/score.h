// A tiny sequencer: music written as text, turned into notes and rendered
// into a looping song.
//
// Melody text: "C5q E5e. F#5s | G5h rq ~e"
//   pitch = letter, optional # or b, octave (C4 is middle C);
//   length = w h q e s (4, 2, 1, 1/2, 1/4 beats) or t (a triplet eighth),
//   each optionally dotted, several letters add up ("hq" = 3 beats);
//   a missing length repeats the previous one; '!' after a note accents it;
//   r = rest, ~ = tie (lengthens the previous note), | = bar line (checked).
// Chord text: "F | Dm | Bb:h C:q | C7/E" - one bar between bar lines,
//   the chords of a bar share it evenly unless given a length after ':'.
// Drum grid: one character per step, X loud, x normal, o soft, . nothing.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "synth.h"

struct Note {
    double beat;
    double length;  // beats
    int pitch;      // MIDI note number
    float velocity;
};

struct Chord {
    double beat;
    double length;
    int root;                // pitch class 0..11
    int bass;                // pitch class of the lowest note (slash chords)
    std::vector<int> tones;  // semitones above the root, 0 first
};

struct Hit {
    double beat;
    float velocity;
};

std::vector<Note> notes(const std::string& text, double startBeat, int beatsPerBar);
std::vector<Chord> chords(const std::string& text, double startBeat, int beatsPerBar);
std::vector<Hit> hits(const std::string& grid, double startBeat, double stepBeats);
std::string repeat(const std::string& text, int times);

// Chord tones laid out close together within an octave from `low` upwards,
// so that one chord moves smoothly to the next.
std::vector<int> voicing(const Chord& c, int low);

// Pattern digits index the voicing, climbing an octave past its last tone;
// '.' is a rest. The pattern runs on the song's step grid.
std::vector<Note> arpeggio(const std::vector<Chord>& cs, const char* pattern, double step, int low, float velocity);
// The chord tones held for the length of each chord.
std::vector<Note> held(const std::vector<Chord>& cs, int low, float velocity);
// R bass note, O its octave, F the fifth, T the third, - hold, . rest.
std::vector<Note> bassLine(const std::vector<Chord>& cs, const char* pattern, double step, int low, float velocity);

template <class T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}
std::vector<Note> transposed(std::vector<Note> ns, int semitones);

struct Part {
    Voice voice;
    float gain = 0.3f;
    float pan = 0.0f;     // -1 left .. 1 right
    float reverb = 0.2f;  // send level
    float gate = 0.95f;   // part of each note's length that is held
};

// The same instrument at another dynamic: sections build and fall back by
// playing their parts louder or softer, not only by adding and removing them.
inline Part at(Part p, float level) {
    p.gain *= level;
    return p;
}

struct Song {
    double bpm;
    int beatsPerBar;
    int bars;
    Stereo dry, send;
    std::vector<long> sections;
    Song(double bpm, int beatsPerBar, int bars);
    double bar(int n) const { return (double)n * beatsPerBar; }  // first beat of bar n, from 0
    // Marks where a section of the form starts and returns its first beat.
    double section(int firstBar) {
        sections.push_back(frameAt(bar(firstBar)));
        return bar(firstBar);
    }
    long frameAt(double beat) const;
    double seconds(double beats) const { return beats * 60.0 / bpm; }
};

void play(Song& song, const Part& part, const std::vector<Note>& ns);
void playDrum(Song& song, Drum drum, const std::vector<Hit>& hs, float gain, float pan, float reverb, double pitchHz = 0.0);
Stereo finish(const Song& song, const ReverbSettings& room);
// A soft bed of low strings holding every chord of the song: its sparse
// sections never fall to near silence, and the loop seam always has a floor.
void playStringBed(Song& song, std::initializer_list<const std::vector<Chord>*> sections, int low);
