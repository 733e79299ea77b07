
/*
 * Checks how a stage record becomes a JSON entry and is read back, and how values under older
 * preference keys are taken over. Filler gives a Record varied contents, and Read and
 * ReadOlderKeys run the loading steps in order, both ending in UpgradeLoadedRecord, so the tests
 * compare finished records. Preferences and the document file are shared state that a test writes
 * first and then reads through the loading functions. The expected literals pin the stored text
 * itself, so a change of format shows up even if writing and reading still agree with each other.
 */
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "save/files/file_io_util.h"
#include "save/format/document_entry.h"
#include "save/format/older_keys.h"
#include "save/format/record_fields.h"
#include "save/format/record_upgrade.h"
#include "save/save_document.h"
#include "save/save_load_failure_state.h"
#include "support/engine/engine_test.h"

namespace {

using namespace SaveFormat;
using Ints = Record::Ints;
using enum ItemType;

// Gives every value of a record contents of its own, so that two fields that share a key or a member show up.
struct Filler {
    int next = 2;

    void Fill(int& value) { value = next++; }
    void Fill(float& value) { value = 37.5f; }
    void Fill(bool& value) { value = true; }
    // Commas, a sign and a point also occur in lists and numbers, so a string field has to come
    // back uncut.
    void Fill(std::string& text) { text = std::to_string(next++) + ",-0.5,3"; }
    // The remainder keeps the value below ItemType::Total however far the counter has run.
    void Fill(ItemType& kind) { kind = ItemType(next++ % ToInt(ItemType::Total)); }
    void Fill(GarbageType& kind) { kind = GarbageType(next++ % 4); }
    void Fill(OrderedMap<Zone, bool>& flags) { flags = {{Zone::Zone_2, true}, {Zone::Zone_1, false}}; }
    // A count of zero is an entry too and has to survive the round trip.
    void Fill(Record::ItemCounts& counts) { counts = {{Coke1, next++}, {Money, 0}}; }
    template <class T>
    void Fill(OrderedMap<int, T>& map) {
        for (const int key : {7, 4}) Fill(map[key]);
    }
    template <class T>
    void Fill(std::vector<T>& list) {
        // emplace_back returns the new element, which the overload for its type fills in place. A
        // list of lists thus recurses and, with the counter at 2, becomes {{2, 3}, {4, 5}}.
        for (int i = 0; i < 2; ++i) Fill(list.emplace_back());
    }

    template <class T>
    void Fill(const Single<T>& field, Record& record) {
        Fill(record.*field.value);
    }
    template <class T>
    void Fill(const Zoned<T>& field, Record& record) {
        for (T& value : record.*field.values) Fill(value);
    }
};

// One Filler runs through all fields, so its counter goes on from field to field instead of
// starting again at 2.
Record FullRecord() {
    Record record;
    Filler filler;
    ForEachField([&](const auto& field) { filler.Fill(field, record); });
    return record;
}

// Runs the loading steps for a document entry: the stage-wide older keys, then the entry, then the
// upgrade, which sees what both have left in the record.
Record Read(std::string_view entryText) {
    Record record;
    ReadStageWideKeys(record);
    ReadEntry(ParseJson(entryText).value(), record);
    UpgradeLoadedRecord(record);
    return record;
}

Record ReadOlderKeys(int stageId) {
    Record record;
    // The id has to be set before loading, since the older keys carry it in their names, as in
    // Stage_3_workerCount.
    record.stageId = stageId;
    PreferencesLoad(record);
    UpgradeLoadedRecord(record);
    return record;
}

void SetTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [key, text] : texts) Preferences::SetString(key, text);
}

using SaveFormatTest = EngineTest;

