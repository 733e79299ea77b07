#include "ui/hud/popups/tutorial_view.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/text_helper.h"

namespace {

// Where the caption stands, as a share of the overlay's height from its bottom: low unless the hand points low, where
// the HUD's buttons along the bottom are.
constexpr float CAPTION_LOW = 0.3f, CAPTION_HIGH = 0.7f, HAND_LOW = 0.4f;
// Where the fingertip lies on the hand's picture, in shares of its width and height from its lower left corner.
constexpr Vec2 FINGERTIP{0.41f, 0.9f};
// The space between the hand and a caption under it, and the least that the caption keeps from the overlay's bottom.
constexpr float CAPTION_GAP = 16, CAPTION_MARGIN = 24;
// How far into a control, as a share of its width from its left edge, a hand from the left touches it.
constexpr float SIDE_TOUCH = 0.2f;
// How far into a control, as a share of its height from its lower edge, a hand from below touches it.
constexpr float BELOW_TOUCH = 0.04f;
// The longest that the hand waits for what it points at to come to rest, as a control popping in at the screen's edge.
constexpr float HAND_SETTLE_SECONDS = 1;

}  // namespace

void TutorialView::Open(int stepNumber) {
    gameObject->SetActive(true);
    Refresh(stepNumber);
}

bool TutorialView::InitOnce(Callback<> closeAction) {
    if (std::exchange(_isInit, true)) return false;
    _closeAction = std::move(closeAction);
    return true;
}

TutorialView::Loan TutorialView::LoanFrom(const Ref<Component>& control) {
    if (!control) return {};
    return {control->transform, control->transform->Parent()};
}

void TutorialView::Touch() { handsImage->SetSprite(hands[0]); }

void TutorialView::TouchIn() { handsImage->SetSprite(hands[1]); }

void TutorialView::Lift(Loan& loan) {
    if (!loan.element || loan.element->Parent() == transform) return;
    if (loan.homeIndex < 0) loan.homeIndex = loan.element->SiblingIndex();
    loan.standIn = StandIn(*loan.element);
    loan.element->SetParent(transform);
}

void TutorialView::Return(const Loan& loan) {
    if (!loan || loan.element->Parent() == loan.home) return;
    int index = loan.homeIndex;
    // The control takes the stand-in's place, which leaves the home at once and is gone at the frame's end.
    if (loan.standIn && loan.standIn->transform->Parent() == loan.home) {
        index = loan.standIn->transform->SiblingIndex();
        loan.standIn->SetActive(false);
        loan.standIn->transform->SetParent({});
        Destroy(loan.standIn);
    }
    loan.element->SetParent(loan.home);
    if (index >= 0) loan.element->SetSiblingIndex(index);
}

Ref<GameObject> TutorialView::StandIn(Transform& element) {
    const Ref<RectTransform> rect = RectOf(*element.gameObject);
    if (!rect || !element.Parent()) return {};
    const Ref<GameObject> standIn = GameObject::Create<RectTransform>(element.Name() + "Place", element.Parent());
    const Ref<RectTransform> place = RectOf(*standIn);
    place->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    place->SetPivot(rect->Pivot());
    place->SetSizeDelta(rect->SizeDelta());
    place->SetAnchoredPosition(rect->AnchoredPosition());
    if (const Ref<LayoutItem> item = element.GetComponent<LayoutItem>()) {
        const Ref<LayoutItem> copy = standIn->AddComponent<LayoutItem>();
        copy->grow = item->grow;
        copy->fill = item->fill;
        copy->ignore = item->ignore;
    }
    standIn->transform->SetSiblingIndex(element.SiblingIndex());
    return standIn;
}

void TutorialView::PointAt(const Ref<Transform>& target, Vec2 shift) {
    HoldHandAt(target, FINGER_END_POSITION + Vec3(shift, 0));
}

void TutorialView::HoldHandAt(const Ref<Transform>& target, Vec3 localPosition) {
    if (!target || !handsRect) return;
    handsRect->SetParent(target, false);
    handsRect->SetLocalPosition(localPosition);
    handsRect->SetLocalScale(FINGER_SCALE);
    handsRect->gameObject->SetActive(true);
    StopRoutine("KeepHandInside");
    const Ref<RectTransform> rect = RectOf(*target);
    if (rect && gameObject->ActiveInHierarchy()) StartRoutine("KeepHandInside", KeepHandInside(rect));
}

void TutorialView::OnEnable() {
    if (!handsRect || !handsRect->gameObject->ActiveSelf() || handsRect->LocalScale().x < 0) return;
    const Ref<Transform> holder = handsRect->Parent();
    if (!holder || holder == transform) return;
    if (const Ref<RectTransform> rect = RectOf(*holder)) StartRoutine("KeepHandInside", KeepHandInside(rect));
}

Routine TutorialView::KeepHandInside(Ref<RectTransform> target) {
    co_await AtRest(target, HAND_SETTLE_SECONDS);
    if (!target || !handsRect || handsRect->Parent() != target) co_return;
    const float edge = viewRect->LocalToScreen(viewRect->LocalRect().Max()).x;
    if (handsRect->LocalToScreen(handsRect->LocalRect().Max()).x <= edge) co_return;
    // The other hand, its palm towards the screen's middle, with its finger on the same spot.
    const Vec3 scale = handsRect->LocalScale();
    const float width = handsRect->LocalRect().Size().x * std::abs(scale.x);
    handsRect->SetLocalScale(Vec3(-std::abs(scale.x), scale.y, scale.z));
    handsRect->SetLocalPosition(handsRect->LocalPosition() - Vec3(2 * (0.5f - FINGERTIP.x) * width, 0, 0));
}

