#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/staff/staff.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "save/files/file_io_util.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/stage/stage_data.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "world/upgrades/expand_condition_manager.h"

using Statics::StaffRoomData;
using testing::ElementsAre;

namespace {

constexpr char STAFF_ROOM[] = R"({"AB_DRAW": "2"})";

std::shared_ptr<StaffRoomInst> Member(int stageId, int position) {
    return StaffRoomData::GetStageStaff(stageId, position);
}

std::optional<Json> StaffRoomFile() {
    std::string failure;
    return ParseJson(FileIOUtil::Load(StaffRoomManager::FILE_NAME, true, true, false, true, failure));
}

void Store(std::string_view json) { FileIOUtil::Save(StaffRoomManager::FILE_NAME, std::string(json)); }

// "1;1;0;0" for a stage of four with the first two given.
std::string List(std::vector<int> first, int count) {
    first.resize(count, 0);
    std::string text;
    for (size_t i = 0; i < first.size(); ++i) text += (i ? ";" : "") + std::to_string(first[i]);
    return text;
}

class StaffRoom : public Play {
protected:
    void SetUp() override { game.SetRemoteConfig(STAFF_ROOM); }

    static void Hire(int stageId, int position) { StaffRoomManager::StageStaffUnlock(stageId, position, true, false); }
};

}  // namespace

TEST_F(StaffRoom, HiresAndLevelsSurviveARelaunchInTheirFile) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    Hire(0, 1);
    for (int i = 0; i < 4; ++i) StaffRoomManager::StageStaffLevelUp(Member(0, 0));
    StaffRoomManager::StageStaffLevelUp(Member(0, 1));

    const int count = StaffRoomData::GetStageStaffCount(0);
    const std::optional<Json> file = StaffRoomFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(JsonGet<std::string>(*file, "KEY_STAFF_UNLOCK_0"), List({1, 1}, count));
    EXPECT_EQ(JsonGet<std::string>(*file, "KEY_STAFF_LEVEL_0"), List({4, 1}, count));
    const int stages = Game().stageManager->StageCount();
    EXPECT_EQ(JsonGet<std::string>(*file, "KEY_STAFF_UNLOCK_" + std::to_string(stages - 1), "none"),
              List({}, StaffRoomData::GetStageStaffCount(stages - 1)))
        << "every stage has its entries, padded to its staff";

    game.Relaunch();

    EXPECT_TRUE(Member(0, 0)->IsUnlock());
    EXPECT_TRUE(Member(0, 1)->IsUnlock());
    EXPECT_FALSE(Member(0, 2)->IsUnlock());
    EXPECT_EQ(Member(0, 0)->Level(), 4);
    EXPECT_EQ(Member(0, 1)->Level(), 1);
    EXPECT_TRUE(StaffRoomManager::IsStageExistStaff(0));
    EXPECT_FALSE(StaffRoomManager::IsStageExistStaff(1));
}

TEST_F(StaffRoom, ReadsWhatItCanOfADamagedFileAndKeepsTheRest) {
    game.Launch([] {
        saves::AllBuilt()();
        Store(R"({"KEY_STAFF_UNLOCK_0": "1;0;x", "KEY_STAFF_LEVEL_0": "99;-1;2", "KEY_STAFF_LEVEL_2": "",
                  "KEY_STAFF_UNLOCK_y": "1;1", "OTHER": "1"})");
    });

    EXPECT_TRUE(Member(0, 0)->IsUnlock());
    EXPECT_FALSE(Member(0, 1)->IsUnlock());
    EXPECT_FALSE(Member(0, 2)->IsUnlock()) << "an unreadable entry is not hired";
    EXPECT_EQ(Member(0, 0)->Level(), Member(0, 0)->MaxLevel()) << "a level beyond the top is the top";
    EXPECT_EQ(Member(0, 1)->Level(), Member(0, 1)->FirstLevel()) << "a negative level changes nothing";
    EXPECT_EQ(Member(0, 2)->Level(), 2);
    EXPECT_THAT(StaffRoomManager::StaffLevel()[2], ElementsAre(0));
    EXPECT_THAT(StaffRoomManager::StaffUnlock()[0], ElementsAre(1, 0, 0));
}

