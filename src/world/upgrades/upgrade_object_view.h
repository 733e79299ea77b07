#pragma once

#include "engine/core/log.h"
#include "engine/scene/transform.h"

// The popup in which a facility's next grade is chosen.
class UpgradeObjectView : public Component {
public:
    bool IsActiveAnyone() const {
        NotBuiltYet("UpgradeObjectView::IsActiveAnyone");
        return false;
    }
};
