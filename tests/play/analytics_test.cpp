// What the game reports, read back from the desktop services' files and from a server on this machine.
#include <httplib.h>

#include <fstream>
#include <future>

#include "engine/io/json.h"
#include "features/shop/purchase_layer.h"
#include "game/stage/stage_switcher.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_settings.h"
#include "services/analytics/device_installation_info.h"
#include "services/analytics/session_time_tracker.h"
#include "support/engine/allocation_count.h"
#include "support/engine/other_threads.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/panels/upgrade_slot.h"
#include "world/player/items/money_area.h"
#include "world/player/player_upgrade_area.h"

namespace {

using namespace AnalyticsHelper;

// Fixture for tests that act in a running game and then read what was reported. Reports and
// ExpectLast look only at what the services have written to the game's data folder, so an event
// counts once it has reached a file.
class Analytics : public Play {
protected:
    Analytics() { game.PlayShippedStaff(); }

    // The parameters of each report of that name.
    std::vector<Json> Reports(std::string_view name, const std::string& service = "cloud") {
        // The whole file is read again at each call, so a result is a snapshot and a condition
        // passed to RunUntil sees new lines. A file that does not exist yet gives an empty vector,
        // which lets callers wait for a first report or assert that there is none.
        std::vector<Json> reports;
        std::ifstream file(game.DataFolder() / ("analytics_" + service + ".jsonl"));
        for (std::string line; std::getline(file, line);)
            if (const Json report = Json::parse(line); report["name"] == name) reports.push_back(report["params"]);
        return reports;
    }

