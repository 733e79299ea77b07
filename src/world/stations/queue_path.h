// Where the members of a line stand: customers at a counter, cars at a window or a car park.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"

// From the entrance to the front of the line. Only segments along x or z hold anybody.
using QueuePath = std::vector<Ref<Transform>>;

// Where the member at `index` heads next: its place, counted back from the path's end, or waypoint `wavepointIndex`
// while it has yet to reach the segment of that place. Nothing when the path is too short.
std::optional<Vec3> QueueTarget(const QueuePath& path, float spacing, int index, int wavepointIndex);
