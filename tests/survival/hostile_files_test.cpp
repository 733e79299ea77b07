// The game started on data files that were replaced by something that the game never writes: a pipe, a huge file,
// values of the right types that the game cannot hold.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "app/user/file_save_util.h"
#include "engine/io/encoding.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "features/progression/star_level_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "platform/desktop/start_up/desktop_cloud.h"
#include "platform/desktop/start_up/desktop_remote_values.h"
#include "save/files/file_io_util.h"
#include "save/instance_save_data.h"
#include "save/save_document.h"
#include "save/save_keeper.h"
#include "support/engine/temp_folder.h"
#include "support/play.h"
#include "support/saves.h"

namespace fs = std::filesystem;

namespace {

// Files that the game appends its records to.
constexpr const char* APPENDED[] = {"analytics_game.jsonl", "analytics_in_game.jsonl", "performance_traces.jsonl",
                                    "social_events.jsonl",  "crash_reports.jsonl",     "ad_exchange.jsonl"};

class HostileFiles : public Play {
protected:
    // Two stages opened, and played on the second, saved twice so that each file has a backup.
    void PlayAndSave() {
        game.Launch(saves::OpenForBusiness().OnStage(1).WithMoney(300).WithJewels(5));
        installation = DesktopCloud::InstallationId();
        for (int save = 0; save < 2; ++save) {
            game.HoldKey(Key::W, 0.5f);
            Game().CurInstanceData().sellPackageCount = save + 1;
            Game().Saves().SaveInstanceData(true);
        }
        game.Quit();
    }

    fs::path Preferences(std::string_view suffix = {}) const {
        return Files::WithSuffix(game.DataFolder() / "preferences.json", suffix);
    }

    // The game plays on as it did before the damage.
    void ExpectTheSameGame() {
        EXPECT_EQ(DesktopCloud::InstallationId(), installation);
        EXPECT_TRUE(Common::Helper::IsStageOpend(1));
        EXPECT_EQ(Game().StageId(), 1);
        EXPECT_TRUE(game.Eventually([&] { return game.CanSteer(); }));
    }

    // The wallets, the jewels and the record as the backups hold them.
    void ExpectTheSameSaves(const std::map<std::string, std::string>& backups, bool withRecord) {
        const auto inside = [&](std::string_view fileName) {
            const std::string& bytes = backups.at(FileIOUtil::EncodeToBase64(fileName) + ".bak");
            return ParseJson(FileIOUtil::DecodeFromBase64(Encoding::WithoutByteOrderMark(bytes))).value();
        };
        EXPECT_EQ(game.Money(), 300);
        EXPECT_EQ(Game().Wallets().jewel, JsonGet<int>(inside(SaveKeeper::SAVE_JEWEL_TOKEN_FILE_NAME), "jewel"));
        if (withRecord)
            EXPECT_EQ(Game().CurInstanceData().sellPackageCount,
                      JsonGet<int>(JsonMember(inside(SaveDocument::FILE_NAME), "1"), "sellPackageCount"));
    }

