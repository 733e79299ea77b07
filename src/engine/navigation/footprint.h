#pragma once

#include <optional>

#include "engine/core/math.h"

// The patch of ground that something covers, seen from above: a turned rectangle or a disc. Points are (x, z).
struct Footprint {
    Vec2 center{0, 0};
    Vec2 halfSize{0, 0};
    Vec2 right{1, 0};    // The rectangle's own x axis, of length 1.
    bool round = false;  // A disc of radius `halfSize.x`.
    // A long rectangle with a side to work at and a side to queue at, a counter: a walker kept to his side goes round
    // its near corner rather than round its end (`WalkMesh::WayToSteer`).
    bool hasSides = false;
    // Where one with sides is worked from, as the till's mark on a counter's staff side. In front of the end nearer
    // it, a walker kept to his side is on that side.
    std::optional<Vec2> workedFrom;

    bool operator==(const Footprint&) const = default;

    bool Contains(Vec2 point) const;
    bool Crosses(Vec2 from, Vec2 to) const;
    Footprint Grown(float margin) const;
    // Half the size of the unturned rectangle around it.
    Vec2 Reach() const;
};