TEST_F(SaveFormatTest, EveryFieldSurvivesTheDocumentFile) {
    const Record record = FullRecord();
    SaveDocument written;
    // Stage 1003 is set, then 0, then 1003 again with the full record. The file still has to begin
    // with 1003, so setting an entry again replaces it where it stands.
    written.SetEntry(1003, WriteEntry(Record(), 0));
    written.SetEntry(0, WriteEntry(Record(), 0));
    written.SetEntry(1003, WriteEntry(record, 0));
    written.Store();

    // A second document object starts without the entries set above, so what it returns has come
    // from the file.
    SaveDocument loaded;
    ASSERT_TRUE(loaded.EnsureLoaded());
    EXPECT_TRUE(Read(JsonText(loaded.Entry(1003).value())) == record);
    EXPECT_TRUE(FileIOUtil::Load("InstanceSaveData").starts_with(R"({"1003":{"stageId":)"));
}

TEST_F(SaveFormatTest, ValuesKeepTheirStoredForms) {
    Record record;
    // A third of 100 is stored with seven significant digits, as 33.33333.
    record.stageProgress = 100 / 3.f;
    // The empty list in the middle is written as 0, so the third table's types stay third.
    record.zoneTableType[0] = {{1, 2}, {}, {3}};
    record.zoneMachineType[1] = {{4, {1, 2}}, {7, {}}};
    // A zone's counter food counts share one key as an array of three texts; this member is the
    // middle one.
    record.zoneCounterFoodCount2[1] = {4, 5};
    record.districtAreaCostCount = {{{Money, 500}}, {}, {{Money, 20}, {Zerazo1, 3}}};
    record.sellFoodCount = {{Zerazo1, 2}, {Coke1, 1}};
    record.stageZone = {{Zone::Zone_1, true}, {Zone::Zone_2, false}};

    // The play time is rounded up to a whole number: 61.2 is stored as 62.
    const Json entry = WriteEntry(record, 61.2f);

    // The total is pinned, so a field added to the entry or dropped from it needs a change here
    // too.
    EXPECT_EQ(entry.size(), 69u);
    const std::pair<const char*, const char*> members[] = {
        {"playTime", R"("62")"},
        {"stageProgress", R"("33.33333")"},
        {"isRewardNewStage", R"("False")"},
        {"zoneTableType", R"({"Zone_1":"1,2;0;3","Zone_2":""})"},
        {"zoneMachineType", R"({"Zone_1":"","Zone_2":"4_1,2;7_0"})"},
        {"zoneCounterFoodCount", R"({"Zone_1":["","",""],"Zone_2":["","4;5",""]})"},
        {"districtAreaCostCount", R"("Money_500;;Money_20,Zerazo1_3")"},
        {"sellFoodCount", R"("Zerazo1_2;Coke1_1")"},
        {"playerItemCount", R"("Money_0")"},
        {"stageZone", R"("Zone_1,True;Zone_2,False")"},
    };
    for (const auto& [key, text] : members) EXPECT_EQ(JsonText(entry.at(key)), text) << key;
}

TEST_F(SaveFormatTest, UnreadableItemsKeepTheOthersInPlace) {
    const Record record = Read(R"({
        "stageStarExp": "12.9", "stageStarLevel": "1e99", "stageProgress": "nan", "stageFlowIndex": "3;x;5",
        "zoneTableGarbage": {"Zone_1": "Garbage02;Soup;99;0"}, "playerItems": "Coke1;Soup;-4;2",
        "zoneMachineGrade": {"Zone_1": "4_2;x"}, "restRoomAreaCostCount": "Money_1,Soup_2,Money_3,Coke1;;Jewel_4"})");

    // Numbers are cut to the range and kind of their field: 12.9 loses its fraction, 1e99 stops at
    // INT_MAX and nan becomes 0.
    EXPECT_EQ(record.stageStarExp, 12);
    EXPECT_EQ(record.stageStarLevel, INT_MAX);
    EXPECT_EQ(record.stageProgress, 0);
    // The unreadable x becomes 0 instead of vanishing, because the position in the list is what
    // ties a value to its owner.
    EXPECT_EQ(record.stageFlowIndex, (Ints{3, 0, 5}));
    EXPECT_EQ(record.zoneTableGarbage[0],
              (std::vector{GarbageType::Garbage02, GarbageType::Total, GarbageType::Total, GarbageType::Garbage01}));
    // This list has no positions to keep, so the unknown name and the negative number are dropped,
    // while the plain number 2 is read as Zerazo1.
    EXPECT_EQ(record.playerItems, (std::vector{Coke1, Zerazo1}));
    // The item x has no key of its own. It is the second item and ends up under key 1 with grade
    // -1.
    EXPECT_EQ(record.zoneMachineGrade[0], (Record::MachineGrades{{4, 2}, {1, -1}}));
    // Within one cost list the unknown Soup, the repeated Money and Coke1 without a count are
    // dropped; the first Money stays. The empty list between the semicolons keeps its place.
    EXPECT_EQ(record.restRoomAreaCostCount, (Record::CostList{{{Money, 1}}, {}, {{Jewel, 4}}}));
    EXPECT_TRUE(record.zoneTablePurchasedType[0].empty());
}