    // Compares only the keys given in expected; other parameters of the report are ignored, and a
    // missing key compares as null. An empty object therefore checks just that a report of that
    // name exists. The ASSERT leaves this helper, not the calling test.
    void ExpectLast(std::string_view name, const Json& expected) {
        const std::vector<Json> reports = Reports(name);
        ASSERT_FALSE(reports.empty()) << name;
        for (const auto& [key, value] : expected.items())
            EXPECT_EQ(reports.back().value(key, Json()), value) << name << ' ' << key;
    }
};

TEST_F(Analytics, FirstStepsAreReportedOnceAndEveryStartIs) {
    game.Launch();
    game.StandOn(game.Find<MoneyArea>());
    game.RunUntil([&] { return !Reports("transaction").empty(); });
    ExpectLast("transaction",
               {{"transactionSystem", "Start_Money"}, {"currencySpentID", "Money"}, {"offerID", "None"}});
    // Launching has already passed this funnel step, so a second attempt has to return false.
    EXPECT_FALSE(TrySendFunnelEvent(EFunnelAction::Start, "Firstopen"));

    // Two days in seconds, 172800, which is where the cohort of 2 below comes from. The second
    // start adds an Appstart but no further FirstOpen.
    game.Relaunch(2 * 24 * 3600);
    EXPECT_EQ(Reports("FirstOpen", "attribution").size(), 1u);
    EXPECT_EQ(Reports("Appstart").size(), 2u);
    ExpectLast("Appstart", {{"stagemaxlv", 1}, {"cohort", 2}, {"cohort_play", 1}, {"session number", 1}});
    EXPECT_GT(AnalyticsForStageData::PlayTime(), 1);

    // Stage 0 is opened twice and must leave one attribution report, while stage 1 must leave none
    // there.
    for (const int stageId : {1, 0, 0}) OpenPickup(stageId);
    EXPECT_EQ(Reports("open_pickup_0", "attribution").size(), 1u);
    EXPECT_TRUE(Reports("open_pickup_1", "attribution").empty());
}

TEST_F(Analytics, EventsCarryTheirOwnFigures) {
    using enum ECurrencyType;
    // The 70 comes back as dollarbalance in the stage_open case, so the cases before it must leave
    // the balance alone.
    game.Launch(saves::OpenForBusiness().WithMoney(70));
    // The cases share one game and their order matters, since counters run on from one to the
    // next: the two purchases report purchaseCount 1 and 2, and the rolling offer then reports 2
    // as well. Seen and Click of the same offer are counted apart, so each gives interactionCount
    // 1.
    const struct {
        std::function<void()> send;
        const char* name;
        Json expected;
    } cases[] = {
        {[] { Offer(EOfferId::Money_Floor, EInteractionType::Seen, 2); },
         "offerInteraction",
         {{"offerID", "Money_Floor_2"}, {"interactionCount", 1}}},
        {[] { Offer(EOfferId::Money_Floor, EInteractionType::Click, 2); },
         "offerInteraction",
         {{"interactionType", "Click"}, {"interactionCount", 1}}},
        {[] { Upgrade(EUpgradeType::Player, EWhereToUse::PlayerCapacity, 2, EUpgradeCurrentType::Ad, 1); },
         "upgrade",
         {{"upgradeID", "PlayerCapacity_A"}, {"upgradeNum", 2}, {"stageId", "0"}, {"upgradeMethod", "Ad"}}},
        {[] { Purchase(EProductCategory::Nonconsumable, EProductName::noads); },
         "purchase",
         {{"purchaseCount", 1}, {"PU_Category", "Minnow"}, {"productName", "noads"}}},
        {[] { Purchase(EProductCategory::Consumable, EProductName::s7gem25); },
         "purchase",
         {{"purchaseCount", 2}, {"PU_Category", "Dolphin"}}},
        {[] { HROffice(Money, 0); }, "hr_office", {{"hireType", 0}}},
        {[] { HROffice(Ticket, 1); }, "hr_office", {{"hireType", 6}}},
        // Outside the staff collection there is no draw count to report, which is logged.
        {[this] {
             AnalyticsHelper::Staff(EDrawPackType::Junior, EDrawMethodType::Ad, EStaffGradeType::Epic, 7);
             game.log.TakeErrors("draw is null");
         },
         "staff",
         {{"staff_category", 1}, {"staff_type", "Epic"}, {"staff_unlocked_method", "Ad"}}},
        {[] { StaffUpgrade(7, EStaffGradeType::Magic, 3, EUpgradeCurrentType::None, 0); },
         "staffUpgrade",
         {{"grade", "Magic"}, {"level", 3}}},
        {[] { StaffUpgrade2(Token, 7, 3); }, "staff_upgrade", {{"upgradeType", 5}, {"staffLevel", 3}}},
        {[] { VideoBonus(4, false); }, "videobonus", {{"bonutID", 4}, {"bonusNum", 1}, {"bonusType", 2}}},
        {[] { ShopSkin(5, Jewel, 2); }, "shop_skin", {{"skinType", 3}, {"skinNum", 2}}},
        {[] { RollingOffer(9); }, "rollingoffer", {{"gettimes", 9}, {"purchaseCount", 2}}},
        {[] { Roulette(1, 6, 2); }, "rv_roulette", {{"getItems", 6}, {"costType", 2}}},
        {[] { Challenge(1, 2, 3, 4); }, "Challenge", {{"pizzaNum", 4}, {"challengeNum", 1}}},
        {[] { SalesChallenge(1, 2, 3, 4, 5, 6); }, "SalesChallenge", {{"gaugeRewardNum", 4}, {"score", 6}}},
        {[] { StageOpen(1); }, "stage_open", {{"dollarbalance", 70}, {"speedLV", 0}}},
        {[] { Renovation(0, 1, 2, 3); }, "Renovation", {{"playerRenovStage", 0}, {"tokenbalance", 3}}},
        {[] { ChangedSetting(true, false); }, "settingChanged", {{"sounds", "True"}, {"haptics", "False"}}},
        {ClickSNS, "SNSFollowIcon", Json::object()},
    };
    // Each report is checked before the next case is sent, because several cases share an event
    // name and ExpectLast looks only at the newest one.
    for (const auto& [send, name, expected] : cases) {
        send();
        ExpectLast(name, expected);
    }
    // A currency sign before the number is skipped, also the euro sign, which takes several bytes
    // in UTF-8. Text without a number gives 0.
    for (const char* price : {"4.99", "$4.99", "€4.99"}) EXPECT_FLOAT_EQ(ChangeStringToFloat(price), 4.99f);
    EXPECT_EQ(ChangeStringToFloat("free"), 0);
}

TEST_F(Analytics, WhatThePlayerDoesIsReportedWithItsFigures) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    game.Launch(saves::AllBuilt().WithMoney(100'000));
    game.RunUntil([] { return !Game().isLoading; });

    game.Tap("OpenSettings");
    game.Tap("Settings/Sound");
    game.Tap("Settings/Close");
    // One tap turned the sound off, yet the report carries both switches, so haptics appears with
    // its unchanged value.
    ExpectLast("settingChanged", {{"sounds", "False"}, {"haptics", "True"}});

    game.StandOn(game.Find<PlayerUpgradeArea>());
    const Ref<UpgradeSlot> slot = game.FindByPath("PlayerSpeedUpgrade")->GetComponent<UpgradeSlot>();
    game.Tap(slot->moneyButton);
    ExpectLast(
        "upgrade",
        {{"upgradeID", "PlayerMoveSpeed_A"}, {"upgradeType", "Player"}, {"upgradeMethod", "Money"}, {"stageId", "0"}});

    // The purchase waits for the store sheet, so the tap on Buy has to follow it, and the game
    // runs on for a second before the reports are read.
    InAppPurchases().Purchase(EProductName::noads, {});
    game.Tap("StoreSheet/Buy");
    game.RunFor(1);
    ExpectLast("in_app_purchase",
               {{"item_id", "noads"}, {"item_type", "inapp"}, {"currency", "USD"}, {"cart_type", "shop"}});
    // The game service files a purchase under the product's own name, not under in_app_purchase.
    const std::vector<Json> business = Reports("noads", "game");
    ASSERT_EQ(business.size(), 1u);
    EXPECT_EQ(business[0]["item_type"], "inapp");
}

// One comes with every pickup of money, so once the first has gone, the next allocates nothing on its way to the
// services, each of which writes its own figures.
TEST_F(Analytics, ATransactionAfterTheFirstAllocatesNothing) {
    if (!AreAllocationsCounted()) GTEST_SKIP() << "allocations are not counted in this build";
    game.Launch(saves::OpenForBusiness().WithMoney(70));
    // This first transaction bears the allocations that happen only once. It has to come before
    // the counter below starts.
    Transaction("Money_Pile", ECurrencyItemType::Money, 4, 0, 0, 0);
    const AllocationsSince again;
    // Name and amount differ from the first transaction, so figures left over from that one would
    // show in the checks below.
    Transaction("Money_Table", ECurrencyItemType::Money, 14, 0, 0, 0);
    // The count is read before anything else, because reading the reports back allocates too.
    EXPECT_EQ(again.Count(), 0u);
    ExpectLast("transaction", {{"transactionSystem", "Money_Table"}, {"moneyGained", 14}, {"offerID", "None"}});
    // This service gets its figures as text: the 14 that the cloud service holds as a number is
    // "14" here.
    const std::vector<Json> texts = Reports("transaction", "in_game");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back()["moneyGained"], "14");
    EXPECT_EQ(texts.back()["transactionSystem"], "Money_Table");
}

TEST_F(Analytics, EnteringTheSecondStageSumsUpTheFirstOnce) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().WithMoney(70));
    ASSERT_TRUE(Game().Switcher().StageChange(1));
    game.RunUntil([] { return Game().StageId() == 1 && !Game().isLoading; });
    // Entering stage 1 has already sent the summary of stage 0. Asking for it again must add
    // nothing, so each vector below still holds a single entry.
    SendStageInfo_Design(0);
    EXPECT_EQ(Reports("StageId_0_Info:activeTableCount", "game"), std::vector<Json>{Json({{"value", 1.0}})});
    EXPECT_EQ(Reports("StageId_0_Info:iapCount:noads", "game").size(), 1u);
}

