#pragma once

#include <string_view>
#include <vector>

#include "content/kit/synth.h"

// What is played, whoever plays it. A step is an eighth note.
struct Tune {
    int stepsPerBar = 8;
    std::string_view chords;  // One for each bar: "C Am F G7 Dm7 Fmaj7".
    std::string_view melody;  // A phrase, as the synth reads it, with a word for each step.
};

// How a tune is played. Each pattern has a character for each step of a bar; '.' rests and '-' holds.
struct Arrangement {
    float beatsPerMinute = 110;
    float swing = 0;  // How late the off-beats come, as a share of a step.
    int transpose = 0;
    const Instrument* lead = nullptr;
    const Instrument* secondLead = nullptr;  // Takes the melody over for the repeat.
    const Instrument* backing = nullptr;
    std::string_view backingPattern;  // 'x' strums the chord; '1' to '4' pick one of its notes.
    std::string_view bassPattern;     // '1' to '4' pick a note of the chord.
    std::string_view drumPattern;     // 'k' kick, 'b' brush, 's' shaker, 'w' wood block, 'j' sleigh bells.
};

// A piece of music that loops: the tune twice through.
struct Song {
    Tune tune;
    Arrangement arrangement;

    float Seconds() const;
    std::vector<float> Render() const;
};
