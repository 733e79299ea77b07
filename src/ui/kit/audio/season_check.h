#pragma once

#include "engine/scene/transform.h"

// Shows and hides seasonal decorations each time it is enabled.
class SeasonCheck : public Component {
public:
    static constexpr int EVERY_STAGE = -1;

    // The last stage that is decorated.
    int stageID = EVERY_STAGE;
    std::vector<Ref<GameObject>> halloweenEnableObj, halloweenDisableObj;
    std::vector<Ref<GameObject>> christmasEnableObj, christmasDisableObj;

    void OnEnable() override;
};
