/*
 * Renders notes to mono samples in memory. A note becomes a tone of sine partials and filtered
 * noise, faded in and out, which is kept for reuse and mixed into one shared buffer at its start
 * time. Phrases are split into words that become such notes. Echoes copy what the buffer holds at
 * that moment, so Room comes after the notes; Finish levels the buffer and moves it out, so it
 * comes last.
 */
#include "content/kit/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr float RATE = Synth::SAMPLE_RATE;
constexpr float TURN = 2 * std::numbers::pi_v<float>;
// 12800 Hz. From 16000 Hz, half the sample rate, partials would fold back as false lower tones.
constexpr float HIGHEST_FREQUENCY = RATE * 0.4f;
constexpr float SILENCE = 1e-4f;

int Samples(float seconds) { return static_cast<int>(std::lround(seconds * RATE)); }
float Frequency(float pitch) { return 440 * std::exp2((pitch - 69) / 12); }

// The bend dies away exponentially: of 2 semitones, about 0.74 are left after `bendSeconds`. That
// must not be 0, as time 0 would then give 0/0.
float FrequencyAt(const Instrument& instrument, int pitch, float time) {
    constexpr float VIBRATO_HZ = 5.5f;
    constexpr float VIBRATO_SWELL_SECONDS = 0.3f;
    const float wobble = std::sin(TURN * VIBRATO_HZ * time) * std::min(time / VIBRATO_SWELL_SECONDS, 1.f);
    return Frequency(pitch + instrument.bend * std::exp(-time / instrument.bendSeconds) + instrument.vibrato * wobble);
}

// The sine is a point turned round a circle, with the angle of a step renewed every few samples.
void AddPartial(std::vector<float>& tone, const Instrument& instrument, int pitch, const Partial& partial) {
    constexpr int BLOCK = 32;
    if (Frequency(pitch) * partial.ratio > HIGHEST_FREQUENCY) return;
    const float keep = std::exp(-partial.fade / RATE);
    const int count = static_cast<int>(tone.size());
    float* out = tone.data();
    float x = partial.gain;
    float y = 0;
    // The point's distance from the centre is the partial's level, so a faded partial ends early;
    // the test runs once per block.
    for (int i = 0; i < count && std::hypot(x, y) > SILENCE;) {
        const float angle = TURN * FrequencyAt(instrument, pitch, i / RATE) * partial.ratio / RATE;
        const float cosine = std::cos(angle) * keep;
        const float sine = std::sin(angle) * keep;
        for (const int end = std::min(i + BLOCK, count); i < end; ++i) {
            out[i] += y;
            const float turned = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turned;
        }
    }
}

// A filter that keeps a band around the tuned frequency. Seeding by pitch gives a pitch the same
// noise on every run.
void AddNoise(std::vector<float>& tone, int pitch, const Partial& noise) {
    constexpr float HIGHEST_STABLE_TUNING = 1.1f;
    const float tuning = std::min(TURN * Frequency(pitch) * noise.ratio / RATE, HIGHEST_STABLE_TUNING);
    const float keep = std::exp(-noise.fade / RATE);
    float gain = noise.gain / std::sqrt(tuning);
    float low = 0;
    float band = 0;
    std::uint32_t state = pitch;
    for (std::size_t i = 0; i < tone.size() && gain > SILENCE; ++i, gain *= keep) {
        state = state * 1664525u + 1013904223u;
        const float white = static_cast<float>(state >> 8) / (1 << 23) - 1;
        low += tuning * band;
        band += tuning * (white - low - band);
        tone[i] += band * gain;
    }
}

// Fades from silence over `count` samples, going by `direction` from `edge`.
void Fade(float* edge, int direction, int count) {
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        edge[i * direction] *= t * t * (3 - 2 * t);
    }
}

// Slides a window along, adding the square that enters and taking off the one that leaves. Sounds
// shorter than the window are still divided by all of it.
float LoudestStretch(const std::vector<float>& samples, int window) {
    const int count = static_cast<int>(samples.size());
    const float* in = samples.data();
    double energy = 0;
    double most = 0;
    for (int i = 0; i < count; ++i) {
        energy += in[i] * in[i];
        if (i >= window) energy -= in[i - window] * in[i - window];
        if (energy > most) most = energy;
    }
    return static_cast<float>(std::sqrt(most / window));
}

float RoundOff(float sample) {
    constexpr float KNEE = 0.6f;
    constexpr float HEADROOM = 0.3f;
    if (sample < KNEE && sample > -KNEE) return sample;
    // Leaves the knee with the same slope and nears 0.9 without passing it: 1.2 becomes 0.6 + 0.3
    // * tanh(2), about 0.89.
    return std::copysign(KNEE + HEADROOM * std::tanh((std::abs(sample) - KNEE) / HEADROOM), sample);
}

}  // namespace

