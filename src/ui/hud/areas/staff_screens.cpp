// The staff half of the feature screens: the staff screen's doors and gate, and its button in the HUD.
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/offer_manager.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/gameplay/motion_helper.h"
#include "framework/gameplay/popup_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "world/player/screen/joystick.h"

namespace {

constexpr float DOOR_SECONDS = 0.5f, STAFF_REFRESH_DELAY = 0.25f, DRAW_OFFER_DELAY = 10, TUTORIAL_RETRY = 1;
// In real time, how long the staff screen asked for waits for a level's draw that stood aside to begin its show: longer
// than the show waits for the screen to be free of what closes as it comes.
constexpr double DRAW_COMES_WITHIN = 2;
constexpr char DRAW_TUTORIAL_KEY[] = "DrawTutorial";

int Variant() { return Game().Switches().abStaffRoom; }
EPopupView StaffKind() { return Variant() == RemoteSwitches::DRAWN_STAFF ? EPopupView::STAFF : EPopupView::STAFF_ROOM; }
bool IsStaffRoomTutorial() { return TutorialManager::IsPlayingType(ETutorialType::StaffRoom); }

// The first opening of the collection leads through the free draw and seating, however the screen was reached: the
// first stage's office opens it without the doors.
void StartDrawTutorial() {
    if (Variant() == RemoteSwitches::DRAWN_STAFF && TutorialManager::IsEnableTutorial(ETutorialType::Draw) &&
        !TutorialManager::IsPlayingType(ETutorialType::Draw))
        TutorialManager::Start(ETutorialType::Draw);
}

// Whom a level drew, if its show stood aside as the player walked on, comes first where he asks for the screen himself,
// and the screen after it (`OpenStaffUIAfterTheDraw`).
bool ShowsADrawAsideFirst(bool isForceOpen) {
    return !isForceOpen && Variant() == RemoteSwitches::DRAWN_STAFF && StarLevelManager::AskForADrawAside();
}

}  // namespace

void FeatureScreens::StaffUIOpen(bool isForceOpen, Callback<> complete) {
    if (Variant() == RemoteSwitches::HIRED_WORKERS || Game().IsEventStage()) return;
    const bool isTutorial = Variant() != RemoteSwitches::DRAWN_STAFF && IsStaffRoomTutorial();
    if (!Common::Helper::ShowEnable(isForceOpen, isTutorial) || Variant() <= 0) return;
    if (ShowsADrawAsideFirst(isForceOpen)) {
        StopRoutine("StaffAfterTheDraw");
        StartRoutine("StaffAfterTheDraw", OpenStaffUIAfterTheDraw(true, std::move(complete)));
        return;
    }
    StartRoutine(OpenStaffUI(isForceOpen || IsStaffRoomTutorial(), std::move(complete)));
}

void FeatureScreens::StaffUIOpenNoTransition(bool isForceOpen, Callback<> complete) {
    if (Variant() <= 0 || Game().IsEventStage()) return;
    const bool isTutorial = Variant() == RemoteSwitches::STAFF_ROOM && IsStaffRoomTutorial();
    if (!Common::Helper::ShowEnable(isForceOpen, isTutorial)) return;
    if (ShowsADrawAsideFirst(isForceOpen)) {
        StopRoutine("StaffAfterTheDraw");
        StartRoutine("StaffAfterTheDraw", OpenStaffUIAfterTheDraw(false, std::move(complete)));
        return;
    }
    OpenStaffUIFunc(isForceOpen || IsStaffRoomTutorial(), std::move(complete));
    StartDrawTutorial();
}

// The player asked for the screen, and the show of whom a level drew came first: shown in its place, it left the new
// hire standing unplaced in the office for minutes with nothing to say so. The screen shows him among the cards, marked
// new, and its first opening leads to his seat.
Routine FeatureScreens::OpenStaffUIAfterTheDraw(bool withDoors, Callback<> complete) {
    const double asked = Time::UnscaledNow();
    co_await WaitUntil(
        [asked] { return StaffManager::IsDrawDirecting() || Time::UnscaledNow() - asked > DRAW_COMES_WITHIN; });
    const bool came = StaffManager::IsDrawDirecting();
    co_await WaitWhile(StaffManager::IsDrawDirecting);
    // Walked through, as the show that the office's mat brought lets him do, it stood aside again: he has gone on.
    if (came && StarLevelManager::IsADrawAside()) co_return;
    co_await Common::Helper::ShowEnableWait();
    if (withDoors) {
        co_await OpenStaffUI(false, std::move(complete));
        co_return;
    }
    OpenStaffUIFunc(false, std::move(complete));
    StartDrawTutorial();
}

