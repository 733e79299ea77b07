/*
 * Decides which feature buttons of the HUD are shown and passes each decision to the HUD area that
 * owns the button. Most checks pass at once after the first stage; within it they wait for a flow
 * gate or for a number of active tables set by remote configuration. No decision is kept here, so
 * the Active functions have to be called again once progress changes. Timed popups and offers are
 * handed to the play-time helper.
 */
#include "game/flow/feature_buttons.h"

#include "features/events/delivery/delivery_manager.h"
#include "features/progression/event_stage_quest_manager.h"
#include "features/shop/offer_manager.h"
#include "framework/gameplay/helper.h"
#include "game/flow/flow_progress.h"
#include "game/flow/goal_focus.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/areas/social_buttons.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/panels/upgrade_panels.h"

namespace {

// In seconds: 300 and 900 are the five and fifteen minutes of the names.
constexpr float SNS_POP_COOL_TIME = 600, OFFER_COOL_TIME_5MIN = 300, OFFER_COOL_TIME_15MIN = 900;
constexpr float EVENT_STAGE_OPEN_PROGRESS = 70;

}  // namespace

FeatureButtons& GameManager::Buttons() { return Own(_buttons); }

// Refreshes the buttons that need no stage id. The share, total upgrade and event stage buttons
// are left to their own functions.
void FeatureButtons::ActiveButtons() {
    ActiveSkinButton();
    ActiveHrRoomButton(true);
    ActiveRollingOfferButton();
    ActiveRouletteButton();
    ActiveDeliveryButton();
    ActiveInviteButton();
    _game.Goals().ActiveFocusGoalButton();
}

void FeatureButtons::ActiveSkinButton() {
    // Closes as well as opens, so a repeated call also takes away a button whose condition no
    // longer holds.
    CheckSkinButtonTime() ? Hud().Screens().OpenSkinButtonUI(false) : Hud().Screens().CloseSkinButton();
}

void FeatureButtons::ActiveHrRoomButton(bool isLoadReward) {
    CheckHrRoomButtonTime() ? Hud().Screens().OpenHrRoomButton(isLoadReward) : Hud().Screens().CloseHrRoomButton();
}

void FeatureButtons::ActiveRollingOfferButton() {
    RollingOfferHud& offer = Hud().RollingOffer();
    CheckRollingOfferButtonTime() ? offer.OpenRollingOfferButtonUI(false) : offer.CloseRollingOfferButton();
}

void FeatureButtons::ActiveRouletteButton() { Hud().Events().ActiveRouletteBtn(HasTablesFor("AB_RL_TC")); }

void FeatureButtons::ActiveDeliveryButton() {
    HasTablesFor("AB_DV_TC") ? Hud().Events().OpenDeliveryButtonUI(false) : Hud().Events().CloseDeliveryButtonUI();
}

// The currency display is touched only if the delivery view was really up; the button is closed
// either way.
void FeatureButtons::BeginDeliveryBreak() {
    if (DeliveryManager::IsViewShown()) {
        DeliveryManager::HideView();
        Hud().Counters().ActiveCurrency(_game.IsEventStage(), false);
    }
    Hud().Events().CloseDeliveryButtonUI();
}

// Inviting and sharing use the same HUD button, told apart by the first argument. A call here
// while the invite gate is shut therefore also closes a button that ActiveShareButton opened.
void FeatureButtons::ActiveInviteButton() {
    CheckInviteButtonTime() ? Hud().Social().OpenShareButton(true, false) : Hud().Social().CloseShareButton();
}

void FeatureButtons::ActiveShareButton() { Hud().Social().OpenShareButton(false, false); }

void FeatureButtons::ActivePlayerTotalUpgradeButton(int stageId) {
    Hud().Area<UpgradePanels>().ShowPlayerTotalUpgradeButton(CheckPlayerTotalUpgradeButtonTime(stageId));
}

// Refreshes the button and then reports it as seen; ActiveEventStage does the refresh without the
// report.
void FeatureButtons::ActiveEventStageButton(bool isLoadReward) {
    ActiveEventStage(isLoadReward);
    AnalyticsHelper::Offer(EOfferId::EventButton, EInteractionType::Seen, _game.stageManager->CurrentEventStageId());
}

