#pragma once

#include "engine/core/enum.h"
#include "engine/render/assets.h"
#include "statics/storages/storage_source.h"

NAMED_ENUM(MeshId, MainMoney, EventMoney, NormalResume, MagicResume, EpicResume, LegendResume, Total);

// The meshes that game code swaps in: pieces of money, and the application sheets of a staff draw.
class MeshStorage {
public:
    static constexpr const char* PATH = "Storages/MeshStorage";

    StorageList<MeshPtr, MeshId> meshSrcs;

    MeshPtr Get(MeshId id) const { return meshSrcs.Find(id); }
};
