// The whole game on a disk that fails, and on data files that something else has damaged.
#include <gmock/gmock.h>

#include "engine/io/encoding.h"
#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "save/files/file_io_util.h"
#include "save/instance_save_data.h"
#include "save/save_document.h"
#include "save/save_keeper.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/player/player.h"

namespace fs = std::filesystem;

namespace {

using Folder = std::map<std::string, std::string>;

Folder Snapshot(const fs::path& folder) {
    Folder files;
    // A writer's draft may come and go while the folder is read.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        if (auto bytes = Files::Read(entry.path())) files[entry.path().filename()] = std::move(*bytes);
    }
    return files;
}

void Restore(const fs::path& folder, const Folder& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) Files::WriteSynced(folder / name, bytes);
}

bool IsSidecar(std::string_view name) {
    return name.ends_with(".bak") || name.ends_with(".tmp") || name.ends_with(".corrupt");
}
// The store names its files in Base64, which has no dots; the other files are plain JSON or lines of it.
bool IsPlain(std::string_view name) {
    if (IsSidecar(name)) name.remove_suffix(name.size() - name.rfind('.'));
    return name.find('.') != std::string_view::npos;
}
bool IsStoreMain(std::string_view name) { return !IsPlain(name) && !IsSidecar(name); }

// The text inside a file of the store or of the preferences, and back.
std::string Inside(std::string_view name, std::string_view bytes) {
    if (IsPlain(name)) return std::string(bytes);
    return FileIOUtil::DecodeFromBase64(Encoding::WithoutByteOrderMark(bytes));
}
std::string Outside(std::string_view name, std::string_view text) {
    if (IsPlain(name)) return std::string(text);
    return std::string(Encoding::BYTE_ORDER_MARK) + FileIOUtil::EncodeToBase64(text);
}

// Every value of the document replaced by what `change` makes of it.
Json Mutated(Json value, const std::function<Json(const Json&)>& change) {
    if (value.is_structured()) {
        for (auto& member : value) member = Mutated(member, change);
        return value;
    }
    return change(value);
}

Json WrongType(const Json& value) {
    if (value.is_string()) return value.get<std::string>().size() % 2 ? Json(7) : Json::array({1, "x"});
    if (value.is_number()) return Json("many");
    return Json::object({{"x", nullptr}});
}

Json Extreme(const Json& value) {
    static int turn = 0;
    const Json extremes[] = {Json(std::numeric_limits<int64_t>::max()),
                             Json(std::numeric_limits<int64_t>::min()),
                             Json(1e308),
                             Json(-1e308),
                             Json(-1),
                             Json("99999999999999999999;-99999999999;1e40")};
    return value.is_null() ? value : extremes[turn++ % std::size(extremes)];
}

struct Damage {
    const char* name;
    std::function<std::string(std::string_view fileName, const std::string& bytes)> apply;
    // Whether a file of the store is left without valid JSON.
    bool breaksJson;
};

std::string Structured(std::string_view fileName, const std::string& bytes, Json (*change)(const Json&)) {
    const auto document = ParseJson(Inside(fileName, bytes));
    return document ? Outside(fileName, JsonText(Mutated(*document, change))) : bytes;
}

