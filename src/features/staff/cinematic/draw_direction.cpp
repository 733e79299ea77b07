/*
 * Plays the staged show of a staff draw and then its result panel. Show prepares the panel and the
 * objects and starts the first step; the objects' ReadyEvent leads to the second, a touch on
 * Confirm to the third, and its end to the panel. A skip cuts this short by telling both panel and
 * objects to skip. The panel's buttons then draw again, or close it and call the end action. Init
 * has to run before Show, since it ties these callbacks together.
 */
#include "features/staff/cinematic/draw_direction.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/staff/cinematic/draw_direction_object_controller.h"
#include "features/staff/cinematic/resume.h"
#include "features/staff/draw/draw_service.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "world/player/screen/joystick.h"

// The overlay.

void DrawDirectionView::Init(Callback<> confirmAction, Callback<> skipAction) {
    if (_isInit) return;
    _isInit = true;
    _confirmAction = std::move(confirmAction);
    _skipAction = std::move(skipAction);
    TMP_Touch->SetAlpha(0);
    // Made once, kept and paused, so each Restart blinks the same tween from the hidden alpha set
    // above.
    _touchTextTween = Tweens::Fade(TMP_Touch, 1, BLINK_TIME).Yoyo().Keep().Pause();
    for (const Ref<Button>& button : {BTN_Confirm, BTN_Skip})
        button->onClick.Add(this, [this, button] { OnButtonDown(button); });
}

void DrawDirectionView::Open() {
    BTN_Skip->gameObject->SetActive(true);
    // No touch counts until the objects are ready and ShowTouchButton wakes the button.
    BTN_Confirm->SetInteractable(false);
    PauseTouchTextTween();
}

void DrawDirectionView::ShowTouchButton() {
    BTN_Confirm->SetInteractable(true);
    _touchTextTween.Restart();
}

void DrawDirectionView::ShowAfterTouch() {
    PauseTouchTextTween();
    BTN_Confirm->SetInteractable(false);
}

void DrawDirectionView::CloseSkipButton() {
    BTN_Skip->gameObject->SetActive(false);
    ShowAfterTouch();
}

void DrawDirectionView::PauseTouchTextTween() {
    // When the tween isn't playing the text is hidden already, so there is nothing to undo.
    if (!_touchTextTween.IsPlaying()) return;
    _touchTextTween.Pause();
    TMP_Touch->SetAlpha(0);
}

void DrawDirectionView::OnButtonDown(const Ref<Button>& button) {
    if (button == BTN_Confirm) return _confirmAction();
    if (button != BTN_Skip) return;
    PauseTouchTextTween();
    // Hidden before the action, so a second press can't ask for another skip.
    BTN_Skip->gameObject->SetActive(false);
    _skipAction();
}

bool DrawDirectionView::IsTouchEnabled() const { return BTN_Confirm->Interactable(); }
bool DrawDirectionView::IsSkipShown() const { return BTN_Skip->gameObject->ActiveSelf(); }

// The set.

void DrawDirection::Init(Callback<bool&> oneDrawReAction, Callback<bool&> multiDrawReAction, Callback<> endAction) {
    if (_isInit) return;
    _isInit = true;
    view->Init({this, &DrawDirection::ThirdDirection}, {this, &DrawDirection::OnSkipDirection});
    resume->Init({this, &DrawDirection::OnOneDraw}, {this, &DrawDirection::OnMultiDraw},
                 {this, &DrawDirection::OnConfirmResume});
    // Added before the objects' Init, so that a ready signal raised within it isn't missed.
    objects->ReadyEvent.Add(this, &DrawDirection::SecondDirection);
    objects->Init();
    _oneDrawReAction = std::move(oneDrawReAction);
    _multiDrawReAction = std::move(multiDrawReAction);
    _endAction = std::move(endAction);
    // Takes the object's state at the start; afterwards Active and InActive keep it in step and
    // return early when nothing would change.
    _isActive = gameObject->ActiveSelf();
}

