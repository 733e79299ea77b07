/*
 * Answers one yes-or-no question by asking the tutorial, progression screens, map, HUD and
 * developer panel in turn, stopping at the first that is up. It keeps no state, so the answer
 * holds only for the moment of the call.
 */
#include "world/player/screen/world_cover.h"

#include "devtools/cheats/developer_cheats.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/quests/rolling_quest_views.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "game/map/world_map_manager.h"
#include "game/singletons.h"
#include "ui/hud/ui_manager.h"
#include "world/upgrades/upgrade_object_view.h"

namespace {

bool IsProgressShown() {
    return TutorialManager::IsPlaying() || StarLevelManager::IsOpenView() || BattlePathHelper::IsOpenMainView() ||
           BattlePathHelper::IsOpenPopupView();
}

// The map manager may be absent, which counts as no map shown.
bool IsMapShown() { return Singletons::worldMapManager() && Singletons::worldMapManager()->worldMap->ActiveSelf(); }

bool IsHudBusy() {
    // Has to come before Hud() is used: without a UI manager nothing of the HUD can be open.
    if (!Singletons::uiManager()) return false;
    UIManager& hud = Hud();
    return hud.IsAnyPopupOpen() || hud.IsStoreOpen() || hud.IsSettingOpen() || hud.IsUpgradePanelOpen() ||
           hud.offlineRewardUI->ActiveSelf() || (hud.upgradeObjectView && hud.upgradeObjectView->IsActiveAnyone()) ||
           RollingQuestView::IsAnyOpen();
}

}  // namespace

bool IsWorldCovered() { return IsProgressShown() || IsMapShown() || IsHudBusy() || DeveloperCheats::IsOpen(); }
