/*
 * Plays the launch of the game on a simulated clock and checks what shows on screen, in the log
 * and in the files of the data folder. The StartUp fixture launches in its constructor, before the
 * first scene, so a test can still swap a platform service or change a setting before it steps.
 * Its helpers then step frames until a condition holds. Launching again within a test keeps what
 * was saved, which the tests of later starts rely on. The tests of the user record do without the
 * launch and compare the values in memory with the stored file, once the writer's thread has
 * finished.
 */
#include "app/app.h"
#include "app/build_setting.h"
#include "app/haptics/taptic.h"
#include "app/loading/loader.h"
#include "app/loading/minimum_version.h"
#include "app/performance/auto_frame_rate.h"
#include "app/user/file_save_util.h"
#include "app/user/user.h"
#include "content/launch.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_link_opener.h"
#include "platform/desktop/user_folders.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "platform/social.h"
#include "statics/remote_config/remote_config.h"
#include "statics/store/data_base.h"
#include "support/engine/engine_test.h"
#include "ui/hud/areas/hud_counters.h"

namespace {

// Keeps the second entry of the pattern and of the amplitudes for each pulse. The pattern must
// therefore have at least two entries, while empty amplitudes are recorded as 0.
struct RecordingHaptics : Haptics {
    bool HasVibrator() const override { return true; }
    bool HasAmplitudeControl() const override { return hasAmplitudeControl; }
    void Vibrate(std::span<const int64_t> pattern, std::span<const int> amplitudes, int) override {
        pulses.emplace_back(pattern[1], amplitudes.empty() ? 0 : amplitudes[1]);
    }
    void Cancel() override {}

    bool hasAmplitudeControl = true;
    std::vector<std::pair<int64_t, int>> pulses;
};

struct BrokenSocial : Social {
    bool IsInitialized() const override { return false; }
    void Init(Callback<>) override { throw std::runtime_error("no social service"); }
    void ActivateApp() override {}
    void SetAdvertiserTrackingEnabled(bool) override {}
};

// The slot owns the new service and destroys the one that it held. The returned reference is good
// until the slot is filled again.
template <class Service, class Interface>
Service& Substitute(std::unique_ptr<Interface>& slot) {
    slot = std::make_unique<Service>();
    return static_cast<Service&>(*slot);
}

// Watches the launch itself, frame by frame, from before the first scene.
class StartUp : public EngineTest {
protected:
    StartUp() { Launch(); }

    void Launch() {
        Restart();
        LaunchGame(*runtime, {.desktop = DesktopSettings::Sealed()});
        Resources::Load<BuildSetting>(BuildSetting::RESOURCE_PATH)->_isOnDebugLogAtReleaseMode = true;
    }

    // The seconds that it took.
    float RunUntil(const std::function<bool()>& condition, float limit = 15) {
        int frames = 0;
        // The condition is tested before a step, so one that already holds takes 0 seconds. It is
        // evaluated once more for the expectation below, so it must not change anything. Running
        // out of time fails the test but still returns, with about the limit as the result.
        for (; !condition() && frames * FRAME < limit; ++frames) Step();
        EXPECT_TRUE(condition());
        return frames * FRAME;
    }

    // The loader's object can outlast its done state, so both are awaited.
    void RunToGame() {
        RunUntil([] { return Loader::IsDone() && !FindObjectOfType<Loader>(); });
    }

    void SetRemoteRows(std::initializer_list<std::pair<const char*, const char*>> rows) {
        // The table is looked into once the app is initialised. A missing row ends this helper,
        // but not the test that called it.
        RunUntil(App::IsInitialized);
        for (const auto& [key, value] : rows) {
            auto* row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
            ASSERT_TRUE(row) << key;
            row->value = value;
        }
    }

