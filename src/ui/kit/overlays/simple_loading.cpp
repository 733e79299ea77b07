/*
 * Creates one overlay view on demand, keeps it across scene loads and forwards the free functions
 * to it. FadeFullOfScreen records the wanted state at once and leaves the Fade routine to catch
 * up, while `_fadeDone` holds the callback of the fade in progress. The spinner has a routine of
 * its own and gives way to the curtain.
 */
#include "ui/kit/overlays/simple_loading.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace {

constexpr float HEART_BEAT_SWELL = 0.15f;

Ref<SimpleLoadingView>& ExistingView() {
    struct Overlay {
        Ref<SimpleLoadingView> view;
    };
    return PerRun<Overlay>().view;
}

SimpleLoadingSettings LoadSettings() {
    if (const auto settings = Resources::Load<SimpleLoadingSettings>(SimpleLoadingSettings::PATH)) return *settings;
    Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
    return {};
}

// Made on first use; empty when that fails.
Ref<SimpleLoadingView> View() {
    Ref<SimpleLoadingView>& view = ExistingView();
    // A failed attempt leaves the slot empty, so the next call tries again.
    if (view) return view;
    const Template source = SimpleLoadingView::PATH;
    if (!source) {
        Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return {};
    }
    view = source.Instantiate<SimpleLoadingView>();
    DontDestroyOnLoad(view->gameObject);
    view->Init(LoadSettings());
    return view;
}

}  // namespace

namespace SimpleLoading {

void Init() { View(); }

void ShowFullOfScreen(Callback<> done) {
    const auto view = View();
    view ? view->ShowFullOfScreen(std::move(done)) : done();
}

void HideFullOfScreen(Callback<> done) {
    const auto view = View();
    view ? view->HideFullOfScreen(std::move(done)) : done();
}

void ShowPartsOfScreen() {
    if (const auto view = View()) view->ShowPartsOfScreen();
}

void HidePartsOfScreen() {
    if (const auto view = View()) view->HidePartsOfScreen();
}

// Reads the slot directly, so that asking does not create the view.
bool IsVisibleFullOfScreen() { return ExistingView() && ExistingView()->IsVisibleFullOfScreen(); }

bool IsVisiblePartsOfScreen() { return ExistingView() && ExistingView()->IsVisiblePartsOfScreen(); }

}  // namespace SimpleLoading

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings) {
    _settings = settings;
    fullOfScreen.Self->SetActive(false);
    fullOfScreen.FadeGroup->alpha = 0;
    fullOfScreen.Dimd->color = settings.fullOfScreen.DimdColor;
    fullOfScreen.Thumbnail->SetSprite(settings.fullOfScreen.Thumbnail);
    fullOfScreen.Thumbnail->gameObject->SetActive(settings.fullOfScreen.Thumbnail != nullptr);

    partsOfScreen.Self->SetActive(false);
    partsOfScreen.Dimd->color = settings.partsOfScreen.DimdColor;
    if (settings.partsOfScreen.LoadingIcon) partsOfScreen.Thumbnail->SetSprite(settings.partsOfScreen.LoadingIcon);
}

void SimpleLoadingView::ShowFullOfScreen(Callback<> done) {
    HidePartsOfScreen();
    FadeFullOfScreen(true, std::move(done));
}

void SimpleLoadingView::FadeFullOfScreen(bool show, Callback<> done) {
    // The flag changes when a fade starts, not when it ends: a second show during a fade-in calls
    // its own `done` at once, while the first still waits.
    if (std::exchange(_isFullVisible, show) == show) return done();
    const Callback<> cutShort = std::exchange(_fadeDone, std::move(done));
    _coFullOfScreen.Stop();
    _coFullOfScreen = StartRoutine(Fade(show));
    // Last, as it may ask for yet another fade.
    cutShort();
}

Routine SimpleLoadingView::Fade(bool show) {
    const float duration = show ? _settings.fullOfScreen.Duration_show : _settings.fullOfScreen.Duration_hide;
    // Starts from the present alpha, so a fade turned round midway does not jump; from 0.4 it
    // still takes the whole duration.
    const float begin = fullOfScreen.FadeGroup->alpha, end = show ? 1 : 0;
    fullOfScreen.Self->SetActive(true);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        fullOfScreen.FadeGroup->alpha = Lerp(begin, end, elapsed / duration);
        co_await NextFrame();
    }
    fullOfScreen.FadeGroup->alpha = end;
    fullOfScreen.Self->SetActive(show);
    // Emptied before the call, so that a callback that starts another fade does not find itself
    // there to be cut short and run twice.
    std::exchange(_fadeDone, {})();
}

void SimpleLoadingView::ShowPartsOfScreen() {
    // A repeated call must not start a second routine, as the handle keeps only one. Calls are not
    // counted: one hide ends them all.
    if (_isFullVisible || IsVisiblePartsOfScreen()) return;
    partsOfScreen.Self->SetActive(true);
    _coPartsOfScreen = StartRoutine(AnimateIcon());
}

void SimpleLoadingView::HidePartsOfScreen() {
    _coPartsOfScreen.Stop();
    partsOfScreen.Self->SetActive(false);
}

Routine SimpleLoadingView::AnimateIcon() {
    const auto& style = _settings.partsOfScreen;
    const Ref<Transform> icon = partsOfScreen.Thumbnail->transform;
    // The phase runs from 0 up to 1 and wraps. Rotation at 0.25 stands at -90 degrees; a heartbeat
    // at 0.5 is swollen to 1.15. Both look the same at 0 and 1, so the wrap does not show.
    for (float phase = 0;; phase = Repeat(phase + style.DirectingSpeed * Time::Delta(), 1)) {
        if (style.DirectingStyle == EPartsOfScreenIconDirectingStyle::Rotation)
            icon->SetLocalEulerAngles({0, 0, -360 * phase});
        else
            icon->SetLocalScale(1 + HEART_BEAT_SWELL * std::sin(phase * PI));
        co_await NextFrame();
    }
}
