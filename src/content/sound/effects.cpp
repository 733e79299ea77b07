/*
 * Holds the recipes of the sound effects and turns them into samples. Each Effect pairs a length,
 * a kind and a loudness with a function that writes notes into a Synth. Render creates the synth,
 * lets that function fill it and finishes the result at the given loudness. Short sounds are
 * written note by note, while the two background loops are layered from Drone, for steady sound,
 * and Scatter, for random detail.
 */
#include "content/sound/effects.h"

#include <random>

#include "content/sound/instruments.h"

using namespace Instruments;

namespace {

constexpr float EVENT_LOUDNESS = 0.2f;
// Sounds that come many times a second pile up, so each is softer.
constexpr float TICK_LOUDNESS = 0.1f;
constexpr float BACKGROUND_LOUDNESS = 0.1f;
constexpr float MACHINE_SECONDS = 4;
constexpr float DINING_ROOM_SECONDS = 14;

// Partials are multiples of the note's pitch. The one at 3.9 is no whole multiple, which gives the
// tone a metallic edge.
const Instrument COIN{.partials = {{1, 1, 14}, {2, 0.25f, 22}, {3.9f, 0.1f, 40}}, .attack = 0.001f, .release = 0.12f};
const Instrument BUBBLE{
    .partials = {{1, 1, 32}, {2, 0.12f, 50}}, .attack = 0.002f, .release = 0.04f, .bend = -9, .bendSeconds = 0.018f};
const Instrument SWISH{.noise = {1, 1, 9}, .attack = 0.05f, .release = 0.06f};
const Instrument LID{.partials = {{1, 1, 24}, {2.3f, 0.5f, 30}, {3.7f, 0.25f, 40}}, .noise = {6, 0.5f, 45}, .bend = 4};
// The swells of these two overlap into a steady sound.
const Instrument HUM{.partials = {{1, 1, 0}, {2, 0.5f, 0}, {3, 0.15f, 0}}, .attack = 1, .release = 1};
const Instrument HISS{.noise = {1, 1, 0}, .attack = 1, .release = 1};
const Instrument SYLLABLE{.partials = {{1, 0.5f, 3}, {2, 0.6f, 3}, {3, 0.4f, 4}, {4, 0.15f, 5}},
                          .noise = {3, 0.9f, 3},
                          .attack = 0.05f,
                          .release = 0.09f,
                          .bend = 2.5f,
                          .bendSeconds = 0.12f};
const Instrument CUP{.partials = {{1, 1, 22}, {2.4f, 0.4f, 34}}, .attack = 0.001f, .release = 0.15f};

// `count` notes at haphazard times, pitches and levels, the same on every run.
void Scatter(Synth& synth, const Instrument& instrument, int count, float within, std::string_view lowest, int range,
             float seconds, float gain) {
    // The count is also the seed, so two calls with equal counts get the same rhythm and the same
    // steps above their lowest notes. Layers meant to sound independent need different counts. The
    // remainders below keep the result the same with any standard library, which the library's
    // distributions would not promise.
    std::mt19937 dice(count);
    const auto share = [&] { return static_cast<float>(dice() % 1000) / 1000; };
    for (int i = 0; i < count; ++i) {
        // `range` must be above zero; the highest pitch is `range` - 1 semitones over the lowest.
        const int pitch = Pitch(lowest) + static_cast<int>(dice() % range);
        // Each note falls at random inside its own slot, so the notes stay in order and evenly
        // spread. With 26 over 4 seconds a slot is about 0.15 seconds, and none starts after the
        // end.
        const float at = (i + share()) * within / count;
        // The level varies from 40% to just under 100% of `gain`.
        synth.Note(instrument, pitch, at, seconds, gain * (0.4f + 0.6f * share()));
    }
}

void Drone(Synth& synth, const Instrument& instrument, std::string_view note, float within, float gain) {
    // A new two-second note starts every two seconds, so `within` should be a multiple of 2. Four
    // seconds take two notes and fourteen take seven; five would take a third that runs past the
    // end.
    for (float at = 0; at < within; at += 2) synth.Note(instrument, Pitch(note), at, 2, gain);
}

void Fanfare(Synth& synth) {
    synth.Note(KICK, Pitch("D2"), 0, 0.15f, 1.2f);
    synth.Phrase(MARIMBA, "G4 C5 E5 G5 - -", 0, 0.075f);
    // The run above has four notes of 0.075 seconds, so the chord and the bell land at 0.3, right
    // after its last note has entered.
    for (const char* note : {"C5", "E5", "G5"}) synth.Note(HORN, Pitch(note), 0.3f, 0.28f, 0.55f);
    synth.Note(BELL, Pitch("C6"), 0.3f, 0.4f, 0.8f);
    synth.Room(0.22f);
}

void Coins(Synth& synth) {
    synth.Phrase(COIN, "G5 C6 E6 G6 - -", 0, 0.042f);
    synth.Note(SHAKER, Pitch("C4"), 0, 0.1f, 0.3f);
    synth.Room(0.12f);
}

void CarHorn(Synth& synth) {
    // The two phrases must keep the same rhythm to sound as one horn. Steps of 0.04 seconds give a
    // blast of 0.08, a gap as long, and a second blast of 0.2.
    synth.Phrase(HORN, "F4 - . . F4 - - - -", 0, 0.04f);
    synth.Phrase(HORN, "A4 - . . A4 - - - -", 0, 0.04f);
    synth.Room(0.15f);
}

void Bin(Synth& synth) {
    synth.Note(SWISH, Pitch("A6"), 0, 0.06f, 0.5f);
    synth.Note(LID, Pitch("D3"), 0.07f, 0.1f);
}

void Sparkle(Synth& synth) {
    synth.Phrase(MARIMBA, "C5 D5 E5 G5 A5 C6 - -", 0, 0.05f);
    // The bell enters at 0.2 seconds, together with the fifth marimba note.
    synth.Phrase(BELL, "G5 C6 E6 - - -", 0.2f, 0.07f, 0.7f);
    synth.Room(0.25f);
}

void MachineRunning(Synth& synth) {
    Drone(synth, HUM, "A2", MACHINE_SECONDS, 0.22f);
    Drone(synth, HISS, "A7", MACHINE_SECONDS, 0.1f);
    Scatter(synth, BUBBLE, 26, MACHINE_SECONDS, "G4", 14, 0.06f, 0.4f);
    Scatter(synth, SHAKER, 45, MACHINE_SECONDS, "C3", 12, 0.02f, 0.18f);
}

void DiningRoom(Synth& synth) {
    Drone(synth, HISS, "G4", DINING_ROOM_SECONDS, 0.25f);
    // 170 syllables in 14 seconds are one every 0.08, shorter than the 0.11 each lasts, so they
    // run into a murmur with no clear voice.
    Scatter(synth, SYLLABLE, 170, DINING_ROOM_SECONDS, "A2", 9, 0.11f, 0.3f);
    Scatter(synth, SYLLABLE, 130, DINING_ROOM_SECONDS, "G3", 8, 0.08f, 0.22f);
    Scatter(synth, CUP, 13, DINING_ROOM_SECONDS, "A6", 9, 0.05f, 0.4f);
    synth.Room(0.5f);
}

}  // namespace

