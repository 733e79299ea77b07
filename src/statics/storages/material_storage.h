/*
 * Finds the material for a wallet's money by its id, in one list.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/render/assets.h"
#include "statics/storages/storage_source.h"

// Money_1000 has no explicit value and follows Money_9, so its number is 10, not 1000.
NAMED_ENUM(MaterialId, Money_0, Money_1, Money_2, Money_3, Money_4, Money_5, Money_6, Money_7, Money_8, Money_9,
           Money_1000, Total);

// The material of each wallet's money.
class MaterialStorage {
public:
    static constexpr const char* PATH = "Storages/MaterialStorage";

    StorageList<MaterialPtr, MaterialId> materialSrcs;

    MaterialPtr Get(MaterialId id) const { return materialSrcs.Find(id); }
};
