// Forest: the forest levels and the town - four places, so it has to last
// a five-minute level without tiring. An adventurous march in D major at
// 120 bpm, 72 bars (2:24) with an arc:
//   intro   harp alone over a pedal, strings swelling in
//   A1      the pulse tune, light kick and hats
//   A2      the tune re-phrased in running quavers, flute answering, backbeat
//   B       the second tune, galloping bass, horns, full march drums
//   climb   a rising line in triplets and quavers, snare building to a roll
//   peak    the tune a tone higher in E, doubled, horns, crashes
//   glade   half time, the flute alone over harp and long bass notes
//   return  the second tune re-phrased, the drums coming back bar by bar
//   A3      the tune doubled with horns, sixteenth arpeggios
//   outro   long notes falling back to the intro
// Each section has its own accompaniment figure and drum pattern. The outro
// ends on A, the dominant, so the loop falls back into the intro.
#include "instruments.h"
#include "music.h"
#include "score.h"

namespace {

const int BEATS = 4;

const char* HARMONY_INTRO = "D | G/D | D | Asus4:h A:h";
const char* HARMONY_A = "D | A | Bm | G | D | A | G | A";
const char* HARMONY_B = "Bm | G | D | A | Bm | G | Em | A7";
const char* HARMONY_CLIMB = "G | A | Bm | F#m | G | A | Bm | A";
const char* HARMONY_PEAK = "E | B | C#m | A | E | B | A | B";
const char* HARMONY_GLADE = "G | A | F#m | Bm | G | A | C | A";
const char* HARMONY_OUTRO = "D | G | Em | A";

const char* TUNE_A =
    "F#5q. E5e D5q A4q | E5q. F#5e E5q C#5q | D5q. E5e F#5q B5q | B5h A5q G5q |"
    "F#5q. E5e D5q F#5q | E5q. D5e C#5q A4q | B4q D5q G5q F#5e E5e | E5h. rq";
// The same tune told again in running quavers and syncopations.
const char* TUNE_A_RUNNING =
    "F#5e F#5e E5e D5e A4q D5q | E5e F#5e E5e C#5e A4h | D5e E5e F#5e A5e B5q A5e F#5e | G5h B5q G5q |"
    "A5q F#5e D5e A5q F#5q | E5e C#5e E5e A5e G5q E5q | D5q B4q G5e F#5e E5e D5e | E5w";
// The flute's answers between the running tune's phrases.
const char* FLUTE_ANSWERS =
    "rw | rh A5q C#6q | rw | D6h B5h |"
    "rw | rh C#6q E6q | rw | rh C#6e D6e E6q";
const char* TUNE_B =
    "B5q F#5e G5e A5q F#5q | G5q. A5e B5q D6q | A5h F#5q D5q | E5q. F#5e G5q E5q |"
    "F#5q B5q D6q C#6q | D6q. C#6e B5q G5q | E5q G5q B5q E6q | C#6h A5q C#6q";
const char* TUNE_B_AGAIN =
    "B5e A5e F#5e D5e F#5q B5q | G5q D5e G5e B5q. A5e | A5q F#5q D5q F#5e A5e | E5h. rq |"
    "F#5e G5e A5e B5e D6q C#6q | B5q G5q D5q B5q | E5e F#5e G5e B5e E6q D6q | C#6h A5h";
const char* TUNE_CLIMB =
    "B4q D5q G5q B5q | C#5q E5q A5q C#6q | D6t C#6t B5t F#5q B5h | A5q F#5q C#5q F#5q |"
    "G5e A5e B5e D6e G6q D6q | E6e D6e C#6e A5e E6h | F#6q D6q B5q F#6q | E6h. C#6e A5e";
const char* TUNE_GLADE =
    "D5h G5h | E5h A5h | F#5h C#6h | B5h. rq |"
    "B5q A5q G5q D5q | C#5q E5q A5q C#6q | C6q. B5e G5q E5q | E5h A4h";
const char* TUNE_OUTRO = "F#5w | G5h B5h | G5h. E5q | E5h C#5h";

}  // namespace

