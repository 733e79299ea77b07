#pragma once

#include "engine/engine.h"
#include "engine/ui/immediate_gui.h"
#include "services/ads/mediation/applovin_optimizer_adapter.h"

class TextLabel;

// The panel for trying the ads out by hand, which the loader opens in a developer run when three fingers touch it.
class AdTestUI : public Component {
public:
    static constexpr char PATH[] = "AdTestUI";

    Ref<TextLabel> _log;
    LINKS(_log)

    // Nothing while one is open.
    static void Create();
    static Ref<AdTestUI> Current();

    void Start() override;
    void OnShowBanner();
    void OnHideBanner();
    void OnShowInterstitial();
    void OnShowRewardVideo();
    void OnClearLog();
    void OnClose();

private:
    void Append(std::string_view line);
};

// The ad test scene's panel, drawn each frame: the optimizer's log, whether each kind of ad is ready, and buttons to
// show them, to filter the log and to clear it.
class SampleAds : public GuiDrawer {
public:
    static constexpr char SCENE[] = "SampleAds";
    static constexpr float UPDATE_INTERVAL = 0.5f, SCROLL_SPEED = 20, REWARDED_TIMEOUT = 5, GAP = 3;

    int numberOfButtons = 8;
    std::string interstitialText, rewardedText;
    OptimizerLogType logType = OptimizerLogType::All;
    float scrollPosition = 0;

    void Update() override;
    void OnGUI(ImmediateGui& gui) override;
    void NextFilter();
    void HandleScroll(float contentHeight, float viewHeight);

private:
    double _lastUpdateTime = -1;
};
