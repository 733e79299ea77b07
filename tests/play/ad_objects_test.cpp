// The offers of a rewarded ad that come by themselves: on the floor, on upgrade pads and in the HUD.
#include <set>

#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "content/world/player.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "features/boosts/ad_object_scheduler.h"
#include "features/boosts/boost_gauges.h"
#include "features/boosts/boost_popups.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/bright_data_area.h"
#include "features/boosts/data_sharing_offer.h"
#include "features/boosts/floor_offers.h"
#include "features/boosts/money_ad_reward.h"
#include "features/boosts/money_boost_area.h"
#include "features/boosts/timed_buffs.h"
#include "features/progression/star_level_helper.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/stage_switcher.h"
#include "save/instance_save_data.h"
#include "statics/locale.h"
#include "statics/stage/stage_data.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/ads/ad_widgets.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/label_corners.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/customer_spawner.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/service/counter.h"
#include "world/upgrades/upgrade_ad_spot.h"
#include "world/upgrades/upgrade_pad.h"
#include "world/zones/worked_floor.h"

namespace {

using enum BoostAreaType;

constexpr float LONGEST_FIRST_CYCLE = 92;
constexpr float AD_SECONDS = UpgradePad::AD_OFFER_SECONDS;
constexpr double DAY = 24 * 3600;

class AdObjects : public Play {
protected:
    AdObjects() { game.PlayShippedStaff(); }

    void Launch(const PreparedSave& save = saves::OpenForBusiness().OnStage(1)) {
        game.frameSeconds = 1 / 20.f;
        game.Launch(save.WithoutGuide().WithJewels(0));
        OneTimeFlags::VIPCustomerGuide.Set();
        OneTimeFlags::VIPCarGuide.Set();
        OneTimeFlags::WaitCounterTroubleGuide.Set();
        WaitForDoors();
    }

    void WaitForDoors() { AwaitLoaded(); }

    // Each main stage with everything built, in an upright and a wide window, its popups closed, then quit.
    template <class Each>
    void OnEveryStageBuilt(const Each& each) {
        constexpr int MAIN_STAGES = 10;
        for (const glm::ivec2& shape : {glm::ivec2{540, 960}, glm::ivec2{1280, 720}})
            for (int stageId = 0; stageId < MAIN_STAGES; ++stageId) {
                game.screenSize = shape;
                Launch(saves::AllBuilt().OnStage(stageId));
                Hud().Popups().AllClose();
                each(Format("{0}x{1}, stage {2}: ", shape.x, shape.y, stageId), *Game().curStage);
                game.Quit();
            }
    }

    Ref<BoostArea> Shown(BoostAreaType type) {
        for (const Ref<BoostArea>& area : game.FindAll<BoostArea>())
            if (area->boostAreaType == type) return area;
        return {};
    }

    Ref<BoostArea> Await(BoostAreaType type, float limit = LONGEST_FIRST_CYCLE) {
        game.RunUntil([&] { return bool(Shown(type)); }, limit);
        return Shown(type);
    }

    void OpenPopupOf(const Ref<BoostArea>& area, EPopupView popup) {
        game.StandOn(area);
        game.RunUntil([=] { return Hud().Popups().IsActiveType(popup); }, 2);
    }

    // Too short to take him off an offer that he stands in.
    void StepInPlace() {
        InputFeed::KeyDown(Key::D);
        game.Step(3);
        InputFeed::KeyUp(Key::D);
    }

    // Where texts and pictures are drawn on the screen, all together.
    static Rect OnScreen(const std::vector<Ref<Canvas>>& canvases, const std::vector<Ref<SpriteRenderer>>& pictures) {
        Vec2 low(1e9f), high(-1e9f);
        ForEachLabelCorner(canvases, pictures, [&](Vec3 corner) {
            const Vec2 point = Camera::Main()->WorldToScreenPoint(corner);
            low = glm::min(low, point), high = glm::max(high, point);
        });
        return Rect::FromMinMax(low, high);
    }

    static AdObjectScheduler& Scheduler() { return Game().AdObjects(); }
    static BoostPopups& Popups() { return Hud().Area<BoostPopups>(); }
};

TEST_F(AdObjects, MoneyIsWorthTheDearestPadAndIsPaidOnceForTheAd) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Launch();
    const Ref<BoostArea> area = Await(MoneyBoost);
    const int offered = Scheduler().moneyBoostReward;
    int dearest = 0;
    // Of the pads on sale: one that is bought, or not yet offered, hides its tile.
    for (const Ref<PayArea>& pad : game.FindAll<PayArea>())
        if (pad->areaObject && pad->areaObject->ActiveInHierarchy()) dearest = std::max(dearest, pad->TotalCount());
    EXPECT_GE(MoneyAdReward::GetMoneyADObjectReward(), dearest);
    EXPECT_GT(offered, 0);

    OpenPopupOf(area, EPopupView::MONEY);
    const int before = game.Money();
    game.Tap("MONEY/Ad");
    game.WatchAd();
    game.RunFor(5);
    EXPECT_EQ(game.Money(), before + offered);
    EXPECT_FALSE(Shown(MoneyBoost));
    // The first ad of a run is followed by the gem offer.
    if (Hud().Popups().IsActiveType(EPopupView::JEWEL25)) game.Tap("JEWEL25/Close");
    EXPECT_TRUE(game.CanSteer());
}

TEST_F(AdObjects, TheRideIsGrantedByAWholeAdOnlyAndItsEndCallsAnother) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Launch();
    const float speed = CurPlayer().MoveSpeed();
    OpenPopupOf(Await(PlayerMoveSpeed), EPopupView::MOVESPEED);
    EXPECT_TRUE(game.Shows("180%"));
    game.Tap("MOVESPEED/Ad");
    game.CloseAd();
    EXPECT_EQ(CurPlayer().MoveSpeed(), speed);
    EXPECT_FALSE(Shown(PlayerMoveSpeed));

    // Shown again where he stands, it opens once he steps there.
    Await(PlayerMoveSpeed, 61);
    StepInPlace();
    game.RunUntil([] { return Hud().Popups().IsActiveType(EPopupView::MOVESPEED); }, 2);
    game.Tap("MOVESPEED/Ad");
    game.WatchAd();
    EXPECT_FLOAT_EQ(CurPlayer().MoveSpeed(), speed * 1.8f);
    EXPECT_TRUE(CurPlayer().moveSpeedBoostObject->ActiveSelf());
    const Ref<BoostGauge> gauge = Hud().Area<BoostGauges>().playerMoveSpeedBoostGauge;
    game.RunFor(60.5f);
    EXPECT_EQ(gauge->timeText->Text(), "02:00");

    EXPECT_NEAR(game.RunUntil([&] { return CurPlayer().MoveSpeed() == speed; }, 121), 119.5f, 0.5f);
    EXPECT_FALSE(CurPlayer().moveSpeedBoostObject->ActiveSelf());
    game.Step();
    EXPECT_FALSE(gauge->IsShown());
    Await(PlayerMoveSpeed, 2);
}

// A chef who steers walks on while a visit's camera comes back to him, and may step onto an offer on the floor before
// it is back: the offer opens once it is, as it does for one who steps onto it then.
TEST_F(AdObjects, AnOfferSteppedOnAsTheCameraComesBackOpensOnceItIsBack) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Launch();
    const Ref<BoostArea> area = Await(PlayerMoveSpeed);
    ASSERT_TRUE(area);
    const Ref<Transform> faraway = GameObject::Create("Visited")->transform;
    faraway->SetPosition(CurPlayer().transform->Position() + Vec3(40, 0, 0));
    GameCamera().FocusByItself(faraway, {.focusTime = 3, .backTime = 1});
    game.RunUntil([] { return GameCamera().IsAway(); }, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 30);
    game.RunFor(FocusInfo{}.goTime + 0.5f);
    // He steers, and the camera comes back; where his walk takes him is the offer.
    InputFeed::KeyDown(Key::A);
    game.RunFor(0.2f);
    InputFeed::KeyUp(Key::A);
    ASSERT_FALSE(GameCamera().HoldsThePlayer());
    CurPlayer().transform->SetPosition(area->transform->Position());
    game.RunFor(0.2f);
    ASSERT_TRUE(GameCamera().IsAway()) << "the camera was back before he stepped onto the offer";
    game.RunUntil([] { return !GameCamera().IsFocusing(); }, 6);
    EXPECT_TRUE(game.Eventually([] { return Hud().Popups().IsActiveType(EPopupView::MOVESPEED); }, 2))
        << "the offer stepped onto as the camera came back never opened";
}

// An offer that comes up under the chef as he stands there, a panel of his own open meanwhile, has not been walked up
// to: it opens nothing by itself, nor as the panel closes, and opens once he steps and stops on it.
TEST_F(AdObjects, AnOfferShownUnderTheStandingChefOpensOnlyOnceHeStepsOnIt) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Launch();
    game.RunFor(5);
    Scheduler().StartADObjectCheck(ADObject::Capacity);
    const Ref<BoostArea> area = Await(PlayerCapacity, 1);
    ASSERT_TRUE(area);
    area->gameObject->SetActive(false);
    game.WalkTo(area->transform->Position());
    game.Tap("OpenSettings");
    area->gameObject->SetActive(true);
    game.RunFor(1);
    game.Tap("Settings/Close");
    const auto isOpen = [] { return Hud().Popups().IsActiveType(EPopupView::CAPACITY); };
    EXPECT_FALSE(game.Eventually(isOpen, 3)) << "it opened by itself under him";
    StepInPlace();
    Bounds zone = area->GetComponent<Collider>()->WorldBounds();
    zone.min.y = -1, zone.max.y = 1;
    ASSERT_TRUE(zone.Contains(WithY(CurPlayer().transform->Position(), 0))) << "the step took him off it";
    EXPECT_TRUE(game.Eventually(isOpen, 2)) << "his step onto it opened nothing";
}

