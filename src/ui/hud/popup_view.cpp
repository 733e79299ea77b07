#include "ui/hud/popup_view.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include "engine/render/camera.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "services/ads/dis_manager.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/player_attention.h"
#include "world/player/camera/follow_camera.h"

namespace {

using enum EPopupView;

constexpr float SETTLE_SECONDS = 0.1f;

// What a view takes the place of while it shows.
struct Cover {
    // A full-screen content also hides the other popups.
    std::optional<EContents> contents;
    bool stage = false, hud = false, joystick = false;
};

Cover CoverOf(EPopupView kind) {
    switch (kind) {
        case SKIN: return {.contents = EContents::SkinShop, .stage = true, .hud = true, .joystick = true};
        case SKINROOM: return {.contents = EContents::SkinShop, .stage = true, .hud = true};
        case STAFF:
        case STAFF_ROOM: return {.contents = EContents::StaffInventory, .stage = true, .hud = true, .joystick = true};
        case ROLLING_OFFER: return {.contents = EContents::RollingOffer};
        case PHONEORDER:
        case PHONEORDER2:
        case SALES_CHALLENGE: return {.hud = true};
        default: return {};
    }
}

EPopupView Resolve(EPopupView kind, int value) {
    return kind == EVENTSTAGE ? PopupView::EventKind(Game().stageManager->GetStageIndex(value)) : kind;
}

// An ad that cannot come now, before the gate, with none to be had, or while a tutorial is about to lead, the chef
// stands in a zone or the camera is away, must not hold back a popup that the player asked for: that one goes first,
// and the break follows once it has closed.
bool IsInterstitialDue() { return PlayerAttention::IsOnline() && DISManager::IsAdBreakDue(); }

// An offer comes by itself, so it waits for a tutorial that leads the player or is about to, rather than come between
// the player and the control that the tutorial points at.
bool WaitsForTutorials(EPopupView kind) { return OfferPopups::ProductOf(kind) != EProductName::Unknown; }

bool IsTutorialLeading() { return TutorialManager::IsPlaying() || TutorialManager::WaitingCount() > 0; }

}  // namespace

PopupView& UIManager::Popups() { return Area<PopupView>(); }

void PopupView::Register(EPopupView kind, const Ref<GameObject>& object, const Ref<GameObject>& closeObject) {
    object->SetActive(false);
    _popupObjects[kind] = {object, closeObject};
    _objects.clear();
    for (const auto& [registered, entry] : _popupObjects) _objects.push_back(entry.object);
}

EPopupView PopupView::EventKind(int eventStageIndex) { return EPopupView(ToInt(EVENTSTAGE) + eventStageIndex); }

void PopupView::Open(EPopupView kind, int value, bool isStack, Callback<> complete) {
    _enablePopup[kind].Stop();
    const RoutineHandle waiting = StartRoutine(WaitFocus(kind, value, isStack, std::move(complete)));
    if (waiting) _enablePopup[kind] = waiting;
}

void PopupView::OpenAfter(float delay, EPopupView kind, int value, bool isStack, Callback<> complete) {
    Tweens::After(this, delay, [=, this] { Open(kind, value, isStack, complete); });
}

void PopupView::OpenByItself(EPopupView kind, Callback<> walkedThrough, float delay) {
    _enablePopup[kind].Stop();
    const RoutineHandle waiting = StartRoutine(WaitByItself(delay, kind, std::move(walkedThrough)));
    if (waiting) _enablePopup[kind] = waiting;
}

void PopupView::OpenOutside(float delay, EPopupView kind, Callback<> open, bool byItself, std::function<bool()> isUp,
                            Callback<> walkedThrough) {
    StartRoutine(WaitOutside(delay, kind, std::move(open), byItself, std::move(isUp), std::move(walkedThrough)));
}

bool PopupView::IsTurn(EPopupView kind, bool byItself) {
    // The notice announces the very ad that is due.
    const bool waitsForBreaks = kind != INTERSTITIAL, isOffer = WaitsForTutorials(kind);
    const bool isCalm = isOffer ? PlayerAttention::MayOfferByItself() : PlayerAttention::MayOpenByItself();
    return PlayerAttention::IsFree() && !(waitsForBreaks && IsInterstitialDue()) && !(isOffer && IsTutorialLeading()) &&
           (!byItself || isCalm);
}

Routine PopupView::AwaitTurn(EPopupView kind, bool byItself) {
    if (kind != INTERSTITIAL && IsInterstitialDue()) co_await WaitWhile(IsInterstitialDue);
    // A break that can begin by the time the screen is free still goes first.
    const auto isTurn = [kind, byItself] { return IsTurn(kind, byItself); };
    while (!isTurn()) {
        co_await WaitUntil(isTurn);
        co_await WaitForSeconds(SETTLE_SECONDS);
    }
}

Routine PopupView::WaitFocus(EPopupView kind, int value, bool isStack, Callback<> complete) {
    if (!isStack) co_await AwaitTurn(kind, false);
    if (kind != EVENTSTAGE || !PlayerAttention::IsWatchingOpening()) Show(Resolve(kind, value), value);
    complete();
}

