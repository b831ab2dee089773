// Pixie Hollow: the menu and story theme. A slow waltz in F major - music
// box, harp and flute over a soft bass, with a shaker and finger cymbals.
// Form: A (music box), B (flute), A' (music box with a flute counter line
// and strings), C (everyone, ending on C7 so the loop falls back into A).
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 3;

const char* HARMONY_A = "F | Dm | Bb | C | F | Am | Bb:h C:q | F";
const char* HARMONY_B = "Dm | Am | Bb | F | Gm | Dm | Bb | C7";
const char* HARMONY_C = "Bb | C | Am | Dm | Gm | Am | Bb | C7";

const char* MELODY_A =
    "C5q F5q A5q | A5q. G5e F5q | D5h F5q | E5q. F5e G5q |"
    "A5q C6q A5q | C6q. Bb5e A5q | D5q G5q E5q | F5h.";
const char* MELODY_B =
    "A5q D6q C6q | E5q A5q C6q | D6h C6e Bb5e | A5h. |"
    "G5q Bb5q D6q | F6q. E6e D6q | D6q C6q Bb5q | G5h E5q";
const char* MELODY_C =
    "F5h D5q | E5h G5q | A5h C6q | D6q C6q A5q |"
    "Bb5h G5q | C6q A5q E5q | D6q. C6e Bb5q | G5h E5q";
// Under the second A: a slower line in the flute's low register.
const char* COUNTER_A =
    "A4h. | A4h F4q | F4h. | G4h E4q |"
    "F4h A4q | E4h. | F4h G4q | A4h.";

}  // namespace

Stereo renderPixieHollow() {
    Song song(84.0, BEATS, 32);
    double a1 = song.bar(0), b = song.bar(8), a2 = song.bar(16), c = song.bar(24);

    std::vector<Chord> partB = chords(HARMONY_B, b, BEATS);
    std::vector<Chord> secondHalf = chords(HARMONY_A, a2, BEATS);
    append(secondHalf, chords(HARMONY_C, c, BEATS));
    std::vector<Chord> harmony = chords(HARMONY_A, a1, BEATS);
    append(harmony, partB);
    append(harmony, secondHalf);

    Part box{musicBox(), 0.30f, 0.1f, 0.35f};
    std::vector<Note> boxNotes = notes(MELODY_A, a1, BEATS);
    append(boxNotes, notes(MELODY_A, a2, BEATS));
    append(boxNotes, notes(MELODY_C, c, BEATS));
    play(song, box, boxNotes);

    Part flutePart{flute(), 0.30f, -0.15f, 0.3f, 0.92f};
    std::vector<Note> fluteNotes = transposed(notes(MELODY_B, b, BEATS), -12);
    append(fluteNotes, transposed(notes(MELODY_C, c, BEATS), -12));
    play(song, flutePart, fluteNotes);
    Part counter{flute(), 0.20f, -0.3f, 0.3f, 0.92f};
    play(song, counter, notes(COUNTER_A, a2, BEATS));

    // While the flute sings B, the music box answers with a chime per bar.
    play(song, Part{musicBox(), 0.12f, 0.45f, 0.5f}, arpeggio(partB, "..2...", 0.5, 74, 0.7f));

    Part harpPart{harp(), 0.25f, -0.3f, 0.3f};
    play(song, harpPart, arpeggio(harmony, "012321", 0.5, 53, 0.75f));

    Part stringPart{strings(), 0.07f, 0.25f, 0.4f};
    play(song, stringPart, held(secondHalf, 57, 0.8f));

    Part bass{triangleBass(), 0.18f, 0.0f, 0.1f, 0.9f};
    play(song, bass, bassLine(harmony, "R---F-", 0.5, 41, 0.85f));

    // Light percussion: a shaker on the quavers, a soft tick on beats two
    // and three, a finger cymbal at the start of every phrase.
    std::string shaker = repeat("x.o.x.o.x.o.", 32);
    playDrum(song, Drum::Shaker, hits(shaker, 0.0, 0.25), 0.30f, 0.35f, 0.2f);
    std::string ticks = repeat("....o...o...", 16);
    playDrum(song, Drum::Rim, hits(ticks, a2, 0.25), 0.30f, -0.2f, 0.3f);
    std::string kick = repeat("o...........", 16);
    playDrum(song, Drum::Kick, hits(kick, a2, 0.25), 0.25f, 0.0f, 0.0f);
    Part cymbal{musicBox(), 0.07f, 0.5f, 0.6f};
    cymbal.voice.fmRatio = 3.5f;
    cymbal.voice.fmIndex = 3.0f;
    cymbal.voice.decay = 2.0f;
    std::vector<Note> chimes;
    for (int bar = 0; bar < 32; bar += 4) chimes.push_back({song.bar(bar), 1.0, 91, 0.8f});
    play(song, cymbal, chimes);

    return finish(song, ReverbSettings{0.82f, 0.45f, 1.0f});
}