void TutorialView::PointInto(const Ref<Transform>& target) {
    if (!target || !handsRect) return;
    const Ref<RectTransform> rect = RectOf(*target);
    const Vec2 middle = rect ? rect->LocalRect().Center() : Vec2(0);
    const Vec2 tipFromMiddle = (FINGERTIP - 0.5f) * handsRect->Size() * Vec2(FINGER_SCALE);
    HoldHandAt(target, Vec3(middle - tipFromMiddle, 0));
}

void TutorialView::PointFromLeft(const Ref<Transform>& target) {
    if (!target || !handsRect) return;
    const Ref<RectTransform> rect = RectOf(*target);
    const Rect area = rect ? rect->LocalRect() : Rect{};
    const Vec2 tip{area.Min().x + SIDE_TOUCH * area.Size().x, area.Center().y};
    const Vec2 tipFromMiddle = (FINGERTIP - 0.5f) * handsRect->Size() * Vec2(FINGER_SCALE);
    // A quarter turn clockwise points the finger right.
    const Vec2 turned{tipFromMiddle.y, -tipFromMiddle.x};
    HoldHandAt(target, Vec3(tip - turned, 0));
    handsRect->SetLocalEulerAngles({0, 0, -90});
}

void TutorialView::PointFromBelow(const Ref<Transform>& target) {
    if (!target || !handsRect) return;
    const Ref<RectTransform> rect = RectOf(*target);
    const Rect area = rect ? rect->LocalRect() : Rect{};
    const Vec2 tip{area.Center().x, area.Min().y + BELOW_TOUCH * area.Size().y};
    const Vec2 tipFromMiddle = (FINGERTIP - 0.5f) * handsRect->Size() * Vec2(FINGER_SCALE);
    HoldHandAt(target, Vec3(tip - tipFromMiddle, 0));
}

float TutorialView::PointedHeight() const {
    if (!handsRect || !handsRect->gameObject->ActiveInHierarchy()) return 1;
    // What the hand hangs from is laid out already; the hand itself may not be until the next layout.
    const Ref<Transform> holder = handsRect->Parent();
    const Ref<RectTransform> mark = holder && holder != transform ? RectOf(*holder) : handsRect;
    const Rect area = viewRect->LocalRect();
    const Vec2 point = mark ? viewRect->ScreenToLocal(mark->ScreenCenter()).value_or(area.Center()) : area.Center();
    return (point.y - area.Min().y) / area.Size().y;
}

void TutorialView::Say(std::string_view key) { SayAt(key, false); }

void TutorialView::SayBelowHand(std::string_view key) { SayAt(key, true); }

void TutorialView::SayAt(std::string_view key, bool belowHand) {
    if (!caption || !captionText) return;
    captionText->SetText(Common::Helper::GetLanguageLocale(key));
    caption->gameObject->SetActive(false);
    StopRoutine("ShowCaption");
    StartRoutine("ShowCaption", ShowCaption(belowHand));
}

std::optional<float> TutorialView::CaptionBelowHand() const {
    if (!handsRect || !handsRect->gameObject->ActiveInHierarchy()) return {};
    const Rect area = viewRect->LocalRect(), hand = handsRect->LocalRect();
    float bottom = area.Max().y;
    for (const Vec2& corner :
         {hand.Min(), hand.Max(), Vec2(hand.Min().x, hand.Max().y), Vec2(hand.Max().x, hand.Min().y)}) {
        const std::optional<Vec2> local = viewRect->ScreenToLocal(handsRect->LocalToScreen(corner));
        if (!local) return {};
        bottom = std::min(bottom, local->y);
    }
    const float height = caption->Size().y, pivot = caption->Pivot().y;
    const float middle = bottom - CAPTION_GAP - height * (1 - pivot);
    if (middle - height * pivot < area.Min().y + CAPTION_MARGIN) return {};
    return middle - area.Center().y;
}

Routine TutorialView::AtRest(Ref<RectTransform> element, float seconds) {
    const auto corners = [element] {
        return std::pair(element->LocalToScreen(element->LocalRect().Min()),
                         element->LocalToScreen(element->LocalRect().Max()));
    };
    for (float waited = 0; element && waited < seconds; waited += Time::UnscaledDelta()) {
        const auto before = corners();
        co_await NextFrame();
        if (!element || corners() == before) break;
    }
}

Routine TutorialView::ShowCaption(bool belowHand) {
    // Once what the hand points at has been laid out where the step put it.
    co_await NextFrame();
    if (const std::optional<float> below = belowHand ? CaptionBelowHand() : std::nullopt) {
        caption->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        caption->SetAnchoredPosition({0, *below});
    } else {
        const float height = PointedHeight() > HAND_LOW ? CAPTION_LOW : CAPTION_HIGH;
        caption->SetAnchors({0.5f, height}, {0.5f, height});
        caption->SetAnchoredPosition({0, 0});
    }
    caption->gameObject->SetActive(true);
}

void TutorialView::Unsay() {
    StopRoutine("ShowCaption");
    if (caption) caption->gameObject->SetActive(false);
}

void TutorialView::HandHome() {
    StopRoutine("KeepHandInside");
    if (handsRect) handsRect->SetParent(transform, false);
}

void TutorialView::Finish() {
    if (_closeAction) _closeAction();
}