    // A missing file counts as 0 lines, and a last line without its line break is not counted.
    static int LinesOf(std::string_view file) {
        return static_cast<int>(std::ranges::count(Files::Read(Files::DataPath(file)).value_or(""), '\n'));
    }
};

TEST_F(StartUp, ShowsTheLogoThenTheGaugeThenTheGame) {
    int completions = 0;
    Loader::OnLoadComplete().Add(&*runtime, [&] { ++completions; });
    RunFor(0.9f);
    const Ref<Loader> loader = FindObjectOfType<Loader>();
    const Ref<CanvasGroup> logo = loader->logoVarnholtOnly.canvasGroup;
    EXPECT_EQ(Scenes::ActiveName(), "Loader");
    EXPECT_EQ(logo->alpha, 1);
    EXPECT_FALSE(loader->bar->ActiveSelf());
    // Taken while the bar is still hidden, because the gauge is cut to 15 when the bar appears and
    // must grow back to exactly this width.
    const float fullWidth = loader->loadingGauge->Size().x;

    // At 0.9 + 0.65 = 1.55 seconds the logo is about halfway through its fade.
    RunFor(0.65f);
    EXPECT_NEAR(logo->alpha, 0.5f, 0.05f);

    RunUntil(Loader::IsDoneLogoAnim);
    EXPECT_EQ(logo->alpha, 0);
    EXPECT_TRUE(loader->bar->ActiveInHierarchy());
    EXPECT_TRUE(loader->loadingMessage->gameObject->ActiveInHierarchy());
    EXPECT_EQ(loader->loadingGauge->Size().x, 15);
    EXPECT_EQ(Scenes::ActiveName(), "Loader");

    EXPECT_LT(RunUntil([&] { return loader->loadingGauge->Size().x == fullWidth; }), 1.3f);
    // The game's scene is active behind a full gauge while the loader is not done yet, so neither
    // of the two may be taken for the end of loading.
    EXPECT_EQ(Scenes::ActiveIndex(), 2);
    EXPECT_FALSE(Loader::IsDone());
    RunToGame();
    EXPECT_TRUE(Hud().Counters().itemCountText->gameObject->ActiveInHierarchy());
    EXPECT_TRUE(Varnholt::Core::Loader::IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_TRUE(Statics::DataBase::Initialized());
}

TEST_F(StartUp, APartnersLogoTakesItsPlaceBesideTheMakers) {
    const SpritePtr partnerLogo = Sprite::SoftDisc();
    // Must be set before the loader appears, which is why no frame has run yet.
    Resources::Load<BuildSetting>(BuildSetting::RESOURCE_PATH)->_partnerLogo = partnerLogo;
    RunFor(1.5f);
    const Ref<Loader> loader = FindObjectOfType<Loader>();
    EXPECT_EQ(loader->logoVarnholtOnly.canvasGroup->alpha, 0);
    EXPECT_NEAR(loader->logoWithParnter.canvasGroup->alpha, 0.5f, 0.1f);
    EXPECT_EQ(loader->logoWithParnter.partner.mainLogo->GetSprite(), partnerLogo);
}

TEST_F(StartUp, AStepThatThrowsIsReportedAndLeftBehind) {
    // Swapped in before the launch gets to the social service. The exception costs one logged
    // error and one line of the crash reports, and the game still opens.
    Substitute<BrokenSocial>(Platform::Current().social);
    RunToGame();
    EXPECT_EQ(log.TakeErrors("no social service"), 1);
    EXPECT_EQ(LinesOf("crash_reports.jsonl"), 1);
}

TEST_F(StartUp, TheLoaderLeavesEvenIfTheGameNeverOpens) {
    // Leaving the game's scene as soon as it is active, with the opening flag cleared, keeps the
    // loader waiting until its own timeout.
    RunUntil([] { return Scenes::ActiveIndex() == 2; });
    Scenes::Add("Empty", [](Ref<Transform>) {});
    Scenes::Load("Empty");
    Loader::SetIsOpeningStart(false);
    RunUntil(Loader::IsDone);
    // The limit has to exceed the 45 seconds of the timeout; the default of 15 would give up
    // first.
    EXPECT_NEAR(RunUntil([] { return !FindObjectOfType<Loader>(); }, 50), 45, 0.1f);
    EXPECT_EQ(log.TakeErrors("IsOpeningStart timeout (45s)"), 1);
}

TEST_F(StartUp, TheAppOpenAdIsTriedFromTheSecondStartOnUnlessAdsAreOff) {
    // The log's count runs on across the launches: the first start adds none, the second adds one,
    // and the third, with ads off, leaves it at 1.
    for (const auto& [noAds, tries] : {std::pair{false, 0}, {false, 1}, {true, 1}}) {
        SetRemoteRows({{"AOA_ENABLE", "1"}});
        User::SetNoAds(noAds);
        RunToGame();
        EXPECT_EQ(log.Count("Try show."), tries);
        Launch();
    }
}

TEST_F(StartUp, VersionsCompareByNumberOverThePositionsBothHave) {
    // As text "1.2.10" would sort before "1.2.9", but as numbers 9 is less than 10. A part that is
    // no number, such as "x", ranks below 1. In the last case the positions that both have are
    // equal, 1 and 2, so the extra ".1" does not make "1.2" older.
    EXPECT_TRUE(MinimumVersion::IsOlder("1.2.9", "1.2.10"));
    EXPECT_TRUE(MinimumVersion::IsOlder("1.9.9", "2"));
    EXPECT_TRUE(MinimumVersion::IsOlder("1.x", "1.1"));
    EXPECT_FALSE(MinimumVersion::IsOlder("2.0.0", "1.9.9"));
    EXPECT_FALSE(MinimumVersion::IsOlder("1.2", "1.2.1"));
}

TEST_F(StartUp, ReturningAfterMoreThanFiveSecondsCountsAsAnActivation) {
    RunToGame();
    // The launch itself has written one line. Exactly 5 seconds away adds none, as the bound is
    // exclusive, and 6 seconds add the second.
    for (const auto& [secondsAway, activations] : {std::pair{5, 1}, {6, 2}}) {
        runtime->SetFocus(false);
        clock->ShiftCalendar(secondsAway);
        runtime->SetFocus(true);
        EXPECT_EQ(LinesOf("social_events.jsonl"), activations);
    }
}

// Counts once when it starts and once more in each later frame, until it is stopped. The counter
// must outlive the routine.
Routine CountFrames(int* count) {
    for (;; co_await NextFrame()) ++*count;
}

TEST_F(StartUp, TheAppRunsRoutinesAcrossScenesOnceItExists) {
    int first = 0, second = 0;
    // Before the first step there is no app to run the routine, and the handle comes back empty.
    RoutineHandle handle = App::Coroutine(CountFrames(&first));
    EXPECT_FALSE(handle);

    Step();
    handle = App::Coroutine(CountFrames(&first));
    RunToGame();
    EXPECT_TRUE(handle);
    const int firstBefore = first;
    App::SwapCoroutine(handle, CountFrames(&second));
    Step(2);
    App::ReleaseCoroutine(handle);
    Step(2);
    EXPECT_EQ(first, firstBefore);
    // One count at the swap and two for the steps make 3; the two steps after the release add
    // nothing.
    EXPECT_EQ(second, 3);
}

TEST_F(StartUp, AnUnknownLanguageReadsAsEnglish) {
    // 44 stands for no language that the app knows. Setting English afterwards is then no change,
    // while Korean is one and is stored by its number, 23.
    Preferences::SetInt("sa_l", 44);
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    App::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());
    App::SetLanguage(SystemLanguage::Korean);
    EXPECT_TRUE(App::IsChangedLanguage());
    EXPECT_EQ(Preferences::GetInt("sa_l"), 23);
}

TEST_F(StartUp, SlowFramesLowerTheQualityTwiceAtMostAndSmoothOnesRaiseIt) {
    // Advances the clock by hand, since the length of a frame varies here: 40 frames a second for
    // 15 seconds are 600 steps of 0.025 seconds.
    const auto play = [&](int framesPerSecond, int seconds) {
        for (int frame = 0; frame < framesPerSecond * seconds; ++frame) {
            clock->Advance(1.0 / framesPerSecond);
            runtime->Step();
        }
        return Quality::Level();
    };
    const auto launchAdapting = [&] {
        Launch();
        Screen::SetRefreshRate(60);
        SetRemoteRows({{"AUTO_GQ", "1"}});
        RunToGame();
    };
    launchAdapting();
    // The spells add up. The level is still 3 after 15 seconds, 2 after 25 and 45, and 1 after
    // 125.
    EXPECT_EQ(play(40, 15), 3);
    EXPECT_EQ(play(40, 10), 2);
    EXPECT_EQ(play(40, 20), 2);
    EXPECT_EQ(play(40, 80), 1);

    launchAdapting();
    // The lowered level outlasts a new launch, and smooth frames then raise it from there.
    EXPECT_EQ(Quality::Level(), 1);
    EXPECT_EQ(play(60, 75), 2);
}

TEST_F(StartUp, TheFrameRateDividesTheRefreshRate) {
    // 120 and 144 are halved to 60 and 72, while 90 stays whole. 59.94 is rounded to 60, and a
    // rate of 0 also gives 60.
    for (const auto& [hertz, frameRate] :
         {std::pair{0., 60}, {50., 50}, {59.94, 60}, {90., 90}, {120., 60}, {144., 72}}) {
        EXPECT_EQ(AutoFrameRate::CalcTargetFrameRate(hertz), frameRate) << hertz;
    }
}

TEST(DeviceTier, ComesFromTheHardwareAndTheRemoteTable) {
    // The remote table overrules the hardware: its last entry turns the same Adreno 750 from
    // NewHigh into OldHigh, although the name is punctuated differently and malformed entries come
    // before it. A non-breaking hyphen in a name must not hinder the match. A software renderer is
    // Low however many cores it has.
    const struct {
        const char* gpu;
        int cores, megahertz, megabytes;
        const char* remote;
        DeviceTier tier;
    } cases[] = {
        {"Adreno (TM) 610", 6, 2200, 4096, "", DeviceTier::Low},
        {"Adreno (TM) 750", 8, 3000, 12288, "0", DeviceTier::NewHigh},
        {"Adreno (TM) 750", 8, 3000, 12288, "adreno;:1;adreno:6;adreno:;Adreno-750: 2", DeviceTier::OldHigh},
        {"Mali\u2011G710 MC10", 8, 2600, 8192, "", DeviceTier::OldHigh},
        {"Mali-G71", 8, 2600, 8192, "", DeviceTier::Mid},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 16, 4000, 32768, "", DeviceTier::Low},
    };
    for (const auto& [gpu, cores, megahertz, megabytes, remote, tier] : cases) {
        const DeviceFacts device{
            .processorCount = cores, .processorMegahertz = megahertz, .memoryMegabytes = megabytes, .gpuName = gpu};
        EXPECT_EQ(DeviceTierDetector::EstimateDeviceTier(device, remote), tier) << gpu << " " << remote;
    }
}

