#pragma once

#include <memory>
#include <vector>

#include "engine/animation/clip_player.h"

// The script of a cut-scene: clips, signals and pauses at times in seconds. A clip holds its last pose until a later
// one moves the same part.
//
//   Timeline().Add(0, barsIn).Signal(0.5f, "Talk").PauseAt(0.5f).Add(0.5f, barsOut).Signal(1, "End")
class Timeline {
public:
    Timeline& Add(float start, Clip clip);
    Timeline& Signal(float time, AnimId name);
    Timeline& PauseAt(float time);

    // Up to the end of the last clip, signal or pause.
    float Seconds() const { return _seconds; }

private:
    friend class TimelinePlayer;

    struct Shot {
        float start;
        Clip clip;
    };

    std::vector<Shot> _shots;
    std::vector<Clip::Cue> _marks;  // in seconds; one without a name is a pause
    float _seconds = 0;
};

// Plays a timeline on its object and the parts below it.
class TimelinePlayer : public ClipPlayer {
public:
    Event<> ended;

    // Stops the timeline that is playing.
    void SetTimeline(std::shared_ptr<const Timeline> timeline);

    // Goes on after a pause; otherwise starts from the beginning.
    void Play();
    void Pause() { _playing = false; }
    // Rewinds without raising `ended`; the parts stay as they are.
    void Stop();

    bool IsPlaying() const { return _playing; }
    float Position() const { return _position; }

    void Advance(float seconds) override;

private:
    void MoveTo(float position);

    std::shared_ptr<const Timeline> _timeline;
    std::vector<Rig::Binding> _bindings;
    float _position = 0;
    size_t _nextMark = 0;
    bool _playing = false;
};
