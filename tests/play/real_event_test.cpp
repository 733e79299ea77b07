#include <thread>

#include "engine/io/http.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text_label.h"
#include "features/events/real_event/real_event_manager.h"
#include "features/events/real_event/real_event_quests.h"
#include "features/events/real_event/real_event_screens.h"
#include "features/events/real_event/real_event_test_settings.h"
#include "features/events/real_event/web_request.h"
#include "real_event_server/stand_in_server.h"
#include "save/files/file_io_util.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

using namespace std::chrono_literals;

constexpr auto SEASON = 3min;
constexpr int TICKETS_TARGET = 3;
constexpr float LONG_FRAME = 0.25f;

template <class View>
Ref<View> Shown() {
    for (const Ref<View>& view : FindObjectsOfType<View>())
        if (view->gameObject->ActiveInHierarchy()) return view;
    return {};
}

template <class View>
bool Showing() {
    return static_cast<bool>(Shown<View>());
}

class RealEventPlay : public Play {
protected:
    std::optional<StandInServer> server;

    // The game plays on the test's clock, far faster than the wall's, so the server's seasons follow the test's hand
    // alone: on the wall's clock a season could end while the game still plays towards it.
    // While a request is under way, each frame also waits a frame's time on the wall's clock, so that the loopback
    // server's answer comes within the game's waits however busy the machine is.
    void Begin() {
        game.beforeFrame = [] {
            if (HttpCall::UnderWay() > 0) std::this_thread::sleep_for(std::chrono::duration<float>(GameDriver::FRAME));
        };
        server.emplace(
            StandInServer::Options{.seasonLength = SEASON, .seasons = 2, .announceDelay = 1min, .clockRunsOn = false});
        game.SetRemoteConfig(Format(R"({{"RE_HOST": "{0}", "RE_GEO_HOST": "{0}", "RB_TC": {1}, "AB_DV_ACT": 0}})",
                                    server->Address(), TICKETS_TARGET));
        game.Launch(saves::AllBuilt().WithWorkers(6));
        // The season's screen opens by itself at the start.
        game.RunUntil(Showing<RealEventMainView>, 10);
    }

    // The long waits, for the crew's sales or the calendar, play in quarter-second frames: the season and the
    // server's re-checks are counted on the calendar, and the crew works a full restaurant as well either way.
    void RunUntilInLongFrames(const GameDriver::Condition& done, float limitSeconds,
                              GameDriver::Where where = GameDriver::Where::current()) {
        game.frameSeconds = LONG_FRAME;
        game.RunUntil(done, limitSeconds, where);
        game.frameSeconds = GameDriver::FRAME;
    }

    // The season's quest, filled by selling food, and the ticket that it pays.
    void EarnTheTicket() {
        RunUntilInLongFrames([] { return RealEventManager::RewardTicket() == 1; }, 300);
        if (!Showing<RealEventMainView>()) game.Tap(Shown<RealEventButtonView>()->BTN_Open);
        game.RunUntil(Showing<RealEventMainView>, 5);
        EXPECT_TRUE(Shown<RealEventMainView>()->BTN_Claim->Interactable());
    }

    void TypeTheAddress(const std::string& email) {
        game.Tap(Shown<RealEventMainView>()->BTN_Claim);
        const Ref<RealEventEntryView> entry = Shown<RealEventEntryView>();
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->BTN_Submit->Interactable());
        game.Tap(entry->_emailField);
        game.Type(email);
        EXPECT_TRUE(entry->BTN_Submit->Interactable());
    }

    // The server's clock and the game's countdown run to the next season.
    void RollOver() {
        server->Advance(SEASON);
        RunUntilInLongFrames([] { return RealEventManager::CurrentSeasonId() == 1; }, 240);
    }

    void Enter() {
        game.Tap(Shown<RealEventEntryView>()->BTN_Submit);
        game.RunUntil(Showing<RealEventEntryCompleteView>, 5);
    }

    // The HUD button opens the season's screen, which offers the last season's result to one who took part.
    void OpenWithTheLastResult() {
        game.Tap(Shown<RealEventButtonView>()->BTN_Open);
        game.RunUntil(
            [] {
                return Showing<RealEventMainView>() &&
                       Shown<RealEventMainView>()->BTN_PrevResult->gameObject->ActiveSelf();
            },
            5);
    }

    void LookAtTheLastResult() { game.Tap(Shown<RealEventMainView>()->BTN_PrevResult); }
};