using Desktop = StartUp;

TEST_F(Desktop, OnlyLightHapticsFollowThePlayersOption) {
    auto& haptics = Substitute<RecordingHaptics>(Platform::Current().haptics);
    Taptic::Light();
    Preferences::SetInt("uo_ht", 0);
    Taptic::Light();
    haptics.hasAmplitudeControl = false;
    Taptic::Heavy();
    Taptic::SetTapticOn(false);
    Taptic::Vibrate();
    // Of the four calls two are felt. The second Light is silenced by the option, and Vibrate by
    // the switch. Heavy ignores the option, and its amplitude is 0 because the device cannot
    // control it.
    EXPECT_THAT(haptics.pulses, testing::ElementsAre(std::pair(20, 40), std::pair(80, 0)));
}

TEST_F(Desktop, OpensOnlyWebStoreAndMailLinksAndReportsFailure) {
    LinkOpener& opener = *Platform::Current().linkOpener;
    for (const char* link : {"HTTPS://a.example/?q=$(x)", "market://details?id=a", "mailto:a@b.example"}) {
        EXPECT_TRUE(opener.Open(link)) << link;
    }
    // Paths, options, other schemes and a link with a line break in it are turned down, whereas
    // the capital letters and shell characters above are accepted.
    for (const char* link : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "https://a\nb"}) {
        EXPECT_FALSE(opener.Open(link)) << link;
    }
    EXPECT_FALSE(DesktopLinkOpener("no-such-opener").Open("https://a.example"));
    EXPECT_EQ(log.TakeErrors("no-such-opener"), 1);
}

