/*
 * Follows static tables from JSON text into the store and checks what happens when a source is
 * damaged, missing or slow. The first tests cover field decoding, indexing and the duplicate
 * check. Install then runs the real loader on a copy of the packaged tables: Load reads what the
 * manifest lists, and Recover afterwards fills in from the backup the tables that were never
 * attempted. TableServer puts a local HTTP server in front of the same loader. The last tests
 * cover remote switches, whose values are read afresh during start-up and cached after it.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "app/app.h"
#include "app/build_setting.h"
#include "app/loading/loader.h"
#include "content/launch.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "framework/text/string_extensions.h"
#include "statics/progression/star_level_tables.h"
#include "statics/recovery/statics_recovery.h"
#include "statics/remote_config/active_timer.h"
#include "statics/remote_config/remote_config.h"
#include "statics/remote_config/remote_config_helper.h"
#include "statics/stage/stage_data.h"
#include "statics/store/data_base.h"
#include "statics/store/loader.h"
#include "statics/store/unique_validator.h"
#include "support/engine/engine_test.h"
#include "support/engine/other_threads.h"

namespace {

using namespace Statics;
using testing::ElementsAre;

// The defaults differ from zero so that a test can tell a field the decoder reset from one it left
// alone. A missing whole turns into 0, while precise stays 5 because the stricter decoder does not
// write doubles.
struct Sample : Data {
    int whole = 5;
    int64_t big = 5;
    float real = 5;
    double precise = 5;
    bool flag = true;
    std::string text = "five";
    EFoodTypeFlag slots = EFoodTypeFlag::Type6;
    COLUMNS(whole, big, real, precise, flag, text, slots);
};

using FieldDecoding = EngineTest;

TEST_F(FieldDecoding, ReadsEachKindFromItsText) {
    // Numbers may come as text: "7.9" is cut to 7 and " 1e1 " is trimmed and read as 10, but "1,5"
    // gives 0. 1e30 is held at the largest int. Names are matched by case, so "Big" does not fill
    // big and "type1" gives None. Type1 and Type3 together print as 5, the sum 1 + 4, because the
    // combination has no name. A flag of 0 reads True, whereas "FALSE" reads False.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "whole:0\nbig:0\nreal:0\nprecise:5\nflag:False\ntext:\nslots:None\n"},
        {R"({"whole":"7.9","big":"8000000000","real":" 1e1 ","precise":1,"flag":0,"text":12,"slots":"Type2"})",
         "whole:7\nbig:8000000000\nreal:10\nprecise:5\nflag:True\ntext:12\nslots:Type2\n"},
        {R"({"whole":-12,"Big":1,"real":"1,5","flag":"FALSE","text":"a\"\u00e9","slots":"Type1, Type3"})",
         "whole:-12\nbig:0\nreal:0\nprecise:5\nflag:False\ntext:a\"é\nslots:5\n"},
        {R"({"whole":1e30,"big":[1,{"a":"]"}],"flag":null,"text":{},"slots":"type1"})",
         "whole:2147483647\nbig:0\nreal:0\nprecise:5\nflag:False\ntext:\nslots:None\n"},
    };
    for (const auto& [json, expected] : cases) {
        Sample sample;
        EXPECT_TRUE(Util::StringExtensions::DecodeTo(*ParseJson(json), sample));
        EXPECT_THAT(Util::StringExtensions::Obj2String(sample), testing::EndsWith(expected)) << json;
    }
}

TEST_F(FieldDecoding, TheForgivingLibraryKeepsWhatIsMissingAndTakesWideNumbers) {
    Sample sample;
    EXPECT_FALSE(Util::StringExtensions::DecodeTo(Json(), sample));
    EXPECT_TRUE(Extensions::StringExtensions::DecodeTo(*ParseJson(R"({"precise":0.25,"text":"null"})"), sample));

    // The int64 field big is left out of this encoder's output; the other library's encoder,
    // checked next, writes it.
    EXPECT_EQ(JsonText(Util::StringExtensions::EncodeToJsonClass(sample)),
              R"({"id":0,"whole":5,"real":5.0,"precise":0.25,"flag":true,"slots":32})");
    EXPECT_EQ(Extensions::StringExtensions::EncodeToJsonClass(sample)["big"], 5);
}

TEST_F(FieldDecoding, TextOperations) {
    using namespace Util::StringExtensions;
    // Base64 works on UTF-16, so "{}" is encoded as four bytes. Short counts characters, not
    // bytes, and keeps seven. Split keeps empty pieces, hence the double dash. ReplaceChar runs
    // from the end: b becomes 1, the space is dropped and a becomes 2, giving "21". A date with
    // month 13 turns into the earliest date.
    const std::pair<std::string, const char*> cases[] = {
        {Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {ToSha256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
        {EncodeToBase64("{}"), "ewB9AA=="},
        {DecodeFromBase64(EncodeToBase64("한글")), "한글"},
        {Extensions::StringExtensions::DecodeFromBase64("?"), ""},
        {ConvertClassString("_stage_object"), "_StageObject"},
        {Short("éléphant"), "éléphan..."},
        {UTF8("café"), "caf\\u00e9"},
        {Join(Split(",a,,b", ','), "-"), "-a--b"},
        {ReplaceChar("a b",
                     [next = u'1'](char16_t c) mutable { return c == ' ' ? std::nullopt : std::optional(next++); }),
         "21"},
        {DateTimeToString(ToDateTime("2024/03/05 15:04:05")), "2024/03/05 15:04:05"},
        {DateTimeToString(ToDateTime("2024/13/05 15:04:05")), "0001/01/01 00:00:00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(Extensions::StringExtensions::ToVector3(" (1, -2.5,3e1) "), Vec3(1, -2.5f, 30));
    EXPECT_FALSE(Extensions::StringExtensions::TryToVector3("1,2"));
    EXPECT_FALSE(Extensions::StringExtensions::TryToVector3("1,2,x"));
    EXPECT_EQ(log.TakeErrors(), 2);
}

using Store = EngineTest;

TEST_F(Store, IndexesInTableOrderAndALaterRowTakesAnEarlierOnesPlace) {
    // Elements that are not objects are skipped. The second row with id 3 replaces the first but
    // keeps its place at the front. Id 0 is not indexed, so that row is found by its key alone.
    DataBase::Parse<Sample>(R"([{"id":"int","key":"string"}, {"id":3,"whole":1}, 7, {"id":1,"key":"a"}, [{}], null,
                                {"id":3,"whole":2}, {"id":0,"key":"b"}])");
    // This header declares no key column, so row 9 is indexed by id only and its key does not
    // appear below.
    DataBase::Parse<Sample>(R"([{"id":"int"}, {"id":9,"key":"unindexed"}])");

    EXPECT_THAT(DataBase::GetIds<Sample>(), ElementsAre(3, 1, 9));
    EXPECT_THAT(DataBase::GetKeys<Sample>(), ElementsAre("a", "b"));
    EXPECT_EQ(DataBase::GetValues<Sample>().front()->whole, 2);
    EXPECT_EQ(DataBase::Get<Sample>("a"), DataBase::Get<Sample>(1));
    EXPECT_EQ(DataBase::Get<Sample>(0), nullptr);
}

TEST_F(Store, ATableWithoutRowsIsReported) {
    for (const char* json : {R"([{"id":"int"}])", "[]", "{}", ""}) DataBase::Parse<StageData>(json);
    EXPECT_EQ(log.TakeErrors("Static - StageData이 비어있습니다."), 4);
}

TEST_F(Store, ATableCutShortAnywhereIsNeverTakenForWhole) {
    const std::string table = R"([{"id":"int"},{"id":1,"text":"a\\\"b","big":[{"x":1}]},{"id":22}])";
    // Starts at 1 because an empty text is reported as an empty table and does not throw.
    for (size_t size = 1; size < table.size(); ++size) {
        // A buffer of exactly this size has neither a terminator nor the rest of the table behind
        // it for the parser to lean on.
        const std::vector<char> cut(table.begin(), table.begin() + size);
        EXPECT_ANY_THROW(DataBase::Parse<Sample>({cut.data(), size})) << size;
    }
    // A cut in the middle of 22 must not be stored as a row with id 2.
    EXPECT_EQ(DataBase::Get<Sample>(2), nullptr);
}

TEST_F(Store, TheValidatorNamesRepeatedValuesAndTheirRows) {
    Resources::Add<StaticsSettings>(StaticsSettings::RESOURCE_PATH, [] {
        return std::make_shared<StaticsSettings>(StaticsSettings{{"absent"}, {{"T", {" name ", "id"}}}});
    });
    const char* table = R"([{"id":" Int","key":"string","name":"string"}, {"id":5,"key":"a","name":"x"}, {"id":0},
                            {"id":"05","key":"A"}, {"id":0,"name":"x"}])";

    // Rows count from 1 after the header. "05" equals 5 because the column is an int, zero ids are
    // not compared, and keys "a" and "A" differ. Table U has no settings, yet its id is still
    // checked.
    EXPECT_EQ(UniqueValidator::HasDuplicates("T", table), "[T]\n  id = 5 (row 1, 3)\n  name = x (row 1, 4)\n");
    EXPECT_EQ(UniqueValidator::HasDuplicates("U", table), "[U]\n  id = 5 (row 1, 3)\n");
    EXPECT_FALSE(UniqueValidator::HasDuplicates("T", R"([{"id":"int"},{"id":1},{"id":2}])"));
}

// A run on a copy of the shipped tables, which a test may damage.
class Install : public EngineTest {
protected:
    Install() {
        std::filesystem::create_directories(File(""));
        std::filesystem::copy(Resources::AssetPath("text/statics"), File(""));
        for (const auto& other : std::filesystem::directory_iterator(Resources::AssetPath("")))
            if (other.path().filename() != "text")
                std::filesystem::create_symlink(other, folder.Path() / other.path().filename());
        // The runtime set up by the base goes first, so that two never exist at once; the new one
        // keeps both its data and its assets in the test folder.
        runtime.reset();
        runtime.emplace(RuntimeOptions{
            .dataFolder = folder.Path(), .assetFolder = folder.Path(), .clock = clock, .logOutput = log.Sink()});
    }

    std::filesystem::path File(std::string_view name) const { return folder.Path() / "text/statics" / name; }

    std::optional<bool> Load() {
        // Stays empty if the callback never comes, which fails a comparison with true as well as
        // one with false. The callback writes to this local, so it must run before Load returns.
        std::optional<bool> result;
        Helper::Init(std::make_unique<Parser>());
        Helper::Load([&](bool isSuccess) { result = isSuccess; });
        return result;
    }

    void Launch() {
        LaunchGame(*runtime, {.desktop = DesktopSettings::Sealed()});
        for (int frame = 0; frame < 1000 && !Loader::IsDone(); ++frame) Step();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Loader::IsDone());
    }

    std::string Recover() {
        Spawn<StaticsRecoveryBootstrap>();
        return StaticsRecovery::LastOutcome();
    }
};

TEST_F(Install, WithoutTheManifestEveryTableComesFromTheBackup) {
    std::filesystem::remove(File("versions.json"));
    // Helper::Init has not run yet, so recovery stops before it looks at any table.
    EXPECT_EQ(Recover(), "helper-null");

    Launch();

    EXPECT_EQ(StaticsRecovery::LastOutcome(), "recovered(missing 44, parsed 44)");
    EXPECT_EQ(log.TakeErrors("[StaticsRecovery]"), 1);
    EXPECT_TRUE(DataBase::Initialized());
    EXPECT_EQ(DataBase::GetCount<StageData>(), 11);
    EXPECT_EQ(RemoteConfigHelper::Get("AB_BALANCE"), "1");
}

TEST_F(Install, AfterStartUpASwitchKeepsItsValueUntilAChangeIsReported) {
    Launch();
    EXPECT_EQ(StaticsRecovery::LastOutcome(), "all-attempted");
    const int shipped = RemoteConfigHelper::GetToInt("AB_ARROW");

    // Changes the row behind the cache. The old value must hold until the event below makes the
    // helper read again.
    DataBase::Get<RemoteConfig>("AB_ARROW")->value = ToText(shipped + 1);

    EXPECT_EQ(RemoteConfigHelper::GetToInt("AB_ARROW"), shipped);
    App::OnChangedRemoteConfig().Raise();
    EXPECT_EQ(RemoteConfigHelper::GetToInt("AB_ARROW"), shipped + 1);
}

TEST_F(Install, ADamagedTableComesWholeFromTheBackupAndOneWithARefusedRowKeepsItsFirstRows) {
    // Of two entries for one table the first wins, and a version may be text or a number:
    // StarExpData_12.json is read, and 1.0 means StarLevelData_1.json.
    Files::Replace(File("versions.json"), R"({"StarExpData":"12", "StarLevelData":1.0, "Unknown":1, "StaffRoomData":7,
                                              "StageData":1, "StarExpData":1})");
    // Type 1 repeats in the third row. The refusal ends the table there, so the first row with
    // type 1 stays and type 2 is never reached.
    Files::Replace(File("StarExpData_12.json"), R"([{}, {"type":1,"exp":4}, {"type":1,"exp":5}, {"type":2}])");
    Files::Replace(File("StarLevelData_1.json"), R"([{}, {"id":1000}, {"id":10)");
    Files::Replace(File("Unknown_1.json"), "[]");

    EXPECT_EQ(Load(), true);

    EXPECT_EQ(log.TakeErrors("StarExpData"), 1);
    EXPECT_EQ(log.TakeErrors("StarLevelData"), 1);
    EXPECT_THAT(StarExpData::Data().Keys(), ElementsAre(EStarLevelFacilityType::Counter));
    EXPECT_EQ(StarLevelData::Data().Count(), 0);
    EXPECT_EQ(DataBase::GetCount<StageData>(), 11);
    EXPECT_TRUE(Parser::IsParseAttempted("Unknown"));
    // Only StarExpData and StageData count as attempted, which leaves 42 of 44 tables to the
    // backup. StarLevelData was cut short and is among them; StarExpData keeps its single row.
    EXPECT_EQ(Recover(), "recovered(missing 42, parsed 42)");
    EXPECT_EQ(log.TakeErrors("[StaticsRecovery]"), 1);
    EXPECT_TRUE(StarLevelData::Data().ContainsKey(1000) && StarLevelData::Data().ContainsKey(1001));
    EXPECT_THAT(StarExpData::Data().Keys(), ElementsAre(EStarLevelFacilityType::Counter));
}

TEST_F(Install, AnUnusableBackupIsReportedAndChangesNothing) {
    std::filesystem::remove(File("versions.json"));
    EXPECT_EQ(Load(), false);
    // Copied while the packaged file still exists; the cases below each spoil one part of it, and
    // the file itself is deleted later.
    const StaticsBackupAsset good = *StaticsBackupAsset::LoadPackaged();
    const std::pair<StaticsBackupAsset, const char*> cases[] = {
        {{good.keys, ""}, "backup-invalid"},
        {{good.keys, "not deflate"}, "decompress-failed"},
        {{good.keys, good.compressed.substr(0, 500)}, "decompress-failed"},
        {{{"StageData"}, good.compressed}, "backup-corrupt"},
    };
    for (const auto& [backup, outcome] : cases) {
        StaticsRecovery::TryRecover(&backup);
        EXPECT_EQ(StaticsRecovery::LastOutcome(), outcome);
        EXPECT_EQ(log.TakeErrors("[StaticsRecovery]"), 1);
    }
    std::filesystem::remove(File("backup.deflate"));
    EXPECT_EQ(Recover(), "backup-null");
    EXPECT_EQ(log.TakeErrors("[StaticsRecovery]"), 1);
    EXPECT_FALSE(DataBase::Initialized());
}

class TableServer : public Install {
protected:
    bool LoadFrom(std::string url) {
        Resources::Add<BuildSetting>(BuildSetting::RESOURCE_PATH, [url] {
            return std::make_shared<BuildSetting>(BuildSetting{._code = "sheet", ._databaseUrl = url});
        });
        Helper::Init(std::make_unique<Parser>());
        std::optional<bool> result;
        const auto host = Spawn();
        host->StartRoutine(Helper::Co_LoadFromServer({host, [&](bool isSuccess) { result = isSuccess; }}));
        // The loader gives a table up after some seconds of the game's clock; with a frame of the wall's time for each
        // of its frames, that lies far beyond a loopback server's answer however busy the machine is.
        const auto frame = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(FRAME));
        EXPECT_TRUE(StepUntil([&] { Step(); }, [&] { return result.has_value(); }, frame));
        return result.value_or(false);
    }
};

TEST_F(TableServer, SuppliesNewerTablesAndOneThatNeverComesIsGivenUp) {
    httplib::Server server;
    std::promise<void> testOver;
    const auto answer = [&](const char* path, const char* body) {
        server.Get(path,
                   [body](const auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    };
    // StageData has no route on this server, so its 11 rows must come from the packaged copy.
    answer("/statics/sheet/versions.json", R"({"StarLevelData":2, "StarExpData":2, "StageData":1})");
    answer("/statics/sheet/StarExpData/data.json", R"([{}, {"type":5,"exp":77}])");
    // Holds the answer back until the test is over, so the loader has to give the table up. A
    // promise hands out its future only once, so this route can serve a single request.
    server.Get("/statics/sheet/StarLevelData/data.json", [&](const auto&, auto&) { testOver.get_future().wait(); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { server.listen_after_bind(); });

    EXPECT_TRUE(LoadFrom(Format("http://127.0.0.1:{0}", port)));
    // The waiting handler must be released before the server stops, and the server must stop
    // before the scope ends, where the jthread joins; otherwise the test would hang.
    testOver.set_value();
    server.stop();

    EXPECT_EQ(StarExpData::Data().At(EStarLevelFacilityType::Table).exp, 77);
    EXPECT_EQ(DataBase::GetCount<StageData>(), 11);
    EXPECT_FALSE(Parser::IsParseAttempted("StarLevelData"));
    EXPECT_EQ(Files::Read(folder.Path() / "versions.txt"), Helper::StaticVersions());
}

TEST_F(TableServer, WithoutOneThePackagedTablesLoad) {
    EXPECT_TRUE(LoadFrom(""));
    EXPECT_TRUE(StaticsRecovery::IsCoreDataLoaded());
}

class RemoteValues : public EngineTest {
protected:
    RemoteValues() {
        DataBase::Parse<RemoteConfig>(R"([{"key":"string"}, {"key":"HALF","value":"3.5"}, {"key":"EMPTY"},
            {"key":"ON","value":"1"}, {"key":"TWO","value":"2"},
            {"key":"FROM","value":"2024/05/01/00/00"}, {"key":"TO","value":"2024/05/08/00/00"}])");
    }
};

TEST_F(RemoteValues, ComeFromTheRowThenFromTheFetchThenFromTheCaller) {
    DataBase::AddRemoteConfig("EMPTY", "4");
    DataBase::AddRemoteConfig("ON", "0");

    // The row's 1 beats the fetched 0. EMPTY has a row without a value, so the fetched 4 is used.
    // "3.5" is no int, so the caller's -1 comes back for HALF, while reading it as a float works.
    EXPECT_EQ(RemoteConfigHelper::GetToInt("ON"), 1);
    EXPECT_EQ(RemoteConfigHelper::GetToInt("EMPTY"), 4);
    EXPECT_EQ(ExtensionMethod::RemoteConfigAsString("EMPTY"), "");
    EXPECT_EQ(RemoteConfigHelper::GetToLong("ABSENT", 180), 180);
    EXPECT_EQ(RemoteConfigHelper::GetToInt("HALF", -1), -1);
    EXPECT_EQ(RemoteConfigHelper::GetToFloat("HALF"), 3.5f);

    DataBase::Get<RemoteConfig>("ON")->value = "9";
    EXPECT_EQ(RemoteConfigHelper::GetToInt("ON"), 9) << "nothing is cached during start-up";
}

TEST_F(RemoteValues, ATimerIsLiveUpToItsLastTickAndOnlyWhenSwitchedOn) {
    DateTime now(2024, 5, 8);
    // Each call builds a new timer, and its clock reads now by reference, so moving now moves the
    // timers.
    const auto timer = [&](const char* enableKey) {
        return ActiveTimer::CreateFromRemoteConfig(enableKey, "FROM", "TO", "TWO", [&] { return now; });
    };
    EXPECT_TRUE(timer("ON").IsLivePeriod());
    EXPECT_FALSE(timer("TWO").IsGracePeriod());
    // The moment given by TO still counts as live; one tick later the grace period begins. TWO
    // makes it two minutes long, so two more minutes end it.
    now += TimeSpan::FromTicks(1);
    EXPECT_FALSE(timer("ON").IsLivePeriod());
    EXPECT_TRUE(timer("ON").IsGracePeriod());
    now = now.AddMinutes(2);
    EXPECT_FALSE(timer("ON").IsGracePeriod());
}

}  // namespace
