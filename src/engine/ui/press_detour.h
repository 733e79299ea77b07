// A way for a finger to reach something other than what is drawn over the point where it landed.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace EventSystem {

// When a finger is asked about.
enum class DetourAt {
    // As it lands.
    Press,
    // As it first moves the drag threshold away from where it landed, before anything drags it: it is no tap then,
    // and what was pressed, or would have dragged it, lets go of it.
    Drag,
};

// Asked with the point where the finger landed: the object that takes the finger from then on whatever is drawn over
// that point, or none. There is one at a time; an empty function removes it.
using PressDetour = std::function<Ref<GameObject>(Vec2 screenPoint, DetourAt at)>;
void SetPressDetour(PressDetour detour);

}  // namespace EventSystem
