#pragma once

#include "engine/core/event.h"
#include "engine/scene/transform.h"

class Animator;
class NavMeshAgent;

// A special character who walks up to the player, and away again.
class DirectionCharacter : public Component {
public:
    Ref<Animator> thisAnimator;
    Ref<NavMeshAgent> agent;
    LINKS(thisAnimator, agent)

    // Stops a step short of the target.
    void Move(Vec3 targetPosition, Callback<> endAction);

private:
    Routine Moving(Vec3 targetPosition, Callback<> endAction);
};

using DirectionCharacterMovement = DirectionCharacter;
