#pragma once

#include <optional>

#include "engine/scene/transform.h"

// A landmark that a star level adds to the stage.
class Structure : public Component {
public:
    // Where confetti falls, from its position. An empty list means once above it; no list means none.
    std::optional<std::vector<Vec3>> particlePosition;
    Vec3 particleSacle{1};

    void Open(bool isActiveParticle);
    void Close() { gameObject->SetActive(false); }
};

class StructuralController : public Component {
public:
    std::vector<Ref<Structure>> structures;

    // A load reward opens all up to the index, quietly; otherwise only that one opens, with confetti.
    void Open(int index, bool isLoadReward);
    // Empty for an index without a structure.
    Ref<Transform> GetTransform(int index) const;
    void Close();
};
