#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "app/app.h"
#include "app/attribution/appsflyer_version_helper.h"
#include "app/consent/att_pre_popup.h"
#include "app/loading/loader.h"
#include "app/notifications/mobile_notification_register.h"
#include "app/sdk/bright_data_helper.h"
#include "app/social/inapp_review.h"
#include "app/update/app_update_notify_manager.h"
#include "app/update/update_notify_helper.h"
#include "devtools/performance/firebase_performance.h"
#include "devtools/performance/fps_monitor.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "platform/desktop/answer_later.h"
#include "platform/desktop/start_up/desktop_attribution.h"
#include "platform/desktop/start_up/desktop_cloud.h"
#include "platform/desktop/start_up/desktop_consent.h"
#include "platform/desktop/start_up/desktop_notifications.h"
#include "platform/desktop/start_up/desktop_remote_values.h"
#include "platform/link_opener.h"
#include "platform/platform.h"
#include "services/analytics/device_info_manager.h"
#include "services/analytics/device_installation_info.h"
#include "statics/remote_config/remote_config_helper.h"
#include "support/engine/engine_test.h"
#include "support/game_driver.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class StartUpServices : public testing::Test {
protected:
    // Replaces the service held in the given slot of the current platform and returns the new one
    // as its own type. The platform owns it, so the reference lasts only while the slot still
    // holds that object.
    template <class Service, class Interface, class... Args>
    static Service& Substitute(std::unique_ptr<Interface> Platform::* slot, Args... args) {
        return static_cast<Service&>(*(Platform::Current().*slot = std::make_unique<Service>(args...)));
    }

    static std::string Text(std::string_view file) { return Files::Read(Files::DataPath(file)).value_or(""); }

    // The consent steps that this installation has reported, without their prefix.
    static std::string Funnel() {
        const std::string events = Text("analytics_in_game.jsonl");
        std::string steps;
        // Takes the four characters after each prefix, so that "ump_0100" yields "0100 ". Moving
        // on by one keeps the next search from finding the same place again.
        for (size_t at = 0; (at = events.find("ump_", at)) != events.npos; ++at)
            steps += events.substr(at + 4, 4) + " ";
        return steps;
    }

    // Quits and launches again on the same installation, and returns how many seconds the start
    // took.
    float StartAgain() {
        game.Quit();
        game.BeginLaunch();
        return game.RunUntil(App::IsInitialized);
    }

    GameDriver game;
};

TEST_F(StartUpServices, AreUpBeforeTheLogoFadesWithTheRemoteFileApplied) {
    game.SetRemoteConfig(R"({"AB_ARROW": 7, "MVF_ON": true, "NEW_KEY": "x", "cfg_testing": {"testGroup": "b"}})");
    StartAgain();
    EXPECT_FALSE(Loader::IsDoneLogoAnim());
    EXPECT_EQ(App::RemoteConfigFetchStatus(), "success");
    // The file's number and boolean are both read back as text, true as "1". IS_ON is not in the
    // file, so its row shows that values from elsewhere survive the merge.
    for (const auto& [key, value] : {std::pair{"AB_ARROW", "7"}, {"MVF_ON", "1"}, {"NEW_KEY", "x"}, {"IS_ON", "1"}})
        EXPECT_EQ(RemoteConfigHelper::Get(key), value) << key;
    EXPECT_THAT(Text("analytics_cloud.jsonl"), testing::AllOf(HasSubstr("testGroup"), HasSubstr("Reference_PC")));
    EXPECT_THAT(Text("analytics_attribution.jsonl"), HasSubstr("FirstOpen"));
    EXPECT_FALSE(DeviceInstallationInfo::Info().analyticsInstanceId.empty());

    const std::string firstStart = "0100 0110 0111 0113 0200 0220 0221 ";
    EXPECT_EQ(Funnel(), firstStart);
    // Funnel reads the whole event file, so an equal text after a second start means that no
    // consent step was reported again.
    StartAgain();
    EXPECT_EQ(Funnel(), firstStart);
}

