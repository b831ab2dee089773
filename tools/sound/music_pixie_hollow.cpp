// Pixie Hollow: the menu and story theme. A slow waltz in F major at 84 bpm
// - music box, harp and flute over a soft bass, with a shaker and finger
// cymbals; 64 bars (2:17) with an arc:
//   intro  the music box alone, a chime a beat
//   A1     the music box tune over the harp
//   B      the flute's tune, the box answering
//   A2     the tune with a flute counter line and strings, soft ticks
//   C      everyone, with kick and shaker
//   dusk   D minor: the strings sing a slow line over a sparse harp
//   peak   the last tune re-phrased higher, the full band and cymbals
//   A3     the tune on the flute, the box chiming, the band thinning out
//   outro  a turnaround on C7 that falls back into the intro
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 3;

const char* HARMONY_INTRO = "F | Bb | F | C";
const char* HARMONY_A = "F | Dm | Bb | C | F | Am | Bb:h C:q | F";
const char* HARMONY_B = "Dm | Am | Bb | F | Gm | Dm | Bb | C7";
const char* HARMONY_C = "Bb | C | Am | Dm | Gm | Am | Bb | C7";
const char* HARMONY_DUSK = "Dm | Bb | Gm | A | Dm | Bb | Gm:h A:q | A7";
const char* HARMONY_OUTRO = "Bb | C | Bb | C7";

const char* MELODY_A =
    "C5q F5q A5q | A5q. G5e F5q | D5h F5q | E5q. F5e G5q |"
    "A5q C6q A5q | C6q. Bb5e A5q | D5q G5q E5q | F5h.";
const char* MELODY_B =
    "A5q D6q C6q | E5q A5q C6q | D6h C6e Bb5e | A5h. |"
    "G5q Bb5q D6q | F6q. E6e D6q | D6q C6q Bb5q | G5h E5q";
const char* MELODY_C =
    "F5h D5q | E5h G5q | A5h C6q | D6q C6q A5q |"
    "Bb5h G5q | C6q A5q E5q | D6q. C6e Bb5q | G5h E5q";
// The last tune again, climbing in quarters to the top of the piece.
const char* MELODY_PEAK =
    "F5q A5q C6q | E5q G5q C6q | A5q C6q F6q | D6h A5q |"
    "Bb5q D6q G6q | C6q E6q A5q | D6e C6e Bb5e A5e G5q | G5h E5q";
const char* MELODY_DUSK = "D5h. | F5h E5q | D5h Bb4q | C#5h. | D5q E5q F5q | G5h F5q | E5q D5q C#5q | E5h.";
// Under the second A: a slower line in the flute's low register.
const char* COUNTER_A =
    "A4h. | A4h F4q | F4h. | G4h E4q |"
    "F4h A4q | E4h. | F4h G4q | A4h.";
const char* MELODY_OUTRO = "D5h. | E5h. | D5h F5q | E5h G5q";

}  // namespace