    std::string installation;
};

// Each pipe has a reader, so that a game that opened it would not wait but write, which the reader would see.
TEST_F(HostileFiles, PipesInPlaceOfTheFilesThatTheGameAppendsToAreRefusedAndHoldNothingUp) {
    std::vector<int> readers;
    for (const char* name : APPENDED) {
        const fs::path pipe = game.DataFolder() / name;
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        readers.push_back(open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
        ASSERT_GE(readers.back(), 0);
    }
    game.Launch(saves::OpenForBusiness());
    game.HoldKey(Key::W, 1);
    game.Quit();
    for (const int reader : readers) {
        char byte;
        EXPECT_LE(read(reader, &byte, 1), 0);
        close(reader);
    }
}

// A valid object that lacks what every saved file holds would have been taken for a new installation.
TEST_F(HostileFiles, PreferencesWithoutWhatEverySavedFileHoldsGiveWayToTheBackup) {
    PlayAndSave();
    Json other = Json::object();
    for (int key = 0; key < 100'000; ++key) other["key" + std::to_string(key)] = key;
    Files::WriteSynced(Preferences(), JsonText(other));

    game.Launch();
    ExpectTheSameGame();
    EXPECT_EQ(game.log.TakeErrors("[Preferences] The file is damaged"), 1);
    game.Quit();
    EXPECT_TRUE(fs::exists(Preferences(".corrupt")));
}

// Setting it aside is a rename, which writes nothing; a copy would have filled the disk with another 2 GB.
TEST_F(HostileFiles, AHugeSparsePreferencesFileIsSetAsideWithoutCopyingIt) {
    PlayAndSave();
    constexpr uintmax_t HUGE_BYTES = uintmax_t{2} << 30;
    fs::resize_file(Preferences(), HUGE_BYTES);

    game.Launch();
    ExpectTheSameGame();
    game.log.TakeErrors("[Preferences] Cannot load");
    EXPECT_EQ(game.log.TakeErrors("[Preferences] The file is damaged"), 1);
    game.Quit();
    struct stat aside{};
    ASSERT_EQ(stat(Preferences(".corrupt").c_str(), &aside), 0);
    EXPECT_EQ(static_cast<uintmax_t>(aside.st_size), HUGE_BYTES);
    EXPECT_LT(aside.st_blocks * 512, 1 << 20);
    fs::remove(Preferences(".corrupt"));
}

TEST_F(HostileFiles, AStageIndexThatIsNoIntegerStartsOnTheLastOpenedStage) {
    PlayAndSave();
    const Json document = ParseJson(Files::Read(Preferences()).value()).value();
    for (const Json& index : {Json("abc"), Json::object({{"x", 1}}), Json(1e20), Json(99'999'999'999)}) {
        SCOPED_TRACE(JsonText(index));
        Json damaged = document;
        damaged["StageIndex"] = index;
        Files::WriteSynced(Preferences(), JsonText(damaged));
        game.Launch();
        EXPECT_EQ(Game().StageId(), 1);
        game.Quit();
    }
}

// The level bounds the loops of every stage set-up: one above the table is taken as its top, as the document has it or
// as the older keys do.
TEST_F(HostileFiles, AStarLevelBeyondTheTableIsTakenAsItsTop) {
    const std::string stored = FileIOUtil::EncodeToBase64(SaveDocument::FILE_NAME);
    const auto inDocument = [&](const char* level) {
        return [&, level] {
            const fs::path file = game.DataFolder() / stored;
            Json document =
                ParseJson(FileIOUtil::DecodeFromBase64(Encoding::WithoutByteOrderMark(Files::Read(file).value())))
                    .value();
            document["0"]["stageStarLevel"] = level;
            Files::WriteSynced(file,
                               std::string(Encoding::BYTE_ORDER_MARK) + FileIOUtil::EncodeToBase64(JsonText(document)));
        };
    };
    const auto inTheOlderKeys = [&] {
        for (const char* suffix : {"", ".bak", ".tmp"}) fs::remove(game.DataFolder() / (stored + suffix));
        Json document = ParseJson(Files::Read(Preferences()).value()).value();
        document[InstanceSaveData::StageKey(0, "_stageStarLevel")] = INT_MAX;
        Files::WriteSynced(Preferences(), JsonText(document));
        fs::remove(Preferences(".bak"));
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"2147483647", inDocument("2147483647")},
        {"2147483648", inDocument("2147483648")},
        {"older keys", inTheOlderKeys},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        game.Launch(saves::OpenForBusiness());
        Game().Saves().SaveInstanceData(true);
        game.Quit();
        damage();

        game.Launch();
        EXPECT_LE(Game().CurInstanceData().stageStarLevel, StarLevelHelper::GetTopStarLevel(0));
        EXPECT_EQ(game.log.TakeErrors("Star level beyond the table"), 1);
        game.Quit();
    }
}

// The second pass: each kind of damage given to every file in the data folder at once, and to the files of features
// that a short game leaves unwritten. The game must start, play and save; every file of the store and the preferences
// must give way to its backup where the damage can be told, and the backup must outlast the next save.
namespace second_pass {

bool IsSidecar(std::string_view name) {
    return name.ends_with(".bak") || name.ends_with(".tmp") || name.ends_with(".corrupt") || name.ends_with(".old") ||
           name.ends_with(".new");
}

// The file store names its files in Base64, which has no dots.
bool IsStored(std::string_view name) { return name.find('.') == std::string_view::npos; }

std::string Inside(std::string_view name, const std::string& bytes) {
    if (!IsStored(name)) return bytes;
    try {
        return FileIOUtil::DecodeFromBase64(Encoding::WithoutByteOrderMark(bytes));
    } catch (const std::exception&) {
        return bytes;
    }
}
std::string Outside(std::string_view name, std::string_view text) {
    if (!IsStored(name)) return std::string(text);
    return std::string(Encoding::BYTE_ORDER_MARK) + FileIOUtil::EncodeToBase64(text);
}

// Each leaf of the document as `change` makes it, and each key as `rename` makes it.
Json Rewritten(const Json& value, const std::function<Json(const Json&)>& change,
               const std::function<std::string(const std::string&)>& rename) {
    if (value.is_object()) {
        Json object = Json::object();
        for (const auto& [key, member] : value.items()) object[rename(key)] = Rewritten(member, change, rename);
        return object;
    }
    if (value.is_array()) {
        Json array = Json::array();
        for (const Json& element : value) array.push_back(Rewritten(element, change, rename));
        return array;
    }
    return change(value);
}

std::string Same(const std::string& key) { return key; }

std::string FirstBitFlipped(std::string key) {
    if (!key.empty()) key.front() ^= 0x01;
    return key;
}

// A folder that was left in a file's place stays there.
std::optional<std::string> ReadIfFile(const fs::path& file) {
    try {
        return Files::Read(file);
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

// Numbers, and texts that hold one, become `number`, in the form that each had.
std::function<Json(const Json&)> Numbers(int64_t number) {
    return [number](const Json& leaf) {
        if (leaf.is_number()) return Json(number);
        if (leaf.is_string() && ParseDouble(leaf.get<std::string>())) return Json(std::to_string(number));
        return leaf;
    };
}

using Change = std::function<void(const fs::path& file)>;

Change OfText(std::function<std::string(std::string_view name, const std::string& text)> change) {
    return [change](const fs::path& file) {
        const std::string name = file.filename();
        const std::string bytes = Files::Read(file).value_or("");
        Files::WriteSynced(file, Outside(name, change(name, Inside(name, bytes))));
    };
}

Change OfDocument(std::function<Json(const Json&)> change, std::function<std::string(const std::string&)> rename) {
    return OfText([change, rename](std::string_view, const std::string& text) {
        const std::optional<Json> document = ParseJson(text);
        return document ? JsonText(Rewritten(*document, change, rename)) : text;
    });
}

struct Kind {
    const char* name;
    Change apply;
    // Whether the files of the store, the wallets' and jewels' among them, and the preferences can tell it from what
    // the game writes, and so give way to their backups. The document takes numbers out of range as the nearest that
    // the game can hold.
    bool storeTells, currenciesTell, preferencesTell;
};

constexpr int DEEP = 100'000;

const Kind KINDS[] = {
    {"not JSON", OfText([](std::string_view, const std::string&) { return std::string("not JSON {"); }), true, true,
     true},
    {"of the wrong shape", OfText([](std::string_view, const std::string&) { return std::string("[[1,2],[3]]"); }),
     true, true, true},
    {"amounts out of range", OfDocument(Numbers(-5), Same), false, true, false},
    {"huge numbers", OfDocument(Numbers(2'147'483'648), Same), false, true, false},
    {"a named pipe",
     [](const fs::path& file) {
         fs::remove(file);
         mkfifo(file.c_str(), 0600);
     },
     true, true, true},
    {"a folder",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_directory(file);
     },
     true, true, true},
    {"a link to an endless device",
     [](const fs::path& file) {
         fs::remove(file);
         fs::create_symlink("/dev/zero", file);
     },
     true, true, true},
    {"huge and sparse", [](const fs::path& file) { fs::resize_file(file, Files::MAX_READ_BYTES + 1); }, true, true,
     true},
    {"nested deeply", OfText([](std::string_view, const std::string&) {
         return "{\"a\":" + std::string(DEEP, '[') + std::string(DEEP, ']') + "}";
     }),
     true, true, true},
    {"with unknown keys in place of known ones", OfDocument([](const Json& leaf) { return leaf; }, FirstBitFlipped),
     true, true, true},
    {"with a flipped bit",
     [](const fs::path& file) {
         std::string bytes = Files::Read(file).value_or("");
         if (!bytes.empty()) bytes[bytes.size() / 2] ^= 0x10;
         Files::WriteSynced(file, bytes);
     },
     false, false, false},
};

}  // namespace second_pass

TEST_F(HostileFiles, EveryFileThatTheGameReadsOrAppendsSurvivesEachKindOfDamage) {
    using namespace second_pass;
    PlayAndSave();
    // What a longer game writes besides, each as an empty document of its kind.
    game.LaunchWithoutScene();
    for (const char* name : {"qc_q_rem_qd_n", "qc_q_ic_qd_n", "StaffRoomManager", "RouletteManager",
                             "SalesChallengeManager", "RenovationUpgradeManager", "kq_s_aioh", "qc_q_gqm_qd_1000"})
        FileIOUtil::Save(name, "{}");
    FileSaveUtil::Save("vrn_ft_di", "{}");
    FileWriter::Current().Finish();
    game.Kill();
    for (const char* name : {"purchases.json", "saves.journal"}) Files::WriteSynced(game.DataFolder() / name, "{}");

    std::map<std::string, std::string> saved;
    for (const fs::directory_entry& entry : fs::directory_iterator(game.DataFolder()))
        saved[entry.path().filename()] = Files::Read(entry.path()).value();
    const auto restore = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(game.DataFolder())) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : saved) Files::WriteSynced(game.DataFolder() / name, bytes);
    };

    const auto stored = [](std::string_view fileName) { return FileIOUtil::EncodeToBase64(fileName); };
    constexpr int SAVED_COUNT = 7;
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        restore();
        std::map<std::string, std::optional<std::string>> damaged;
        for (const auto& [name, bytes] : saved) {
            if (IsSidecar(name)) continue;
            kind.apply(game.DataFolder() / name);
            damaged[name] = ReadIfFile(game.DataFolder() / name);
        }

        game.Launch();
        if (kind.preferencesTell) ExpectTheSameGame();
        if (kind.currenciesTell) ExpectTheSameSaves(saved, kind.storeTells);
        EXPECT_TRUE(game.Eventually([&] { return game.CanSteer(); }));
        Game().CurInstanceData().sellPackageCount = SAVED_COUNT;
        const std::string stage = std::to_string(Game().StageId());
        Game().Saves().SaveInstanceData(true);
        game.Quit();
        game.log.TakeErrors();
        // The saves land, whatever stood in the place of a file or of the journal of the saves.
        const std::optional<std::string> document = ReadIfFile(game.DataFolder() / stored(SaveDocument::FILE_NAME));
        EXPECT_EQ(
            JsonGet<int>(
                JsonMember(
                    ParseJson(Inside(stored(SaveDocument::FILE_NAME), document.value_or(""))).value_or(Json::object()),
                    stage),
                "sellPackageCount"),
            SAVED_COUNT);
        // No damaged copy has been rotated over a backup.
        const auto isCurrencies = [](std::string_view name) {
            return name == FileIOUtil::EncodeToBase64(SaveKeeper::SAVE_MONEY_FILE_NAME) ||
                   name == FileIOUtil::EncodeToBase64(SaveKeeper::SAVE_JEWEL_TOKEN_FILE_NAME);
        };
        for (const auto& [name, copy] : damaged) {
            const bool tells = name == "preferences.json" ? kind.preferencesTell
                               : isCurrencies(name)       ? kind.currenciesTell
                                                          : kind.storeTells;
            if (tells && copy && copy != saved.at(name) && saved.contains(name + ".bak"))
                EXPECT_NE(ReadIfFile(game.DataFolder() / (name + ".bak")), copy) << name;
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(game.DataFolder())) fs::remove_all(entry.path());
}

}  // namespace

namespace {

// The remote values named on the command line: what is not an object of them is refused with a line that says why.
TEST(HostileRemoteValues, WhatIsNoObjectOfValuesIsRefusedInALine) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "remote.json";
    const std::pair<std::string, std::string> cases[] = {
        {"not JSON {", "is not valid JSON"},
        {"[1, 2]", "is not a JSON object"},
        {"{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "nests too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        Files::WriteSynced(file, text);
        try {
            DesktopRemoteConfig config(file);
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
    fs::resize_file(file, Files::MAX_READ_BYTES + 1);
    EXPECT_THROW(DesktopRemoteConfig config(file), std::runtime_error);
}

}  // namespace