TEST_F(AdObjects, AnObjectWaitsUnderItsPopupAndJewelsPayForIt) {
    // Under the collection the junior pack's offer comes up over, or ahead of, what this test opens and taps.
    game.SetRemoteConfig(GameDriver::OFFICE_HIRES);
    Launch();
    // The camera first shows what to build.
    game.RunFor(5);
    const int capacity = CurPlayer().MaxCount();
    Scheduler().StartADObjectCheck(ADObject::Capacity);
    const Ref<BoostArea> area = Await(PlayerCapacity, 1);
    OpenPopupOf(area, EPopupView::CAPACITY);
    game.RunFor(area->remainTime + 1);
    ASSERT_TRUE(area->IsShown());

    Game().Wallets().SetJewel(4);
    game.Tap("CAPACITY/Jewel");
    EXPECT_EQ(Game().Wallets().Jewel(), 1);
    EXPECT_GT(CurPlayer().MaxCount(), capacity);
    EXPECT_TRUE(CurPlayer().capacityBoostObject->ActiveSelf());
    EXPECT_FALSE(area->IsShown());
}

TEST_F(AdObjects, TheCyclesOutliveACapacityCallAndAStageSwitch) {
    Launch(saves::OpenForBusiness().OnStage(1));
    Scheduler().StartADObjectCheck(ADObject::MoveSpeed);
    const Ref<BoostArea> first = Await(PlayerMoveSpeed, 1);
    Scheduler().StartADObjectCheck(ADObject::Capacity);
    EXPECT_NEAR(game.RunUntil([&] { return !first->IsShown(); }, 61), 60, 0.5);
    EXPECT_NEAR(game.RunUntil([&] { return first->IsShown(); }, 61), 60, 0.5);

    for (const int stageId : {0, 1}) {
        ASSERT_TRUE(Game().Switcher().StageChange(stageId));
        game.RunUntil([=] { return Game().StageId() == stageId; });
        WaitForDoors();
    }
    Await(PlayerMoveSpeed, 125);
    Await(MoneyBoost, 125);
}

// Out of the popup of an object that has gone, the money is in the event stage's own currency.
TEST_F(AdObjects, MoneyWithoutItsObjectGoesToTheWalletOfTheStageThatOffersIt) {
    Launch();
    const int mainMoney = game.Money();
    ASSERT_TRUE(Game().Switcher().StageChange(StageManager::EVENT_STAGE_START_ID));
    game.RunUntil([] { return Game().IsEventStage(); });
    WaitForDoors();
    const int eventMoney = game.Money();
    Scheduler().moneyBoostReward = 500;
    Popups().MoneyBoostJewel();
    EXPECT_EQ(game.Money(), eventMoney + 500);
    EXPECT_EQ(Game().Wallets().GetMoney(Game().stageManager->GetStageData(1)->money_index), mainMoney);
}

// Empty as the counter shows it: a level's money, held out of sight until its view is claimed, pays no pad.
TEST_F(AdObjects, MoneyIsCalledOnlyForAnEmptyWalletAndANearlyPaidPad) {
    Launch();
    const struct {
        int money;
        bool heldForALevel, paid;
        float rate;
        bool isCalled;
    } cases[] = {{1, false, true, 10, false},    {0, false, false, 10, false}, {0, false, true, 0, false},
                 {0, false, true, 20.5f, false}, {0, false, true, 20, true},   {0, true, true, 20, true}};
    for (const auto& [money, heldForALevel, paid, rate, isCalled] : cases) {
        if (const Ref<BoostArea> shown = Shown(MoneyBoost)) shown->gameObject->SetActive(false);
        Game().Wallets().SetMoney(money);
        if (heldForALevel) {
            const InstanceSaveData& record = Game().CurInstanceData();
            StarLevelHelper::AcquireExp(
                StarLevelHelper::GetNeedExp(record.stageId, record.stageStarLevel) - record.stageStarExp, {});
            ASSERT_GT(Game().Wallets().Money(), 0);
            ASSERT_EQ(Game().Wallets().SpendableMoney(), 0);
        }
        Scheduler().CheckCallMoneyADObject(paid, rate);
        game.Step(3);
        EXPECT_EQ(bool(Shown(MoneyBoost)), isCalled) << money << ' ' << heldForALevel << ' ' << paid << ' ' << rate;
    }
}

// An upgrade pad offers an ad for fifteen seconds in which the player can see it, and only while he cannot pay its
// price. Money that comes to him once it shows leaves it there for its time: on Copper Kettle the cashier's spot went
// as the chef who walked to it picked up the takings by the till on his way.
TEST_F(AdObjects, AnUpgradePadOffersAnAdForFifteenSecondsInSightFromWhenItsPriceIsOutOfReach) {
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    const auto offering = [&] {
        for (const Ref<UpgradePad>& pad : game.FindAll<UpgradePad>())
            if (pad->isADArea) return pad;
        return Ref<UpgradePad>();
    };
    game.RunUntil([&] { return bool(offering()); }, 62);
    const Ref<UpgradePad> pad = offering();
    ASSERT_TRUE(pad);
    // The staff draw's offer, which opened meanwhile.
    Hud().Popups().AllClose();
    // Beside the pad, off its ad's spot, on which he would hold the offer.
    const Vec3 middle = pad->transform->Position(), spot = pad->adSpot->transform->Position();
    for (const Vec3& side : {Vec3(-2, 0, 0), Vec3(0, 0, 2), Vec3(0, 0, -2)}) {
        if (Distance(WithY(middle + side, 0), WithY(spot, 0)) < 2) continue;
        game.WalkTo(middle + side);
        break;
    }
    ASSERT_FALSE(pad->adSpot->HoldsPlayer());
    game.RunUntil([&] { return !pad->isADArea; }, AD_SECONDS + 1);
    ASSERT_FALSE(pad->isADArea);

    // A popup over the world holds its time.
    pad->ChangeADArea();
    game.RunFor(4);
    Game().Wallets().SetTicket(4);
    Hud().Notices().OpenTicketExchangePopup();
    game.RunUntil([] { return Hud().Popups().IsActiveAnyone(); }, 3);
    game.RunFor(5);
    EXPECT_TRUE(pad->isADArea);
    Hud().Popups().AllClose();
    EXPECT_NEAR(game.RunUntil([&] { return !pad->isADArea; }, 30), AD_SECONDS - 4, 1);

    const int grade = pad->Grade();
    pad->ChangeADArea();
    game.RunFor(2);
    Game().Wallets().SetMoney(1'000'000);
    game.Step(2);
    ASSERT_TRUE(pad->isADArea) << "the spot went as the money came";
    game.StandOn(pad->adSpot);
    game.WatchAd();
    game.RunUntil([&] { return pad->Grade() > grade; }, 5);
    EXPECT_GT(pad->Grade(), grade) << "the spot did not take the ad";
    Hud().Popups().AllClose();
    game.WalkTo(middle + Vec3(-2, 0, 0));
    EXPECT_FALSE(game.Eventually([&] { return bool(offering()); }, 62)) << "a pad whose price he holds offered an ad";
}

// While an upgrade pad offers its next grade for an ad, the pad goes on showing its price and taking it: the ad is
// taken on a spot of its own beside the pad, which lies clear of the pad's face and trigger. When the offer stood in
// the price's place, the cashier's pad read 150, then 3 gems, then 150 again, and a player who stepped on it to pay
// part of the 150 gave up 3 gems instead.
TEST_F(AdObjects, AnUpgradePadKeepsItsPriceWhileItsAdIsTakenOnASpotBesideIt) {
    constexpr int JEWELS = 5, MONEY = 10;
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    Game().Wallets().SetJewel(JEWELS);
    Hud().Popups().AllClose();
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    const std::string price = pad->priceText->Text();
    const int grade = pad->Grade();
    game.WalkTo(pad->transform->Position() + Vec3(-2, 0, 0));
    pad->ChangeADArea();
    game.Step(2);
    ASSERT_TRUE(pad->isADArea);
    ASSERT_TRUE(pad->adSpot->gameObject->ActiveInHierarchy());
    EXPECT_TRUE(pad->costObject->ActiveInHierarchy());
    EXPECT_EQ(pad->priceText->Text(), price);
    EXPECT_FALSE(pad->adSpot->trigger->WorldSolid().Touches(pad->createCollider->WorldSolid()));

    const Camera& camera = *Camera::Main();
    const auto onScreen = [&](const Ref<Transform>& root) {
        Vec2 low(1e9f), high(-1e9f);
        ForEachLabelCorner(root->GetComponentsInChildren<Canvas>(), root->GetComponentsInChildren<SpriteRenderer>(),
                           [&](Vec3 corner) {
                               const Vec2 point = camera.WorldToScreenPoint(corner);
                               low = glm::min(low, point), high = glm::max(high, point);
                           });
        return Rect::FromMinMax(low, high);
    };
    EXPECT_FALSE(onScreen(pad->transform->Find("Pad/Face")).Overlaps(onScreen(pad->adSpot->transform)))
        << "the ad's spot lies over the pad's price";

    Game().Wallets().SetMoney(MONEY);
    game.StandOn(pad);
    game.RunFor(2);
    EXPECT_EQ(Game().Wallets().Jewel(), JEWELS) << "the pad took jewels for its price";
    EXPECT_EQ(game.Money(), 0) << "the pad did not take the money that it shows";
    EXPECT_EQ(pad->Grade(), grade);

    game.StandOn(pad->adSpot);
    EXPECT_LT(game.RunUntil([&] { return pad->Grade() > grade; }, 5), 3);
    EXPECT_EQ(Game().Wallets().Jewel(), JEWELS - WalletSet::AD_JEWEL_USE_VALUE);
    EXPECT_FALSE(pad->adSpot->gameObject->ActiveInHierarchy());
}

