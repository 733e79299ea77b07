/*
 * Drives two separate tools for trying ads, which share nothing but the ad manager they call.
 * AdTestUI is a panel of handlers that write each request, refusal and result to a text log, and a
 * slot kept for the run holds the one open panel. SampleAds draws itself on every GUI pass: Update
 * refreshes the button captions at intervals, and OnGUI lays out the log and buttons from them,
 * calling HandleScroll before it places the text.
 */
#include "devtools/cheats/ad_test_ui.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text_label.h"
#include "services/ads/ad_manager.h"

namespace {

struct Open {
    Ref<AdTestUI> panel;
};

}  // namespace

// The slot is held by reference, so a new panel is stored in it at once and Current finds it.
void AdTestUI::Create() {
    Ref<AdTestUI>& panel = PerRun<Open>().panel;
    if (!panel) panel = Template(PATH).Instantiate<AdTestUI>();
}

Ref<AdTestUI> AdTestUI::Current() { return PerRun<Open>().panel; }

void AdTestUI::Start() { DontDestroyOnLoad(gameObject); }

void AdTestUI::Append(std::string_view line) { _log->SetText(_log->Text() + "\n" + std::string(line)); }

void AdTestUI::OnShowBanner() {
    Append("AdManager.ShowBanner");
    if (!AdManager::Enable()) Append("AdManager is disabled");
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    Append("AdManager.HideBanner");
    AdManager::HideBanner();
}

// The request is logged before the checks, so a refused one still leaves its name and the reason
// in the log. The result is added later, when the callback runs.
void AdTestUI::OnShowInterstitial() {
    Append("AdManager.ShowInterstitial");
    if (!AdManager::Enable()) return Append("AdManager is disabled");
    if (!AdManager::IsInterstitialReady()) return Append("Interstitial is not ready");
    AdManager::ShowInterstitial(
        {this,
         [this](bool shown) {
             Append(Format("AdManager.ShowInterstitial.onComplete : {0}", shown ? "True" : "False"));
         }},
        "", true);
}

void AdTestUI::OnShowRewardVideo() {
    Append("AdManager.ShowRewardedVideo");
    if (!AdManager::Enable()) return Append("AdManager is disabled");
    if (!AdManager::IsRewardedAdReady()) return Append("RewardedVideo is not ready");
    AdManager::ShowRewardedVideo(
        {this, [this](auto code) { Append(Format("AdManager.ShowRewardedVideo.onComplete : {0}", code)); }}, "", true,
        SampleAds::REWARDED_TIMEOUT);
}

void AdTestUI::OnClearLog() { _log->SetText(""); }

void AdTestUI::OnClose() {
    // Emptying the slot lets Create open a new panel afterwards.
    PerRun<Open>().panel = {};
    Destroy(gameObject);
}

void SampleAds::Update() {
    // The last update starts at -1, so even at time 0 a full second seems to have passed and the
    // first call fills the captions.
    if (Time::Now() - _lastUpdateTime < UPDATE_INTERVAL) return;
    _lastUpdateTime = Time::Now();
    interstitialText = AdManager::IsInterstitialReady()
                           ? "Interstitial Ads Ready\n" + ApplovinOptimizerAdapter::GetInterstitialString()
                           : "Interstitial No Ads";
    rewardedText = AdManager::IsRewardedAdReady() ? "Rewarded Ads Ready\n" + ApplovinOptimizerAdapter::GetRewardString()
                                                  : "Rewarded No Ads";
}

void SampleAds::NextFilter() { logType = static_cast<OptimizerLogType>((static_cast<int>(logType) + 1) % 3); }

void SampleAds::HandleScroll(float contentHeight, float viewHeight) {
    // A wheel step of 1 moves the log by 20. A finger moving by 10 moves it by 10 * 20 * -0.1 =
    // -20.
    scrollPosition += Input::WheelDelta() * SCROLL_SPEED;
    if (Input::TouchCount() > 0) scrollPosition += Input::Touches()[0].deltaPosition.y * SCROLL_SPEED * -0.1f;
    // With 2000 of text in a view of 1200 the position stays within 0 to 800. Text shorter than
    // the view gives a range of 0, which pins it to the top.
    scrollPosition = std::clamp(scrollPosition, 0.f, std::max(0.f, contentHeight - viewHeight));
}

void SampleAds::OnGUI(ImmediateGui& gui) {
    const Vec2 screen = gui.ScreenSize();
    // Whole-number division drops the remainder: a height of 1605 with 8 rows gives rows of 200.
    // The log takes the first six rows and the buttons rows 6 and 7.
    const float width = screen.x, row = static_cast<float>(static_cast<int>(screen.y) / numberOfButtons);
    gui.Box({0, 0, width, screen.y}, Color{0.2f, 0.2f, 0.2f, 1});
    const GuiTextStyle logStyle{.size = 30, .wrap = true};
    const std::string log = ApplovinOptimizerAdapter::GetFilteredLogs(logType);
    const float contentHeight = log.empty() ? 0 : gui.TextHeight(log, width - 20, logStyle);
    HandleScroll(contentHeight, row * 6);
    // The label moves up by the scroll position and grows by as much, so its lower edge stays at
    // the end of row 5. Scrolled by 300 in a view of 1200, it starts at -300 and is up to 1500
    // high.
    gui.Label({0, -scrollPosition, width - 20, std::min(contentHeight, row * 6 + scrollPosition)}, log, logStyle);
    const GuiTextStyle buttonStyle{.size = 20, .alignment = Align::Center, .wrap = true};
    // A small gap keeps the four buttons apart.
    const auto cell = [&](int column, int line) {
        return GuiRect{column * width / 2 + GAP, line * row + GAP, width / 2 - 2 * GAP, row - 2 * GAP};
    };
    if (gui.Button(cell(0, 6), interstitialText, buttonStyle)) AdManager::ShowInterstitial({}, "", true);
    if (gui.Button(cell(1, 6), rewardedText, buttonStyle)) AdManager::ShowRewardedVideo({}, "", true, REWARDED_TIMEOUT);
    if (gui.Button(cell(0, 7), EnumName(logType), buttonStyle)) NextFilter();
    if (gui.Button(cell(1, 7), "CLEAR LOG", buttonStyle)) ApplovinOptimizerAdapter::LogClear();
}
