#pragma once

#include "engine/scene/transform.h"

class Animator;
class NavMeshAgent;
class WorldMapStage;

// A tiny walker who queues at a restaurant on the map, goes in, and leaves again.
class WorldMapCustomer : public Component {
public:
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    LINKS(agent, animator)

    void OnDisable() override;

    void MoveTotargetStage(Ref<WorldMapStage> stage);
    void ReturnToPool();

private:
    Routine WaitStage();
    Routine WalkTo(Vec3 place);
    Routine Face(Vec3 place);
    int PlaceInQueue() const;

    Ref<WorldMapStage> _targetStage;
};