TEST_F(Analytics, OnlyTimeInFrontCountsAndALongAbsenceBeginsASession) {
    game.Launch();
    const double before = SessionTimeTracker::GetTotalPlayTimeSeconds();
    game.RunFor(10);
    // 200 seconds away continue the session and 400 begin a new one, so the limit lies somewhere
    // between the two.
    game.StayAway(200);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 1);
    game.StayAway(400);
    EXPECT_EQ(SessionTimeTracker::GetSessionCount(), 2);
    // Of more than 600 seconds that passed, only about 11 may count: the 10 played and a little
    // around the absences. With the tolerance, 9.5 to 12.5 pass.
    EXPECT_NEAR(SessionTimeTracker::GetTotalPlayTimeSeconds(), before + 11, 1.5);

    game.Relaunch();
    // The total has to survive a restart. The bound is 9 and not 10, so up to a second of the time
    // played may be lost on the way.
    EXPECT_GE(SessionTimeTracker::GetTotalPlayTimeSeconds(), before + 9);
    EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0);
}

TEST_F(Analytics, TheDayOfInstallationIsTheUtcDayWhereverThePlayerIs) {
    // At noon UTC these clocks already show tomorrow, or still yesterday.
    for (const int hoursAhead : {13, -13}) {
        // Set before the launch, because that is when the day of installation is noted.
        game.Clock().SetUtcOffsetSeconds(hoursAhead * 3600);
        game.Launch();
        // One hour later it is still the same day in UTC. With the clock 13 hours behind, though,
        // local time goes from 23:00 to midnight, so counting local days would give 1 here.
        game.Relaunch(3600);
        EXPECT_EQ(DeviceInstallationInfo::GetDaysSinceInstallation(), 0) << hoursAhead;
        EXPECT_EQ(DeviceInstallationInfo::GetActiveDaysCount(), 0) << hoursAhead;
        game.Quit();
        // Without the record the next round counts as a new installation, instead of keeping the
        // day noted under the previous offset. The game has quit first, so it cannot write the
        // record again.
        std::filesystem::remove(game.DataFolder() / "device_installation_info.json");
    }
}

