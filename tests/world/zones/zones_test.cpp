#include "engine/physics/collider.h"
#include "engine/ui/text_label.h"
#include "features/progression/star_level_helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "save/instance_save_data.h"
#include "support/play.h"
#include "support/saves.h"

#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/items/item.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/zones/door_create_area.h"
#include "world/zones/table_area.h"

namespace {

class Zones : public Play {
protected:
    static Ref<TableArea> FirstTable() { return Game().Objects().zoneTableAreas[0].at(0); }
    static Ref<DoorCreateArea> Entrance() { return Game().Objects().zoneDoorCreateAreas[0].at(0); }

    static Ref<TableArea> FirstTablePriced(std::vector<CostItem> price) {
        FirstTable()->levelCost.at(0).cost = std::move(price);
        FirstTable()->InitPrice();
        return FirstTable();
    }

    // Stands there until the pad has taken what it can and the last bill has landed.
    void Visit(const Ref<PayArea>& pad) {
        game.StandOn(pad);
        game.RunFor(1.5f);
    }
};

TEST_F(Zones, WalkingThroughPaysNothingAndStandingBuilds) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(100));
    const Ref<TableArea> pad = FirstTable();
    const Vec3 middle = pad->thisTransform->Position();
    const int lyingBills = Pools().UsedCount(ItemType::Money);
    int flyingBills = 0;
    float gauge = 0;
    game.afterFrame = [&] {
        flyingBills = std::max(flyingBills, Pools().UsedCount(ItemType::Money) - lyingBills);
        gauge = std::max(gauge, pad->slide->LocalScale().y);
    };

    game.WalkTo(middle - Vec3(2.5f, 0, 0));
    game.WalkTo(middle + Vec3(2.5f, 0, 0));
    EXPECT_EQ(game.Money(), 100);
    EXPECT_EQ(flyingBills, 0);
    EXPECT_EQ(gauge, 0);

    Visit(pad);
    game.afterFrame = {};
    EXPECT_GT(flyingBills, 0);
    EXPECT_GT(gauge, PayArea::FULL_GAUGE / 2);
    EXPECT_EQ(game.Money(), 60);
    EXPECT_TRUE(pad->IsBuilt());
    EXPECT_EQ(Game().Objects().totalActiveTableCount, 1);
    EXPECT_TRUE(Guides().IsAt(GuideStep::Create_Coffee_Machine));
    EXPECT_FALSE(CurPlayer().isAreaEnter);
}

TEST_F(Zones, PartPaymentSurvivesARestart) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(10));
    Visit(FirstTable());
    EXPECT_EQ(FirstTable()->priceText->Text(), "30");

    game.Relaunch();

    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(FirstTable()->priceText->Text(), "30");
    EXPECT_FLOAT_EQ(FirstTable()->slide->LocalScale().y, PayArea::FULL_GAUGE / 4);
}

// A player who rests on a pad that he could not pay off, beside a pile that pays out into his wallet, sees the money
// that he holds go in too: the first table's pad stood at its price while the wallet showed more.
TEST_F(Zones, MoneyThatComesWhileThePlayerRestsOnAPadIsPaidToo) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(10));
    Visit(FirstTable());
    ASSERT_EQ(FirstTable()->RemainingCount(), 30);

    Game().Wallets().AddMoneyWithSave(20, false, {}, false);
    game.RunFor(1.5f);
    EXPECT_EQ(FirstTable()->RemainingCount(), 10);
    EXPECT_EQ(game.Money(), 0);

    Game().Wallets().AddMoneyWithSave(25, false, {}, false);
    game.RunFor(1.5f);
    EXPECT_TRUE(FirstTable()->IsBuilt());
    EXPECT_EQ(game.Money(), 15);
}

// Money that comes while the pad is taking what he held, as from a pile beside it, goes in after it without a step off
// and on: the Expand pad took all of 147 and stood at its price under a chef who then held 51.
TEST_F(Zones, MoneyThatComesWhileAPadTakesWhatHeHeldIsPaidToo) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(10));
    const Ref<TableArea> pad = FirstTable();
    game.StandOn(pad);
    game.RunUntil([&] { return pad->RemainingCount() < 40; });
    ASSERT_GT(game.Money(), 0) << "the run is over already";

    Game().Wallets().AddMoneyWithSave(20, false, {}, false);
    game.RunFor(3);
    EXPECT_EQ(pad->RemainingCount(), 10);
    EXPECT_EQ(game.Money(), 0);
}

TEST_F(Zones, AQuitWhileTheLastBillFliesLosesNeitherTableNorGuide) {
    game.Launch(saves::FirstTableOnOffer().WithMoney(40));
    game.StandOn(FirstTable());
    game.RunUntil([] { return FirstTable()->IsPaidOff(); });
    ASSERT_FALSE(FirstTable()->IsBuilt());

    game.Relaunch();

    EXPECT_TRUE(FirstTable()->IsBuilt());
    EXPECT_TRUE(Guides().IsAt(GuideStep::Create_Coffee_Machine));
}

