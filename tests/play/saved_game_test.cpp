/*
 * Plays sessions of the game back to back and checks what the stored files and preferences bring
 * into the next one. A session ends by Relaunch, Quit or Kill, and what was stored before that
 * point is all that the next can start from. The fixture also works on the files directly: it
 * damages them, compares their bytes, or writes them in a launch callback before the game loads.
 * Errors that a test provokes are taken out of the log by their text, often with an exact count.
 * The last test runs without a game and calls the reconciler on plain lists.
 */
#include <fstream>

#include "engine/io/file_writer.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "features/progression/star_level_helper.h"
#include "game/flow/flow_progress.h"
#include "game/flow/flow_reconciler.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "save/files/file_io_util.h"
#include "save/save_keeper.h"
#include "save/save_load_failure_state.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/customers/dining/table.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/service/counter_node.h"
#include "world/workers/worker.h"
#include "world/zones/table_area.h"

namespace {

using Ints = std::vector<int>;

class SavedGame : public Play {
protected:
    // The suffix is added after the encoding, so ".bak" and ".corrupt" stay readable at the end of
    // an encoded name.
    std::filesystem::path PathOf(std::string_view file, std::string_view suffix = {}) const {
        return game.DataFolder() / FileIOUtil::EncodeToBase64(file).append(suffix);
    }
    // Opening the stream truncates the file, and the temporary closes it at the end of the
    // statement, so the next launch finds nothing but this text.
    void Garble(std::string_view suffix) { std::ofstream(PathOf(SaveDocument::FILE_NAME, suffix)) << "#garbled#"; }

    // What the store holds of the document and the currencies.
    std::vector<std::optional<std::string>> StoredBytes() const {
        return {Files::Read(PathOf(SaveDocument::FILE_NAME)), Files::Read(PathOf(SaveKeeper::SAVE_MONEY_FILE_NAME)),
                Files::Read(PathOf(SaveKeeper::SAVE_JEWEL_TOKEN_FILE_NAME))};
    }

    // A save that has reached the disk, which a later one no longer replaces.
    static void SaveWithPackagesSold(int count) {
        Game().CurInstanceData().sellPackageCount = count;
        Game().Saves().SaveInstanceData();
        FileWriter::Current().Finish();
    }

    // Unlike Garble, this goes through the game's own file helper, so the loader gets a readable
    // document with odd contents.
    static void WriteDocument(std::string text) { FileIOUtil::Save(SaveDocument::FILE_NAME, std::move(text)); }
};

TEST_F(SavedGame, TheStageComesBackAsItWasLeft) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().WithMoney(70).WithWorkers(2));
    {
        // The block ends the life of these references before Relaunch; the same objects are looked
        // up afresh afterwards.
        const StageObjectLists& objects = Game().Objects();
        Counter& counter = *objects.zoneCounters[0].at(0);
        counter.node->SetGrade(1);
        counter.node->SetType(2);
        counter.SetItemCount(EFoodType::Type1, 5);
        counter.moneyArea->SetMoneyCount(33);
        objects.zoneTables[0].at(0)->SetGarbage(GarbageType::Garbage01);
        objects.zoneTables[0].at(0)->SetGarbageCount(3);
        objects.zoneTableAreas[0].at(1)->SetPrice({{ItemType::Money, 7}});
        CurPlayer().CreateItem(counter.itemTypes.at(0));
        CurPlayer().CreateItem(ItemType::EmptyCup);
    }
    const Vec3 start = CurPlayer().transform->Position();
    game.HoldKey(Key::W, 0.3f);
    game.RunFor(0.2f);
    const Vec3 position = CurPlayer().transform->Position();
    // Without a real move, the position check at the end would also pass for a player put back at
    // the start.
    ASSERT_GT(distance(position, start), 0.3f);
    const Ints flowIndices = Game().Flow().stageFlowIndex;

    // The test asks for no save, so the state has to be stored by the game itself by the time it
    // closes.
    game.Relaunch();

    const StageObjectLists& objects = Game().Objects();
    const Counter& counter = *objects.zoneCounters[0].at(0);
    EXPECT_EQ(Game().Wallets().Money(), 70);
    EXPECT_EQ(Game().Flow().stageFlowIndex, flowIndices);
    EXPECT_EQ(counter.node->grade, 1);
    EXPECT_EQ(counter.node->GetNodeType(), 2);
    EXPECT_EQ(counter.StackCount(EFoodType::Type1), 5);
    EXPECT_EQ(counter.moneyArea->MoneyCountForData(), 33);
    EXPECT_EQ(objects.zoneTables[0].at(0)->cupCount, 3);
    EXPECT_EQ(objects.zoneTableAreas[0].at(1)->RemainingMoneyCost(), 7);
    EXPECT_FALSE(objects.zoneTableAreas[0].at(1)->IsBuilt());
    EXPECT_EQ(CurPlayer().ItemCount(), 2);
    EXPECT_LT(distance(CurPlayer().transform->Position(), position), 0.05f);
    EXPECT_EQ(Game().Levels().zoneWorkerCount[0], 2);
    // The level record alone could say 2 with nobody at work, so the active workers in the zone
    // are counted too.
    EXPECT_EQ(std::ranges::count_if(Game().curStage->zoneWorkers[0].workers,
                                    [](const Ref<Worker>& worker) { return worker->gameObject->ActiveSelf(); }),
              2);
}

