#include "features/staff/screens/draw_tutorial.h"

#include "engine/ui/controls/button.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "features/staff/draw/draw_view.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"

namespace {

constexpr int FREE_DRAW_STEP = 2, SEATING_STEP = 5, LAST_STEP = 8;

Ref<StaffView> Screen() { return Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF); }

TutorialView::Loan LoanOf(const Ref<Transform>& element, const Ref<Transform>& home) {
    return {element, home ? home : (element ? element->Parent() : Ref<Transform>())};
}

}  // namespace

bool DrawTutorial::IsEnableTutorial() const {
    return Game().Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF && ITutorial::IsEnableTutorial();
}

bool DrawTutorial::Play(int stepNumber, Callback<> closeAction) {
    // Only the steps that lead to the free draw are passed over once it is spent: the show that it starts and the
    // store's close still have their own steps.
    if (!StaffManager::CanFreeDraw()) {
        if (StaffManager::GetIsExistUnlockStaff()) {
            if (stepNumber <= FREE_DRAW_STEP) stepNumber = SEATING_STEP;
        } else {
            stepNumber = std::max(stepNumber, LAST_STEP);
        }
    }
    return ITutorial::Play(stepNumber, std::move(closeAction));
}

void DrawTutorialView::Init(Callback<> closeAction) {
    if (std::exchange(_isInit, true)) return;
    _closeAction = std::move(closeAction);
    if (const Ref<StaffView> screen = Screen())
        // The button stretches over its holder, which has the size: the holder is lifted with it.
        _storeButton = LoanOf(screen->ObjStoreButton()->transform, {});
    if (const Ref<DrawView> popup = Singletons::Slot<DrawView>(); popup && popup->ConditionalAdView())
        _adButton = LoanOf(popup->ConditionalAdView()->transform, {});
    if (const Ref<Button> close = StoreView::BtnDrawStoreClose()) _closeButton = LoanOf(close->transform, {});
}

void DrawTutorialView::PointAtStore() {
    Lift(_storeButton);
    PointAtControl(_storeButton.element);
}

void DrawTutorialView::WaitForStore() {
    Return(_storeButton);
    HandHome();
    handsRect->gameObject->SetActive(false);
}

void DrawTutorialView::PointAtFreeDraw() {
    Lift(_adButton);
    // At the button itself, not the row of it and its countdown.
    const Ref<ConditionalAdView> view =
        _adButton ? _adButton.element->GetComponent<ConditionalAdView>() : Ref<ConditionalAdView>();
    PointAtControl(view && view->BTN_AD ? view->BTN_AD->transform : _adButton.element);
    handsRect->gameObject->SetActive(true);
    if (_closeButton) _closeButton.element->gameObject->SetActive(true);
}

void DrawTutorialView::WaitForCinematic() {
    Return(_adButton);
    HandHome();
    Hide();
}

void DrawTutorialView::Refresh(int stepNumber) {
    if (backgroundRect) backgroundRect->gameObject->SetActive(true);
    RefreshStep(*this, STEPS, stepNumber);
}

// The close button stands at the screen's right edge, beside the store's title.
void DrawTutorialView::PointAtClose() {
    StopRoutine("LiftCloseAtRest");
    StartRoutine("LiftCloseAtRest", LiftCloseAtRest());
}

Routine DrawTutorialView::LiftCloseAtRest() {
    if (!_closeButton) co_return;
    co_await AtRest(RectOf(*_closeButton.element), SETTLE_SECONDS);
    if (!_closeButton) co_return;
    Lift(_closeButton);
    PointAtControl(_closeButton.element);
    // The hand hangs from the button, which hides as the store slides away: the dim goes with it until the next step
    // points at the newest card, rather than stand with nothing lit and no hand.
    co_await WaitUntil([this] { return !_closeButton || !_closeButton.element->gameObject->ActiveSelf(); });
    if (_closeButton && backgroundRect) backgroundRect->gameObject->SetActive(false);
}

// The newest owned staff that sits nowhere yet.
void DrawTutorialView::PointAtCard() {
    StopRoutine("LiftCloseAtRest");
    Return(_closeButton);
    HandHome();
    _hasCard = false;
    const Ref<StaffView> screen = Screen();
    for (int index = screen ? screen->staffPoolCount() - 1 : -1; index >= 0; --index) {
        const Ref<StaffForm> card = screen->GetStaffForm(index);
        if (!card || !card->Data() || !card->Data()->IsUnlock() || card->Data()->IsEquipped()) continue;
        screen->SetScrollPositionForm(*card->Data());
        _select = LoanOf(card->BtnSelect()->transform, {});
        _info = LoanOf(card->BtnInfo()->transform, {});
        _equip = LoanOf(card->_btnEquip->transform, {});
        _hasCard = true;
        Lift(_select);
        // The card's own place button is the short way to the same end: it works from the first of these steps on, and
        // the hand points at it. A hand pointing at the card above it would hang behind it, out of sight.
        Lift(_equip);
        PointAtControl(_equip.element->gameObject->ActiveInHierarchy() ? _equip.element : _select.element);
        return;
    }
    Hide();
}

void DrawTutorialView::PointAtInfo() {
    if (!_hasCard) return Done();
    Return(_select);
    Lift(_info);
    PointAtControl(_info.element);
}

void DrawTutorialView::PointAtPlace() {
    if (!_hasCard) return Done();
    Return(_info);
    Return(_equip);
    if (const Ref<StaffView> screen = Screen()) _place = LoanOf(screen->BtnStaffInfoEquip()->transform, {});
    Lift(_place);
    PointAtControl(_place.element);
}

void DrawTutorialView::Done() {
    ReturnAll();
    HandHome();
    Finish();
}

void DrawTutorialView::ReturnAll() {
    StopRoutine("LiftCloseAtRest");
    for (const Loan* loan : {&_storeButton, &_adButton, &_closeButton, &_select, &_info, &_equip, &_place})
        Return(*loan);
}

void DrawTutorialView::Clear() {
    ReturnAll();
    HandHome();
    Close();
}