Routine PopupView::WaitByItself(float delay, EPopupView kind, Callback<> walkedThrough) {
    co_await WaitForSeconds(delay);
    co_await AwaitTurn(kind, true);
    PlayerAttention::OpensByItself(EnumName(kind));
    Show(kind, 0);
    co_await PlayerAttention::AnswerAWalkThrough([this, kind] { return IsActiveType(kind); }, std::move(walkedThrough));
}

Routine PopupView::WaitOutside(float delay, EPopupView kind, Callback<> open, bool byItself, std::function<bool()> isUp,
                               Callback<> walkedThrough) {
    co_await WaitForSeconds(delay);
    co_await AwaitTurn(kind, byItself);
    if (byItself) PlayerAttention::OpensByItself(EnumName(kind));
    open();
    if (byItself && isUp) co_await PlayerAttention::AnswerAWalkThrough(std::move(isUp), std::move(walkedThrough));
}

void PopupView::Show(EPopupView kind, int value) {
    if (!IsRegistered(kind)) return;
    if (const auto contents = CoverOf(kind).contents) ContentsStack::Push(*contents);
    CoverStage(kind, true);

    const Entry& entry = _popupObjects.at(kind);
    if (const Ref<HostedPopup> view = ViewOf(kind))
        view->Open(value);
    else
        entry.object->SetActive(true);
    // A popup that is stacked over another has to lie in front of it.
    if (entry.object->transform->Parent() == rtCanvas) entry.object->transform->SetAsLastSibling();
    if (entry.closeObject) Hud().Motions().WaitOpenCloseButton(entry.closeObject);
}

void PopupView::Close(EPopupView kind, int value) {
    _enablePopup.erase(kind);
    kind = Resolve(kind, value);
    if (!IsActiveType(kind)) return;
    Hide(kind);
    // Last, as it may reopen a content that covers the stage again.
    if (const auto contents = CoverOf(kind).contents) ContentsStack::Pop(*contents);
}

void PopupView::AllClose() {
    _enablePopup.clear();
    ContentsStack::Clear();
    for (const auto& [kind, entry] : _popupObjects)
        if (IsActiveType(kind)) Hide(kind);
}

bool PopupView::IsWaiting(EPopupView kind) const {
    const auto waiting = _enablePopup.find(kind);
    return waiting != _enablePopup.end() && waiting->second.IsRunning() && !IsActiveType(kind);
}

void PopupView::StandAbove(const Component& pressed) {
    const Ref<Canvas> layer = rtCanvas->GetComponent<Canvas>();
    const Ref<Canvas> below = pressed.GetComponentInParent<Canvas>();
    if (!layer || !below || below->SortingCanvas() == layer) return;
    const int order = below->SortingCanvas()->sortingOrder;
    if (layer->sortingOrder > order) return;
    if (!_ownOrder) _ownOrder = layer->sortingOrder;
    layer->sortingOrder = order + 1;
}

void PopupView::Update() {
    if (!_ownOrder || IsActiveAnyone()) return;
    if (const Ref<Canvas> layer = rtCanvas->GetComponent<Canvas>()) layer->sortingOrder = *_ownOrder;
    _ownOrder.reset();
}

void PopupView::Hide(EPopupView kind) {
    if (const Ref<HostedPopup> view = ViewOf(kind))
        view->Close();
    else
        ObjectOf(kind)->SetActive(false);
    CoverStage(kind, false);
}

void PopupView::CoverStage(EPopupView kind, bool covered) {
    const Cover cover = CoverOf(kind);
    if (cover.contents) {
        canvasGroup->alpha = covered ? 0 : 1;
        canvasGroup->blocksRaycasts = !covered;
    }
    if (cover.stage) {
        GameCamera().camera->SetEnabled(!covered);
        Game().ActiveMainLight(!covered);
    }
    // Until the player touches one that answered his step, the stick stays, for a walk on through it.
    if (cover.hud)
        Hud().ActiveUICanvasGroup(!covered,
                                  cover.joystick && !(covered && PlayerAttention::LetsKeysThroughToTheStick()));
}

bool PopupView::IsActiveType(EPopupView kind) const {
    const Ref<GameObject> object = ObjectOf(kind);
    return object && object->ActiveSelf();
}

bool PopupView::IsActiveAnyone() const {
    return std::ranges::any_of(_objects, [](const Ref<GameObject>& object) { return object && object->ActiveSelf(); });
}

std::vector<EPopupView> PopupView::ActiveKinds() const {
    std::vector<EPopupView> kinds;
    for (const auto& [kind, entry] : _popupObjects)
        if (entry.object && entry.object->ActiveSelf()) kinds.push_back(kind);
    return kinds;
}

Ref<GameObject> PopupView::ObjectOf(EPopupView kind) const {
    const auto found = _popupObjects.find(kind);
    return found == _popupObjects.end() ? Ref<GameObject>() : found->second.object;
}

void PopupView::RefreshTimer(EPopupView kind, std::string_view time) const {
    if (const Ref<HostedPopup> view = ViewOf(kind)) view->RefreshTimer(time);
}

void PopupView::RefreshTimerInEventPopupView(int eventStageIndex, std::string_view time) const {
    RefreshTimer(EventKind(eventStageIndex), time);
}
