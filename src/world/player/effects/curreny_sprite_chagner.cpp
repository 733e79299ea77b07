/*
 * Picks the icon's sprite by whether the current stage is an event stage, when enabled and again
 * at each stage change.
 */
#include "world/player/effects/curreny_sprite_chagner.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/game_manager.h"
#include "game/singletons.h"

void CurrenySpriteChagner::OnEnable() {
    if (Singletons::gameManager()) Change(Game().IsEventStage());
}

// The GameManager may awake after this does.
void CurrenySpriteChagner::Start() {
    if (Singletons::gameManager()) Game().ChangeStageEvent.Add(this, &CurrenySpriteChagner::OnEnable);
    // Makes up for a first OnEnable that found no GameManager and so left the sprite unset.
    OnEnable();
}

void CurrenySpriteChagner::Change(bool isEventStage) {
    const SpritePtr sprite = Common::Helper::GetSprite(isEventStage ? currencySpriteId2 : currencySpriteId1);
    if (image) image->SetSprite(sprite);
    if (spriteRenderer) spriteRenderer->sprite = sprite;
}
