/*
 * Turns short descriptions of motion into tracks of keys, and samples them. The shorthands all end
 * in Animate, which checks and stores the keys; the repeating ones first have Wave lay out crests
 * and troughs. Offset and Factor samples only gain a meaning when a rig combines them with a base
 * value.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A sine wave as keys at its crests and troughs, from one before the clip's start to one past its end.
Clip::Keys Wave(Vec4 middle, Vec4 amplitude, int cycles, float phase) {
    // With phase 0 and one cycle the keys fall at -0.75, -0.25, 0.25, 0.75 and 1.25, beginning
    // with a crest. Time 0 is then halfway from a trough to a crest, at the middle value.
    const float firstCrest = 0.25f - (phase - std::floor(phase)) - 1;
    Clip::Keys keys;
    for (int turn = 0; keys.empty() || keys.back().time < 1; ++turn) {
        const float time = (firstCrest + 0.5f * static_cast<float>(turn)) / static_cast<float>(std::max(cycles, 1));
        keys.push_back({time, turn % 2 == 0 ? middle + amplitude : middle - amplitude});
    }
    return keys;
}

Clip::Keys ThereAndBack(Vec4 rest, Vec4 far, int cycles) {
    // This phase puts troughs at 0 and 1, so the part starts and ends at rest: one Pulse to 1.2
    // goes 1, 1.2, 1.
    constexpr float FROM_THE_TROUGH = 0.75f;
    return Wave((rest + far) / 2.0f, (far - rest) / 2.0f, cycles, FROM_THE_TROUGH);
}

}  // namespace

Vec4 Clip::Track::Sample(float time) const {
    // Strictly later, so of two keys at the same time the second one counts from then on, and the
    // division below never meets a zero span.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value.lanes;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value.lanes;
    const float progress = next->ease((time - last.time) / (next->time - last.time));
    return last.value.lanes + (next->value.lanes - last.value.lanes) * progress;
}

Clip& Clip::Looping() {
    _looping = true;
    return *this;
}

Clip& Clip::Move(std::string part, Keys offsets) {
    return Animate(std::move(part), Properties::LOCAL_POSITION, std::move(offsets), Mode::Offset);
}

Clip& Clip::Turn(std::string part, Keys degrees) {
    return Animate(std::move(part), Properties::LOCAL_ANGLES, std::move(degrees), Mode::Offset);
}

Clip& Clip::Scale(std::string part, Keys factors) {
    return Animate(std::move(part), Properties::SCALE, std::move(factors), Mode::Factor);
}

Clip& Clip::Hold(std::string part, Vec3 degrees, Vec3 offset) {
    // Even a zero offset would be a track, and would put the part back at its rest position over
    // what a lower layer did.
    if (offset != Vec3(0)) Move(part, {{0, offset}});
    return Turn(std::move(part), {{0, degrees}});
}

Clip& Clip::Swing(std::string part, Vec3 degrees, Vec3 about, int cycles, float phase) {
    return Turn(std::move(part), Wave(Vec4(about, 0), Vec4(degrees, 0), cycles, phase));
}

Clip& Clip::Bob(std::string part, Vec3 offset, int cycles) {
    return Move(std::move(part), ThereAndBack(Vec4(0), Vec4(offset, 0), cycles));
}

Clip& Clip::Pulse(std::string part, AnimValue factor, int cycles) {
    return Scale(std::move(part), ThereAndBack(Vec4(1), factor.lanes, cycles));
}

Clip& Clip::Spin(std::string part, Vec3 degrees) { return Turn(std::move(part), {{0, 0}, {1, degrees, Ease::Linear}}); }

Clip& Clip::Show(std::string part, float from, float until) {
    // Two keys at one moment make a jump. From 0.2 until 0.6, samples are 0 before 0.2, then 1,
    // and 0 again from 0.6 on.
    Keys keys{{from, 0}, {from, 1}};
    if (until < 1) keys.insert(keys.end(), {{until, 1}, {until, 0}});
    return Animate(std::move(part), Properties::ACTIVE, std::move(keys));
}

Clip& Clip::Hide(std::string part) { return Animate(std::move(part), Properties::ACTIVE, {{0, 0}}); }

Clip& Clip::Animate(std::string part, const Property& property, Keys keys, Mode mode) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
        throw std::invalid_argument("The track of \"" + part + "\" needs keys in order of time");
    }
    // Only the address of `property` is kept, so it must outlive the clip; rigs compare it to
    // recognise tracks that move the same value.
    _tracks.push_back({std::move(part), &property, mode, std::move(keys)});
    return *this;
}

Clip& Clip::With(const Clip& other) {
    _tracks.insert(_tracks.end(), other._tracks.begin(), other._tracks.end());
    for (const Cue& cue : other._cues) Signal(cue.time, cue.name);
    return *this;
}

Clip& Clip::Signal(float time, AnimId name) {
    _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time), {time, name});
    return *this;
}
