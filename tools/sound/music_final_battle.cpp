// Running out of Fuel: the final boss battle. E minor at 150 bpm, driving
// octave bass, sixteenth arpeggios and a pulse lead, with the harmonic
// minor's D# for bite. Form: a 4-bar riff, A twice (the second time with
// the tune doubled), B twice (long notes over the full band, strings the
// second time), and the riff again with a snare roll that throws the loop
// back to the start.
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 4;

const char* HARMONY_RIFF = "Em | C | D | B";
const char* HARMONY_A = "Em | C | D | B7 | Em | C | Am | B";
const char* HARMONY_B = "C | D | Bm | Em | C | D | B | B7";

const char* MELODY_A =
    "E5q G5q B5q. A5e | G5q. F#5e E5q C5q | D5q F#5q A5q. G5e | F#5h D#5h |"
    "E5e F#5e G5e A5e B5q E6q | E6q. D6e C6q G5q | A5q C6q E6q. D6e | D#6h B5h";
const char* MELODY_B =
    "G5h. E5q | F#5h. A5q | B5h. D6q | E6h. B5q |"
    "C6q. B5e A5q G5q | A5q. G5e F#5q D5q | D#5q F#5q B5q D#6q | F#6h B5h";
// The riff: a stabbing figure on the chord, in the middle register.
const char* RIFF =
    "E4e E4s E4s G4e E4e A4e E4e B4e A4e | C5e C5s C5s E5e C5e G4e C5e E5e C5e |"
    "D5e D5s D5s F#5e D5e A4e D5e F#5e A5e | B4e B4s B4s D#5e B4e F#5e B4e D#5e F#5e";

}  // namespace

Stereo renderFinalBattle() {
    Song song(150.0, BEATS, 40);
    double riff1 = song.bar(0), a1 = song.bar(4), a2 = song.bar(12), b1 = song.bar(20), b2 = song.bar(28),
           riff2 = song.bar(36);

    std::vector<Chord> harmony = chords(HARMONY_RIFF, riff1, BEATS);
    for (double at : {a1, a2}) append(harmony, chords(HARMONY_A, at, BEATS));
    std::vector<Chord> partB = chords(HARMONY_B, b1, BEATS);
    append(partB, chords(HARMONY_B, b2, BEATS));
    append(harmony, partB);
    append(harmony, chords(HARMONY_RIFF, riff2, BEATS));

    Part lead{pulseLead(0.25f), 0.19f, 0.0f, 0.2f, 0.88f};
    lead.voice.vibrato = 0.2f;
    std::vector<Note> tune = notes(MELODY_A, a1, BEATS);
    append(tune, notes(MELODY_A, a2, BEATS));
    append(tune, notes(MELODY_B, b1, BEATS));
    append(tune, notes(MELODY_B, b2, BEATS));
    play(song, lead, tune);

    Part doubling{pulseLead(0.5f), 0.08f, -0.3f, 0.2f, 0.85f};
    doubling.voice.cutoff = 1600.0f;
    std::vector<Note> low = transposed(notes(MELODY_A, a2, BEATS), -12);
    append(low, transposed(notes(MELODY_B, b2, BEATS), -12));
    play(song, doubling, low);

    Part riff{pulseLead(0.5f), 0.11f, 0.25f, 0.15f, 0.6f};
    riff.voice.vibrato = 0.0f;
    riff.voice.cutoff = 2200.0f;
    for (double at : {riff1, riff2}) play(song, riff, notes(RIFF, at, BEATS));

    Part arp{chipArp(), 0.13f, 0.4f, 0.15f};
    play(song, arp, arpeggio(harmony, "01231232", 0.25, 64, 0.7f));

    Part strings2{strings(), 0.07f, -0.2f, 0.3f};
    strings2.voice.cutoff = 2000.0f;
    play(song, strings2, held(chords(HARMONY_B, b2, BEATS), 59, 0.8f));

    Part bass{pluckedBass(), 0.23f, 0.0f, 0.0f, 0.8f};
    play(song, bass, bassLine(harmony, "RORORORO", 0.5, 36, 0.9f));

    // Drums: four on the floor with pushes, backbeat snare, sixteenth hats;
    // crashes mark the sections and a snare roll winds the loop up.
    const char* KICK = "X...X..xX...X.x.";
    std::string kick = repeat(KICK, 36) + repeat("X...X...X...X...", 4);
    std::string snare = repeat("....X.......X...", 39) + "xoxoxxxxXXXXXXXX";
    std::string hats = repeat("xoxoxoxoxoxoxoxo", 36) + repeat("x.x.x.x.x.x.x.x.", 4);
    playDrum(song, Drum::Kick, hits(kick, 0.0, 0.25), 0.18f, 0.0f, 0.0f);
    playDrum(song, Drum::Snare, hits(snare, 0.0, 0.25), 0.34f, 0.05f, 0.2f);
    playDrum(song, Drum::HatClosed, hits(hats, 0.0, 0.25), 0.35f, 0.3f, 0.05f);
    for (int bar : {0, 4, 12, 20, 28, 36}) playDrum(song, Drum::Crash, hits("X", song.bar(bar), 0.25), 0.25f, -0.35f, 0.3f);
    playDrum(song, Drum::Clap, hits(repeat("....x.......x...", 8), b2, 0.25), 0.28f, -0.1f, 0.3f);

    return finish(song, ReverbSettings{0.6f, 0.4f, 1.0f});
}
