/*
 * Shows messages on one shared strip, whose view is created on first use. Each request sets the
 * canvas order and the place, then restarts the strip's routine, which raises it, waits and lifts
 * it away while fading. Placing moves the align rectangle and the routine writes the strip's own
 * position, so neither overwrites the other.
 */
#include "ui/kit/overlays/simple_toast_message.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace {

constexpr float MOVE_SECONDS = 0.25f, STAY_SECONDS = 2;

struct Toast {
    std::shared_ptr<SimpleToastMessageSettings> settings;
    Ref<SimpleToastMessageView> view;
};

// Makes the view on first use. It stays empty when that fails.
Toast& Init() {
    Toast& toast = PerRun<Toast>();
    // Loaded settings mark the set-up as done, even when the view could not be made; only missing
    // settings are tried for again.
    if (toast.settings) return toast;
    toast.settings = Resources::Load<SimpleToastMessageSettings>(SimpleToastMessageSettings::PATH);
    if (!toast.settings) {
        Log::Error("[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
    } else if (const Template source = SimpleToastMessageView::PATH) {
        toast.view = source.Instantiate<SimpleToastMessageView>();
        DontDestroyOnLoad(toast.view->gameObject);
        toast.view->Init(*toast.settings);
    } else {
        Log::Error("[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
    }
    return toast;
}

}  // namespace

void SimpleToastMessage::Show(std::string_view message, Callback<> done, std::optional<int> sortingOrder) {
    if (message.empty()) return;
    const Toast& toast = Init();
    if (!toast.view) return;
    // The canvas is shared, so the order is set for each toast; a custom one would otherwise stay
    // for the next.
    toast.view->canvas->sortingOrder = sortingOrder.value_or(toast.settings->sortingOrder);
    toast.view->Place(false);
    toast.view->itemView->Show(message, std::move(done));
}

void SimpleToastMessage::ShowOverTheWorld(std::string_view message) {
    if (message.empty()) return;
    const Toast& toast = Init();
    if (!toast.view) return;
    toast.view->canvas->sortingOrder = toast.settings->sortingOrder;
    toast.view->Place(true);
    toast.view->itemView->Show(message, {});
}

void SimpleToastMessageView::Place(bool isOverTheWorld) {
    const Ref<RectTransform> strip = RectOf(*itemView);
    // Remembers the authored place before the first change to it. The view's Init has already
    // added `posOffset`, which is therefore included here but not in `overTheWorld`.
    if (!_overScreens) _overScreens = {rtfAlign->AnchoredPosition(), strip->Size().x};
    // With no width set for the world, the place over a screen serves instead.
    if (overTheWorld.width <= 0) isOverTheWorld = false;
    const Spot& place = isOverTheWorld ? overTheWorld : *_overScreens;
    rtfAlign->SetAnchoredPosition(place.alignPosition);
    strip->SetSize(AXIS_X, place.width);
    strip->SetPivot({0.5f, isOverTheWorld ? 1.f : 0.5f});
}

void SimpleToastMessage::SetFont(FontHandle fontAsset, std::optional<TextMaterial> fontMaterial) {
    if (const auto& view = Init().view) view->itemView->SetFont(std::move(fontAsset), fontMaterial);
}

void SimpleToastMessageView::Init(const SimpleToastMessageSettings& settings) {
    canvas->sortingOrder = settings.sortingOrder;
    rtfAlign->SetAnchoredPosition(rtfAlign->AnchoredPosition() + settings.posOffset);
    if (settings.bgSprite) itemView->imageBg->SetSprite(settings.bgSprite);
    itemView->imageBg->color = settings.bgColor;
    if (settings.fontAsset) itemView->SetFont(settings.fontAsset, settings.fontMaterial);
    if (settings.useAutoSizing) itemView->tmpMessage->SetAutoSize(settings.fontSizeMin, settings.fontSizeMax);
}

void SimpleToastMessageItemView::SetFont(FontHandle fontAsset, const std::optional<TextMaterial>& fontMaterial) {
    tmpMessage->SetFont(std::move(fontAsset));
    if (fontMaterial) tmpMessage->SetFontMaterial(*fontMaterial);
}

void SimpleToastMessageItemView::Show(std::string_view message, Callback<> done) {
    tmpMessage->SetText(message);
    // The old routine goes with its callback, and the new one begins again from the bottom at
    // alpha 0.
    _coShow.Stop();
    _coShow = StartRoutine(Appear(std::move(done)));
}

Routine SimpleToastMessageItemView::Appear(Callback<> done) {
    // About 2.5 seconds in all: 0.25 up to 50, 2 at rest, 0.25 on to 120.
    co_await Rise(0, REST_Y, 0, 1);
    co_await WaitForSeconds(STAY_SECONDS);
    co_await Rise(REST_Y, GONE_Y, 1, 0);
    done();
}

Routine SimpleToastMessageItemView::Rise(float fromY, float toY, float fromAlpha, float toAlpha) {
    const Ref<RectTransform> rect = RectOf(*this);
    for (float elapsed = 0; elapsed < MOVE_SECONDS; elapsed += Time::Delta()) {
        // The curve shapes only the height; alpha is linear. On the way in, at 0.125 s, alpha is
        // 0.5, and a curve value of 0.8 puts the strip at 40.
        rect->SetAnchoredPosition({0, Lerp(fromY, toY, curve.Evaluate(elapsed / MOVE_SECONDS))});
        canvasGroup->alpha = Lerp(fromAlpha, toAlpha, elapsed / MOVE_SECONDS);
        co_await NextFrame();
    }
    // The loop ends before it draws a share of 1, so the end values are set here.
    rect->SetAnchoredPosition({0, toY});
    canvasGroup->alpha = toAlpha;
}