TEST_F(RealEventPlay, ATicketEarnedBySellingEntersTheDrawAndTheNextSeasonShowsTheResult) {
    Begin();
    EXPECT_EQ(RealEventManager::CurrentSeasonId(), 0);
    game.Tap(Shown<RealEventMainView>()->BTN_Close);
    const Ref<RealEventButtonView> button = Shown<RealEventButtonView>();
    ASSERT_TRUE(button);

    EarnTheTicket();
    TypeTheAddress("winner@example.com");
    Enter();
    EXPECT_TRUE(RealEventManager::IsApply());
    EXPECT_EQ(RealEventManager::RewardTicket(), 0);
    EXPECT_EQ(server->Entries(1), std::set<std::string>{"winner@example.com"});

    // Kept over a restart: the button opens the confirmation, not the quest.
    game.Relaunch();
    game.RunUntil([] { return RealEventManager::IsInit() && Showing<RealEventButtonView>(); }, 10);
    EXPECT_FALSE(Shown<RealEventMainView>());
    game.Tap(Shown<RealEventButtonView>()->BTN_Open);
    game.RunUntil(Showing<RealEventEntryCompleteView>, 5);
    game.Tap(Shown<RealEventEntryCompleteView>()->BTN_Close);

    RollOver();
    EXPECT_FALSE(RealEventManager::IsApply());
    OpenWithTheLastResult();

    // Before the announcement the draw is still to come.
    LookAtTheLastResult();
    game.RunUntil(Showing<RealEventResultWaitingView>, 5);
    game.Tap(Shown<RealEventResultWaitingView>()->BTN_Close2);

    server->Advance(2min);
    server->SetWinner("winner@example.com");
    LookAtTheLastResult();
    game.RunUntil(Showing<RealEventResultSuccessView>, 5);
    EXPECT_TRUE(Shown<RealEventResultSuccessView>()->BTN_Claim->gameObject->ActiveInHierarchy());
}

TEST_F(RealEventPlay, ADrawThatPassesThePlayerByShowsTheFailure) {
    Begin();
    EarnTheTicket();
    TypeTheAddress("player@example.com");
    Enter();
    game.Tap(Shown<RealEventEntryCompleteView>()->BTN_Close);

    RollOver();
    server->Advance(2min);
    OpenWithTheLastResult();
    LookAtTheLastResult();
    game.RunUntil(Showing<RealEventResultFailView>, 5);
}

// Before the draw is announced as after, one who stayed out of the last season is neither shown its result nor held
// back from entering the next.
TEST_F(RealEventPlay, APlayerWhoSkippedTheLastDrawIsNotAskedAboutItsResult) {
    Begin();
    game.Tap(Shown<RealEventMainView>()->BTN_Close);
    RollOver();
    if (!Showing<RealEventMainView>()) game.Tap(Shown<RealEventButtonView>()->BTN_Open);
    game.RunUntil(Showing<RealEventMainView>, 5);
    game.RunFor(1);
    EXPECT_FALSE(Shown<RealEventMainView>()->BTN_PrevResult->gameObject->ActiveSelf());

    EarnTheTicket();
    TypeTheAddress("player@example.com");
    Enter();
    EXPECT_EQ(server->Entries(2), std::set<std::string>{"player@example.com"});
}

