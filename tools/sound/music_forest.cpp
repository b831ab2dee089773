// Forest: the forest levels. An adventurous march in D major at 120 bpm -
// a pulse lead, a galloping bass and running arpeggios. Form: A, B, a
// half-time bridge C that borrows C major for a wider view, and A' with
// the tune doubled and horns holding the chords. A' ends on A, the
// dominant, so the loop falls back into A.
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 4;

const char* HARMONY_A = "D | A | Bm | G | D | A | G | A";
const char* HARMONY_B = "Bm | G | D | A | Bm | G | Em | A7";
const char* HARMONY_C = "G | A | F#m | Bm | G | A | C | A";

// A's first seven bars; its last bar either breathes or, the last time
// round, picks up into the start of the loop.
const char* MELODY_A =
    "F#5q. E5e D5q A4q | E5q. F#5e E5q C#5q | D5q. E5e F#5q B5q | B5h A5q G5q |"
    "F#5q. E5e D5q F#5q | E5q. D5e C#5q A4q | B4q D5q G5q F#5e E5e |";
const std::string TUNE_A = std::string(MELODY_A) + "E5h. rq";
const std::string TUNE_A_LAST = std::string(MELODY_A) + "E5h. A4e C#5e";
const char* MELODY_B =
    "B5q F#5e G5e A5q F#5q | G5q. A5e B5q D6q | A5h F#5q D5q | E5q. F#5e G5q E5q |"
    "F#5q B5q D6q C#6q | D6q. C#6e B5q G5q | E5q G5q B5q E6q | C#6h A5q C#6q";
const char* MELODY_C =
    "D5h G5h | E5h A5h | F#5h C#6h | B5h. rq |"
    "B5q A5q G5q D5q | C#5q E5q A5q C#6q | C6q. B5e G5q E5q | E5h A4h";

}  // namespace

Stereo renderForest() {
    Song song(120.0, BEATS, 32);
    double a1 = song.bar(0), b = song.bar(8), c = song.bar(16), a2 = song.bar(24);

    std::vector<Chord> bridge = chords(HARMONY_C, c, BEATS);
    std::vector<Chord> harmony = chords(HARMONY_A, a1, BEATS);
    append(harmony, chords(HARMONY_B, b, BEATS));
    append(harmony, bridge);
    std::vector<Chord> lastA = chords(HARMONY_A, a2, BEATS);
    append(harmony, lastA);

    Part lead{pulseLead(0.25f), 0.20f, 0.05f, 0.25f, 0.9f};
    std::vector<Note> tune = notes(TUNE_A, a1, BEATS);
    append(tune, notes(MELODY_B, b, BEATS));
    append(tune, notes(TUNE_A_LAST, a2, BEATS));
    play(song, lead, tune);

    // The bridge tune goes to a softer, rounder voice.
    Part bridgeLead{flute(), 0.26f, -0.1f, 0.35f, 0.95f};
    play(song, bridgeLead, notes(MELODY_C, c, BEATS));

    Part doubling{pulseLead(0.5f), 0.07f, -0.25f, 0.25f, 0.85f};
    doubling.voice.cutoff = 1800.0f;
    play(song, doubling, transposed(notes(TUNE_A_LAST, a2, BEATS), -12));

    Part arp{chipArp(), 0.13f, -0.4f, 0.2f};
    play(song, arp, arpeggio(harmony, "01232101", 0.25, 62, 0.7f));

    Part horns{strings(), 0.06f, 0.35f, 0.35f};
    horns.voice.cutoff = 1600.0f;
    std::vector<Chord> warm = bridge;
    append(warm, lastA);
    play(song, horns, held(warm, 55, 0.8f));

    Part bass{triangleBass(), 0.19f, 0.0f, 0.05f, 0.85f};
    play(song, bass, bassLine(harmony, "R-.RO-R.", 0.5, 38, 0.9f));
    Part bassEdge{pluckedBass(), 0.07f, 0.0f, 0.0f, 0.7f};
    play(song, bassEdge, bassLine(harmony, "R-.RO-R.", 0.5, 38, 0.8f));

    // Drums: a march beat, half time in the bridge, a tom fill into A'.
    const char* KICK = "X.....x.X.......";
    const char* SNARE = "....X.......X...";
    const char* HATS = "x.o.x.o.x.o.x.ox";
    std::string kick = repeat(KICK, 16) + repeat("X.......x.......", 8) + repeat(KICK, 8);
    std::string snare = repeat(SNARE, 16) + repeat("........X.......", 7) + "................" + repeat(SNARE, 7) +
                        "....X.......XoxX";
    std::string hats = repeat(HATS, 16) + repeat("o.o.o.o.o.o.o.o.", 7) + "o.o.o.o........." + repeat(HATS, 8);
    playDrum(song, Drum::Kick, hits(kick, 0.0, 0.25), 0.21f, 0.0f, 0.0f);
    playDrum(song, Drum::Snare, hits(snare, 0.0, 0.25), 0.31f, 0.05f, 0.25f);
    playDrum(song, Drum::HatClosed, hits(hats, 0.0, 0.25), 0.40f, 0.3f, 0.1f);
    double fill = song.bar(23) + 2.0;
    playDrum(song, Drum::Tom, hits("x.x.", fill, 0.25), 0.18f, -0.3f, 0.2f, 196.0);
    playDrum(song, Drum::Tom, hits("x.xx", fill + 1.0, 0.25), 0.19f, 0.3f, 0.2f, 131.0);
    for (int bar : {0, 8, 16, 24}) playDrum(song, Drum::Crash, hits("X", song.bar(bar), 0.25), 0.2f, -0.3f, 0.3f);

    return finish(song, ReverbSettings{0.7f, 0.4f, 1.0f});
}
