#pragma once

#include "engine/render/sprite.h"
#include "framework/gameplay/asset_group.h"

// Named sprites in order, such as the portraits of the player's skins.
class SpriteGroup : public AssetGroupBase<SpritePtr::element_type> {};