// A chef who comes across the ad's spot and stops on the pad's rim beside it, the ring at his feet over the rim, pays
// the pad: the spot lay so close that his body touched it still, and it held him, began an ad and kept the pad waiting.
TEST_F(AdObjects, AChefWhoCrossesTheAdSpotAndStopsOnThePadsRimPaysThePad) {
    constexpr int MONEY = 10;
    constexpr float RING_OVER = 0.1f, BEYOND = 2;
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    Hud().Popups().AllClose();
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    game.WalkTo(pad->transform->Position() + Vec3(-2, 0, 0));
    pad->ChangeADArea();
    game.Step(2);
    ASSERT_TRUE(pad->adSpot->gameObject->ActiveInHierarchy());
    const Ref<SpriteRenderer> tile = pad->thisTransform->Find("Ground/Tile")->GetComponent<SpriteRenderer>();
    const Transform& at = *tile->transform;
    const Vec3 middle = WithY(at.Position(), 0), spot = WithY(pad->adSpot->transform->Position(), 0);
    const Vec3 way = Normalized(spot - middle);
    // Out from its middle along the way to the spot, to the nearer of the tile's two pairs of sides.
    float rim = std::numeric_limits<float>::max();
    for (const Vec3& half :
         {at.Right() * tile->size.x * at.LossyScale().x / 2.f, at.Up() * tile->size.y * at.LossyScale().y / 2.f})
        rim = std::min(rim, glm::length(half) / std::max(std::abs(glm::dot(way, Normalized(half))), 1e-3f));
    const Vec3 stop = middle + way * (rim + FEET_RING_RADIUS - RING_OVER);
    game.WalkTo(spot + way * BEYOND);
    Game().Wallets().SetMoney(MONEY);
    game.WalkTo(stop);
    game.RunFor(3);
    EXPECT_FALSE(game.IsAdShowing()) << "the spot began an ad under the chef who stopped on the pad's rim";
    EXPECT_FALSE(pad->adSpot->HoldsPlayer());
    EXPECT_LT(game.Money(), MONEY) << "the pad did not take the money of the chef who stopped on its rim at "
                                   << Format("({0}, {1})", CurPlayer().transform->Position().x,
                                             CurPlayer().transform->Position().z);
}

// What spends jewels or opens a screen from the floor answers a chef who stops on it, and not one who walks across it
// and lets go on his way with only the ring at his feet over its far rim: on the first restaurant a chef who crossed
// the machine's grade spot and stopped just past it gave up 3 jewels and had the grade's choice open under him, and
// the ride's offer opened its screen under one who was on his way to a pad. Stepping back onto it, he has it.
TEST_F(AdObjects, AnOfferAnswersAChefWhoStopsOnItAndNotOneWhoCrossesIt) {
    constexpr int JEWELS = 5;
    constexpr float RUN_UP = 2, RING_OVER = 0.1f, CHARGED = 5, OPENED = 2;
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    Game().Wallets().SetJewel(JEWELS);
    Hud().Popups().AllClose();
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    const Ref<BoostArea> ride = Game().curStage->playerSpeedADBoostAreas.at(0).areas.at(0);
    // Where he stops past its drawn rim, with the ring over it, is within its trigger.
    const struct {
        const char* name;
        std::function<Vec3()> show;
        float radius, pastTheRim;
        Ref<Collider> trigger;
        std::function<bool()> answered;
        float within;
    } offers[] = {
        {"the grade's spot",
         [&] {
             pad->ChangeADArea();
             game.Step(2);
             return pad->adSpot->gameObject->ActiveInHierarchy() ? pad->adSpot->transform->Position() : Vec3(NAN);
         },
         pad->adSpot->Radius(), FEET_RING_RADIUS - RING_OVER, pad->adSpot->trigger,
         [] { return Game().Wallets().Jewel() < JEWELS; }, CHARGED},
        {"the ride's offer",
         [&] {
             ride->gameObject->SetActive(true);
             return ride->transform->Position();
         },
         ride->Radius(), RING_OVER, ride->GetComponent<Collider>(),
         [] { return Hud().Popups().IsActiveType(EPopupView::MOVESPEED); }, OPENED},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.name);
        // Away from the pad, so that what he meets on his way across is the offer alone.
        game.WalkTo(pad->transform->Position() + Vec3(-2, 0, 0));
        const Vec3 middle = WithY(offer.show(), 0);
        ASSERT_FALSE(std::isnan(middle.x)) << "it found no place";
        ASSERT_GT(offer.radius, 0);
        const float past = offer.radius + offer.pastTheRim;
        std::optional<Vec3> across;
        for (int turn = 0; turn < 8 && !across; ++turn) {
            const float angle = glm::radians(45.f * static_cast<float>(turn));
            const Vec3 way(std::cos(angle), 0, std::sin(angle));
            bool isOpen = true;
            for (float along = -offer.radius - RUN_UP; along <= past && isOpen; along += 0.1f) {
                const Vec3 at = middle + way * along;
                isOpen = NavMesh::SamplePosition(at, 0.01f) && Distance(at, WithY(pad->transform->Position(), 0)) > 2;
            }
            if (isOpen) across = way;
        }
        ASSERT_TRUE(across) << "no open floor across it";
        CurPlayer().transform->SetPosition(middle - *across * (offer.radius + RUN_UP));
        game.Step(2);
        game.WalkTo(middle + *across * past);
        ASSERT_GT(glm::dot(CurPlayer().transform->Forward(), *across), 0.7f) << "he does not head on across it";
        ASSERT_TRUE(offer.trigger->Touches(CurPlayer().GetComponent<Collider>()->WorldSolid()))
            << "he stopped off it, " << Distance(WithY(CurPlayer().transform->Position(), 0), middle) << " m out";
        EXPECT_FALSE(game.Eventually(offer.answered, offer.within))
            << "it answered the chef who crossed it and stopped at "
            << Format("({0}, {1})", CurPlayer().transform->Position().x, CurPlayer().transform->Position().z);
        game.WalkTo(middle + *across * (offer.radius / 2));
        EXPECT_TRUE(game.Eventually(offer.answered, offer.within)) << "it did not answer the chef who stepped onto it";
        Hud().Popups().AllClose();
        ride->gameObject->SetActive(false);
    }
}

// What an offer on the floor sells stands up over its disc and bobs, a picture turned to the camera: the machine's
// grade offer, whose picture lay flat on the floor beside the pad as the pad's own does, read as the pad's twin at a
// second price.
TEST_F(AdObjects, WhatAnOfferSellsStandsUpOverItsDiscFacingTheCamera) {
    constexpr float STANDS_OVER = 0.8f, BOBS = 0.1f;
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    Hud().Popups().AllClose();
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    pad->ChangeADArea();
    const Ref<BoostArea> ride = Game().curStage->playerSpeedADBoostAreas.at(0).areas.at(0);
    ride->gameObject->SetActive(true);
    game.Step(2);
    ASSERT_TRUE(pad->adSpot->gameObject->ActiveInHierarchy()) << "the pad offers no grade";
    const struct {
        const char* name;
        Ref<Transform> disc, shown;
        bool isPicture;
    } offers[] = {{"the grade's offer", pad->adSpot->transform, pad->adSpot->picture->transform, true},
                  {"the ride's offer", ride->transform, ride->ADObjectTransform, false}};
    for (const auto& [name, disc, shown, isPicture] : offers) {
        SCOPED_TRACE(name);
        float lowest = std::numeric_limits<float>::infinity(), highest = -lowest;
        for (int frame = 0; frame < 60; ++frame) {
            game.Step(1);
            const float height = shown->Position().y - disc->Position().y;
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
        }
        EXPECT_GT(lowest, STANDS_OVER) << "it lies on the floor";
        EXPECT_GT(highest - lowest, BOBS) << "it stands still";
        if (isPicture)
            EXPECT_GT(std::abs(glm::dot(shown->Rotation(), LookAtTheCamera::Facing())), 0.999f)
                << "it is not turned to the camera";
    }
}

// What an offer on the floor opens shows its way out with its first frame: the ride's showed only "3" jewels and
// "Free" for a second to a chef who had stopped there on his way to a pad.
TEST_F(AdObjects, WhatAnOfferOnTheFloorOpensShowsItsCloseButtonAtOnce) {
    Launch();
    const Stage& stage = *Game().curStage;
    const struct {
        Ref<FloorOffer> offer;
        EPopupView popup;
    } offers[] = {{stage.moneyADBoostAreas.at(0).areas.at(0), EPopupView::MONEY},
                  {stage.playerSpeedADBoostAreas.at(0).areas.at(0), EPopupView::MOVESPEED},
                  {stage.playerCapacityADBoostAreas.at(0).areas.at(0), EPopupView::CAPACITY}};
    for (const auto& [offer, popup] : offers) {
        SCOPED_TRACE(EnumName(popup));
        offer->gameObject->SetActive(true);
        game.StandOn(offer);
        game.RunUntil([&] { return Hud().Popups().IsActiveType(popup); }, 2);
        EXPECT_TRUE(game.FindByPath(Format("{0}/Close", EnumName(popup)))) << "it shows no way out";
        Hud().Popups().AllClose();
        offer->gameObject->SetActive(false);
        game.WalkTo(offer->transform->Position() + Vec3(0, 0, -3));
    }
}

// An offer on the floor that would lie against a pad that shows reads as a second price of the pad's, its tag over the
// pad's picture, as the ride's "180%" lay over the first restaurant's hire pad: its place waits while the pad shows.
TEST_F(AdObjects, NoOfferOnTheFloorShowsAgainstAPad) {
    constexpr float BESIDE = 2;
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    const FloorOffers offers = FloorOffers::Of(PlayerMoveSpeed);
    const Ref<FloorOffer> nearest = offers.Nearest();
    ASSERT_TRUE(nearest);
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    const Vec3 was = pad->transform->Position();
    pad->transform->SetPosition(nearest->transform->Position() + Vec3(BESIDE, 0, 0));
    game.Step();
    EXPECT_NE(offers.Nearest(), nearest) << "it shows against the pad";
    pad->transform->SetPosition(was);
    game.Step();
    EXPECT_EQ(offers.Nearest(), nearest);
}

