#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"

// What is set anew for each use of a pooled tween.
struct TweenSettings {
    enum class Shape : uint8_t { None, Line, Turn, Spin, Wobble, Jump, Path, Progress, Sequence };

    Ref<Object> target;
    const Property* property = nullptr;
    Shape shape = Shape::None;
    Tweens::Lanes lanes = Tweens::ALL;
    Vec4 start{0};
    Vec4 end{0};
    float jumpHeight = 0;
    int jumps = 1;
    bool hasStart = false;
    bool relative = false;
    Easing easing = Ease::OutQuad;
    std::optional<Curve> curve;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;
    bool keep = false;
    std::optional<Ref<GameObject>> needsActive;

    std::function<void(float)> applyProgress;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;

    bool nested = false;
    float offset = 0;      // where it starts within its sequence
    float lastStepAt = 0;  // where the sequence's last `Then` starts

    bool alive = true;
    bool paused = false;
    bool begun = false;
    bool complete = false;
    double elapsed = 0;  // with the delay
    int64_t lap = 0;
    float position = -1;   // within the lap; negative before the start
    uint32_t rewinds = 0;  // lets a step notice that a callback has restarted the tween
};

// One tween, and how it maps time to a value. Private to the tween module. Its lists keep their room between uses.
struct TweenState : TweenSettings {
    void Clear();

    void Advance(float seconds);
    void Rewind();
    void Finish();
    void Write(Vec4 value) const;
    // All laps together, without the delay.
    double Length() const;

    uint32_t index = 0;
    uint32_t generation = 0;
    std::string id;
    std::vector<Vec3> points;        // a wobble's offsets or a path's waypoints
    std::vector<TweenState*> steps;  // of a sequence, by their start

private:
    void Seek(double time);
    void Begin();
    void ChangeLap(int64_t next);
    float PositionInLap(int64_t inLap, float time) const;
    void MoveTo(float next);
    void MoveSteps(float from, float to);
    Vec4 ValueAt(float progress) const;
    Vec4 WobbleAt(float progress) const;
    Vec4 PathAt(float progress) const;
};
