#include <fstream>
#include <thread>

#include "app/update/app_update_notify_manager.h"
#include "app/user/user.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "features/shop/entitlements.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_object_lists.h"
#include "platform/desktop/ads/ad_card.h"
#include "platform/desktop/ads/ad_house.h"
#include "platform/desktop/ads/ad_strip.h"
#include "platform/desktop/ads/desktop_ad_exchange.h"
#include "platform/desktop/ads/desktop_mediation.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_memory_guard.h"
#include "services/ads/ads_helper.h"
#include "services/ads/dis_manager.h"
#include "services/ads/dynamic_interval_manager.h"
#include "services/ads/exchange/vrn_ads.h"
#include "services/ads/exchange/vrn_dsp_sdk.h"
#include "services/ads/exchange/vrn_dsp_settings.h"
#include "services/ads/in_game_ads.h"
#include "services/ads/interstitial_rules.h"
#include "services/ads/intervals/diswp_view.h"
#include "services/ads/intervals/interval_schedule.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/ui_manager.h"
#include "world/player/player.h"
#include "world/zones/table_area.h"

namespace {

using enum AdServiceMode;
using AdManager::Code;
namespace Schedule = DynamicIntervalManager;

// Ids of the mediation's own units, which serve when the optimizer has no list of units.
constexpr char REWARDED[] = "local-rewarded", INTERSTITIAL[] = "local-interstitial";

class Ads : public Play {
protected:
    using Rows = std::initializer_list<std::pair<const char*, const char*>>;

    // The interval in seconds replaces that of every schedule row, so that a break falls due soon.
    // The reward is the sum that the announcement offers.
    static constexpr int INTERVAL = 20, BREAK_REWARD = 50;

    Ads() {
        // The driver would otherwise watch breaks by itself, and the tests could not see their
        // announcements.
        game.sitsThroughAdBreaks = false;
        game.frameSeconds = 1 / 20.f;
    }

    // As far as the ad manager, which starts with these remote values and a short interval.
    void StartAds(Rows rows = {}, const GameDriver::Preparation& save = {}, const char* exchangeKey = "") {
        // The order matters: the exchange key has to be there before the ad manager starts, while
        // the remote rows can be changed only once the data base has loaded them. Running on until
        // the manager is enabled then makes it start with the changed values.
        game.BeginLaunch(save);
        Resources::Load<VrnDspSettings>(VrnDspSettings::ResourcesPath)->sdkKey = exchangeKey;
        game.RunUntil(Statics::DataBase::Initialized);
        Set(rows);
        for (auto* row : Statics::DataBase::GetValues<Statics::DISWPData>()) row->interval = INTERVAL;
        game.RunUntil(AdManager::Enable);
    }

    void StartGame(Rows rows = {}, const GameDriver::Preparation& save = {}, const char* exchangeKey = "") {
        StartAds(rows, save, exchangeKey);
        // The game manager can exist while the loader is still on the screen, so both conditions
        // are needed before a test touches the game.
        game.RunUntil([&] { return Singletons::gameManager() && !game.FindByPath("Loader"); });
    }

    static void Set(Rows rows) {
        // Writes into a row that has to be in the table already; a key without a row is added with
        // AddRemoteConfig instead.
        for (const auto& [key, value] : rows) Statics::DataBase::Get<Statics::RemoteConfig>(key)->value = value;
    }
    static AdServiceModes& Modes() { return AdHouse::Current().modes; }
    static DesktopMediation::Unit& Unit(const char* id) {
        // The cast is unchecked and holds only while the platform's mediation is the desktop one.
        return static_cast<DesktopMediation&>(*Platform::Current().adMediation).UnitOf(id);
    }

    void AskForReward() {
        RewardedAd::Watch(RewardedPlacement::money_floor, {Hud(), [this] { ++grants; }});
    }
    // Collects result codes in the order in which they arrive, so one comparison covers both the
    // results and their sequence.
    Callback<Code> Note() {
        return {Runtime::Current(), [this](Code code) { codes.push_back(code); }};
    }

    // Whole seconds from each of the unit's next loads to the one after.
    std::vector<int> LoadGaps(const char* id, int count) {
        std::vector<int> gaps;
        // Makes one wait more than there are gaps. The first only lines up with a load and is not
        // noted: a count of 4 observes five loads and returns the four gaps between them. Gaps are
        // cut to whole seconds, so a retry within a second counts as 0.
        for (int i = 0; i <= count; ++i) {
            const float seconds =
                game.RunUntil([id, had = Unit(id).loadRequests] { return Unit(id).loadRequests > had; }, 99);
            if (i > 0) gaps.push_back(static_cast<int>(seconds));
        }
        return gaps;
    }

    // The first rewarded ad of a run is followed by the gem offer, and the first interstitial by the ads-free pack's,
    // each a while after the ad; offers come with a long spell between them. It is closed first.
    bool PlayerCanWalk() {
        constexpr EPopupView OFFERS[] = {EPopupView::JEWEL25, EPopupView::ADSFREEPACK};
        const auto shown = [&] {
            return std::ranges::find_if(OFFERS, [](EPopupView offer) { return Hud().Popups().IsActiveType(offer); });
        };
        // Waiting for the offer first keeps it from opening over the drag and being taken for a
        // frozen player. If none comes within the time, the walk is tried straight away.
        if (game.Eventually([&] { return shown() != std::end(OFFERS); }, PlayerAttention::PLAY_AFTER_AN_AD + 3))
            game.Tap(std::string(EnumName(*shown())) + "/Close");
        const Vec3 from = CurPlayer().transform->Position();
        // The condition itself does the dragging, so each check is a fresh attempt until the chef
        // has moved by more than 0.2.
        return game.Eventually(
            [&] {
                game.Drag(Screen::Size() / 2.f, Screen::Size() * Vec2(0.5f, 0.35f), 0.4f);
                return Length(CurPlayer().transform->Position() - from) > 0.2f;
            },
            0.5f);
    }

