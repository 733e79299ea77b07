/*
 * Switches an ad pad's ring between its ad look and its jewel look. Refresh runs when the pad is
 * enabled and whenever JewelChange fires, so the look follows the wallet.
 */
#include "ui/hud/ads/ad_floor_gauge.h"

#include "engine/render/sprite_renderer.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/game_manager.h"
#include "ui/hud/ads/ad_widgets.h"

void ADFloorGauge::Awake() {
    ObjectGauge::Awake();
    Game().JewelChange.Add(this, &ADFloorGauge::Refresh);
}

void ADFloorGauge::Refresh() {
    const bool asksJewels = AdWidgets::CanPayWithJewels();
    adIcon->SetActive(!asksJewels);
    jewelIcon->SetActive(asksJewels);
    gauge->sprite = Common::Helper::GetSprite(asksJewels ? SpriteId::Floor_Ad_Pink : SpriteId::Floor_Ad_Blue);
}