const Damage DAMAGES[] = {
    {"truncated", [](std::string_view, const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }, true},
    {"emptied", [](std::string_view, const std::string&) { return std::string(); }, true},
    {"garbled",
     [](std::string_view, std::string bytes) {
         for (size_t at = 3; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
         return bytes;
     },
     true},
    {"given wrong types",
     [](std::string_view name, const std::string& bytes) { return Structured(name, bytes, WrongType); }, false},
    {"given extreme numbers",
     [](std::string_view name, const std::string& bytes) { return Structured(name, bytes, Extreme); }, false},
};

class DamagedData : public Play {
protected:
    // A stage that has been played and saved twice, so that each file of the store has a backup.
    void PlayAndSave() {
        game.Launch(saves::OpenForBusiness().WithMoney(300).WithJewels(5));
        for (int save = 0; save < 2; ++save) {
            game.HoldKey(save ? Key::S : Key::W, 1);
            Game().CurInstanceData().sellPackageCount = save + 1;
            Game().Saves().SaveInstanceData(true);
        }
        game.Quit();
    }

    // The game starts, lets the player walk and can save; an error that the damage explains is allowed.
    void ExpectPlayable() {
        game.Launch();
        game.RunUntil([&] { return game.CanSteer(); });
        const Vec3 start = CurPlayer().transform->Position();
        game.HoldKey(Key::W, 1);
        EXPECT_NE(CurPlayer().transform->Position(), start);
        Game().Saves().SaveInstanceData(true);
        game.Quit();
        game.log.TakeErrors();
    }
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// One damage at a time, so that the five run side by side.
class EachDamage : public DamagedData, public testing::WithParamInterface<Damage> {};

TEST_P(EachDamage, ToEachFileIsSurvivedAndABrokenStoreFileGivesWayToItsBackup) {
    const Damage& damage = GetParam();
    PlayAndSave();
    const Folder saved = Snapshot(game.DataFolder());
    ASSERT_GE(std::ranges::count_if(saved, [](const auto& file) { return file.first.ends_with(".bak"); }), 3);

    int launches = 0;
    for (const auto& [name, bytes] : saved) {
        ++launches;
        SCOPED_TRACE(name);
        Folder damaged = saved;
        damaged[name] = damage.apply(name, bytes);
        Restore(game.DataFolder(), damaged);

        game.Launch();
        const Folder loaded = Snapshot(game.DataFolder());
        if (damage.breaksJson && IsStoreMain(name) && saved.contains(name + ".bak")) {
            // Loaded into the live name, and kept as the backup by any save since.
            const std::string& backup = saved.at(name + ".bak");
            EXPECT_TRUE(loaded.contains(name) && loaded.at(name) == backup ||
                        loaded.contains(name + ".bak") && loaded.at(name + ".bak") == backup);
        }
        game.Quit();
        game.log.TakeErrors();
        ExpectPlayable();
    }
    RecordProperty("damaged_launches", launches);
}

INSTANTIATE_TEST_SUITE_P(DamagedData, EachDamage, testing::ValuesIn(DAMAGES), [](const auto& info) {
    // "given wrong types" is GivenWrongTypes.
    std::string name;
    bool startsAWord = true;
    for (const char c : std::string_view(info.param.name)) {
        if (c != ' ') name += startsAWord ? static_cast<char>(std::toupper(c)) : c;
        startsAWord = c == ' ';
    }
    return name;
});

// Text that parses but is not what its reader needs is damage as well: it must not be loaded, nor pushed over the
// backup by the next save.
TEST_F(DamagedData, AFileOfTheWrongShapeGivesWayToItsBackup) {
    PlayAndSave();
    const Folder saved = Snapshot(game.DataFolder());
    const auto stored = [&](std::string_view fileName) { return FileIOUtil::EncodeToBase64(fileName); };
    const std::string document = stored(SaveDocument::FILE_NAME), wallets = stored(SaveKeeper::SAVE_MONEY_FILE_NAME),
                      jewels = stored(SaveKeeper::SAVE_JEWEL_TOKEN_FILE_NAME);
    const auto countIn = [&](const std::string& copy) {
        const Json stages = ParseJson(Inside(copy, saved.at(copy))).value();
        return JsonGet<int>(JsonMember(stages, "0"), "sellPackageCount");
    };
    const std::pair<std::string, std::string> damages[] = {
        {document, R"({"0":[1,2]})"},
        {wallets, R"({"Money_0":[1,2]})"},
        {wallets, R"({"Money_0":"NaN"})"},
        {wallets, R"({"Money_0":"Infinity"})"},
        {wallets, R"({"jewel":"5"})"},
        // Amounts that the game cannot hold, and a key with a flipped bit in place of one that it always writes.
        {wallets, R"({"Money_0":"-5"})"},
        {wallets, R"({"Money_0":"2147483648"})"},
        {wallets, R"({"Mondy_0":"300"})"},
        {jewels, R"({"jewel":"-5","token":"0","granted":[]})"},
        {jewels, R"({"jewel":"99999999999","token":"0","granted":[]})"},
        {jewels, R"({"jewel":"5","toen":"0","granted":[]})"},
        {document, R"({"0":{"stageStarLevel":"0","sellPackageCount":"1","rellPackageCount":"2"}})"},
    };
    for (const auto& [name, text] : damages) {
        SCOPED_TRACE(text);
        Folder damaged = saved;
        damaged[name] = Outside(name, text);
        Restore(game.DataFolder(), damaged);

        game.Launch();
        EXPECT_EQ(Game().CurInstanceData().sellPackageCount, countIn(name == document ? document + ".bak" : document));
        EXPECT_EQ(game.Money(), 300);
        EXPECT_EQ(Game().Wallets().jewel, 5);
        EXPECT_EQ(game.log.TakeErrors("File damaged, backup loaded."), 1);
        Game().Saves().SaveInstanceData(true);
        game.Quit();
        EXPECT_NE(Snapshot(game.DataFolder()).at(name + ".bak"), damaged[name]);
    }
}

// Jewel files from before tokens have none and are whole; a token of the wrong type is damage.
TEST_F(DamagedData, AJewelFileWithoutTokensIsWholeAndOneWithABrokenTokenGivesWayToItsBackup) {
    PlayAndSave();
    const std::string jewels = FileIOUtil::EncodeToBase64(SaveKeeper::SAVE_JEWEL_TOKEN_FILE_NAME);
    Folder folder = Snapshot(game.DataFolder());
    folder[jewels + ".bak"] = Outside(jewels, R"({"jewel":"3","token":"2"})");
    const std::tuple<std::string, int, int, int> cases[] = {
        {R"({"jewel":"7"})", 7, 0, 0},
        {R"({"jewel":"7","token":[2]})", 3, 2, 1},
        {R"({"token":"9"})", 3, 2, 1},
    };
    for (const auto& [text, jewel, token, damage] : cases) {
        SCOPED_TRACE(text);
        folder[jewels] = Outside(jewels, text);
        Restore(game.DataFolder(), folder);
        game.Launch();
        EXPECT_EQ(Game().Wallets().jewel, jewel);
        EXPECT_EQ(Game().Wallets().token, token);
        EXPECT_EQ(game.log.TakeErrors("File damaged, backup loaded."), damage);
        game.Quit();
    }
}

// The next copy of each file of the store leads to a device that refuses it, as a full or failing disk would; that of
// each other file cannot be made at all. Logs are appended to in place and are left out.
void BreakTheDisk(const fs::path& folder, const char* device) {
    for (const auto& [name, bytes] : Snapshot(folder)) {
        if (IsStoreMain(name)) fs::create_symlink(device, folder / (name + ".tmp"));
        if (name.ends_with(".json")) fs::create_directory(folder / (name + ".new"));
    }
}

// The names of the files that are not as they were, logs aside. A backup may have become a copy of its file.
std::vector<std::string> Changed(const Folder& before, const Folder& after) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : before) {
        if (name.ends_with(".jsonl") || (after.contains(name) && after.at(name) == bytes)) continue;
        const std::string live = name.substr(0, name.size() - std::string_view(".bak").size());
        if (name.ends_with(".bak") && after.contains(name) && after.contains(live) && after.at(name) == after.at(live))
            continue;
        names.push_back(name);
    }
    return names;
}