// An offer on the floor whose tag would lie over a machine's "MAX" hides it, as the ride's "180%" lay over the full
// grill's behind Copper Kettle's kitchen wall, where its deck's ride lay until it moved: the chef who stands beside
// such a place is offered another, and beside it once it lies clear.
TEST_F(AdObjects, NoOfferOnTheFloorShowsItsTagOverAMachinesMax) {
    constexpr int COPPER_KETTLE = 6;
    constexpr Vec3 OVER_THE_GRILLS_MAX{3.8f, 0, 15.6f};
    Launch(saves::AllBuilt().OnStage(COPPER_KETTLE).WithMoney(0));
    Hud().Popups().AllClose();
    const std::vector<Ref<CoffeeMachine>> machines = game.FindAll<CoffeeMachine>();
    for (const Ref<CoffeeMachine>& machine : machines) machine->maxObject->SetActive(true);
    const FloorOffers rides = FloorOffers::Of(PlayerMoveSpeed);
    Ref<FloorOffer> ride;
    for (const auto& group : Game().curStage->playerSpeedADBoostAreas)
        for (const Ref<BoostArea>& place : group.areas)
            if (!ride || Distance(WithY(place->transform->Position(), 0), OVER_THE_GRILLS_MAX) <
                             Distance(WithY(ride->transform->Position(), 0), OVER_THE_GRILLS_MAX))
                ride = place;
    ASSERT_TRUE(ride);
    const Vec3 home = ride->transform->Position();
    // Whether the ride is offered to the chef beside it at `at`, and whether its tag lies over a "MAX" there.
    const auto offeredAt = [&](Vec3 at) {
        rides.HideAllBut();
        ride->transform->SetPosition(at);
        CurPlayer().transform->SetPosition(at + Vec3(1.5f, 0, 1.5f));
        game.RunFor(0.5f);
        const bool isOffered = rides.Nearest() == ride;
        ride->gameObject->SetActive(true);
        game.RunFor(1);
        const Camera& camera = *Camera::Main();
        const Rect tag = ride->TR_BoostInfoText->GetComponent<HiddenUnderTheHud>()->OnScreen(camera);
        const bool isOverAMax = std::ranges::any_of(machines, [&](const Ref<CoffeeMachine>& machine) {
            const Rect sign = machine->maxObject->GetComponent<HiddenUnderTheHud>()->OnScreen(camera);
            return sign.width > 0 && tag.Overlaps(sign);
        });
        return std::pair{isOffered, isOverAMax};
    };
    const auto [isOfferedThere, isOverThere] = offeredAt(WithY(OVER_THE_GRILLS_MAX, home.y));
    ASSERT_TRUE(isOverThere) << "its tag lies clear of the grill's MAX where it lay";
    EXPECT_FALSE(isOfferedThere) << "it is offered with its tag over the MAX";
    const auto [isOfferedHome, isOverHome] = offeredAt(home);
    EXPECT_TRUE(isOfferedHome && !isOverHome) << "where it lies now";
}

// The spot beside an upgrade pad shows what it buys, in the pad's own picture, and what it takes: the ad, or the jewels
// while the player holds enough of them, switching as his jewels cross the price, with its tag's colour, and while it
// takes the ad it says so over the tag, as the offers on the floor do: "FREE" alone read as a second price of the pad
// beside it. Standing on it
// takes what it shows then: one who came by jewels while it showed is spared the ad. It is round, where the pad that
// takes money is square: drawn as a small square with the pad's picture, it read as the pad's twin.
TEST_F(AdObjects, AnAdSpotShowsThePadsPictureAndWhatItTakesAsTheJewelsChange) {
    constexpr int TAKES = WalletSet::AD_JEWEL_USE_VALUE, JEWELS = TAKES + 2;
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    Hud().Popups().AllClose();
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    const int grade = pad->Grade();
    game.WalkTo(pad->transform->Position() + Vec3(-2, 0, 0));
    pad->ChangeADArea();
    game.Step(2);
    ASSERT_TRUE(pad->adSpot->gameObject->ActiveInHierarchy());
    const Ref<SpriteRenderer> picture = pad->adSpot->picture;
    EXPECT_TRUE(picture->gameObject->ActiveInHierarchy() && picture->sprite);
    EXPECT_EQ(picture->sprite, pad->upgradeIconRenderer->sprite);
    const auto tileOf = [](const Ref<GameObject>& root) {
        return root->transform->Find("Ground/Tile")->GetComponent<SpriteRenderer>()->sprite;
    };
    EXPECT_NE(tileOf(pad->adObject), tileOf(pad->upgradeAreaObject)) << "the spot is drawn as the pad's twin";
    const Ref<TextLabel> price = pad->adSpot->price->text;
    ASSERT_EQ(price->Text(), "FREE");
    const Ref<SpriteRenderer> tag = pad->adSpot->price->tag;
    ASSERT_TRUE(tag);
    const auto colourOf = [](const Ref<SpriteRenderer>& sheet) {
        return Vec3(sheet->color.r, sheet->color.g, sheet->color.b);
    };
    const Vec3 forTheAd = colourOf(tag);
    const std::string watch = Statics::ExtensionMethod::Locale("Skip_Ads_Ads");
    const auto saysWatch = [&] {
        return std::ranges::any_of(pad->adSpot->sign->GetComponentsInChildren<TextLabel>(), [&](const auto& label) {
            return label->Text() == watch && label->gameObject->ActiveInHierarchy();
        });
    };
    EXPECT_TRUE(saysWatch()) << "nothing on it says \"" << watch << "\"";

    for (const int jewels : {TAKES, TAKES - 1, JEWELS}) {
        Game().Wallets().SetJewel(jewels);
        game.Step(2);
        const bool asksJewels = jewels >= TAKES;
        EXPECT_EQ(price->Text(), asksJewels ? std::to_string(TAKES) : "FREE") << "with " << jewels << " jewels";
        EXPECT_EQ(glm::distance(colourOf(tag), forTheAd) > 0.25f, asksJewels) << "with " << jewels << " jewels";
        EXPECT_EQ(saysWatch(), !asksJewels) << "with " << jewels << " jewels";
    }
    game.StandOn(pad->adSpot);
    game.RunUntil([&] { return pad->Grade() > grade || game.IsAdShowing(); }, 5);
    EXPECT_FALSE(game.IsAdShowing()) << "the spot that read " << TAKES << " began an ad";
    EXPECT_GT(pad->Grade(), grade);
    EXPECT_EQ(Game().Wallets().Jewel(), JEWELS - TAKES);
}

// A full machine's "MAX" over the tag of an upgrade's ad spot fades, as over a pad's price, for the tag says what the
// spot takes: whole, it lay over Copper Kettle's "3" and neither could be read. Once the spot goes, it shows whole.
TEST_F(AdObjects, AMachinesMaxFadesOverTheTagOfAnAdSpot) {
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    Hud().Popups().AllClose();
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    pad->ChangeADArea();
    game.Step(2);
    ASSERT_TRUE(pad->adSpot->gameObject->ActiveInHierarchy());
    // Further from the spot than the marks that he comes up to, which a label over them fades for.
    ASSERT_GT(Distance(CurPlayer().transform->Position(), pad->adSpot->transform->Position()),
              ClearOfThePlayer::MARK_REACH + 1);
    const Ref<GameObject> sign = game.Find<CoffeeMachine>()->maxObject;
    sign->SetActive(true);
    const Ref<HiddenUnderTheHud> words = pad->adSpot->sign->Find("Words")->GetComponent<HiddenUnderTheHud>();
    const Camera& camera = *Camera::Main();
    const Vec3 right = camera.transform->Right(), up = camera.transform->Up();
    const float pixelsPerMetre = Length(Vec2(camera.WorldToScreenPoint(sign->transform->Position() + right)) -
                                        Vec2(camera.WorldToScreenPoint(sign->transform->Position())));
    // The sign's middle where the tag's is on the screen.
    for (int pass = 0; pass < 2; ++pass) {
        game.RunFor(0.3f);
        const Rect tag = words->OnScreen(camera), max = OnScreen(sign->GetComponentsInChildren<Canvas>(), {});
        const Vec2 off = (tag.Center() - max.Center()) / pixelsPerMetre;
        sign->transform->SetPosition(sign->transform->Position() + right * off.x + up * off.y);
    }
    game.RunFor(0.5f);
    const Ref<ClearOfThePlayer> fade = sign->GetComponent<ClearOfThePlayer>();
    EXPECT_LT(fade->Alpha(), 0.5f) << "the MAX lies whole over the tag";
    pad->adObject->SetActive(false);
    game.RunFor(0.5f);
    EXPECT_GT(fade->Alpha(), 0.9f) << "the MAX stays faded where the spot has gone";
}

// What an ad offers on the floor, beside a bag of money, and on the spot beside an upgrade pad would read as a price if
// its words lay on the floor as a pad's price does: they stand on a tag of their own, which frames them and their icon
// and is drawn in another colour than the floor that they stand on.
TEST_F(AdObjects, WhatAnAdOffersStandsOnATagAndDoesNotReadAsAPrice) {
    Launch(saves::StepsDone(14).OnStage(1).WithMoney(0));
    const Ref<BoostArea> money = Await(MoneyBoost);
    const Ref<UpgradePad> pad = game.FindAll<UpgradePad>().at(0);
    pad->ChangeADArea();
    game.Step();
    ASSERT_TRUE(money && pad->adObject->ActiveInHierarchy());
    const auto apart = [](Color a, Color b) { return glm::distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)); };
    // The money's floor is a green disc.
    const Color green = palette::GREEN,
                tile = pad->adObject->transform->Find("Ground/Tile")->GetComponent<SpriteRenderer>()->color;
    const struct {
        const char* name;
        Ref<Transform> sign;
        Color floor;
    } offers[] = {{"money", money->TR_BoostInfoText, green}, {"pad", pad->adObject->transform->Find("Ad/Words"), tile}};
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.name);
        const Ref<Transform> tag = offer.sign->Find("Tag");
        ASSERT_TRUE(tag) << "its words lie on the floor";
        const Ref<SpriteRenderer> picture = tag->GetComponent<SpriteRenderer>();
        const Ref<TextLabel> text = offer.sign->GetComponentInChildren<TextLabel>();
        const Rect words =
            OnScreen({text->GetComponent<Canvas>()}, {offer.sign->Find("Icon")->GetComponent<SpriteRenderer>()});
        const Rect frame = OnScreen({}, {picture});
        EXPECT_TRUE(frame.Contains(words.Min() + 1.0f) && frame.Contains(words.Max() - 1.0f))
            << words.x << "," << words.y << " " << words.width << "x" << words.height << " in " << frame.x << ","
            << frame.y << " " << frame.width << "x" << frame.height;
        EXPECT_GT(apart(picture->color, offer.floor), 0.25f) << "it does not stand out from its floor";
    }
    // Beside a pad, the money's tag and its amount read unlike the pad's tile and price: a purple tag with a white
    // "+180" beside a purple pad of 180 was taken for its price.
    const Color tag = money->TR_BoostInfoText->Find("Tag")->GetComponent<SpriteRenderer>()->color;
    int pads = 0;
    for (const Ref<PayArea>& each : game.FindAll<PayArea>())
        for (const Ref<SpriteRenderer>& tile : each->gameObject->GetComponentsInChildren<SpriteRenderer>(true)) {
            if (tile->Name() != "Tile" || tile->gameObject->GetComponentInParent<PayArea>(true) != each ||
                !each->priceText)
                continue;
            SCOPED_TRACE(each->gameObject->Path());
            ++pads;
            EXPECT_GT(apart(tag, tile->color), 0.4f) << "the tag is coloured as the pad";
            EXPECT_GT(apart(money->boostInfoText->color, each->priceText->color), 0.4f)
                << "the amount is written as the price";
        }
    EXPECT_GT(pads, 0);
}