void DrawDirection::Show(const std::vector<int>& sortedNewDrawStaffIds, EDrawPlaceType placeType) {
    if (!resume || !objects) return DebugLogger::LogError("resume is null");
    // SetResume takes the last id, which an empty list doesn't have.
    if (sortedNewDrawStaffIds.empty()) return DebugLogger::LogError("sortedNewDrawStaffIds count 0");
    SetResume(sortedNewDrawStaffIds, placeType);
    objects->Set(sortedNewDrawStaffIds);
    Active();
    FirstDirection();
}

void DrawDirection::SetResume(const std::vector<int>& ids, EDrawPlaceType placeType) {
    const int n = std::ssize(ids);
    // The last id is the featured one: {3, 5, 7} gives n 3 and mainId 7. A single draw has no
    // duplicates to count.
    const int mainId = ids.back();
    const int duplicateCount = n == 1 ? 0 : DrawHelper::CountDuplicatesForId(ids, mainId);
    resume->Controller().Set(n, mainId, placeType, duplicateCount);
}

void DrawDirection::Active() {
    if (_isActive) return;
    _isActive = true;
    gameObject->SetActive(true);
}

void DrawDirection::InActive() {
    if (!_isActive) return;
    _isActive = false;
    gameObject->SetActive(false);
}

void DrawDirection::PlayDirection(EDirectionStep step) {
    switch (step) {
        case EDirectionStep::First: return FirstDirection();
        case EDirectionStep::Second: return SecondDirection();
        case EDirectionStep::Third: return ThirdDirection();
    }
}

void DrawDirection::FirstDirection() {
    if (!objects) return DebugLogger::LogError("object is null");
    if (!view) return DebugLogger::LogError("view is null");
    Stick().Clear();
    objects->FirstDirection();
    view->Open();
}

void DrawDirection::SecondDirection() {
    if (!objects) return DebugLogger::LogError("object is null");
    if (!view) return DebugLogger::LogError("view is null");
    view->ShowTouchButton();
    objects->SecondDirection();
}

void DrawDirection::ThirdDirection() {
    if (!objects) return DebugLogger::LogError("_objects is null");
    if (!view) return DebugLogger::LogError("view is null");
    // Confirm goes dead first, so a second touch can't start this step again.
    view->ShowAfterTouch();
    // The objects can finish the step in two ways: by leading on to the panel, or as a skip.
    objects->ThirdDirection({this, &DrawDirection::ShowResumeDirection}, {this, &DrawDirection::OnSkipDirection});
}

void DrawDirection::ShowResumeDirection() {
    if (!resume || !view) return;
    resume->Controller().Show();
    view->CloseSkipButton();
}

void DrawDirection::OnSkipDirection() {
    if (!view || !objects) return;
    Stick().Clear();
    resume->Controller().Skip();
    objects->Skip();
}

void DrawDirection::OnConfirmResume() {
    if (!resume) return;
    resume->Controller().Close();
    // Runs when the panel is confirmed; a redraw closes the panel without it.
    _endAction();
}

void DrawDirection::ReDraw(const Callback<bool&>& action) {
    bool completed = false;
    // The flag is a local, so the action must answer before it returns; left false, the panel
    // stays open.
    action(completed);
    if (completed) resume->Controller().Close();
}

// Over the show, whose button asked.
void DrawDirection::OfferJewels() const {
    Hud().Popups().StandAbove(*this);
    Hud().Offers().OpenJewelUICurrencyButton();
}

void DrawDirection::OnOneDraw() {
    if (!resume) return;
    if (!DrawHelper::IsEnableDraw(EDrawType::One)) return OfferJewels();
    ReDraw(_oneDrawReAction);
}

void DrawDirection::OnMultiDraw() {
    if (!resume) return;
    // Unlike the single draw, nothing is checked beforehand: the action's answer alone decides
    // whether the panel closes.
    ReDraw(_multiDrawReAction);
}
