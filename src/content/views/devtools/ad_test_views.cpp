/*
 * Builds a panel for trying out advertisements by hand and a small scene for the same purpose, and
 * adds a gallery view for each. The panel's buttons call the operations of AdTestUI, and its log
 * is a single paragraph inside a scrolling column, which the panel reaches through _log. The scene
 * is just an object with SampleAds on it.
 */
#include "content/gallery.h"
#include "content/views/devtools/devtools_views.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/cheats/ad_test_ui.h"
#include "engine/scene/scenes.h"

using namespace ui;

namespace {

// Over the loader, which may be up behind it.
constexpr int PANEL_ORDER = 25'000;

Ref<GameObject> BuildAdTestUI(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "AdTestUI", PANEL_ORDER);
    const Ref<AdTestUI> panel = canvas.Add<AdTestUI>();
    const Popup popup = PopupFrame(canvas, "Panel", "Ad test", TEAL, {.hasClose = false});
    const auto log = ScrollColumn(popup.body).Named("Log").Height(420).Fill();
    panel->_log = Paragraph(log, "", NOTE.To(Align::Left));
    const auto grid = Grid(popup.body, 2, {270, 90}, 12);
    // Takes a pointer to a member of AdTestUI, so that each button acts on the panel built here.
    // The sprite is blue unless the call names another.
    const auto button = [&](const char* name, const char* caption, void (AdTestUI::*operation)(),
                            std::string_view sprite = "Btn_Blue") {
        OnPress(TextButton(grid, caption, sprite).Named(name), *panel, operation);
    };
    button("ShowBanner", "Show banner", &AdTestUI::OnShowBanner);
    button("HideBanner", "Hide banner", &AdTestUI::OnHideBanner);
    button("ShowInterstitial", "Interstitial", &AdTestUI::OnShowInterstitial);
    button("ShowRewardVideo", "Rewarded", &AdTestUI::OnShowRewardVideo);
    button("ClearLog", "Clear log", &AdTestUI::OnClearLog, "Btn_Orange");
    button("Close", "Close", &AdTestUI::OnClose, "Btn_Red");
    return canvas;
}

}  // namespace

void BuildSampleAdsScene(Ref<Transform> root) { GameObject::Create("SampleAds", root)->AddComponent<SampleAds>(); }

void RegisterAdTestViews() {
    Resources::AddTemplate(AdTestUI::PATH, BuildAdTestUI);
    Gallery::AddView("devtools/ad_test_panel", [](GalleryRun& run) {
        // Create comes first because the panel is fetched through Current and used right after it.
        AdTestUI::Create();
        AdTestUI::Current()->OnShowInterstitial();
        run.RunFor(0.2f);
    });
    Gallery::AddView("devtools/ad_test_scene", [](GalleryRun& run) {
        // The lines are logged before SampleAds exists, so they are already there when it starts.
        ApplovinOptimizerAdapter::AddLog(OptimizerLogType::I, "Loading the interstitial units");
        ApplovinOptimizerAdapter::AddLog(OptimizerLogType::R, "Highest Rewarded Revenue Ad, unit-2");
        GameObject::Create("SampleAds")->AddComponent<SampleAds>();
        run.RunFor(0.6f);
    });
}