// "+270" and "180%" on a purple tag beside the pads were taken for prices, or for nothing at all: each tag of an ad's
// offer says over its amount, in the player's language, that it is an ad to watch, and the money's shows the stage's
// note beside its amount as the ride's and the backpack's show what they raise.
TEST_F(AdObjects, EachOfferOfAnAdOnTheFloorSaysSoOverWhatItGives) {
    Launch(saves::OpenForBusiness().OnStage(6));
    const Stage& stage = *Game().curStage;
    const SpritePtr note = NamedSprite(Format("Money_{0}", Statics::StageData::OfStage(6)->money_index));
    const struct {
        const char* name;
        Ref<FloorOffer> offer;
        SpritePtr gives;
    } offers[] = {{"money", stage.moneyADBoostAreas.at(0).areas.at(0), note},
                  {"ride", stage.playerSpeedADBoostAreas.at(0).areas.at(0), NamedSprite("Icon/Speed")},
                  {"backpack", stage.playerCapacityADBoostAreas.at(0).areas.at(0), NamedSprite("Icon/Capacity")}};
    for (const auto& offer : offers) {
        offer.offer->boostInfoText->SetText("+1.25K");
        offer.offer->gameObject->SetActive(true);
    }
    game.Step(2);
    const std::string watch = Statics::ExtensionMethod::Locale("Skip_Ads_Ads");
    for (const auto& [name, offer, gives] : offers) {
        SCOPED_TRACE(name);
        const Ref<Transform> sign = offer->TR_BoostInfoText;
        Ref<TextLabel> caption;
        for (const Ref<TextLabel>& label : sign->GetComponentsInChildren<TextLabel>())
            if (label->Text() == watch && label->gameObject->ActiveInHierarchy()) caption = label;
        ASSERT_TRUE(caption) << "nothing on it says \"" << watch << "\"";
        const Rect said = OnScreen({caption->GetComponent<Canvas>()}, {}),
                   amount = OnScreen({offer->boostInfoText->GetComponent<Canvas>()}, {}),
                   frame = OnScreen({}, {sign->Find("Tag")->GetComponent<SpriteRenderer>()});
        EXPECT_TRUE(frame.Contains(said.Min() + 1.0f) && frame.Contains(said.Max() - 1.0f)) << "it stands off its tag";
        EXPECT_GE(said.Min().y, amount.Max().y - 1.0f) << "it is not over the amount";
        std::set<SpritePtr> drawn;
        for (const Ref<SpriteRenderer>& picture : sign->GetComponentsInChildren<SpriteRenderer>())
            drawn.insert(picture->sprite);
        EXPECT_TRUE(drawn.contains(gives)) << "it does not show what it gives";
    }
}

// The ride and the backpack come together, and both read "180%": side by side on Copper Kettle, which was which could
// not be told from the tags. Each says by a picture of its own what its percentage raises.
TEST_F(AdObjects, TheRideAndTheBackpackSayWhatTheirPercentageRaises) {
    Launch(saves::OpenForBusiness().OnStage(6));
    Scheduler().StartADObjectCheck(ADObject::MoveSpeed);
    Scheduler().StartADObjectCheck(ADObject::Capacity);
    const Ref<BoostArea> ride = Await(PlayerMoveSpeed, 1), pack = Await(PlayerCapacity, 1);
    ASSERT_TRUE(ride && pack);
    ASSERT_EQ(ride->boostInfoText->Text(), pack->boostInfoText->Text());
    const auto pictures = [](const Ref<BoostArea>& offer) {
        std::set<SpritePtr> drawn;
        for (const Ref<SpriteRenderer>& picture : offer->TR_BoostInfoText->GetComponentsInChildren<SpriteRenderer>())
            drawn.insert(picture->sprite);
        return drawn;
    };
    EXPECT_NE(pictures(ride), pictures(pack)) << "their tags are alike";
}

