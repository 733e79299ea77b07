// Components that sway a UI element to and fro, with rests, and that code can stop.
#pragma once

#include "engine/scene/transform.h"

// Goes out to a limit and back at an even pace while its object is active.
class Sway : public Component {
public:
    // After each `pauseTimeGap` seconds of motion, if that is above 0, it rests for `pauseTime`.
    float pauseTime = 0;
    float pauseTimeGap = 0;

    void Play();
    // Also puts the object back as it was made.
    void Stop();

    void OnEnable() override { Play(); }

protected:
    explicit Sway(const char* loopName) : _loopName(loopName) {}

    // With `once`, it ends where it would first rest.
    Routine Run(bool once);

private:
    virtual float LegSeconds() const = 0;
    // `reach` is 0 at the start and 1 at the limit.
    virtual void Show(float reach) = 0;
    virtual void Restore() { Show(0); }

    const char* _loopName;
};

class UIMove : public Sway {
public:
    float moveTime = 1;
    Vec3 limitValue{0};

    UIMove() : Sway("Co_LoopMove") {}

    float MoveTime() const { return moveTime; }

    void Awake() override;

private:
    float LegSeconds() const override { return moveTime; }
    void Show(float reach) override;

    Vec3 _initPos{0};
};

// Swings about the z axis.
class UIShake : public Sway {
public:
    float shakeTime = 1;
    float limitValue = 10;
    Vec2 rotateValue{0};  // the x and y angles while it swings

    UIShake() : Sway("Co_LoopRotateZ") {}

    float ShakeTime() const { return shakeTime; }
    // Swings for `pauseTimeGap` seconds, or for ever if that is 0.
    void PlayOnce() { StartRoutine("Co_OnceRotateZ", Run(true)); }

    void Awake() override { _initEulerAngles = transform->LocalEulerAngles(); }

private:
    float LegSeconds() const override { return shakeTime; }
    void Show(float reach) override;
    void Restore() override { transform->SetLocalEulerAngles(_initEulerAngles); }

    Vec3 _initEulerAngles{0};
};