TEST_F(SaveFormatTest, AnEntryOfTheWrongShapeIsRefused) {
    // In turn: an entry that is no object, a text in place of the zones, a text in place of a
    // zone's array, and a flag without its value. Unlike a single unreadable number, these throw.
    for (const char* entry : {R"("text")", R"({"zoneNodeGrade": "1;2"})",
                              R"({"zoneCounterFoodCount": {"Zone_1": "1"}})", R"({"stageZone": "Zone_1,True;x"})"}) {
        EXPECT_ANY_THROW(Read(entry)) << entry;
    }
}

TEST_F(SaveFormatTest, ASingleTypeBelongsToTheFacilitysGrade) {
    const Record record = Read(R"({
        "zoneCounterGrade": {"Zone_1": "2;1;2000000000"}, "zoneCounterType": {"Zone_1": "3;1,2;1"},
        "zoneCounterPurchasedType": {"Zone_1": "3"},
        "zoneMachineGrade": {"Zone_2": "0_2"}, "zoneMachineType": {"Zone_2": "0_4"}})");

    // A lone type is moved to the index of the facility's grade, with zeros before it: grade 2 and
    // type 3 give {0, 0, 3}. A list of several types, as for the next counter, is taken as it
    // stands.
    EXPECT_EQ(record.zoneCounterType[0][0], (Ints{0, 0, 3}));
    EXPECT_EQ(record.zoneCounterType[0][1], (Ints{1, 2}));
    // Padding up to a grade of two billion would exhaust the memory, so the length has to stay
    // bounded.
    EXPECT_LT(record.zoneCounterType[0][2].size(), 1000u);
    EXPECT_EQ(record.zoneCounterPurchasedType[0][0], Ints{3});
    EXPECT_EQ(record.zoneMachineType[1].At(0), (Ints{0, 0, 4}));
}

TEST_F(SaveFormatTest, StageWideKeysJoinTheFirstZoneOnReadingAndOnlyRaiseItOnWriting) {
    SetTexts({{"Stage_0_nodeGrade", "3;4;7"}, {"Stage_0_createAreaCostCount", "Money_40,Jewel_2;Money_9"}});
    Record record = Read(R"({"zoneNodeGrade": {"Zone_1": "5;1", "Zone_2": "1"},
                             "zoneCreateAreaCostCount": {"Zone_1": "Money_100"}})");
    // The larger grade wins at each position: {5, 1} and {3, 4, 7} give {5, 4, 7}. The second zone
    // is left alone.
    EXPECT_EQ(record.zoneNodeGrade, (Record::PerZone<Ints>{{{5, 4, 7}, {1}}}));
    EXPECT_EQ(record.zoneCreateAreaCostCount[0], (Record::CostList{{{Money, 40}, {Jewel, 2}}, {{Money, 9}}}));

    record.zoneNodeGrade[0] = {0, 6};
    record.zoneCreateAreaCostCount[0] = {{{Money, 10}}, {}};
    FoldOlderFields(record);
    // On writing, grades are raised but the list does not grow: {0, 6} becomes {3, 6}, and the
    // stage-wide 7 is not appended.
    EXPECT_EQ(record.zoneNodeGrade[0], (Ints{3, 6}));
    // The lower Money cost of 10 stays and the absent Jewel is added, but an empty cost list
    // remains empty.
    EXPECT_EQ(record.zoneCreateAreaCostCount[0], (Record::CostList{{{Money, 10}, {Jewel, 2}}, {}}));
}