// The money, the ride and the backpack may lie on the floor at once, each under its tag. On the Copper Kettle they lay
// 2.2 m apart in a line down the screen, each tag over the next one's model and close over the next tag, so that which
// tag was whose could not be told. On every stage each tag lies clear of the others and of the others' models.
TEST_F(AdObjects, EachTagOfTheOffersOnTheFloorStandsClearOfTheOthers) {
    constexpr int MAIN_STAGES = 10;
    game.screenSize = {540, 960};
    std::vector<std::string> faults;
    for (int stageId = 0; stageId < MAIN_STAGES; ++stageId) {
        Launch(saves::OpenForBusiness().OnStage(stageId));
        const Stage& stage = *Game().curStage;
        std::vector<Ref<FloorOffer>> offers;
        for (const auto* groups : {&stage.playerSpeedADBoostAreas, &stage.playerCapacityADBoostAreas})
            for (const Ref<BoostArea>& offer : groups->at(0).areas) offers.push_back(offer);
        for (const Ref<MoneyBoostArea>& offer : stage.moneyADBoostAreas.at(0).areas) offers.push_back(offer);
        for (const Ref<FloorOffer>& offer : offers) {
            offer->boostInfoText->SetText("180%");
            offer->gameObject->SetActive(true);
        }
        game.Step(2);
        const Camera& camera = *Camera::Main();
        const auto onScreen = [&](const auto& corners) {
            Vec2 low(1e9f), high(-1e9f);
            for (const Vec3& corner : corners) {
                const Vec2 point = camera.WorldToScreenPoint(corner);
                low = glm::min(low, point), high = glm::max(high, point);
            }
            return Rect::FromMinMax(low, high);
        };
        std::vector<Rect> tags, bodies;
        for (const Ref<FloorOffer>& offer : offers) {
            std::vector<Vec3> corners;
            ForEachLabelCorner(offer->TR_BoostInfoText->GetComponentsInChildren<Canvas>(),
                               offer->TR_BoostInfoText->GetComponentsInChildren<SpriteRenderer>(),
                               [&](Vec3 corner) { corners.push_back(corner); });
            tags.push_back(onScreen(corners));
            corners.clear();
            for (const Ref<MeshRenderer>& part : offer->ADObjectTransform->GetComponentsInChildren<MeshRenderer>()) {
                const Bounds drawn = part->WorldBounds();
                for (const float x : {drawn.min.x, drawn.max.x})
                    for (const float y : {drawn.min.y, drawn.max.y})
                        for (const float z : {drawn.min.z, drawn.max.z}) corners.push_back({x, y, z});
            }
            bodies.push_back(onScreen(corners));
        }
        for (size_t a = 0; a < offers.size(); ++a)
            for (size_t b = 0; b < offers.size(); ++b) {
                if (a == b) continue;
                const std::string pair = Format("stage {0}: {1}'s tag ", stageId, offers[a]->Name());
                if (a < b && tags[a].Overlaps(tags[b]))
                    faults.push_back(pair + "lies over " + offers[b]->Name() + "'s");
                if (tags[a].Overlaps(bodies[b])) faults.push_back(pair + "lies over " + offers[b]->Name());
            }
        game.Quit();
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The sparkles round an offer are painted before its tag, so that none lies over the figure: on Foggy Corner one turned
// "180%" to "18?%". Each kind's, as it shows.
TEST_F(AdObjects, TheSparklesRoundAnOfferPassUnderItsTag) {
    Launch();
    int layers = 0;
    for (const BoostAreaType kind : {PlayerMoveSpeed, PlayerCapacity, MoneyBoost}) {
        const Ref<FloorOffer> offer = FloorOffers::Of(kind).Nearest();
        ASSERT_TRUE(offer);
        offer->gameObject->SetActive(true);
        game.Step(2);
        int lowestOfTheTag = std::numeric_limits<int>::max();
        for (const Ref<Drawable>& part : offer->TR_BoostInfoText->gameObject->GetComponentsInChildren<Drawable>())
            lowestOfTheTag = std::min(lowestOfTheTag, part->sortingOrder);
        for (const Ref<ParticleSystem>& layer : offer->gameObject->GetComponentsInChildren<ParticleSystem>()) {
            ++layers;
            EXPECT_LT(layer->sortingOrder, lowestOfTheTag) << offer->gameObject->Path();
        }
        offer->gameObject->SetActive(false);
    }
    EXPECT_GT(layers, 0) << "no offer shone";
}

// A tag gives way, for as long as it shows, to a pad's price that comes to lie under it, as when a pad goes on sale
// beside it or slides in from the HUD: on the first restaurant the ride's "Watch ad 180%" came to lie over the "280" of
// the pad beside it. The price stays whole, and the tag shows again once the pad has gone.
TEST_F(AdObjects, AShownTagGivesWayToAPadsPriceThatComesUnderIt) {
    Launch();
    const Camera& camera = *Camera::Main();
    Ref<HiddenUnderTheHud> price;
    for (const Ref<HiddenUnderTheHud>& label : game.FindAll<HiddenUnderTheHud>())
        if (label->keptOn && label->gameObject->GetComponentInParent<PayArea>()) price = label;
    ASSERT_TRUE(price) << "no pad is on sale";
    // The chef beside the pad, which lies in the middle of the screen, clear of the HUD.
    CurPlayer().transform->SetPosition(price->transform->Position() + Vec3(-1.5f, 0, -1.5f));
    game.RunFor(1);
    const Ref<FloorOffer> offer = FloorOffers::Of(PlayerMoveSpeed).Nearest();
    ASSERT_TRUE(offer);
    offer->boostInfoText->SetText("180%");
    offer->gameObject->SetActive(true);
    // The offer stays and the pad comes to it, or the other way round: the tag's middle comes over the price's.
    const Ref<HiddenUnderTheHud> tag = offer->TR_BoostInfoText->GetComponent<HiddenUnderTheHud>();
    offer->transform->SetPosition(offer->transform->Position() +
                                  WithY(price->transform->Position() - tag->transform->Position(), 0));
    game.Step(3);
    const Rect drawnPrice = price->OnScreen(camera), drawnTag = tag->OnScreen(camera);
    EXPECT_GT(drawnPrice.width, 0) << "the price hid for the tag";
    EXPECT_FALSE(drawnTag.width > 0 && drawnTag.Overlaps(drawnPrice)) << "the tag lies over the price";
    price->gameObject->GetComponentInParent<PayArea>()->gameObject->SetActive(false);
    game.Step(3);
    EXPECT_GT(tag->OnScreen(camera).width, 0) << "the tag stays hidden once the pad has gone";
}

// A tag that lies over the chef on the screen, as behind the head of one who passes in front of the offer, fades, as
// the other labels over the world do: whole, with him painted over it, the ride's "Watch ad 180%" read as "0%" beside
// his hat, and the two read as one tangle. Once he has walked off, it shows whole again.
TEST_F(AdObjects, ATagOverTheChefFadesForHim) {
    Launch();
    const Camera& camera = *Camera::Main();
    const Ref<FloorOffer> offer = FloorOffers::Of(PlayerMoveSpeed).Nearest();
    ASSERT_TRUE(offer);
    offer->boostInfoText->SetText("180%");
    offer->gameObject->SetActive(true);
    const Ref<HiddenUnderTheHud> tag = offer->TR_BoostInfoText->GetComponent<HiddenUnderTheHud>();
    const std::vector<Ref<SpriteRenderer>> pictures = tag->GetComponentsInChildren<SpriteRenderer>();
    // The faintest of its pictures and words as drawn.
    const auto alpha = [&] {
        float least = offer->boostInfoText->EffectiveAlpha();
        for (const Ref<SpriteRenderer>& picture : pictures) least = std::min(least, picture->color.a);
        return least;
    };
    const auto isOverHim = [&] { return tag->OnScreen(camera).Overlaps(ClearOfThePlayer::PlayerOnScreen(camera)); };
    // In front of the offer, off its disc, with the tag over his head.
    const Vec3 towards = Normalized(WithY(camera.transform->Forward(), 0)), home = offer->transform->Position();
    CurPlayer().transform->SetPosition(home - towards * 2.f);
    game.RunFor(1);
    ASSERT_TRUE(isOverHim()) << "the tag is not over him";
    ASSERT_FALSE(Hud().Popups().IsActiveAnyone()) << "he stands on the offer";
    EXPECT_LT(alpha(), 0.5f) << "it shows whole over him";
    CurPlayer().transform->SetPosition(home - towards * 6.f);
    game.RunFor(1);
    ASSERT_FALSE(isOverHim());
    EXPECT_EQ(alpha(), 1) << "it stays faded once he has walked off";
}

// Each kind of offer shows at its nearest place to the chef. However they come together, no tag lies over a pile's
// worth, and each stands well apart from the others, by most of a tag's height: by Foggy Corner's till the challenge's
// "X2" lay over the pile's "+855", in a wide window two "Watch ad" tags lay one on the other by the first restaurant's
// window, and in rows 3.2 m apart on the floor the tags stood a finger's width apart, a row of prices. Every pile holds
// money, and the chef stands beside each place in turn, upright and wide.
TEST_F(AdObjects, NoTagOfTheOffersOnTheFloorLiesOverAnotherOrAPilesWorth) {
    constexpr float TAGS_APART = 0.75f;
    const std::vector<std::pair<BoostAreaType, const char*>> kinds{
        {PlayerMoveSpeed, "180%"}, {PlayerCapacity, "180%"}, {MoneyBoost, "+600"}, {SalesChallengeScoreRatio, "X2"}};
    std::vector<std::string> faults;
    int together = 0;
    OnEveryStageBuilt([&](const std::string& there, const Stage& stage) {
        std::vector<Ref<FloorOffer>> places;
        std::set<Ref<MoneyArea>> offered;
        for (const auto* groups : {&stage.playerSpeedADBoostAreas, &stage.playerCapacityADBoostAreas,
                                   &stage.salesChallengeScoreRatioADBoostAreas})
            for (const auto& group : *groups) places.insert(places.end(), group.areas.begin(), group.areas.end());
        for (const auto& group : stage.moneyADBoostAreas)
            for (const Ref<MoneyBoostArea>& offer : group.areas) {
                places.push_back(offer);
                offered.insert(offer->moneyArea);
            }
        std::vector<Ref<MoneyArea>> piles;
        for (const auto& zone : Game().Objects().zoneMoneyAreas)
            for (const Ref<MoneyArea>& pile : zone)
                if (!offered.contains(pile) && pile->transform->Parent()->gameObject->ActiveInHierarchy()) {
                    pile->SetMoneyCount(80);
                    piles.push_back(pile);
                }
        for (const Ref<FloorOffer>& place : places) {
            CurPlayer().transform->SetPosition(place->transform->Position() + Vec3(1.5f, 0, 1.5f));
            game.RunFor(1);
            std::vector<Ref<FloorOffer>> shown;
            for (const auto& [kind, text] : kinds)
                if (const Ref<FloorOffer> offer = FloorOffers::Of(kind).Nearest()) {
                    offer->boostInfoText->SetText(text);
                    offer->gameObject->SetActive(true);
                    shown.push_back(offer);
                    // The kinds come at their own times, each after the last has been drawn.
                    game.Step();
                }
            game.Step(2);
            const Camera& camera = *Camera::Main();
            const auto drawn = [&](const Ref<Transform>& label) {
                return label->GetComponent<HiddenUnderTheHud>()->OnScreen(camera);
            };
            together += shown.size() > 1;
            for (size_t a = 0; a < shown.size(); ++a) {
                const Rect tag = drawn(shown[a]->TR_BoostInfoText);
                if (tag.width <= 0) continue;
                const std::string where = there + shown[a]->gameObject->Path() + "'s tag ";
                for (size_t b = a + 1; b < shown.size(); ++b) {
                    const Rect other = drawn(shown[b]->TR_BoostInfoText);
                    if (other.width <= 0) continue;
                    const float gap = std::max({other.x - tag.Max().x, tag.x - other.Max().x, other.y - tag.Max().y,
                                                tag.y - other.Max().y}) /
                                      std::max(tag.height, other.height);
                    if (gap < TAGS_APART)
                        faults.push_back(where + Format("lies {0:F2} of a tag's height from ", gap) +
                                         shown[b]->gameObject->Path() + "'s");
                }
                for (const Ref<MoneyArea>& pile : piles)
                    if (tag.Overlaps(drawn(pile->worthText->GetComponentInParent<HiddenUnderTheHud>()->transform)))
                        faults.push_back(where + "lies over the worth of " + pile->gameObject->Path());
            }
            for (const Ref<FloorOffer>& offer : shown) offer->gameObject->SetActive(false);
        }
    });
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(together, 0) << "no two offers ever showed together";
}

// What the offers' tags keep clear of leaves every place of an offer where it is offered, with nothing else on the
// floor, its own pile taken, and the chef beside it, upright and wide: kept off the worth of the pile beside it, the
// sales challenge's only place on Café Lavande was offered nowhere, and Golden Crown's ride and backpack never came to
// the places in its court that lay over the door pile's worth.
TEST_F(AdObjects, EveryPlaceOfAnOfferIsOfferedToAChefBesideIt) {
    std::vector<std::string> faults;
    OnEveryStageBuilt([&](const std::string& there, const Stage& stage) {
        const auto tryEach = [&](BoostAreaType kind, const auto& groups) {
            const FloorOffers offers = FloorOffers::Of(kind);
            for (const auto& group : groups)
                for (const auto& place : group.areas) {
                    offers.HideAllBut();
                    CurPlayer().transform->SetPosition(place->transform->Position() + Vec3(1.5f, 0, 1.5f));
                    game.RunFor(0.5f);
                    if (const auto* money = dynamic_cast<const MoneyBoostArea*>(place.Get()); money && money->moneyArea)
                        money->moneyArea->SetMoneyCount(0);
                    if (offers.Nearest() != place) faults.push_back(there + place->gameObject->Path());
                }
        };
        for (const BoostAreaType kind : {PlayerMoveSpeed, PlayerCapacity, MoneyBoost, SalesChallengeScoreRatio})
            FloorOffers::Of(kind).HideAllBut();
        tryEach(PlayerMoveSpeed, stage.playerSpeedADBoostAreas);
        tryEach(PlayerCapacity, stage.playerCapacityADBoostAreas);
        tryEach(MoneyBoost, stage.moneyADBoostAreas);
        tryEach(SalesChallengeScoreRatio, stage.salesChallengeScoreRatioADBoostAreas);
    });
    EXPECT_THAT(faults, testing::IsEmpty()) << "never offered";
}

// The capacity's cycle, which offers one object and ends, goes on where its places are only passed over for the tag of
// an offer that shows beside them: on Golden Crown a ride's offer beside the capacity's only free place put an end to
// capacity's offers for as long as the game ran. Once the ride's has gone, the capacity's comes.
TEST_F(AdObjects, ACapacityOfferPassedOverForATagBesideItComesLater) {
    constexpr int GOLDEN_CROWN = 9;
    Launch(saves::OpenForBusiness().OnStage(GOLDEN_CROWN));
    Hud().Popups().AllClose();
    for (const char* check : {"MoneyADObjectCheck", "SpeedBoostADObjectCheck", "CapacityBoostADObjectCheck"})
        Game().StopRoutine(check);
    const FloorOffers capacities = FloorOffers::Of(PlayerCapacity);
    for (const BoostAreaType kind : {PlayerMoveSpeed, PlayerCapacity, MoneyBoost}) FloorOffers::Of(kind).HideAllBut();
    // A ride's offer beside the capacity's only place on the court, the rest of the palace shut, whose tag leaves
    // the capacity's no place.
    const Ref<FloorOffer> ride = Game().curStage->playerSpeedADBoostAreas.at(0).areas.at(0),
                          place = Game().curStage->playerCapacityADBoostAreas.at(0).areas.at(0);
    ride->transform->SetPosition(place->transform->Position() + Vec3(0.6f, 0, 0.6f));
    CurPlayer().transform->SetPosition(place->transform->Position() + Vec3(1.5f, 0, 1.5f));
    // It stays until it is taken away.
    ride->remainTime = 1e6f;
    ride->gameObject->SetActive(true);
    game.RunFor(0.5f);
    ASSERT_FALSE(capacities.Nearest()) << "the ride's offer leaves the capacity's a place";
    Scheduler().RestartPeriodicCheck(ADObject::Capacity);
    const float cycle = Scheduler().adCapacityObjectCheckTimer + 1;
    ASSERT_FALSE(game.Eventually([&] { return bool(Shown(PlayerCapacity)); }, cycle)) << "it lay over the ride's";
    ride->gameObject->SetActive(false);
    EXPECT_TRUE(game.Eventually([&] { return bool(Shown(PlayerCapacity)); }, cycle))
        << "the capacity's offers ended with a cycle that found its places taken";
}

// What an offer on the floor gives is taken by standing on it, so one on the chef's way between the stations takes
// him as he works and calls an ad that he never asked for. With every station of a stage built, none of them meets the
// floor that he works on.
TEST_F(AdObjects, NoOfferOnTheFloorLiesWhereTheChefWorks) {
    constexpr int MAIN_STAGES = 10;
    std::vector<std::string> faults;
    for (int stageId = 0; stageId < MAIN_STAGES; ++stageId) {
        Launch(saves::AllBuilt().OnStage(stageId));
        const Stage& stage = *Game().curStage;
        const WorkedFloor worked = WorkedFloor::Now();
        std::vector<Ref<FloorOffer>> offers;
        for (const auto* kinds : {&stage.moneyADBoostAreas, &stage.moneyADBoostAreasSD})
            for (const auto& group : *kinds) offers.insert(offers.end(), group.areas.begin(), group.areas.end());
        for (const auto* kinds : {&stage.playerSpeedADBoostAreas, &stage.playerSpeedADBoostAreasSD,
                                  &stage.playerCapacityADBoostAreas, &stage.playerCapacityADBoostAreasSD})
            for (const auto& group : *kinds) offers.insert(offers.end(), group.areas.begin(), group.areas.end());
        for (const Ref<FloorOffer>& offer : offers)
            if (worked.Meets(*offer->GetComponent<Collider>()))
                faults.push_back(Format("stage {0}: {1} at {2:F1},{3:F1}", stageId, offer->Name(),
                                        offer->transform->Position().x, offer->transform->Position().z));
        game.Quit();
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The guests who queue at a counter stand on whatever lies under their line: on the first restaurant the ad spot beside
// the cashier's pad lay there, hidden under them, with its "3" and its jewel over their heads and their balloons, where
// it read as a second price of the pad beside it. No upgrade's ad spot lies on a counter's line, on any stage, from the
// opening and with everything built, as far back as a line grows in play.
TEST_F(AdObjects, NoUpgradesAdSpotLiesOnAGuestsLine) {
    constexpr int MAIN_STAGES = 10;
    // Half a guest's breadth, arms and all.
    constexpr float GUEST = 0.4f;
    std::vector<std::string> faults;
    int placed = 0;
    for (const bool built : {false, true})
        for (int stageId = 0; stageId < MAIN_STAGES; ++stageId) {
            Launch((built ? saves::AllBuilt() : saves::OpenForBusiness()).OnStage(stageId).WithMoney(0));
            Hud().Popups().AllClose();
            // Where the first guests of each line stand.
            std::vector<Vec3> guests;
            for (const Ref<Counter>& counter : game.FindAll<Counter>())
                for (int place = 0; place < Game().curStage->maxCustomerCount; ++place)
                    if (const std::optional<Vec3> at =
                            QueueTarget(counter->customerPath, Singletons::customerSpawner()->customerSize, place,
                                        static_cast<int>(counter->customerPath.size())))
                        guests.push_back(WithY(*at, 0));
            // Each pad as it comes on sale, one at a time.
            for (const Ref<UpgradePad>& pad : FindObjectsOfType<UpgradePad>(true)) {
                if (pad->gameObject->ActiveSelf() || !pad->FacilityTransform()->gameObject->ActiveInHierarchy())
                    continue;
                pad->gameObject->SetActive(true);
                game.Step();
                const std::optional<Vec3> place = pad->AdSpotPlace();
                pad->gameObject->SetActive(false);
                if (!place) continue;
                ++placed;
                const Vec3 middle = WithY(*place, 0);
                for (const Vec3& guest : guests)
                    if (Distance(middle, guest) < pad->adSpot->Radius() + GUEST) {
                        faults.push_back(Format("stage {0}{1}: the spot of {2} at {3:F1},{4:F1}", stageId,
                                                built ? ", all built" : "", pad->FacilityTransform()->Name(), middle.x,
                                                middle.z));
                        break;
                    }
            }
            game.Quit();
        }
    EXPECT_GT(placed, 10) << "few pads found a place for their ad";
    EXPECT_THAT(faults, testing::IsEmpty());
}

// A player who stops a step or two off where he works, to look, and rests there a few seconds, is shown no ad: on
// Golden Crown the counter's grade spot lay just past the end of the counter, and one who stepped off the counter's
// mark and rested there watched a 15 s ad and had a grade's choice open that he never meant to take; the machine's lay
// on the way down from it. Each spot still answers one who walks onto it and stops there.
TEST_F(AdObjects, AChefWhoRestsBesideWhereHeWorksWatchesNoAd) {
    constexpr int GOLDEN_CROWN = 9;
    // How far off a mark he may stop to look, and how long he rests there.
    constexpr float STEPS_OFF[] = {1, 2, 3}, REST = 3, NEAR_THE_PAD = 6;
    game.screenSize = {540, 960};
    Launch(saves::OpenForBusiness().OnStage(GOLDEN_CROWN).WithMoney(0));
    Hud().Popups().AllClose();
    // Where he starts, across the room.
    const Vec3 away = CurPlayer().transform->Position();
    // The counter's and the machine's.
    std::vector<std::pair<std::string, Ref<UpgradePad>>> pads;
    for (const Ref<UpgradePad>& pad : FindObjectsOfType<UpgradePad>(true)) {
        const Transform& facility = *pad->FacilityTransform();
        if (!facility.gameObject->ActiveInHierarchy()) continue;
        if (facility.GetComponent<Counter>()) pads.emplace_back("the counter's", pad);
        if (facility.GetComponent<CoffeeMachine>()) pads.emplace_back("the machine's", pad);
    }
    ASSERT_EQ(pads.size(), 2);
    for (const auto& named : pads) {
        const std::string& name = named.first;
        const Ref<UpgradePad> pad = named.second;
        // As it comes on sale.
        pad->gameObject->SetActive(true);
        const auto offer = [&] {
            if (pad->isADArea) return;
            game.WalkTo(away);
            pad->ChangeADArea();
            game.Step(2);
        };
        offer();
        ASSERT_TRUE(pad->isADArea) << name;
        // Those at which he works round the pad's facility.
        std::vector<Vec3> marks;
        for (const Ref<MarkOnTheFloor>& mark : game.FindAll<MarkOnTheFloor>())
            if (mark->isStationSpot && mark->gameObject->ActiveInHierarchy() &&
                Distance(WithY(mark->transform->Position(), 0), WithY(pad->transform->Position(), 0)) < NEAR_THE_PAD)
                marks.push_back(WithY(mark->transform->Position(), 0));
        ASSERT_THAT(marks, testing::Not(testing::IsEmpty())) << name;
        std::vector<std::string> faults;
        for (const Vec3& mark : marks)
            for (const float off : STEPS_OFF)
                for (int way = 0; way < 8; ++way) {
                    const float angle = glm::radians(45.f * static_cast<float>(way));
                    const std::optional<Vec3> ground =
                        NavMesh::SamplePosition(mark + Vec3(std::cos(angle), 0, std::sin(angle)) * off, 0.1f);
                    if (!ground) continue;
                    offer();
                    game.WalkTo(*ground);
                    game.RunFor(REST);
                    const Vec3 at = CurPlayer().transform->Position();
                    if (game.IsAdShowing() || pad->adSpot->HoldsPlayer())
                        faults.push_back(Format("{0:F1} m off the mark at {1:F1},{2:F1}: rested at {3:F1},{4:F1}{5}",
                                                off, mark.x, mark.z, at.x, at.z,
                                                game.IsAdShowing() ? ", an ad came" : ""));
                    if (game.IsAdShowing()) game.CloseAd();
                    Hud().Popups().AllClose();
                }
        EXPECT_THAT(faults, testing::IsEmpty()) << name;

        offer();
        const int grade = pad->Grade();
        game.StandOn(pad->adSpot);
        game.WatchAd();
        game.RunUntil([&] { return pad->Grade() > grade; }, 5);
        EXPECT_GT(pad->Grade(), grade) << name << " spot did not answer one who walked onto it";
        Hud().Popups().AllClose();
    }
}

// With no banner, a tag that would lie at the foot of the screen slides up by the margin that it keeps from the sides:
// flush with the foot, an offer's "Watch ad" read as cut by it.
TEST_F(AdObjects, ATagAtTheFootOfTheScreenKeepsItsMarginFromIt) {
    game.screenSize = {540, 960};
    Launch(saves::OpenForBusiness().OnStage(6));
    // Where no banner shows, as for a player who has bought the ads away.
    Game().Buffs().AddNoAdsBuff(30);
    game.Step(2);
    ASSERT_EQ(HudClearance::BannerLine(Screen::Size()), 0) << "a banner shows";
    const Ref<FloorOffer> offer = Game().curStage->playerSpeedADBoostAreas.at(0).areas.at(0);
    offer->boostInfoText->SetText("180%");
    offer->gameObject->SetActive(true);
    game.Step(2);
    const Camera& camera = *Camera::Main();
    const Ref<HiddenUnderTheHud> label = offer->TR_BoostInfoText->GetComponent<HiddenUnderTheHud>();
    const float margin = HudClearance::EDGE_MARGIN * HudClearance::Scale(Screen::Size());
    // Where its tag is drawn in its own place, shown or not.
    const auto drawn = [&] {
        Vec2 low(1e9f), high(-1e9f);
        ForEachLabelCorner(offer->TR_BoostInfoText->GetComponentsInChildren<Canvas>(),
                           offer->TR_BoostInfoText->GetComponentsInChildren<SpriteRenderer>(), [&](Vec3 corner) {
                               const Vec2 point = camera.WorldToScreenPoint(corner);
                               low = glm::min(low, point), high = glm::max(high, point);
                           });
        return Rect::FromMinMax(low - label->Slide(), high - label->Slide());
    };
    // Down to where its tag would reach a third of its height past the foot, in the middle of the screen.
    for (int pass = 0; pass < 3; ++pass) {
        const Rect tag = drawn();
        const Vec2 by = Vec2(Screen::Size().x / 2, -tag.height / 3) - Vec2(tag.Center().x, tag.y);
        const Vec3 at = offer->transform->Position();
        const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(at)) + by);
        offer->transform->SetPosition(ray.At((at.y - ray.origin.y) / ray.direction.y));
        game.Step(2);
    }
    ASSERT_LT(drawn().y, 0) << "its own place lies within the screen";
    ASSERT_EQ(HudClearance::BannerLine(Screen::Size()), 0) << "a banner shows";
    const Rect shown = label->OnScreen(camera);
    ASSERT_GT(shown.width, 0) << "the tag hides";
    EXPECT_GE(shown.y, margin - 1) << "it lies flush with the screen's foot";
}

// A tag slides in from the screen's edge rather than be cut by it, and a tag that it would slide onto stays where it
// is: by Copper Kettle's entrance two "180%" tags lay one on the other. Of two such tags, the one that would slide over
// the other hides instead.
TEST_F(AdObjects, ATagThatSlidesInFromTheEdgeNeverLiesOverAnother) {
    constexpr int COPPER_KETTLE = 6;
    game.screenSize = {540, 960};
    Launch(saves::OpenForBusiness().OnStage(COPPER_KETTLE));
    const Stage& stage = *Game().curStage;
    const Ref<FloorOffer> outer = stage.playerSpeedADBoostAreas.at(0).areas.at(0),
                          inner = stage.playerCapacityADBoostAreas.at(0).areas.at(0);
    const Camera& camera = *Camera::Main();
    const auto label = [](const Ref<FloorOffer>& offer) {
        return offer->TR_BoostInfoText->GetComponent<HiddenUnderTheHud>();
    };
    // Where its tag is drawn, shown or not.
    const auto drawn = [&](const Ref<FloorOffer>& offer) {
        Vec2 low(1e9f), high(-1e9f);
        ForEachLabelCorner(offer->TR_BoostInfoText->GetComponentsInChildren<Canvas>(),
                           offer->TR_BoostInfoText->GetComponentsInChildren<SpriteRenderer>(), [&](Vec3 corner) {
                               const Vec2 point = camera.WorldToScreenPoint(corner);
                               low = glm::min(low, point), high = glm::max(high, point);
                           });
        return Rect::FromMinMax(low - label(offer)->Slide(), high - label(offer)->Slide());
    };
    // Moves an offer until its tag, where it would lie unslid, has its left side at `left`, half way up the screen.
    const auto place = [&](const Ref<FloorOffer>& offer, float left) {
        for (int pass = 0; pass < 2; ++pass) {
            const Rect tag = drawn(offer);
            const Vec2 by = Vec2(left, Screen::Size().y / 2) - Vec2(tag.x, tag.Center().y);
            const Vec3 at = offer->transform->Position();
            const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(at)) + by);
            offer->transform->SetPosition(ray.At((at.y - ray.origin.y) / ray.direction.y));
            game.Step(2);
        }
    };
    for (const Ref<FloorOffer>& offer : {outer, inner}) {
        offer->boostInfoText->SetText("180%");
        offer->gameObject->SetActive(true);
    }
    game.Step(2);
    const float width = drawn(outer).width;
    ASSERT_GT(width, 0);
    // The outer one a third past the left edge, the inner one beside where it slides to.
    place(inner, width / 2);
    place(outer, -width / 3);
    game.Step(3);
    ASSERT_LT(drawn(outer).x, 0) << "the outer tag lies within the screen";
    const Rect one = label(outer)->OnScreen(camera), other = label(inner)->OnScreen(camera);
    EXPECT_GT(other.width, 0) << "the tag that stands where it is hides";
    EXPECT_FALSE(one.width > 0 && one.Overlaps(other))
        << Format("the tags lie at {0},{1} and {2},{3}", one.x, one.y, other.x, other.y);
}

