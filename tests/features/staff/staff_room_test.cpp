/*
 * Plays the staff room from its save file up to its screen, its tutorial lead and the packs that
 * sell its managers. Tests act through the static StaffRoomManager or by tapping cards, then read
 * the result back from StaffRoomData, the file or the cards, often again after a relaunch. Members
 * are addressed by stage and position; positions give the order of hiring, and the first stage's
 * bought manager comes last. The remote config decides whether the room runs at all, so it has to
 * be set before the launch. Three fixtures build on this: the plain room, the opened screen and
 * the shop with its packs.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/iap_product_item_view.h"
#include "features/shop/in_app_product_registration.h"
#include "features/staff/collection/staff_skin.h"
#include "features/staff/staff.h"
#include "features/staff/staff_room/staff_pack_popup_view.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_entry.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "save/files/file_io_util.h"
#include "save/instance_save_data.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/staff_skin_storage.h"
#include "support/play.h"
#include "support/saves.h"
#include "support/shop_play.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/transition_manager.h"
#include "world/upgrades/expand_condition_manager.h"

using Statics::StaffRoomData;
using testing::ElementsAre;

namespace {

// The variant under which the staff room runs. Tests about the other variants put "0" or "1" in
// its place before they launch.
constexpr char STAFF_ROOM[] = R"({"AB_DRAW": "2"})";

// Looks the member up afresh on each call, so it can be used on both sides of a relaunch without
// keeping an instance from the earlier run.
std::shared_ptr<StaffRoomInst> Member(int stageId, int position) {
    return StaffRoomData::GetStageStaff(stageId, position);
}

// Gives no value when the text does not parse, and the test of the other variants relies on
// getting none where the room has never saved. The failure text is dropped, since callers only ask
// whether there is a readable file.
std::optional<Json> StaffRoomFile() {
    std::string failure;
    return ParseJson(FileIOUtil::Load(StaffRoomManager::FILE_NAME, true, true, false, true, failure));
}

// Writes raw text under the room's own file name, so a test can plant content that the game itself
// would not write. It has to run before the game loads, which is why it is called inside Launch's
// preparation.
void Store(std::string_view json) { FileIOUtil::Save(StaffRoomManager::FILE_NAME, std::string(json)); }

// "1;1;0;0" for a stage of four with the first two given.
std::string List(std::vector<int> first, int count) {
    // resize pads with zeros, so List({1}, 3) gives "1;0;0" and List({}, 2) gives "0;0". It would
    // also cut a list longer than count.
    first.resize(count, 0);
    std::string text;
    for (size_t i = 0; i < first.size(); ++i) text += (i ? ";" : "") + std::to_string(first[i]);
    return text;
}

class StaffRoom : public Play {
protected:
    void SetUp() override { game.SetRemoteConfig(STAFF_ROOM); }

    // Hires through the manager without opening the room or tapping a card, so a test can set up
    // its staff before the screen exists.
    static void Hire(int stageId, int position) { StaffRoomManager::StageStaffUnlock(stageId, position, true, false); }
};

}  // namespace

TEST_F(StaffRoom, HiresAndLevelsSurviveARelaunchInTheirFile) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    Hire(0, 1);
    // The two members end at different levels, 4 and 1, so values stored under the wrong position
    // would show.
    for (int i = 0; i < 4; ++i) StaffRoomManager::StageStaffLevelUp(Member(0, 0));
    StaffRoomManager::StageStaffLevelUp(Member(0, 1));

    const int count = StaffRoomData::GetStageStaffCount(0);
    const std::optional<Json> file = StaffRoomFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(JsonGet<std::string>(*file, "KEY_STAFF_UNLOCK_0"), List({1, 1}, count));
    EXPECT_EQ(JsonGet<std::string>(*file, "KEY_STAFF_LEVEL_0"), List({4, 1}, count));
    // The last stage stands for those in which nobody was hired. The fallback "none" makes a
    // missing key fail, as it can never equal a row of zeros.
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
    // A stage counts as having staff through its hires, not through having entries in the file,
    // which the second stage has too.
    EXPECT_TRUE(StaffRoomManager::IsStageExistStaff(0));
    EXPECT_FALSE(StaffRoomManager::IsStageExistStaff(1));
}

TEST_F(StaffRoom, ReadsWhatItCanOfADamagedFileAndKeepsTheRest) {
    game.Launch([] {
        // AllBuilt() returns a callable, which is run first so that the planted file is written on
        // top of the prepared save and is the one the launch finds.
        saves::AllBuilt()();
        Store(R"({"KEY_STAFF_UNLOCK_0": "1;0;x", "KEY_STAFF_LEVEL_0": "99;-1;2", "KEY_STAFF_LEVEL_2": "",
                  "KEY_STAFF_UNLOCK_y": "1;1", "OTHER": "1"})");
    });

    // The entries are read one by one: "1;0;x" hires the first member only, and "99;-1;2" gives
    // the top level, the first level and 2. One bad entry does not cost its neighbours theirs.
    EXPECT_TRUE(Member(0, 0)->IsUnlock());
    EXPECT_FALSE(Member(0, 1)->IsUnlock());
    EXPECT_FALSE(Member(0, 2)->IsUnlock()) << "an unreadable entry is not hired";
    EXPECT_EQ(Member(0, 0)->Level(), Member(0, 0)->MaxLevel()) << "a level beyond the top is the top";
    EXPECT_EQ(Member(0, 1)->Level(), Member(0, 1)->FirstLevel()) << "a negative level changes nothing";
    // The level is kept although the third member is not hired, as the two lists are read
    // independently.
    EXPECT_EQ(Member(0, 2)->Level(), 2);
    EXPECT_THAT(StaffRoomManager::StaffLevel()[2], ElementsAre(0));
    // The unreadable third entry has become a 0 in the list that the manager holds.
    EXPECT_THAT(StaffRoomManager::StaffUnlock()[0], ElementsAre(1, 0, 0));
}

// The backup lags one save behind. After two hires the file holds both and the backup only the
// first, so nothing is claimed about the second member after the relaunch.
TEST_F(StaffRoom, ACorruptFileGivesWayToItsBackup) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    ASSERT_TRUE(StaffRoomFile()) << "the first save is written before the second replaces it";
    Hire(0, 1);
    ASSERT_TRUE(StaffRoomFile());
    // Written straight to the file's path, past the normal save, so that the good backup is not
    // replaced along with it. On disk the file goes by its encoded name.
    Files::Replace(Files::DataPath(FileIOUtil::EncodeToBase64(StaffRoomManager::FILE_NAME)), "\xEF\xBB\xBFgarbage");

    game.Relaunch();

    // Falling back must be reported, and only once.
    EXPECT_EQ(game.log.TakeErrors("backup loaded"), 1);
    EXPECT_TRUE(Member(0, 0)->IsUnlock()) << "the backup holds the first hire";
}

TEST_F(StaffRoom, OtherVariantsNeitherReadTheFileNorWatchTheWallets) {
    for (const char* variant : {R"({"AB_DRAW": "0"})", R"({"AB_DRAW": "1"})"}) {
        SCOPED_TRACE(variant);
        game.SetRemoteConfig(variant);
        game.Launch([] {
            saves::AllBuilt()();
            // Were this file read, it would hire the first two members, so their absence shows
            // that it was passed over.
            Store(R"({"KEY_STAFF_UNLOCK_0": "1;1"})");
        });
        EXPECT_FALSE(Member(0, 0)->IsUnlock());
        EXPECT_EQ(StaffRoomManager::StaffUnlock().Count(), 0);
        // The next round launches with another config on the same driver, so this game has to end
        // first.
        game.Quit();
    }
}

TEST_F(StaffRoom, TheRedDotFollowsTheNextHireOnly) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    Hire(0, 1);
    const auto next = Member(0, 2);
    // The test works by moving the money balance, so it needs a third member who is paid for in
    // money.
    ASSERT_EQ(next->UnlockCostType(), ECurrencyType::Money);
    // The stored cost counts in the stage's money unit: a value of 5 with a unit of 100 would make
    // a price of 500.
    const int price = next->UnlockCostValue() * Game().CurStageData()->money_unit;

    // The price itself is enough and one less is not, which pins the comparison to the boundary.
    Game().Wallets().SetMoney(price);
    EXPECT_TRUE(Hud().Screens().IsHrRoomRedDotShown());
    Game().Wallets().SetMoney(price - 1);
    EXPECT_FALSE(Hud().Screens().IsHrRoomRedDotShown());
    Game().Wallets().SetJewel(10'000);
    EXPECT_FALSE(Hud().Screens().IsHrRoomRedDotShown()) << "a later member that jewels would pay for does not count";

    // With everybody hired there is no next hire, so no amount of money may light the dot.
    for (int position = 2; position < StaffRoomData::GetStageStaffCount(0); ++position) Hire(0, position);
    Game().Wallets().SetMoney(1'000'000);
    EXPECT_FALSE(Hud().Screens().IsHrRoomRedDotShown());
}

// A level's money is held from the moment that the level is gained and comes into sight at its claim: until then it
// hires nobody, so the dot promises no hire for it.
TEST_F(StaffRoom, TheRedDotCountsOnlyTheMoneyInSight) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    Hire(0, 0);
    Hire(0, 1);
    ASSERT_EQ(Member(0, 2)->UnlockCostType(), ECurrencyType::Money);
    const int price = Member(0, 2)->UnlockCostValue() * Game().CurStageData()->money_unit;
    const InstanceSaveData& record = Game().CurInstanceData();
    // The first reward listed for the star level that is about to be reached.
    const int reward = StarLevelHelper::GetCurrencyReward(0, record.stageStarLevel + 1)[0].value;
    ASSERT_GT(reward, 0);
    // Adds exactly the missing experience: with a need of 100 and 30 gathered it would be 70. That
    // gains the level but leaves it unclaimed, so its money stays held.
    StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, record.stageStarLevel) - record.stageStarExp, {});
    // With a price of 500 and a reward of 200 the wallet would hold 699, of which 499 can be
    // spent: enough by the total, one short by what is in sight.
    Game().Wallets().SetMoney(price - 1 + reward);
    ASSERT_EQ(Game().Wallets().SpendableMoney(), price - 1) << "the level's money is not held";
    EXPECT_FALSE(Hud().Screens().IsHrRoomRedDotShown())
        << "with " << price - 1 << " in sight and a level's " << reward << " held";
    // The card must agree with the dot: with the total above the price and the spendable money
    // below it, its button stays disabled and does not glow.
    Hud().Popups().Open(EPopupView::STAFF_ROOM, 0, true);
    game.RunFor(0.5f);
    // Positions 0 and 1 are hired, so 2 is the card that is next in turn.
    const Ref<StaffRoomForm> card = StaffRoomManager::StaffRoom()->GetStaffRoomForm(2);
    EXPECT_FALSE(card->unlockCostCurrencyButtonEffect->ActiveSelf()) << "its price glows";
    EXPECT_TRUE(card->unlockCostCurrencyButton->disableButton);

    // One more than before, so the spendable part now equals the price and the dot comes on
    // although the reward is still held.
    Game().Wallets().SetMoney(price + reward);
    EXPECT_TRUE(Hud().Screens().IsHrRoomRedDotShown());
}

// The first stage's expansion asks for three workers, whom the staff room hires where the office does not.
TEST_F(StaffRoom, HiredStaffCountTowardsTheFirstStagesExpansion) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    for (int position = 0; position < 3; ++position) {
        // Asked before each hire, so the condition must fail with none, one and two workers and be
        // met only with the third.
        EXPECT_FALSE(ExpandConditionManager::IsMeetCondition(0, Zone::Zone_1));
        Hire(0, position);
    }
    EXPECT_TRUE(ExpandConditionManager::IsMeetCondition(0, Zone::Zone_1));
}

TEST_F(StaffRoom, TheIncomeIsThatOfTheHiredAtTheirLevels) {
    game.Launch(saves::AllBuilt());
    EXPECT_EQ(StaffRoomManager::GetTotalIncome(0), 0);
    Hire(0, 0);
    // Position 1 is left out, so the sum has to go by who is hired and not by how many come first
    // in the list.
    Hire(0, 2);
    const int before = StaffRoomManager::GetTotalIncome(0);
    EXPECT_EQ(before, Member(0, 0)->Income() + Member(0, 2)->Income());
    for (int i = 0; i < 3; ++i) StaffRoomManager::StageStaffLevelUp(Member(0, 2));
    // The table's entry for level 3 is already the total of the levels up to it, so it is added
    // once, not once per level. This counts on the member starting at level 0.
    EXPECT_EQ(StaffRoomManager::GetTotalIncome(0),
              before + Statics::StaffRoomUpgradeData::GetLevelTotalData(Member(0, 2)->Grade(), 3).income);
    EXPECT_GT(StaffRoomManager::GetTotalIncome(0), before);
}

TEST_F(StaffRoom, AManagerPackHiresTheBoughtStaffOfItsStages) {
    game.Launch(saves::AllBuilt());
    StaffRoomManager::PurchaseManagerPack1();
    game.RunFor(1);
    // Goes one stage beyond the pack: the managers of stages 0 to 2 are hired and that of stage 3
    // is not.
    for (int stageId = 0; stageId < 4; ++stageId) {
        SCOPED_TRACE(stageId);
        const auto bought = StaffRoomData::GetStageInAppStaff(stageId);
        ASSERT_TRUE(bought);
        EXPECT_EQ(bought->IsUnlock(), stageId < 3);
    }
    // The hires made by the pack must be in the saved state as well, not only in the running game.
    game.Relaunch();
    EXPECT_TRUE(StaffRoomData::GetStageInAppStaff(2)->IsUnlock());
}

TEST_F(StaffRoom, ClearingKeepsOnlyTheBoughtStaff) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    StaffRoomManager::StageStaffLevelUp(Member(0, 0));
    StaffRoomManager::StageInAppStaffUnlock(0, true);

    // Takes hires and levels back in the running game, with no relaunch needed. What was paid for
    // through the store is exempt.
    StaffRoomManager::ClearStaff();

    EXPECT_FALSE(Member(0, 0)->IsUnlock());
    EXPECT_EQ(Member(0, 0)->Level(), Member(0, 0)->FirstLevel());
    EXPECT_TRUE(StaffRoomData::GetStageInAppStaff(0)->IsUnlock());
}

TEST_F(StaffRoom, LevelLabelsReadAndColourByTheirBand) {
    game.Launch(saves::OpenForBusiness());
    // The label hangs under the game's own transform, so a launched game is needed although no
    // room is opened.
    const Ref<TextLabel> label = TextLabel::CreateInWorld("Level", Game().transform, {200, 60});
    struct Case {
        int level;
        const char* text;
        const char* color;
    };
    // Levels count from 0 and labels from 1, so 3 reads "LV.4". The colour changes between 3 and
    // 4, and 29 already has the top colour while still showing its number; only 30 reads "LV.MAX".
    for (const Case& c : {Case{0, "LV.1", "#5A5A5A"}, Case{3, "LV.4", "#5A5A5A"}, Case{4, "LV.5", "#AF9530"},
                          Case{26, "LV.27", "#EA4A4A"}, Case{29, "LV.30", "#FF7003"}, Case{30, "LV.MAX", "#FF7003"}}) {
        SCOPED_TRACE(c.level);
        StaffRoomManager::SetLevelText(c.level, label);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->color, Common::Helper::HexColor(c.color));
    }
}

TEST_F(StaffRoom, ALabelThatShoneGoldGetsItsOwnOutlineBackAtALowerLevel) {
    game.Launch(saves::OpenForBusiness());
    const Ref<TextLabel> label = TextLabel::CreateInWorld("Level", Game().transform, {200, 60});
    // Gives the label an outline of its own, so that a restored one can be told from some common
    // default.
    label->SetOutline(Color::BLACK, 0.2f);
    const TextOutline own = label->Outline();
    // A high level replaces the outline. The next call, with a low level, must then bring back
    // what this label had before.
    StaffRoomManager::SetLevelText(28, label);
    EXPECT_NE(label->Outline(), own);
    StaffRoomManager::SetLevelText(3, label);
    EXPECT_EQ(label->Outline(), own);
}

namespace {

class StaffRoomScreen : public StaffRoom {
protected:
    Ref<StaffRoomView> Open() {
        // Opens the popup directly instead of through the HUD's button, and the run that follows
        // lets it come up before cards are read or tapped.
        Hud().Popups().Open(EPopupView::STAFF_ROOM, 0, true);
        game.RunFor(0.5f);
        return StaffRoomManager::StaffRoom();
    }
    // Takes the hiring position, which is not the card's place on screen: the manager has the last
    // position but the first place.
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
    // With four members the cards would stand as 3, 0, 1, 2 from the top. The lowest card is
    // therefore count - 2, and that one has no arrow to a next card.
    EXPECT_EQ(Card(room, count - 1)->transform->SiblingIndex(), 0) << "the manager heads the list";
    EXPECT_TRUE(Card(room, count - 1)->objManagerMark->ActiveSelf());
    EXPECT_FALSE(Card(room, count - 2)->objNextArrow->ActiveSelf()) << "the last card has nothing below it";
    EXPECT_EQ(room->FirstStaffForm(), Card(room, 0));

    game.Tap(Card(room, 0)->unlockFreeButton);
    // The hire plays a transition, and the card and the seated body are checked only after it has
    // ended. Later hires in these tests wait in the same way.
    game.RunUntil([&] { return !room->unlockTransition; });
    EXPECT_TRUE(Member(0, 0)->IsUnlock());
    EXPECT_FALSE(Card(room, 0)->objUnlock->ActiveSelf());
    EXPECT_EQ(Card(room, 0)->txtLevel->Text(), "LV.1");
    EXPECT_TRUE(room->staffBodies.at(0)->ActiveSelf()) << "the new hire sits down in the room";
    const StaffSkinPtr look = Game().staffSkinStorage->GetStageStaffSkinData(0, 0);
    // Compares the meshes themselves with those of the skin data for the same stage and position.
    EXPECT_EQ(room->staffSkins.at(0)->meshRenderer->SharedMesh(), look->clothMesh) << "in the clothes of its card";
    EXPECT_EQ(room->staffSkins.at(0)->hatMeshRenderer->mesh, look->hatMesh);

    // The next one can be paid for now, and its glowing prices stay on its card; the one after it cannot yet, and a
    // press on it charges nothing.
    EXPECT_TRUE(Card(room, 1)->unlockCostCurrencyButton->gameObject->ActiveSelf());
    EXPECT_TRUE(Card(room, 1)->unlockCostCurrencyButtonEffect->ActiveInHierarchy());
    game.RunFor(0.1f);
    // All four corners of both price buttons must lie inside the card's slot, so a button that
    // sticks out on any side fails.
    const Ref<RectTransform> slot = Card(room, 1)->SlotTransform();
    for (const Ref<CurrencyButtonView>& price :
         {Card(room, 1)->unlockCostCurrencyButton, Card(room, 1)->unlockADCurrencyButton})
        for (const Vec3& corner : RectOf(*price)->WorldCorners())
            EXPECT_TRUE(slot->ContainsScreenPoint(Vec2(corner))) << price->gameObject->Path();
    // A card has two price widgets, and exactly one of them shows: the disabled one until the
    // member's turn comes, the live one from then on.
    EXPECT_TRUE(Card(room, 2)->unlockCostCurrencyDisableButton->gameObject->ActiveSelf());
    EXPECT_FALSE(Card(room, 2)->unlockCostCurrencyButton->gameObject->ActiveSelf());
    // Serves twice: the press on the disabled price must leave it unchanged, and so it is still
    // the right starting balance for the paid hire below.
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
    // The money has to last for the whole way up: the loop below keeps tapping until the top level
    // is reached and would not end if the member could no longer be paid for.
    game.Launch(saves::AllBuilt().WithMoney(1'000'000).WithJewels(0));
    Hire(0, 0);
    const Ref<StaffRoomView> room = Open();
    const Ref<StaffRoomForm> card = Card(room, 0);

    game.Tap(card->upgradeCostCurrencyButton);
    EXPECT_EQ(Member(0, 0)->Level(), 1);
    EXPECT_EQ(card->txtLevel->Text(), "LV.2");
    // The manager notes which positions have been raised, and the first member is the only one so
    // far.
    EXPECT_THAT(StaffRoomManager::LevelUpStaffList(), ElementsAre(0));
    EXPECT_EQ(card->upgradeADCurrencyButton->CurrencyType(), ECurrencyType::AD) << "without jewels, an ad";

    // The level comes with the watched ad and costs no money, so it must add one to the level just
    // bought.
    game.Tap(card->upgradeADCurrencyButton);
    game.WatchAd();
    EXPECT_EQ(Member(0, 0)->Level(), 2);

    while (Member(0, 0)->Level() < Member(0, 0)->MaxLevel()) game.Tap(card->upgradeCostCurrencyButton);
    // At the top the price gives way to a sign that nothing more can be bought.
    EXPECT_TRUE(card->upgradeMaxButton->ActiveSelf());
    EXPECT_FALSE(card->upgradeCostCurrencyButton->gameObject->ActiveSelf());
    EXPECT_EQ(card->txtLevel->Text(), "LV.MAX");
    game.Relaunch();
    EXPECT_EQ(Member(0, 0)->Level(), Member(0, 0)->MaxLevel());
}

TEST_F(StaffRoomScreen, AMemberHiredForAnAdComesOnlyOnceTheAdHasBeenWatched) {
    game.Launch(saves::AllBuilt().WithMoney(100'000).WithJewels(0));
    const int count = StaffRoomData::GetStageStaffCount(0);
    // Hires everyone ahead of the first member who costs an ad, because a card opens only when its
    // turn has come. The assertion after the loop fails if the stage has no such member.
    int position = 0;
    while (position < count && Member(0, position)->UnlockCostType() != ECurrencyType::AD) Hire(0, position++);
    ASSERT_LT(position, count) << "the first stage has a member hired for an ad";
    const Ref<StaffRoomView> room = Open();
    const Ref<StaffRoomForm> card = Card(room, position);
    // Brings the card into view, since it may lie too far down the list to be tapped.
    room->SetScrollPosition(position);
    game.RunFor(0.2f);
    EXPECT_FALSE(card->unlockADCurrencyButton->gameObject->ActiveSelf()) << "no second ad button beside the first";

    game.Tap(card->unlockCostCurrencyButton);
    // Gives a hire that did not wait for the ad the time to show itself.
    game.RunFor(0.5f);
    EXPECT_FALSE(Member(0, position)->IsUnlock()) << "not before the ad";
    game.WatchAd();
    // Waits for the hire and for its transition, since the member may already count as hired while
    // the card still plays.
    game.RunUntil([&] { return Member(0, position)->IsUnlock() && !room->unlockTransition; }, 5);
}

TEST_F(StaffRoomScreen, PipsFollowTheRotationOfTheLevels) {
    game.Launch(saves::AllBuilt());
    Hire(0, 0);
    const Ref<StaffRoomView> room = Open();
    const Ref<StaffRoomForm> card = Card(room, 0);
    // Counts pips by colour, because an empty pip stays visible and only its colour tells it from
    // a filled one. The other helper counts by visibility, which suits the markers and the second
    // layer.
    const auto filled = [&](const std::vector<Ref<Image>>& pips) {
        return std::ranges::count_if(pips,
                                     [&](const Ref<Image>& pip) { return pip->color == card->colorAbilityFirst; });
    };
    const auto shown = [](const std::vector<Ref<Image>>& pips) {
        return std::ranges::count_if(pips, [](const Ref<Image>& pip) { return pip->gameObject->ActiveSelf(); });
    };
    // The last field points to a member of the form, so each row can name the row of markers in
    // which a single one must show.
    struct Case {
        int level, speed, capacity, income;
        // Which stat's marker pulses.
        const std::vector<Ref<Image>> StaffRoomForm::* next;
    };
    // Levels go to speed, capacity and income in turn. Level 4 is one full round plus one, which
    // gives 2, 1 and 1, and capacity comes next.
    for (const Case& c : {Case{0, 0, 0, 0, &StaffRoomForm::speedNextAbilityImages},
                          Case{1, 1, 0, 0, &StaffRoomForm::capacityNextAbilityImages},
                          Case{2, 1, 1, 0, &StaffRoomForm::incomeNextAbilityImages},
                          Case{4, 2, 1, 1, &StaffRoomForm::capacityNextAbilityImages}}) {
        SCOPED_TRACE(c.level);
        Member(0, 0)->SetLevel(c.level);
        // The level was set on the member directly, past the card, so the card has to be told to
        // read it again.
        card->UpdateInfo();
        EXPECT_EQ(filled(card->speedAbilityImages), c.speed);
        EXPECT_EQ(filled(card->capacityAbilityImages), c.capacity);
        EXPECT_EQ(filled(card->incomeAbilityImages), c.income);
        EXPECT_EQ(shown((*card).*c.next), 1);
    }
    // Past the first row of pips the second layer lays over it.
    Member(0, 0)->SetLevel(17);
    // 17 levels are five full rounds and two more: speed 6, capacity 6 and income 5. A row holds
    // five pips, so the sixth speed level is the first pip of the second layer, and income is next
    // in turn.
    card->UpdateInfo();
    EXPECT_EQ(shown(card->speedAbilitySecondImages), 1);
    // The pip underneath is switched off where the second layer covers it.
    EXPECT_FALSE(card->speedAbilityImages[0]->IsEnabled());
    EXPECT_EQ(shown(card->incomeNextAbilityImages), 1);
}

TEST_F(StaffRoomScreen, HiredStaffWalkOntoTheStageWhenTheRoomCloses) {
    game.Launch(saves::AllBuilt().WithMoney(100'000));
    game.Tap(Hud().Screens().hrRoomButton);
    // The button opens the room over some frames, so the cards are fetched only once it is active.
    game.RunUntil([] { return StaffRoomManager::StaffRoom()->gameObject->ActiveSelf(); });
    const Ref<StaffRoomView> room = StaffRoomManager::StaffRoom();
    game.Tap(Card(room, 0)->unlockFreeButton);
    game.RunUntil([&] { return !room->unlockTransition; });

    game.Tap(room->btnClose);
    const Ref<Staff> body = Game().curStage->staffs.at(0);
    // An active body may still be waiting to spawn, so both conditions are needed before it counts
    // as having come.
    game.RunUntil([&] { return body->gameObject->ActiveSelf() && !body->WaitSpawn(); }, 10);
    // The stage's bodies and the room's members share their positions: body 0 belongs to member 0.
    EXPECT_EQ(body->GetStaffRoomInst(), Member(0, 0));
    EXPECT_FALSE(Game().curStage->staffs.at(1)->gameObject->ActiveSelf()) << "only the hired come";
    // After a relaunch the hired member comes by itself, without the room being opened and closed
    // again.
    game.Relaunch();
    game.RunUntil([] { return Game().curStage->staffs.at(0)->gameObject->ActiveSelf(); }, 10);
}

namespace {

// The tutorial lifts an element by moving it under its own view, so the direct parent tells
// whether it is lifted. An element that is null or has no parent counts as not lifted.
bool IsOnOverlay(const Ref<Transform>& element) {
    return element && element->Parent() && element->Parent()->GetComponent<TutorialView>();
}

bool IsPlayingTheLead() { return TutorialManager::IsPlayingType(ETutorialType::StaffRoom); }

}  // namespace

TEST_F(StaffRoomScreen, ItsFirstOpeningLeadsByTheHandToAFreeHireAndNeverComesBack) {
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::StaffRoom));
    const Ref<Transform> button = Hud().Screens().hrRoomButton->transform;
    // Remembered before the lead starts, so that the button's return to the same parent can be
    // checked.
    const Ref<Transform> buttonHome = button->Parent();
    // The target is asked for again after the short run, because the hand may have moved since it
    // first appeared.
    const auto tapTheHand = [this] {
        game.RunUntil([this] { return game.TutorialTap().has_value(); }, 10);
        game.RunFor(0.2f);
        game.TapAt(*game.TutorialTap());
    };

    // The lead can be playing before it has lifted the button, so both are waited for.
    game.RunUntil([&] { return IsPlayingTheLead() && IsOnOverlay(button); }, 30);
    game.RunFor(0.2f);
    EXPECT_TRUE(game.Shows(Common::Helper::GetLanguageLocale("TUTORIAL_STAFF_ROOM_BUTTON")));
    tapTheHand();
    // The room turns active while the transition still covers it, so the end of the transition is
    // awaited too.
    game.RunUntil([] {
        return StaffRoomManager::StaffRoom()->gameObject->ActiveSelf() &&
               !Singletons::transitionManager()->IsTransitioning();
    });
    const Ref<StaffRoomView> room = StaffRoomManager::StaffRoom();
    const Ref<StaffRoomForm> first = Card(room, 0);
    game.RunUntil([&] { return IsOnOverlay(first->transform); }, 5);
    EXPECT_EQ(button->Parent(), buttonHome) << "the button went back once the room opened";
    // Moving a card to another parent could stretch it, so it is measured against its neighbour,
    // which stayed in the list.
    EXPECT_EQ(RectOf(*first)->Size(), RectOf(*Card(room, 1))->Size()) << "the card keeps its size above the dim";
    game.RunFor(0.2f);
    EXPECT_TRUE(game.Shows(Common::Helper::GetLanguageLocale("TUTORIAL_STAFF_ROOM_HIRE")));

    tapTheHand();
    // The hire and the end of the lead are separate events, and the checks that follow need both.
    game.RunUntil([&] { return Member(0, 0)->IsUnlock() && !IsPlayingTheLead(); }, 5);
    EXPECT_TRUE(TutorialManager::IsCompleteTutorial(ETutorialType::StaffRoom));
    EXPECT_EQ(first->transform->Parent(), room->lytStaffContent) << "the card went back into the list";
    // The room is closed only after the hire has finished playing.
    game.RunUntil([&] { return !room->unlockTransition; });
    game.Tap(room->btnClose);
    game.RunUntil([&] { return !room->gameObject->ActiveSelf(); }, 2);

    // The completed lead must be remembered: it may start neither by itself after the launch nor
    // when the room is opened again.
    game.Relaunch();
    game.RunFor(5);
    EXPECT_FALSE(IsPlayingTheLead());
    game.Tap(Hud().Screens().hrRoomButton);
    game.RunFor(2);
    EXPECT_FALSE(IsPlayingTheLead());
}

TEST_F(StaffRoomScreen, ALeadThatFindsTheFirstMemberHiredEndsAsTheRoomOpens) {
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::StaffRoom));
    game.RunUntil(IsPlayingTheLead, 30);
    // Takes the free hire away while the lead is still pointing at the button. With nobody left to
    // hire by its hand, the lead has to finish instead of waiting for that tap.
    Hire(0, 0);
    Hud().Screens().StaffUIOpenNoTransition(false);
    game.RunUntil([] { return TutorialManager::IsCompleteTutorial(ETutorialType::StaffRoom); }, 5);
    EXPECT_FALSE(IsPlayingTheLead());
    EXPECT_FALSE(IsOnOverlay(Hud().Screens().hrRoomButton->transform)) << "the button went back";
}

TEST_F(StaffRoom, TheStaffCollectionNeverPlaysTheStaffRoomsLead) {
    // Replaces the config from SetUp, which works because the game has not been launched yet.
    game.SetRemoteConfig(R"({"AB_DRAW": "1"})");
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::StaffRoom));
    // Once the button is shown the lead would have something to point at, so the run that follows
    // gives it a real chance to start wrongly.
    game.RunUntil([] { return Hud().Screens().hrRoomButton->IsShown(); }, 10);
    game.RunFor(4);
    EXPECT_FALSE(IsPlayingTheLead());
    EXPECT_FALSE(TutorialManager::IsEnableTutorial(ETutorialType::StaffRoom));
}

namespace {

// Builds on the shop's play for buying and restarting, and adds the staff room's variant and ways
// to read off which managers are hired.
class ManagerPacks : public ShopPlay {
protected:
    void SetUp() override { game.SetRemoteConfig(STAFF_ROOM); }

    // Stage by stage, whether its bought manager works there.
    static std::vector<bool> Managers() {
        // Covers ten stages and takes each one's manager without a null check, so all ten must
        // have one that is sold.
        std::vector<bool> hired;
        for (int stageId = 0; stageId < 10; ++stageId)
            hired.push_back(StaffRoomData::GetStageInAppStaff(stageId)->IsUnlock());
        return hired;
    }
    // The range is half open: Only(3, 6) marks stages 3, 4 and 5, and Only(0, 0) marks none.
    static std::vector<bool> Only(int first, int end) {
        std::vector<bool> hired(10, false);
        for (int stageId = first; stageId < end; ++stageId) hired[stageId] = true;
        return hired;
    }
    // Packs count from 0 here, and a number without a popup throws in at().
    static Ref<StaffPackPopupView> PackPopup(int pack) {
        return Hud()
            .Popups()
            .ObjectOf(StaffRoomManager::MANAGER_PACK_POPUPS.at(pack))
            ->GetComponent<StaffPackPopupView>();
    }
    // The cards' names in the shop count from 1, so pack 1 is looked up as ManagerPack2.
    static Ref<IapProductItemView> ShopCell(int pack) {
        const Ref<Transform> card =
            Hud().Store().scroll->content->Find(Format("ManagerPacks/ManagerPack{0}", pack + 1));
        return card->GetComponentInChildren<IapProductItemView>();
    }
};

}  // namespace

TEST_F(ManagerPacks, TheManagersCardSellsItsPackWhichHiresTheFirstThreeRestaurantsManagersForGood) {
    Begin();
    Hud().Popups().Open(EPopupView::STAFF_ROOM, 0, true);
    game.RunFor(0.5f);
    const Ref<StaffRoomView> room = StaffRoomManager::StaffRoom();
    const Ref<StaffRoomForm> manager = room->InAppStaffForm();
    // Two ways to the same card: by what it is sold for and by its place at the end of the
    // positions.
    ASSERT_EQ(manager, room->GetLastStaffRoomForm()) << "the manager is the one that the pack sells";

    game.Tap(manager->objUnlockInAppButton);
    game.RunUntil([] { return PackPopup(0)->gameObject->ActiveInHierarchy(); }, 2);
    const Ref<StaffPackPopupView> popup = PackPopup(0);
    // The popup's faces stand in the order of the stages, so each index serves for both sides.
    for (int stageId = 0; stageId < 3; ++stageId)
        EXPECT_EQ(popup->faces.at(stageId).name->Text(), StaffRoomData::GetStageInAppStaff(stageId)->Name());
    BuyThroughTheSheet(popup->cell->BTN_TryBuy);
    // The popup closes by itself after the purchase, and the room behind it then plays the
    // manager's hire.
    game.RunUntil([&] { return !popup->gameObject->ActiveInHierarchy() && !room->unlockTransition; }, 5);
    EXPECT_EQ(Managers(), Only(0, 3));
    EXPECT_FALSE(manager->objUnlock->ActiveSelf()) << "its card plays the hire";
    // The room must notice that the popup has closed, although the player never closed it by hand.
    EXPECT_FALSE(room->inAppPopupOpen);
    EXPECT_FALSE(room->btnInAppPopup.at(0)->gameObject->ActiveSelf()) << "nothing is left to sell here";

    Restart();
    EXPECT_EQ(Managers(), Only(0, 3));
    // Opened again after the restart, the pack must know that it has been bought: it shows its
    // mark, offers no purchase and lists its managers as hired.
    Hud().Popups().Open(EPopupView::STAFF_PACK_1, 0, true);
    game.RunFor(0.5f);
    EXPECT_TRUE(PackPopup(0)->cell->GO_Purchased->ActiveSelf());
    EXPECT_FALSE(PackPopup(0)->cell->BTN_TryBuy->gameObject->ActiveSelf());
    EXPECT_TRUE(PackPopup(0)->faces.at(1).hired->ActiveSelf());
}

TEST_F(ManagerPacks, TheShopSellsTheOtherTwoEachForItsOwnRestaurants) {
    Begin();
    Hud().Store().IAPStoreOpen();
    game.RunFor(0.5f);
    const Ref<IapProductItemView> crew = ShopCell(1), team = ShopCell(2);
    // The card has to be scrolled into view first, or the tap would not land on its button.
    Hud().Store().scroll->Reveal(*RectOf(*crew));
    game.RunFor(0.3f);
    BuyThroughTheSheet(crew->BTN_TryBuy);
    game.RunFor(1);
    EXPECT_EQ(Managers(), Only(3, 6));
    EXPECT_TRUE(crew->GO_Purchased->ActiveSelf());

    Hud().Store().scroll->Reveal(*RectOf(*team));
    game.RunFor(0.3f);
    BuyThroughTheSheet(team->BTN_TryBuy);
    game.RunFor(1);
    // The second pack gives stages 3 to 5 and the third 6 to 9. The first three stages stay
    // without a manager, as their pack was not bought.
    EXPECT_EQ(Managers(), Only(3, 10));
}

TEST_F(ManagerPacks, WhatTheStoreHoldsComesBackEvenWithoutTheStaffRoomsFile) {
    Begin();
    ASSERT_TRUE(Buy(EProductName::managerpackfr)) << "bought, but not yet granted";
    // Buying alone hires nobody. That makes the hires after the restart the work of the restore.
    EXPECT_EQ(Managers(), Only(0, 0));
    Restart();
    EXPECT_EQ(Managers(), Only(3, 6));
}

// The second restaurant keeps a wallet of its own, and its manager is sold in the first pack all the same.
TEST_F(ManagerPacks, TheWorldMapsManagerCardSellsThePackOfItsRestaurantOverTheMap) {
    Begin(saves::OpenForBusiness().WithoutGuide());
    Preferences::SetInt("Stage_1", 1);
    game.RunUntil([] { return Helper::ShowEnable(true); });
    Game().MapEntry().OpenWorldMapButton(true);
    game.RunUntil([] { return Helper::ShowEnable(); });
    game.Tap(WorldMap().worldMapButton->button);
    game.RunUntil([] { return WorldMap().IsShown() && !Singletons::transitionManager()->IsTransitioning(); });
    game.RunUntil([] { return !WorldMap().worldMap3DControl->IsWorldMapZoom(); });
    // The tap below goes by a position in the world, so the map must have stopped zooming and be
    // set on the second stage before it.
    WorldMap().worldMap3DControl->WorldMapPosInit(1);
    game.TapWorld(WorldMap().StageAt(1)->transform->Position() + Vec::UP);
    game.RunFor(0.5f);
    // Makes sure that the case is the intended one: this stage does not share the first stage's
    // wallet, yet its manager comes from the first pack.
    ASSERT_NE(WorldMapManager::MoneyIndexOf(1), std::optional(0));

    game.Tap("StagePopup/Window/Body/Row/Manager");
    game.RunUntil([] { return PackPopup(0)->gameObject->ActiveInHierarchy(); }, 2);
    BuyThroughTheSheet(PackPopup(0)->cell->BTN_TryBuy);
    game.RunUntil([] { return !PackPopup(0)->gameObject->ActiveInHierarchy(); }, 3);
    // The whole pack is granted and not only the manager of the restaurant whose card was tapped.
    EXPECT_EQ(Managers(), Only(0, 3));
    EXPECT_TRUE(WorldMap().IsShown()) << "the map stays open";
}

// Under another staff variant the shop has no manager pack, and one bought all the same waits in the store.
TEST_F(ManagerPacks, OutsideTheStaffRoomNoneIsSoldAndABoughtOneWaitsInTheStore) {
    for (const char* variant : {R"({"AB_DRAW": "0"})", R"({"AB_DRAW": "1"})"}) {
        SCOPED_TRACE(variant);
        // A driver of its own for each variant, because the fixture's game already carries the
        // staff room's config.
        GameDriver other;
        other.SetRemoteConfig(variant);
        other.Launch(saves::AllBuilt());
        // The restore has to be over before the purchase, so that the two do not mix. It is
        // awaited again after each relaunch, because only then can a restored hire be expected or
        // ruled out.
        other.RunUntil([] { return Game().Purchases().isEndRestore; }, 5);
        Hud().Store().IAPStoreOpen();
        other.RunFor(0.5f);
        EXPECT_FALSE(Hud().Store().scroll->content->Find("ManagerPacks")->gameObject->ActiveInHierarchy());
        // Empty until the callback answers, which tells a purchase still under way from one that
        // was refused. The callback holds it by reference, so it has to outlive the wait.
        std::optional<bool> bought;
        InAppPurchases().Purchase(EProductName::managerpackus, {Game(), [&](bool isBought) { bought = isBought; }});
        other.Tap("StoreSheet/Buy");
        other.RunUntil([&] { return bought.has_value(); }, 1);
        // Grants the product by hand, as a completed purchase would. Under these variants that
        // must neither hire the manager nor write the room's file.
        InAppProductRegistration::ApplyProduct(EProductName::managerpackus);
        other.RunFor(1);
        other.Relaunch();
        other.RunUntil([] { return Game().Purchases().isEndRestore; }, 5);
        EXPECT_FALSE(StaffRoomData::GetStageInAppStaff(0)->IsUnlock());
        EXPECT_FALSE(StaffRoomFile()) << "the staff room's file is left alone";
        // The same driver now switches to the staff room. Nothing is bought again, so the manager
        // can only come from what the store still holds.
        other.SetRemoteConfig(STAFF_ROOM);
        other.Relaunch();
        other.RunUntil([] { return Game().Purchases().isEndRestore; }, 5);
        EXPECT_TRUE(StaffRoomData::GetStageInAppStaff(0)->IsUnlock()) << "the staff room gets what was bought";
    }
}
