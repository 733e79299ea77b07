#include "world/zones/hr_upgrade_area.h"

#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/popup_helper.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/panels/upgrade_panels.h"
#include "world/player/screen/joystick.h"
#include "world/zones/hr_upgrade_area_open_area.h"

void HRUpgradeArea::OnEnable() {
    _isShownAsBuilt = false;
    if (!Game().IsEventStage()) Furnish();

    const Ref<HRUpgradeAreaOpenArea> pad = GetComponentInParent<HRUpgradeAreaOpenArea>(true);
    if (!Game().curStage) return;
    for (Zone candidate : {Zone::Zone_2, Zone::Zone_1}) {
        const auto& pads = Game().curStage->stageObjects[ToInt(candidate)].hrUpgradeAreaOpenAreas;
        if (std::ranges::find(pads, pad) != pads.end()) zone = candidate;
    }
}

void HRUpgradeArea::Furnish() {
    const int count = std::ssize(hrRoomObjects);
    if (count < 2) return;
    const int variant = Game().Switches().abStaffRoom;
    const int shown = variant >= 0 && variant < count ? variant : 0;
    for (int i = 0; i < count; ++i) hrRoomObjects[i]->SetActive(i == shown);
}

void HRUpgradeArea::OnTriggerEnter(Collider& other) {
    if (_step.Entered(other)) Enter();
}

void HRUpgradeArea::OnTriggerStay(Collider& other) {
    if (_step.Stays(other)) Enter();
}

void HRUpgradeArea::Enter() {
    if (Game().Switches().UsesHiredWorkers()) {
        OpenUI();
    } else {
        Stick().Clear();
        StopRoutine("VisitStaffScreen");
        StartRoutine("VisitStaffScreen", VisitStaffScreen());
    }
}

namespace {

bool IsStaffScreenUp() {
    return Hud().Popups().IsActiveType(EPopupView::STAFF) || Hud().Popups().IsActiveType(EPopupView::STAFF_ROOM);
}

}  // namespace

// A popup that came while the player steered stands over the world as he steps onto the spot, and keeps the staff
// screen shut: the screen comes after it, once it has gone and he has let go of the stick, for as long as he stays.
// It answers his step as a mat's screen does (`MatStep`).
Routine HRUpgradeArea::VisitStaffScreen() {
    if (_isShownAsBuilt && IsStaffScreenUp()) {
        _enterStaffUI = true;
        co_return;
    }
    if (Hud().IsAnyPopupOpen() && !IsStaffScreenUp())
        co_await WaitWhile([] { return !Common::Helper::ShowEnable() || Stick().IsHeld(); });
    if (!AdmitToStaffScreen(false)) co_return;
    // The show of a level's draw that stood aside comes first, answering his step, and the staff screen after it; and
    // the lead of the first visit takes his hands there: walked away from, the screen left its hand over the world.
    // That lead begins only on the staff screen, so the show before it still lets a walk on through it: taken as a
    // press of his, it held every key and drag of a player who had stopped on the mat until he tapped it.
    const bool leads = TutorialManager::IsPlaying() || TutorialManager::IsEnableTutorial(ETutorialType::Draw);
    const bool answersTheStep = !StarLevelManager::IsADrawAside() && !leads;
    if (answersTheStep) MatStep::Answered("the staff screen");
    Hud().Screens().StaffUIOpenNoTransition(false);
    if (!TutorialManager::IsPlaying()) StarLevelManager::AskedOnHisStep();
    if (answersTheStep)
        co_await MatStep::GoesOnceSteeredThrough(IsStaffScreenUp,
                                                 {this, [] { Hud().Screens().StaffUICloseNoTransition(); }});
}

void HRUpgradeArea::OnTriggerExit(Collider& other) {
    if (!_step.Left(other)) return;
    StopRoutine("VisitStaffScreen");
    _enterStaffUI = false;
    if (Game().Switches().UsesHiredWorkers()) CloseUI();
}

void HRUpgradeArea::OpenUI() {
    if (Game().IsEventStage()) {
        Hud().Area<UpgradePanels>().WorkerEventUpgradeUIOpen(zone);
    } else {
        Hud().Area<UpgradePanels>().HRUpgradeUIOpen(zone);
    }
    if (!Hud().IsUpgradePanelOpen()) return;
    StopRoutine("WalkOn");
    StartRoutine("WalkOn",
                 MatStep::GoesOnceWalkedOn([] { return Hud().IsUpgradePanelOpen(); }, {this, [this] { CloseUI(); }}));
}

void HRUpgradeArea::CloseUI() {
    if (Game().IsEventStage()) {
        Hud().Area<UpgradePanels>().PlayerTotalUpgradeUIClose();
    } else {
        Hud().Area<UpgradePanels>().HRUpgradeUIClose();
    }
}

bool HRUpgradeArea::AdmitToStaffScreen(bool forceOpen) {
    if (Game().isLoading || Game().stageChangeWait) return false;
    if (forceOpen) return true;
    // Only a step onto the spot counts as a visit: the opening that follows the office's building, made wherever the
    // player stands, must not refuse the first visit after it.
    if (_enterStaffUI || !Area::CanReact()) return false;
    _enterStaffUI = true;
    return true;
}

void HRUpgradeArea::StaffUIOpen(bool forceOpen) {
    if (AdmitToStaffScreen(forceOpen)) Hud().Screens().StaffUIOpen(forceOpen);
}

void HRUpgradeArea::StaffUIOpenNoTransition(bool forceOpen) {
    if (AdmitToStaffScreen(forceOpen)) Hud().Screens().StaffUIOpenNoTransition(forceOpen);
}

void HRUpgradeArea::OpenAsBuilt() {
    StopRoutine("ShowAsBuilt");
    StartRoutine("ShowAsBuilt", ShowAsBuilt());
}

// It comes once the camera has shown the new office, a second or more after the pad took his last coin, when he may
// be looking elsewhere: until he touches it, his next drag or key walks him on, from the thumb's landing, and the
// screen goes as he steers. A player who built it from the office's mat has his visit in it.
Routine HRUpgradeArea::ShowAsBuilt() {
    PlayerAttention::OpensAfterHisStep("the staff screen, as its office was built");
    Hud().Screens().StaffUIOpenNoTransition(true);
    _isShownAsBuilt = true;
    co_await MatStep::GoesOnceSteeredThrough(IsStaffScreenUp,
                                             {this, [] { Hud().Screens().StaffUICloseNoTransition(); }});
    _isShownAsBuilt = false;
}