// On Clocktower the money and the speed offers show together. As the view moved, the money's disc went under a side
// button and the speed's tag slid in from below the screen's foot to about where "+750" had stood: the two tags seemed
// to swap. Walked round both, a tag that shows stands by its own disc, never nearer the other's.
TEST_F(AdObjects, EachTagOfTheOffersOnTheFloorStaysWithItsOwnDisc) {
    constexpr int CLOCKTOWER = 8;
    game.screenSize = {540, 960};
    Launch(saves::OpenForBusiness().OnStage(CLOCKTOWER));
    const Stage& stage = *Game().curStage;
    const std::vector<Ref<FloorOffer>> offers{stage.moneyADBoostAreas.at(0).areas.at(0),
                                              stage.playerSpeedADBoostAreas.at(0).areas.at(0)};
    const std::array texts{"+750", "180%"};
    for (size_t index = 0; index < offers.size(); ++index) {
        offers[index]->boostInfoText->SetText(texts[index]);
        offers[index]->gameObject->SetActive(true);
        // Shown for the whole walk.
        offers[index]->remainTime = 1e6f;
    }
    const Camera& camera = *Camera::Main();
    const auto disc = [&](const FloorOffer& offer) {
        HudClearance::ScreenBox box;
        const Vec3 middle = offer.transform->Position();
        for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
            box.Add(camera.WorldToScreenPoint(middle + side * offer.Radius()));
        return box.ToRect();
    };
    const auto gap = [](const Rect& a, const Rect& b) {
        return glm::length(glm::max(Vec2(0), glm::max(a.Min() - b.Max(), b.Min() - a.Max())));
    };
    int shown = 0;
    std::string strays;
    const auto check = [&] {
        // What comes by itself to a chef who seems to stand still is closed, as a player would, to see the floor.
        if (Hud().Popups().IsActiveAnyone()) Hud().Popups().AllClose();
        for (size_t index = 0; index < offers.size(); ++index) {
            const Rect tag = offers[index]->TR_BoostInfoText->GetComponent<HiddenUnderTheHud>()->OnScreen(camera);
            if (tag.width <= 0 || !tag.Overlaps(Rect::FromMinMax({0, 0}, Screen::Size()))) continue;
            ++shown;
            const float own = gap(tag, disc(*offers[index])), other = gap(tag, disc(*offers[1 - index]));
            if ((own > tag.height || other < own) && strays.size() < 400)
                strays += Format("frame {0}, {1}: {2} px from its disc, {3} from the other; ", Time::FrameCount(),
                                 texts[index], own, other);
        }
    };
    // Row by row over the floor round both offers, carried at a walking pace through walls and all, the view
    // following him as it does a walk, and standing a moment at each step of the rows, so that each disc passes under
    // the buttons and out by the screen's foot and sides.
    const Vec3 middle = (offers[0]->transform->Position() + offers[1]->transform->Position()) / 2.0f;
    constexpr float STEP = 0.25f, ACROSS = 14, ROW = 2;
    Vec3 at = CurPlayer().transform->Position();
    const auto walkTo = [&](Vec3 to) {
        to.y = at.y;
        while (Distance(at, to) > STEP) {
            at += Normalized(to - at) * STEP;
            CurPlayer().transform->SetPosition(at);
            game.Step();
            check();
        }
        for (int frame = 0; frame < 20; ++frame) {
            game.Step();
            check();
        }
    };
    for (float z = -ACROSS; z <= ACROSS; z += ROW)
        for (float x = -ACROSS; x <= ACROSS; x += ROW)
            walkTo(middle + Vec3(static_cast<int>(z / ROW) % 2 == 0 ? x : -x, 0, z));
    EXPECT_GT(shown, 100) << "the tags hardly showed";
    EXPECT_EQ(strays, "");
}

