#pragma once

#include "engine/scene/transform.h"

// A worker's uniform, which star levels improve.
class WorkerSkin : public Component {
public:
    void ChangeSkinLevel(int level);
};