TEST_F(StaffRoom, ACorruptFileGivesWayToItsBackup) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    ASSERT_TRUE(StaffRoomFile()) << "the first save is written before the second replaces it";
    Hire(0, 1);
    ASSERT_TRUE(StaffRoomFile());
    Files::Replace(Files::DataPath(FileIOUtil::EncodeToBase64(StaffRoomManager::FILE_NAME)), "\xEF\xBB\xBFgarbage");

    game.Relaunch();

    EXPECT_EQ(game.log.TakeErrors("backup loaded"), 1);
    EXPECT_TRUE(Member(0, 0)->IsUnlock()) << "the backup holds the first hire";
}

TEST_F(StaffRoom, OtherVariantsNeitherReadTheFileNorWatchTheWallets) {
    for (const char* variant : {R"({"AB_DRAW": "0"})", R"({"AB_DRAW": "1"})"}) {
        SCOPED_TRACE(variant);
        game.SetRemoteConfig(variant);
        game.Launch([] {
            saves::AllBuilt()();
            Store(R"({"KEY_STAFF_UNLOCK_0": "1;1"})");
        });
        EXPECT_FALSE(Member(0, 0)->IsUnlock());
        EXPECT_EQ(StaffRoomManager::StaffUnlock().Count(), 0);
        game.Quit();
    }
}

TEST_F(StaffRoom, TheRedDotFollowsTheNextHireOnly) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    Hire(0, 1);
    const auto next = Member(0, 2);
    ASSERT_EQ(next->UnlockCostType(), ECurrencyType::Money);
    const int price = next->UnlockCostValue() * Game().CurStageData()->money_unit;

    Game().Wallets().SetMoney(price);
    EXPECT_TRUE(Hud().Screens().IsHrRoomRedDotShown());
    Game().Wallets().SetMoney(price - 1);
    EXPECT_FALSE(Hud().Screens().IsHrRoomRedDotShown());
    Game().Wallets().SetJewel(10'000);
    EXPECT_FALSE(Hud().Screens().IsHrRoomRedDotShown()) << "a later member that jewels would pay for does not count";

    for (int position = 2; position < StaffRoomData::GetStageStaffCount(0); ++position) Hire(0, position);
    Game().Wallets().SetMoney(1'000'000);
    EXPECT_FALSE(Hud().Screens().IsHrRoomRedDotShown());
}

// The first stage's expansion asks for three workers, whom the staff room hires where the office does not.
TEST_F(StaffRoom, HiredStaffCountTowardsTheFirstStagesExpansion) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    for (int position = 0; position < 3; ++position) {
        EXPECT_FALSE(ExpandConditionManager::IsMeetCondition(0, Zone::Zone_1));
        Hire(0, position);
    }
    EXPECT_TRUE(ExpandConditionManager::IsMeetCondition(0, Zone::Zone_1));
}

TEST_F(StaffRoom, TheIncomeIsThatOfTheHiredAtTheirLevels) {
    game.Launch(saves::AllBuilt());
    EXPECT_EQ(StaffRoomManager::GetTotalIncome(0), 0);
    Hire(0, 0);
    Hire(0, 2);
    const int before = StaffRoomManager::GetTotalIncome(0);
    EXPECT_EQ(before, Member(0, 0)->Income() + Member(0, 2)->Income());
    for (int i = 0; i < 3; ++i) StaffRoomManager::StageStaffLevelUp(Member(0, 2));
    EXPECT_EQ(StaffRoomManager::GetTotalIncome(0),
              before + Statics::StaffRoomUpgradeData::GetLevelTotalData(Member(0, 2)->Grade(), 3).income);
    EXPECT_GT(StaffRoomManager::GetTotalIncome(0), before);
}

TEST_F(StaffRoom, AManagerPackHiresTheBoughtStaffOfItsStages) {
    game.Launch(saves::AllBuilt());
    StaffRoomManager::PurchaseManagerPack1();
    game.RunFor(1);
    for (int stageId = 0; stageId < 4; ++stageId) {
        SCOPED_TRACE(stageId);
        const auto bought = StaffRoomData::GetStageInAppStaff(stageId);
        ASSERT_TRUE(bought);
        EXPECT_EQ(bought->IsUnlock(), stageId < 3);
    }
    game.Relaunch();
    EXPECT_TRUE(StaffRoomData::GetStageInAppStaff(2)->IsUnlock());
}

