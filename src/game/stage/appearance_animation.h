#pragma once

#include "engine/scene/transform.h"

class Animator;

// Plays an object's appear animation whenever it is shown.
class AppearanceAnimation : public Component {
public:
    Ref<Animator> appearAnimator;

    void OnEnable() override;
};

// Marks the emoji inside a balloon.
class BalloonEmoji : public Component {};
