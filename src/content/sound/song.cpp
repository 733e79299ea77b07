/*
 * Turns a Song, which is text for chords, melody and patterns, into the samples of a loop.
 * Song::Render makes a Performance for one use, which checks that the melody fills the bars, then
 * goes through the tune twice and writes notes into its synth. Time is counted in steps from the
 * start of the song, and TimeOf alone turns a step into seconds, so that all parts swing together.
 */
#include "content/sound/song.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "content/sound/instruments.h"

namespace {

// Song::Seconds and Performance::Play both rely on this, which keeps the loop as long as its
// notes.
constexpr int PASSES = 2;
constexpr int OCTAVE = 12;
constexpr float MUSIC_LOUDNESS = 0.17f;
constexpr float ROOM = 0.2f;
constexpr float STRUM_GAIN = 0.2f;
constexpr float PICK_GAIN = 0.34f;
constexpr float BASS_GAIN = 0.6f;
constexpr float OFF_BEAT_GAIN = 0.85f;

using Chord = std::array<int, 4>;

Chord ReadChord(std::string_view name, int transpose) {
    // Each kind has four notes, so the marks '1' to '4' work with any chord.
    constexpr std::pair<std::string_view, Chord> KINDS[] = {{"", {0, 4, 7, 12}},  {"m", {0, 3, 7, 12}},
                                                            {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
                                                            {"6", {0, 4, 7, 9}},  {"maj7", {0, 4, 7, 11}}};
    // The root is a letter with an optional sharp or flat; the rest must match a kind exactly.
    // "F#m7" splits into "F#" and "m7" and gives 0, 3, 7 and 10 semitones above F#4.
    const std::size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const int root = Pitch(std::string(name.substr(0, rootLength)) + "4") + transpose;
    // Taken by value, so raising the pitches changes a copy and not the table.
    for (auto [suffix, chord] : KINDS) {
        if (suffix != name.substr(rootLength)) continue;
        for (int& pitch : chord) pitch += root;
        return chord;
    }
    throw std::invalid_argument("Not a chord: " + std::string(name));
}

// The same note in the octave that begins at `lowest`.
int Folded(int pitch, int lowest) { return lowest + ((pitch - lowest) % OCTAVE + OCTAVE) % OCTAVE; }

// A beat is two steps, so a step is half of 60 / tempo: 0.25 seconds at 120 beats per minute.
float StepSeconds(const Arrangement& arrangement) { return 30 / arrangement.beatsPerMinute; }

// Plays one song into its own synth. It keeps references to the song's tune and arrangement, so
// the song must outlive it. Play works only on an rvalue because finishing uses the synth up.
class Performance {
public:
    explicit Performance(const Song& song)
        : _tune(song.tune), _style(song.arrangement), _synth(song.Seconds(), Synth::Kind::Loop) {}

    std::vector<float> Play() && {
        const std::vector<std::string_view> chords = ScoreWords(_tune.chords);
        const std::vector<std::string_view> melody = ScoreWords(_tune.melody);
        // Four bars of eight steps need exactly 32 words, holds and rests included. Otherwise the
        // melody would drift from the chords or run past the loop.
        if (melody.size() != chords.size() * _tune.stepsPerBar) {
            throw std::invalid_argument("The melody does not fill the bars of " + std::string(_tune.chords));
        }
        for (int pass = 0, step = 0; pass < PASSES; ++pass) {
            // The melody of the whole pass is laid down before the bars move `step` on. With 32
            // steps to a pass, the second starts at 32. Both leads must be set, since each takes
            // one pass.
            PlayMelody(pass == 0 ? *_style.lead : *_style.secondLead, melody, step);
            for (const std::string_view chord : chords) {
                PlayBar(ReadChord(chord, _style.transpose), step);
                step += _tune.stepsPerBar;
            }
        }
        _synth.Room(ROOM);
        return std::move(_synth).Finish(MUSIC_LOUDNESS);
    }

private:
    // Odd steps come late by the swing. At 120 beats per minute and a swing of 0.3, step 3 starts
    // at 3.3 * 0.25 = 0.825 seconds. Odd and even are counted through the song, so bars need an
    // even number of steps to swing alike.
    float TimeOf(int step) const { return (step + (step % 2) * _style.swing) * StepSeconds(_style); }

    // How long the note at `index` lasts, with the holds after it, less a breath.
    template <typename Steps, typename Hold>
    float LengthOf(const Steps& steps, std::size_t index, Hold hold) const {
        constexpr float BREATH_STEPS = 0.2f;
        std::size_t count = 1;
        while (index + count < steps.size() && steps[index + count] == hold) ++count;
        // A note with two holds counts 3 steps and sounds for 2.8, so that a repeated note is
        // heard afresh.
        return (count - BREATH_STEPS) * StepSeconds(_style);
    }

    void PlayMelody(const Instrument& instrument, const std::vector<std::string_view>& melody, int firstStep) {
        for (std::size_t i = 0; i < melody.size(); ++i) {
            if (melody[i] == "-" || melody[i] == ".") continue;
            _synth.Note(instrument, Pitch(melody[i]) + _style.transpose, TimeOf(firstStep + i),
                        LengthOf(melody, i, "-"), i % 2 ? OFF_BEAT_GAIN : 1);
        }
    }

    void PlayBar(const Chord& chord, int firstStep) {
        // A pattern shorter than the bar makes at() throw. Holds are counted within the pattern,
        // so backing and bass notes stop at the bar line, while a melody note may be held across
        // it.
        for (int i = 0; i < _tune.stepsPerBar; ++i) {
            const float at = TimeOf(firstStep + i);
            PlayBacking(_style.backingPattern.at(i), chord, at, LengthOf(_style.backingPattern, i, '-'));
            PlayBass(_style.bassPattern.at(i), chord, at, LengthOf(_style.bassPattern, i, '-'));
            PlayDrum(_style.drumPattern.at(i), at);
        }
    }

    void PlayBacking(char mark, const Chord& chord, float at, float seconds) {
        constexpr float STRUM_SECONDS = 0.011f;
        if (mark == 'x') {
            for (std::size_t i = 0; i < chord.size(); ++i) {
                // Every note is folded into the octave from G3, so strums stay in one register
                // whatever the chord. C major becomes C4, E4 and G3.
                const int pitch = Folded(chord[i], Pitch("G3"));
                // A fourth note one octave above the root folds onto the root's own pitch and
                // would double it.
                if (i > 0 && chord[i] == chord[0] + OCTAVE) continue;
                _synth.Note(*_style.backing, pitch, at + i * STRUM_SECONDS, seconds, STRUM_GAIN);
            }
        } else if (mark != '.' && mark != '-') {
            // Only the root is folded and the chord is then built upwards from it, so picked notes
            // keep their order. For C major '1' gives C4 and '4' gives C5. A mark outside '1' to
            // '4' makes at() throw.
            const int pitch = Folded(chord[0], Pitch("F3")) + chord.at(mark - '1') - chord[0];
            _synth.Note(*_style.backing, pitch, at, seconds * 2, PICK_GAIN);
        }
    }

    void PlayBass(char mark, const Chord& chord, float at, float seconds) {
        if (mark == '.' || mark == '-') return;
        // Here the chosen note itself is folded, which keeps the bass between E2 and D#3. On a
        // plain major or minor chord '4' therefore sounds the same as '1'.
        _synth.Note(Instruments::BASS, Folded(chord.at(mark - '1'), Pitch("E2")), at, seconds, BASS_GAIN);
    }

    void PlayDrum(char mark, float at) {
        constexpr float HIT_SECONDS = 0.1f;
        switch (mark) {
            case 'k': return _synth.Note(Instruments::KICK, Pitch("A1"), at, HIT_SECONDS, 0.6f);
            case 'b': return _synth.Note(Instruments::BRUSH, Pitch("G3"), at, HIT_SECONDS, 0.3f);
            case 's': return _synth.Note(Instruments::SHAKER, Pitch("C4"), at, HIT_SECONDS, 0.12f);
            case 'w': return _synth.Note(Instruments::WOOD_BLOCK, Pitch("A5"), at, HIT_SECONDS, 0.2f);
            case 'j': return _synth.Note(Instruments::SLEIGH_BELLS, Pitch("C4"), at, HIT_SECONDS, 0.13f);
            // Rests and unknown marks are silent. Drum hits have a fixed length, so a hold has no
            // effect here.
            default: return;
        }
    }

    const Tune& _tune;
    const Arrangement& _style;
    Synth _synth;
};

}  // namespace

float Song::Seconds() const {
    // Four bars of eight steps at 120 beats per minute last 2 * 4 * 8 * 0.25 = 16 seconds.
    return PASSES * ScoreWords(tune.chords).size() * tune.stepsPerBar * StepSeconds(arrangement);
}

std::vector<float> Song::Render() const { return Performance(*this).Play(); }