void FeatureButtons::ActiveEventStage(bool isLoadReward) {
    const int stageId = _game.stageManager->CurrentEventStageId(), index = _game.stageManager->GetStageIndex(stageId);
    // When the event stage is not open, its button is switched off and the quests are left
    // uninitialised.
    if (!_game.stageManager->IsOpenEventStage()) return Hud().Events().InActiveEventStageButton(index);
    // The index selects both the popup given to the quests and the button below, so the two belong
    // to the same event stage.
    EventStageQuestManager::Init(stageId, Hud().Popups().ObjectOf(PopupView::EventKind(index)));
    Hud().Events().ActiveEventStageButton(!isLoadReward, index);
}

// The gate is looked up only during the first stage; later stages count as past every gate.
bool FeatureButtons::IsOpen(FlowGate gate) { return _game.IsPastFirstStage() || _game.Flow().HasPassed(gate); }

bool FeatureButtons::HasTablesFor(std::string_view remoteKey) {
    // Reaching the number is enough: with a remote value of 6, the sixth active table opens the
    // feature. After the first stage the remote value is not read.
    return _game.IsPastFirstStage() || _game.Objects().totalActiveTableCount >= RemoteConfigHelper::GetToInt(remoteKey);
}

bool FeatureButtons::CheckSkinButtonTime() { return IsOpen(FlowGates::SKIN_BUTTON_OPEN); }
bool FeatureButtons::CheckRollingOfferButtonTime() { return IsOpen(FlowGates::ROLLING_OFFER_BUTTON_OPEN); }
bool FeatureButtons::CheckInviteButtonTime() { return IsOpen(FlowGates::INVITE_BUTTON_OPEN); }
bool FeatureButtons::CheckVIPCustomerTime() { return IsOpen(FlowGates::VIP_OPEN); }

bool FeatureButtons::CheckHrRoomButtonTime() {
    if (_game.IsEventStage()) return false;
    // The remote switch picks the rule: drawn staff waits for a flow gate, a staff room for its
    // office to be created. Any other value keeps the button hidden.
    switch (_game.Switches().abStaffRoom) {
        case RemoteSwitches::DRAWN_STAFF: return IsOpen(FlowGates::HR_BUTTON_OPEN);
        case RemoteSwitches::STAFF_ROOM: return _game.Objects().GetCreatedHROffice(_game.StageId());
        default: return false;
    }
}

bool FeatureButtons::CheckPlayerTotalUpgradeButtonTime(int stageId) {
    // Reads the saved record of the given stage, which need not be the current one. IsOpen would
    // not do here, as it asks about the running game and passes every gate after the first stage.
    // The record may be null, so it is tested before it is dereferenced.
    const InstanceSaveData* record = _game.Saves().GetInstanceData(stageId);
    return record && _game.stageManager->IsEventStage(stageId) &&
           FlowProgress::HasPassed(*record, FlowGates::PLAYER_TOTAL_UPGRADE_BUTTON_OPEN);
}

bool FeatureButtons::IsInvokeAnalyticsForEventStageButtonClick() {
    // True only in stage 0 and below the limit: a progress of 69 passes and 70 does not.
    return _game.StageId() == 0 && _game.CurInstanceData().stageProgress < EVENT_STAGE_OPEN_PROGRESS;
}

void FeatureButtons::CheckPlayTime() {
    // Nothing is scheduled until at least one day has elapsed.
    if (OneTimeFlags::ElapsedDay() <= 0) return;
    Helper::CheckPlayTime(SNS_POP_COOL_TIME, {this, [] { Hud().Social().OpenSNSPopup(); }});
    Helper::CheckPlayTime(OFFER_COOL_TIME_5MIN, {this, OfferManager::OfferAfterStartTime});
}

// Makes the offer once straight away with false, then hands the helper a second call with true for
// the fifteen-minute mark.
void FeatureButtons::OfferCreateTable() {
    OfferManager::OfferCreateTable(false);
    Helper::CheckPlayTime(OFFER_COOL_TIME_15MIN, {this, [] { OfferManager::OfferCreateTable(true); }});
}