Stereo renderForest() {
    Song song(120.0, BEATS, 72);
    double intro = song.section(0), a1 = song.section(4), a2 = song.section(12), b = song.section(20),
           climb = song.section(28), peak = song.section(36), glade = song.section(44), back = song.section(52),
           a3 = song.section(60), outro = song.section(68);

    std::vector<Chord> hIntro = chords(HARMONY_INTRO, intro, BEATS);
    std::vector<Chord> hA1 = chords(HARMONY_A, a1, BEATS), hA2 = chords(HARMONY_A, a2, BEATS),
                       hA3 = chords(HARMONY_A, a3, BEATS);
    std::vector<Chord> hB = chords(HARMONY_B, b, BEATS), hBack = chords(HARMONY_B, back, BEATS);
    std::vector<Chord> hClimb = chords(HARMONY_CLIMB, climb, BEATS), hPeak = chords(HARMONY_PEAK, peak, BEATS);
    std::vector<Chord> hGlade = chords(HARMONY_GLADE, glade, BEATS), hOutro = chords(HARMONY_OUTRO, outro, BEATS);

    // Melodies.
    Part lead{pulseLead(0.25f), 0.20f, 0.05f, 0.25f, 0.9f};
    play(song, at(lead, 0.85f), notes(TUNE_A, a1, BEATS));
    play(song, lead, notes(TUNE_A_RUNNING, a2, BEATS));
    play(song, lead, notes(TUNE_B, b, BEATS));
    play(song, lead, notes(TUNE_CLIMB, climb, BEATS));
    play(song, at(lead, 1.1f), transposed(notes(TUNE_A, peak, BEATS), 2));
    play(song, at(lead, 0.9f), notes(TUNE_B_AGAIN, back, BEATS));
    play(song, lead, notes(TUNE_A, a3, BEATS));
    play(song, at(lead, 0.7f), notes(TUNE_OUTRO, outro, BEATS));

    Part flutePart{flute(), 0.24f, -0.1f, 0.35f, 0.95f};
    play(song, at(flutePart, 0.8f), notes(FLUTE_ANSWERS, a2, BEATS));
    play(song, at(flutePart, 0.8f), notes(TUNE_GLADE, glade, BEATS));

    Part doubling{pulseLead(0.5f), 0.07f, -0.25f, 0.25f, 0.85f};
    doubling.voice.cutoff = 1800.0f;
    play(song, doubling, transposed(notes(TUNE_A, peak, BEATS), 2 - 12));
    play(song, doubling, transposed(notes(TUNE_A, a3, BEATS), -12));

    // Accompaniment: a different figure in every section.
    Part harpPart{harp(), 0.22f, -0.35f, 0.35f};
    play(song, harpPart, arpeggio(hIntro, "0.1.2.1.", 0.5, 57, 0.7f));
    play(song, at(harpPart, 0.7f), arpeggio(hGlade, "0..1..2.3..2..1.", 0.25, 55, 0.7f));
    play(song, at(harpPart, 0.7f), arpeggio(hOutro, "0.1.2.3.", 0.5, 57, 0.7f));
    Part arp{chipArp(), 0.13f, -0.4f, 0.2f};
    play(song, at(arp, 0.8f), arpeggio(hA1, "01232101", 0.25, 62, 0.7f));
    play(song, arp, arpeggio(hA2, "0.2.1.3.", 0.25, 62, 0.7f));
    play(song, arp, arpeggio(hB, "02130213", 0.25, 62, 0.7f));
    play(song, arp, arpeggio(hClimb, "0123", 0.25, 62, 0.65f));
    play(song, at(arp, 1.1f), arpeggio(hPeak, "01231232", 0.25, 64, 0.75f));
    play(song, at(arp, 0.8f), arpeggio(hBack, "0.1.2.1.3.2.1...", 0.25, 62, 0.7f));
    play(song, arp, arpeggio(hA3, "0123.321", 0.25, 62, 0.7f));

    Part horns{strings(), 0.06f, 0.35f, 0.35f};
    horns.voice.cutoff = 1600.0f;
    play(song, at(horns, 0.6f), held(hIntro, 55, 0.7f));
    play(song, horns, held(hB, 55, 0.8f));
    play(song, at(horns, 1.3f), held(hPeak, 56, 0.85f));
    play(song, at(horns, 0.6f), held(hGlade, 55, 0.7f));
    play(song, horns, held(hA3, 55, 0.8f));
    play(song, at(horns, 0.7f), held(hOutro, 55, 0.7f));

    // Bass: a pedal, a march, a gallop, octaves at the top, long notes in
    // the glade.
    Part bass{triangleBass(), 0.19f, 0.0f, 0.05f, 0.85f};
    Part bassEdge{pluckedBass(), 0.07f, 0.0f, 0.0f, 0.7f};
    play(song, at(bass, 0.8f), bassLine(hIntro, "R-------", 0.5, 38, 0.8f));
    play(song, bass, bassLine(hA1, "R---O---", 0.5, 38, 0.85f));
    play(song, bass, bassLine(hA2, "R.ORR.OR", 0.5, 38, 0.85f));
    for (const std::vector<Chord>* h : {&hB, &hA3}) {
        play(song, bass, bassLine(*h, "R-.RO-R.", 0.5, 38, 0.9f));
        play(song, bassEdge, bassLine(*h, "R-.RO-R.", 0.5, 38, 0.8f));
    }
    play(song, bass, bassLine(hClimb, "RRFRRRFO", 0.5, 38, 0.9f));
    play(song, bass, bassLine(hPeak, "RORORORO", 0.5, 38, 0.9f));
    play(song, bassEdge, bassLine(hPeak, "RORORORO", 0.5, 38, 0.85f));
    play(song, at(bass, 0.6f), bassLine(hGlade, "R-------", 0.5, 38, 0.8f));
    play(song, bass, bassLine(hBack, "R---F---", 0.5, 38, 0.85f));
    play(song, at(bass, 0.8f), bassLine(hOutro, "R---R---", 0.5, 38, 0.8f));

    // Drums, section by section (one bar is 16 sixteenths).
    std::string kick = repeat("................", 4) +                              // intro
                       repeat("X.......X.......", 8) +                              // A1
                       repeat("X.....x.X.......", 8) +                              // A2
                       repeat("X.....x.X.x.....", 8) +                              // B
                       repeat("X.......X.......", 6) + repeat("X...X...X...X...", 2) +  // climb
                       repeat("X.x...x.X.x...x.", 8) +                              // peak
                       repeat("................", 8) +                              // glade
                       repeat("X...............", 4) + repeat("X.....x.X.......", 4) +  // return
                       repeat("X.....x.X.......", 8) +                              // A3
                       repeat("X...............", 4);                               // outro
    std::string snare = repeat("................", 12) +                             // intro, A1
                        repeat("....X.......X...", 8) +                              // A2
                        repeat("....X.......X..x", 8) +                              // B
                        repeat("....X.......X...", 5) + "....X...X...X.X." + "x.x.x.x.x.x.x.x." + "xxxxxxxxXXXXXXXX" +
                        repeat("....X.......X...", 7) + "....X.......XoxX" +         // peak
                        repeat("................", 8) +                              // glade
                        repeat("................", 6) + "....X.......X..." + "....X...X.X.XXXX" +  // return
                        repeat("....X.......X...", 8) +                              // A3
                        repeat("................", 4);                               // outro
    std::string hats = repeat("........o.......", 2) + repeat("o...o...o...o...", 2) +  // intro
                       repeat("x.o.x.o.x.o.x.o.", 8) +                               // A1
                       repeat("x.o.x.o.x.o.x.ox", 8) +                               // A2
                       repeat("xoxoxoxoxoxoxoxo", 8) +                               // B
                       repeat("x.x.x.x.x.x.x.x.", 8) +                               // climb
                       repeat("xoxoxoxoxoxoxoxo", 8) +                               // peak
                       repeat("................", 8) +                               // glade
                       repeat("o.o.o.o.o.o.o.o.", 4) + repeat("x.o.x.o.x.o.x.ox", 4) +  // return
                       repeat("xoxoxoxoxoxoxoxo", 8) +                               // A3
                       repeat("x.o.x.o.x.o.x.o.", 2) + repeat("o...o...o...o...", 2);  // outro
    playDrum(song, Drum::Kick, hits(kick, 0.0, 0.25), 0.21f, 0.0f, 0.0f);
    playDrum(song, Drum::Snare, hits(snare, 0.0, 0.25), 0.31f, 0.05f, 0.25f);
    playDrum(song, Drum::HatClosed, hits(hats, 0.0, 0.25), 0.40f, 0.3f, 0.1f);
    playDrum(song, Drum::Shaker, hits(repeat("x.o.x.o.x.o.x.o.", 8), glade, 0.25), 0.2f, 0.35f, 0.2f);
    playDrum(song, Drum::Shaker, hits(repeat("o.o.o.o.o.o.o.o.", 4), intro, 0.25), 0.22f, 0.35f, 0.2f);
    double fill = song.bar(35) + 2.0;
    playDrum(song, Drum::Tom, hits("x.x.", fill, 0.25), 0.18f, -0.3f, 0.2f, 196.0);
    playDrum(song, Drum::Tom, hits("x.xx", fill + 1.0, 0.25), 0.19f, 0.3f, 0.2f, 131.0);
    for (int bar : {4, 20, 36, 40, 60}) playDrum(song, Drum::Crash, hits("X", song.bar(bar), 0.25), 0.2f, -0.3f, 0.3f);
    playDrum(song, Drum::Timpani, hits(repeat("X...............", 8), peak, 0.25), 0.22f, -0.1f, 0.35f, midiToHz(40));

    playStringBed(song, {&hIntro, &hA1, &hA2, &hB, &hClimb, &hPeak, &hGlade, &hBack, &hA3, &hOutro}, 50);

    return finish(song, ReverbSettings{0.7f, 0.4f, 1.0f});
}