TEST_F(StaffRoom, ClearingKeepsOnlyTheBoughtStaff) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    StaffRoomManager::StageStaffLevelUp(Member(0, 0));
    StaffRoomManager::StageInAppStaffUnlock(0, true);

    StaffRoomManager::ClearStaff();

    EXPECT_FALSE(Member(0, 0)->IsUnlock());
    EXPECT_EQ(Member(0, 0)->Level(), Member(0, 0)->FirstLevel());
    EXPECT_TRUE(StaffRoomData::GetStageInAppStaff(0)->IsUnlock());
}

TEST_F(StaffRoom, LevelLabelsReadAndColourByTheirBand) {
    game.Launch(saves::OpenForBusiness());
    const Ref<TextLabel> label = TextLabel::CreateInWorld("Level", Game().transform, {200, 60});
    struct Case {
        int level;
        const char* text;
        const char* color;
    };
    for (const Case& c : {Case{0, "LV.1", "#5A5A5A"}, Case{3, "LV.4", "#5A5A5A"}, Case{4, "LV.5", "#AF9530"},
                          Case{26, "LV.27", "#EA4A4A"}, Case{29, "LV.30", "#FF7003"}, Case{30, "LV.MAX", "#FF7003"}}) {
        SCOPED_TRACE(c.level);
        StaffRoomManager::SetLevelText(c.level, label);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->color, Common::Helper::HexColor(c.color));
    }
}

namespace {

class StaffRoomScreen : public StaffRoom {
protected:
    Ref<StaffRoomView> Open() {
        Hud().Popups().Open(EPopupView::STAFF_ROOM, 0, true);
        game.RunFor(0.5f);
        return StaffRoomManager::StaffRoom();
    }
    static Ref<StaffRoomForm> Card(const Ref<StaffRoomView>& room, int position) {
        return room->GetStaffRoomForm(position);
    }
};

}  // namespace

