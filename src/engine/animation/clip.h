#pragma once

#include <string>
#include <vector>

#include "engine/animation/anim_id.h"
#include "engine/tween/ease.h"
#include "engine/tween/property.h"

// A movement of named parts, written in one expression:
//
//   Clip(0.6f).Looping().Swing("LegL", {35, 0, 0}).Swing("LegR", {-35, 0, 0}).Bob("Body", {0, 0.05f, 0}, 2)
//   Clip(0.3f).Scale("", {{0, 0}, {1, 1, Ease::OutBack}}).Signal(1, "Shown")
//
// Times are shares of the clip's length, from 0 to 1. A part is the path or the name of an object anywhere below the
// animated one, or "" for that object itself; tracks whose part is missing are ignored, so one clip fits many models.
class Clip {
public:
    struct Key {
        float time;
        AnimValue value;
        Easing ease = Ease::InOutSine;  // of the way from the key before to this one
    };
    using Keys = std::vector<Key>;

    // How a track's values relate to the part's rest pose, the one that it was built with.
    enum class Mode : uint8_t { Absolute, Offset, Factor };

    struct Track {
        Vec4 Sample(float time) const;

        std::string part;
        const Property* property;
        Mode mode;
        Keys keys;
    };

    struct Cue {
        float time;
        AnimId name;
    };

    explicit Clip(float seconds = 1) : _seconds(seconds) {}

    Clip& Looping();

    // Keyed motion, relative to the rest pose. A single key holds a pose.
    Clip& Move(std::string part, Keys offsets);
    Clip& Turn(std::string part, Keys degrees);
    Clip& Scale(std::string part, Keys factors);
    Clip& Hold(std::string part, Vec3 degrees, Vec3 offset = Vec3(0));

    // Repeating motion. `phase` is a share of one cycle.
    Clip& Swing(std::string part, Vec3 degrees, Vec3 about = Vec3(0), int cycles = 1, float phase = 0);
    Clip& Bob(std::string part, Vec3 offset, int cycles = 1);
    Clip& Pulse(std::string part, AnimValue factor, int cycles = 1);
    Clip& Spin(std::string part, Vec3 degrees);

    // Keeps the part active from `from` until `until`, and inactive for the rest of the clip.
    Clip& Show(std::string part, float from = 0, float until = 1);
    Clip& Hide(std::string part);

    // Any other property, such as those of "engine/tween/ui_tweens.h".
    Clip& Animate(std::string part, const Property& property, Keys keys, Mode mode = Mode::Absolute);
    // Adds the tracks and signals of another clip, stretched to this one's length.
    Clip& With(const Clip& other);
    // Tells the player's listeners when the clip passes `time`.
    Clip& Signal(float time, AnimId name);

    float Seconds() const { return _seconds; }
    bool IsLooping() const { return _looping; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Cue>& Cues() const { return _cues; }

private:
    float _seconds;
    bool _looping = false;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
};
