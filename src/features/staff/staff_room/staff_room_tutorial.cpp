#include "features/staff/staff_room/staff_room_tutorial.h"

#include "engine/ui/controls/button.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/hud_button.h"

bool StaffRoomTutorial::IsEnableTutorial() const {
    return Game().Switches().abStaffRoom == RemoteSwitches::STAFF_ROOM && ITutorial::IsEnableTutorial();
}

void StaffRoomTutorialView::Init(Callback<> closeAction) {
    if (!InitOnce(std::move(closeAction))) return;
    if (const Ref<HudButton> button = Hud().Screens().hrRoomButton) _button = LoanFrom(button);
}

void StaffRoomTutorialView::Refresh(int stepNumber) { RefreshStep(*this, STEPS, stepNumber); }

void StaffRoomTutorialView::PointAtButton() {
    Lift(_button);
    const Ref<HudButton> button = Hud().Screens().hrRoomButton;
    PointAtControl(button && button->button ? button->button->transform : _button.element);
    Say("TUTORIAL_STAFF_ROOM_BUTTON");
}

void StaffRoomTutorialView::PointAtFirstStaff() {
    Return(_button);
    const Ref<StaffRoomView> room = StaffRoomManager::StaffRoom();
    const Ref<StaffRoomForm> card = room ? room->FirstStaffForm() : Ref<StaffRoomForm>();
    if (!card || !card->SlotTransform()) return Done();
    // The card's body takes its size from the card, so the card goes up whole, body and all.
    if (_slot.element != card->transform) _slot = LoanFrom(card);
    StopRoutine("LiftCardAtRest");
    StartRoutine("LiftCardAtRest", LiftCardAtRest(card));
}

Routine StaffRoomTutorialView::LiftCardAtRest(Ref<StaffRoomForm> card) {
    // The list lays out its new cards and scrolls to them as the screen opens.
    co_await AtRest(RectOf(*card), SETTLE_SECONDS);
    if (!card) co_return;
    Lift(_slot);
    // At the free hire, which is what the finger has to press; the card's middle where it has none.
    const Ref<GameObject> hire = card->unlockFreeButton;
    if (hire && hire->ActiveInHierarchy())
        PointAtControl(hire->transform);
    else
        PointAtControl(_slot.element);
    Say("TUTORIAL_STAFF_ROOM_HIRE");
}

void StaffRoomTutorialView::Done() {
    PutBack();
    Finish();
}

void StaffRoomTutorialView::Clear() {
    PutBack();
    Close();
}

void StaffRoomTutorialView::PutBack() {
    StopRoutine("LiftCardAtRest");
    Return(_button);
    Return(_slot);
    Unsay();
    HandHome();
}
