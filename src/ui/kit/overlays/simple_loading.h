#pragma once

#include "engine/engine.h"
#include "engine/render/assets.h"

class CanvasGroup;
class Image;

// The overlay for a wait: a curtain over the full screen, or a spinner that stops touches. The curtain goes first.
namespace SimpleLoading {
void Init();
// Each callback comes exactly once: when its fade ends or is cut short, or at once if there is nothing to do.
void ShowFullOfScreen(Callback<> done = {});
void HideFullOfScreen(Callback<> done = {});
void ShowPartsOfScreen();
void HidePartsOfScreen();
bool IsVisibleFullOfScreen();
bool IsVisiblePartsOfScreen();
}  // namespace SimpleLoading

enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };

struct SimpleLoadingSettings {
    static constexpr const char* PATH = "Varnholt/SimpleLoadingSettings";

    struct FullOfScreen {
        Color DimdColor = Color::BLACK;
        SpritePtr Thumbnail;
        float Duration_show = 0.25f, Duration_hide = 0.25f;
    } fullOfScreen;

    struct PartsOfScreen {
        Color DimdColor = Color::CLEAR;
        SpritePtr LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        // Turns or beats a second.
        float DirectingSpeed = 1;
    } partsOfScreen;
};

class SimpleLoadingView : public Component {
public:
    static constexpr const char* PATH = "SimpleLoadingView";

    struct ScreenInfo {
        Ref<GameObject> Self;
        Ref<CanvasGroup> FadeGroup;
        Ref<Image> Dimd, Thumbnail;

        explicit operator bool() const { return Self && FadeGroup && Dimd && Thumbnail; }
    };
    ScreenInfo fullOfScreen, partsOfScreen;
    LINKS(fullOfScreen, partsOfScreen)

    void Init(const SimpleLoadingSettings& settings);
    void ShowFullOfScreen(Callback<> done);
    void HideFullOfScreen(Callback<> done) { FadeFullOfScreen(false, std::move(done)); }
    void ShowPartsOfScreen();
    void HidePartsOfScreen();
    bool IsVisibleFullOfScreen() const { return _isFullVisible; }
    bool IsVisiblePartsOfScreen() const { return partsOfScreen.Self->ActiveSelf(); }

private:
    void FadeFullOfScreen(bool show, Callback<> done);
    Routine Fade(bool show);
    Routine AnimateIcon();

    SimpleLoadingSettings _settings;
    Callback<> _fadeDone;
    RoutineHandle _coFullOfScreen, _coPartsOfScreen;
    bool _isFullVisible = false;
};