TEST_F(RealEventPlay, AnUnreachableServerKeepsTheEntryAndSaysSo) {
    Begin();
    EarnTheTicket();
    TypeTheAddress("player@example.com");
    server->Pause();

    game.Tap(Shown<RealEventEntryView>()->BTN_Submit);
    // The refusal comes back on the transfer's own thread, whenever that thread runs.
    game.RunUntil([&] { return game.Shows("cannot be reached"); }, 10);
    EXPECT_TRUE(Shown<RealEventEntryView>());
    const auto onScreen = [](const RectTransform& rect) {
        return Rect::FromMinMax(rect.LocalToScreen(rect.LocalRect().Min()), rect.LocalToScreen(rect.LocalRect().Max()));
    };
    const Rect toast = onScreen(*RectOf(game.Find<SimpleToastMessageItemView>()));
    for (const Ref<TextLabel>& label : Shown<RealEventEntryView>()->GetComponentsInChildren<TextLabel>())
        EXPECT_FALSE(toast.Overlaps(onScreen(*RectOf(label)))) << "the message covers " << label->Text();
    EXPECT_FALSE(RealEventManager::IsApply());
    EXPECT_EQ(RealEventManager::RewardTicket(), 1);
    EXPECT_EQ(RealEventManager::Email(), "player@example.com");

    // Once it is back, the same press enters the draw.
    server->Resume();
    Enter();
    EXPECT_EQ(server->Entries(1), std::set<std::string>{"player@example.com"});
}

TEST_F(RealEventPlay, ASeasonThatEndsWhileTheServerIsAwayIsSettledWhenItAnswersAgain) {
    Begin();
    EarnTheTicket();
    TypeTheAddress("winner@example.com");
    Enter();
    game.Tap(Shown<RealEventEntryCompleteView>()->BTN_Close);
    server->Pause();

    // The countdown runs out with nobody to ask: the entry and the season stay as they were.
    game.frameSeconds = LONG_FRAME;
    game.RunFor(std::chrono::duration<float>(SEASON).count() + 10);
    game.frameSeconds = GameDriver::FRAME;
    EXPECT_EQ(RealEventManager::CurrentSeasonId(), 0);
    EXPECT_EQ(RealEventManager::Email(), "winner@example.com");
    EXPECT_TRUE(RealEventManager::IsApply());

    server->Resume();
    server->SetWinner("winner@example.com");
    server->Advance(SEASON + 2min);
    // The next look at the server comes with its usual re-check, 600 s on. The game's clock runs on while each of
    // the look's requests travels, so on a busy machine the answers come many game seconds later.
    RunUntilInLongFrames([] { return RealEventManager::CurrentSeasonId() == 1; }, 1500);
    // The new season's screen opens by itself, with the last one's result beside the claim.
    game.RunUntil(
        [] {
            return Showing<RealEventMainView>() && Shown<RealEventMainView>()->BTN_PrevResult->gameObject->ActiveSelf();
        },
        10);
    LookAtTheLastResult();
    game.RunUntil(Showing<RealEventResultSuccessView>, 5);
}