// The makers' event log, on a server that answers as it is told.
class EventLog : public Analytics {
protected:
    EventLog() {
        _server.Post("/write_to_bigqueryV2", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // Handlers run on the server's threads while the test reads from its own. The lock
                // ends with this block, before the wait below; held any longer, it would block
                // Posts() for as long as a reply is stalled.
                const std::lock_guard lock(_mutex);
                _posts.push_back(Json::parse(request.body));
            }
            if (stalls) _released.wait();
            response.set_content(reply, "application/json");
        });
        // The system picks a free port, and binding happens before listening so that the address
        // is known at once.
        host = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        // Listening blocks, so it gets its own thread. The constructor then waits until the server
        // runs, so that no test sends too early and the destructor does not stop a server that has
        // yet to start.
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~EventLog() override {
        // Stalled handlers must be let go first: the listening thread waits for them before it
        // ends, and the destruction of _listener waits for that thread.
        _release.set_value();
        _server.stop();
    }

    void Launch() {
        game.Launch();
        // The address is copied into the loaded settings here, so a test that wants another one
        // must change host before calling this.
        Resources::Load<AnalyticsV2Settings>(AnalyticsV2Settings::PATH)->eventIngestHost = host;
    }

    static void EarnFromAds(int impressions) {
        for (int i = 0; i < impressions; ++i)
            AdReports::Revenue(AdReports::AdType::RewardedVideo, {.revenue = 0.01, .adFormat = "REWARDED"}, "", {});
    }

    std::vector<Json> Posts() {
        // Returns a copy made under the lock, so callers can look through it while further posts
        // arrive.
        const std::lock_guard lock(_mutex);
        return _posts;
    }

    // The network keeps its own time.
    void PlayUntil(const GameDriver::Condition& done) {
        ASSERT_TRUE(StepUntil([&] { game.Step(); }, done, std::chrono::milliseconds(2)));
    }

    std::string host, reply = R"({"code":200})";
    bool stalls = false;

