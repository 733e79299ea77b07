#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "engine/render/placed_roster.h"
#include "engine/scene/component.h"

// Shows a mesh at its object. Mesh and materials are shared and may be swapped at any time.
class MeshRenderer final : public Component {
public:
    MeshPtr mesh;
    // One for each submesh; the last serves the rest. With none, the vertex colours are drawn lit.
    std::vector<MaterialPtr> materials;
    // Shows as a silhouette wherever something nearer to the camera stands in front of it: anything but another part of
    // a figure that shows through, or what such a figure carries.
    bool showsThrough = false;
    // Goes with a figure that shows through, as what it rides or holds, and so never stands in front of it.
    bool carried = false;
    // Never hides a figure that shows through: drawn round it wherever that is seen past all else, as people are
    // round the chef. A silhouette behind them was lost among their own colours.
    bool givesWay = false;

    void OnEnable() override;
    void OnDisable() override;

    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    // Replaces the first material.
    void SetSharedMaterial(MaterialPtr material);
    const Material* MaterialFor(size_t submesh) const;

    // Kept until its world matrix or its mesh's bounds change: most parts stand still, and each is asked several times
    // a frame.
    Bounds WorldBounds() const;

private:
    RosterSlot _slot;
    mutable Bounds _worldBounds, _boundsOf;
    // No world matrix has been worked out as the nought-th.
    mutable uint64_t _boundsAt = 0;
};