Stereo renderPixieHollow() {
    Song song(84.0, BEATS, 64);
    double intro = song.section(0), a1 = song.section(4), b = song.section(12), a2 = song.section(20),
           c = song.section(28), dusk = song.section(36), peak = song.section(44), a3 = song.section(52),
           outro = song.section(60);

    std::vector<Chord> hIntro = chords(HARMONY_INTRO, intro, BEATS), hOutro = chords(HARMONY_OUTRO, outro, BEATS);
    std::vector<Chord> hA1 = chords(HARMONY_A, a1, BEATS), hA2 = chords(HARMONY_A, a2, BEATS),
                       hA3 = chords(HARMONY_A, a3, BEATS);
    std::vector<Chord> hB = chords(HARMONY_B, b, BEATS), hC = chords(HARMONY_C, c, BEATS),
                       hPeak = chords(HARMONY_C, peak, BEATS), hDusk = chords(HARMONY_DUSK, dusk, BEATS);

    Part box{musicBox(), 0.30f, 0.1f, 0.35f};
    play(song, box, notes(MELODY_A, a1, BEATS));
    play(song, box, notes(MELODY_A, a2, BEATS));
    play(song, box, notes(MELODY_C, c, BEATS));
    play(song, at(box, 1.1f), notes(MELODY_PEAK, peak, BEATS));
    play(song, at(box, 0.6f), notes(MELODY_OUTRO, outro, BEATS));

    Part flutePart{flute(), 0.30f, -0.15f, 0.3f, 0.92f};
    play(song, flutePart, transposed(notes(MELODY_B, b, BEATS), -12));
    play(song, flutePart, transposed(notes(MELODY_C, c, BEATS), -12));
    play(song, flutePart, transposed(notes(MELODY_PEAK, peak, BEATS), -12));
    play(song, at(flutePart, 0.85f), transposed(notes(MELODY_A, a3, BEATS), -12));
    Part counter{flute(), 0.20f, -0.3f, 0.3f, 0.92f};
    play(song, counter, notes(COUNTER_A, a2, BEATS));

    Part violins{strings(), 0.2f, 0.2f, 0.45f};
    violins.voice.cutoff = 2200.0f;
    play(song, violins, notes(MELODY_DUSK, dusk, BEATS));

    // The music box's chimes: a beat apart in the intro, one a bar under B
    // and A3, and under the outro.
    Part chime{musicBox(), 0.12f, 0.45f, 0.5f};
    play(song, at(chime, 1.4f), arpeggio(hIntro, "0.1.2.", 0.5, 72, 0.7f));
    play(song, chime, arpeggio(hB, "..2...", 0.5, 74, 0.7f));
    play(song, chime, arpeggio(hA3, "2...1.", 0.5, 74, 0.7f));
    play(song, chime, arpeggio(hOutro, "0.2.1.", 0.5, 72, 0.7f));

    Part harpPart{harp(), 0.25f, -0.3f, 0.3f};
    play(song, harpPart, arpeggio(hA1, "012321", 0.5, 53, 0.75f));
    play(song, harpPart, arpeggio(hB, "0.2.1.", 0.5, 53, 0.75f));
    play(song, harpPart, arpeggio(hA2, "012321", 0.5, 53, 0.75f));
    play(song, harpPart, arpeggio(hC, "013231", 0.5, 53, 0.75f));
    play(song, at(harpPart, 0.7f), arpeggio(hDusk, "0...2.", 0.5, 50, 0.7f));
    play(song, at(harpPart, 1.1f), arpeggio(hPeak, "012343210123", 0.25, 53, 0.75f));
    play(song, at(harpPart, 0.8f), arpeggio(hA3, "0.1.2.", 0.5, 53, 0.7f));

    Part stringPart{strings(), 0.07f, 0.25f, 0.4f};
    play(song, stringPart, held(hA2, 57, 0.8f));
    play(song, stringPart, held(hC, 57, 0.8f));
    play(song, at(stringPart, 0.8f), held(hDusk, 50, 0.75f));
    play(song, at(stringPart, 1.4f), held(hPeak, 57, 0.85f));

    Part bass{triangleBass(), 0.18f, 0.0f, 0.1f, 0.9f};
    play(song, bass, bassLine(hA1, "R---F-", 0.5, 41, 0.85f));
    play(song, bass, bassLine(hB, "R-F-F-", 0.5, 41, 0.85f));
    play(song, bass, bassLine(hA2, "R---F-", 0.5, 41, 0.85f));
    play(song, bass, bassLine(hC, "R-F-O-", 0.5, 41, 0.85f));
    play(song, at(bass, 0.7f), bassLine(hDusk, "R-----", 0.5, 38, 0.8f));
    play(song, bass, bassLine(hPeak, "R-F-O-", 0.5, 41, 0.9f));
    play(song, at(bass, 0.8f), bassLine(hA3, "R-----", 0.5, 41, 0.8f));
    play(song, at(bass, 0.6f), bassLine(hOutro, "R-----", 0.5, 41, 0.8f));

    // Light percussion (one bar is 12 sixteenths).
    std::string shaker = repeat("............", 4) + repeat("o.o.o.o.o.o.", 8) + repeat("x.o.x.o.x.o.", 24) +
                         repeat("o...o...o...", 8) + repeat("x.o.x.o.x.o.", 8) + repeat("o.o.o.o.o.o.", 8) +
                         repeat("............", 4);
    playDrum(song, Drum::Shaker, hits(shaker, 0.0, 0.25), 0.30f, 0.35f, 0.2f);
    playDrum(song, Drum::Rim, hits(repeat("....o...o...", 8), a2, 0.25), 0.30f, -0.2f, 0.3f);
    playDrum(song, Drum::Rim, hits(repeat("....x...x...", 8), c, 0.25), 0.30f, -0.2f, 0.3f);
    playDrum(song, Drum::Rim, hits(repeat("....x...x.o.", 8), peak, 0.25), 0.34f, -0.2f, 0.3f);
    playDrum(song, Drum::Kick, hits(repeat("o...........", 8), c, 0.25), 0.25f, 0.0f, 0.0f);
    playDrum(song, Drum::Kick, hits(repeat("x.......o...", 8), peak, 0.25), 0.28f, 0.0f, 0.0f);
    playDrum(song, Drum::Timpani, hits(repeat("x...........", 8), peak, 0.25), 0.2f, -0.1f, 0.4f, midiToHz(41));
    Part cymbal{musicBox(), 0.07f, 0.5f, 0.6f};
    cymbal.voice.fmRatio = 3.5f;
    cymbal.voice.fmIndex = 3.0f;
    cymbal.voice.decay = 2.0f;
    std::vector<Note> chimes;
    for (int bar = 4; bar < 60; bar += 4) chimes.push_back({song.bar(bar), 1.0, 91, 0.8f});
    for (int bar = 46; bar < 52; bar += 2) chimes.push_back({song.bar(bar), 1.0, 91, 0.7f});
    play(song, cymbal, chimes);

    playStringBed(song, {&hIntro, &hA1, &hB, &hA2, &hC, &hDusk, &hPeak, &hA3, &hOutro}, 53);

    return finish(song, ReverbSettings{0.82f, 0.45f, 1.0f});
}
