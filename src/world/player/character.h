#pragma once

#include "engine/scene/transform.h"

class Animator;

// Base of the bodies that walk and carry: the player and the workers.
class Character : public Component {
public:
    Ref<Animator> thisAnimator;
    // The body, which a ride lifts off the ground.
    Ref<Transform> modelTransform;
    LINKS(thisAnimator, modelTransform)

    virtual void ChangeSkin(int skinIndex, bool isPlayDoorOpenFx) = 0;
    virtual void ChangeSkin(int skinIndex) = 0;
};
