// Running out of Fuel: the final boss battle. E minor at 150 bpm, with the
// harmonic minor's D# for bite; 80 bars (2:08) with an arc:
//   riff      the stabbing riff over kick and hats alone
//   riff 2    the riff with the whole rhythm section
//   A1, A2    the tune, then broken into quavers and doubled an octave
//             below, strings and a pushing kick
//   B         long notes over the full band
//   breakdown the drums fall away to a kick and claps; the flute holds a
//             slow line over the running arpeggio and a pedal bass
//   build     the riff twice, the second time an octave up, the snare
//             doubling its pace bar by bar
//   peak      a new heroic tune over the full band, crashes every two bars
//   B2        the long notes again with strings and claps
//   C         a climbing line through the harmonic minor
//   outro     the riff twice, the last time with a snare roll that throws
//             the loop back to the start
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 4;

const char* HARMONY_RIFF = "Em | C | D | B";
const char* HARMONY_A = "Em | C | D | B7 | Em | C | Am | B";
const char* HARMONY_B = "C | D | Bm | Em | C | D | B | B7";
const char* HARMONY_BREAKDOWN = "C | D | Em | Em | C | D | B | B";
const char* HARMONY_PEAK = "Em | C | D | B | Em | Am | Am | B7";
const char* HARMONY_C = "Am | B | Em | C | Am | B | Em | B7";

const char* MELODY_A =
    "E5q G5q B5q. A5e | G5q. F#5e E5q C5q | D5q F#5q A5q. G5e | F#5h D#5h |"
    "E5e F#5e G5e A5e B5q E6q | E6q. D6e C6q G5q | A5q C6q E6q. D6e | D#6h B5h";
// The tune again, broken into quavers and pushed up at the end.
const char* MELODY_A_AGAIN =
    "E5e E5e G5e B5e B5q A5q | G5e F#5e E5e G5e C6q C5q | D5e D5e F#5e A5e A5q G5q | F#5q. E5e D#5h |"
    "E5q G5q B5e E6e G6q | E6e D6e C6e B5e C6q G5q | A5e C6e E6e A6e G6q F#6q | D#6h. rq";
const char* MELODY_B =
    "G5h. E5q | F#5h. A5q | B5h. D6q | E6h. B5q |"
    "C6q. B5e A5q G5q | A5q. G5e F#5q D5q | D#5q F#5q B5q D#6q | F#6h B5h";
const char* MELODY_BREAKDOWN = "E5w | F#5w | G5h B5h | E6w | E6h. D6q | D6h A5h | B5w | B5h D#5h";
const char* MELODY_PEAK =
    "B5q. A5e G5q E5q | E6h. C6q | D6q. C6e B5q A5q | B5h. F#5q |"
    "G5e A5e B5e C6e D6q E6q | C6q. B5e A5q E5q | F#5q A5q C6q E6q | D#6h F#6h";
const char* MELODY_C =
    "A5e B5e C6e E6e D#6q B5q | F#5q A5q D#6q F#6q | G6h E6q B5q | C6q. B5e A5q G5q |"
    "A5t B5t C6t E6q A6h | F#6q D#6q B5q A5q | G5q F#5q E5q G5q | F#5h D#5h";
// The riff: a stabbing figure on the chord, in the middle register.
const char* RIFF =
    "E4e E4s E4s G4e E4e A4e E4e B4e A4e | C5e C5s C5s E5e C5e G4e C5e E5e C5e |"
    "D5e D5s D5s F#5e D5e A4e D5e F#5e A5e | B4e B4s B4s D#5e B4e F#5e B4e D#5e F#5e";

}  // namespace

