// How workers and cleaning robots get from place to place.
#pragma once

#include "engine/navigation/nav_mesh_agent.h"

namespace Walking {

inline constexpr float ARRIVAL_DISTANCE = 0.5f;

// One who has been left off the walkable ground is first put back on its rim.
inline void Start(NavMeshAgent& agent, Vec3 destination) {
    agent.SetEnabled(true);
    if (!agent.IsOnNavMesh()) {
        if (const auto edge = NavMesh::FindClosestEdge(agent.transform->Position()))
            agent.transform->SetPosition(*edge);
    }
    agent.SetDestination(destination);
}

inline bool HasArrived(NavMeshAgent& agent) {
    return agent.IsEnabled() && agent.RemainingDistance() < ARRIVAL_DISTANCE;
}

inline auto Arrival(Ref<NavMeshAgent> agent) {
    return WaitUntil([agent] { return HasArrived(*agent); });
}

inline float SqrDistance(const Component& walker, Vec3 point) {
    return SqrLength(point - walker.transform->Position());
}

}  // namespace Walking
