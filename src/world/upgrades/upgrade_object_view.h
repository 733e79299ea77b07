#pragma once

#include "engine/core/log.h"
#include "engine/scene/transform.h"

class TableUpgradeArea;

// The popup in which a facility's next grade is chosen.
class UpgradeObjectView : public Component {
public:
    Ref<TableUpgradeArea> selectedTableUpgradeArea;

    bool IsActiveAnyone() const {
        NotBuiltYet("UpgradeObjectView::IsActiveAnyone");
        return false;
    }
};
