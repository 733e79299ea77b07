#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/property.h"

struct TweenState;

// A handle to a running tween, made by "engine/tween/tweens.h". Copy it freely: once the tween has ended, or for an
// empty handle, every operation does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    // Setting up. The usual ease is out-quad.
    Tween Eased(Easing easing) const;
    Tween Eased(const Curve& curve) const;
    Tween Linear() const { return Eased(Ease::Linear); }
    // Jumps to this value now and starts from it. Otherwise the start is read when the delay is over.
    Tween From(AnimValue start) const;
    // Takes the end value as an offset from the start.
    Tween Relative() const;
    Tween Delay(float seconds) const;
    Tween Loop(int times = FOREVER) const;
    // Every second run goes backwards: 2 is once there and back.
    Tween Yoyo(int times = FOREVER) const;
    Tween Unscaled(bool ignoreTimeScale = true) const;
    Tween Id(std::string_view id) const;
    // Stays after completing, so that it can be restarted, until it is killed or its target is destroyed.
    Tween Keep() const;
    Tween KillWhenInactive(Ref<GameObject> object) const;

    // Each callback lapses with its owner. A killed tween calls none.
    Tween OnStart(Owner owner, std::function<void()> callback) const;
    Tween OnUpdate(Owner owner, std::function<void()> callback) const;
    Tween OnComplete(Owner owner, std::function<void()> callback) const {
        return OnComplete({owner, std::move(callback)});
    }
    Tween OnComplete(Callback<> callback) const;

    Tween Pause() const;
    Tween Resume() const;
    // Back to the start values and the start of the delay, and playing.
    Tween Restart() const;
    // Jumps to the end and calls back. An endless tween is left running.
    void Complete() const;
    // Stops where it is.
    void Kill() const;

    bool IsAlive() const { return State() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    // `co_await tween.Finished()` waits until it has completed or been killed.
    Routine Finished() const;

protected:
    friend class TweenPool;

    // Null once the tween has ended.
    TweenState* State() const;

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

// A tween made of other tweens. They belong to it from then on, and are no longer found by target or id.
// Set each up before adding it.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(Tween tween) : Tween(tween) {}

    // After everything so far.
    TweenSequence Then(Tween step) const;
    TweenSequence Wait(float seconds) const;
    TweenSequence Call(Owner owner, std::function<void()> callback) const;
    // Together with the last `Then`.
    TweenSequence With(Tween step) const;
    TweenSequence At(float seconds, Tween step) const;
};