    // The view exists only during an announcement, so finding the object is enough.
    bool IsAnnounced() { return static_cast<bool>(FindObjectOfType<DISWPView>()); }

    // The first stage with a table's pad that costs more than the player holds, on which he stands as the interval
    // ends: the zone holds him, and with him the break, until his money is gone.
    void StandOnAPadAsTheIntervalEnds() {
        StartGame({}, saves::FirstTableOnOffer().OnStage(1).WithoutGuide().WithMoney(900));
        const Ref<TableArea> pad = Game().Objects().zoneTableAreas[0].at(0);
        // The price is 1000 against a wallet of 900, so the pad empties the wallet and still stays
        // unpaid. InitPrice has to follow for the pad to take up the new cost.
        pad->levelCost.at(0).cost = {{ItemType::Money, 1000}};
        pad->InitPrice();
        game.RunFor(INTERVAL / 2);
        // Breaks are paused for the second half of the interval, so that none can begin before the
        // chef stands on the pad. They are allowed again only once the zone holds him.
        DISManager::SetPaused(true);
        game.RunFor(INTERVAL / 2);
        game.StandOn(pad);
        // A failed ASSERT leaves only this helper, which is why its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(CurPlayer().isAreaEnter);
        DISManager::SetPaused(false);
    }

    // Returns the whole journal as text, or an empty string if the file cannot be opened.
    std::string ExchangeJournal() {
        std::ifstream file(game.DataFolder() / "ad_exchange.jsonl");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    int grants = 0;
    std::vector<Code> codes;
};

TEST_F(Ads, ARewardedAdGrantsOnceAndOnlyWhenWatchedToItsEnd) {
    StartGame({}, saves::OpenForBusiness().WithoutGuide());
    std::vector<std::string> paidFor;
    AdManager::OnRevenuePaid().Add(Hud(), [&](const auto& paid) { paidFor.push_back(paid.Placement); });

    AskForReward();
    // Closing the card before its end brings no reward, yet the ad is paid for, as the two entries
    // in paidFor show later.
    game.CloseAd();
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(PlayerCanWalk());

    // Only new loads fail from here on. The ad loaded after the first show is still there for the
    // second, and the third request finds nothing.
    Modes().mediation = NoFill;
    AskForReward();
    game.RunUntil([&] { return game.IsAdShowing(); });
    EXPECT_EQ(game.TextFaults(), std::vector<std::string>());
    // The ad is on the screen for two seconds and the player is away for thirty, but game time may
    // move by less than 0.4. The card is still up afterwards, so the absence does not run down its
    // fifteen seconds either.
    const double gameTime = Time::Now();
    game.RunFor(1);
    game.StayAway(30);
    game.RunFor(1);
    EXPECT_TRUE(game.IsAdShowing());
    EXPECT_LT(Time::Now() - gameTime, 0.4);
    game.WatchAd();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(paidFor, std::vector<std::string>(2, "money_floor"));
    Hud().Popups().AllClose();
    EXPECT_TRUE(PlayerCanWalk());

    AskForReward();
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Shows("No ad is ready"));
    EXPECT_TRUE(PlayerCanWalk());