TEST_F(AdObjects, TheRoutinesThatTheGameLeavesUnstartedWork) {
    Launch();
    Game().StartRoutine("SpeedCapacityBoostADObjectCheck", Scheduler().SpeedCapacityBoostADObjectCheck(0));
    Game().StartRoutine("FoodEatSpeedBoostADUICheck", Scheduler().FoodEatSpeedBoostADUICheck());
    game.RunFor(1);
    game.Tap(Popups().foodEatSpeedBoostADButton->button);
    game.WatchAd();
    EXPECT_EQ(Game().Boosts().CurFoodEatSpeedBoost(), 0.5f);
    Await(PlayerCapacity, 61);

    // With nobody hired and the meals quick already, only the price is left to offer.
    game.RunUntil([] { return Popups().playerPriceUpBoostADButton->IsShown(); }, 65);
    EXPECT_NEAR(game.RunUntil([] { return !Popups().playerPriceUpBoostADButton->IsShown(); }, 16), 15, 0.5);
}

TEST_F(AdObjects, DataSharingIsAskedForEveryThirdDayAndRewardedOnce) {
    Launch();
    const auto asksAfter = [&](double days) {
        game.AdvanceCalendar(days * DAY);
        Hud().Notices().brightDataOfferType = EOfferId::None;
        Game().StartRoutine("Daily", DataSharingOffer::BrightDataNextDayPopupCoroutine());
        game.RunUntil([] { return !Game().IsRoutineRunning("Daily"); }, 310);
        return Hud().Notices().brightDataOfferType == EOfferId::br_popup;
    };
    game.frameSeconds = 0.25f;
    EXPECT_EQ((std::array{asksAfter(0), asksAfter(1), asksAfter(2), asksAfter(1)}),
              (std::array{false, true, false, true}));

    Game().StartRoutine("BrightDataAreaCheck", DataSharingOffer::BrightDataAreaCheck(true));
    game.Step();
    EXPECT_EQ(game.FindAll<BrightDataArea>().size(), 1u);
    EXPECT_EQ(DataSharingOffer::BrightdataCheckCount(), 1);
    for (int time = 0; time < 2; ++time) DataSharingOffer::GetBrightDataReward(CurPlayer().transform);
    EXPECT_EQ(Game().Wallets().Jewel(), 3);
    game.RunUntil([] { return !Game().IsRoutineRunning("BrightDataAreaCheck"); }, 61);
}

}  // namespace