TEST_F(Zones, EveryUnitOffThePriceComesOutOfTheWallet) {
    const struct {
        int price, money, owed, left;
    } cases[] = {{5003, 6000, 0, 997}, {5000, 3001, 1999, 0}, {0, 7, 0, 7}};
    game.Launch(saves::FirstTableOnOffer().WithoutGuide());
    const Vec3 aside = FirstTable()->thisTransform->Position() - Vec3(3, 0, 0);

    for (const auto& [price, money, owed, left] : cases) {
        SCOPED_TRACE(price);
        game.WalkTo(aside);
        Game().Wallets().SetMoney(money);
        const Ref<TableArea> pad = FirstTablePriced({{ItemType::Money, price}});
        Visit(pad);
        EXPECT_EQ(pad->RemainingCount(), owed);
        EXPECT_EQ(game.Money(), left);
        EXPECT_EQ(pad->IsBuilt(), owed == 0);
    }
}

TEST_F(Zones, ItemsArePaidFromAnywhereInTheStack) {
    game.Launch(saves::FirstTableOnOffer().WithoutGuide().WithMoney(5));
    for (ItemType carried : {ItemType::Zerazo1, ItemType::Zerazo1, ItemType::Coke1}) CurPlayer().CreateItem(carried);
    Game().Objects().ItemCountInit();

    Visit(FirstTablePriced({{ItemType::Money, 5}, {ItemType::Zerazo1, 2}}));

    EXPECT_TRUE(FirstTable()->IsBuilt());
    ASSERT_EQ(CurPlayer().ItemCount(), 1);
    EXPECT_EQ(CurPlayer().getItems[0]->itemType, ItemType::Coke1);
}

TEST_F(Zones, AnAdPadTakesNoMoneyAndDrainsWhenLeft) {
    game.SetRemoteConfig(R"({"AB_TABLEAD": "1"})");
    game.Launch(saves::FirstTableOnOffer().WithMoney(100));
    const Ref<TableArea> pad = FirstTable();
    pad->isADArea = true;

    game.StandOn(pad);
    game.RunFor(0.8f);
    EXPECT_TRUE(pad->adObject->ActiveSelf());
    EXPECT_GT(pad->adSlide->LocalScale().y, 0);

    game.WalkTo(pad->thisTransform->Position() - Vec3(3, 0, 0));
    game.RunFor(2);
    EXPECT_EQ(pad->adSlide->LocalScale().y, 0);
    EXPECT_EQ(game.Money(), 100);
    EXPECT_FALSE(pad->IsBuilt());
}

// The chef cannot step off while the camera is away, so an ad pad that he stands on holds its gauge until it is back:
// one that ran on opened the ad under him, unasked.
TEST_F(Zones, AnAdPadHoldsItsGaugeWhileTheCameraIsAway) {
    game.SetRemoteConfig(R"({"AB_TABLEAD": "1"})");
    game.Launch(saves::FirstTableOnOffer().WithMoney(100));
    AwaitCalm();
    const Ref<TableArea> pad = FirstTable();
    pad->isADArea = true;

    game.StandOn(pad);
    GameCamera().Focus(game.Find<CoffeeMachine>()->transform, {.focusTime = 3});
    ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }, 2));
    const float charged = pad->adSlide->LocalScale().y;
    for (int frames = 0; GameCamera().IsAway(); ++frames) {
        ASSERT_LT(frames, 600) << "the camera stayed away";
        game.Step();
        ASSERT_FALSE(game.IsAdShowing() || pad->IsBuilt()) << "the ad came while the camera was away";
    }
    EXPECT_LE(pad->adSlide->LocalScale().y, charged + pad->slideMaxValue / StandingPad::AD_CHARGE_STEPS);

    EXPECT_TRUE(game.Eventually([&] { return game.IsAdShowing() || pad->IsBuilt(); }, 3)) << "the gauge stopped";
}

TEST_F(Zones, ThePaidDoorAppearsWithoutACutScene) {
    game.Launch(saves::NewGame().WithoutGuide().WithMoney(20));
    Entrance()->gameObject->SetActive(true);
    Entrance()->onBoarding = {};

    Visit(Entrance());

    EXPECT_TRUE(Entrance()->IsBuilt());
    EXPECT_FALSE(Entrance()->block->ActiveSelf());
    EXPECT_TRUE(Entrance()->door->GetComponent<Collider>()->IsEnabled());
}

