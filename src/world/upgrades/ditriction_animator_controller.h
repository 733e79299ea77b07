#pragma once

#include "engine/engine.h"

// Lets a part of a district make its entrance when it is switched on in play, but not while a stage is loaded.
class DitrictionAnimatorController : public Component {
public:
    void OnEnable() override;
};