TEST_F(SavedGame, TheGuideGoesOnFromItsStep) {
    game.Launch(saves::OpenForBusiness());
    // Past this step, a guide that began again from the start would show a different index.
    game.RunUntil([] { return Guides().guideIndex > ToInt(GuideStep::Wait_Customer); }, 60);
    const int step = Guides().guideIndex;
    game.Relaunch();
    EXPECT_EQ(Guides().guideIndex, step);
    EXPECT_TRUE(Guides().CurrentGuide());
}

TEST_F(SavedGame, AFacilityThatCannotBeReadKeepsItsPlaceAndTheRestIsSaved) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    Counter& counter = *Game().Objects().zoneCounters[0].at(0);
    // Held here so that the node outlives the cleared field and can be put back right after the
    // save, before another frame runs.
    const Ref<CounterNode> node = counter.node;
    counter.node = {};
    CurPlayer().CreateItem(ItemType::EmptyCup);
    Game().Saves().SaveInstanceData();
    counter.node = node;

    const InstanceSaveData& record = Game().CurInstanceData();
    // Entry i belongs to counter i. Leaving out the unreadable counter would shift the grades of
    // those behind it, so it is stored as not built.
    EXPECT_EQ(record.zoneCounterGrade[0].size(), Game().Objects().zoneCounters[0].size());
    EXPECT_EQ(record.zoneCounterGrade[0].at(0), Node::NOT_BUILT);
    EXPECT_EQ(record.playerItems, std::vector{ItemType::EmptyCup});
    EXPECT_GE(game.log.TakeErrors("[GameManager.SaveInstanceData]"), 1);
}

TEST_F(SavedGame, PickUpsAreSavedASecondLaterAndAQuietMinuteIsSavedToo) {
    game.Launch(saves::FirstTableOnOffer());
    Game().CurInstanceData().sellPackageCount = 1;
    Game().Saves().RequestPickupSave();
    game.RunFor(0.7f);
    // A second request must not restart the wait. The first falls due at 1.0 s and the run ends at
    // 1.2 s; counted from this one it would be due at 1.7 s, and Kill would lose it.
    Game().Saves().RequestPickupSave();
    game.RunFor(0.5f);
    game.Kill();
    game.Launch();
    EXPECT_EQ(Game().CurInstanceData().sellPackageCount, 1);

    Game().CurInstanceData().sellPackageCount = 2;
    game.frameSeconds = 0.25f;
    game.RunFor(SaveKeeper::SAVE_INTERVAL + 2);
    // Set after the first interval has run out, so it takes another periodic save to store it.
    Preferences::SetInt("Marker", 1);
    game.RunFor(SaveKeeper::SAVE_INTERVAL + 2);
    game.Kill();
    game.Launch();
    EXPECT_EQ(Game().CurInstanceData().sellPackageCount, 2);
    EXPECT_EQ(Preferences::GetInt("Marker"), 1);
}

