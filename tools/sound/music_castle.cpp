// Castle: the castle levels. A slow, dark procession in D minor at 88 bpm,
// 56 bars (2:33) with an arc:
//   intro      a tower bell and low strings, a timpani roll
//   A1         the organ tune over a harpsichord, a heartbeat kick
//   B          climbing to the relative major and back, rim shots
//   A2         the tune in octaves with a cello counter line, hats
//   procession a new rising line through G minor and E flat, timpani
//              quavers swelling to a snare roll
//   peak       the tune on strings and organ with bells on every bar and a
//              marching snare
//   crypt      the harpsichord alone with the bell
//   return     the tune ornamented on the flute, the drums thinning out
// Every section ends on A, the dominant; the return ends on A7 so the loop
// falls back into the intro's D minor.
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 4;

const char* HARMONY_INTRO = "Dm | Dm | Bb | A";
const char* HARMONY_A = "Dm | C | Bb | A | Dm | F | Gm | A";
const char* HARMONY_B = "Bb | F | Gm | Dm | Bb | Gm | A | A7";
const char* HARMONY_PROCESSION = "Gm | Dm | Eb | Bb | Gm | Dm/F | E7 | A";
const char* HARMONY_CRYPT = "Dm | Gm | Dm | A";
const char* HARMONY_RETURN = "Dm | C | Bb | A | Dm | F | Gm | A7";

const char* MELODY_A =
    "D5h. E5e F5e | E5h C5h | D5h. C5e Bb4e | A4w |"
    "A5h. G5e F5e | A5q G5q F5q C5q | Bb4q. C5e D5q G5q | E5h C#5h";
const char* MELODY_B =
    "F5q Bb5q C6q D6q | C6h A5h | Bb5q. A5e G5q D5q | F5h A5h |"
    "D6q. C6e Bb5q F5q | G5q. F5e E5q D5q | C#5q E5q A5q G5q | F5h E5h";
// A slow line under A2, in the cellos' register.
const char* COUNTER_A =
    "F4w | G4w | F4w | E4h C#4h |"
    "D4w | C4w | D4h G4h | A4w";
const char* MELODY_PROCESSION =
    "G4q Bb4q D5q G5q | F5h. D5q | Eb5q G5q Bb5q Eb6q | D6h Bb5h |"
    "G5e A5e Bb5e C6e D6q G5q | A5q. F5e D5h | G#5q B5q D6q E6q | E6h C#6h";
// The tune once more, turned and ornamented.
const char* MELODY_RETURN =
    "D5q E5q F5q. E5e | E5q D5e C5e C5h | D5e F5e Bb5e A5e G5q F5q | A4h. rq |"
    "A5q G5q F5e E5e F5q | A5q. G5e F5e E5e C5q | Bb4e C5e D5e F5e G5q Bb5q | A5h C#5h";

}  // namespace

