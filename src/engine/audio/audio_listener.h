#pragma once

#include "engine/scene/transform.h"

// The ears that placed sources are heard from; the last one enabled counts. Without one, no source is placed.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