TEST_F(SavedGame, AGarbledDocumentFallsBackAndWithoutABackupIsLeftAloneUntilTheThirdLaunch) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(25));
    SaveWithPackagesSold(1);
    // Each save is finished before the next, so the document holds 2 and its backup 1. That is why
    // the garbled document comes back as 1.
    SaveWithPackagesSold(2);
    game.Kill();
    Garble("");
    game.Launch();
    EXPECT_EQ(Game().CurInstanceData().sellPackageCount, 1);

    game.Quit();
    Garble("");
    Garble(".bak");
    const auto damaged = StoredBytes();
    // Two failed launches in a row must leave all three files byte for byte as they were, even
    // though money and jewels are earned and the game is quit normally.
    for (int launch = 0; launch < 2; ++launch) {
        game.Launch();
        EXPECT_EQ(game.log.TakeErrors("세이브 로드 실패. 세이브 파일 귀인: True"), 1);
        EXPECT_TRUE(Game().curPlayer);
        Game().Wallets().AddMoneyWithSave(5);
        Game().Wallets().AddJewel(5);
        game.Quit();
        game.log.TakeErrors("[FileIOUtil");
        EXPECT_EQ(StoredBytes(), damaged);
    }

    game.Launch();
    EXPECT_EQ(game.log.TakeErrors("세이브 격리 여부: True"), 1);
    EXPECT_TRUE(Files::Exists(PathOf(SaveDocument::FILE_NAME, ".corrupt")));
    // The money file was never garbled, and the 5 earned in each of the two failed launches was
    // not stored: 25, not 35.
    EXPECT_EQ(Game().Wallets().Money(), 25);
    SaveWithPackagesSold(3);
    game.Relaunch();
    EXPECT_EQ(Game().CurInstanceData().sellPackageCount, 3);
}

TEST_F(SavedGame, OddGlobalValuesAndABrokenEventStageDoNotBlockSaving) {
    game.Launch([] {
        WriteDocument(R"({"1000": {"zoneNodeGrade": "1"}})");
        // Wallet 0 must take its 40 from "Money_0" alone: neither the bare key nor "Money_00" may
        // replace it or add to it.
        FileIOUtil::Save(SaveKeeper::SAVE_MONEY_FILE_NAME, R"({"Money": "1", "Money_0": "40", "Money_00": "2"})");
        Preferences::SetString("Skin_rvViewCount", "5_1;5_2;x");
        Preferences::SetInt("StageIndex", 4321);
    });

    EXPECT_EQ(game.log.TakeErrors("stageId=1000") + game.log.TakeErrors("stageId: 1000"), 2);
    EXPECT_FALSE(SaveLoadFailureState::IsLoadFailed());
    EXPECT_EQ(Game().StageId(), 0);
    EXPECT_EQ(Game().Wallets().Money(), 40);
    // Of the two entries for 5 the count ends as 2, not 1 or 3, and the malformed "x" does not
    // stop the load.
    EXPECT_EQ(Game().Saves().skinRvCount.At(5), 2);
}

TEST_F(SavedGame, ASaveFromBeforeTheDocumentIsTakenOver) {
    game.Launch([] {
        Preferences::SetInt("Money_0", 30);
        Preferences::SetInt("Money", 45);
        Preferences::SetInt("Jewel", 12);
        Preferences::SetInt("Stage_0_progressIndex", 1);
        Preferences::SetFloat("Stage_0_stageProgress", 1);
        Preferences::SetInt("Stage_0_playerMaxCountLevel", 2);
    });
    // The second launch shows that the takeover was stored and does not pay its rewards twice.
    game.Relaunch();

    // Star levels reached through the takeover pay jewels as well, so the 12 old ones are joined
    // by the reward of each level from 1 up to the current one.
    int levelJewels = 0;
    for (int level = 1; level <= Game().CurInstanceData().stageStarLevel; ++level)
        levelJewels += StarLevelHelper::GetCurrencyReward(0, level)[1].value;
    EXPECT_EQ(Game().Wallets().Jewel(), 12 + levelJewels);
    EXPECT_GE(Game().Wallets().Money(), 45);
    EXPECT_FALSE(Preferences::HasKey("Money"));
    EXPECT_EQ(Game().CurInstanceData().playerMaxCountLevel, 2);
    for (const Ref<TableArea>& pad : Game().Objects().zoneTableAreas[0]) EXPECT_TRUE(pad->IsBuilt()) << pad->Name();
}