TEST_F(Zones, ADistrictSellsOnlyFromItsStarLevelAndStaysOpen) {
    game.Launch(saves::StepsDone(6).WithoutGuide().WithMoney(500));
    const auto district = [] { return Game().curStage->districtController->districtAreas.at(0); };
    const Vec3 aside = district()->thisTransform->Position() + Vec3(2.5f, 0, 0);
    const int level = Game().CurInstanceData().stageStarLevel;

    district()->Active();
    district()->Set(level + 1, false);
    Visit(district());
    EXPECT_EQ(district()->State(), EDistrictAreaState::Lock);
    EXPECT_EQ(game.Money(), 500);

    district()->Set(level, false);
    game.WalkTo(aside);
    Visit(district());
    EXPECT_EQ(game.Money(), 500 - district()->TotalCount());

    game.Relaunch();
    EXPECT_EQ(district()->State(), EDistrictAreaState::Expand);
    EXPECT_FALSE(district()->barrier->ActiveSelf());
}

// The level's rewards, which open its district, wait for the level's screen, which waits for the player to rest; the
// district's pad opens as the level is reached under the player who stood on it while it was locked, and takes him.
TEST_F(Zones, ADistrictOpensAsItsStarLevelIsReachedUnderAPlayerWhoWaitsOnIt) {
    game.Launch(saves::StepsDone(6).WithoutGuide().WithMoney(500));
    const Ref<DistrictArea> district = Game().curStage->districtController->districtAreas.at(0);
    InstanceSaveData& record = Game().CurInstanceData();
    district->Active();
    district->Set(record.stageStarLevel + 1, false);
    Visit(district);
    ASSERT_EQ(district->State(), EDistrictAreaState::Lock);
    ASSERT_EQ(game.Money(), 500);
    // Once the camera is back from any visit, which waits for the thumb to lift: the pad takes nobody while it is away.
    ASSERT_TRUE(game.Eventually([] { return !GameCamera().IsFocusing(); }, 3));

    StarLevelHelper::AcquireExp(
        StarLevelHelper::GetNeedExp(record.stageId, record.stageStarLevel) - record.stageStarExp,
        CurPlayer().transform->Position());
    ASSERT_TRUE(game.Eventually([&] { return district->IsLevelReached(); }, 3));
    EXPECT_TRUE(game.Eventually([&] { return district->State() != EDistrictAreaState::Lock; }, 0.2f))
        << "the pad still shows its lock";
    EXPECT_TRUE(game.Eventually([&] { return district->State() == EDistrictAreaState::Expand; }, 3))
        << "the player who waits on it is not taken";
}

// Nor does a pad that nobody stands on keep its lock until the level's screen is closed: it shows the level that it
// waits for only until that level is reached, wherever the player is.
TEST_F(Zones, ADistrictsLockGoesAsItsStarLevelIsReached) {
    game.Launch(saves::StepsDone(6).WithoutGuide());
    const Ref<DistrictArea> district = Game().curStage->districtController->districtAreas.at(0);
    InstanceSaveData& record = Game().CurInstanceData();
    district->Active();
    district->Set(record.stageStarLevel + 1, false);
    game.RunFor(0.5f);
    ASSERT_TRUE(district->GO_Lock->ActiveSelf());

    StarLevelHelper::AcquireExp(
        StarLevelHelper::GetNeedExp(record.stageId, record.stageStarLevel) - record.stageStarExp,
        CurPlayer().transform->Position());
    ASSERT_TRUE(game.Eventually([&] { return district->IsLevelReached(); }, 3));
    EXPECT_TRUE(game.Eventually([&] { return !district->GO_Lock->ActiveSelf(); }, 0.2f))
        << "the lock waits for the level's screen";
    EXPECT_TRUE(district->GO_Unlock->ActiveSelf());
    EXPECT_EQ(district->State(), EDistrictAreaState::UnLock);
}

TEST_F(Zones, TheExpansionWaitsForThreeWorkersAndRemembersPartPayment) {
    const auto offer = [] {
        const Ref<ExpandStageArea> pad = Game().Objects().zoneExpandStageArea[0].at(0);
        pad->gameObject->SetActive(true);
        return pad;
    };
    game.Launch(saves::OpenForBusiness().WithoutGuide().WithWorkers(2).WithMoney(200));
    const Ref<ExpandStageArea> pad = offer();
    Visit(pad);
    EXPECT_EQ(pad->conditionText->Text(), "2 / 3");
    EXPECT_EQ(game.Money(), 200);

    game.WalkTo(pad->thisTransform->Position() + Vec3(2.5f, 0, 0));
    Game().CurInstanceData().zoneWorkerCount[0] = 3;
    pad->ConditionCheck();
    game.RunUntil([&] { return pad->costObject->ActiveSelf(); });
    Visit(pad);
    const int owed = pad->TotalCount() - 200;
    EXPECT_EQ(pad->RemainingCount(), owed);

    game.Relaunch();
    EXPECT_EQ(offer()->RemainingCount(), owed);
}

}  // namespace