// An entry and an unspent ticket in the stored event file outlast a launch at which the server is away, or answers with
// something that is not its answer, and stay once it answers again. Its own word that no season runs still ends them.
// The player holds both at once here, so that one look covers the two.
TEST_F(RealEventPlay, AnAnswerThatIsMissingOrNotUnderstoodChangesNothingThatThePlayerHolds) {
    struct Case {
        const char* name;
        std::optional<std::string> status;  // none: the server is away
        bool kept;
    };
    const Case cases[] = {
        {"away", std::nullopt, true},
        {"not JSON", "<html><body>Service Unavailable</body></html>", true},
        {"no object", R"([200, {"rounds": 1}])", true},
        {"no code", R"({"message": "SUCCESS", "data": {"rounds": 1}})", true},
        {"a code in words", R"({"code": "200", "data": {"rounds": 1}})", true},
        {"a season in words", R"({"code": 200, "data": {"rounds": "1"}})", true},
        {"no season number", R"({"code": 200, "data": "round 1"})", true},
        {"a code of 1e400", R"({"code": 1e400})", true},
        {"nested 100,000 deep", std::string(100'000, '[') + std::string(100'000, ']'), true},
        {"no season runs", R"({"code": 1001, "message": "NOT_FOUND_ROUND"})", false},
    };
    constexpr int RECHECK_SECONDS = 5;
    server.emplace(StandInServer::Options{.seasonLength = SEASON, .seasons = 2, .clockRunsOn = false});
    // The country is asked of a service of its own, which stays.
    const StandInServer geolocation(StandInServer::Options{});
    game.SetRemoteConfig(Format(R"({{"RE_HOST": "{0}", "RE_GEO_HOST": "{1}", "AB_DV_ACT": 0}})", server->Address(),
                                geolocation.Address()));
    const auto launch = [&](bool fresh) {
        game.Quit();
        game.Launch([fresh] {
            if (fresh) saves::AllBuilt()();
            RealEventManager::ServerCheckTimeTest(RECHECK_SECONDS);
        });
        game.RunUntil(RealEventManager::IsInit, 10);
    };
    launch(true);
    for (const auto& [name, status, kept] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(RealEventManager::IsSeason());
        RealEventManager::SetEmail("player@example.com");
        RealEventManager::SetIsApply(true);
        RealEventManager::SetRewardTicket(1);
        RealEventManager::SaveToCache();

        status ? server->AnswerStatusWith(*status) : server->Pause();
        launch(false);
        game.RunFor(1);
        EXPECT_FALSE(RealEventManager::IsSeason());
        EXPECT_EQ(RealEventManager::IsApply(), kept);
        EXPECT_EQ(RealEventManager::RewardTicket(), kept ? 1 : 0);

        // Back, the server is asked again at the next look, and the stored file says the same after a restart.
        server->AnswerStatusWith(std::nullopt);
        server->Resume();
        game.RunUntil(RealEventManager::IsSeason, RECHECK_SECONDS * 20);
        launch(false);
        game.RunUntil(RealEventManager::IsSeason, 10);
        EXPECT_EQ(RealEventManager::CurrentSeasonId(), 0);
        EXPECT_EQ(RealEventManager::Email(), "player@example.com");
        EXPECT_EQ(RealEventManager::IsApply(), kept);
        EXPECT_EQ(RealEventManager::RewardTicket(), kept ? 1 : 0);
    }
}

TEST_F(RealEventPlay, WithoutTheServersAddressNothingStartsOrLeavesTheMachine) {
    game.Launch(saves::AllBuilt());
    game.RunFor(3);
    EXPECT_TRUE(RealEventManager::IsCheckEnableRealEvent());
    EXPECT_FALSE(RealEventManager::EnableRealEvent());
    EXPECT_FALSE(WebRequest::IsCheckCountryType());
    EXPECT_FALSE(Shown<RealEventMainView>());
}

// Without the geolocation service a developer's test file counts the player as in the United States, and only in a
// developer's run.
TEST_F(RealEventPlay, ADevelopersTestFileStandsInForTheCountryOnlyInADevelopersRun) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        server.emplace(StandInServer::Options{.seasonLength = SEASON, .seasons = 2, .announceDelay = 1min});
        game.developer = developer;
        game.SetRemoteConfig(Format(R"({{"RE_HOST": "{0}", "AB_DV_ACT": 0}})", server->Address()));
        game.Launch([] {
            saves::AllBuilt()();
            FileIOUtil::Save(RealEventTest::FILE_NAME, R"({"forceUSACountry": true, "serverCheckTime": 5})", false,
                             false);
        });
        game.RunFor(5);
        EXPECT_EQ(Showing<RealEventMainView>(), developer);
        EXPECT_EQ(WebRequest::CountryCode() == ECountryType::US, developer);
        game.Quit();
    }
}

}  // namespace
