#pragma once

// The pictures, materials and meshes of money and items. Each is null where there is none.
#include "engine/core/color.h"
#include "engine/render/assets.h"
#include "statics/storages/material_storage.h"
#include "statics/storages/mesh_storage.h"
#include "statics/storages/sprite_ids.h"
#include "statics/vocabulary/item_type.h"

class SpriteStorage;

NAMED_ENUM(EMoneyType, Basic, Stack, GrowthOffer, Offline, Floor, RectBlackOutline, RectDisable, Skill,
           PhoneOrderButton, OfflineInStore, Rect);

namespace Common::Helper {

// Of the current stage, unless an index is given. `kind` is the size of a pile, from 0 to 2.
SpritePtr GetMoneySprite(EMoneyType type, int kind = 0, bool forceMainMoney = false, int moneyIndex = -1);
// The money of the current stage with an arrow up, for a rise in its prices.
SpritePtr GetProfitSprite();
// Of the highest opened stage.
SpritePtr GetMaxMoneySprite(EMoneyType type, int kind = 0);
int GetMaxMoneyIndex();
SpritePtr GetSpriteFromMoneyType(EMoneyType type, int kind, int moneyIndex);
// The colour of a figure of money beside its sprite, of the current stage unless an index is given: `firstWallet`, as
// the view draws it, for the first wallet, else that wallet's own colour as bright, so that a figure is never in
// another stage's colour.
Color GetMoneyFigureColor(Color firstWallet, int moneyIndex = -1);
bool IsStageOpend(int stageId);

SpritePtr GetJewelSprite(float amount);
SpritePtr GetTokenSprite(float amount);
SpritePtr GetSprite(SpriteId id);
SpritePtr GetOfferRewardSprite(OfferRewardId id);
SpritePtr GetSprite(const SpriteStorage& storage, ItemType type);
SpritePtr GetSprite(ItemType type);
MaterialPtr GetMaterial(MaterialId id);
MeshPtr GetMesh(MeshId id);

}  // namespace Common::Helper