TEST_F(Desktop, RefusesADataFolderThatIsInUseOrUnusable) {
    const auto failure = [](const std::filesystem::path& path) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path.string()));
    };
    EXPECT_THAT([&] { FolderLock().Take(folder.Path()); }, failure(folder.Path()));
    // /dev/null is no folder, so nothing can be created below it.
    EXPECT_THAT([] { FolderLock().Take("/dev/null/data"); }, failure("/dev/null/data"));
    // The running game holds the lock on its folder, and ending it is what lets the next taker in.
    runtime.reset();
    EXPECT_NO_THROW(FolderLock().Take(folder.Path()));
}

TEST_F(Desktop, TakesTheLanguageFromTheLocale) {
    using enum SystemLanguage;
    for (const auto& [locale, language] : {std::pair{"ko_KR.UTF-8", Korean},
                                           {"vi", Vietnamese},
                                           {"C.UTF-8", English},
                                           {"zh_TW", ChineseTraditional},
                                           {"zh_CN", ChineseSimplified},
                                           {"sw_KE", Unknown}}) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

class UserRecord : public EngineTest {
protected:
    static std::filesystem::path File(std::string_view suffix = {}) {
        return Files::WithSuffix(Files::DataPath("VQBzAGUAcgBEAGEAdABhAA=="), suffix);
    }
    // Reads the disk, not the user in memory, and needs a stored record that parses.
    static Json Stored() { return *ParseJson(FileSaveUtil::Load("UserData")); }
    // Saves reach the disk on the writer's thread.
    static void SaveAndWait() {
        User::Save();
        FileWriter::Current().Finish();
    }
};

TEST_F(UserRecord, IsMadeAtOnceAndKeepsItsChangesAndItsFirstTimeZone) {
    clock->SetUtcOffsetSeconds(5 * 3600 + 1800);
    User::Init(true);
    EXPECT_TRUE(exists(File()));
    // The clock stands at noon UTC, and 5 * 3600 + 1800 = 19800 seconds are 5.5 hours, hence 5:30
    // PM.
    EXPECT_EQ(Stored()["createTime"], "3/4/2026 5:30:00 PM");
    EXPECT_EQ(Stored()["timeOffsetStr"], "5.5");

    User::SetNoAds(true);
    User::SetCoin(-5);
    User::SetTotalIapRev(0.99f);
    User::SetBigCoin("123456789012345678901234567890");
    User::IncreaseSkinCnt(150, 2);
    User::SetSkinFound(-1);
    User::IncreaseBannerCount(3);
    User::SetFIREBASE_UID("first");
    User::SetFIREBASE_UID("second");
    SaveAndWait();
    clock->SetUtcOffsetSeconds(0);
    clock->ShiftCalendar(24 * 3600);
    Restart();

    EXPECT_TRUE(User::NoAds());
    // The negative amount was raised to 0.
    EXPECT_EQ(User::Coin(), 0);
    EXPECT_EQ(User::TotalIapRev(), 0.99f);
    EXPECT_EQ(User::BigCoin(), "123456789012345678901234567890");
    EXPECT_EQ(User::GetSkinCnt(150), 2);
    EXPECT_EQ(User::GetBannerCount(3), 1);
    // The total of 1 is kept, but the daily count starts afresh because the calendar moved on by a
    // day.
    EXPECT_EQ(User::GetDailyBannerCount(3), 0);
    EXPECT_EQ(User::FIREBASE_UID(), "first");
    // The offset of 5.5 hours from the first start still applies, although the clock's own is now
    // 0.
    EXPECT_EQ(User::LocalNow(), DateTime(2026, 3, 5, 17, 30));
}

TEST_F(UserRecord, MendsOddValuesAndKeepsAnUnreadableFileAside) {
    FileSaveUtil::Save("UserData", R"({"stage":[],"no_ads":true,"banner_total_cnt":[4],"timeOffsetStr":"20"})");
    // A value of the wrong type falls back to its default, and an offset of 20 hours is cut to 15,
    // without losing valid neighbours such as no_ads.
    EXPECT_EQ(User::Stage(), 1);
    EXPECT_EQ(User::GetDailyBannerCount(0), 0);
    EXPECT_EQ(Stored()["timeOffsetStr"], "15");
    EXPECT_EQ(Stored()["no_ads"], true);

    Files::WriteSynced(File(), "not base64!");
    User::Init(true);
    EXPECT_EQ(log.TakeErrors("[FileSaveUtil - Load] fileName: UserData"), 1);
    EXPECT_FALSE(User::NoAds());
    // The unreadable bytes are kept unchanged under another name, so starting over with defaults
    // does not destroy them.
    EXPECT_EQ(Files::Read(File(".corrupt")), "not base64!");
}

TEST_F(UserRecord, AFailedSaveLeavesTheFileWholeAndIsTriedAgain) {
    User::SetNoAds(true);
    // A save writes to the ".new" file first. Writing to /dev/full fails for want of space, so the
    // real file keeps its old content.
    create_symlink("/dev/full", File(".new"));
    SaveAndWait();
    EXPECT_EQ(log.TakeErrors("[FileSaveUtil - Save]"), 1);
    EXPECT_EQ(Stored()["no_ads"], false);

    // Nothing was changed in between, so this write happens because the failed one is still owed.
    SaveAndWait();
    EXPECT_EQ(Stored()["no_ads"], true);
    // With nothing left to write, a further save must not bring the file back.
    remove(File());
    SaveAndWait();
    EXPECT_FALSE(exists(File()));
}

}  // namespace
