#pragma once

#include <map>
#include <string_view>
#include <vector>

// One sine component of an instrument's tone.
struct Partial {
    float ratio = 1;  // Its frequency over the note's.
    float gain = 1;
    float fade = 0;  // How fast it dies away, per second; 0 holds.
};

// How a note sounds: a few sines and a breath of filtered noise under one envelope.
struct Instrument {
    std::vector<Partial> partials;
    Partial noise{1, 0, 0};  // A band around `ratio` times the note's frequency.
    float attack = 0.004f;   // Seconds.
    float release = 0.08f;   // Seconds that it rings on after the note's end.
    float bend = 0;          // Semitones off pitch at the start, gliding to the note.
    float bendSeconds = 0.05f;
    float vibrato = 0;  // Semitones.
};

// A pitch in semitones, middle C ("C4") being 60. Names are a letter, maybe '#' or 'b', and an octave.
int Pitch(std::string_view name);

// A stretch of mono sound that notes are played into. An instrument must outlive the synth that plays it.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 32000;

    // What sounds past the end of a loop comes round to its start, so a loop has no seam.
    enum class Kind { Once, Loop };

    Synth(float seconds, Kind kind);

    void Note(const Instrument& instrument, int pitch, float at, float seconds, float gain = 1);
    // Notes one after another, `step` seconds apart: "C5 E5 - . G5". A dash holds, a dot rests, '|' is for the eye.
    void Phrase(const Instrument& instrument, std::string_view notes, float at, float step, float gain = 1);
    // The echoes of a small room; `amount` is their level.
    void Room(float amount);
    // The samples, brought to the given loudness (root mean square of the loudest stretch) with peaks rounded off.
    std::vector<float> Finish(float loudness) &&;

private:
    const std::vector<float>& Tone(const Instrument& instrument, int pitch, float seconds);
    void Mix(const std::vector<float>& sound, int start, float gain);

    std::vector<float> _samples;
    Kind _kind;
    std::map<std::tuple<const Instrument*, int, float>, std::vector<float>> _tones;
};

// The words of a phrase or pattern, without its bar lines.
std::vector<std::string_view> ScoreWords(std::string_view text);
