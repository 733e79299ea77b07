/*
 * Writes each tune once as data, a chord line and a melody, and wraps it in one or two Songs that
 * say how to play it. A tune's leading number is the count of marks in a bar, each bar has one
 * chord, and the three pattern strings that end a Song are one bar long too, so tune and patterns
 * must change together. The tunes stay private to this file; the Songs get external linkage from
 * their extern declarations in songs.h, without which a namespace-scope const would be visible
 * here alone.
 */
#include "content/sound/songs.h"

#include "content/sound/instruments.h"

using namespace Instruments;

namespace {

// Sixteen chords for sixteen bars of eight marks. Notes outside the C major scale follow the chord
// under them: C#5 belongs to A7 in bars 6 and 12, Ab5 to Fm in bar 10, so changing a chord means
// changing the melody too.
constexpr Tune DINER_TUNE{8, "C6 Am7 Dm7 G7  C6 A7 Dm7 G7  F Fm C A7  Dm7 G7 C6 G7", R"(
    E5 -  G5 A5 .  G5 E5 .  | C5 -  E5 G5 .  E5 C5 .  | D5 F5 A5 -  G5 F5 E5 D5 | B4 -  D5 G5 -  -  .  .
    E5 -  G5 A5 .  G5 E5 .  | C#5 - E5 A5 .  G5 E5 .  | F5 -  A5 F5 D5 -  E5 F5 | G5 -  -  -  .  .  .  G5
    A5 -  A5 C6 -  A5 F5 .  | Ab5 - Ab5 C6 - Ab5 F5 . | G5 -  E5 C5 .  E5 G5 .  | A5 -  G5 E5 C#5 - .  .
    D5 E5 F5 A5 -  F5 D5 .  | B4 D5 G5 F5 -  D5 B4 .  | C5 -  E5 C5 -  -  .  .  | .  .  .  .  .  G4 B4 D5)"};

constexpr Tune BISTRO_TUNE{6, "F F Gm7 C7  Gm7 C7 F F7  Bb Bbm F D7  Gm7 C7 F C7", R"(
    A4 -  C5 -  F5 E5 | F5 -  -  -  C5 -  | D5 -  Bb4 D5 G5 F5 | E5 -  -  -  .  .
    Bb4 - D5 -  G5 F5 | G5 -  E5 -  C5 Bb4 | A4 Bb4 C5 D5 E5 F5 | Eb5 - -  -  .  .
    D5 -  F5 -  Bb5 A5 | Bb5 - F5 -  Db5 - | C5 -  F5 G5 A5 -  | F#5 - -  -  D5 -
    G5 A5 Bb5 - F5 D5 | E5 F5 G5 -  Bb4 - | A4 -  C5 -  F5 -  | E5 -  .  .  G4 -)"};

// The last bar's D5 C5 B4 A4 steps down to the G4 that opens the tune, which leads the ear back
// when the music loops.
constexpr Tune TEA_ROOM_TUNE{8, "G Bm C D7  G Em A7 D7  C D Bm Em  Am7 D7 G D7", R"(
    G4 -  B4 D5 G5 -  D5 .  | F#5 - D5 B4 D5 -  .  .  | E5 -  C5 E5 G5 -  E5 C5 | D5 -  -  C5 A4 -  .  .
    G4 -  B4 D5 G5 -  A5 .  | B5 -  G5 E5 G5 -  .  .  | E5 -  C#5 E5 A5 - G5 .  | F#5 - -  -  D5 -  .  .
    E5 .  E5 F#5 G5 - E5 .  | F#5 . F#5 G5 A5 - F#5 . | D5 -  F#5 - B5 -  A5 F#5 | G5 - -  -  E5 -  .  .
    C5 D5 E5 G5 -  E5 C5 .  | A4 C5 D5 F#5 - E5 F#5 . | G5 -  D5 B4 G4 -  .  .  | .  .  .  .  D5 C5 B4 A4)"};

constexpr Tune SNOWFALL_TUNE{8, "D Bm G A7  D F#m G A7  G A F#m Bm  Em7 A7 D A7", R"(
    A5 -  F#5 A5 D5 - -  E5 | F#5 - D5 F#5 B4 - .  .  | B4 D5 G5 -  F#5 - E5 D5 | E5 -  -  -  A4 -  .  .
    A5 -  F#5 A5 D5 - -  E5 | F#5 - A5 -  C#6 - A5 .  | B5 -  G5 -  D5 E5 F#5 G5 | A5 - -  -  -  -  .  .
    B5 -  -  A5 G5 -  D5 -  | A5 -  -  G5 E5 -  C#5 - | F#5 - A5 F#5 C#5 - E5 - | D5 -  -  -  B4 -  .  .
    G5 -  F#5 E5 B4 - D5 -  | C#5 - E5 G5 A5 -  C#5 - | D5 -  -  -  -  -  .  .  | .  .  .  .  E5 -  G5 -)"};

// Eight chords and eight bars, so it comes round after half as many bars as the sixteen-bar tunes.
constexpr Tune OPEN_ROAD_TUNE{8, "Fmaj7 G Em7 Am7  Dm7 G Cmaj7 C7", R"(
    A4 -  -  C5 E5 -  -  -  | D5 -  -  B4 G5 -  -  -  | E5 -  -  G5 B5 -  G5 -  | A5 -  -  -  E5 -  .  .
    F5 -  -  E5 D5 -  A4 -  | B4 -  -  D5 G5 -  D5 -  | E5 -  -  -  -  -  .  .  | .  .  G5 -  E5 -  C5 -)"};

constexpr Tune FITTING_ROOM_TUNE{8, "Dm7 G7 Cmaj7 A7  Dm7 G7 Cmaj7 Cmaj7", R"(
    .  F5 .  A5 -  F5 E5 D5 | .  B4 .  D5 F5 -  .  .  | .  E5 .  G5 -  B5 A5 G5 | .  E5 .  C#5 A4 - .  .
    .  F5 .  A5 -  C6 A5 F5 | G5 -  .  F5 .  D5 B4 D5 | E5 -  .  C5 -  -  .  .  | .  .  .  G4 A4 B4 C5 E5)"};

constexpr Tune BEACH_TUNE{8, "F6 F7 Bb F6  D7 G7 C7 F6  Bb Bbm F6 D7  G7 C7 F6 C7", R"(
    C5 -  -  -  A4 -  C5 D5 | F5 -  -  -  Eb5 - -  -  | D5 -  F5 -  G5 -  F5 D5 | C5 -  -  -  -  -  .  .
    A4 -  D5 -  F#5 - -  A5 | G5 -  -  -  D5 -  B4 -  | C5 -  E5 -  G5 -  -  E5 | F5 -  -  -  -  -  .  .
    F5 -  -  G5 Bb5 - -  -  | F5 -  -  -  Db5 - -  -  | C5 -  D5 F5 A5 -  -  -  | F#5 - -  -  D5 -  .  .
    B4 -  D5 -  F5 -  G5 -  | E5 -  -  -  G4 -  Bb4 - | A4 -  C5 -  F5 -  -  -  | .  .  .  .  G4 -  Bb4 -)"};

}  // namespace

namespace Songs {

// Tempo, swing, transposition; lead, second lead, backing; backing, bass and drum patterns.
const Song DINER{DINER_TUNE, {116, 0.28f, 0, &MARIMBA, &PIANO, &GUITAR, "..x...x.", "1-2-3-2-", "k.bsk.bs"}};
// Raises the tempo from 116 to 128 and transposes by -3. Chords and melody are shared, so an edit
// to DINER_TUNE changes both arrangements.
const Song DINER_LIVELY{DINER_TUNE, {128, 0.2f, -3, &HORN, &MARIMBA, &PIANO, "x..x..x.", "1-.13-2-", "ksbkksbs"}};
// The tune has six marks to a bar, so these patterns are six long, where those of the eight-mark
// tunes are eight.
const Song BISTRO{BISTRO_TUNE, {144, 0, 0, &ACCORDION, &BELL, &GUITAR, "..x.x.", "1--...", "k.s.s."}};
const Song BISTRO_LIVELY{BISTRO_TUNE, {160, 0.18f, 2, &PIANO, &FLUTE, &ACCORDION, "..x.x.", "1--.3-", "k.bsb."}};
const Song TEA_ROOM{TEA_ROOM_TUNE, {108, 0.12f, 0, &FLUTE, &BELL, &PIANO, "x.x.x.x.", "1--.3--.", "k.b.k.bs"}};
const Song TEA_ROOM_LIVELY{TEA_ROOM_TUNE, {124, 0, -2, &HORN, &PIANO, &GUITAR, ".x.x.x.x", "1.3.1.3.", "ksbsksbb"}};
const Song SNOWFALL{SNOWFALL_TUNE, {112, 0.2f, 0, &BELL, &FLUTE, &PIANO, "..x-..x-", "1--.3--.", "j.jjj.jj"}};
const Song SNOWFALL_LIVELY{SNOWFALL_TUNE, {128, 0.2f, -2, &HORN, &BELL, &GUITAR, "..x...xx", "1-2-3-2-", "kjjjkjjj"}};
const Song OPEN_ROAD{OPEN_ROAD_TUNE, {92, 0, 0, &BELL, &FLUTE, &GUITAR, "12343232", "1-----3-", "k.s...s."}};
const Song FITTING_ROOM{FITTING_ROOM_TUNE, {118, 0, 0, &PIANO, &MARIMBA, &GUITAR, "x-.x-.x.", "1--33--1", "kssw.sws"}};
const Song BEACH{BEACH_TUNE, {100, 0.3f, 0, &SLIDE_GUITAR, &MARIMBA, &GUITAR, "x.xx.xxx", "1--.3--.", "k.ssk.ws"}};

}  // namespace Songs
