// Castle: the castle levels. A slow, dark procession in D minor at 88 bpm -
// an organ tune over strings and a harpsichord, a low saw bass, timpani and
// a tower bell. Form: A, B (climbing to the relative major and back), A'
// with the tune in octaves and a string counter line. Every section ends
// on A major, the dominant, so the loop falls back into D minor.
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 4;

const char* HARMONY_A = "Dm | C | Bb | A | Dm | F | Gm | A";
const char* HARMONY_B = "Bb | F | Gm | Dm | Bb | Gm | A | A7";

const char* MELODY_A =
    "D5h. E5e F5e | E5h C5h | D5h. C5e Bb4e | A4w |"
    "A5h. G5e F5e | A5q G5q F5q C5q | Bb4q. C5e D5q G5q | E5h C#5h";
const char* MELODY_B =
    "F5q Bb5q C6q D6q | C6h A5h | Bb5q. A5e G5q D5q | F5h A5h |"
    "D6q. C6e Bb5q F5q | G5q. F5e E5q D5q | C#5q E5q A5q G5q | F5h E5h";
// A slow line under the last A, in the cellos' register.
const char* COUNTER_A =
    "F4w | G4w | F4w | E4h C#4h |"
    "D4w | C4w | D4h G4h | A4w";

}  // namespace

Stereo renderCastle() {
    Song song(88.0, BEATS, 24);
    double a1 = song.bar(0), b = song.bar(8), a2 = song.bar(16);

    std::vector<Chord> harmony = chords(HARMONY_A, a1, BEATS);
    append(harmony, chords(HARMONY_B, b, BEATS));
    append(harmony, chords(HARMONY_A, a2, BEATS));

    Part lead{organ(), 0.17f, 0.0f, 0.35f, 0.92f};
    std::vector<Note> tune = notes(MELODY_A, a1, BEATS);
    append(tune, notes(MELODY_B, b, BEATS));
    append(tune, notes(MELODY_A, a2, BEATS));
    play(song, lead, tune);
    Part octave{flute(), 0.13f, 0.3f, 0.4f, 0.92f};
    play(song, octave, transposed(notes(MELODY_A, a2, BEATS), 12));

    Part cellos{strings(), 0.17f, -0.3f, 0.4f};
    cellos.voice.cutoff = 900.0f;
    play(song, cellos, notes(COUNTER_A, a2, BEATS));

    Part pad{strings(), 0.06f, 0.2f, 0.45f};
    play(song, pad, held(harmony, 53, 0.75f));

    Part harpsi{harpsichord(), 0.30f, -0.45f, 0.3f};
    play(song, harpsi, arpeggio(harmony, "01210121", 0.5, 50, 0.7f));

    Part bass{pluckedBass(), 0.2f, 0.0f, 0.1f, 0.9f};
    bass.voice.decay = 0.6f;
    bass.voice.cutoffEnv = 700.0f;
    play(song, bass, bassLine(harmony, "R---R-O-", 0.5, 36, 0.85f));

    // Timpani on the downbeat (a fifth lower on the dominant), a heartbeat
    // kick, a distant rim shot and, in A', a bell every other bar.
    std::vector<Hit> timpaniD, timpaniA;
    for (const Chord& ch : harmony) {
        if (ch.root == 2) append(timpaniD, hits("x.......o.......", ch.beat, 0.25));
        if (ch.root == 9) append(timpaniA, hits("x.......o...o.o.", ch.beat, 0.25));
    }
    playDrum(song, Drum::Timpani, timpaniD, 0.28f, -0.1f, 0.35f, midiToHz(38));
    playDrum(song, Drum::Timpani, timpaniA, 0.28f, -0.1f, 0.35f, midiToHz(33));
    std::string kick = repeat("x..o............", 24);
    playDrum(song, Drum::Kick, hits(kick, 0.0, 0.25), 0.22f, 0.0f, 0.05f);
    std::string rim = repeat("............o...", 16);
    playDrum(song, Drum::Rim, hits(rim, b, 0.25), 0.28f, 0.4f, 0.5f);
    std::string hats = repeat("o.o.o.o.o.o.o.o.", 8);
    playDrum(song, Drum::HatClosed, hits(hats, a2, 0.25), 0.45f, 0.3f, 0.2f);
    Part bell{towerBell(), 0.09f, 0.4f, 0.6f};
    std::vector<Note> tolls;
    for (int bar = 16; bar < 24; bar += 2) tolls.push_back({song.bar(bar), 2.0, 62, 0.8f});
    play(song, bell, tolls);

    return finish(song, ReverbSettings{0.9f, 0.5f, 1.0f});
}