TEST_F(SaveFormatTest, OlderKeysLoadAndAreAllDeletedAgain) {
    SetTexts({{"Stage_3_lastConnectTime", "05/01/2024 13:45:10"},
              {"Stage_3_Zone_2_counterItemCount2", "6;7"},
              {"Stage_3_Zone_1_tableGrade", "3"},
              {"Stage_3_Zone_1_tableType", "2"},
              {"Stage_3_playerItemCount", "Zerazo1_2,Coke1_1"},
              {"Stage_3_districtAreaCostCount", "Money_5"},
              {"Stage_3_stageExpandDic", "Zone_1, true"},
              {"Stage_3_expandStageHRUpgradeOpenAreaCostCount", "Money_1"}});
    Preferences::SetFloat("Stage_3_stageProgress", 0.375f);
    Preferences::SetInt("Stage_3_stagePrestigeStarLevel", 2);
    Preferences::SetInt("Stage_3_workerCount", 3);
    Preferences::SetInt("Stage_3_Zone_1_workerCount", 1);

    const Record record = ReadOlderKeys(3);
    // The older date text puts the month first, so 05/01 is the first of May.
    EXPECT_EQ(record.lastConnectTime, DateTime(2024, 5, 1, 13, 45, 10));
    // The older key holds a fraction: 0.375 is 37.5 percent, rounded to 38.
    EXPECT_EQ(record.stageProgress, 38);
    EXPECT_EQ(record.zoneCounterFoodCount2[1], (Ints{6, 7}));
    EXPECT_EQ(record.zoneTableType[0], (Record::TypeLists{{0, 0, 0, 2}}));
    EXPECT_EQ(record.playerItemCount, (Record::ItemCounts{{Zerazo1, 2}, {Coke1, 1}}));
    // The stage-wide count of 3 outweighs the first zone's own 1, and the second zone gets none.
    EXPECT_EQ(record.zoneWorkerCount, (Record::PerZone<int>{3, 0}));
    EXPECT_TRUE(record.stageZone.At(Zone::Zone_1));
    // The stage may well not be played, and so not be saved, before the next launch.
    EXPECT_TRUE(ReadOlderKeys(3) == record);

    PreferencesDelete(3);
    Record untouched;
    untouched.stageId = 3;
    // Equality with a bare record shows that no deleted key still feeds a field. It also needs the
    // upgrade to leave default values unchanged.
    EXPECT_TRUE(ReadOlderKeys(3) == untouched);
    EXPECT_FALSE(Preferences::HasKey("Stage_3_expandStageHRUpgradeOpenAreaCostCount"));
}

TEST_F(SaveFormatTest, AFailedLoadBlocksSavingOnlyWhenThereIsADocumentAndCountsOnlyWhenItIsToBlame) {
    using namespace SaveLoadFailureState;
    // No document has been stored yet, so there is nothing that saving could overwrite and the
    // mark has no effect.
    MarkLoadFailed(true);
    EXPECT_FALSE(IsLoadFailed());

    SaveDocument().Store();
    for (const bool blamed : {false, false, true}) MarkLoadFailed(blamed);
    EXPECT_TRUE(IsLoadFailed());
    // The failure has to be remembered beyond the running state, since recovery is asked for only
    // after the restart.
    Restart();
    EXPECT_TRUE(TryRecoverFromPreviousLoadFailure());
    EXPECT_TRUE(FileIOUtil::FileExist(SaveDocument::FILE_NAME));
    // Of the three marks only the last one carried blame, so the count stands at 1.
    EXPECT_EQ(Preferences::GetInt("SaveLoadFailCount"), 1);
}

}  // namespace