std::vector<float> Effect::Render() const {
    // `play` is null by default and is called unchecked, so every Effect must be given one.
    Synth synth(seconds, kind);
    play(synth);
    // Finish is called on an rvalue: it uses the synth up, which must not be played again.
    return std::move(synth).Finish(loudness);
}

namespace Effects {

using enum Synth::Kind;

const Effect FANFARE{1.2f, Once, EVENT_LOUDNESS, Fanfare};
const Effect COINS{0.5f, Once, EVENT_LOUDNESS * 0.7f, Coins};
const Effect POP{0.12f, Once, TICK_LOUDNESS, [](Synth& synth) { synth.Note(BUBBLE, Pitch("C5"), 0, 0.07f); }};
const Effect COIN_TICK{0.14f, Once, TICK_LOUDNESS * 0.8f,
                       [](Synth& synth) { synth.Note(COIN, Pitch("G5"), 0, 0.01f); }};
const Effect CAR_HORN{0.6f, Once, EVENT_LOUDNESS * 0.8f, CarHorn};
const Effect BIN{0.3f, Once, TICK_LOUDNESS * 1.3f, Bin};
const Effect SPARKLE{1.1f, Once, EVENT_LOUDNESS, Sparkle};
const Effect WHEEL_TICK{0.1f, Once, TICK_LOUDNESS, [](Synth& synth) { synth.Note(WOOD_BLOCK, Pitch("G5"), 0, 0.06f); }};
const Effect WHEEL_CHIME{0.2f, Once, TICK_LOUDNESS, [](Synth& synth) { synth.Note(COIN, Pitch("E6"), 0, 0.05f); }};
// The length is the same constant that the recipe fills, so the loop has no silent tail. Change
// them together.
const Effect MACHINE_RUNNING{MACHINE_SECONDS, Loop, BACKGROUND_LOUDNESS * 0.6f, MachineRunning};
const Effect DINING_ROOM{DINING_ROOM_SECONDS, Loop, BACKGROUND_LOUDNESS, DiningRoom};

}  // namespace Effects
