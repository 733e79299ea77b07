/*
 * Answers questions about the state of the HUD and passes requests on to whatever does the work.
 * Areas are reached through accessors such as Motions() and Offers(), while linked views and those
 * that features put here are used directly. The latter are not checked for null, so a view has to
 * be in place before a call that needs it. Awake enters this object in Singletons.
 */
#include "ui/hud/ui_manager.h"

#include <algorithm>
#include "engine/ui/canvas_group.h"
#include "statics/remote_config/remote_config_helper.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/side_icons.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/popups/setting_view.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/screen/joystick.h"

void UIManager::Awake() {
    Singletons::uiManager() = this;
    RewardPopupManager::Init();
    // From the first frame, so that the first screen that comes by itself leaves the start a few seconds of play.
    Area<AttentionClock>();
}

bool UIManager::IsAnyPopupOpen() { return Popups().IsActiveAnyone(); }

bool UIManager::IsStoreOpen() { return Offers().IsStoreOpen(); }

bool UIManager::IsSettingOpen() const { return settingView->gameObject->ActiveSelf(); }

bool UIManager::IsUpgradePanelOpen() const {
    // False while no panel is registered. Entries are dereferenced as they are, so a null must not
    // be put in the list.
    return std::ranges::any_of(upgradePanels, [](const Ref<GameObject>& panel) { return panel->ActiveSelf(); });
}

// The count comes from the motions area, while IsAnyPopupOpen asks the popup view.
int UIManager::OpenPopupCount() { return Motions().OpenPopupCount(); }

void UIManager::ActiveUICanvasGroup(bool isActive, bool isOnOffJoystick) {
    // The canvas is hidden by its alpha, not switched off, so its object stays active. Touches
    // have to be stopped separately, as alpha alone does not do that.
    uiCanvasGroup->alpha = isActive ? 1 : 0;
    uiCanvasGroup->blocksRaycasts = isActive;

    const Ref<Joystick> joystick = Singletons::joystick();
    if (!isOnOffJoystick || !joystick) return;
    joystick->gameObject->SetActive(isActive);
    // Clears the stick's input on hiding, so that a push held at that moment does not last.
    if (!isActive) joystick->Clear();
}

void UIManager::ShowBtn(const Ref<RectTransform>& rect) { Motions().ShowBtn(rect); }

void UIManager::BoostIconSizeChange() { Icons().BoostIconSizeChange(); }

// Flips the same switch that IsSettingOpen reads.
void UIManager::OnClickSettingButton() { settingView->gameObject->SetActive(true); }

void UIManager::ActiveGuide(const std::string& id) { guideText->Active(id); }

void UIManager::InActiveGuide() { guideText->InActive(); }

void UIManager::ChangeOrderBalloon(int stageId) { Singletons::orderBalloonManager()->ChangeSpriteAsset(stageId); }

// The three sprite getters share one storage, and the type of the id picks the lookup.
SpritePtr UIManager::GetSprite(SpriteId id) const { return storage->Get(id); }

SpritePtr UIManager::GetOfferRewardSprite(OfferRewardId id) const { return storage->Get(id); }

SpritePtr UIManager::GetRenovationUpgradeTypeSprite(ERenovationUpgradeType id) const { return storage->Get(id); }

float UIManager::AB_SC_BUFF() { return RemoteConfigHelper::GetToFloat("AB_SC_BUFF"); }
