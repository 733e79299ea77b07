#pragma once

#include "engine/scene/transform.h"

// The rotating quests' popup, which only records that it has been set up.
class RollingQuestPopupView : public Component {
public:
    void Init(int /*stageId*/) { _isInit = true; }
    bool IsInit() const { return _isInit; }

private:
    bool _isInit = false;
};
