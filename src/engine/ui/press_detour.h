// A way for a finger that lands to reach something other than what is drawn over the point.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace EventSystem {

// Asked as each finger lands: the object that takes the finger whatever is drawn over the point, or none. There is one
// at a time; an empty function removes it.
using PressDetour = std::function<Ref<GameObject>(Vec2 screenPoint)>;
void SetPressDetour(PressDetour detour);

}  // namespace EventSystem