void FeatureScreens::OpenStaffUIFunc(bool isForceOpen, Callback<> complete) {
    Hud().Popups().Open(StaffKind(), 0, isForceOpen, std::move(complete));
    Hud().Counters().ActiveCurrencyAtPopup(true);
}

void FeatureScreens::CloseStaffUIFunc(Callback<> complete) {
    Hud().Popups().Close(StaffKind());
    Hud().Counters().ActiveCurrencyAtPopup(false);
    Hud().Counters().SetMainMoneyCount();
    complete();
}

Routine FeatureScreens::OpenStaffUI(bool, Callback<> complete) {
    TransitionManager& doors = *Singletons::transitionManager();
    doors.TransitionClose(DOOR_SECONDS, false);
    co_await WaitForSeconds(DOOR_SECONDS);
    Singletons::joystick()->Clear();
    // The gate was passed before the doors closed; waiting again behind them would let the draw tutorial, which
    // starts as they open, keep the screen from ever showing.
    OpenStaffUIFunc(true, std::move(complete));
    co_await WaitForSeconds(DOOR_SECONDS);
    doors.TransitionOpen(DOOR_SECONDS, false);
    StartDrawTutorial();
}

void FeatureScreens::StaffUIClose(Callback<> complete) { StartRoutine(CloseStaffUI(std::move(complete))); }

Routine FeatureScreens::CloseStaffUI(Callback<> complete) {
    TransitionManager& doors = *Singletons::transitionManager();
    doors.TransitionClose(DOOR_SECONDS, false);
    co_await WaitForSeconds(DOOR_SECONDS);
    CloseStaffUIFunc(std::move(complete));
    co_await WaitForSeconds(DOOR_SECONDS);
    doors.TransitionOpen(DOOR_SECONDS, false);
    StartRoutine(StaffUpdate());
}

void FeatureScreens::StaffUICloseNoTransition(Callback<> complete) {
    CloseStaffUIFunc(std::move(complete));
    StartRoutine(StaffUpdate());
    if (Variant() != RemoteSwitches::DRAWN_STAFF || TutorialManager::IsEnableTutorial(ETutorialType::Draw) ||
        Preferences::GetBool(DRAW_TUTORIAL_KEY))
        return;
    Common::Helper::CheckPlayTime(DRAW_OFFER_DELAY, {this, [] {
                                                         Preferences::SetBool(DRAW_TUTORIAL_KEY, true);
                                                         OfferManager::OfferHrRoom();
                                                     }});
}

Routine FeatureScreens::StaffUpdate() {
    co_await WaitForSeconds(STAFF_REFRESH_DELAY);
    if (Variant() == RemoteSwitches::DRAWN_STAFF) StaffManager::StaffUpdate(false);
    if (Variant() == RemoteSwitches::STAFF_ROOM) StaffRoomManager::StaffUpdate(false);
}

void FeatureScreens::OpenHrRoomButton(bool isLoadReward) {
    if (Variant() <= 0 || !hrRoomButton) return;
    const bool plain = (Game().StageId() != 0 && Variant() != RemoteSwitches::STAFF_ROOM) || isLoadReward;
    hrRoomButton->Show(!plain);
    if (Variant() == RemoteSwitches::STAFF_ROOM && TutorialManager::IsEnableTutorial(ETutorialType::StaffRoom))
        StopRoutine("PlayStaffRoomTutorial");
    StartRoutine("PlayStaffRoomTutorial", PlayStaffRoomTutorial());
    Hud().BoostIconSizeChange();
}

void FeatureScreens::CloseHrRoomButton() {
    if (!hrRoomButton) return;
    hrRoomButton->Hide();
    Hud().BoostIconSizeChange();
}

Routine FeatureScreens::PlayStaffRoomTutorial() {
    co_await Common::Helper::ShowEnableWait();
    if (!TutorialManager::IsEnableTutorial(ETutorialType::StaffRoom) ||
        TutorialManager::StartLead(ETutorialType::StaffRoom))
        co_return;
    co_await WaitForSeconds(TUTORIAL_RETRY);
    StopRoutine("PlayStaffRoomTutorial");
    StartRoutine("PlayStaffRoomTutorial", PlayStaffRoomTutorial());
}

void FeatureScreens::ShowHrRoomRedDot(bool isShown) {
    if (hrRoomButton && hrRoomButton->reddot) hrRoomButton->reddot->SetActive(isShown);
}

bool FeatureScreens::IsHrRoomRedDotShown() const {
    return hrRoomButton && hrRoomButton->reddot && hrRoomButton->reddot->ActiveSelf();
}
