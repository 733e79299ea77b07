#pragma once

#include <vector>

#include "engine/physics/solid.h"

class Collider;

// Where the chef goes while he only works, among the stations that stand now: where he stops at their marks, the short
// ways between marks, the guests' lines up to the counters, and his walks from a table to its bin, from the till to a
// table, from the bin to a machine, from a machine to the counter, from an office's mat back to the till and from a
// till to its pile, over which he stands to pick up the takings. What he gets by merely standing somewhere, as an ad or
// jewels spent, lies off it, or working would spend them.
class WorkedFloor {
public:
    static WorkedFloor Now();

    // Whether a trigger, as far off as it may take him, meets him anywhere there.
    bool Meets(const Collider& trigger) const;
    // How far from `place` the nearest of the marks at which he stops to work lies, along the floor's plane.
    float FromTheNearestMark(Vec3 place) const;

private:
    std::vector<Solid> _walked;
    std::vector<Vec3> _marks;
};
