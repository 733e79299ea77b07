#include "platform/desktop/ads/ad_house.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "platform/desktop/ads/ad_card.h"
#include "platform/desktop/ads/ad_strip.h"
#include "platform/desktop/answer_later.h"

namespace {

constexpr int NO_FILL = 509, OFFLINE = 520, CANNOT_DISPLAY = 508;

template <class T>
Ref<T> BuildForGood(const Template& view) {
    const Ref<GameObject> object = view.Build();
    DontDestroyOnLoad(object);
    return object->GetComponent<T>();
}

Vec2 AnchorOf(AdViewPosition position) {
    constexpr Vec2 ANCHORS[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}};
    return ANCHORS[ToInt(position)];
}

}  // namespace

AdHouse& AdHouse::Current() { return PerRun<AdHouse>(); }

AdHouse::AdHouse() { Runtime::Current().On(Phase::Input).Add(this, &AdHouse::DeliverSlowAnswers); }

void AdHouse::Answer(AdServiceMode mode, Callback<> answer) {
    if (mode != AdServiceMode::Slow) return AnswerLater(std::move(answer));
    _slowAnswers.push_back({Time::UnscaledNow() + SLOW_AD_SECONDS, std::move(answer)});
}

void AdHouse::DeliverSlowAnswers() {
    while (!_slowAnswers.empty() && _slowAnswers.front().dueTime <= Time::UnscaledNow()) {
        _slowAnswers.front().answer();
        _slowAnswers.pop_front();
    }
}

std::optional<AdError> AdHouse::LoadError(AdServiceMode mode) {
    if (mode == AdServiceMode::NoFill) return AdError{NO_FILL, "NoFill", "No network has an ad."};
    if (mode == AdServiceMode::Error) return AdError{OFFLINE, "NetworkError", "The ad server cannot be reached."};
    return std::nullopt;
}

void AdHouse::Show(AdServiceMode mode, bool isLoaded, Showing showing) {
    if (mode == AdServiceMode::Silent) return;
    AnswerLater({this, [=, this] {
                     const char* fault = !isLoaded                          ? "No ad is loaded."
                                         : _card                            ? "Another ad is showing."
                                         : mode == AdServiceMode::ShowError ? "The ad cannot be drawn."
                                                                            : nullptr;
                     fault ? showing.failed({CANNOT_DISPLAY, "DisplayFailed", fault}) : OpenCard(showing);
                 }});
}

void AdHouse::OpenCard(const Showing& showing) {
    _card = BuildForGood<AdCard>(AdCard::PATH);
    _card->clicked.Add(showing.clicked);
    _card->closed.Add(showing.closed);
    _card->Play(_cardsShown++, showing.isRewarded);
    showing.displayed();
}

Ref<AdStrip> AdHouse::CreateStrip(bool isRectangle, AdViewPosition position, std::optional<float> width) {
    const auto strip = BuildForGood<AdStrip>(isRectangle ? AdStrip::RECTANGLE_PATH : AdStrip::BANNER_PATH);
    RectTransform& frame = *strip->frame;
    const Vec2 anchor = AnchorOf(position), size = frame.Size();
    const bool spansScreen = !isRectangle && !width;
    frame.SetAnchors(spansScreen ? Vec2(0, anchor.y) : anchor, spansScreen ? Vec2(1, anchor.y) : anchor);
    frame.SetPivot(anchor);
    frame.SetAnchoredPosition({0, 0});
    frame.SetSizeDelta({spansScreen ? 0 : width.value_or(size.x), size.y});
    return strip;
}