    Modes().mediation = ShowError;
    // Loads succeed in this mode and the show itself fails. The rewarded unit retries every five
    // seconds, so six are enough for an ad to be ready again.
    game.RunUntil(AdsHelper::RewardedVideo::IsAdReady, 6);
    AskForReward();
    // A failed show has to end the request promptly, without a grant, or later requests would find
    // it still running.
    game.RunUntil([] { return !RewardedAd::IsRunning(); }, 1);
    EXPECT_EQ(grants, 1);
}

// A rewarded ad is paid for with the time of a real one, counted down on its card; a watched interstitial stays short.
TEST_F(Ads, ARewardedAdTakesFifteenSecondsOnItsCountdown) {
    StartGame({}, saves::OpenForBusiness().WithoutGuide());
    AskForReward();
    game.RunUntil([&] { return game.IsAdShowing(); });
    EXPECT_EQ(AdHouse::Current().Card()->countdownText->Text(), "15");
    const float seconds = game.RunUntil([&] { return !game.IsAdShowing(); }, 30);
    EXPECT_NEAR(seconds, AdCard::REWARDED_SECONDS, 0.5f);
    // The result can arrive a little after the card has gone, so the grant is checked a second
    // later.
    game.RunFor(1);
    EXPECT_EQ(grants, 1);

    // Empty callbacks will do here, as only the time on the screen matters.
    AdsHelper::Interstitial::Show({}, {});
    game.RunUntil([&] { return game.IsAdShowing(); });
    EXPECT_EQ(AdHouse::Current().Card()->countdownText->Text(), "3");
    EXPECT_NEAR(game.RunUntil([&] { return !game.IsAdShowing(); }, 30), AdCard::INTERSTITIAL_SECONDS, 0.5f);
}

// The mediation may answer a while after the ad has left the screen. A key or drag begun in that while walks the chef
// at once and on through the result, and the reward is still given once.
class AWalkAsARewardedAdEnds : public Ads, public testing::WithParamInterface<bool> {};

TEST_P(AWalkAsARewardedAdEnds, BeginsAtOnceAndGoesOnThroughTheResult) {
    const bool byKey = GetParam();
    StartGame({}, saves::OpenForBusiness().WithoutGuide());
    AskForReward();
    game.RunUntil([&] { return game.IsAdShowing(); });
    game.RunUntil([&] { return !game.IsAdShowing(); }, 30);
    // The test is about the gap between the card and the result; if the result came together with
    // the card, it would prove nothing.
    ASSERT_TRUE(RewardedAd::IsRunning()) << "the result came with the card";

    const Vec2 from = Screen::Size() / 2.f, to = from + Vec2(0, 80);
    byKey ? InputFeed::KeyDown(Key::W) : game.FingerDown(from);
    // A held key needs only frames to pass, while a drag is fed its target anew in each frame.
    const auto frame = [&] { byKey ? game.Step() : game.FingerMove(to); };
    const auto moved = [start = CurPlayer().transform->Position()] {
        return Length(CurPlayer().transform->Position() - start);
    };
    int frames = 0;
    // Up to 20 frames are tried, but the walk has to show within four, which at 20 frames a second
    // is a fifth of a second.
    for (; frames < 20 && moved() < 0.2f; ++frames) frame();
    EXPECT_LE(frames, 4) << "walked " << moved() << " m";

    // Frames go on with the input still held, for a second at most, until the result has arrived.
    for (int i = 0; i < 20 && RewardedAd::IsRunning(); ++i) frame();
    EXPECT_FALSE(RewardedAd::IsRunning());
    const float atTheResult = moved();
    // Five more frames have to add more than 0.2 to the distance. A result that reset the input
    // would leave the chef standing although the key or finger is still down.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_GT(moved(), atTheResult + 0.2f) << "the walk stopped at the result";
    byKey ? InputFeed::KeyUp(Key::W) : game.FingerUp();
    game.RunFor(1);
    EXPECT_EQ(grants, 1);
}

INSTANTIATE_TEST_SUITE_P(Hands, AWalkAsARewardedAdEnds, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Key" : "Drag"; });

// Starting a show from within another's result callback works only if the first is already
// finished by then. The first ad is closed early and the second watched; only the second reports
// through Note, hence a single code.
TEST_F(Ads, AResultMayBeginTheNextShow) {
    StartGame();
    const auto again = [this](Code) { AdManager::ShowRewardedVideo(Note(), "second", true, 5); };
    AdManager::ShowRewardedVideo({Hud(), again}, "first", true, 5);
    game.CloseAd();
    game.WatchAd();
    EXPECT_EQ(codes, std::vector{Code::REWARED});
}

TEST_F(Ads, AnOutdatedGameAsksForTheUpdateAfterTheAdAndOpensOnlyAStoreAddress) {
    struct Browser : LinkOpener {
        // The comma operator records the address and then reports it as opened.
        bool HandOver(const std::string& address) override { return opened.push_back(address), true; }
        std::vector<std::string> opened;
    };
    StartGame({{"ADS_NR", "999"}}, saves::OpenForBusiness().WithoutGuide());
    auto* browser = new Browser;
    // The platform takes ownership; the raw pointer is kept to read the recorded addresses and
    // holds as long as the opener is not replaced.
    Platform::Current().linkOpener.reset(browser);
    // The first address names a local file and must not reach the opener; the second is an
    // ordinary web address and must.
    for (const char* store : {"file:///etc/passwd", "https://store.example/patchora"}) {
        Set({{"USPATH_A", store}});
        AskForReward();
        game.WatchAd();
        ASSERT_TRUE(AppUpdateNotifyManager::IsVisiblePopup());
        // Taken while the update popup is up. The reward follows once the popup has been answered,
        // and it is given whether or not the address was opened.
        const int before = grants;
        game.Tap("BTN_Update");
        game.Step(3);
        EXPECT_EQ(grants, before + 1) << store;
    }
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://store.example/patchora"});
    EXPECT_TRUE(PlayerCanWalk());
}

TEST_F(Ads, FailedLoadsBackOffAndAWaitingShowEndsEitherWay) {
    // Set on the driver before the launch, so that the very first loads already fail.
    game.desktop.ads.mediation = Error;
    game.frameSeconds = 0.1f;
    StartAds();
    // The interstitial doubles its wait after each failure, whereas the rewarded unit retries at a
    // steady five seconds.
    EXPECT_EQ(LoadGaps(INTERSTITIAL, 4), (std::vector{2, 4, 8, 16}));
    EXPECT_EQ(LoadGaps(REWARDED, 2), (std::vector{5, 5}));
    EXPECT_TRUE(Unit(REWARDED).extraParameters.contains("amazon_ad_error"));

    // The flag decides whether the request waits for a load. Without it the failure is reported at
    // once; with it the request lasts up to the given seconds, so 2 runs out within the 2.5
    // played, and 10 leaves a slow load time to arrive and be shown.
    AdManager::ShowRewardedVideo(Note(), "test", false, 5);
    game.Step(2);
    AdManager::ShowRewardedVideo(Note(), "test", true, 2);
    game.RunFor(2.5f);
    Modes().mediation = Slow;
    AdManager::ShowRewardedVideo(Note(), "test", true, 10);
    game.WatchAd();
    EXPECT_EQ(codes, (std::vector{Code::LOAD_FAIL, Code::TIME_OUT, Code::REWARED}));
}

TEST_F(Ads, NothingInterruptsOrIsHeldBackBeforeTheGate) {
    StartGame({}, saves::OpenForBusiness().WithoutGuide());
    EXPECT_FALSE(game.Eventually([&] { return IsAnnounced() || game.IsAdShowing(); }, INTERVAL + 5));
    // The interval does run out at this stage of the game; it just leads to no break. The popup
    // asked for next therefore must not be held back by a break that is due but will not come.
    EXPECT_TRUE(Schedule::IsIntervalOver());
    EXPECT_FALSE(FindObjectOfType<AdStrip>());

    Game().Wallets().SetTicket(4);
    Hud().Notices().OpenTicketExchangePopup();
    EXPECT_TRUE(game.Eventually([] { return Hud().Popups().IsActiveAnyone(); }, 3));
}

TEST_F(Ads, TheIntervalInterstitialWaitsForTheZoneIsAnnouncedAndPays) {
    ASSERT_NO_FATAL_FAILURE(StandOnAPadAsTheIntervalEnds());
    // Ends on whichever comes first. The two checks after it show that it was the zone letting go
    // of the chef, with the break due but held back all the while.
    EXPECT_GT(game.RunUntil([&] { return IsAnnounced() || !CurPlayer().isAreaEnter; }), 0.4f);
    EXPECT_TRUE(Schedule::IsIntervalOver());
    EXPECT_FALSE(CurPlayer().isAreaEnter);

    game.RunUntil([&] { return IsAnnounced(); }, PlayerAttention::PLAY_BETWEEN_SCREENS + 3);
    game.RunFor(1);
    EXPECT_TRUE(game.Shows("Get $50"));
    EXPECT_EQ(FindObjectOfType<DISWPView>()->IMG_Icon->GetSprite(), Common::Helper::GetMoneySprite(EMoneyType::Rect))
        << "it pays in this restaurant's money, which its icon shows";
    EXPECT_EQ(game.TextFaults(), std::vector<std::string>());
    // The chef still stands on the pad that he could not pay off, which takes what comes into his wallet.
    const Ref<TableArea> pad = Game().Objects().zoneTableAreas[0].at(0);
    // What the pad takes has to be counted as received. If the wallet holds 0 and 100 are owed, a
    // reward of 50 that goes straight into the pad leaves 0 + 100 - 50, which equals the earlier 0
    // plus 50.
    const int money = game.Money(), owed = pad->RemainingMoneyCost();
    game.Tap("DISWPView/GetReward");
    game.WatchAd();
    game.RunFor(1);
    EXPECT_EQ(game.Money() + owed - pad->RemainingMoneyCost(), money + BREAK_REWARD);
    EXPECT_EQ(Schedule::Progress(), 1);
    EXPECT_TRUE(PlayerCanWalk());

    game.Relaunch();
    // A relaunch on the same day keeps the day and its progress. After a week away the day goes up
    // by one, not seven, and progress starts again at 0, so days of play are counted.
    EXPECT_EQ(std::pair(Schedule::Days(), Schedule::Progress()), std::pair(1, 1));
    game.Relaunch(7 * 24 * 3600);
    EXPECT_EQ(std::pair(Schedule::Days(), Schedule::Progress()), std::pair(2, 0));
}

// The break that is due cannot begin while a pad takes the chef's money; a popup that the player asks for meanwhile
// opens rather than wait for it, and the break comes a few seconds after the popup has closed, not as the next
// screen.
TEST_F(Ads, APopupThePlayerAsksForOpensWhileTheDueBreakCannotBegin) {
    ASSERT_NO_FATAL_FAILURE(StandOnAPadAsTheIntervalEnds());
    // One frame lets the game notice that the interval has run out.
    game.Step();
    ASSERT_TRUE(Schedule::IsIntervalOver());

    Game().Wallets().SetTicket(4);
    Hud().Notices().OpenTicketExchangePopup();
    // Waits for either screen, so that a break which wrongly wins is reported by the checks below
    // instead of running into the limit.
    game.RunUntil([&] { return Hud().Popups().IsActiveAnyone() || IsAnnounced(); }, 5);
    EXPECT_TRUE(Hud().Popups().IsActiveAnyone()) << "held back by the break";
    EXPECT_FALSE(IsAnnounced());
    game.RunFor(1);
    // The zone has let go by now, so from here on it is the popup alone that keeps the break away.
    ASSERT_FALSE(CurPlayer().isAreaEnter);
    EXPECT_FALSE(IsAnnounced()) << "over the popup";

    Hud().Popups().AllClose();
    EXPECT_FALSE(game.Eventually([&] { return IsAnnounced(); }, PlayerAttention::PLAY_AFTER_HIS_OWN_SCREEN - 1))
        << "as the next screen after the popup, which was his own";
    // Together with the check before it this brackets the break: not until a second before the
    // pause is over, and at most about two seconds after it.
    EXPECT_TRUE(game.Eventually([&] { return IsAnnounced(); }, 3));
}

// A break that waits while the chef stands on a pad is put off by a rewarded ad that he watches meanwhile, as one that
// is still counting down would be, and does not come as the next screen after it. It is not counted as shown.
TEST_F(Ads, ARewardedAdPutsOffABreakThatWaitsForACalmMoment) {
    ASSERT_NO_FATAL_FAILURE(StandOnAPadAsTheIntervalEnds());
    game.Step();
    ASSERT_TRUE(Schedule::IsIntervalOver());
    AskForReward();
    game.WatchAd();
    ASSERT_EQ(grants, 1);
    // Game time, which nearly stands still during an ad, so the interval is measured from the ad's
    // end.
    const double watched = Time::Now();
    EXPECT_FALSE(Schedule::IsIntervalOver()) << "the ad did not put the break off";
    EXPECT_TRUE(PlayerCanWalk());
    // Due a whole interval after it, and shown at the pause that the rule for screens which come by themselves gives
    // after the offer that followed the ad.
    game.RunUntil(Schedule::IsIntervalOver, INTERVAL + 5);
    EXPECT_NEAR(Time::Now() - watched, INTERVAL, 2);
    // The longer pause applies because the offer after the ad, closed in PlayerCanWalk, was itself
    // a screen that came unasked.
    game.RunUntil([&] { return IsAnnounced(); }, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 5);
    EXPECT_GE(Time::Now() - watched, INTERVAL);
    EXPECT_EQ(Schedule::Progress(), 0);
    game.Tap("DISWPView/GetReward");
    game.WatchAd();
    EXPECT_EQ(Schedule::Progress(), 1);
}

// The ads-free pack's offer that follows the first interstitial comes by itself, as any offer does: only once the
// player has had a while to himself after the break, not as the next screen after its ad, and before the next break,
// however short the interval; the break then comes in its turn.
TEST_F(Ads, TheOfferAfterTheFirstInterstitialComesAWhileAfterIt) {
    StartGame({}, saves::StepsDone(12).WithoutGuide());
    game.RunUntil([&] { return IsAnnounced(); }, INTERVAL + PlayerAttention::PLAY_BETWEEN_SCREENS + 5);
    const double announced = Time::Now();
    game.Tap("DISWPView/GetReward");
    game.RunUntil([&] { return game.IsAdShowing(); });
    // The card leaving and the break ending are separate events; the pause under test starts after
    // both.
    game.RunUntil([&] { return !game.IsAdShowing() && !DISManager::IsInAdBreak(); });
    const auto isPackShown = [] { return Hud().Popups().IsActiveType(EPopupView::ADSFREEPACK); };
    // Stopping at the next announcement as well lets the check below tell an offer that came late
    // from one that did not come.
    const float seconds = game.RunUntil([&] { return isPackShown() || IsAnnounced(); },
                                        PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
    ASSERT_TRUE(isPackShown()) << "the next break came first";
    EXPECT_GE(seconds, PlayerAttention::PLAY_AFTER_AN_AD - 0.5);
    // Two rules apply at once: a pause after the ad, and a longer one since the last screen that
    // came by itself, which was the announcement. Half a second is allowed for the frames between
    // the events and their noting.
    EXPECT_GE(Time::Now() - announced, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF - 0.5);
    game.Tap("ADSFREEPACK/Close");
    EXPECT_TRUE(game.Eventually([&] { return IsAnnounced(); }, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10));
}

TEST_F(Ads, AnUnrewardedBreakIsAnnouncedByANoticeThatItsAdFollows) {
    // A reward of 0 together with the popup switch selects the plain notice instead of the paying
    // announcement.
    StartGame({{"DISWP_P_A", "0"}, {"AB_ISPOPUP", "1"}}, saves::OpenForBusiness().OnStage(1).WithoutGuide());
    game.RunUntil([] { return Hud().Popups().IsActiveInterstitialPopup(); },
                  INTERVAL + PlayerAttention::PLAY_BETWEEN_SCREENS + 5);
    // The break counts as begun while its notice is still up, and the game stands still until the
    // ad is over.
    EXPECT_TRUE(DISManager::IsInAdBreak());
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Continue");
    game.WatchAd();
    EXPECT_FALSE(DISManager::IsInAdBreak());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, ARewardedAdPutsTheIntervalOffAndTheDriverSitsThroughBreaks) {
    game.sitsThroughAdBreaks = true;
    StartGame({}, saves::StepsDone(12).WithoutGuide());
    game.RunFor(8);
    AdsHelper::RewardedVideo::Show("test", "", {});
    game.WatchAd();
    const float seconds = game.RunUntil([] { return Schedule::Progress() == 1; });
    // Measured from the end of the rewarded ad: 20 seconds of interval and 3 of the interstitial
    // give 23. Had the 8 seconds before the ad still counted, it would be about 15, well outside
    // the tolerance.
    EXPECT_NEAR(seconds, INTERVAL + AdCard::INTERSTITIAL_SECONDS, 2.5f);
    EXPECT_EQ(Unit(INTERSTITIAL).showRequests, 1);
}

TEST_F(Ads, TheBannerCoversNoControlOnAnyScreen) {
    // One narrow, one wide and one very tall window, since controls move with the shape. Each
    // needs a launch of its own.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), {720, 960}, {450, 1050}}) {
        game.screenSize = size;
        game.Launch(saves::AllBuilt());
        game.RunFor(1);
        const Ref<AdStrip> banner = FindObjectOfType<AdStrip>();
        ASSERT_TRUE(banner);
        // Screen position of a rectangle's corner: side 0 is the lower left, 1 the upper right.
        // The pivot is taken off because local coordinates start there; with a pivot of 0.5 and a
        // size of 100 by 40, side 0 is the local point (-50, -20).
        const auto corner = [](const RectTransform& rect, float side) {
            return rect.LocalToScreen((Vec2(side) - rect.Pivot()) * rect.Size());
        };
        EXPECT_NEAR(corner(*banner->frame, 0).y, 0, 1);
        EXPECT_NEAR(corner(*banner->frame, 1).x, size.x, 1);
        // The lower edge of a button has to lie at or above the upper edge of the banner. The path
        // in the message names the button that does not.
        for (const Ref<Button>& button : Hud().GetComponentsInChildren<Button>())
            EXPECT_GE(corner(*RectOf(button->gameObject), 0).y, corner(*banner->frame, 1).y)
                << button->gameObject->Path();
    }
    AdsHelper::Banner::Hide();
    EXPECT_FALSE(FindObjectOfType<AdStrip>());
    AdsHelper::Banner::Show();
    game.RunUntil([] { return static_cast<bool>(FindObjectOfType<AdStrip>()); }, 1);
}

TEST_F(Ads, AnOwnerOfNoAdsSeesOnlyRewardedAds) {
    StartGame({{"PD_ON", "1"}}, saves::StepsDone(12).WithoutGuide());
    Game().Purchases().SetEnableIapProduct_NoAds(true);
    // Long enough for the resume ad, which is switched on here, so that its absence is due to the
    // purchase.
    game.StayAway(100);
    EXPECT_FALSE(game.Eventually([&] { return IsAnnounced() || game.IsAdShowing() || FindObjectOfType<AdStrip>(); },
                                 INTERVAL + 5));
    AskForReward();
    game.WatchAd();
    EXPECT_EQ(grants, 1);
}

TEST_F(Ads, TheResumeAdNeedsALongAbsenceAndNoPurchase) {
    StartGame({{"PD_ON", "1"}, {"PD_INTERVAL", "5"}});
    // Tells whether an ad greets the player within half a second of his return from the given
    // absence.
    const auto greetsAfter = [&](double seconds) {
        game.StayAway(seconds);
        return game.Eventually([&] { return game.IsAdShowing(); }, 0.5f);
    };
    EXPECT_FALSE(greetsAfter(4));
    // The absence of 6 seconds is above the limit of 5, so only the lock can hold the ad back.
    // Once it is lifted the same absence brings one.
    SetLock(AdsHelper_Paused::ELockPlacement::InAppPurchase, true);
    EXPECT_FALSE(greetsAfter(6));
    SetLock(AdsHelper_Paused::ELockPlacement::InAppPurchase, false);
    EXPECT_TRUE(greetsAfter(6));
    game.WatchAd();
    // A watched resume ad does not use up the next: each long absence counts for itself.
    EXPECT_TRUE(greetsAfter(6));
}

TEST_F(Ads, ShortMemorySkipsAnInterstitialAndSilenceIsGivenUp) {
    game.desktop.availableMegabytes = 170;
    StartGame();
    int done = 0;
    const auto show = [&] { AdsHelper::Interstitial::Show({}, {Hud(), [&] { ++done; }}); };
    show();
    // No frame has passed since the request, so a skipped interstitial reports back at once and
    // whatever waits for it can go on.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AdMemoryGuard::IsCleaning());

    // With 200 megabytes the ad is attempted again, but the mediation does not answer. The caller
    // is released after 30 seconds, counted as the second completion.
    game.desktop.availableMegabytes = 200;
    game.desktop.ads.mediation = Silent;
    StartGame();
    show();
    EXPECT_NEAR(game.RunUntil([&] { return done == 2; }), 30, 0.2f);
}

TEST_F(Ads, InterstitialsKeepToTheIntervalAndTheCount) {
    StartAds({{"IS_INTERVAL", "0"}, {"IS_N_SECSHOW", "60;2"}, {"IS_START_LV", "2"}});
    // The delays add up: requests fall at 0, 0, 4, 6, 12, 18 and 68 seconds. Stage 1 is below the
    // starting level. The request at 4 is too close to the show at 0, and the one at 18 has the
    // same gap as earlier passes, so there it is the count that refuses.
    const struct {
        double secondsLater;
        int stage;
        bool passes;
    } requests[] = {{0, 1, false}, {0, 2, true},  {4, 2, false}, {2, 2, true},
                    {6, 2, true},  {6, 2, false}, {50, 2, true}};
    for (const auto& request : requests) {
        game.AdvanceCalendar(request.secondsLater);
        EXPECT_EQ(InterstitialRules::CheckInterstitial(request.stage, true), request.passes) << &request - requests;
        // The next request measures its gap from here, so only a granted one may move the time.
        if (request.passes) User::SetLastAdTime(DateTime::Now());
    }

    Set({{"IS_INTERVAL", "60"}, {"IS_ITV_A", "20"}});
    // The rewarded ad began 15 seconds ago. With the style on, the cooldown stays as it was when
    // the ad began: 60 - 40 leaves 20, and 60 - 10 leaves 50. With it off, the full 60 start
    // again.
    for (const auto& [styleA, startedAfter, left] : {std::tuple{"1", 40, 20}, {"1", 10, 50}, {"0", 40, 60}}) {
        Set({{"IS_ITV_A_ON", styleA}});
        const DateTime start = DateTime::Now().AddSeconds(-15);
        User::SetLastAdTime(start.AddSeconds(-startedAfter));
        InterstitialRules::UpdateLastAdTimeAfterRewarded(start);
        EXPECT_FLOAT_EQ(InterstitialRules::RemainingInterstitialCooltime(), left);
    }
}

TEST(AdSchedule, SpreadsASlicesPopupsAndRepeatsTheLastSliceOnce) {
    Statics::DISWPData first, second;
    first.order = 1, first.count = 2, first.interval = 180;
    second.order = 2, second.count = 10, second.interval = 120, second.number_of_popup_shown = 3;
    StaticsGroupData group;
    // Added in reverse, so the group has to go by the order field and not by insertion.
    group.AddData(second);
    group.AddData(first);

    std::vector<int> announced;
    for (int n = 1; n <= 40; ++n) {
        const IntervalData interval = group.DayFor(9).GetIntervalData(n);
        EXPECT_EQ(interval.Interval, n <= 2 ? 180 : 120);
        if (interval.NeedPopupExposure) announced.push_back(n);
    }
    // The first slice covers breaks 1 and 2, the second 3 to 12. Three popups over ten breaks fall
    // on the 3rd, 7th and 10th of the slice, which are breaks 5, 9 and 12. The repeat covers 13 to
    // 22 and gives 15, 19 and 22. Later breaks keep the interval of 120 but are not announced.
    EXPECT_EQ(announced, (std::vector{5, 9, 12, 15, 19, 22}));
}

TEST_F(Ads, TheOptimizerShowsTheUnitThatPaysMost) {
    // The list contains a space, a line break, empty items and a repeated id; b still has to be
    // found under its bare name.
    StartAds(
        {{"AD_OPTIMIZER_ENABLED", "1"}, {"AD_OPTIMIZER_AOS_REWARD", "a; b\n;;a"}, {"AD_OPTIMIZER_AOS_INTER", "c"}});
    // b is set to pay 0.02 and c 0.03, which decides both shows: b is the better of the rewarded
    // units, and c, an interstitial, beats it when either kind will do.
    Unit("b").revenue = 0.02;
    Unit("c").revenue = 0.03;
    game.RunUntil([&] { return Singletons::gameManager() && !game.FindByPath("Loader"); });

    AskForReward();
    game.WatchAd();
    EXPECT_EQ(grants, 1);
    AdManager::ShowHighestRevenueAd(Note(), "test", true, 5);
    // The ad is closed early and still counts as rewarded, because the unit shown is an
    // interstitial.
    game.CloseAd();
    EXPECT_EQ(codes, std::vector{Code::REWARED});
    for (const auto& [id, shows] : {std::pair{"a", 0}, {"b", 1}, {"c", 1}, {REWARDED, 0}})
        EXPECT_EQ(Unit(id).showRequests, shows) << id;
    // A unit that has been shown is loaded again for the next request.
    EXPECT_TRUE(Unit("b").isLoaded);
}

TEST_F(Ads, OnlyTheOptimizersFirstUnitNeverGivesUp) {
    game.desktop.ads.mediation = NoFill;
    StartAds({{"AD_OPTIMIZER_ENABLED", "1"}, {"AD_OPTIMIZER_AOS_REWARD", "a;b"}, {"AD_OPTIMIZER_RETRY_COUNT", "2"}});
    // Two retries are allowed, after 4 and then 8 seconds. A third would come 16 seconds later, so
    // 18 seconds without another load show that b has given up, with three requests in all.
    EXPECT_EQ(LoadGaps("b", 2), (std::vector{4, 8}));
    game.RunFor(18);
    EXPECT_EQ(Unit("b").loadRequests, 3);
    // The first unit still loads after that time, with less than a second between its attempts.
    EXPECT_EQ(LoadGaps("a", 2), (std::vector{0, 0}));
}

TEST_F(Ads, TheExchangeGoesFirstAndItsSilenceIsGivenUpByTheWatchdog) {
    StartGame({}, {}, "key");
    AskForReward();
    // The exchange serves both requests: the mediation's unit has no show to its name by the end
    // of this part.
    game.WatchAd();
    AskForReward();
    game.CloseAd();
    EXPECT_EQ(grants, 1);

    Modes().exchange = Silent;
    AskForReward();
    // The watchdog counts only time spent in the game. Five seconds pass here and ten after the
    // return, while the minute away adds nothing.
    game.RunFor(5);
    game.StayAway(60);
    EXPECT_NEAR(game.RunUntil([] { return !RewardedAd::IsRunning(); }), 10, 0.3f);
    EXPECT_TRUE(PlayerCanWalk());
    EXPECT_NE(ExchangeJournal().find("show_enter"), std::string::npos);
    EXPECT_EQ(Unit(REWARDED).showRequests, 0);

    // Switching the exchange off takes effect in the running game: the next request goes to the
    // mediation, whose unit id then appears in the journal.
    Statics::DataBase::AddRemoteConfig("VRN_DSP_DISABLED", "1");
    AskForReward();
    game.WatchAd();
    EXPECT_EQ(grants, 2);
    EXPECT_NE(ExchangeJournal().find(REWARDED), std::string::npos);
}

TEST_F(Ads, AClosedExchangeIsTriedAgainWhileTheMediationServes) {
    game.desktop.ads.exchange = Error;
    StartGame({}, {}, "key");
    AdManager::ShowRewardedVideo(Note(), "test", true, 5);
    game.WatchAd();
    Modes().exchange = Normal;
    // Leaves time for the exchange to be tried again. The second show no longer reaches the
    // mediation, whose count stays at 1.
    game.RunFor(16);
    AdManager::ShowRewardedVideo(Note(), "test", true, 5);
    game.WatchAd();
    EXPECT_EQ(codes, std::vector(2, Code::REWARED));
    EXPECT_EQ(Unit(REWARDED).showRequests, 1);
}

TEST_F(Ads, ExchangeEventsComeFromAnyThreadAndGarbageIsDropped) {
    struct Scripted : DesktopAdExchange {
        // Keeps the callback that the SDK registers, so that the test can send messages as the
        // native side would.
        NativeCallback send;
        void SetCallback(NativeCallback callback) override { send = callback; }
    };
    game.LaunchWithoutScene();
    auto* exchange = new Scripted;
    // The exchange has to be replaced before Initialize, which hands over the callback.
    Platform::Current().adExchange.reset(exchange);
    VRNDspSDK::Initialize("key", "");
    const auto ad = std::make_shared<VRNInterstitialAd>("unit");
    std::vector<std::string> errors;
    for (auto* event : {&ad->OnLoadFailed, &ad->OnShowFailed})
        event->Add(*ad, [&](const VRNAdError& error) { errors.push_back(error.ToString()); });
    ad->LoadAd();
    ad->ShowAd("test");

    // The instance id leads the message to this ad. The unknown code 77 has to come out as 0
    // Unknown with its text kept, and the surplus member must do no harm.
    const std::string failure =
        R"({"event":"OnInterstitialLoadFailed","errorCode":77,"error":"odd","x":[],"instanceId":")" + ad->InstanceId +
        "\"}";
    // Sends text that does not parse, an array, an object without an event, and the same failure
    // twice. The thread is joined at once, so nothing runs beside the checks.
    std::thread([&] {
        for (const std::string& json : {std::string("{"), std::string("[1]"), std::string("{}"), failure, failure})
            exchange->send(json);
    }).join();
    // Still empty after the join: messages are queued and delivered by the game's own frames, so
    // handlers do not run on the sending thread.
    EXPECT_TRUE(errors.empty());
    game.Step(2);
    EXPECT_EQ(errors, std::vector<std::string>(2, "[0 Unknown] odd"));
    // The failure also has to end the watch over this ad, or it would be given up a second time
    // later.
    EXPECT_FALSE(VRNShowWatchdog::HasActive());
}

TEST_F(Ads, AnAdInTheWorldTakesOnlyAFullHold) {
    game.LaunchWithoutScene();
    InGameAds::SetManualCamera(GameObject::Create("Camera")->AddComponent<Camera>());
    const Ref<GameObject> board = GameObject::Create("Board");
    // Straight ahead of the camera, so a touch in the middle of the screen meets the board's
    // collider.
    board->transform->SetPosition({0, 0, 5});
    board->AddComponent<BoxCollider>();
    int interactions = 0;
    board->AddComponent<InGameAdPlacement>()->interacted.Add(board, [&](auto&&...) { ++interactions; });
    board->AddComponent<InteractWhenClicked>()->clickDuration = 2;

    // The totals run on: a hold of 1 second is short of the required 2 and adds nothing, and one
    // of 2.5 adds exactly one interaction.
    for (const auto& [seconds, total] : {std::pair{1.f, 0}, {2.5f, 1}}) {
        game.FingerDown(Screen::Size() / 2.f);
        game.RunFor(seconds);
        game.FingerUp();
        EXPECT_EQ(interactions, total);
    }
}

// A first ad break due while the keys steer the chef, announced as shipped or by the notice: the announcement or
// notice, the ad and the ads-free pack's offer that the first break brings each show a way on in every window shape,
// the chain ends there, and the keys steer the chef again.
struct BreakChainCase {
    glm::ivec2 size;
    bool isNotice;
};

class AdBreakChain : public Ads, public testing::WithParamInterface<BreakChainCase> {};

TEST_P(AdBreakChain, ShowsAWayOnFromEachPopupAndGivesTheKeysBack) {
    const auto [size, isNotice] = GetParam();
    game.screenSize = size;
    // The named list keeps its rows alive until the test ends. Passing it on copies only the view
    // of them, not the rows.
    const Rows notice{{"DISWP_P_A", "0"}, {"AB_ISPOPUP", "1"}};
    StartGame(isNotice ? notice : Rows{}, saves::AllBuilt().OnStage(4));
    // The two kinds of break show different screens: a popup of the HUD, or a view that also has
    // to be active.
    const auto isBreakShown = [&] {
        if (isNotice) return Hud().Popups().IsActiveInterstitialPopup();
        const Ref<DISWPView> view = FindObjectOfType<DISWPView>();
        return view && view->gameObject->ActiveInHierarchy();
    };
    // Either waits while the keys steer, and until the chef has stood still a while with nothing in his hands, or, with
    // food in them, until a minute of play has gone by without a pause.
    InputFeed::KeyDown(Key::W);
    // The interval is long over within this time, so it is the held key that keeps the break back.
    EXPECT_FALSE(game.Eventually(isBreakShown, INTERVAL + 10));
    InputFeed::KeyUp(Key::W);
    // The limit covers the slower case, a chef with food in his hands, plus the time he has to
    // stand still.
    game.RunUntil(isBreakShown, PlayerAttention::PLAY_WITHOUT_A_PAUSE + PlayerAttention::STANDING_STILL_SECONDS + 3);

    // The next break, a short interval on, would begin a chain of its own.
    for (auto* row : Statics::DataBase::GetValues<Statics::DISWPData>()) row->interval = 10 * INTERVAL;
    game.Tap(isNotice ? "Continue" : "DISWPView/GetReward");
    game.WatchAd();
    const auto isPackShown = [] { return Hud().Popups().IsActiveType(EPopupView::ADSFREEPACK); };
    EXPECT_FALSE(game.Eventually(isPackShown, PlayerAttention::PLAY_AFTER_AN_AD - 1))
        << "as the next thing after the ad";
    // Two minutes of play after the break came, and with food in his hands a minute after the ad.
    game.RunUntil(isPackShown, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);
    game.Tap("ADSFREEPACK/Close");
    // Closing the offer must not bring up another screen. The longer interval set above makes sure
    // that one seen here belongs to this chain.
    EXPECT_FALSE(game.Eventually([&] { return Hud().Popups().IsActiveAnyone() || isBreakShown(); }, 5))
        << "the chain goes on";
    EXPECT_EQ(Time::Scale(), 1);
    const Vec3 from = CurPlayer().transform->Position();
    // Another key than before, and a distance of more than 1 within a second, show that steering
    // works afresh and is no leftover of the first key.
    game.HoldKey(Key::S, 1);
    EXPECT_GT(Length(CurPlayer().transform->Position() - from), 1);
}

// Combines both kinds of break with every phone shape and one landscape window, so a new entry in
// PHONE_SHAPES adds two cases.
std::vector<BreakChainCase> BreakChainCases() {
    std::vector<BreakChainCase> cases;
    for (const bool isNotice : {false, true}) {
        for (const glm::ivec2& size : PHONE_SHAPES) cases.push_back({size, isNotice});
        cases.push_back({{960, 540}, isNotice});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdBreakChain, testing::ValuesIn(BreakChainCases()),
                         [](const testing::TestParamInfo<BreakChainCase>& info) {
                             // Yields names such as 960x540Notice. Size and kind together keep
                             // them unique, which the test framework demands.
                             return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y) +
                                    (info.param.isNotice ? "Notice" : "Announced");
                         });

}  // namespace
