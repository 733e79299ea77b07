// Components that keep a UI element moving by themselves.
#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class Graphic;

// Builds endless tweens once, restarts them whenever it is enabled, and pauses them while it is disabled.
class IdleMotion : public Component {
public:
    // The id of the tweens that go on through a stage switch.
    static constexpr const char* TWEEN_ID = "UITween";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void Own(Tween tween);
    void OwnPulse(Ref<Transform> target, float scale, float seconds);

private:
    std::vector<Tween> _tweenList;
};

// Swells a little and sinks back. It goes on while disabled.
class Bounce : public IdleMotion {
public:
    float time = 1;

    void Awake() override;
    void OnDisable() override {}
};

// Drifts one way and starts over, as a tiled backdrop does.
class UIDeltaMove : public IdleMotion {
public:
    Vec3 moveVector{720, 0, 0};
    float duration = 10;

    void Awake() override;
};

class UIImageFade : public IdleMotion {
public:
    Ref<Graphic> image;  // the object's own when left empty
    float startValue = 1;
    float endValue = 0;
    float scaleDuration = 0.5f;

    void Awake() override;
};

class UIJump : public IdleMotion {
public:
    float height = 50;
    float duration = 0.5f;

    void Awake() override;
};

class UIRotation : public IdleMotion {
public:
    Vec3 rotateVector{0, 0, -360};
    float rotateDuration = 10;

    void Awake() override;
};

class UIScale : public IdleMotion {
public:
    float scaleValue = 1.1f;
    float scaleDuration = 0.5f;

    void Awake() override { OwnPulse(transform, scaleValue, scaleDuration); }
};

// The pulse of UIScale on several objects in step.
class UIScaleGroup : public UIScale {
public:
    std::vector<Ref<Transform>> targets;

    void Awake() override;
};

// Slides diagonally and grows, as if coming nearer.
class UISkate : public IdleMotion {
public:
    float scaleValue = 1.05f;
    float duration = 1;

    void Awake() override;
};

// Goes from one local position to another, rests, and starts over.
class UIStraightMove : public IdleMotion {
public:
    static constexpr float MOVE_ANIMATION_TIME = 1;
    static constexpr float DELAY_TIME = 0.5f;

    Curve animationCurve = Curve::EaseInOut();
    Vec3 startPosition{0};
    Vec3 goalPosition{0};

    void Awake() override;
    void OnEnable() override;
};