// A letter's place in KEYS is its semitone above C: "A4" is 9 + 12 * 5 = 69, "Bb3" is 11 - 1 + 12
// * 4 = 58. Names of another form throw.
int Pitch(std::string_view name) {
    constexpr std::string_view KEYS = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (name.size() != (altered ? 3u : 2u) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '9') {
        throw std::invalid_argument("Not a note: " + std::string(name));
    }
    const int alteration = altered ? (name[1] == '#' ? 1 : -1) : 0;
    return static_cast<int>(KEYS.find(name[0])) + alteration + 12 * (name.back() - '0' + 1);
}

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> ScoreWords(std::string_view text) {
    constexpr std::string_view GAPS = " |\n";
    std::vector<std::string_view> words;
    for (std::size_t at = text.find_first_not_of(GAPS); at != text.npos;) {
        const std::size_t end = text.find_first_of(GAPS, at);
        words.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(GAPS, end);
    }
    return words;
}

// At least one sample, as the loop wrap divides by the length and Room and Finish read the last
// sample.
Synth::Synth(float seconds, Kind kind) : _samples(std::max(Samples(seconds), 1)), _kind(kind) {}

void Synth::Note(const Instrument& instrument, int pitch, float at, float seconds, float gain) {
    Mix(Tone(instrument, pitch, seconds), Samples(at), gain);
}

void Synth::Phrase(const Instrument& instrument, std::string_view notes, float at, float step, float gain) {
    const std::vector<std::string_view> words = ScoreWords(notes);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-" || words[i] == ".") continue;
        // In "C5 E5 - . G5" with a `step` of 0.25, E5 starts at 0.25 and lasts 2 steps, 0.5 s.
        std::size_t steps = 1;
        while (i + steps < words.size() && words[i + steps] == "-") ++steps;
        Note(instrument, Pitch(words[i]), at + i * step, steps * step, gain);
    }
}

void Synth::Room(float amount) {
    constexpr float ECHO_SECONDS[] = {0.029f, 0.047f, 0.071f, 0.107f, 0.149f, 0.211f, 0.283f};
    constexpr float ECHO_FALL = -0.74f;
    constexpr float BRIGHTNESS = 0.35f;
    // One copy feeds all the echoes, so no echo is echoed again while the buffer is being written.
    std::vector<float> muffled = _samples;
    // A loop's filter starts from the last sample, as if the loop had just come round.
    float level = _kind == Kind::Loop ? muffled.back() : 0;
    for (float& sample : muffled) sample = level += (sample - level) * BRIGHTNESS;
    for (const float delay : ECHO_SECONDS) {
        Mix(muffled, Samples(delay), amount);
        amount *= ECHO_FALL;
    }
}

std::vector<float> Synth::Finish(float loudness) && {
    // The ear judges a short sound by its first tenth of a second, and music by a few bars.
    const int window = Samples(_kind == Kind::Once ? 0.1f : 2.f);
    const int count = static_cast<int>(_samples.size());
    // A loop is not faded, as that would open a gap at its seam.
    if (_kind == Kind::Once) Fade(&_samples.back(), -1, count / 8);
    const float gain = loudness / std::max(LoudestStretch(_samples, window), SILENCE);
    for (float& sample : _samples) sample = RoundOff(sample * gain);
    return std::move(_samples);
}

const std::vector<float>& Synth::Tone(const Instrument& instrument, int pitch, float seconds) {
    // The key holds the instrument's address, not its settings, so changing an instrument leaves
    // the tones already kept as they were.
    std::vector<float>& tone = _tones[{&instrument, pitch, seconds}];
    if (!tone.empty()) return tone;

    const int count = std::max(Samples(seconds + instrument.release), 1);
    tone.resize(count);
    for (const Partial& partial : instrument.partials) AddPartial(tone, instrument, pitch, partial);
    AddNoise(tone, pitch, instrument.noise);
    Fade(&tone.front(), 1, std::min(Samples(instrument.attack), count));
    // The tone runs `release` past the note, so this fade starts at the note's end: 0.5 s with
    // 0.08 makes 18560 samples, the last 2560 fading.
    Fade(&tone.back(), -1, std::min(Samples(instrument.release), count));
    return tone;
}

// `start` must not be negative. In a loop, sound past the end wraps, several times if it is longer
// than the loop; otherwise it is cut off.
void Synth::Mix(const std::vector<float>& sound, int start, float gain) {
    const int length = static_cast<int>(_samples.size());
    const int count = static_cast<int>(sound.size());
    const float* in = sound.data();
    float* out = _samples.data();
    for (int i = 0, at = _kind == Kind::Loop ? start % length : start; i < count && at < length; ++i) {
        out[at] += in[i] * gain;
        if (++at == length && _kind == Kind::Loop) at = 0;
    }
}
