#pragma once

#include "engine/scene/transform.h"

// The shop's tab of outfits.
class SkinView : public Component {
public:
    void SetList();
};