TEST_F(StartUpServices, AMalformedRemoteFileStopsTheLaunch) {
    // The second text is twelve characters long and breaks off after its comma, so the parser
    // fails at column 13, just past the end. The third is valid JSON but an array.
    for (const auto& [text, reason] : {std::pair{"", "not valid JSON: parse error at line 1, column 1"},
                                       {"{\"AO_MV\": 9,", "not valid JSON: parse error at line 1, column 13"},
                                       {"[1]", "not a JSON object"}}) {
        game.SetRemoteConfig(text);
        EXPECT_THAT([&] { StartAgain(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << text;
    }
}

// A shell hands over a file written on the fly as a pipe, which is read as a file is.
TEST_F(StartUpServices, ARemoteFileGivenAsAPipeIsRead) {
    game.SetRemoteConfig("");
    const std::filesystem::path pipe = game.desktop.remoteConfigFile;
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing blocks until someone opens it for reading, so the writer needs a
    // thread of its own while the game starts on this one.
    std::thread writer([&] { std::ofstream(pipe) << R"({"AB_ARROW": 7})"; });
    StartAgain();
    // Lets the writer go, should the game not have opened the pipe.
    close(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    writer.join();
    EXPECT_EQ(RemoteConfigHelper::Get("AB_ARROW"), "7");
}

TEST_F(StartUpServices, TheConsentFormWaitsForThePlayerOnce) {
    game.desktop.deviceFacts->country = "DE";
    game.desktop.deviceFacts->language = SystemLanguage::German;
    game.BeginLaunch();
    // Fifteen seconds is longer than the ten allowed for loading the form, yet the launch still
    // waits: once the form is shown, the player may take as long as he likes.
    game.RunFor(15);
    EXPECT_TRUE(App::IsWaitingUMPProc());
    EXPECT_TRUE(game.Shows("Akzeptieren"));
    game.Tap("ConsentForm/Accept");
    game.RunUntil(App::IsInitialized);
    EXPECT_EQ(Funnel(), "0100 0110 0111 0113 0200 0300 0310 0330 0331 ");
    // A start this short leaves no room for waiting on the form, so the earlier answer has been
    // kept.
    EXPECT_LT(StartAgain(), 2);
}

TEST_F(StartUpServices, AConsentFormThatLoadsTooLateIsAFailureAndIsNotShown) {
    struct SlowForm : DesktopConsent {
        using DesktopConsent::DesktopConsent;
        // Keeps the callback instead of calling it, so that the test can answer after the launch
        // has given up on the form.
        void LoadForm(Callback<Error> done) override { answer = done; }
        Callback<Error> answer;
    };
    game.BeginLaunch();
    const auto& consent = Substitute<SlowForm>(&Platform::consent, "FR");
    // Ten seconds of waiting for the form and about one for the rest of the launch.
    EXPECT_NEAR(game.RunUntil(App::IsInitialized), 11, 1);
    // An answer without an error, as if the form had loaded after all. It comes too late to open
    // anything.
    consent.answer(Consent::Error());
    EXPECT_FALSE(game.FindByPath("ConsentForm"));
    EXPECT_THAT(Funnel(), testing::EndsWith("0300 0310 0320 "));
    EXPECT_EQ(game.log.TakeErrors("ConsentForm.Load timeout after 10 seconds"), 1);
    EXPECT_EQ(game.log.TakeErrors("Failed to load or show"), 1);
}

TEST_F(StartUpServices, SilentServicesCostOnlyTheirLimits) {
    // None of the three fakes ever calls back, so only the game's own time limits can move the
    // launch on.
    struct SilentConsent : DesktopConsent {
        using DesktopConsent::DesktopConsent;
        void Update(Callback<Error>) override {}
    };
    struct SilentCloud : DesktopCloud {
        void CheckAndFixDependencies(Callback<DependencyStatus>) override {}
    };
    struct SilentTests : DesktopTestValues {
        void WhenUpdated(Callback<>) override {}
    };
    game.BeginLaunch();
    Substitute<SilentConsent>(&Platform::consent, "US");
    Substitute<SilentCloud>(&Platform::cloud);
    Substitute<SilentTests>(&Platform::testValues);
    // The limits run one after another, and so they add up: 52 seconds in all, give or take one. A
    // wait that was added, dropped or run alongside another would show here.
    EXPECT_NEAR(game.RunUntil(App::IsInitialized), 10 + 3 + 17 + 5 + 17, 1);
    EXPECT_EQ(game.log.TakeErrors("ConsentInformation.Update timeout"), 1);
    EXPECT_EQ(App::RemoteConfigFetchStatus(), "none");
}

TEST_F(StartUpServices, AFetchAfterTheTimeoutStillReachesItsReaders) {
    struct SlowFetch : DesktopRemoteConfig {
        using DesktopRemoteConfig::DesktopRemoteConfig;
        // The kept callback is answered twice below, first with a failure and then with a success.
        void Fetch(Callback<FetchInfo> done) override { answer = done; }
        Callback<FetchInfo> answer;
    };
    game.SetRemoteConfig(R"({"AB_ARROW": "7"})");
    game.BeginLaunch();
    const auto& remote = Substitute<SlowFetch>(&Platform::remoteConfig, game.desktop.remoteConfigFile);
    game.RunUntil(App::IsInitialized);
    EXPECT_EQ(App::RemoteConfigFetchStatus(), "timeout");
    EXPECT_NE(RemoteConfigHelper::Get("AB_ARROW"), "7");

    // A late failure replaces the "timeout" status at once, without a frame in between.
    remote.answer({.status = LastFetchStatus::Failure, .failureReason = FetchInfo::Reason::Throttled});
    EXPECT_EQ(App::RemoteConfigFetchStatus(), "throttled");
    remote.answer({.status = LastFetchStatus::Success});
    // A success is not applied inside the callback: the old value stands until the next frame,
    // when the status and the value change together.
    EXPECT_NE(RemoteConfigHelper::Get("AB_ARROW"), "7");
    game.Step();
    EXPECT_EQ(App::RemoteConfigFetchStatus(), "success");
    EXPECT_EQ(RemoteConfigHelper::Get("AB_ARROW"), "7");
}

TEST_F(StartUpServices, TestValuesAreCleanedBeforeTheyReplaceARow) {
    struct Values : DesktopTestValues {
        // Quotes and spaces are stripped, so the first value becomes 12. Nothing is left of the
        // other, and such a value must not overwrite a row: IS_ON keeps its 1.
        std::string Value(std::string_view key) const override { return key == "AB_ARROW" ? "\"1 2\"" : " \" "; }
    };
    game.BeginLaunch();
    Substitute<Values>(&Platform::testValues);
    game.RunUntil(App::IsInitialized);
    EXPECT_EQ(RemoteConfigHelper::Get("AB_ARROW"), "12");
    EXPECT_EQ(RemoteConfigHelper::Get("IS_ON"), "1");
}

TEST_F(StartUpServices, TheFirstSoundAttributionNamesTheCampaignAndALimitedIdIsNotKept) {
    struct Campaign : DesktopAttribution {
        void Init(Settings given, Listener listener) override {
            settings = given;
            convert = listener.onConversionDataSuccess;
        }
        void ReadAdvertisingId(Callback<AdvertisingId> done) override {
            // The second field marks the id as limited by the user, which is why googleAdId stays
            // empty below although an id was delivered.
            AnswerLater(done, AdvertisingId{"secret", true});
        }
        Settings settings;
        Callback<std::string> convert;
    };
    game.BeginLaunch();
    auto& service = Substitute<Campaign>(&Platform::attribution);
    game.RunUntil(App::IsInitialized);
    EXPECT_EQ(service.settings.additionalData["app_instance_id"], DeviceInstallationInfo::Info().analyticsInstanceId);
    EXPECT_EQ(DeviceInfoManager::Info().googleAdId, "");

    // Data that cannot be parsed logs an error but does not use up the first attribution, so the
    // next call still counts.
    service.convert("{broken");
    EXPECT_EQ(game.log.TakeErrors("onConversionDataSuccess"), 1);
    // With af_network null, the channel falls back to media_source. The campaign's value is the 42
    // in the last parentheses, not the "a" before it. The call after this one is ignored, though
    // it is well formed.
    service.convert(R"j({"af_network": null, "media_source": "video", "campaign": "summer (a) (42)"})j");
    service.convert(R"j({"af_network": "other", "af_campaign": "winter (7)"})j");
    EXPECT_EQ(DeviceInstallationInfo::Info().userAcquisitionChannel, "video");
    EXPECT_THAT(Text("analytics_cloud.jsonl"), testing::AllOf(HasSubstr(R"("value":"42")"), Not(HasSubstr("winter"))));
}

TEST_F(StartUpServices, EachLaunchReplacesTheReminders) {
    const auto schedule = [] { return *ParseJson(Text(DesktopNotifications::FILE_NAME)); };
    // The first start leaves a schedule behind. The second, later in the day and in French, must
    // replace it, so the list holds 15 entries and not 30.
    StartAgain();
    game.AdvanceCalendar(11.5 * 3600);
    game.desktop.deviceFacts->language = SystemLanguage::French;
    StartAgain();
    const Json list = schedule();
    // Asserted rather than expected, because the loop below reads up to index 14.
    ASSERT_EQ(list.size(), 15u);
    for (const auto& [index, time] :
         {std::pair{0, "03/05 02:30"}, {1, "03/05 11:30"}, {2, "03/05 12:00"}, {14, "03/17 18:00"}})
        EXPECT_THAT(list[index]["time"].get<std::string>(), HasSubstr(time));
    std::set<std::string> titles;
    for (const Json& entry : list) titles.insert(entry["title"].get<std::string>());
    // Fifteen reminders share twelve titles, so some titles come more than once.
    EXPECT_EQ(titles.size(), 12u);
    EXPECT_TRUE(titles.contains("C'est 👏Corner Zerazo👏"));

    using namespace MobileNotificationRegister;
    // Of the four calls, the repeated "b" and the empty key add nothing, which leaves two: 15 + 2
    // = 17 entries. Cancelling them must bring back exactly the launch's own list.
    for (const char* key : {"a", "b", "b", ""}) RegisterExternalNotification(key, "Title", "Text", DateTime::Now());
    game.Step();
    EXPECT_THAT(GetAllExternalNotificationKeys(), ElementsAre("a", "b"));
    EXPECT_EQ(schedule().size(), 17u);
    CancelAllExternalNotifications();
    game.Step();
    EXPECT_EQ(schedule(), list);
}

struct RecordingLinkOpener : LinkOpener {
    // Notes the address and reports success, so that no browser opens during the tests.
    bool HandOver(const std::string& address) override { return opened.push_back(address), true; }

    std::vector<std::string> opened;
};

TEST_F(StartUpServices, AForcedUpdateCannotBeDismissed) {
    game.SetRemoteConfig(R"({"AO_MV": "999", "USPATH_A": "https://store.example", "MVF_ON": "1"})");
    game.BeginLaunch();
    const auto& links = Substitute<RecordingLinkOpener>(&Platform::linkOpener);
    game.RunUntil([&] { return game.Shows("A new version has been released"); });
    game.Tap("BTN_Update");
    // The second tap finds the button still there: going to the store does not close a forced
    // notice. The Loader that remains at the end shows that the game has not been let in behind
    // it.
    game.Tap("BTN_Update");
    game.RunFor(1);
    EXPECT_THAT(links.opened, ElementsAre("https://store.example", "https://store.example"));
    EXPECT_FALSE(game.CanTap("BTN_NotNow"));
    EXPECT_TRUE(FindObjectOfType<Loader>());
}

TEST_F(StartUpServices, AForcedUpdateWhosePopupCannotShowSendsThePlayerToTheStore) {
    game.SetRemoteConfig(R"({"AO_MV": "999", "USPATH_A": "https://store.example", "MVF_ON": "1"})");
    game.BeginLaunch();
    // Puts a bare object in place of the popup's template, so that the popup has none of the parts
    // it needs. The launch then has to send the player to the store by itself, once, and log why.
    Resources::AddTemplate(AppUpdateNotifyManager::VIEW_PREFAB_PATH,
                           [](Ref<Transform> parent) { return GameObject::Create("Unfinished", parent); });
    const auto& links = Substitute<RecordingLinkOpener>(&Platform::linkOpener);
    game.RunUntil(Loader::IsDoneUpdateCheck);
    game.RunFor(1);
    EXPECT_EQ(game.log.TakeErrors("An update is required: https://store.example"), 1);
    EXPECT_THAT(links.opened, ElementsAre("https://store.example"));
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
}

TEST_F(StartUpServices, AnOptionalUpdateCanWaitAndTheExemptDeviceIsNotAsked) {
    // Without MVF_ON the same version number makes the update optional, so the notice can be put
    // off and the loader goes away.
    game.SetRemoteConfig(R"({"AO_MV": "999", "USPATH_A": "https://store.example"})");
    game.BeginLaunch([] { App::SetLanguage(SystemLanguage::Vietnamese); });
    game.RunUntil([&] { return game.Shows("This feature requires an update."); });
    game.Tap("BTN_NotNow");
    game.RunUntil([] { return !FindObjectOfType<Loader>(); }, 5);
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());

    InappReview::Show();
    EXPECT_THAT(Text("analytics_cloud.jsonl"), HasSubstr("prompt_ratings"));

    // The update is now forced, but IB_ID names this very device, and that alone keeps the notice
    // from showing.
    game.SetRemoteConfig(JsonText({{"AO_MV", "999"},
                                   {"USPATH_A", "https://store.example"},
                                   {"MVF_ON", "1"},
                                   {"IB_ID", game.desktop.deviceFacts->uniqueId}}));
    game.Relaunch();
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
}

TEST_F(StartUpServices, ANoticeThatIsOpenTurnsASecondCallerAway) {
    game.LaunchWithoutScene();
    std::string answers;
    const auto noting = [&](const char* who) {
        // Writes the caller's letter, then the result as a number if there is one, then a space.
        // The last popup answers without a result, so its entries are bare letters.
        return [&answers, who](auto... result) { answers += who + (ToText(ToInt(result)) + ... + std::string(" ")); };
    };
    const Owner run = &Runtime::Current();
    for (const char* who : {"a", "b"}) AppUpdateNotifyManager::ShowPopup(false, {run, noting(who)});
    game.Tap("BTN_Update");
    for (const char* who : {"c", "d"}) UpdateNotifyHelper::ShowPopup({run, noting(who)});
    game.Tap("BTN_GoUpdate");
    for (const char* who : {"e", "f"}) ATTPrePopupManager::ShowPopup({run, noting(who)});
    game.Tap("BTN_OK");
    // In each pair the second caller comes first, since he is refused at once while the first
    // waits for the tap. Being refused reads 3 for one notice and 2 for the next, and the tapped
    // button 0 and 1.
    EXPECT_EQ(answers, "b3 a0 d2 c1 f e ");
}

TEST_F(StartUpServices, DataSharingAnswersOnTheNextFrameAndNeverOptsIn) {
    game.LaunchWithoutScene();
    std::vector<bool> answers;
    const Callback<bool> note{&Runtime::Current(), [&](bool answer) { answers.push_back(answer); }};
    BrightDataHelper::TryOptOut(note);
    BrightDataHelper::TryOptIn(note);
    BrightDataHelper::TryInit(note);
    BrightDataHelper::TryInit(note);
    // All four calls are made before a frame passes and compared after two, so the order of the
    // answers is checked along with their values.
    game.Step(2);
    EXPECT_THAT(answers, ElementsAre(false, true, false, true));
}

TEST_F(StartUpServices, TheFrameRateIsMeasuredWithoutItsPauses) {
    StartAgain();
    FpsMonitor monitor;
    monitor.measurementDuration = 2;
    std::optional<FpsMonitor::Result> result;
    int dips = 0;
    const Owner run = &Runtime::Current();
    monitor.StartMeasurement({run, [&](FpsMonitor::Result given) { result = given; }}, {run, [&](float) { ++dips; }});
    // The first two slow frames follow each other and count as one dip. The quick frame ends it,
    // so the last slow one is a second dip.
    for (const float seconds : {0.1f, 0.1f, 0.02f, 0.1f}) {
        game.frameSeconds = seconds;
        game.Step();
    }
    monitor.Pause();
    // Ten minutes pass while the monitor is paused, and they must count neither as time measured
    // nor as one very long frame.
    game.Clock().Advance(600);
    monitor.Resume();
    game.frameSeconds = 0.02f;
    // The four frames took 0.32 of the 2 seconds, which leaves 1.68 to run.
    EXPECT_NEAR(game.RunUntil([&] { return result.has_value(); }), 1.7f, 0.05f);
    EXPECT_EQ(dips, 2);
    EXPECT_NEAR(result->minFps, 10, 0.1f);
    // 1.68 seconds at 0.02 each make 84 frames; with the first four that is 88 in 2 seconds, or 44
    // a second. The lowest rate, 10, comes from the frames of 0.1.
    EXPECT_NEAR(result->avgFps, 44, 0.5f);
}

TEST_F(StartUpServices, OnlyAStoppedTraceIsReported) {
    using namespace FirebasePerformance;
    game.LaunchWithoutScene();
    StartTrace("kept");
    StartTrace("dropped");
    for (const int count : {2, 3}) IncrementMetric("kept", "tries", count);
    game.RunFor(1);
    CancelTrace("dropped");
    // The second stop of "kept" and the stop of the cancelled "dropped" find no trace, which
    // accounts for the two log entries counted below.
    for (const char* name : {"kept", "kept", "dropped"}) StopTrace(name);

    // The whole file is parsed as a single JSON value, which works only if just one trace was
    // written.
    const Json trace = ParseJson(Text("performance_traces.jsonl")).value();
    EXPECT_EQ(trace["metrics"]["tries"], 5);
    EXPECT_NEAR(trace["seconds"].get<double>(), 1, 0.01);
    EXPECT_EQ(game.log.Count("does not exist"), 2);
}

}  // namespace