private:
    httplib::Server _server;
    std::mutex _mutex;
    std::vector<Json> _posts;
    std::promise<void> _release;
    // Shared, so that any number of stalled requests can wait for the one release. It is
    // initialised from _release and must be declared after it.
    std::shared_future<void> _released = _release.get_future();
    // Declared last and so destroyed first: the thread is joined while the server, the mutex and
    // the posts it uses still exist.
    std::jthread _listener;
};

TEST_F(EventLog, PurchasesGoAtOnceAndAdRevenueByTens) {
    Launch();
    EarnFromAds(9);
    InAppPurchases().Purchase(EProductName::noads, {});
    game.Tap("StoreSheet/Buy");
    // Nine impressions are one short of a batch, so the single post so far must be the purchase.
    PlayUntil([&] { return Posts().size() == 1; });
    EXPECT_EQ(Posts().at(0)["t_id"], "_iap");

    bool isEarned = false;
    // The tenth impression comes from a video that is really watched, which fills the batch and
    // sends all ten together.
    AdsHelper::RewardedVideo::Show("money_floor", "", {Game(), [&](bool earned) { isEarned = earned; }});
    game.WatchAd();
    EXPECT_TRUE(isEarned);
    PlayUntil([&] { return Posts().size() == 2; });
    EXPECT_EQ(Posts().at(1)["t_id"], "_iaa");
    EXPECT_EQ(Posts().at(1)["data"].size(), 10u);
}

TEST_F(EventLog, ABatchThatFoundNoServerGoesInTheNextRun) {
    // Keeps the working address for the second run and puts one in its place where no server is
    // expected to listen.
    const std::string working = std::exchange(host, "http://127.0.0.1:1");
    Launch();
    EarnFromAds(10);
    PlayUntil([&] { return game.log.HasErrors(); });
    EXPECT_EQ(game.log.TakeErrors("Server.Logger"), 1);
    game.Quit();

    host = working;
    // The server still records the post, but its answer cannot be parsed, which gives the error
    // awaited below. As the post is recorded before the reply goes out, Posts() is filled by then.
    reply = "garbage";
    Launch();
    EarnFromAds(1);
    PlayUntil([&] { return game.log.HasErrors(); });
    EXPECT_EQ(game.log.TakeErrors("not JSON"), 1);
    // The ten kept from the first run and the one new impression arrive in one post: 10 + 1 = 11.
    EXPECT_EQ(Posts().at(0)["data"].size(), 11u);
}

TEST_F(EventLog, AServerThatNeverAnswersHoldsUpNeitherPlayNorQuitting) {
    stalls = true;
    Launch();
    EarnFromAds(10);
    // From here on a request is known to be with the server and unanswered, so the frames and the
    // quit below are timed while it hangs.
    PlayUntil([&] { return !Posts().empty(); });
    // A second full batch falls due while the first is still pending.
    EarnFromAds(10);
    auto longestFrame = std::chrono::steady_clock::duration::zero();
    for (int frame = 0; frame < 60; ++frame) {
        const auto before = std::chrono::steady_clock::now();
        game.Step();
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - before);
    }
    // A frame or a quit that waited for the request would wait a hundred seconds, ten times these limits, which lie far
    // above what either takes even on a busy machine.
    EXPECT_LT(longestFrame, std::chrono::seconds(10));
    const auto start = std::chrono::steady_clock::now();
    // The reply is still held back, since only the fixture's destructor releases it.
    game.Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