Stereo renderFinalBattle() {
    Song song(150.0, BEATS, 80);
    double riff1 = song.section(0), riff2 = song.section(4), a1 = song.section(8), a2 = song.section(16),
           b1 = song.section(24), breakdown = song.section(32), build = song.section(40), peak = song.section(48),
           b2 = song.section(56), c = song.section(64), outro = song.section(72);
    double build2 = song.bar(44), outro2 = song.bar(76);

    std::vector<Chord> hRiff;
    for (double at : {riff1, riff2, build, build2, outro, outro2}) append(hRiff, chords(HARMONY_RIFF, at, BEATS));
    std::vector<Chord> hA = chords(HARMONY_A, a1, BEATS);
    append(hA, chords(HARMONY_A, a2, BEATS));
    std::vector<Chord> hB1 = chords(HARMONY_B, b1, BEATS), hB2 = chords(HARMONY_B, b2, BEATS);
    std::vector<Chord> hBreakdown = chords(HARMONY_BREAKDOWN, breakdown, BEATS);
    std::vector<Chord> hPeak = chords(HARMONY_PEAK, peak, BEATS), hC = chords(HARMONY_C, c, BEATS);

    Part lead{pulseLead(0.25f), 0.19f, 0.0f, 0.2f, 0.88f};
    lead.voice.vibrato = 0.2f;
    play(song, lead, notes(MELODY_A, a1, BEATS));
    play(song, lead, notes(MELODY_A_AGAIN, a2, BEATS));
    play(song, lead, notes(MELODY_B, b1, BEATS));
    play(song, at(lead, 1.1f), notes(MELODY_PEAK, peak, BEATS));
    play(song, lead, notes(MELODY_B, b2, BEATS));
    play(song, lead, notes(MELODY_C, c, BEATS));

    Part doubling{pulseLead(0.5f), 0.08f, -0.3f, 0.2f, 0.85f};
    doubling.voice.cutoff = 1600.0f;
    play(song, doubling, transposed(notes(MELODY_A_AGAIN, a2, BEATS), -12));
    play(song, doubling, transposed(notes(MELODY_PEAK, peak, BEATS), -12));
    play(song, doubling, transposed(notes(MELODY_B, b2, BEATS), -12));

    Part flutePart{flute(), 0.22f, 0.2f, 0.4f, 0.95f};
    play(song, flutePart, notes(MELODY_BREAKDOWN, breakdown, BEATS));

    Part riff{pulseLead(0.5f), 0.11f, 0.25f, 0.15f, 0.6f};
    riff.voice.vibrato = 0.0f;
    riff.voice.cutoff = 2200.0f;
    for (double at : {riff1, riff2, build, outro2}) play(song, riff, notes(RIFF, at, BEATS));
    play(song, riff, transposed(notes(RIFF, outro, BEATS), 12));
    play(song, at(riff, 1.1f), transposed(notes(RIFF, build2, BEATS), 12));
    play(song, at(riff, 0.8f), notes(RIFF, build2, BEATS));

    // Arpeggios: a different figure for each stretch.
    Part arp{chipArp(), 0.13f, 0.4f, 0.15f};
    play(song, at(arp, 0.8f), arpeggio(chords(HARMONY_A, a1, BEATS), "01231232", 0.25, 64, 0.7f));
    play(song, arp, arpeggio(chords(HARMONY_A, a2, BEATS), "0123.321", 0.25, 64, 0.7f));
    play(song, arp, arpeggio(hB1, "0.2.1.3.", 0.25, 64, 0.7f));
    play(song, at(arp, 1.2f), arpeggio(hBreakdown, "0123210123432101", 0.25, 64, 0.7f));
    play(song, arp, arpeggio(hPeak, "02130213", 0.25, 64, 0.75f));
    play(song, arp, arpeggio(hB2, "01231232", 0.25, 64, 0.7f));
    play(song, arp, arpeggio(hC, "0.1.2.3.", 0.25, 64, 0.7f));

    Part strings2{strings(), 0.07f, -0.2f, 0.3f};
    strings2.voice.cutoff = 2000.0f;
    play(song, at(strings2, 1.2f), held(hBreakdown, 55, 0.75f));
    play(song, at(strings2, 1.3f), held(hPeak, 59, 0.8f));
    play(song, strings2, held(hB2, 59, 0.8f));
    play(song, at(strings2, 0.9f), held(chords(HARMONY_A, a2, BEATS), 59, 0.75f));
    play(song, strings2, held(chords(HARMONY_RIFF, outro, BEATS), 59, 0.8f));

    Part bass{pluckedBass(), 0.23f, 0.0f, 0.0f, 0.8f};
    play(song, bass, bassLine(chords(HARMONY_RIFF, riff2, BEATS), "RORORORO", 0.5, 36, 0.9f));
    play(song, bass, bassLine(hA, "RORORORO", 0.5, 36, 0.9f));
    play(song, bass, bassLine(hB1, "R-ORR-OR", 0.5, 36, 0.9f));
    play(song, at(bass, 0.8f), bassLine(hBreakdown, "R-------", 0.5, 28, 0.8f));
    for (double at : {build, build2, outro, outro2})
        play(song, bass, bassLine(chords(HARMONY_RIFF, at, BEATS), "RRRRRRRR", 0.5, 36, 0.9f));
    play(song, bass, bassLine(hPeak, "RORORORO", 0.5, 36, 0.95f));
    play(song, bass, bassLine(hB2, "R.RO.ROR", 0.5, 36, 0.9f));
    play(song, bass, bassLine(hC, "RFROROFR", 0.5, 36, 0.9f));

    // Drums: one bar is 16 sixteenths.
    const char* KICK = "X...X..xX...X.x.";
    std::string kick = repeat("X.......X.......", 4) + repeat(KICK, 4) +   // riff, riff 2
                       repeat(KICK, 8) + repeat("X..xX..xX...X.x.", 8) +   // A1, A2
                       repeat(KICK, 8) +                                   // B
                       repeat("X...............", 8) +                     // breakdown
                       repeat("X...X...X...X...", 8) +                     // build
                       repeat("X..xX..xX..xX.x.", 8) +                     // peak
                       repeat(KICK, 16) +                                  // B2, C
                       repeat("X...X...X...X...", 4) + repeat(KICK, 4);    // outro
    std::string snare = repeat("................", 4) + repeat("....X.......X...", 4) +  // riffs
                        repeat("....X.......X...", 24) +                                 // A1, A2, B
                        repeat("................", 8) +                                  // breakdown
                        repeat("....X.......X...", 2) + repeat("X...X...X...X...", 2) +
                        repeat("X.X.X.X.X.X.X.X.", 2) + "xxxxxxxxxxxxxxxx" + "XXXXXXXXXXXXXXXX" +  // build
                        repeat("....X.......X..x", 24) +                                 // peak, B2, C
                        repeat("....X.......X...", 7) + "xoxoxxxxXXXXXXXX";              // outro
    std::string hats = repeat("x.x.x.x.x.x.x.x.", 4) + repeat("xoxoxoxoxoxoxoxo", 28) +  // riffs to B
                       repeat("................", 8) +                                     // breakdown
                       repeat("x.x.x.x.x.x.x.x.", 4) + repeat("xoxoxoxoxoxoxoxo", 4) +    // build
                       repeat("xxxxxxxxxxxxxxxx", 8) + repeat("xoxoxoxoxoxoxoxo", 16) +    // peak, B2, C
                       repeat("x.x.x.x.x.x.x.x.", 8);                                      // outro
    playDrum(song, Drum::Kick, hits(kick, 0.0, 0.25), 0.18f, 0.0f, 0.0f);
    playDrum(song, Drum::Snare, hits(snare, 0.0, 0.25), 0.34f, 0.05f, 0.2f);
    playDrum(song, Drum::HatClosed, hits(hats, 0.0, 0.25), 0.35f, 0.3f, 0.05f);
    for (int bar : {4, 8, 16, 24, 48, 50, 52, 54, 56, 64, 72})
        playDrum(song, Drum::Crash, hits("X", song.bar(bar), 0.25), 0.25f, -0.35f, 0.3f);
    playDrum(song, Drum::Clap, hits(repeat("....x.......x...", 8), breakdown, 0.25), 0.2f, -0.1f, 0.4f);
    playDrum(song, Drum::Clap, hits(repeat("....x.......x...", 8), b2, 0.25), 0.28f, -0.1f, 0.3f);
    double fill = song.bar(47);
    playDrum(song, Drum::Tom, hits("....x.x.x.xxXXXX", fill, 0.25), 0.2f, -0.3f, 0.2f, 165.0);

    playStringBed(song, {&hRiff, &hA, &hB1, &hBreakdown, &hPeak, &hB2, &hC}, 52);

    return finish(song, ReverbSettings{0.6f, 0.4f, 1.0f});
}
