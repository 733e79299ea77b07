#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/gameplay/pool_kinds.h"

class ObjectGauge;

// Borrows the pooled gauges that hang over people and parking spots.
namespace OverheadGauge {

inline constexpr Vec3 OFFSET{0, 3, 0};

// Fills the slot with an empty, shown gauge above the position, after giving back the one that it held.
void Take(Ref<ObjectGauge>& slot, ObjectGaugeType type, const Vec3& position);
// Also for an empty slot, and after the pools have gone.
void Return(Ref<ObjectGauge>& slot, ObjectGaugeType type);
// From empty to full in game time.
void Run(ObjectGauge& gauge, float seconds, bool autoOff = true);

}  // namespace OverheadGauge