TEST_F(StaffRoomScreen, ListsTheManagerFirstAndHiresInOrder) {
    game.Launch(saves::AllBuilt().WithMoney(100'000).WithJewels(0));
    const Ref<StaffRoomView> room = Open();
    const int count = StaffRoomData::GetStageStaffCount(0);
    ASSERT_EQ(room->StaffPoolCount(), count);
    EXPECT_EQ(Card(room, count - 1)->transform->SiblingIndex(), 0) << "the manager heads the list";
    EXPECT_TRUE(Card(room, count - 1)->objManagerMark->ActiveSelf());
    EXPECT_FALSE(Card(room, count - 2)->objNextArrow->ActiveSelf()) << "the last card has nothing below it";
    EXPECT_EQ(room->FirstStaffForm(), Card(room, 0));

    game.Tap(Card(room, 0)->unlockFreeButton);
    game.RunUntil([&] { return !room->unlockTransition; });
    EXPECT_TRUE(Member(0, 0)->IsUnlock());
    EXPECT_FALSE(Card(room, 0)->objUnlock->ActiveSelf());
    EXPECT_EQ(Card(room, 0)->txtLevel->Text(), "LV.1");
    EXPECT_TRUE(room->staffBodies.at(0)->ActiveSelf()) << "the new hire sits down in the room";

    // The next one can be paid for now; the one after it cannot yet, and a press on it charges nothing.
    EXPECT_TRUE(Card(room, 1)->unlockCostCurrencyButton->gameObject->ActiveSelf());
    EXPECT_TRUE(Card(room, 2)->unlockCostCurrencyDisableButton->gameObject->ActiveSelf());
    EXPECT_FALSE(Card(room, 2)->unlockCostCurrencyButton->gameObject->ActiveSelf());
    const int money = game.Money();
    game.Tap(Card(room, 2)->unlockCostCurrencyDisableButton);
    EXPECT_EQ(game.Money(), money);
    EXPECT_FALSE(Member(0, 2)->IsUnlock());

    game.Tap(Card(room, 1)->unlockCostCurrencyButton);
    game.RunUntil([&] { return !room->unlockTransition; });
    EXPECT_TRUE(Member(0, 1)->IsUnlock());
    EXPECT_EQ(game.Money(), money - Member(0, 1)->UnlockCostValue() * Game().CurStageData()->money_unit);
    EXPECT_TRUE(Card(room, 2)->unlockCostCurrencyButton->gameObject->ActiveSelf()) << "its successor opens";
}

TEST_F(StaffRoomScreen, LevelsUpForMoneyOrAnAdUpToTheTop) {
    game.Launch(saves::AllBuilt().WithMoney(1'000'000).WithJewels(0));
    Hire(0, 0);
    const Ref<StaffRoomView> room = Open();
    const Ref<StaffRoomForm> card = Card(room, 0);

    game.Tap(card->upgradeCostCurrencyButton);
    EXPECT_EQ(Member(0, 0)->Level(), 1);
    EXPECT_EQ(card->txtLevel->Text(), "LV.2");
    EXPECT_THAT(StaffRoomManager::LevelUpStaffList(), ElementsAre(0));
    EXPECT_EQ(card->upgradeADCurrencyButton->CurrencyType(), ECurrencyType::AD) << "without jewels, an ad";

    game.Tap(card->upgradeADCurrencyButton);
    game.WatchAd();
    EXPECT_EQ(Member(0, 0)->Level(), 2);

    while (Member(0, 0)->Level() < Member(0, 0)->MaxLevel()) game.Tap(card->upgradeCostCurrencyButton);
    EXPECT_TRUE(card->upgradeMaxButton->ActiveSelf());
    EXPECT_FALSE(card->upgradeCostCurrencyButton->gameObject->ActiveSelf());
    EXPECT_EQ(card->txtLevel->Text(), "LV.MAX");
    game.Relaunch();
    EXPECT_EQ(Member(0, 0)->Level(), Member(0, 0)->MaxLevel());
}

TEST_F(StaffRoomScreen, PipsFollowTheRotationOfTheLevels) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    const Ref<StaffRoomView> room = Open();
    const Ref<StaffRoomForm> card = Card(room, 0);
    const auto filled = [&](const std::vector<Ref<Image>>& pips) {
        return std::ranges::count_if(pips,
                                     [&](const Ref<Image>& pip) { return pip->color == card->colorAbilityFirst; });
    };
    const auto shown = [](const std::vector<Ref<Image>>& pips) {
        return std::ranges::count_if(pips, [](const Ref<Image>& pip) { return pip->gameObject->ActiveSelf(); });
    };
    struct Case {
        int level, speed, capacity, income;
        // Which stat's marker pulses.
        const std::vector<Ref<Image>> StaffRoomForm::* next;
    };
    for (const Case& c : {Case{0, 0, 0, 0, &StaffRoomForm::speedNextAbilityImages},
                          Case{1, 1, 0, 0, &StaffRoomForm::capacityNextAbilityImages},
                          Case{2, 1, 1, 0, &StaffRoomForm::incomeNextAbilityImages},
                          Case{4, 2, 1, 1, &StaffRoomForm::capacityNextAbilityImages}}) {
        SCOPED_TRACE(c.level);
        Member(0, 0)->SetLevel(c.level);
        card->UpdateInfo();
        EXPECT_EQ(filled(card->speedAbilityImages), c.speed);
        EXPECT_EQ(filled(card->capacityAbilityImages), c.capacity);
        EXPECT_EQ(filled(card->incomeAbilityImages), c.income);
        EXPECT_EQ(shown((*card).*c.next), 1);
    }
    // Past the first row of pips the second layer lays over it.
    Member(0, 0)->SetLevel(17);
    card->UpdateInfo();
    EXPECT_EQ(shown(card->speedAbilitySecondImages), 1);
    EXPECT_FALSE(card->speedAbilityImages[0]->IsEnabled());
    EXPECT_EQ(shown(card->incomeNextAbilityImages), 1);
}

TEST_F(StaffRoomScreen, HiredStaffWalkOntoTheStageWhenTheRoomCloses) {
    game.Launch(saves::AllBuilt().WithMoney(100'000));
    game.Tap(Hud().Screens().hrRoomButton);
    game.RunUntil([] { return StaffRoomManager::StaffRoom()->gameObject->ActiveSelf(); });
    const Ref<StaffRoomView> room = StaffRoomManager::StaffRoom();
    game.Tap(Card(room, 0)->unlockFreeButton);
    game.RunUntil([&] { return !room->unlockTransition; });

    game.Tap(room->btnClose);
    const Ref<Staff> body = Game().curStage->staffs.at(0);
    game.RunUntil([&] { return body->gameObject->ActiveSelf() && !body->WaitSpawn(); }, 10);
    EXPECT_EQ(body->GetStaffRoomInst(), Member(0, 0));
    EXPECT_FALSE(Game().curStage->staffs.at(1)->gameObject->ActiveSelf()) << "only the hired come";
    game.Relaunch();
    game.RunUntil([] { return Game().curStage->staffs.at(0)->gameObject->ActiveSelf(); }, 10);
}