TEST_F(SavedGame, StepsThatNoLongerFitAreDealtOutAgainAndMoveTheGuide) {
    game.Launch(saves::StepsDone(3));

    // These checks describe one consistent state: three steps done, the first table built, the
    // counter still to come and the guide waiting at it.
    EXPECT_EQ(Game().Flow().stageFlowIndex.at(0), 3);
    EXPECT_TRUE(Guides().IsAt(GuideStep::Create_Counter));
    EXPECT_EQ(Game().Objects().zoneMoneyAreas[0].at(0)->MoneyCountForData(), 0);
    EXPECT_TRUE(Game().Objects().zoneTableAreas[0].at(0)->IsBuilt());
    EXPECT_EQ(Game().Objects().zoneCounters[0].at(0)->node->grade, Node::NOT_BUILT);
    EXPECT_EQ(Game().Wallets().Money(), 0);
}

TEST_F(SavedGame, AnotherStageIsReconciledInTheBackground) {
    game.Launch([] { WriteDocument(R"({"1": {"stageFlowIndex": "10000", "stageStarLevel": "99"}})"); });
    game.Kill();
    game.Launch();

    const InstanceSaveData& record = *Game().Saves().GetInstanceData(1);
    // The 10000 steps piled on the first entry must be spread over several, reaching the last one.
    EXPECT_GT(record.stageFlowIndex.size(), 1u);
    EXPECT_GT(record.stageFlowIndex.back(), 0);
    EXPECT_LT(record.stageFlowIndex.front(), 10000);
    EXPECT_LT(record.stageStarLevel, 99);
    EXPECT_EQ(game.log.TakeErrors("Star level beyond the table"), 1);
    // Working out stage 1 must not leave its Stage object in the scene beside the one being
    // played.
    EXPECT_EQ(FindObjectsOfType<Stage>(true).size(), 1u);
}

TEST_F(SavedGame, ExtremeNumbersInARecordAreSurvived) {
    game.Launch(saves::OpenForBusiness());
    // Saving first gives the record's lists their real lengths, so the fill below has entries to
    // overwrite.
    Game().Saves().SaveInstanceData();
    InstanceSaveData& record = Game().CurInstanceData();
    for (auto* lists : {&record.zoneNodeGrade, &record.zoneTableGrade, &record.zoneCounterFoodCount1,
                        &record.zoneCoffeeMachinesIngredientCount, &record.zoneMoneyAreaMoneyCount}) {
        std::ranges::fill((*lists)[0], INT_MAX);
    }
    record.playerItems = {ItemType::Total, ItemType::Money};
    // Saves the record as it stands. SaveInstanceData would gather the values from the scene again
    // and wipe out the extremes.
    record.Save();
    game.Kill();

    game.Launch();
    game.RunFor(1);
    Game().Saves().SaveInstanceData();

    EXPECT_EQ(CurPlayer().ItemCount(), 0);
}

TEST(FlowIndices, AreDealtOutInFlowOrderWhenTheyDoNotFit) {
    const Ints lengths{5, 8, 4};
    const auto isChanged = [&](Ints saved) {
        InstanceSaveData record;
        record.stageFlowIndex = std::move(saved);
        return FlowReconciler::IsStageFlowChanged(lengths, record);
    };
    EXPECT_FALSE(isChanged({}));
    // Each entry is within its length, and the surplus 9 has no length to break. A 0 before a 4 is
    // accepted too.
    EXPECT_FALSE(isChanged({5, 0, 4, 9}));
    EXPECT_TRUE(isChanged({3, 2}));
    // 9 exceeds the second length of 8.
    EXPECT_TRUE(isChanged({3, 9, 2}));
    // 14 fills 5 and then 8, which leaves 1 for the last.
    EXPECT_EQ(FlowReconciler::DistributeStageFlowIndex(lengths, 14), (Ints{5, 8, 1}));
}

}  // namespace
