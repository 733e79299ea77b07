#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"

class Animator;
class CanvasGroup;
class CanvasScaler;
class Image;
class RectTransform;
struct SceneLoad;

// The loading screen: the logos, then a gauge while the app starts. It opens the next scene behind itself, checks the
// app's version and goes away.
class Loader : public Component {
public:
    static constexpr float OPENING_START_TIMEOUT_SEC = 45;

    struct LogoInfo {
        Ref<RectTransform> rtfSelf;
        Ref<Animator> animator;
        Ref<Image> mainLogo;
        std::vector<Ref<Image>> subLogos;
    };
    struct LogoVarnholtOnly {
        Ref<CanvasGroup> canvasGroup;
        LogoInfo varnholt;
    };
    struct LogoWithPartner {
        Ref<CanvasGroup> canvasGroup;
        LogoInfo varnholt, partner;
    };

    Ref<CanvasScaler> canvasScaler;
    Ref<RectTransform> bgRtf;
    Ref<RectTransform> loadingGauge;
    Ref<GameObject> bar;
    Ref<Image> loadingMessage;
    std::vector<SpritePtr> loadingMessageSprites, loadingMessageSprites_kr, loadingMessageSprites_jp;
    LogoVarnholtOnly logoVarnholtOnly;
    LogoWithPartner logoWithParnter;
    // Loads the next scene ahead, and stays up until the game says that it has opened.
    bool waitsForOpening = true;
    LINKS(canvasScaler, bgRtf, loadingGauge, bar, loadingMessage, logoVarnholtOnly.canvasGroup,
          logoVarnholtOnly.varnholt.animator, logoWithParnter.canvasGroup, logoWithParnter.varnholt.animator,
          logoWithParnter.partner.animator, logoWithParnter.partner.mainLogo)

    static int NextSceneIdx();
    static void SetNextSceneIdx(int index);

    // How far it has come, in order.
    static bool IsDoneLogoAnim();
    static bool RemoteConfigInit();
    static bool IsDone();
    static bool IsDoneUpdateCheck();
    // An update is being forced, so the loader stays.
    static bool IsMvfOn();
    static bool IsOpeningStart();
    // The game calls this when it is ready to be seen.
    static void SetIsOpeningStart(bool opened);
    // Raised once, just before IsDone.
    static Event<>& OnLoadComplete();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct Logos {
        Ref<CanvasGroup> group;
        std::vector<Ref<Animator>> animators;
    };

    Routine Run();
    void FitLandscape();
    Logos ChooseLogos();
    Routine CO_Loading(Logos logos);
    Routine ShowLogos(Logos logos);
    void ShowBar();
    void HandOver(SceneLoad* held);
    Routine CoverGameScene();
    Routine WaitForAds();
    void AdvanceGauge(float seconds);

    void CheckMinimumVersion();
    void AfterProc(bool skipAppOpenAd);
    Routine DestroyThis(bool skipAppOpenAd);
    void Close(bool skipAppOpenAd);

    float _loadingTimer = 0;
    Vec2 _fullGaugeSize;
};

// The two loaders are one, and so are their flags.
namespace Varnholt::ZerevaDod::Core {
using Loader = ::Loader;
}

namespace Varnholt::Core {

class Loader : public ::Loader {
public:
    Loader() { waitsForOpening = false; }
};

class Menu : public Component {};

}  // namespace Varnholt::Core