void MendTheDisk(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_symlink() || entry.is_directory()) fs::remove(entry.path());
    }
}

TEST_F(DamagedData, AFullOrFailingDiskLeavesTheGamePlayableAndItsFilesWholeAndSavingResumes) {
    for (const char* device : {"/dev/full", "/proc/version"}) {
        SCOPED_TRACE(device);
        game.Launch(saves::OpenForBusiness().WithMoney(300));
        Game().Saves().SaveInstanceData(true);
        FileWriter::Current().Finish();
        const Folder before = Snapshot(game.DataFolder());
        BreakTheDisk(game.DataFolder(), device);

        Game().CurInstanceData().sellPackageCount = 7;
        Game().Wallets().SetJewel(9);
        game.HoldKey(Key::W, 1);
        Game().Saves().SaveInstanceData(true);
        game.LoseFocus();
        game.RegainFocus();
        EXPECT_GT(game.log.TakeErrors("[FileIOUtil.Save] 파일 저장 실패"), 0);
        // Whatever else was being written then says so, and nothing else goes wrong.
        game.log.TakeErrors("filesystem error");
        EXPECT_FALSE(game.log.HasErrors());
        EXPECT_THAT(Changed(before, Snapshot(game.DataFolder())), testing::IsEmpty());
        EXPECT_TRUE(game.CanSteer());

        MendTheDisk(game.DataFolder());
        game.RunFor(2);
        Game().Saves().SaveInstanceData(true);
        game.Kill();
        game.Launch();
        EXPECT_EQ(Game().CurInstanceData().sellPackageCount, 7);
        EXPECT_EQ(Game().Wallets().jewel, 9);
        game.Quit();
    }
}

}  // namespace