Stereo renderCastle() {
    Song song(88.0, BEATS, 56);
    double intro = song.section(0), a1 = song.section(4), b = song.section(12), a2 = song.section(20),
           procession = song.section(28), peak = song.section(36), crypt = song.section(44), back = song.section(48);

    std::vector<Chord> hIntro = chords(HARMONY_INTRO, intro, BEATS);
    std::vector<Chord> hA1 = chords(HARMONY_A, a1, BEATS), hA2 = chords(HARMONY_A, a2, BEATS),
                       hPeak = chords(HARMONY_A, peak, BEATS);
    std::vector<Chord> hB = chords(HARMONY_B, b, BEATS), hProcession = chords(HARMONY_PROCESSION, procession, BEATS);
    std::vector<Chord> hCrypt = chords(HARMONY_CRYPT, crypt, BEATS), hReturn = chords(HARMONY_RETURN, back, BEATS);

    // Melodies.
    Part lead{organ(), 0.17f, 0.0f, 0.35f, 0.92f};
    play(song, at(lead, 0.85f), notes(MELODY_A, a1, BEATS));
    play(song, lead, notes(MELODY_B, b, BEATS));
    play(song, lead, notes(MELODY_A, a2, BEATS));
    play(song, at(lead, 0.85f), notes(MELODY_PROCESSION, procession, BEATS));
    play(song, at(lead, 0.8f), transposed(notes(MELODY_A, peak, BEATS), -12));
    Part octave{flute(), 0.13f, 0.3f, 0.4f, 0.92f};
    play(song, octave, transposed(notes(MELODY_A, a2, BEATS), 12));
    play(song, at(octave, 1.5f), notes(MELODY_RETURN, back, BEATS));
    Part violins{strings(), 0.2f, -0.15f, 0.4f};
    violins.voice.cutoff = 2400.0f;
    violins.voice.attack = 0.12f;
    play(song, violins, notes(MELODY_A, peak, BEATS));

    Part cellos{strings(), 0.17f, -0.3f, 0.4f};
    cellos.voice.cutoff = 900.0f;
    play(song, cellos, notes(COUNTER_A, a2, BEATS));
    play(song, at(cellos, 1.1f), notes(COUNTER_A, peak, BEATS));

    // Harmony and figures: each section its own.
    Part pad{strings(), 0.06f, 0.2f, 0.45f};
    pad.voice.cutoff = 900.0f;
    play(song, at(pad, 1.3f), held(hIntro, 45, 0.75f));
    play(song, pad, held(hB, 53, 0.75f));
    play(song, pad, held(hProcession, 53, 0.75f));
    play(song, at(pad, 1.4f), held(hPeak, 53, 0.8f));
    play(song, at(pad, 0.8f), held(hCrypt, 50, 0.7f));
    play(song, pad, held(hReturn, 53, 0.75f));
    Part harpsi{harpsichord(), 0.30f, -0.45f, 0.3f};
    play(song, at(harpsi, 0.8f), arpeggio(hA1, "01210121", 0.5, 50, 0.7f));
    play(song, harpsi, arpeggio(hB, "0.1.2.1.", 0.5, 50, 0.7f));
    play(song, harpsi, arpeggio(hA2, "01232123", 0.25, 50, 0.65f));
    play(song, harpsi, arpeggio(hProcession, "0.12.21.", 0.25, 50, 0.7f));
    play(song, at(harpsi, 1.1f), arpeggio(hPeak, "0123432101234321", 0.25, 50, 0.7f));
    play(song, at(harpsi, 1.2f), arpeggio(hCrypt, "0.1.2.3.2.1.0...", 0.25, 50, 0.75f));
    play(song, at(harpsi, 0.8f), arpeggio(hReturn, "0...2...1...3...", 0.25, 50, 0.7f));

    Part bass{pluckedBass(), 0.2f, 0.0f, 0.1f, 0.9f};
    bass.voice.decay = 0.6f;
    bass.voice.cutoffEnv = 700.0f;
    play(song, at(bass, 0.8f), bassLine(hIntro, "R-------", 0.5, 36, 0.8f));
    play(song, bass, bassLine(hA1, "R---R-O-", 0.5, 36, 0.85f));
    play(song, bass, bassLine(hB, "R---F---", 0.5, 36, 0.85f));
    play(song, bass, bassLine(hA2, "R-R-O-R-", 0.5, 36, 0.85f));
    play(song, bass, bassLine(hProcession, "R-R-R-R-", 0.5, 36, 0.8f));
    play(song, at(bass, 1.1f), bassLine(hPeak, "R-ROR-RO", 0.5, 36, 0.9f));
    play(song, at(bass, 0.7f), bassLine(hReturn, "R-------", 0.5, 36, 0.8f));

    // Drums (one bar is 16 sixteenths).
    std::vector<Hit> timpaniD, timpaniA;
    for (const std::vector<Chord>* h : {&hA1, &hA2, &hPeak}) {
        for (const Chord& ch : *h) {
            if (ch.root == 2) append(timpaniD, hits("x.......o.......", ch.beat, 0.25));
            if (ch.root == 9) append(timpaniA, hits("x.......o...o.o.", ch.beat, 0.25));
        }
    }
    append(timpaniD, hits(repeat("o.......", 2) + "o...o...o.o.xxxx", song.bar(2), 0.25));  // the roll into A1
    append(timpaniD, hits(repeat("o.......o.......", 4) + repeat("o...o...o...o...", 2) + repeat("o.o.o.o.x.x.x.x.", 2), procession, 0.25));
    playDrum(song, Drum::Timpani, timpaniD, 0.28f, -0.1f, 0.35f, midiToHz(38));
    playDrum(song, Drum::Timpani, timpaniA, 0.28f, -0.1f, 0.35f, midiToHz(33));
    std::string kick = repeat("................", 4) +   // intro
                       repeat("x..o............", 8) +   // A1
                       repeat("x...............", 8) +   // B
                       repeat("x..o....x.......", 8) +   // A2
                       repeat("x.......x.......", 8) +   // procession
                       repeat("X..o....X..o....", 8) +   // peak
                       repeat("................", 4) +   // crypt
                       repeat("x..o............", 4) + repeat("x...............", 4);  // return
    playDrum(song, Drum::Kick, hits(kick, 0.0, 0.25), 0.22f, 0.0f, 0.05f);
    playDrum(song, Drum::Rim, hits(repeat("............o...", 8), b, 0.25), 0.28f, 0.4f, 0.5f);
    playDrum(song, Drum::Rim, hits(repeat("....o.......o...", 4), back, 0.25), 0.22f, 0.4f, 0.5f);
    playDrum(song, Drum::HatClosed, hits(repeat("o.o.o.o.o.o.o.o.", 8), a2, 0.25), 0.45f, 0.3f, 0.2f);
    playDrum(song, Drum::HatClosed, hits(repeat("x.o.x.o.x.o.x.o.", 8), peak, 0.25), 0.45f, 0.3f, 0.2f);
    std::string snare = repeat("................", 7) + "ooooooooxxxxxxxx" +  // the roll at the end of the procession
                        repeat("X..x....X..x.x..", 7) + "X..x....X.xxXXXX";
    playDrum(song, Drum::Snare, hits(snare, procession, 0.25), 0.26f, 0.05f, 0.3f);
    playDrum(song, Drum::Crash, hits("X", peak, 0.25), 0.22f, -0.3f, 0.4f);

    Part bell{towerBell(), 0.09f, 0.4f, 0.6f};
    std::vector<Note> tolls;
    for (int bar = 0; bar < 4; bar++) tolls.push_back({song.bar(bar), 2.0, 50, 0.7f});
    for (int bar = 20; bar < 28; bar += 2) tolls.push_back({song.bar(bar), 2.0, 62, 0.8f});
    for (int bar = 36; bar < 44; bar++) tolls.push_back({song.bar(bar), 2.0, bar % 2 ? 57 : 62, 0.85f});
    for (int bar = 44; bar < 48; bar++) tolls.push_back({song.bar(bar) + 2.0, 2.0, 62, 0.6f});
    play(song, bell, tolls);

    playStringBed(song, {&hIntro, &hA1, &hB, &hA2, &hProcession, &hPeak, &hCrypt, &hReturn}, 50);

    return finish(song, ReverbSettings{0.9f, 0.5f, 1.0f});
}
