// Plays the first restaurant's floor plan as a new player does: by going wherever the arrow stands.
#include "content/kit/meshes.h"
#include "content/models/facilities/service.h"
#include "content/world/player.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/flow/flow_progress.h"
#include "game/flow/flow_reconciler.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/stage_restorer.h"
#include "save/instance_save_data.h"
#include "statics/locale.h"
#include "support/bot/bot.h"
#include "support/drawn_arrow.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/interstitial_countdown.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/under_the_hud.h"
#include "ui/kit/locale/font_data.h"
#include "ui/kit/locale/font_manager.h"
#include "ui/panels/ability_upgrade.h"
#include "ui/panels/upgrade_panel.h"
#include "ui/panels/upgrade_panels.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_arrow_ui.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"
#include "world/stations/appearance_changer.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/stations/trash_box.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/upgrade_area.h"
#include "world/workers/worker.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/create_area.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/pay_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/table_area.h"

namespace {

// Of the objects of type T that `keeps` keeps, the one nearest `target`.
template <class T, class Keeps>
Ref<T> NearestOfType(Vec3 target, const Keeps& keeps) {
    Ref<T> nearest;
    for (const Ref<T>& found : FindObjectsOfType<T>())
        if (keeps(*found) && (!nearest || Distance(found->transform->Position(), target) <
                                              Distance(nearest->transform->Position(), target)))
            nearest = found;
    return nearest;
}
template <class T>
Ref<T> NearestOfType(Vec3 target) {
    return NearestOfType<T>(target, [](const T&) { return true; });
}

// Where a piece of the HUD lies on the screen.
Rect OnScreen(const RectTransform& rect) {
    HudClearance::ScreenBox box;
    for (const Vec3& corner : rect.WorldCorners()) box.Add(corner);
    return Rect::FromMinMax(box.low, box.high);
}

Rect HintBox() { return OnScreen(*RectOf(Hud().guideText)); }

// Where what is drawn under an object lies on the screen: every mesh of it that shows.
Rect DrawnOnScreen(const Camera& camera, const GameObject& object) {
    HudClearance::ScreenBox box;
    for (const Ref<MeshRenderer>& part : object.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        box.AddCorners(camera, bounds.min, bounds.max);
    }
    return box.ToRect();
}

// The guests who walk the floor, and where each is drawn.
std::vector<Rect> GuestsOnScreen(const Camera& camera) {
    std::vector<Rect> boxes;
    for (const Ref<Customer>& guest : FindObjectsOfType<Customer>())
        if (const Rect box = DrawnOnScreen(camera, *guest->gameObject); box.width > 0) boxes.push_back(box);
    return boxes;
}

// Where the guide's arrow is drawn.
Rect ArrowOnScreen(const Camera& camera, const GuideArrow& arrow) {
    const Bounds bounds = arrow.renderer->mesh->LocalBounds();
    HudClearance::ScreenBox box;
    box.AddCorners(camera, bounds.min, bounds.max, arrow.renderer->transform->LocalToWorld());
    return box.ToRect();
}

// Whether the arrow points at a point on the screen: hanging, from right above it; turned beside it, along its length,
// which carried on past its tip runs into it.
bool PointsAt(const Camera& camera, const GuideArrow& arrow, Vec2 point) {
    if (arrow.Roll() == 0) {
        const Rect box = ArrowOnScreen(camera, arrow);
        return box.x < point.x && point.x < box.Max().x && box.y > point.y;
    }
    const Vec2 tail = Vec2(camera.WorldToScreenPoint(arrow.PointAlong(0.63f)));
    const Vec2 tip = Vec2(camera.WorldToScreenPoint(arrow.PointAlong(2.07f)));
    const Vec2 way = Normalized(tip - tail), off = point - tip;
    return glm::dot(off, way) > 0 && std::abs(off.x * way.y - off.y * way.x) < glm::length(tip - tail);
}

// The largest share of a station's mark that shows on the screen that a box covers.
float MostOfAMarkCovered(const Rect& box, const Camera& camera) {
    float most = 0;
    for (const Rect& mark : MarkOnTheFloor::StationSpotsOnScreen(camera)) {
        const Vec2 low = glm::max(box.Min(), mark.Min()), high = glm::min(box.Max(), mark.Max());
        if (high.x > low.x && high.y > low.y)
            most = std::max(most, (high.x - low.x) * (high.y - low.y) / (mark.width * mark.height));
    }
    return most;
}

// Where a test looks at the guide's arrow: after so many of the guide's steps, at which step, in what window, and with
// how much money.
struct AtTheArrow {
    int steps;
    GuideStep step;
    glm::ivec2 screen{540, 960};
    int money = 1000;
    // Under the shipped staff collection, whose staff button shows below the shop's.
    bool shippedStaff = false;
    // With a table's trash in hand, which the guide sends to the bin at any step.
    bool carriesTrash = false;
};

class FirstStage : public Play {
protected:
    static GuideStep Step() { return GuideStep(GuideManager::Instance()->guideIndex); }

    // The first table on offer, once the guide's arrow shows over it and the camera has come to rest.
    Ref<GuideArrow> LaunchToTheFirstTablesArrow() {
        game.Launch(saves::FirstTableOnOffer());
        game.RunUntil([] { return FindObjectOfType<GuideArrow>() && !GameCamera().IsFocusing(); }, 20);
        return FindObjectOfType<GuideArrow>();
    }

    // The chef 7 m to the left of the guide's target, with only the pointer beside him showing, as the remote value for
    // it leaves, so that nothing but what a test puts there stands in its way: the arrow, turned the pointer's way
    // beside its target, would lie along its bearing. The pointer's usual place and the chef's middle on the screen.
    struct ThePointerAlone {
        Ref<GuideArrowUI> pointer;
        Vec3 target;
        Rect usual;
        Vec2 chef;
    };
    ThePointerAlone LeaveItToThePointer(const PreparedSave& save) {
        game.Launch(save);
        game.RunUntil([] { return FindObjectOfType<GuideArrow>() && !GameCamera().IsFocusing(); }, 20);
        const Camera& camera = *GameCamera().camera;
        const Vec3 target = FindObjectOfType<GuideArrow>()->transform->Position();
        CurPlayer().thisAgent->SetEnabled(false);
        CurPlayer().transform->SetPosition(target + glm::normalize(WithY(camera.transform->Right(), 0)) * -7.f);
        FindObjectOfType<GuideArrow>()->SetArrow(ArrowColor::Transparent);
        game.Step(3);
        const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
        if (!pointer || !pointer->gameObject->ActiveInHierarchy()) return {nullptr, target, {}, {}};
        return {pointer, target, OnScreen(*RectOf(pointer->image)),
                Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * 1.2f))};
    }

    // What the cheapest pad whose price shows still asks for; 0 while none does.
    static int CheapestPriceOnSale() {
        int cheapest = 0;
        for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
            if (!pad->IsPaidOff() && pad->costObject && pad->costObject->ActiveInHierarchy() &&
                pad->RemainingMoneyCost() > 0 && (cheapest == 0 || pad->RemainingMoneyCost() < cheapest))
                cheapest = pad->RemainingMoneyCost();
        return cheapest;
    }

    // Both offices built, the guide at the drive-through's pad, and no money lying about.
    void OpenBothOfficesWithNoPiles() {
        constexpr int STEPS_TO_BOTH_OFFICES = 9;
        game.Launch(saves::StepsDone(STEPS_TO_BOTH_OFFICES));
        AwaitCalm();
        ASSERT_TRUE(Guides().IsAt(GuideStep::Create_DriveThru));
        for (const std::vector<Ref<MoneyArea>>& zone : Game().Objects().zoneMoneyAreas)
            for (const Ref<MoneyArea>& pile : zone) pile->SetMoneyCount(0);
    }

    // What the cheapest level that the player's upgrade office sells asks for.
    static int CheapestLevelOfTheUpgradeOffice() {
        int cheapest = 0;
        for (const UpgradeKind kind :
             {UpgradeKind::PlayerSpeedUpgrade, UpgradeKind::PlayerCapacityUpgrade, UpgradeKind::PlayerPriceUpUpgrade})
            if (const int price = AbilityUpgrade(kind).NextMoneyPrice(); cheapest == 0 || price < cheapest)
                cheapest = price;
        return cheapest;
    }

    // Until the guide's hint shows, with the camera on the chef.
    void AwaitTheHint() {
        game.RunUntil([] { return Hud().guideText->gameObject->ActiveInHierarchy() && !GameCamera().IsFocusing(); },
                      20);
    }

    // The first table's pad on sale, with the camera on the chef: the arrow over it, and the way from the pad towards
    // the camera on the floor.
    struct ArrowOverThePad {
        Ref<GuideArrow> arrow;
        Vec3 towards, target;
    };
    ArrowOverThePad OfferTheFirstTable() {
        game.Launch(saves::FirstTableOnOffer());
        game.RunUntil([] { return FindObjectOfType<GuideArrow>() && !GameCamera().IsFocusing(); }, 20);
        const Ref<GuideArrow> arrow = FindObjectOfType<GuideArrow>();
        return {arrow, -glm::normalize(WithY(GameCamera().camera->transform->Forward(), 0)),
                arrow->transform->Position()};
    }

    // The business open, with a cashier if asked, and its hint settled in its first, high place: where that lies on
    // the screen.
    Rect OpenWithTheHintHigh(bool withACashier = false) {
        game.Launch(withACashier ? saves::OpenForBusiness().WithWorkers(1) : saves::OpenForBusiness());
        AwaitTheHint();
        game.RunFor(0.5f);
        EXPECT_FALSE(Hud().guideText->HasMoved());
        return HintBox();
    }

    // The second room open with money to spare, the drive-through's window and the third table bought, which put the
    // packing table's pad on sale: where the chef stood, on open floor off every pad.
    Vec3 PutThePackingTableOnSale(int workers = 0) {
        constexpr int STEPS_TO_THE_SECOND_ROOM = 11;
        game.Launch(saves::StepsDone(STEPS_TO_THE_SECOND_ROOM).WithMoney(100'000).WithWorkers(workers));
        AwaitCalm();
        const Vec3 openFloor = CurPlayer().transform->Position();
        for (const Ref<CreateArea>& pad : Game().Objects().zoneCreateAreas[0])
            if (pad->node.As<DriveCarCounterNode>()) game.StandOn(pad);
        EXPECT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::Create_PackageTable); }, 20));
        game.StandOn(Game().curStage->stageObjects[0].tableAreas.at(2));
        return openFloor;
    }

    // Buys the packing table and leaves the chef on open floor off every pad, where one that has built would open its
    // upgrade's sheet under him, with the packing table's star level seen and no money left; the guide is then at the
    // pick-up of the food for it. Returns that floor.
    Vec3 BuyThePackingTable(int workers = 0) {
        const Vec3 floor = PutThePackingTableOnSale(workers);
        if (HasFailure()) return floor;
        const Ref<GameObject> packing = Guides().CurrentGuide()->offer;
        EXPECT_TRUE(game.Eventually([&] { return packing->ActiveInHierarchy(); }, 20));
        game.WalkTo(floor);
        CloseWhatComesByItself();
        game.StandOn(packing);
        EXPECT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::PickUp_Coffee2); }, 20));
        // What is left would lead to a pad in the lesson's place.
        Game().Wallets().SetMoney(0);
        game.WalkTo(floor);
        // The packing table's star level opens its view once he stands still.
        game.RunFor(PlayerAttention::PLAY_BETWEEN_SCREENS + 1);
        Bot(game).LeaveScreens();
        return floor;
    }

    // Moves the chef a tenth of a metre a frame, the camera with him, until the target lies inside the box on the
    // screen.
    void BringOnScreenInto(const Rect& box, const Transform& target) {
        const Transform& view = *GameCamera().camera->transform;
        const Vec3 up = glm::normalize(WithY(view.Forward(), 0)), right = glm::normalize(WithY(view.Right(), 0));
        const auto onScreen = [&] { return Vec2(GameCamera().camera->WorldToScreenPoint(target.Position())); };
        for (int step = 0; step < 400 && !box.Contains(onScreen()); ++step) {
            const Vec2 off = box.Center() - onScreen();
            const Vec3 move = (std::abs(off.y) > std::abs(off.x) ? -up * glm::sign(off.y) : -right * glm::sign(off.x));
            CurPlayer().transform->SetPosition(CurPlayer().transform->Position() + move * 0.1f);
            game.Step();
        }
    }

    // Puts the chef on the floor that far across the view and away from the camera from a target, where a test sets him
    // rather than walking there: where he stands.
    static Vec3 PutTheChefBeside(Vec3 target, float across, float away) {
        const Transform& view = *GameCamera().camera->transform;
        const Vec3 at =
            target + glm::normalize(WithY(view.Right(), 0)) * across + glm::normalize(WithY(view.Forward(), 0)) * away;
        CurPlayer().thisAgent->SetEnabled(false);
        CurPlayer().transform->SetPosition(WithY(at, CurPlayer().transform->Position().y));
        return at;
    }

    // The first jewels' guide, which may have come while the chef stood, is taken before each walk.
    void FollowTheArrowTo(GuideStep goal) {
        while (Step() < goal) {
            game.TakeTheGuidesJewels();
            const GuideStep step = Step();
            game.WalkTo(GuideManager::Instance()->CurrentGuide()->transform->Position());
            ASSERT_TRUE(game.Eventually([&] { return Step() != step; }, 30)) << "stuck at " << EnumName(step);
        }
        game.TakeTheGuidesJewels();
    }

    // With the first room built, until the arrow stands over the second room's pad and nothing stands over the world.
    void LaunchAtTheSecondRoomsPad() {
        game.Launch(saves::StepsDone(6));
        ASSERT_TRUE(game.Eventually(
            [] {
                return Guides().IsAt(GuideStep::Open_DistrictArea) && Guides().Arrow()->gameObject->ActiveInHierarchy();
            },
            60));
        Hud().Popups().AllClose();
        AwaitCalm();
    }

    // Until the arrow stands over the step's target, with nothing over the world.
    void LaunchAtTheArrow(const AtTheArrow& at) {
        game.screenSize = at.screen;
        if (at.shippedStaff) game.PlayShippedStaff();
        game.Launch(saves::StepsDone(at.steps).WithMoney(at.money));
        if (at.carriesTrash) CurPlayer().CreateItem(ItemType::EmptyCup);
        ASSERT_TRUE(game.Eventually(
            [&] {
                return (at.carriesTrash ? Guides().Shows(at.step) : Guides().IsAt(at.step)) &&
                       Guides().Arrow()->gameObject->ActiveInHierarchy();
            },
            60));
        Hud().Popups().AllClose();
        CloseWhatComesByItself();
        AwaitCalm();
    }

    // With the drive-through and the packing table built and no money, which would lead to a pad in the lesson's
    // place, the guide put at a step: until its arrow shows, with nothing over the world.
    void LaunchPastTheDriveThroughAt(GuideStep step) {
        game.Launch(saves::StepsDone(14).WithMoney(0).With(
            [step](InstanceSaveData& record) { record.guideProgressIndex = ToInt(step); }));
        ASSERT_TRUE(
            game.Eventually([] { return Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy(); }, 20));
        Hud().Popups().AllClose();
        AwaitCalm();
    }

    static Ref<TableArea> SecondTable() { return Game().curStage->stageObjects[0].tableAreas.at(1); }

    // The station's spot that the guide's arrow points at.
    static Ref<MarkOnTheFloor> SpotOfTheArrow() {
        return NearestOfType<MarkOnTheFloor>(Guides().Arrow()->transform->Position(),
                                             [](const MarkOnTheFloor& mark) { return mark.isStationSpot; });
    }

    // Puts the chef at 12 bearings round the arrow's target, 1.5, 2.5 and 3.5 m off, and after so many seconds at
    // each, with the arrow still over that target, looks there.
    void FromAllRoundTheArrow(float seconds, const std::function<void(int bearing, float distance)>& look) {
        const Camera& camera = *GameCamera().camera;
        const Vec3 target = Guides().Arrow()->transform->Position();
        const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
        const Vec3 right = glm::normalize(WithY(camera.transform->Right(), 0));
        CurPlayer().thisAgent->SetEnabled(false);
        for (int bearing = 0; bearing < 360; bearing += 30)
            for (const float distance : {1.5f, 2.5f, 3.5f}) {
                const float turn = glm::radians(static_cast<float>(bearing));
                CurPlayer().transform->SetPosition(
                    WithY(target + (away * std::cos(turn) + right * std::sin(turn)) * distance, 0));
                game.RunFor(seconds);
                ASSERT_EQ(Guides().Arrow()->transform->Position(), target)
                    << "the guide has moved on to " << EnumName(Step());
                look(bearing, distance);
            }
    }

    // Puts a food short of a box on the packing table, where the guide's arrow stands, which the arrow keeps clear of.
    void PutFoodOnThePackingTable() {
        const Ref<GuideArrow> arrow = Guides().Arrow();
        const ItemType food = Game().Objects().zoneCounters[0].at(0)->itemTypes.at(0);
        for (int made = 0; made < PackageTable::PACKAGING_MAX_STEP - 1; ++made) CurPlayer().CreateItem(food);
        CurPlayer().thisAgent->SetEnabled(false);
        CurPlayer().transform->SetPosition(WithY(arrow->transform->Position(), CurPlayer().transform->Position().y));
        ASSERT_TRUE(game.Eventually([] { return CurPlayer().getItems.empty(); }, 20));
    }

    // What stands between the hint's two low places in a test of where it goes.
    enum class Between { Guest, Cashier, Food };
    void ExpectTheHintClearOfWhatStandsBetweenItsLowPlaces(Between what);
};

TEST_F(FirstStage, FollowingTheArrowServesTheFirstGuestsQuicklyAndASecondTablePaidInPartKeepsWhatIsOwed) {
    game.Launch();
    const double start = Time::Now();
    std::vector<std::string> orders;
    bool counterKeptUp = true;
    game.afterFrame = [&] {
        const CustomerOrderBalloon& balloon = Singletons::orderBalloonManager()->zoneCustomerOrderBalloon[0];
        const std::string order = balloon.IsShown() ? std::string(balloon.orderText->Text()) : "";
        if (orders.empty() || orders.back() != order) orders.push_back(order);
        counterKeptUp &= Hud().Counters().itemCountText->Text() == Common::Helper::GetCountText(game.Money());
    };
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Wait_Eat));
    EXPECT_LT(Time::Now() - start, 90);

    // The first table starts its meal once both guests are served.
    const auto& guide = Game().curStage->stageGuide->guide;
    for (const GuideStep stop : {GuideStep::PickUp_Coffee1, GuideStep::Sell_Coffee}) {
        game.WalkTo(guide.at(ToInt(stop)).transform->Position());
        game.RunFor(4);
        game.TakeTheGuidesJewels();
    }
    game.afterFrame = {};
    // Each of the first three guests asks for one coffee, and the balloon goes when they pay.
    const std::string coffee = "<sprite=1> 1";
    EXPECT_EQ(orders, (std::vector<std::string>{"", coffee, "", coffee, "", coffee, ""}));
    EXPECT_TRUE(counterKeptUp);
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Clean_Table));
    const Ref<Table> firstTable = Game().Objects().zoneTables[0].at(0);
    EXPECT_GT(firstTable->moneyArea->MoneyCountForData(), 0) << "no tip";
    EXPECT_GE(firstTable->cupCount, 2);
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Create_Table2));
    EXPECT_EQ(CurPlayer().ItemCount(), 0);
    game.RunUntil([] { return SecondTable()->gameObject->ActiveInHierarchy(); });

    // With less than its price he pays what he has, and the rest waits for him.
    const int price = SecondTable()->RemainingMoneyCost();
    Game().Wallets().SetMoney(price / 2);
    game.StandOn(SecondTable());
    game.RunUntil([&] { return game.Money() == 0; });
    game.RunFor(2);
    const int owed = SecondTable()->RemainingMoneyCost();
    ASSERT_TRUE(owed > 0 && owed < price) << owed;
    game.Relaunch();
    EXPECT_EQ(SecondTable()->RemainingMoneyCost(), owed);
}

// The first sale is seen: what comes by itself, as the first jewels' guide, waits until the player has picked up the
// money that it laid by the till, however long he stands off it, up to the two minutes that an offer waits after it.
// The guide came as the guest paid, and the pile lay behind "Your first gems!".
TEST_F(FirstStage, WhatComesByItselfWaitsForTheFirstSalesMoneyToBePickedUp) {
    game.Launch();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Sell_Coffee));
    const Ref<MoneyArea> till = Game().Objects().zoneCounters[0].front()->moneyArea;
    game.WalkTo(Guides().CurrentGuide()->transform->Position());
    game.RunUntil([&] { return till->HasMoney(); }, 30);
    // He steps back from the pile before it comes to him, and stands there.
    const Vec3 pile = till->transform->Position();
    const Vec3 away = glm::normalize(WithY(CurPlayer().transform->Position() - pile, 0));
    CurPlayer().transform->SetPosition(WithY(pile + away * 3.f, CurPlayer().transform->Position().y));
    const auto isGuideUp = [] { return Hud().Popups().IsActiveType(EPopupView::JEWEL_GUIDE); };
    EXPECT_FALSE(game.Eventually(isGuideUp, 30)) << "over the first sale's money";
    ASSERT_TRUE(till->HasMoney()) << "the pile came to him";
    game.WalkTo(pile);
    game.RunUntil([&] { return !till->HasMoney(); }, 10);
    EXPECT_TRUE(
        game.Eventually(isGuideUp, PlayerAttention::PLAY_BETWEEN_SCREENS + PlayerAttention::STANDING_STILL_SECONDS + 5))
        << "once the money was picked up";
}

// The second table goes on sale with the first sale, while the guide still teaches the meal and the clearing. Bought
// then, its step passes as it comes, and the guide leads on to the first room rather than point at a table that stands.
TEST_F(FirstStage, TheSecondTableBoughtDuringTheFirstSaleIsNotAskedForAgain) {
    game.Launch(saves::OpenForBusiness().WithMoney(100));
    // It closes the level's screens that the table brings.
    Bot bot(game);
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Sell_Coffee));
    EXPECT_FALSE(SecondTable()->gameObject->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Wait_Eat));
    ASSERT_TRUE(game.Eventually([] { return SecondTable()->gameObject->ActiveInHierarchy(); }, 2));

    game.StandOn(SecondTable());
    ASSERT_TRUE(game.Eventually([] { return SecondTable()->IsBuilt(); }, 20));
    ASSERT_LT(Guides().guideIndex, ToInt(GuideStep::Create_Table2));
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Open_DistrictArea));
    ASSERT_TRUE(game.Eventually([] { return Guides().Arrow()->gameObject->ActiveInHierarchy(); }, 20));
    const Vec3 arrow = Guides().Arrow()->transform->Position();
    EXPECT_EQ(arrow, Guides().CurrentGuide()->transform->Position());
    EXPECT_GT(glm::distance(arrow, SecondTable()->transform->Position()), 2.f);
}

// The table's cups go only into empty hands: with food in them, the hint says what to do first, and says to clear the
// table again once the food is on the counter.
TEST_F(FirstStage, TheHintToClearTheTableSaysWhenTheChefsHandsAreFull) {
    game.Launch();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Clean_Table));
    const auto hint = [] { return std::string(Hud().guideText->label->Text()); };
    const std::string clear = Statics::ExtensionMethod::Locale("Clean_Table");
    EXPECT_EQ(hint(), clear);

    const auto& guide = Game().curStage->stageGuide->guide;
    game.WalkTo(guide.at(ToInt(GuideStep::PickUp_Coffee1)).transform->Position());
    ASSERT_TRUE(game.Eventually([] { return CurPlayer().ItemCount() > 0; }, 10));
    game.Step(2);
    EXPECT_EQ(hint(), Statics::ExtensionMethod::Locale("Clean_Table_Hands_Full"));
    EXPECT_EQ(Guides().Arrow()->transform->Position(),
              guide.at(ToInt(GuideStep::Put_It_Counter1)).transform->Position())
        << "the arrow shows the counter that the hint names";
    game.WalkTo(GuideManager::Instance()->CurrentGuide()->transform->Position());
    game.RunFor(2);
    EXPECT_TRUE(Guides().IsAt(GuideStep::Clean_Table));

    game.WalkTo(guide.at(ToInt(GuideStep::Put_It_Counter1)).transform->Position());
    ASSERT_TRUE(game.Eventually([] { return CurPlayer().ItemCount() == 0; }, 10));
    game.Step(2);
    EXPECT_EQ(hint(), clear);
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Throw_EmptyCup));
}

// Seen from the till, the table to clear lies beyond the counter's end, round which the pointer leads: the arrow hangs
// over the table all the same, in every frame. Crowded there by the top bar, the counter's food, the queue's balloon
// and a pile, it hid, and the pointer, which led up past the counter's end, seemed to name the bin there.
TEST_F(FirstStage, TheTableToClearSeenFromTheTillShowsItsArrow) {
    constexpr int FRAMES = 60;
    game.screenSize = {540, 960};
    game.Launch();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Clean_Table));
    game.WalkTo(Game().curStage->stageGuide->guide.at(ToInt(GuideStep::Sell_Coffee)).transform->Position());
    game.RunFor(2);
    ASSERT_TRUE(Guides().IsAt(GuideStep::Clean_Table));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_TRUE(arrow->IsTargetInSight());
    const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
    ASSERT_TRUE(pointer && pointer->gameObject->ActiveInHierarchy()) << "the pointer leads round the counter's end";
    int hidden = 0;
    for (int frame = 0; frame < FRAMES; ++frame, game.Step()) hidden += !arrow->renderer->IsEnabled();
    EXPECT_EQ(hidden, 0) << "frames of " << FRAMES << " with no arrow over the table";
    EXPECT_EQ(arrow->Roll(), 0) << "it hangs over the table";
}

// From the entrance that he has just built, outside, the first table's pad lies in the dining room, and the walk there
// bends through the door: the arrow shows over the pad all the same, hanging, and the pointer leads through the door.
// Left to the pointer, the pad showed no arrow, and the pointer at the door seemed to name the door.
TEST_F(FirstStage, APadInSightRoundABendShowsItsArrow) {
    game.Launch();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Create_Table1));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Vec3 door = Game().curStage->stageGuide->guide.at(ToInt(GuideStep::Create_Door)).transform->Position();
    ASSERT_TRUE(game.Eventually([&] { return Distance(arrow->transform->Position(), door) > 1; }, 10));
    const Vec3 pad = arrow->transform->Position();
    // Outside, a few steps along the wall from the door.
    const Vec3 along = glm::normalize(WithY(GameCamera().camera->transform->Right(), 0));
    CurPlayer().thisAgent->SetEnabled(false);
    bool bends = false;
    for (const float aside : {-2.f, 2.f, -3.f, 3.f}) {
        const std::optional<Vec3> at = NavMesh::SamplePosition(door + along * aside, 0.5f);
        if (!at) continue;
        CurPlayer().transform->SetPosition(*at);
        game.RunFor(1.5f);
        const Vec3 feet = CurPlayer().transform->Position();
        if (arrow->IsTargetInSight() &&
            glm::dot(Normalized(WalkOnTheFloor(pad)), Normalized(WithY(pad - feet, 0))) < 0.9f) {
            bends = true;
            break;
        }
    }
    ASSERT_TRUE(bends) << "no place outside from which the pad shows and the walk bends";
    EXPECT_TRUE(arrow->renderer->IsEnabled()) << "no arrow over the pad, turned " << arrow->Roll();
}

// A step that sends the chef to the machine for food never asks for what he already holds: with the food in his hands,
// taken before the guest ordered, it is done as it comes, and the guide leads on to the counter.
TEST_F(FirstStage, TheStepToPickUpTheFoodIsDoneByFoodAlreadyInHand) {
    game.Launch(saves::OpenForBusiness());
    ASSERT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::Wait_Order); }, 60));
    const ItemType food = Game().Objects().zoneCoffeeMachines[0].at(0)->ingredientType;
    for (int i = 0; i < 3; ++i) CurPlayer().CreateItem(food);
    ASSERT_TRUE(game.Eventually([] { return !Guides().IsAt(GuideStep::Wait_Order); }, 60));
    game.Step(2);
    EXPECT_TRUE(Guides().IsAt(GuideStep::Put_It_Counter1)) << EnumName(GuideStep(Guides().guideIndex));
    EXPECT_EQ(Hud().guideText->label->Text(), Statics::ExtensionMethod::Locale("Put_It_Counter"));
}

// A quick chef stocks the counter before the guide asks him to, with food taken while the counter was still a pad or
// while the first guest was on the way: when the guest orders, the guide leads on to the sale rather than send him to
// the machine, and the sale puts the second table on sale.
TEST_F(FirstStage, TheGuideKeepsUpWithAChefWhoStocksTheCounterAhead) {
    constexpr int COUNTER_ON_OFFER = 3, COUNTER_BUILT = 4;
    for (const int stepsDone : {COUNTER_ON_OFFER, COUNTER_BUILT}) {
        SCOPED_TRACE(testing::Message() << stepsDone << " steps done");
        game.Launch(saves::StepsDone(stepsDone).WithMoney(100));
        const ItemType food = Game().Objects().zoneCoffeeMachines[0].at(0)->ingredientType;
        for (int i = 0; i < 4; ++i) CurPlayer().CreateItem(food);
        ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Wait_Customer));

        const auto& guide = Game().curStage->stageGuide->guide;
        game.WalkTo(guide.at(ToInt(GuideStep::Put_It_Counter1)).transform->Position());
        ASSERT_TRUE(game.Eventually([] { return CurPlayer().ItemCount() == 0; }, 10));
        ASSERT_LT(Guides().guideIndex, ToInt(GuideStep::PickUp_Coffee1)) << "the guest ordered first";

        ASSERT_TRUE(game.Eventually([] { return Guides().guideIndex >= ToInt(GuideStep::PickUp_Coffee1); }, 60));
        game.Step(2);
        EXPECT_TRUE(Guides().IsAt(GuideStep::Sell_Coffee)) << EnumName(GuideStep(Guides().guideIndex));
        // What came by itself over his walk.
        ASSERT_NO_FATAL_FAILURE(CloseWhatComesByItself());
        game.WalkTo(guide.at(ToInt(GuideStep::Sell_Coffee)).transform->Position());
        ASSERT_TRUE(game.Eventually([] { return Guides().guideIndex >= ToInt(GuideStep::Wait_Eat); }, 30));
        EXPECT_TRUE(game.Eventually([] { return SecondTable()->gameObject->ActiveInHierarchy(); }, 2));
    }
}

// With a table's trash in his hands, which no machine gives food into, the step that sends him for the packing table's
// food leads to the bin first, and back to the machine once he is rid of the trash.
TEST_F(FirstStage, TheStepToPickUpTheFoodLeadsToTheBinWithTrashInHand) {
    const Vec3 openFloor = PutThePackingTableOnSale();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(game.Eventually([] { return Guides().ShownGuide() == Guides().CurrentGuide(); }, 20));
    if (Guides().IsAt(GuideStep::Create_PackageTable)) game.StandOn(Guides().CurrentGuide()->offer);
    ASSERT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::PickUp_Coffee2); }, 20));
    // With nothing left that pays a pad, which the lesson would give way to.
    Game().Wallets().SetMoney(0);
    const auto hint = [] { return std::string(Hud().guideText->label->Text()); };

    // Away from the machine beside the packing table, which would turn the trash away at once.
    game.WalkTo(openFloor);
    CurPlayer().CreateItem(ItemType::EmptyCup);
    ASSERT_TRUE(game.Eventually([] { return Guides().Shows(GuideStep::Throw_EmptyCup); }, 5));
    game.Step(2);
    EXPECT_EQ(hint(), Statics::ExtensionMethod::Locale("Throw_EmptyCup"));
    EXPECT_TRUE(Guides().IsAt(GuideStep::PickUp_Coffee2));

    // Thrown away, as at the bin.
    const Ref<Item> trash = CurPlayer().getItems.back();
    CurPlayer().RemoveItemReposition();
    Destroy(trash->gameObject);
    ASSERT_TRUE(game.Eventually([] { return Guides().Shows(GuideStep::PickUp_Coffee2); }, 5));
    game.Step(2);
    EXPECT_EQ(hint(), Statics::ExtensionMethod::Locale("PickUp_Coffee"));
}

// A guest who was served before the guide came to the sale can leave the only table dirty: the next guest who pays
// then waits at the till for a seat, and nothing more is sold there. The guide leads to the table and to the bin with
// its trash, and then back to the step, which it has not skipped.
TEST_F(FirstStage, WithTheOnlyTableDirtyTheGuideLeadsToClearItBeforeTheSale) {
    game.Launch(saves::OpenForBusiness());
    AwaitCalm();
    const Ref<Table> table = Game().Objects().zoneTables[0].at(0);
    table->SetGarbageCount(2);
    const auto& guide = Game().curStage->stageGuide->guide;
    const auto isWaitingForASeat = [] {
        const Ref<Transform>& balloon = Singletons::orderBalloonManager()->zoneNoSeatBalloon[0];
        return balloon->gameObject->ActiveInHierarchy();
    };
    const auto hint = [] { return std::string(Hud().guideText->label->Text()); };
    // Serves the first guest as the guide says, up to the sale.
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Sell_Coffee));
    game.WalkTo(guide.at(ToInt(GuideStep::Sell_Coffee)).transform->Position());
    ASSERT_TRUE(game.Eventually(isWaitingForASeat, 30));
    const int step = Guides().guideIndex;

    ASSERT_TRUE(game.Eventually([] { return Guides().Shows(GuideStep::Clean_Table); }, 2))
        << "it says \"" << hint() << "\"";
    EXPECT_EQ(hint(), Statics::ExtensionMethod::Locale("Clean_Table"));
    EXPECT_EQ(Guides().Arrow()->transform->Position(), guide.at(ToInt(GuideStep::Clean_Table)).transform->Position());
    game.WalkTo(Guides().ShownGuide()->transform->Position());
    ASSERT_TRUE(game.Eventually([] { return Guides().Shows(GuideStep::Throw_EmptyCup); }, 10));
    EXPECT_EQ(hint(), Statics::ExtensionMethod::Locale("Throw_EmptyCup"));
    EXPECT_FALSE(table->garbage);
    // Thrown away, as at the bin.
    const Ref<Item> trash = CurPlayer().getItems.back();
    CurPlayer().RemoveItemReposition();
    Destroy(trash->gameObject);
    EXPECT_TRUE(game.Eventually([&] { return !isWaitingForASeat(); }, 10)) << "the guest sits down";
    game.Step(2);
    EXPECT_EQ(Guides().guideIndex, step);
    EXPECT_EQ(Guides().ShownGuide(), Guides().CurrentGuide());
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Create_Table2));
}

// A player who comes back sees the camera visit only what waits for him as the game starts: an open room's floor, which
// stays on as the room, is no goal, and a visit there took the camera away to the offices bought long before.
TEST_F(FirstStage, AfterARelaunchTheCameraVisitsNoRoomThatIsAlreadyOpen) {
    constexpr int STEPS_TO_BOTH_OFFICES = 9;
    game.Launch(saves::StepsDone(STEPS_TO_BOTH_OFFICES).WithMoney(100));
    AwaitCalm();
    const auto isOpenRoom = [](const Ref<Transform>& target) {
        const Ref<DistrictArea> room = target ? target->GetComponent<DistrictArea>() : Ref<DistrictArea>();
        return room && room->State() == EDistrictAreaState::Expand;
    };
    ASSERT_TRUE(std::ranges::any_of(Game().Objects().districtArea, [&](const Ref<DistrictArea>& room) {
        return room->gameObject->ActiveInHierarchy() && isOpenRoom(room->transform);
    }));
    game.Relaunch(60);
    std::vector<std::string> visited;
    game.afterFrame = [&] {
        if (const Ref<Transform>& target = GameCamera().TargetTransform();
            GameCamera().IsFocusing() && isOpenRoom(target) &&
            (visited.empty() || visited.back() != target->gameObject->Path()))
            visited.push_back(target->gameObject->Path());
    };
    Bot bot(game);
    game.Eventually(
        [&] {
            bot.Dismiss();
            return false;
        },
        8);
    game.afterFrame = {};
    EXPECT_THAT(visited, testing::IsEmpty());
}

// Buying the second table sent the camera to what it put up, and held it there, and on to the next thing, with the
// chef standing for 3 to 8 s. The camera goes only to what he cannot see from where he stands, and comes back soon;
// what shows beside him, it leaves where it is, and what a visit sets off happens all the same.
TEST_F(FirstStage, AfterAPurchaseTheCameraLeavesTheChefBrieflyAndOnlyForWhatHeCannotSee) {
    constexpr int SECOND_TABLE_ON_SALE = 5;
    constexpr float AWAY_AT_MOST = 1.5f;
    game.Launch(saves::StepsDone(SECOND_TABLE_ON_SALE).WithMoney(100'000));
    ASSERT_TRUE(game.Eventually([] { return SecondTable()->gameObject->ActiveInHierarchy(); }, 60));
    Hud().Popups().AllClose();
    AwaitCalm();
    const int flowSteps = Game().Flow().stageFlowIndex.at(0);
    float away = 0, longest = 0;
    std::vector<Ref<Transform>> visited;
    bool hinted = false;
    game.afterFrame = [&] {
        if (!GameCamera().IsAway() || IsWorldCovered()) {
            away = 0;
            return;
        }
        away += game.frameSeconds;
        longest = std::max(longest, away);
        const Ref<Transform>& target = GameCamera().TargetTransform();
        if (target && target != CurPlayer().transform && (visited.empty() || visited.back() != target))
            visited.push_back(target);
        // The hint speaks of what the chef is to do, not of what the camera shows, which it lay over.
        const Ref<TextLabel>& hint = Hud().guideText->label;
        if (!GameCamera().FramesThePlayer())
            hinted = hinted || (hint->gameObject->ActiveInHierarchy() && !hint->Text().empty());
    };
    game.StandOn(SecondTable());
    ASSERT_TRUE(game.Eventually([&] { return Game().Flow().stageFlowIndex.at(0) > flowSteps; }, 30));
    game.RunFor(1);
    game.RunUntil([] { return !GameCamera().IsFocusing(); }, 20);
    game.afterFrame = {};
    EXPECT_LE(longest, AWAY_AT_MOST) << "the camera stays away from the chef for " << longest << " s";
    const auto isTheTable = [](const Ref<Transform>& place) {
        for (const Ref<Transform>& table : {SecondTable()->transform, SecondTable()->table->transform})
            if (place == table || place->IsChildOf(*table)) return true;
        return false;
    };
    EXPECT_FALSE(std::ranges::any_of(visited, isTheTable)) << "the camera visits the table beside the chef";
    EXPECT_FALSE(visited.empty()) << "the camera never shows the plot that the table put up";
    EXPECT_FALSE(hinted) << "the guide's hint shows over what the camera visits";
}

TEST_F(FirstStage, APlotCanBeWalkedOnOnlyOnceItIsOpen) {
    constexpr Vec3 KITCHEN{3, 0, 2}, OFFICES{-6, 0, 0};
    constexpr int STEPS_TO_THE_OFFICES = 7;
    game.Launch();
    EXPECT_EQ(NavMesh::CalculatePath(KITCHEN, OFFICES).status, NavMeshPathStatus::Partial);

    Game().Reconciler().ProgressChange(STEPS_TO_THE_OFFICES);
    Game().Restorer().LevelObjectSetting(true);
    game.Step(2);
    EXPECT_EQ(NavMesh::CalculatePath(KITCHEN, OFFICES).status, NavMeshPathStatus::Complete);
}

// The room that the drive-through stands in is never an empty room: its window goes on sale as soon as it is paid for.
TEST_F(FirstStage, ThePaidDriveThroughRoomOffersItsWindowAtOnce) {
    constexpr int STEPS_TO_THE_DRIVE_THROUGH_ROOM = 10;
    game.Launch(saves::StepsDone(STEPS_TO_THE_DRIVE_THROUGH_ROOM).WithMoney(100'000).WithoutGuide());
    AwaitCalm();
    Ref<CreateArea> window;
    for (const Ref<CreateArea>& pad : Game().Objects().zoneCreateAreas[0])
        if (pad->node.As<DriveCarCounterNode>()) window = pad;
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->gameObject->ActiveInHierarchy());
    const auto onSale = [](const Ref<DistrictArea>& room) {
        return room->gameObject->ActiveInHierarchy() && room->createCollider->IsEnabled();
    };
    const auto room = std::ranges::find_if(Game().Objects().districtArea, onSale);
    ASSERT_NE(room, Game().Objects().districtArea.end());

    game.StandOn(*room);

    EXPECT_TRUE(game.Eventually([&] { return window->gameObject->ActiveInHierarchy(); }, 10));
}

// The second room puts the drive-through and the third table on sale together, and the packing table goes on sale only
// once both stand. Bought first, the drive-through moves the guide on to the packing table: until its pad is there,
// before and after a relaunch, the guide leads to the third table, never to empty floor, and then to the pad.
TEST_F(FirstStage, TheGuideWaitsForThePackingTablesPadToGoOnSale) {
    constexpr int STEPS_TO_THE_SECOND_ROOM = 11;
    game.Launch(saves::StepsDone(STEPS_TO_THE_SECOND_ROOM).WithMoney(100'000));
    AwaitCalm();
    ASSERT_TRUE(Guides().IsAt(GuideStep::Create_DriveThru));
    Ref<CreateArea> window;
    for (const Ref<CreateArea>& pad : Game().Objects().zoneCreateAreas[0])
        if (pad->node.As<DriveCarCounterNode>()) window = pad;
    const Ref<TableArea> thirdTable = Game().curStage->stageObjects[0].tableAreas.at(2);
    ASSERT_TRUE(window && window->gameObject->ActiveInHierarchy());
    ASSERT_TRUE(thirdTable->gameObject->ActiveInHierarchy() && !thirdTable->IsBuilt());
    const auto packing = [] { return Game().curStage->stageGuide->guide.at(ToInt(GuideStep::Create_PackageTable)); };
    ASSERT_TRUE(packing().offer);
    const auto isGuideShown = [] {
        return Guides().Arrow()->gameObject->ActiveSelf() || Hud().guideText->gameObject->ActiveSelf();
    };

    const auto atTheThirdTable = [&] {
        const Ref<TableArea> table = Game().curStage->stageObjects[0].tableAreas.at(2);
        return isGuideShown() && Guides().ShownGuide()->offer == table->gameObject &&
               Guides().Arrow()->transform->Position() == Guides().ShownGuide()->transform->Position();
    };

    game.StandOn(window);
    ASSERT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::Create_PackageTable); }, 20));
    game.RunFor(3);
    ASSERT_FALSE(packing().offer->ActiveInHierarchy());
    EXPECT_TRUE(atTheThirdTable()) << "no arrow on empty floor, but the table that puts the pad on sale";
    game.Relaunch();
    AwaitCalm();
    EXPECT_TRUE(game.Eventually(atTheThirdTable, 5)) << "after a relaunch too";

    game.StandOn(Game().curStage->stageObjects[0].tableAreas.at(2));
    ASSERT_TRUE(game.Eventually([&] { return packing().offer->ActiveInHierarchy(); }, 20));
    // Where the wallet pays an office's level, the guide led there while it waited for the pad.
    EXPECT_TRUE(game.Eventually(
        [&] { return isGuideShown() && Guides().Arrow()->transform->Position() == packing().transform->Position(); },
        5));
    EXPECT_TRUE(Guides().IsAt(GuideStep::Create_PackageTable));
    EXPECT_TRUE(Hud().guideText->gameObject->ActiveSelf());
}

// Short of the drive-through that the step asks for, with the third table on sale for less, the guide leads to the
// table rather than say that money is short, and to the drive-through once the wallet pays it: it once said "Short of
// money" with 364 shown, a table of 130 and the drive-through of 300 on sale beside the chef.
TEST_F(FirstStage, ShortOfTheStepsPadTheGuideLeadsToAnotherThatTheWalletPays) {
    constexpr int STEPS_TO_THE_SECOND_ROOM = 11;
    game.Launch(saves::StepsDone(STEPS_TO_THE_SECOND_ROOM));
    AwaitCalm();
    ASSERT_TRUE(Guides().IsAt(GuideStep::Create_DriveThru));
    const Ref<TableArea> table = Game().curStage->stageObjects[0].tableAreas.at(2);
    const Guide& step = *Guides().CurrentGuide();
    const Ref<Area> window = step.offer->GetComponentInChildren<Area>();
    ASSERT_TRUE(window && table->gameObject->ActiveInHierarchy());
    ASSERT_LT(table->RemainingMoneyCost(), window->RemainingMoneyCost());
    for (const std::vector<Ref<MoneyArea>>& piles : Game().Objects().zoneMoneyAreas)
        for (const Ref<MoneyArea>& pile : piles) pile->SetMoneyCount(0);
    const auto leadsTo = [&](const GameObject& pad) {
        const Guide* shown = Guides().ShownGuide();
        return shown && shown->offer.Get() == &pad && Guides().Arrow()->gameObject->ActiveSelf() &&
               Length(WithY(Guides().Arrow()->transform->Position() - shown->transform->Position(), 0)) < 0.5f &&
               Hud().guideText->gameObject->ActiveSelf() && !game.Shows("Short of money");
    };
    struct Case {
        const char* what;
        int money;
        const GameObject* pad;
    };
    for (const Case& each : {Case{"short of both", 1, nullptr},
                             Case{"paying the table", table->RemainingMoneyCost(), table->gameObject.Get()},
                             Case{"paying both", window->RemainingMoneyCost(), step.offer.Get()}}) {
        Game().Wallets().SetMoney(each.money);
        game.RunFor(1.5f);
        if (each.pad)
            EXPECT_TRUE(leadsTo(*each.pad)) << each.what;
        else
            EXPECT_TRUE(game.Shows("Short of money")) << each.what;
    }
}

// Short of the step's pad, with a pad on sale that no step leads to and that the wallet pays, as a table's upgrade, the
// guide leads to that pad and says that money is short only once nothing on sale is within reach: it said "Short of
// money: pick up food to sell" with 248 shown, the packing table of 260 asked for and a table's upgrade of 240 on sale.
TEST_F(FirstStage, ShortOfTheStepsPadTheGuideLeadsToAnyPadThatTheWalletPays) {
    constexpr int LESS = 20;
    const Vec3 openFloor = PutThePackingTableOnSale();
    ASSERT_FALSE(HasFailure());
    const Ref<GameObject> packing = Guides().CurrentGuide()->offer;
    ASSERT_TRUE(game.Eventually([&] { return packing->ActiveInHierarchy(); }, 20));
    const Ref<PayArea> packingPad = packing->GetComponentInChildren<PayArea>();
    // The cheapest upgrade on sale, which is no step's.
    Ref<PayArea> upgrade;
    for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
        if (pad->GetComponent<UpgradeArea>() && !pad->IsPaidOff() && pad->costObject &&
            pad->costObject->ActiveInHierarchy() && pad->RemainingMoneyCost() > 0 &&
            (!upgrade || pad->RemainingMoneyCost() < upgrade->RemainingMoneyCost()))
            upgrade = pad;
    ASSERT_TRUE(upgrade);
    // Paid in part, it asks for less than the packing table.
    if (const int over = upgrade->RemainingMoneyCost() - packingPad->RemainingMoneyCost(); over >= 0) {
        Game().Wallets().SetMoney(over + LESS);
        game.StandOn(upgrade->gameObject);
        ASSERT_TRUE(game.Eventually([] { return Game().Wallets().Money() == 0; }, 10));
        game.WalkTo(openFloor);
    }
    ASSERT_LT(upgrade->RemainingMoneyCost(), packingPad->RemainingMoneyCost());
    for (const std::vector<Ref<MoneyArea>>& piles : Game().Objects().zoneMoneyAreas)
        for (const Ref<MoneyArea>& pile : piles) pile->SetMoneyCount(0);
    // It leads to any pad at that price, as the machine's upgrade or a table's, one on the screen first.
    const auto overAPadAtItsPrice = [&] {
        return std::ranges::any_of(FindObjectsOfType<PayArea>(), [&](const Ref<PayArea>& pad) {
            return pad->RemainingMoneyCost() == upgrade->RemainingMoneyCost() &&
                   Length(WithY(Guides().Arrow()->transform->Position() - ShapeOf(*pad->createCollider).center, 0)) <
                       0.5f;
        });
    };
    struct Case {
        const char* what;
        int money;
        bool leadsToTheUpgrade;
    };
    // Short of every office's level too, which the guide would lead to.
    for (const Case& each :
         {Case{"paying the upgrade", upgrade->RemainingMoneyCost(), true}, Case{"short of both", 1, false},
          Case{"paying it again", upgrade->RemainingMoneyCost(), true}}) {
        Game().Wallets().SetMoney(each.money);
        game.RunFor(1.5f);
        EXPECT_EQ(game.Shows("Short of money"), !each.leadsToTheUpgrade) << each.what;
        if (!each.leadsToTheUpgrade) continue;
        EXPECT_EQ(Hud().guideText->StepId(), "Pay_Pad") << each.what;
        EXPECT_TRUE(Guides().Arrow()->gameObject->ActiveSelf()) << each.what;
        EXPECT_TRUE(overAPadAtItsPrice()) << each.what;
    }
}

// A box closes with its fourth food. With three on the table the guide said "Pick up the packed box" for 20 s while
// the box stood open; it says that more food is wanted, there, and once the fourth is in, to pick the box up.
TEST_F(FirstStage, TheGuideAsksForTheFoodThatThePackingTableStillNeeds) {
    const Vec3 floor = BuyThePackingTable();
    ASSERT_FALSE(HasFailure());
    const ItemType food = Game().Objects().zoneCounters[0].at(0)->itemTypes.at(0);
    const auto carry = [&](int count) {
        for (int made = 0; made < count; ++made) CurPlayer().CreateItem(food);
    };
    carry(PackageTable::PACKAGING_MAX_STEP - 1);
    Guides().Complete(GuideStep::PickUp_Coffee2);
    const Guide& tray = Game().curStage->stageGuide->guide.at(ToInt(GuideStep::Put_It_PackageTable));
    const auto says = [](std::string_view words) { return Hud().guideText->label->Text().find(words) != words.npos; };
    const auto asksForMore = [&] {
        return Guides().ShownGuide() && Guides().ShownGuide()->textID == "Put_More_PackageTable" &&
               Guides().Arrow()->gameObject->ActiveSelf() &&
               Length(WithY(Guides().Arrow()->transform->Position() - tray.transform->Position(), 0)) < 0.5f &&
               says("put more food on the packing table");
    };
    // Put there, as the counter on the way would take the food.
    const auto standAtTheTray = [&] {
        CurPlayer().transform->SetPosition(WithY(tray.transform->Position(), CurPlayer().transform->Position().y));
    };
    CurPlayer().thisAgent->SetEnabled(false);
    standAtTheTray();
    ASSERT_TRUE(game.Eventually([] { return CurPlayer().getItems.empty(); }, 20));
    EXPECT_TRUE(game.Eventually(asksForMore, 10)) << "with a food short of a box";
    game.RunFor(10);
    EXPECT_TRUE(asksForMore()) << "while the box stands open";
    EXPECT_FALSE(says("Pick up the packed box"));

    CurPlayer().transform->SetPosition(floor);
    game.RunFor(1);
    carry(1);
    standAtTheTray();
    EXPECT_TRUE(game.Eventually([] { return CurPlayer().getItems.empty(); }, 20));
    EXPECT_TRUE(game.Eventually([] { return Guides().guideIndex >= ToInt(GuideStep::PickUp_Package); }, 20));
    game.Step(2);
    EXPECT_FALSE(asksForMore()) << "once the box is packed";
}

// Told to stay until the box is packed, a player who stands by the packing table is at work, not at rest: what comes
// by itself waits until the guide has moved on. A level's draw came as a player stood beside the table as told.
TEST_F(FirstStage, WhatComesByItselfWaitsWhileTheGuideTellsHimToStayByTheTable) {
    const Vec3 floor = BuyThePackingTable();
    ASSERT_FALSE(HasFailure());
    const ItemType food = Game().Objects().zoneCounters[0].at(0)->itemTypes.at(0);
    for (int made = 0; made < PackageTable::PACKAGING_MAX_STEP; ++made) CurPlayer().CreateItem(food);
    Guides().Complete(GuideStep::PickUp_Coffee2);
    const Vec3 tray =
        Game().curStage->stageGuide->guide.at(ToInt(GuideStep::Put_It_PackageTable)).transform->Position();
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(WithY(tray, CurPlayer().transform->Position().y));
    ASSERT_TRUE(game.Eventually([] { return CurPlayer().getItems.empty(); }, 20));
    // A step off the mark, where nothing packs.
    PutTheChefBeside(tray, 0, -1.5f);
    const auto isToldToStay = [] {
        return Guides().ShownGuide() && Guides().ShownGuide()->textID == EnumName(GuideStep::Wait_Packaging);
    };
    ASSERT_TRUE(game.Eventually(isToldToStay, 5));
    const InstanceSaveData& record = Game().CurInstanceData();
    StarLevelHelper::AcquireExp(
        StarLevelHelper::GetNeedExp(record.stageId, record.stageStarLevel) - record.stageStarExp, {});
    EXPECT_FALSE(game.Eventually(StarLevelManager::IsOpenView, 30)) << "the level's view came as he stood as told";
    ASSERT_TRUE(isToldToStay());
    // Sent away, he rests where nothing asks him to stay.
    PutTheChefBeside(floor, 0, 0);
    EXPECT_TRUE(game.Eventually(StarLevelManager::IsOpenView, PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10));
}

// With staff hired, a worker takes each packed box to the drive-through before the player comes for it: the guide
// asked for more food on the packing table for five minutes however much he put there. The box is picked up and put
// on the counter whoever does it, and the guide goes on to the sale.
TEST_F(FirstStage, TheGuideGoesOnToTheSaleWhenAWorkerCarriesTheBox) {
    const Vec3 floor = BuyThePackingTable(/*workers=*/2);
    ASSERT_FALSE(HasFailure());
    const Ref<PackageTable> table = Game().Objects().zonePackageTables[0].at(0);
    const Ref<DriveCarCounter> window = Game().Objects().zoneDriveCarCounters[0].at(0);
    const ItemType food = Game().Objects().zoneCounters[0].at(0)->itemTypes.at(0);
    for (int made = 0; made < PackageTable::PACKAGING_MAX_STEP; ++made) CurPlayer().CreateItem(food);
    Guides().Complete(GuideStep::PickUp_Coffee2);
    const Guide& tray = Game().curStage->stageGuide->guide.at(ToInt(GuideStep::Put_It_PackageTable));
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(WithY(tray.transform->Position(), CurPlayer().transform->Position().y));
    ASSERT_TRUE(game.Eventually([] { return CurPlayer().getItems.empty(); }, 20));
    CurPlayer().transform->SetPosition(floor);
    ASSERT_TRUE(game.Eventually([] { return Guides().guideIndex >= ToInt(GuideStep::PickUp_Package); }, 20));

    // He stays away from the box; the workers take it.
    EXPECT_TRUE(game.Eventually([&] { return table->storageItems.empty(); }, 60)) << "no worker took the box";
    EXPECT_TRUE(game.Eventually([] { return Guides().guideIndex > ToInt(GuideStep::PickUp_Package); }, 1))
        << "still at the pick-up once the box left the table";
    EXPECT_TRUE(game.Eventually([&] { return !window->getItems.empty(); }, 60)) << "no worker stored the box";
    EXPECT_TRUE(game.Eventually([] { return Guides().guideIndex >= ToInt(GuideStep::Sell_Package); }, 1))
        << "still at the drop once the box lay on the counter";
    EXPECT_TRUE(CurPlayer().getItems.empty());
    EXPECT_NE(Guides().ShownGuide() ? Guides().ShownGuide()->textID : "", "Put_More_PackageTable");
}

// A lesson's step gives way to a pad on sale that the wallet pays, and to the money lying on the floor where the wallet
// pays for nothing on sale and the piles would, and comes back once the pad is bought or the piles are picked up: "Pick
// up the food" showed while 510 was held and pads of 240 and 360 lay beside the chef, and while 80 was held, 400 lay in
// piles and three pads on sale cost 240 to 360. But not while a car has waited long at the drive-through's window for
// the boxes that the lesson teaches to make: cars waited there for minutes while the guide said to pick up the money.
TEST_F(FirstStage, ALessonsStepGivesWayToAPadThatTheWalletOrThePilesWouldPay) {
    BuyThePackingTable();
    ASSERT_FALSE(HasFailure());
    const Ref<DriveCarCounter> window = Game().Objects().zoneDriveCarCounters[0].at(0);
    Singletons::driveCarSpawner()->SpawnStop();
    for (const Ref<Car>& car : std::vector(window->carList)) car->ReturnToPool();
    const int cheapest = CheapestPriceOnSale();
    ASSERT_GT(cheapest, 0);
    // What the upgrade office sells is on sale too.
    const int shortOfAll = std::min(cheapest, CheapestLevelOfTheUpgradeOffice()) / 2;
    const Ref<MoneyArea> pile = Game().Objects().zoneMoneyAreas[0].at(0);
    const auto emptyThePiles = [] {
        for (const std::vector<Ref<MoneyArea>>& piles : Game().Objects().zoneMoneyAreas)
            for (const Ref<MoneyArea>& each : piles) each->SetMoneyCount(0);
    };
    struct Case {
        const char* what;
        int held, lying;
        std::string_view step;
    };
    // The last two with a car that has waited at the window for longer than the guide lets it wait unserved.
    constexpr float CAR_WAITED_LONG = 40;
    for (const Case& each : {Case{"the piles pay a pad", cheapest / 3, cheapest, "PickUp_Money"},
                             Case{"nothing lies there", cheapest / 3, 0, "PickUp_Coffee"},
                             Case{"the wallet pays every pad", 100'000, 0, "Pay_Pad"},
                             Case{"the piles fall short", 0, shortOfAll, "PickUp_Coffee"},
                             Case{"they pay again", cheapest / 3, cheapest, "PickUp_Money"},
                             Case{"the piles pay a pad while a car waits", cheapest / 3, cheapest, "PickUp_Coffee"},
                             Case{"the wallet pays every pad while a car waits", 100'000, 0, "PickUp_Coffee"}}) {
        if (std::string_view(each.what).ends_with("a car waits") && window->carList.empty()) {
            Singletons::driveCarSpawner()->SpawnStart();
            ASSERT_TRUE(game.Eventually([&] { return window->IsGuestReady(); }, 60)) << "no car came";
            game.RunFor(CAR_WAITED_LONG);
        }
        emptyThePiles();
        Game().Wallets().SetMoney(each.held);
        if (each.lying > 0) pile->SetMoneyCount(each.lying);
        game.RunFor(1.5f);
        EXPECT_TRUE(Guides().IsAt(GuideStep::PickUp_Coffee2)) << each.what;
        EXPECT_EQ(Hud().guideText->StepId(), each.step) << each.what;
        EXPECT_TRUE(Guides().Arrow()->gameObject->ActiveSelf()) << each.what;
        if (each.step == "PickUp_Money")
            EXPECT_LT(Length(WithY(Guides().Arrow()->transform->Position() - pile->transform->Position(), 0)), 0.5f)
                << each.what;
    }
}

// Short of the cashier that the guide leads to, the guide says to earn the money until the takings lying about would
// pay it, and then leads to them at once, though no pile alone would: the till's takings count with the tables' tips.
TEST_F(FirstStage, ShortOfTheCashierTheGuideLeadsToThePilesOnceTheyWouldPayIt) {
    ASSERT_NO_FATAL_FAILURE(OpenBothOfficesWithNoPiles());
    // The till's takings and the tips on two tables.
    std::vector<Ref<MoneyArea>> piles{Game().Objects().zoneCounters[0].at(0)->moneyArea};
    for (const Ref<Table>& table : Game().Objects().zoneTables[0])
        if (table->gameObject->ActiveInHierarchy() && piles.size() < 3) piles.push_back(table->moneyArea);
    ASSERT_EQ(piles.size(), 3u);
    const int price = CheapestPriceOnSale();
    ASSERT_GT(price, 0);
    // Short of every office's level too, which the guide would lead to.
    const int held = 1;
    Game().Wallets().SetMoney(held);
    game.RunFor(1.5f);
    ASSERT_TRUE(game.Shows("Short of money"));
    // The takings come in pile by pile, none of them enough on its own.
    int lying = 0;
    for (int count = 1; lying + held < price; ++count) {
        for (const Ref<MoneyArea>& pile : piles) pile->SetMoneyCount(count);
        lying = 0;
        for (const Ref<MoneyArea>& pile : piles) lying += pile->Worth();
    }
    ASSERT_LT(piles[0]->Worth() + held, price);
    game.RunFor(1.5f);
    EXPECT_EQ(Hud().guideText->StepId(), "PickUp_Money") << held << " held, " << lying << " lying, " << price;
}

// Short of money and told to stand at the till to sell, he is not sent back to the machine as he reaches the till while
// the sale he was sent for still comes: as the counter's last burger flew into the guest's hands, the hint said to pick
// up food to sell.
TEST_F(FirstStage, AtTheTillTheGuideWaitsForTheSaleThatIsComing) {
    ASSERT_NO_FATAL_FAILURE(OpenBothOfficesWithNoPiles());
    Game().Wallets().SetMoney(1);
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    game.RunUntil([&] { return counter->IsGuestReady(); }, 120);
    ASSERT_TRUE(counter->IsGuestReady());
    const Ref<Customer> guest = counter->customerList.front();
    const ItemType food = Game().Objects().zoneCoffeeMachines[0].at(0)->ingredientType;
    // Just what he ordered lies on the counter.
    counter->SetItemCount(Helper::GetEFoodType(food), guest->GetFoodOrderCount(food));
    ASSERT_TRUE(counter->CanServe());
    game.RunFor(1.5f);
    ASSERT_EQ(Hud().guideText->StepId(), "Earn_Sell_Coffee");

    std::string sentAway;
    game.afterFrame = [&] {
        const bool waits = !counter->customerList.empty() && counter->customerList.front() == guest;
        if (waits && sentAway.empty() && Hud().guideText->StepId() != "Earn_Sell_Coffee")
            sentAway = Format("{0} with {1} left on the counter", Hud().guideText->StepId(),
                              counter->HasAnyFood() ? "food" : "nothing");
    };
    game.WalkTo(Game().curStage->stageGuide->tillToEarn.transform->Position());
    game.RunUntil([&] { return counter->customerList.empty() || counter->customerList.front() != guest; }, 20);
    game.afterFrame = {};
    ASSERT_TRUE(counter->customerList.empty() || counter->customerList.front() != guest) << "no sale came";
    EXPECT_EQ(sentAway, "") << "before the guest at the till had his food";
}

// Short of every pad on sale, with a level that a built office sells within the wallet's reach, the guide leads to that
// office's spot, and says that money is short only once the wallet pays for neither: it said "Short of money: pick up
// food to sell" with 41 held and the upgrade office's capacity of 40 on sale, and the player found the office only by
// walking through it.
TEST_F(FirstStage, ShortOfEveryPadTheGuideLeadsToAnOfficeWhoseLevelTheWalletPays) {
    ASSERT_NO_FATAL_FAILURE(OpenBothOfficesWithNoPiles());
    const int level = CheapestLevelOfTheUpgradeOffice();
    ASSERT_LT(level, CheapestPriceOnSale());
    std::vector<Vec3> spots;
    for (const Ref<PlayerUpgradeArea>& office : FindObjectsOfType<PlayerUpgradeArea>())
        spots.push_back(ShapeOf(*office->GetComponent<Collider>()).center * Vec3(1, 0, 1));
    for (const Ref<HRUpgradeArea>& office : FindObjectsOfType<HRUpgradeArea>())
        spots.push_back(ShapeOf(*office->GetComponent<Collider>()).center * Vec3(1, 0, 1));
    const auto overAnOffice = [&] {
        return std::ranges::any_of(
            spots, [](Vec3 spot) { return Length(WithY(Guides().Arrow()->transform->Position() - spot, 0)) < 0.5f; });
    };
    struct Case {
        const char* what;
        int money;
        bool leadsToAnOffice;
    };
    for (const Case& each : {Case{"paying the level", level, true}, Case{"short of everything", 1, false},
                             Case{"paying it again", level, true}}) {
        Game().Wallets().SetMoney(each.money);
        game.RunFor(1.5f);
        EXPECT_EQ(game.Shows("Short of money"), !each.leadsToAnOffice) << each.what;
        if (!each.leadsToAnOffice) continue;
        EXPECT_TRUE(game.Shows("stand in the office to buy an upgrade")) << each.what;
        EXPECT_TRUE(Guides().Arrow()->gameObject->ActiveSelf()) << each.what;
        EXPECT_TRUE(overAnOffice()) << each.what;
    }
}

// Short of every pad, with a guest who has paid waiting at the till for a seat while the tables are dirty, the guide
// leads to a table rather than say to earn the money, which nothing earns until one is cleared: it said "Short of
// money: pick up food to sell" while the guest at the till showed the crossed table and both tables were dirty, and
// "Pick up the money" while the takings lying about would pay an office's level.
TEST_F(FirstStage, ShortOfEveryPadWithTheQueueHeldUpTheGuideLeadsToATable) {
    ASSERT_NO_FATAL_FAILURE(OpenBothOfficesWithNoPiles());
    Game().Wallets().SetMoney(1);
    game.RunFor(1.5f);
    ASSERT_TRUE(game.Shows("Short of money"));
    for (const Ref<Table>& table : Game().Objects().zoneTables[0])
        if (table && table->gameObject->ActiveInHierarchy()) table->SetGarbageCount(2);
    const Vec3 start = CurPlayer().transform->Position();
    Bot bot(game);
    bot.buys = false;
    bot.clearsTablesUnasked = false;
    bot.PlayUntil([] { return Balloons().zoneNoSeatBalloon[0]->gameObject->ActiveInHierarchy(); }, 180);
    ASSERT_TRUE(Balloons().zoneNoSeatBalloon[0]->gameObject->ActiveInHierarchy()) << "no guest waited for a seat";
    // Empty-handed, away from the machine that would fill his hands again, with no takings that would pay a pad.
    game.WalkTo(start);
    while (CurPlayer().ItemCount() > 0) {
        const Ref<Item> item = CurPlayer().getItems.back();
        CurPlayer().RemoveItemReposition();
        Destroy(item->gameObject);
    }
    // Takings that would pay a pad come first, since what they buy may be the seat itself.
    const Ref<MoneyArea> takings = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    const int level = CheapestLevelOfTheUpgradeOffice(), price = CheapestPriceOnSale();
    ASSERT_GT(level, 1);
    ASSERT_LT(level, price);
    struct Case {
        const char* what;
        int lying;
        bool leadsToATable;
    };
    for (const Case& each : {Case{"nothing lying", 0, true}, Case{"an office's level lying", level - 1, true},
                             Case{"a pad's price lying", price - 1, false}}) {
        for (const std::vector<Ref<MoneyArea>>& zone : Game().Objects().zoneMoneyAreas)
            for (const Ref<MoneyArea>& pile : zone) pile->SetMoneyCount(0);
        for (int count = 1; takings->Worth() < each.lying; ++count) takings->SetMoneyCount(count);
        Game().Wallets().SetMoney(1);
        game.RunFor(1.5f);
        const std::string what = each.what + (", " + std::to_string(takings->Worth()));
        EXPECT_EQ(Guides().AsksToClearATable(), each.leadsToATable) << what;
        EXPECT_EQ(game.Shows("Clear a table"), each.leadsToATable) << what << ": " << Hud().guideText->label->Text();
        EXPECT_EQ(game.Shows("Pick up the money"), !each.leadsToATable) << what;
        EXPECT_FALSE(game.Shows("Short of money")) << what;
    }
}

// A pile whose money leaves the wallet short of the pad that a step waits to be paid, though not with a level's money
// that is held until its claim, leads nowhere new: the pad takes only the money in sight.
TEST_F(FirstStage, APilePickedUpLeadsToTheStepsPadOnlyWithTheMoneyInSight) {
    ASSERT_NO_FATAL_FAILURE(OpenBothOfficesWithNoPiles());
    // The step shows only once the wallet pays the cheapest pad on sale.
    Ref<PayArea> pad;
    for (const Ref<PayArea>& each : FindObjectsOfType<PayArea>())
        if (!pad && each->costObject && each->costObject->ActiveInHierarchy() &&
            each->RemainingMoneyCost() == CheapestPriceOnSale())
            pad = each;
    ASSERT_TRUE(pad);
    Game().curStage->stageGuide->guide.at(ToInt(GuideStep::Create_DriveThru)).checkArea = pad;
    const int price = pad->RemainingMoneyCost();
    const InstanceSaveData& record = Game().CurInstanceData();
    const int reward = StarLevelHelper::GetCurrencyReward(0, record.stageStarLevel + 1)[0].value;
    ASSERT_GT(reward, 0);
    StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, record.stageStarLevel) - record.stageStarExp, {});
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    pile->SetMoneyCount(1);
    const int lying = pile->Worth();
    ASSERT_LT(lying + 1, price);
    // Picked up, it leaves one short of the cheapest pad in sight, and the whole wallet over the step's.
    Game().Wallets().SetMoney(price - 1 - lying + reward);
    ASSERT_EQ(Game().Wallets().SpendableMoney(), price - 1 - lying) << "the level's money is not held";
    ASSERT_GE(price - 1 + reward, pad->RemainingMoneyCost());
    game.RunFor(1.5f);
    const std::string before(Hud().guideText->StepId());
    ASSERT_NE(before, "PickUp_Money");

    // It asks for the money as before, all the while.
    int changed = 0;
    std::string to;
    game.afterFrame = [&] {
        if (Hud().guideText->StepId() == before && Hud().guideText->gameObject->ActiveInHierarchy()) return;
        if (changed++ == 0) to = Hud().guideText->gameObject->ActiveInHierarchy() ? Hud().guideText->StepId() : "none";
    };
    game.StandOn(pile->gameObject);
    game.RunUntil([&] { return !pile->HasMoney(); }, 10);
    game.RunFor(1.5f);
    game.afterFrame = {};
    ASSERT_EQ(Game().Wallets().SpendableMoney(), price - 1);
    EXPECT_EQ(changed, 0) << "frames with the hint changed from " << before << ", first to " << to << ", with "
                          << price - 1 << " in sight and " << Game().Wallets().Money() << " held for a pad of "
                          << price;
}

// Short of every pad on sale, where the money on the floor would pay none of them but would pay a level that the
// upgrade office sells, the guide leads to it: a player who saved for the office's speed was told only to earn, while
// his takings lay by the till. Not while the wallet pays that level already, nor while the pile falls short of it.
TEST_F(FirstStage, ThePilesThatPayAnOfficesLevelAreLedTo) {
    ASSERT_NO_FATAL_FAILURE(OpenBothOfficesWithNoPiles());
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    const int pad = CheapestPriceOnSale(), level = CheapestLevelOfTheUpgradeOffice();
    pile->SetMoneyCount(level / 2);
    const int lying = pile->Worth();
    ASSERT_GT(lying, 0);
    ASSERT_LT(lying, level);
    ASSERT_LT(level + lying, pad) << "the pile would pay a pad";

    struct Case {
        const char* what;
        int held;
        bool ledToThePile;
    };
    for (const Case& each :
         {Case{"the pile pays the level", level - lying, true},
          Case{"the pile falls short of it", level - lying - 1, false}, Case{"the wallet pays it", level, false},
          Case{"the pile pays it again", level - 1, true}}) {
        Game().Wallets().SetMoney(each.held);
        game.RunFor(1.5f);
        ASSERT_TRUE(pile->HasMoney());
        EXPECT_EQ(Hud().guideText->StepId() == "PickUp_Money", each.ledToThePile)
            << each.what << ": " << Hud().guideText->StepId() << " with " << each.held << " held, " << lying
            << " lying, a level of " << level << " and a pad of " << pad;
        if (each.ledToThePile)
            EXPECT_LT(Length(WithY(Guides().Arrow()->transform->Position() - pile->transform->Position(), 0)), 0.5f)
                << each.what;
    }
}

// The money hint leads to the nearest pile that shows on the screen, before a richer one in sight or out of it, and to
// the richest once none shows: led to the richest wherever it lay, the pointer beside the chef pointed at the machine,
// with a pile in sight below him and the hint asking him to pick up the money, and led to the richest in sight, round
// the counter to a table's tip while the till's lay at his feet.
TEST_F(FirstStage, TheMoneyHintLeadsToTheNearestPileInSight) {
    constexpr int STEPS_TO_BOTH_OFFICES = 9, TILLS = 5, RICHER = 100'000;
    constexpr float BESIDE = 4, NEARER = 3;
    game.Launch(saves::StepsDone(STEPS_TO_BOTH_OFFICES));
    AwaitCalm();
    CloseWhatComesByItself();
    for (const std::vector<Ref<MoneyArea>>& zone : Game().Objects().zoneMoneyAreas)
        for (const Ref<MoneyArea>& pile : zone) pile->SetMoneyCount(0);
    // The till's takings, and the tip on the table furthest from it.
    const Ref<MoneyArea> till = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    Ref<MoneyArea> tip;
    for (const Ref<Table>& table : Game().Objects().zoneTables[0])
        if (table->gameObject->ActiveInHierarchy() &&
            (!tip || Distance(table->moneyArea->transform->Position(), till->transform->Position()) >
                         Distance(tip->transform->Position(), till->transform->Position())))
            tip = table->moneyArea;
    ASSERT_TRUE(tip);
    Game().Wallets().SetMoney(0);
    const auto ledTo = [] { return WithY(Guides().Arrow()->transform->Position(), 0); };
    const auto isLedTo = [&](const Ref<MoneyArea>& pile) {
        return Distance(ledTo(), WithY(pile->transform->Position(), 0)) < 0.5f;
    };
    CurPlayer().thisAgent->SetEnabled(false);
    struct Case {
        const char* what;
        // From the till's pile, towards the tip, and across the view.
        float towards, across;
        bool tipShows;
    };
    for (const Case& each :
         {Case{"the tip in sight", NEARER, 0, true}, Case{"the tip out of sight", 0, -BESIDE, false}}) {
        till->SetMoneyCount(TILLS);
        tip->SetMoneyCount(RICHER);
        const Vec3 way = glm::normalize(WithY(tip->transform->Position() - till->transform->Position(), 0));
        PutTheChefBeside(till->transform->Position() + way * each.towards, each.across, 0);
        game.RunFor(2);
        ASSERT_TRUE(till->HasMoney() && GuideArrow::IsInSight(till->transform->Position())) << each.what;
        ASSERT_EQ(GuideArrow::IsInSight(tip->transform->Position()), each.tipShows) << each.what;
        ASSERT_EQ(Hud().guideText->StepId(), "PickUp_Money") << each.what;
        EXPECT_TRUE(isLedTo(till)) << each.what << ": led to the richer tip";
    }
    till->SetMoneyCount(0);
    game.RunFor(1);
    EXPECT_TRUE(isLedTo(tip)) << "once the pile in sight is gone";
}

// Between the upgrade office and the drive-through the flow sells the cashier at the till and the second room. The
// guide leads to each in turn, through a relaunch too, so that a player who follows it always sees what to buy next: it
// never goes dark while something waits on the floor.
TEST_F(FirstStage, FromTheUpgradeOfficeTheGuideLeadsToEachPadInTurnUpToTheDriveThrough) {
    constexpr int STEPS_TO_BOTH_OFFICES = 9;
    game.Launch(saves::StepsDone(STEPS_TO_BOTH_OFFICES).WithMoney(100'000));
    AwaitCalm();
    ASSERT_TRUE(Guides().IsAt(GuideStep::Create_DriveThru));
    // With the star level that the second room waits for: below it, its pad is not yet for sale and gets no lead.
    const auto reachTheRooms = [] {
        int& level = Game().CurInstanceData().stageStarLevel;
        level = std::max(level, 5);
    };
    reachTheRooms();
    const auto isShown = [] {
        return Guides().Arrow()->gameObject->ActiveSelf() && Hud().guideText->gameObject->ActiveSelf();
    };
    Bot bot(game);
    std::vector<std::string> stops;
    while (Guides().IsAt(GuideStep::Create_DriveThru) && stops.size() < 6) {
        ASSERT_TRUE(game.Eventually(isShown, 10)) << "dark after " << stops.size() << " stops";
        const Guide& shown = *Guides().ShownGuide();
        ASSERT_TRUE(shown.offer && shown.offer->ActiveInHierarchy()) << shown.textID << " on empty floor";
        EXPECT_EQ(Guides().Arrow()->transform->Position(), shown.transform->Position());
        stops.push_back(shown.textID);
        if (stops.size() == 2) {
            game.Relaunch();
            AwaitCalm();
            reachTheRooms();
            continue;
        }
        game.WalkTo(shown.transform->Position());
        game.RunUntil(
            [&] {
                bot.Dismiss();
                game.RunFor(0.3f);
                return Guides().ShownGuide() != &shown || !isShown();
            },
            30);
    }
    EXPECT_EQ(stops,
              (std::vector<std::string>{"Hire_Cashier", "Open_DistrictArea", "Open_DistrictArea", "Create_DriveThru"}));
    EXPECT_TRUE(Guides().IsAt(GuideStep::Create_PackageTable));
}

// The guide asks only for what the player can do now: while the room's pad waits for a star level that he has not
// reached, no hint says to expand and no arrow stands over its lock; once he reaches it, both show.
TEST_F(FirstStage, TheGuideAsksToExpandOnlyOnceTheRoomsStarLevelIsReached) {
    game.Launch(saves::StepsDone(6).WithMoney(100'000));
    ASSERT_TRUE(game.Eventually([] { return Guides().Shows(GuideStep::Open_DistrictArea); }, 60));
    AwaitCalm();
    const auto isShown = [] {
        return Guides().Shows(GuideStep::Open_DistrictArea) && Guides().Arrow()->gameObject->ActiveSelf() &&
               Hud().guideText->gameObject->ActiveSelf();
    };
    ASSERT_TRUE(isShown());
    // The pad as it stands before the player has reached its level: locked, with the level on it.
    const Ref<DistrictArea> room = Guides().CurrentGuide()->offer->GetComponent<DistrictArea>();
    ASSERT_TRUE(room);
    room->Active();
    int& level = Game().CurInstanceData().stageStarLevel;
    const int reached = std::exchange(level, 0);
    ASSERT_FALSE(room->IsLevelReached());
    Guides().Active();
    game.RunFor(1);
    EXPECT_FALSE(Hud().guideText->gameObject->ActiveSelf()) << "it asks to expand at star level 1";
    EXPECT_FALSE(Guides().Arrow()->gameObject->ActiveSelf());
    level = reached;
    EXPECT_TRUE(game.Eventually(isShown, 2)) << "the level is reached, and it says nothing";
}

// The second room opens with the camera on its drive-through, whose pad lies beside the chef, while the third table's
// pad lies in the dining room: the guide names the drive-through and points at it there, and the table after it.
TEST_F(FirstStage, TheSecondRoomLeadsToItsDriveThroughAndThenToTheThirdTable) {
    constexpr int STEPS_TO_THE_CASHIER = 10;
    game.Launch(saves::StepsDone(STEPS_TO_THE_CASHIER).WithMoney(100'000));
    AwaitCalm();
    ASSERT_EQ(Guides().ShownGuide()->textID, "Open_DistrictArea");
    game.WalkTo(Guides().ShownGuide()->transform->Position());
    ASSERT_TRUE(game.Eventually([] { return GameCamera().IsFocusing(); }, 10)) << "the room does not open";
    game.RunUntil([] { return !GameCamera().IsFocusing(); }, 10);
    game.RunFor(1);

    const Guide& shown = *Guides().ShownGuide();
    EXPECT_EQ(shown.textID, "Create_DriveThru");
    const Vec2 pad = GameCamera().camera->WorldToScreenPoint(shown.transform->Position());
    const Vec2 screen = GameCamera().camera->PixelSize();
    EXPECT_TRUE(pad.x > 0 && pad.x < screen.x && pad.y > HudClearance::BannerLine(screen) &&
                pad.y < HudClearance::TopBarLine(screen))
        << "the pad lies out of sight at " << pad.x << "," << pad.y;

    game.WalkTo(shown.transform->Position());
    ASSERT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::Create_PackageTable); }, 20));
    EXPECT_TRUE(game.Eventually([] { return Guides().ShownGuide()->textID == "Create_Table"; }, 10));
}

// The upgrade office is where the player goes most: the shortest way there from the kitchen crosses the staff office's
// spot nowhere, so that the staff screen does not open on the way.
TEST_F(FirstStage, TheWayToTheUpgradeOfficeCrossesNoOtherOffice) {
    constexpr int STEPS_TO_BOTH_OFFICES = 9;
    constexpr float BODY_RADIUS = 0.35f, STRIDE = 0.1f;
    game.Launch(saves::StepsDone(STEPS_TO_BOTH_OFFICES).WithoutGuide());
    AwaitCalm();
    const Ref<PlayerUpgradeArea> upgrades = FindObjectOfType<PlayerUpgradeArea>();
    const Ref<HRUpgradeArea> staff = FindObjectOfType<HRUpgradeArea>();
    ASSERT_TRUE(upgrades && staff);
    const Solid staffSpot = staff->GetComponent<Collider>()->WorldSolid();
    const Vec3 till = Game().Objects().zoneCounters[0].at(0)->transform->TransformPoint({0, 0, -1.5f});
    const Vec3 grill = Game().Objects().zoneCoffeeMachines[0].at(0)->transform->TransformPoint({0, 0, 1.5f});
    for (const Vec3& from : {till, grill}) {
        const NavMeshPath path = NavMesh::CalculatePath(from, upgrades->transform->Position());
        ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
        std::optional<Vec3> crossed;
        for (size_t leg = 1; leg < path.corners.size() && !crossed; ++leg) {
            const Vec3 a = path.corners[leg - 1], b = path.corners[leg];
            for (float along = 0; along <= Distance(a, b) && !crossed; along += STRIDE) {
                const Vec3 feet = a + (b - a) * (along / Distance(a, b));
                const Solid body{.center = feet + Vec3(0, 1, 0), .extents = {BODY_RADIUS, 1, BODY_RADIUS}};
                if (staffSpot.Touches(body)) crossed = feet;
            }
        }
        EXPECT_FALSE(crossed) << "it crosses the staff office's spot at " << crossed->x << "," << crossed->z;
    }
}

// The upgrade office opens its panel as it is built, with the camera left on the chef, and his first steps away close
// the panel instead of leaving it over the foot of the screen.
TEST_F(FirstStage, ThePanelThatTheUpgradeOfficeOpensAsItIsBuiltClosesAsTheChefWalksAway) {
    constexpr int STAFF_OFFICE_BUILT = 8;
    game.Launch(saves::StepsDone(STAFF_OFFICE_BUILT).WithMoney(1000));
    AwaitCalm();
    const UpgradePanels& panels = Hud().Area<UpgradePanels>();
    const auto isOpen = [&] { return panels.playerUpgradeSlots->IsOpen() || panels.playerUpgrade2Slots->IsOpen(); };
    const Ref<PlayerUpgradeAreaOpenArea> pad = game.Find<PlayerUpgradeAreaOpenArea>();
    // The office stands beside him on the screen, so the camera stays on him and the panel opens at once.
    game.StandOn(pad);
    ASSERT_TRUE(game.Eventually(isOpen, 20)) << "the office is not built";
    EXPECT_FALSE(GameCamera().IsAway());

    game.WalkTo(Game().Objects().zoneCounters[0].at(0)->transform->TransformPoint({0, 0, -1.5f}));
    EXPECT_TRUE(game.Eventually([&] { return !isOpen(); }, 1)) << "the panel stays open far from the office";
}

// The hint moves low while the arrow or what it points at would lie under it, and stays there once they are clear,
// where the eye found it last.
TEST_F(FirstStage, TheHintStandsClearOfTheArrow) {
    game.Launch(saves::FirstTableOnOffer());
    AwaitTheHint();
    const Ref<Transform> target = GuideManager::Instance()->CurrentGuide()->transform;
    game.RunFor(0.5f);
    ASSERT_FALSE(Hud().guideText->HasMoved());
    const Rect high = HintBox();
    const Vec3 start = CurPlayer().transform->Position();

    // Walking the chef away brings the target, on the screen, under where the hint stands.
    const auto targetOnScreen = [&] { return Vec2(GameCamera().camera->WorldToScreenPoint(target->Position())); };
    BringOnScreenInto(high, *target);
    ASSERT_TRUE(high.Contains(targetOnScreen())) << targetOnScreen().x << "," << targetOnScreen().y;
    game.Step(2);
    EXPECT_TRUE(Hud().guideText->HasMoved());
    EXPECT_FALSE(HintBox().Overlaps(Rect::FromMinMax(targetOnScreen() - 10.0f, targetOnScreen() + 10.0f)));
    const Rect low = HintBox();

    // Back where he was, it stands in one of those two places still, whichever is clear.
    CurPlayer().transform->SetPosition(start);
    game.RunFor(1);
    const float at = HintBox().Center().y;
    EXPECT_TRUE(std::abs(at - high.Center().y) < 1 || std::abs(at - low.Center().y) < 1) << "it stands at " << at;
}

// What the arrow names leaves no room for the hint's words, settled or not: where the pile that it leads to comes over
// the end of "Pick up the money", from above, its arrow over it, the hint moves off it in the next frames, while the
// view still moves. It lay over its own pile, faded, until the view stood still, and over the pad's price that its
// words named.
TEST_F(FirstStage, TheHintLeavesWhatTheArrowNamesAtOnce) {
    constexpr int TAKINGS = 100'000, FRAMES = 2;
    // How far into the words' end and top the pile's box reaches, in pixels.
    constexpr float INTO_THE_WORDS = 6;
    ASSERT_NO_FATAL_FAILURE(OpenBothOfficesWithNoPiles());
    CloseWhatComesByItself();
    const Ref<MoneyArea> till = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    till->SetMoneyCount(TAKINGS);
    Game().Wallets().SetMoney(0);
    PutTheChefBeside(till->transform->Position(), 3, -2);
    game.RunFor(2);
    ASSERT_EQ(Hud().guideText->StepId(), "PickUp_Money");
    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_LT(Distance(WithY(arrow->transform->Position(), 0), WithY(till->transform->Position(), 0)), 0.5f);
    // The view, held still, is moved along the floor so that the pile stands just over the words' end.
    GameCamera().SetEnabled(false);
    const Camera& camera = *GameCamera().camera;
    const auto pileOnScreen = [&] {
        for (const Rect& box : arrow->NamedOnScreen())
            if (box.Contains(Vec2(camera.WorldToScreenPoint(till->transform->Position())))) return box;
        return Rect{};
    };
    const Rect words = Hud().guideText->WordsOnScreen();
    for (int pass = 0; pass < 2; ++pass) {
        const Rect pile = pileOnScreen();
        ASSERT_GT(pile.width, 0) << "the arrow names no pile";
        const Vec2 wanted = words.Max() - INTO_THE_WORDS + pile.Size() / 2.f;
        const float height = till->transform->Position().y;
        const Ray to = camera.ScreenPointToRay(wanted), from = camera.ScreenPointToRay(pile.Center());
        camera.transform->SetPosition(camera.transform->Position() +
                                      from.At((height - from.origin.y) / from.direction.y) -
                                      to.At((height - to.origin.y) / to.direction.y));
    }
    ASSERT_TRUE(pileOnScreen().Overlaps(words));
    ASSERT_FALSE(words.Overlaps(arrow->OnScreen()));
    game.Step(FRAMES);
    const Rect now = Hud().guideText->WordsOnScreen();
    for (const Rect& named : arrow->NamedOnScreen())
        EXPECT_FALSE(named.Overlaps(now))
            << "its words at " << now.x << "," << now.y << " over " << named.x << "," << named.y;
    EXPECT_FALSE(now.Overlaps(arrow->OnScreen()));
    GameCamera().SetEnabled(true);
}

// The hint never lies over the chef's stack, nor over the count over a stack taller than is drawn, wherever its first
// place lies and wherever the view holds him across the screen, as a visit or the slide beside the columns does: it
// kept off three points up his middle only, and lay over the stack that he held out to one side and over its count.
TEST_F(FirstStage, TheHintStandsClearOfWhatTheChefCarries) {
    constexpr int CARRIED = 20;
    constexpr float ASIDE = 4, ASIDE_STEP = 0.5f, PLACE_STEP = 25;
    OpenWithTheHintHigh();
    for (int i = 0; i < CARRIED; ++i) CurPlayer().CreateItem(Game().Objects().zoneCounters[0].at(0)->itemTypes.at(0));
    CurPlayer().thisAgent->SetEnabled(false);
    game.RunFor(0.5f);
    ASSERT_TRUE(CurPlayer().carriedCount->gameObject->ActiveInHierarchy());
    const Camera& camera = *GameCamera().camera;
    const auto carried = [&] {
        const Rect stack = DrawnOnScreen(camera, *CurPlayer().itemParent->Parent()->gameObject);
        const Rect count = OnScreen(CurPlayer().carriedCountText->gameObject);
        return Rect::FromMinMax(glm::min(stack.Min(), count.Min()), glm::max(stack.Max(), count.Max()));
    };
    const Vec3 right = glm::normalize(WithY(camera.transform->Right(), 0));
    GuideText& hint = *Hud().guideText;
    const float highest = hint.highY, height = RectOf(hint)->ParentRect()->Size().y;
    std::vector<std::string> faults;
    for (const float facing : {1.f, -1.f}) {
        // Holding the stack out to one side of him on the screen.
        CurPlayer().transform->SetRotation(LookRotation(right * facing));
        for (float aside = -ASIDE; aside <= ASIDE; aside += ASIDE_STEP) {
            GameCamera().ChangeOffsetPosition(FollowCamera::GetOriginOffsetPosition() + right * aside);
            for (float place = highest; place > -height * hint.lowShare; place -= PLACE_STEP) {
                hint.highY = place;
                game.Step(2);
                const Rect stack = carried(), box = HintBox();
                if (hint.label->gameObject->ActiveInHierarchy() && box.Overlaps(stack) && faults.size() < 8)
                    faults.push_back(
                        Format("its first place at {0}, the view {1} m aside: the hint from {2},{3} to "
                               "{4},{5}, his stack from {6},{7} to {8},{9}",
                               place, aside, box.x, box.y, box.Max().x, box.Max().y, stack.x, stack.y, stack.Max().x,
                               stack.Max().y));
            }
        }
    }
    hint.highY = highest;
    GameCamera().ChangeOriginOffsetPosition();
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The hint is not read through a popup's dim as if it were a line of the popup: it waits unseen while a level's view,
// the settings or the developer's panel stand over the world, and comes back once they close.
TEST_F(FirstStage, TheHintWaitsUnseenWhileAPopupStandsOverTheWorld) {
    game.developer = true;
    game.Launch(saves::FirstTableOnOffer());
    const auto isHintShown = [] { return Hud().guideText->label->gameObject->ActiveInHierarchy(); };
    game.RunUntil([&] { return isHintShown() && !GameCamera().IsFocusing(); }, 20);
    const std::string text(Hud().guideText->label->Text());

    const struct {
        const char* name;
        std::function<void()> open;
        std::function<bool()> isOpen;
        const char* close;
    } popups[] = {
        {"level",
         [] {
             const InstanceSaveData& record = Game().CurInstanceData();
             StarLevelHelper::AcquireExp(StarLevelHelper::GetNeedExp(0, record.stageStarLevel) - record.stageStarExp,
                                         {});
         },
         StarLevelManager::IsOpenView, "StarLevelUpView/Get"},
        {"settings", [&] { game.Tap("OpenSettings"); }, [] { return Hud().IsSettingOpen(); }, "Settings/Close"},
        {"developer's panel", [&] { game.Tap("ToggleCheat"); }, [&] { return game.CanTap("DeveloperPanel/Money"); },
         "ToggleCheat"},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.name);
        popup.open();
        game.RunUntil(popup.isOpen, 10);
        game.RunUntil([&] { return game.CanTap(popup.close); }, 5);
        EXPECT_FALSE(isHintShown());
        game.Tap(popup.close);
        EXPECT_TRUE(game.Eventually(isHintShown, 5));
        EXPECT_EQ(Hud().guideText->label->Text(), text);
    }
}

// The hint grows to its words in whichever language the player changes to while it shows: fitted to the words it first
// showed, the longer words of another language ran out of its box, into the line below it.
TEST_F(FirstStage, TheHintFitsItsWordsAfterAChangeOfLanguage) {
    game.Launch(saves::FirstTableOnOffer());
    AwaitTheHint();
    game.RunFor(0.5f);
    // Words that take three lines in English.
    Hud().guideText->Active("Pay_Office");
    const Ref<TextLabel> words = Hud().guideText->label;
    const auto isShown = [&] { return words->gameObject->ActiveInHierarchy(); };
    ASSERT_TRUE(game.Eventually(isShown, 2));
    for (const auto& [language, code] : FontManagerSettings::Instance()->supportedLanguageInfos) {
        SCOPED_TRACE(code);
        FontManager::Instance().ChangeLanguage(language);
        game.Step();
        ASSERT_TRUE(game.Eventually(isShown, 2));
        EXPECT_FALSE(words->Overflows()) << "\"" << words->Text() << "\" spills out of its box";
        EXPECT_GE(words->ShownFontSize(), words->FontSize() - 0.5f) << "its words shrank";
        FontManager::Instance().ChangeLanguage(SystemLanguage::English);
        game.Step();
    }
}

// A thumb that lands on the hint to steer moves it off the joystick and the thumb on its handle, whether it stands high
// or low, where the arrow's target lies under the top; once the thumb lifts it stays where it went, clear of where the
// thumb steers, since the next drag most often lands there again: going back, it was moved off by every drag. Nor does
// it stand below a thumb that rests just above it, where the hand hides it, while it has room above the stick.
TEST_F(FirstStage, TheHintKeepsClearOfTheJoystickWhileItIsDragged) {
    constexpr float DRAG = 25, ABOVE = 4;
    game.Launch(saves::FirstTableOnOffer());
    AwaitTheHint();
    game.RunFor(0.5f);
    ASSERT_FALSE(Hud().guideText->HasMoved());
    const float radius = OnScreen(*Stick().background).height / 2;
    const auto dragNear = [&](const char* where, float above) {
        SCOPED_TRACE(where);
        const Rect before = HintBox();
        const Vec2 thumb = before.Center() + Vec2(0, above);
        game.FingerDown(thumb);
        game.FingerMove(thumb + Vec2(DRAG, 0));
        const Rect stick = OnScreen(*Stick().background), handle = OnScreen(*Stick().handle);
        ASSERT_TRUE(Stick().background->gameObject->ActiveInHierarchy() && stick.Contains(thumb));
        game.Step(3);
        EXPECT_FALSE(HintBox().Overlaps(stick) || HintBox().Overlaps(handle))
            << "it stands at " << HintBox().Center().y;
        const bool roomAbove = stick.Max().y + before.height * 1.5f < HudClearance::TopBarLine(Screen::Size());
        if (roomAbove) EXPECT_GT(HintBox().Min().y, stick.Max().y) << "it stands under the hand";
        const Rect dragged = HintBox();
        game.FingerUp();
        // A visit that the camera makes by itself as the thumb lifts hides the hint until it is over.
        game.RunUntil([] { return GameCamera().FramesThePlayer(); }, 5);
        game.RunFor(1);
        EXPECT_NEAR(HintBox().Center().y, dragged.Center().y, 1);
        EXPECT_FALSE(HintBox().Overlaps(stick));
    };
    // Under the top bar nothing lies above the stick.
    dragNear("on it, high", 0);

    const Rect high = HintBox();
    BringOnScreenInto(high, *GuideManager::Instance()->CurrentGuide()->transform);
    game.Step(2);
    ASSERT_TRUE(Hud().guideText->HasMoved());
    dragNear("on it, low", 0);
    dragNear("just above it, low", HintBox().height / 2 + radius + ABOVE);
}

// The ad break's countdown comes up over the foot of the screen for a few seconds: a hint in its low place moves off
// it.
TEST_F(FirstStage, TheHintStandsClearOfTheAdBreaksCountdown) {
    game.Launch(saves::FirstTableOnOffer());
    AwaitTheHint();
    game.RunFor(0.5f);
    BringOnScreenInto(HintBox(), *GuideManager::Instance()->CurrentGuide()->transform);
    game.Step(2);
    ASSERT_TRUE(Hud().guideText->HasMoved());
    const Ref<GameObject>& countdown = Hud().Interstitials().interstitialReadyUI;
    countdown->SetActive(true);
    game.RunFor(0.5f);
    const Rect pill = OnScreen(*RectOf(*countdown));
    ASSERT_GT(pill.width, 0);
    EXPECT_FALSE(HintBox().Overlaps(pill))
        << "it stands at " << HintBox().Center().y << " over the countdown at " << pill.Center().y;
}

// With the step's pad high on the screen, where neither high place is open, and a guest in the queue under both low
// places, the hint stands on open floor elsewhere between the top bar and the banner: it lay across the till, its
// cashier and the queue at the counter.
// A guest in the queue, or the cashier at the till, where the hint's usual places are taken: it lay over the cashier,
// whom it did not keep off; or the counter's stack of food, which it weighed no more than the open floor.
void FirstStage::ExpectTheHintClearOfWhatStandsBetweenItsLowPlaces(Between what) {
    const Rect high = OpenWithTheHintHigh(what == Between::Cashier);
    const Ref<Transform> target = GuideManager::Instance()->CurrentGuide()->transform;
    BringOnScreenInto(high, *target);
    game.Step(2);
    ASSERT_TRUE(Hud().guideText->HasMoved());
    const Camera& camera = *GameCamera().camera;
    // Between its two low places, on the screen.
    const RectTransform& rect = *RectOf(Hud().guideText);
    const float pixels = camera.PixelSize().y / rect.ParentRect()->Size().y, line = rect.Size().y * pixels;
    const Vec2 between{
        high.Center().x,
        high.Center().y + (-rect.ParentRect()->Size().y * Hud().guideText->lowShare - Hud().guideText->highY) * pixels +
            line / 2};

    Ref<GameObject> body;
    if (what == Between::Food) {
        const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
        counter->SetItemCount(EFoodType::Type1, 6);
        game.Step();
        body = counter->appearanceChanger->foodParents.at(0)->gameObject;
    } else if (what == Between::Cashier) {
        const Ref<Worker> cashier = FindObjectOfType<Worker>();
        ASSERT_TRUE(cashier);
        cashier->thisAgent->SetEnabled(false);
        cashier->SetEnabled(false);
        body = cashier->gameObject;
    } else {
        ASSERT_TRUE(game.Eventually([] { return bool(FindObjectOfType<Customer>()); }, 30));
        const Ref<Customer> guest = FindObjectOfType<Customer>();
        guest->navAgent->SetEnabled(false);
        guest->movement->SetEnabled(false);
        body = guest->gameObject;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const Ray ray = camera.ScreenPointToRay(between);
        const Ray drawn = camera.ScreenPointToRay(DrawnOnScreen(camera, *body).Center());
        const float height = body->transform->Position().y;
        body->transform->SetPosition(body->transform->Position() + ray.At((height - ray.origin.y) / ray.direction.y) -
                                     drawn.At((height - drawn.origin.y) / drawn.direction.y));
        game.Step();
    }
    const Rect queued = DrawnOnScreen(camera, *body);
    ASSERT_TRUE(queued.Contains(between)) << queued.Center().y << " for " << between.y;
    // What passes under it moves it only once the view has settled.
    game.RunFor(1);
    const Rect hint = HintBox();
    EXPECT_FALSE(hint.Overlaps(queued)) << "the hint stands at " << hint.Center().y << " over the body at "
                                        << queued.Center().y;
    EXPECT_FALSE(hint.Contains(Vec2(camera.WorldToScreenPoint(target->Position()))));
    EXPECT_GE(hint.y, HudClearance::BannerLine(camera.PixelSize()));
    EXPECT_LE(hint.Max().y, HudClearance::TopBarLine(camera.PixelSize()));
}

TEST_F(FirstStage, TheHintStandsClearOfTheQueueWhereItsUsualPlacesAreTaken) {
    ExpectTheHintClearOfWhatStandsBetweenItsLowPlaces(Between::Guest);
}

TEST_F(FirstStage, TheHintStandsClearOfTheCashierWhereItsUsualPlacesAreTaken) {
    ExpectTheHintClearOfWhatStandsBetweenItsLowPlaces(Between::Cashier);
}

TEST_F(FirstStage, TheHintStandsClearOfTheCountersFoodWhereItsUsualPlacesAreTaken) {
    ExpectTheHintClearOfWhatStandsBetweenItsLowPlaces(Between::Food);
}

// A guest's balloon, a station's sign, the station itself, a guest, a table or a pile of money that comes under the
// hint moves it, once the view has settled, where it covers none of them, at its full size; a station's mark on the
// floor or a pad's tile leaves it where it stands, over the open floor.
TEST_F(FirstStage, TheHintStandsClearOfBalloonsSignsAndMarks) {
    const Rect high = OpenWithTheHintHigh();
    const float width = RectOf(Hud().guideText)->Size().x;
    const Camera& camera = *GameCamera().camera;
    const Ref<Transform> target = GuideManager::Instance()->CurrentGuide()->transform;

    // What to bring under the hint, where it lies on the screen, and the part of it that is brought there.
    struct Case {
        std::string what;
        Ref<Transform> moved;
        std::function<Rect()> onScreen;
        Ref<Transform> by = moved;
        bool movesIt = true;
        // From the hint's middle to where the part is brought.
        Vec2 shift{0};
    };
    std::vector<Case> cases;
    const auto label = [&](std::string what, const Ref<HiddenUnderTheHud>& shown) {
        cases.push_back({std::move(what), shown->transform, [&camera, shown] { return shown->OnScreen(camera); }});
    };
    const auto mark = [&](std::string what, const Ref<MarkOnTheFloor>& found) {
        cases.push_back({.what = std::move(what),
                         .moved = found->transform,
                         .onScreen = [&camera, found] { return found->OnScreen(camera); },
                         .movesIt = false});
    };
    OrderBalloonManager& balloons = *Singletons::orderBalloonManager();
    balloons.ActiveOrderBalloon(target->Position(), "<sprite=1> 1", 1, 0);
    label("a guest's order", balloons.zoneCustomerOrderBalloon[0].orderTransform->GetComponent<HiddenUnderTheHud>());
    for (const Ref<HiddenUnderTheHud>& sign : FindObjectsOfType<HiddenUnderTheHud>(true))
        if (sign->Name() == "MaxSign" && sign->transform->Parent()->gameObject->ActiveInHierarchy()) {
            sign->gameObject->SetActive(true);
            label("a station's full sign", sign);
            break;
        }
    mark("the bin's mark", FindObjectOfType<TrashBox>()->GetComponentInChildren<MarkOnTheFloor>());
    // The bin, its body under the hint with its mark below the hint, clear of it.
    const Ref<NavMeshObstacle> bin = FindObjectOfType<TrashBox>()->GetComponent<NavMeshObstacle>();
    const Ref<MarkOnTheFloor> binMark = FindObjectOfType<TrashBox>()->GetComponentInChildren<MarkOnTheFloor>();
    const float belowTheHint = high.height / 2 + binMark->OnScreen(camera).height / 2 + 16;
    cases.push_back({.what = "the bin",
                     .moved = bin->transform,
                     .onScreen =
                         [&camera, bin] {
                             HudClearance::ScreenBox box;
                             const Vec3 half = bin->Size() / 2.f;
                             box.AddCorners(camera, bin->Center() - half, bin->Center() + half,
                                            bin->transform->LocalToWorld());
                             return box.ToRect();
                         },
                     .by = binMark->transform,
                     .shift = {0, -belowTheHint}});
    // A pad that is still to be offered, shown.
    for (const Ref<MarkOnTheFloor>& tile : FindObjectsOfType<MarkOnTheFloor>(true))
        if (tile->Name() == "Tile" && !tile->gameObject->ActiveInHierarchy()) {
            tile->GetComponentInParent<PayArea>(true)->gameObject->SetActive(true);
            mark("a pad", tile);
            break;
        }
    // A guest held where he is put, a table with the money of its tip beside it, and the starting pile.
    const auto drawn = [&](std::string what, const Ref<GameObject>& object) {
        cases.push_back({.what = std::move(what), .moved = object->transform, .onScreen = [&camera, object] {
                             return DrawnOnScreen(camera, *object);
                         }});
    };
    ASSERT_TRUE(game.Eventually([] { return bool(FindObjectOfType<Customer>()); }, 30));
    const Ref<Customer> guest = FindObjectOfType<Customer>();
    guest->navAgent->SetEnabled(false);
    guest->movement->SetEnabled(false);
    drawn("a guest", guest->gameObject);
    const Ref<Table> table = Game().Objects().zoneTables[0].at(0);
    table->moneyArea->AddMoneyCount(8);
    drawn("a table", table->gameObject);
    const Ref<MoneyArea> pile = Game().curStage->stageObjects[0].moneyAreas.at(0);
    pile->gameObject->SetActive(true);
    pile->SetMoneyCount(16);
    drawn("a pile of money", pile->gameObject);
    ASSERT_EQ(cases.size(), 8);

    // Moves it along the floor till its part, at the part's own height, lies at that point on the screen.
    const auto bringTo = [&](const Case& one, Vec2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        const float along = (one.by->Position().y - ray.origin.y) / ray.direction.y;
        one.moved->SetPosition(one.moved->Position() + ray.At(along) - one.by->Position());
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const Vec3 home = one.moved->Position();
        const Rect before = HintBox();
        // Held where it is put while the view, which may move to take it in, settles.
        GameCamera().SetEnabled(false);
        bringTo(one, before.Center() + one.shift);
        game.RunFor(1);
        GameCamera().SetEnabled(true);
        ASSERT_TRUE(before.Overlaps(one.onScreen()));
        if (one.movesIt) {
            EXPECT_GT(Distance(HintBox().Center(), before.Center()), 1);
            EXPECT_FALSE(HintBox().Overlaps(one.onScreen()));
        } else {
            EXPECT_NEAR(HintBox().Center().y, before.Center().y, 1);
        }
        EXPECT_EQ(RectOf(Hud().guideText)->Size().x, width) << "it narrowed";
        one.moved->SetPosition(home);
        game.RunFor(1);
    }
}

// A short hint is judged by its words, not by the box that a longer one fills: a guest who stands beside "Pick up the
// money" or below its line, within its box but clear of its words, neither moves it nor fades it. Judged by its box,
// it lay faded over the till, the cashier and the queue with room for its words beside them, and a single line, judged
// as tall as the two that its box holds, over the queue below it.
TEST_F(FirstStage, TheHintIsJudgedByItsWordsNotItsBox) {
    // Beyond its words as its pulse swells them, in pixels.
    constexpr float GAP = 8, PULSE = 1.1f;
    const Rect high = OpenWithTheHintHigh();
    const Camera& camera = *GameCamera().camera;
    // Where its words are drawn: their lines, in the middle of its box.
    const auto drawnWords = [] {
        TextLabel& label = *Hud().guideText->label;
        const Rect box = HintBox();
        const Vec2 size = RectOf(label)->Size();
        const Vec2 half =
            glm::min(Vec2(label.PreferredWidth(), label.PreferredHeight()), size) * (box.width / size.x) / 2.f;
        return Rect::FromMinMax(box.Center() - half, box.Center() + half);
    };
    const Rect words = drawnWords();
    ASSERT_LT(words.width, high.width * 0.8f) << Hud().guideText->label->Text();
    ASSERT_LT(words.height, high.height * 0.6f) << Hud().guideText->label->Text();
    ASSERT_TRUE(game.Eventually([] { return bool(FindObjectOfType<Customer>()); }, 30));
    const Ref<Customer> guest = FindObjectOfType<Customer>();
    guest->navAgent->SetEnabled(false);
    guest->movement->SetEnabled(false);
    GameCamera().SetEnabled(false);
    for (const auto& [where, side] :
         {std::pair("beside its words' end", Vec2(1, 0)), {"below its line", Vec2(0, -1)}}) {
        SCOPED_TRACE(where);
        for (int pass = 0; pass < 2; ++pass) {
            const Rect drawn = DrawnOnScreen(camera, *guest->gameObject);
            const Vec2 wanted = words.Center() + side * ((words.Size() * PULSE + drawn.Size()) / 2.f + GAP);
            const float height = guest->transform->Position().y;
            const Ray to = camera.ScreenPointToRay(wanted), from = camera.ScreenPointToRay(drawn.Center());
            guest->transform->SetPosition(guest->transform->Position() +
                                          to.At((height - to.origin.y) / to.direction.y) -
                                          from.At((height - from.origin.y) / from.direction.y));
            game.Step();
        }
        game.RunFor(1);
        const Rect beside = DrawnOnScreen(camera, *guest->gameObject);
        ASSERT_TRUE(beside.Overlaps(high) && !beside.Overlaps(drawnWords()));
        EXPECT_NEAR(HintBox().Center().y, high.Center().y, 1);
        EXPECT_NEAR(HintBox().Center().x, high.Center().x, 1);
        EXPECT_EQ(Hud().guideText->label->color.a, 1) << "faded over the guest " << where;
    }
    GameCamera().SetEnabled(true);
}

// Short words may stand further aside than the box that longer ones fill, as far as they fit on the screen: with a
// guest taking up the middle and the left of the screen at every height, "Pick up the money" stands whole on the open
// floor to the right. Kept as near the middle as its box allowed, it lay faded over what stood there.
TEST_F(FirstStage, ShortWordsGoAsFarAsideAsTheyFit) {
    // How much larger the guest is drawn, and how far his right side stands to the left of the screen's middle, in
    // pixels.
    constexpr float GROWN = 40, LEFT_OF_THE_MIDDLE = 40;
    const Rect high = OpenWithTheHintHigh();
    const Camera& camera = *GameCamera().camera;
    ASSERT_LT(Hud().guideText->WordsOnScreen().width, high.width * 0.8f) << Hud().guideText->label->Text();
    ASSERT_TRUE(game.Eventually([] { return bool(FindObjectOfType<Customer>()); }, 30));
    const Ref<Customer> guest = FindObjectOfType<Customer>();
    guest->navAgent->SetEnabled(false);
    guest->movement->SetEnabled(false);
    guest->transform->SetLocalScale(guest->transform->LocalScale() * GROWN);
    GameCamera().SetEnabled(false);
    const Vec2 screen = camera.PixelSize();
    for (int pass = 0; pass < 2; ++pass) {
        const Rect drawn = DrawnOnScreen(camera, *guest->gameObject);
        const Vec2 wanted{screen.x / 2 - LEFT_OF_THE_MIDDLE - drawn.width / 2, screen.y / 2};
        const float height = guest->transform->Position().y;
        const Ray to = camera.ScreenPointToRay(wanted), from = camera.ScreenPointToRay(drawn.Center());
        guest->transform->SetPosition(guest->transform->Position() + to.At((height - to.origin.y) / to.direction.y) -
                                      from.At((height - from.origin.y) / from.direction.y));
        game.Step();
    }
    const Rect giant = DrawnOnScreen(camera, *guest->gameObject);
    ASSERT_TRUE(giant.y <= 0 && giant.Max().y >= screen.y && giant.Max().x > screen.x / 2 - 2 * LEFT_OF_THE_MIDDLE)
        << giant.x << "," << giant.y << " to " << giant.Max().x << "," << giant.Max().y;
    game.RunFor(1);
    GameCamera().SetEnabled(true);
    const Rect words = Hud().guideText->WordsOnScreen();
    EXPECT_FALSE(words.Overlaps(giant)) << "its words stand at " << words.x << " to " << words.Max().x;
    EXPECT_GT(words.x, 0);
    EXPECT_LT(words.Max().x, screen.x);
    EXPECT_EQ(Hud().guideText->label->color.a, 1) << "faded over the guest";
}

// Where each of its usual places covers something, the hint lies over a mark on the floor, or on open floor elsewhere,
// rather than over what is read: a guest's order or a pad's icon and price that lie under both high places, with a
// pad's tile under both low ones.
TEST_F(FirstStage, TheHintLiesOverAMarkOnTheFloorRatherThanOverALabel) {
    const Rect high = OpenWithTheHintHigh();
    const Camera& camera = *GameCamera().camera;
    // Between its two high places, and between its two low ones, on the screen.
    const RectTransform& rect = *RectOf(Hud().guideText);
    const float pixels = camera.PixelSize().y / rect.ParentRect()->Size().y, line = rect.Size().y * pixels;
    const float highEdge = high.Center().y - line / 2;
    const float lowEdge = high.Center().y +
                          (-rect.ParentRect()->Size().y * Hud().guideText->lowShare - Hud().guideText->highY) * pixels +
                          line / 2;
    // Moves something along the floor till that part of it lies at that point on the screen.
    const auto bringTo = [&](const Ref<Transform>& moved, const Transform& part, Vec2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        const Vec3 there = ray.At((part.Position().y - ray.origin.y) / ray.direction.y);
        moved->SetPosition(moved->Position() + there - part.Position());
    };

    // Two pads still to be offered: the tile of one, without its face, and the face of the other.
    std::vector<Ref<PayArea>> pads;
    for (const Ref<MarkOnTheFloor>& tile : FindObjectsOfType<MarkOnTheFloor>(true))
        if (tile->Name() == "Tile" && !tile->gameObject->ActiveInHierarchy() && pads.size() < 2)
            pads.push_back(tile->GetComponentInParent<PayArea>(true));
    ASSERT_EQ(pads.size(), 2);
    for (const Ref<PayArea>& pad : pads) pad->gameObject->SetActive(true);
    const Ref<MarkOnTheFloor> tile = pads[0]->GetComponentInChildren<MarkOnTheFloor>();
    pads[0]->GetComponentInChildren<HiddenUnderTheHud>()->gameObject->SetActive(false);
    bringTo(tile->transform, *tile->transform, {high.Center().x, lowEdge});

    OrderBalloonManager& balloons = *Singletons::orderBalloonManager();
    balloons.ActiveOrderBalloon(GuideManager::Instance()->CurrentGuide()->transform->Position(), "<sprite=1> 1", 1, 0);
    // What is read, and what to move to bring it under the hint: a pad's face only with its pad, since it hides where
    // it leaves its tile.
    struct Case {
        const char* what;
        Ref<HiddenUnderTheHud> label;
        Ref<Transform> moved;
    };
    const Ref<HiddenUnderTheHud> order =
        balloons.zoneCustomerOrderBalloon[0].orderTransform->GetComponent<HiddenUnderTheHud>();
    const Ref<HiddenUnderTheHud> face = pads[1]->GetComponentInChildren<HiddenUnderTheHud>();
    for (const Case& one :
         {Case{"a guest's order", order, order->transform}, Case{"a pad's icon and price", face, pads[1]->transform}}) {
        SCOPED_TRACE(one.what);
        const Vec3 home = one.moved->Position();
        // A pad brought there would draw the view aside, and what passes under the hint while the view moves does not
        // move it: the view is held still.
        GameCamera().SetEnabled(false);
        bringTo(one.moved, *one.label->transform, {high.Center().x, highEdge});
        game.RunFor(1);
        GameCamera().SetEnabled(true);
        ASSERT_TRUE(high.Overlaps(one.label->OnScreen(camera)));
        EXPECT_FALSE(HintBox().Overlaps(one.label->OnScreen(camera)))
            << "the hint stands at " << HintBox().Center().y << ", the label at "
            << one.label->OnScreen(camera).Center().y;
        EXPECT_TRUE(Hud().guideText->HasMoved());
        one.moved->SetPosition(home);
        game.RunFor(1);
    }
}

// Standing a few metres behind the pad, the chef would be hidden by the arrow at its rest: it drops below his feet and
// still points at the pad. Standing on the pad, where it would fit neither there nor beside him, it points at the pad
// from beside it, clear of him, or else lifts over his hat.
TEST_F(FirstStage, TheArrowKeepsClearOfTheChefAndStillPointsAtItsTarget) {
    game.Launch(saves::FirstTableOnOffer());
    game.RunUntil([] { return FindObjectOfType<GuideArrow>() && !GameCamera().IsFocusing(); }, 20);
    const Ref<GuideArrow> arrow = FindObjectOfType<GuideArrow>();
    const Camera& camera = *GameCamera().camera;
    const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
    const auto screenY = [&](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)).y; };
    const Vec3 target = arrow->transform->Position();

    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(target + away * 4.f);
    game.Step(3);
    // Below his feet, or where that would cover the pad's face, from beside the pad.
    if (arrow->Roll() == 0) {
        EXPECT_LT(arrow->Lift(), 0);
        // The arrow's model hangs below its origin, its middle about this far.
        const float middle = screenY(arrow->modelTransform->Position() - Vec::UP * 1.35f);
        EXPECT_LT(middle, screenY(CurPlayer().transform->Position()));
        EXPECT_GT(middle, screenY(target));
    } else {
        EXPECT_TRUE(PointsAt(camera, *arrow, Vec2(camera.WorldToScreenPoint(target))));
    }
    EXPECT_FALSE(ArrowOnScreen(camera, *arrow).Overlaps(ClearOfThePlayer::PlayerOnScreen(camera)));

    CurPlayer().transform->SetPosition(target + away * 0.5f);
    game.Step(3);
    if (arrow->Roll() == 0)
        EXPECT_GT(arrow->Lift(), 0);
    else
        EXPECT_TRUE(PointsAt(camera, *arrow, Vec2(camera.WorldToScreenPoint(target))));
    EXPECT_FALSE(ArrowOnScreen(camera, *arrow).Overlaps(ClearOfThePlayer::PlayerOnScreen(camera)));
}

// Wherever the chef stands behind the pad, the arrow keeps clear of him and of the pad's icon and price, and still
// points at the pad: from below his feet where it fits there, from beside him where the pad's face leaves it no room,
// as it does while he stands just beyond the pad.
TEST_F(FirstStage, TheArrowKeepsClearOfThePadsIconAndPrice) {
    game.Launch(saves::FirstTableOnOffer());
    game.RunUntil([] { return FindObjectOfType<GuideArrow>() && !GameCamera().IsFocusing(); }, 20);
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Camera& camera = *GameCamera().camera;
    const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
    const Vec3 target = arrow->transform->Position();
    const Ref<HiddenUnderTheHud> face =
        NearestOfType<HiddenUnderTheHud>(target, [](const HiddenUnderTheHud& label) { return label.slides; });
    ASSERT_TRUE(face);
    const auto screenBox = [&](const std::vector<Vec3>& points) {
        HudClearance::ScreenBox box;
        for (const Vec3& point : points) box.Add(camera.WorldToScreenPoint(point));
        return Rect::FromMinMax(box.low, box.high);
    };
    const auto arrowBox = [&] { return ArrowOnScreen(camera, *arrow); };
    // From his shins to his hat, and across his shoulders.
    const auto chefBox = [&] {
        const Vec3 shins = CurPlayer().transform->Position() + Vec::UP * 0.2f;
        const Vec3 across = camera.transform->Right() * 0.4f, hat = Vec::UP * 2.f;
        return screenBox({shins - across, shins + across, shins + hat - across, shins + hat + across});
    };

    CurPlayer().thisAgent->SetEnabled(false);
    int below = 0, beside = 0;
    for (float distance = 2.25f; distance <= 5; distance += 0.25f) {
        SCOPED_TRACE(distance);
        CurPlayer().transform->SetPosition(target + away * distance);
        game.RunFor(0.3f);
        for (int frame = 0; frame < 20; ++frame, game.Step()) {
            ASSERT_FALSE(arrowBox().Overlaps(chefBox())) << "at frame " << frame;
            if (arrow->Lift() > 0) continue;
            ASSERT_FALSE(arrowBox().Overlaps(face->OnScreen(camera))) << "at frame " << frame;
            const Rect pad = face->OnScreen(camera), box = arrowBox();
            if (arrow->Roll() == 0)
                ASSERT_TRUE(box.x < pad.Max().x && box.Max().x > pad.x);
            else
                ASSERT_TRUE(PointsAt(camera, *arrow, Vec2(camera.WorldToScreenPoint(target))));
        }
        below += arrow->Lift() < 0 && arrow->Aside() == Vec3(0);
        beside += arrow->Aside() != Vec3(0);
    }
    EXPECT_GT(below, 0);
    EXPECT_GT(beside, 0);
}

// Over its target the arrow lies over no more than the edge of any station's mark on the floor, all along its bob, nor
// over the chef who comes up to it, nor under a side column: over the Expand pad it would hide part of the till's mark
// beyond, over the machine in a wide window the bin's, and over the second Expand pad, beside the right column's foot,
// it stood under the column's lowest buttons.
struct ArrowTarget {
    const char* what;
    AtTheArrow at;
    // In metres on the floor from the target, along the camera's right and the way that it looks.
    Vec2 from{0, -3};
};

void PrintTo(const ArrowTarget& target, std::ostream* out) { *out << target.what; }

class TheArrowOverItsTarget : public FirstStage, public testing::WithParamInterface<ArrowTarget> {};

TEST_P(TheArrowOverItsTarget, CoversNoMarkOnTheFloor) {
    const ArrowTarget& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LaunchAtTheArrow(c.at));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Camera& camera = *GameCamera().camera;
    // Come up to its target as a player does, from the camera's side or from beside it.
    game.WalkTo(arrow->transform->Position() + glm::normalize(WithY(camera.transform->Right(), 0)) * c.from.x +
                glm::normalize(WithY(camera.transform->Forward(), 0)) * c.from.y);
    CloseWhatComesByItself();
    AwaitCalm();
    const auto arrowBox = [&] { return ArrowOnScreen(camera, *arrow); };
    int frame = 0;
    for (float waited = 0; waited < 1.2f; waited += game.frameSeconds, game.Step(), ++frame) {
        const Rect box = arrowBox();
        ASSERT_FALSE(box.Overlaps(ClearOfThePlayer::PlayerOnScreen(camera))) << "over the chef at frame " << frame;
        ASSERT_LE(MostOfAMarkCovered(box, camera), 0.15f) << "over a mark at frame " << frame;
        for (const Rect& column : HudClearance::SideColumns())
            ASSERT_FALSE(box.Overlaps(column))
                << "under the side column at " << column.x << "," << column.y << " at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TheArrowOverItsTarget,
    testing::Values(ArrowTarget{"ExpandPad", {6, GuideStep::Open_DistrictArea}},
                    ArrowTarget{"ExpandPadWide", {6, GuideStep::Open_DistrictArea, {1280, 720}}},
                    // Beside the right column's foot.
                    ArrowTarget{"SecondExpandPad", {10, GuideStep::Create_DriveThru, {540, 960}, 1000, true}, {-5, 1}},
                    ArrowTarget{"Machine", {4, GuideStep::PickUp_Coffee1}},
                    ArrowTarget{"MachineWide", {4, GuideStep::PickUp_Coffee1, {1280, 720}}}),
    [](const auto& info) { return std::string(info.param.what); });

// What a step's arrow names, which a player must see whole beside it.
Rect TheMachinesStock(const Camera& camera, Vec3 target) {
    Ref<NavMeshObstacle> body;
    for (const Ref<CoffeeMachine>& machine : FindObjectsOfType<CoffeeMachine>())
        if (const Ref<NavMeshObstacle> found = machine->GetComponentInParent<NavMeshObstacle>();
            found &&
            (!body || Distance(found->transform->Position(), target) < Distance(body->transform->Position(), target)))
            body = found;
    if (!body) return {};
    HudClearance::ScreenBox box;
    for (const Ref<Item>& item : FindObjectsOfType<Item>())
        if (item->transform->IsChildOf(*body->transform)) {
            const Rect drawn = DrawnOnScreen(camera, *item->gameObject);
            if (drawn.width > 0) box.Add(drawn.Min()), box.Add(drawn.Max());
        }
    return box.ToRect();
}

Rect ThePile(const Camera& camera, Vec3 target) {
    const Ref<MoneyArea> nearest = NearestOfType<MoneyArea>(target);
    return nearest ? DrawnOnScreen(camera, *nearest->gameObject) : Rect{};
}

Rect ThePadsFace(const Camera& camera, Vec3 target) {
    const Ref<HiddenUnderTheHud> face =
        NearestOfType<HiddenUnderTheHud>(target, [](const HiddenUnderTheHud& label) { return label.slides; });
    return face ? face->OnScreen(camera) : Rect{};
}

// The bin nearest the target, as it is drawn but for the mark at its foot, where the chef stands to throw.
Rect TheBinsBody(const Camera& camera, Vec3 target) {
    const Ref<TrashBox> nearest = NearestOfType<TrashBox>(target);
    if (!nearest) return {};
    HudClearance::ScreenBox box;
    for (const Ref<MeshRenderer>& part : nearest->GetComponentsInChildren<MeshRenderer>())
        if (part->Name() == "Body") {
            const Bounds bounds = part->WorldBounds();
            box.AddCorners(camera, bounds.min, bounds.max);
        }
    return box.ToRect();
}

// The arrow points at its target from beside what it names, all along its bob, and lies under none of the HUD, as the
// chef comes up to it: it hung over the machine's stock, and over the Expand pad it cut the pad's word.
struct NamedTarget {
    const char* what;
    AtTheArrow at;
    Rect (*named)(const Camera&, Vec3);
    // In metres before it: nearer, he would pick the pile up or stand on the pad.
    float nearest = 1.25f;
};

void PrintTo(const NamedTarget& target, std::ostream* out) { *out << target.what; }

class TheArrowBesideWhatItNames : public FirstStage, public testing::WithParamInterface<NamedTarget> {};

TEST_P(TheArrowBesideWhatItNames, CoversNoneOfItAndPointsAtIt) {
    const NamedTarget& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LaunchAtTheArrow(c.at));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Camera& camera = *GameCamera().camera;
    const Vec3 target = arrow->transform->Position();
    // He stands a few steps before it, on the camera's side, where he would walk onto it next, and nearer, where the
    // arrow would clear him over his hat.
    CurPlayer().thisAgent->SetEnabled(false);
    const Vec3 towardsTheCamera = -glm::normalize(WithY(camera.transform->Forward(), 0));
    int shown = 0;
    for (const float distance : {3.f, 2.5f, 2.f, 1.25f}) {
        if (distance < c.nearest) continue;
        SCOPED_TRACE(testing::Message() << distance << " m before it");
        CurPlayer().transform->SetPosition(target + towardsTheCamera * distance);
        game.RunFor(0.3f);
        ASSERT_EQ(arrow->transform->Position(), target) << "the guide has moved on to " << EnumName(Step());
        int frame = 0;
        for (float waited = 0; waited < 1.2f; waited += game.frameSeconds, game.Step(), ++frame) {
            ASSERT_EQ(arrow->transform->Position(), target) << "the guide has moved on to " << EnumName(Step());
            // Hidden, where every place beside it lies over what a player reads, it covers nothing and the pointer
            // leads: only the arrow as it is drawn is judged.
            if (!arrow->renderer->IsEnabled()) continue;
            const Rect box = ArrowOnScreen(camera, *arrow), named = c.named(camera, target);
            shown += named.width > 0;
            ASSERT_FALSE(box.Overlaps(named)) << "over it at frame " << frame << ", turned by " << arrow->Roll();
            ASSERT_FALSE(HudClearance::UnderTheHud(box.Min(), box.Max())) << "under the HUD at frame " << frame;
            ASSERT_TRUE(PointsAt(camera, *arrow, Vec2(camera.WorldToScreenPoint(target))))
                << "at frame " << frame << ", turned by " << arrow->Roll() << ", lifted by " << arrow->Lift()
                << ", tip at " << camera.WorldToScreenPoint(arrow->PointAlong(2.07f)).x << ","
                << camera.WorldToScreenPoint(arrow->PointAlong(2.07f)).y << ", target at "
                << camera.WorldToScreenPoint(target).x << "," << camera.WorldToScreenPoint(target).y;
        }
    }
    EXPECT_GT(shown, 0) << "it never showed";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TheArrowBesideWhatItNames,
    testing::Values(
        NamedTarget{"MachinesStock", {4, GuideStep::PickUp_Coffee1}, TheMachinesStock},
        NamedTarget{"MachinesStockWide", {4, GuideStep::PickUp_Coffee1, {1280, 720}}, TheMachinesStock},
        NamedTarget{"StartingPile", {0, GuideStep::PickUp_Money, {540, 960}, 0}, ThePile, 3},
        NamedTarget{"ExpandPad", {6, GuideStep::Open_DistrictArea}, ThePadsFace, 2.5f},
        // Hung over the mark, its tip lay over the bin, and the chef stopped there, short of the mark.
        NamedTarget{"BinsMark", {14, GuideStep::Throw_EmptyCup, {540, 960}, 0, false, true}, TheBinsBody, 2.5f},
        // Beside the right column's foot.
        NamedTarget{"SecondExpandPad", {10, GuideStep::Create_DriveThru, {540, 960}, 1000, true}, ThePadsFace, 2.5f}),
    [](const auto& info) { return std::string(info.param.what); });

// Where its target lies just below the buttons at the top of the screen, as the share button, or the foot of a side
// column, as the gift column, the arrow would hang under them, out of sight, and cannot drop below them: it points at
// its target from beside it, clear of them.
struct HudPiece {
    const char* what;
    Rect (*onScreen)();
};

void PrintTo(const HudPiece& piece, std::ostream* out) { *out << piece.what; }

class TheArrowBelowTheHud : public FirstStage, public testing::WithParamInterface<HudPiece> {};

TEST_P(TheArrowBelowTheHud, PointsFromBesideItsTargetClearOfIt) {
    constexpr int FOURTH_RESTAURANT = 3, OPEN_FOR_BUSINESS = 4;
    game.Launch(saves::StepsDone(OPEN_FOR_BUSINESS).OnStage(FOURTH_RESTAURANT).WithMoney(0));
    ASSERT_TRUE(
        game.Eventually([] { return Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy(); }, 60));
    // The restaurant as it stands just after the launch.
    CloseWhatComesByItself(TheLaunch::Keep);
    AwaitCalm();
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Camera& camera = *GameCamera().camera;
    const Rect piece = GetParam().onScreen();
    ASSERT_GT(piece.width, 0) << "it does not show";
    // The target moves along the floor to just below the middle of the piece's foot, as the view shows it once it has
    // framed the chef for that target: a view slid for the stations further off that he sees slides back for it.
    const float floor = arrow->transform->Position().y;
    for (const bool framed : {false, true}) {
        const Ray ray =
            camera.ScreenPointToRay({piece.Center().x, piece.y - 16 * HudClearance::Scale(camera.PixelSize())});
        arrow->transform->SetPosition(ray.At((floor - ray.origin.y) / ray.direction.y));
        game.Step();
        if (!framed) AwaitTheViewAtRest();
    }
    ASSERT_TRUE(arrow->OnScreenAtRest().Overlaps(piece));
    // Judged against where the target is drawn in each frame: the view may still slide for it.
    for (int frame = 0; frame < 30; ++frame, game.Step()) {
        const Rect box = ArrowOnScreen(camera, *arrow);
        ASSERT_FALSE(box.Overlaps(piece)) << "under it at frame " << frame;
        ASSERT_TRUE(PointsAt(camera, *arrow, Vec2(camera.WorldToScreenPoint(arrow->transform->Position()))))
            << "at frame " << frame;
    }
    EXPECT_GT(PlayerAttention::PlayOwedAfterTheLaunch(), 0) << "played past the launch's first moments";
}

INSTANTIATE_TEST_SUITE_P(Pieces, TheArrowBelowTheHud,
                         testing::Values(HudPiece{"TopButtons", HudClearance::TopButtons},
                                         HudPiece{"RightColumn",
                                                  [] {
                                                      Rect furthest;
                                                      for (const Rect& column : HudClearance::SideColumns())
                                                          if (column.x > furthest.x) furthest = column;
                                                      return furthest;
                                                  }}),
                         [](const auto& info) { return std::string(info.param.what); });

// Over the drive-through's spots, in a slanting row with the till's and the packing table's, the arrow hangs at its
// rest over the spot that it points at, with the chef a few steps off: it rose up to 3 m above it, its tip 150 px over
// the mark, to keep the corners of its box off the marks beside it, of which it covers no more than the edges.
TEST_F(FirstStage, TheArrowOverTheDriveThroughsSpotsHangsAtItsRest) {
    for (const GuideStep step : {GuideStep::Put_It_Counter2, GuideStep::Sell_Package}) {
        SCOPED_TRACE(EnumName(step));
        ASSERT_NO_FATAL_FAILURE(LaunchPastTheDriveThroughAt(step));
        const Ref<GuideArrow> arrow = Guides().Arrow();
        const Camera& camera = *GameCamera().camera;
        const Vec3 target = arrow->transform->Position();
        const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
        const Vec3 right = glm::normalize(WithY(camera.transform->Right(), 0));
        CurPlayer().thisAgent->SetEnabled(false);
        for (const Vec2& from : {Vec2(0, -3), Vec2(3, -3), Vec2(-3, -3), Vec2(0, -6)}) {
            SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.y);
            CurPlayer().transform->SetPosition(WithY(target + right * from.x + away * from.y, 0));
            game.RunFor(1);
            for (int frame = 0; frame < 30; ++frame, game.Step()) {
                ASSERT_LE(arrow->Lift(), 0.5f) << "at frame " << frame;
                if (from.y > -6)
                    ASSERT_LE(MostOfAMarkCovered(ArrowOnScreen(camera, *arrow), camera), 0.15f) << "at frame " << frame;
            }
        }
        game.Quit();
    }
}

// The share of a mark's box on the screen, as the round that fills it, that the arrow as it is drawn now lies over.
float ShareUnderTheArrow(const Camera& camera, const GuideArrow& arrow, const Rect& mark) {
    constexpr int ACROSS = 12;
    if (!mark.Overlaps(ArrowOnScreen(camera, arrow))) return 0;
    int inside = 0, under = 0;
    for (int i = 0; i < ACROSS; ++i)
        for (int j = 0; j < ACROSS; ++j) {
            const Vec2 at = mark.Min() + mark.Size() * Vec2((i + 0.5f) / ACROSS, (j + 0.5f) / ACROSS);
            if (OffTheRoundIn(mark, at) > 0) continue;
            ++inside;
            under += ArrowDrawnOver(camera, arrow, Rect{at.x - 0.5f, at.y - 0.5f, 1, 1});
        }
    return inside > 0 ? float(under) / inside : 0;
}

// Hanging over a station's spot, wherever the chef comes from, the arrow leaves the spot in sight: lowered towards the
// packing table's spot for the food from beyond it, where at its rest it would lie over the chef, it came down over
// the spot and hid most of it, the one that he was to stand on.
TEST_F(FirstStage, TheArrowOverAStationsSpotLeavesTheSpotInSight) {
    ASSERT_NO_FATAL_FAILURE(LaunchPastTheDriveThroughAt(GuideStep::Put_It_PackageTable));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Camera& camera = *GameCamera().camera;
    const Ref<MarkOnTheFloor> spot = SpotOfTheArrow();
    ASSERT_TRUE(spot);
    std::vector<std::string> over;
    ASSERT_NO_FATAL_FAILURE(FromAllRoundTheArrow(0.3f, [&](int bearing, float distance) {
        for (int frame = 0; frame < 30; ++frame, game.Step()) {
            if (!arrow->renderer->IsEnabled() || arrow->Roll() != 0) continue;
            if (const float share = ShareUnderTheArrow(camera, *arrow, spot->OnScreen(camera)); share > 0.15f) {
                over.push_back(Format("{0} of it from {1} degrees, {2} m", share, bearing, distance));
                break;
            }
        }
    }));
    EXPECT_THAT(over, testing::IsEmpty());
}

// With food on the packing table, which the arrow keeps clear of, wherever the chef stands a few steps from the table's
// spot for the food, the arrow lies over little of the spots that touch it in their row, a quarter of one's round at
// most, as its corner passes: beside it, it lay over most of a neighbour's at 27 places of 36, which it seemed to
// point at.
TEST_F(FirstStage, TheArrowBesideThePackingTablesSpotKeepsOffTheSpotsBesideIt) {
    constexpr float MOST = 0.3f, SETTLED = 1.5f;
    ASSERT_NO_FATAL_FAILURE(LaunchPastTheDriveThroughAt(GuideStep::Put_It_PackageTable));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Camera& camera = *GameCamera().camera;
    const Ref<MarkOnTheFloor> spot = SpotOfTheArrow();
    ASSERT_TRUE(spot);
    ASSERT_NO_FATAL_FAILURE(PutFoodOnThePackingTable());
    int beside = 0;
    std::vector<std::string> over;
    ASSERT_NO_FATAL_FAILURE(FromAllRoundTheArrow(SETTLED, [&](int bearing, float distance) {
        float most = 0;
        for (int frame = 0; frame < 30; ++frame, game.Step()) {
            if (!arrow->renderer->IsEnabled()) continue;
            beside += frame == 0 && arrow->Roll() != 0;
            for (const Ref<MarkOnTheFloor>& other : FindObjectsOfType<MarkOnTheFloor>())
                if (other->isStationSpot && other != spot && other->gameObject->ActiveInHierarchy())
                    most = std::max(most, ShareUnderTheArrow(camera, *arrow, other->OnScreen(camera)));
        }
        if (most > MOST) over.push_back(Format("{0} of one from {1} degrees, {2} m", most, bearing, distance));
    }));
    EXPECT_GT(beside, 10);
    EXPECT_THAT(over, testing::IsEmpty());
}

// Standing still a few steps from the packing table's spot, wherever he stands, the chef leaves the arrow's search for
// a place beside the spot as it was, though the arrow bobs, the view moves by a rounding and the people nearby
// breathe: it searched again in every frame there, at a tenth of the simulation's time. Only where the view still
// glides on after he has stopped does it search as it moves.
TEST_F(FirstStage, TheArrowBesideAChefAtRestSearchesNoMore) {
    constexpr int FRAMES = 60;
    constexpr float SETTLED = 5, MOST_SHARE = 0.1f;
    ASSERT_NO_FATAL_FAILURE(LaunchPastTheDriveThroughAt(GuideStep::Put_It_PackageTable));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_NO_FATAL_FAILURE(PutFoodOnThePackingTable());
    int64_t searches = 0, frames = 0;
    std::string where;
    ASSERT_NO_FATAL_FAILURE(FromAllRoundTheArrow(SETTLED, [&](int bearing, float distance) {
        const int64_t before = arrow->SearchesBeside();
        game.Step(FRAMES);
        frames += FRAMES;
        searches += arrow->SearchesBeside() - before;
        where += Format(" {0}@{1}/{2}", arrow->SearchesBeside() - before, bearing, distance);
    }));
    EXPECT_LE(searches, MOST_SHARE * frames) << "searches in " << frames << " frames, by place:" << where;
}

// Wherever the chef walks up to its target from, the arrow never lies over him, from the ring at his feet to his hat:
// not as it stands beside him, where its turned model is wider than his clearance, nor as it drops towards the
// packing table between its marks, where it would come down onto his feet. He carries a full stack, as he does on his
// way to the packing table.
TEST_F(FirstStage, TheArrowNeverLiesOverTheChefWhereverHeComesFrom) {
    constexpr int STEPS_TO_THE_SECOND_ROOM = 11;
    game.Launch(saves::StepsDone(STEPS_TO_THE_SECOND_ROOM).WithMoney(100'000));
    AwaitCalm();
    // The drive-through's window and the third table put the packing table's pad on sale.
    Ref<CreateArea> window;
    for (const Ref<CreateArea>& pad : Game().Objects().zoneCreateAreas[0])
        if (pad->node.As<DriveCarCounterNode>()) window = pad;
    ASSERT_TRUE(window);
    game.StandOn(window);
    ASSERT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::Create_PackageTable); }, 20));
    game.StandOn(Game().curStage->stageObjects[0].tableAreas.at(2));
    ASSERT_TRUE(game.Eventually(
        [] {
            return Guides().ShownGuide() == Guides().CurrentGuide() &&
                   Guides().CurrentGuide()->offer->ActiveInHierarchy();
        },
        20));
    // Each build gives a level, whose view, and the lead that follows it, come by themselves once he has played a few
    // seconds: he sees them off before he walks up.
    CloseWhatComesByItself();
    const Camera& camera = *GameCamera().camera;
    const auto screenBox = [&](const std::vector<Vec3>& points) {
        HudClearance::ScreenBox box;
        for (const Vec3& point : points) box.Add(camera.WorldToScreenPoint(point));
        return Rect::FromMinMax(box.low, box.high);
    };
    const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
    const Vec3 right = glm::normalize(WithY(camera.transform->Right(), 0));
    // From the near edge of the ring at his feet to his hat, and across his shoulders or the ring.
    const auto chefBox = [&] {
        const Vec3 feet = CurPlayer().transform->Position();
        return screenBox({feet - away * FEET_RING_RADIUS, feet - right * FEET_RING_RADIUS,
                          feet + right * FEET_RING_RADIUS, feet + Vec::UP * 2.2f - right * 0.4f,
                          feet + Vec::UP * 2.2f + right * 0.4f});
    };
    CurPlayer().thisAgent->SetEnabled(false);

    for (const GuideStep step : {GuideStep::Create_PackageTable, GuideStep::Put_It_PackageTable}) {
        SCOPED_TRACE(EnumName(step));
        ASSERT_TRUE(game.Eventually([&] { return Guides().IsAt(step); }, 60))
            << EnumName(GuideStep(Guides().guideIndex));
        const Ref<GuideArrow> arrow = Guides().Arrow();
        ASSERT_TRUE(game.Eventually([&] { return arrow->gameObject->ActiveInHierarchy(); }, 10));
        const Vec3 target = arrow->transform->Position();
        std::vector<std::string> over;
        for (int bearing = 0; bearing < 360; bearing += 30)
            for (const float distance : {1.5f, 2.5f, 3.5f}) {
                const float turn = glm::radians(static_cast<float>(bearing));
                const Vec3 at = target + (away * std::cos(turn) + right * std::sin(turn)) * distance;
                CurPlayer().transform->SetPosition(WithY(at, CurPlayer().transform->Position().y));
                game.RunFor(0.3f);
                // Where he comes to stand on the spot that the step asks for, it is done and the arrow has gone.
                for (int frame = 0; frame < 40; ++frame, game.Step())
                    if (arrow->gameObject->ActiveInHierarchy() && ArrowDrawnOver(camera, *arrow, chefBox())) {
                        over.push_back(Format("{0} degrees, {1} m", bearing, distance));
                        break;
                    }
            }
        EXPECT_THAT(over, testing::IsEmpty());
        if (step == GuideStep::Create_PackageTable) {
            CurPlayer().thisAgent->SetEnabled(true);
            // Where he stood on its pad, it is bought already.
            if (Guides().IsAt(step)) game.StandOn(Guides().CurrentGuide()->offer);
            ASSERT_TRUE(game.Eventually([] { return !Guides().IsAt(GuideStep::Create_PackageTable); }, 20));
            CloseWhatComesByItself();
            // Full hands, as from the machine.
            ASSERT_TRUE(game.Eventually([] { return Guides().IsAt(GuideStep::PickUp_Coffee2); }, 20));
            while (CurPlayer().ItemCount() < CurPlayer().MaxCount())
                CurPlayer().CreateItem(Game().Objects().zoneCounters[0].at(0)->itemTypes.at(0));
            Guides().Complete(GuideStep::PickUp_Coffee2);
            CurPlayer().thisAgent->SetEnabled(false);
        }
    }
}

// Every zone's order balloons, of guests and of cars, shown over the target.
std::vector<Ref<HiddenUnderTheHud>> ShowEveryOrder(const Vec3& target) {
    OrderBalloonManager& balloons = *Singletons::orderBalloonManager();
    std::vector<Ref<HiddenUnderTheHud>> orders;
    for (int zone = 0; zone < ZONE_COUNT; ++zone) {
        balloons.ActiveOrderBalloon(target, "<sprite=1> 1", 1, zone);
        for (const OrderBalloon& balloon :
             {balloons.zoneCustomerOrderBalloon[zone], balloons.zoneCarOrderBalloon[zone]}) {
            balloon.Show(true);
            orders.push_back(balloon.orderTransform->GetComponent<HiddenUnderTheHud>());
        }
    }
    return orders;
}

// Moves a balloon along the floor, at its own height, till its middle lies at that point on the screen.
void BringTo(const Camera& camera, HiddenUnderTheHud& order, Vec2 point) {
    const Ray ray = camera.ScreenPointToRay(point);
    order.transform->SetPosition(ray.At((order.transform->Position().y - ray.origin.y) / ray.direction.y));
}

// The pointer beside the chef keeps off a guest's order that lies where it would stand: further out along its bearing,
// and faded where orders lie all along it.
TEST_F(FirstStage, ThePointerBesideTheChefKeepsOffTheOrders) {
    const auto [pointer, target, usual, chef] = LeaveItToThePointer(saves::FirstTableOnOffer());
    ASSERT_TRUE(pointer);
    const Camera& camera = *GameCamera().camera;
    const auto pointerBox = [&] { return OnScreen(*RectOf(pointer->image)); };
    // The pointer's way out from the chef on the screen.
    const Vec2 out = Normalized(usual.Center() - chef);

    const std::vector<Ref<HiddenUnderTheHud>> orders = ShowEveryOrder(target);
    ASSERT_GE(orders.size(), 3);
    const auto bringTo = [&](const Ref<HiddenUnderTheHud>& order, Vec2 point) { BringTo(camera, *order, point); };
    const auto clearOfOrders = [&] {
        return std::ranges::none_of(orders, [&](const Ref<HiddenUnderTheHud>& order) {
            const Rect box = order->OnScreen(camera);
            return box.width > 0 && box.Overlaps(pointerBox());
        });
    };
    const Vec2 aside = chef + Vec2(out.y, -out.x) * 400.f;

    // One order where it stands: it stands off.
    bringTo(orders[0], usual.Center());
    for (size_t i = 1; i < orders.size(); ++i) bringTo(orders[i], aside);
    game.Step(2);
    ASSERT_TRUE(orders[0]->OnScreen(camera).Overlaps(usual));
    EXPECT_TRUE(clearOfOrders());
    EXPECT_NE(pointer->Reach(), 1);
    EXPECT_EQ(pointer->image->color.a, 1);

    // Orders all along its bearing: with its target off the screen it is all that shows the way, yet it lets them read
    // through it rather than cut one.
    const float along = glm::length(usual.Center() - chef);
    for (size_t i = 0; i < orders.size(); ++i) bringTo(orders[i], chef + out * along * (0.8f + 0.4f * i));
    game.Step(2);
    ASSERT_FALSE(Rect(0, 0, 1, 1).Contains(camera.WorldToViewportPoint(target)));
    EXPECT_LT(pointer->image->color.a, 1);

    // Once they go, it comes back.
    for (const Ref<HiddenUnderTheHud>& order : orders) bringTo(order, aside);
    game.Step(2);
    EXPECT_EQ(pointer->Reach(), 1);
    EXPECT_EQ(pointer->image->color.a, 1);
    EXPECT_NEAR(pointerBox().Center().x, usual.Center().x, 1);
}

// The pointer beside the chef keeps off a station that lies where it would stand, as it keeps off the guests: stood off
// past a guest's balloon by the till, it lay on the bin beyond and seemed to name the bin, not the table that it led
// to.
TEST_F(FirstStage, ThePointerBesideTheChefKeepsOffTheStations) {
    const auto [pointer, target, usual, chef] = LeaveItToThePointer(saves::FirstTableOnOffer());
    ASSERT_TRUE(pointer);
    const Camera& camera = *GameCamera().camera;
    const Ref<NavMeshObstacle> bin = game.Find<TrashBox>()->GetComponentInChildren<NavMeshObstacle>();
    ASSERT_TRUE(bin && bin->gameObject->ActiveInHierarchy());
    const auto binBox = [&] {
        HudClearance::ScreenBox box;
        const Vec3 half = bin->Size() / 2.f;
        box.AddCorners(camera, bin->Center() - half, bin->Center() + half, bin->transform->LocalToWorld());
        return box.ToRect();
    };
    // The bin's body brought to where the pointer stands, along the floor.
    const Ref<Transform> station = game.Find<TrashBox>()->transform;
    const Vec3 middle = bin->transform->TransformPoint(bin->Center());
    const Ray ray = camera.ScreenPointToRay(usual.Center());
    station->SetPosition(station->Position() + ray.At((middle.y - ray.origin.y) / ray.direction.y) - middle);
    game.Step(2);
    ASSERT_TRUE(binBox().Overlaps(usual));
    ASSERT_TRUE(pointer->gameObject->ActiveInHierarchy());
    EXPECT_FALSE(binBox().Overlaps(OnScreen(*RectOf(pointer->image))))
        << "on the bin at " << pointer->Reach() << " of its usual distance";
    EXPECT_EQ(pointer->image->color.a, 1) << "all that shows the way, it faded";
}

// Beside a chef who stands near the screen's edge, the pointer stands where the edge does not cut it, nearer in,
// whether it may fade or not: on Copper Kettle, with the chef left of the screen's middle by the side columns, it stood
// off the screen's edge, and the hint said to follow an arrow that was nowhere.
TEST_F(FirstStage, ThePointerBesideAChefAtTheScreensEdgeStaysOnTheScreen) {
    const auto [pointer, target, usual, chef] = LeaveItToThePointer(saves::FirstTableOnOffer());
    ASSERT_TRUE(pointer);
    const auto pointerBox = [&] { return OnScreen(*RectOf(pointer->image)); };
    const Vec2 out = Normalized(usual.Center() - chef);
    ASSERT_GT(out.x, 0.9f) << "it points across the screen";
    const float along = glm::length(usual.Center() - chef);
    // Where it has room nearer in, and none at its usual place.
    const Vec2 nearTheEdge(Screen::Size().x - 0.75f * along - usual.width / 2 - 8, chef.y);
    for (const bool mayFade : {false, true}) {
        const std::optional<Vec2> local = RectOf(*pointer)->ParentRect()->ScreenToLocal(nearTheEdge);
        ASSERT_TRUE(local);
        pointer->transform->SetLocalPosition(Vec3(*local, 0));
        pointer->StandOff({}, {}, mayFade);
        const Rect box = pointerBox();
        EXPECT_TRUE(box.x >= 0 && box.Max().x <= Screen::Size().x)
            << "from " << box.x << " to " << box.Max().x << (mayFade ? ", faded" : "");
    }
}

// Where its usual place is taken, the pointer stands off no further than its target lies from the chef: stood off past
// the table to clear, a step from the chef, it seemed to point at the pad beyond.
TEST_F(FirstStage, ThePointerStandsOffNoFurtherThanItsTarget) {
    const auto [pointer, target, usual, chef] = LeaveItToThePointer(saves::FirstTableOnOffer());
    ASSERT_TRUE(pointer);
    const float along = glm::length(usual.Center() - chef), targetAt = along * 1.2f;
    pointer->StandOff({usual}, {}, false, targetAt);
    EXPECT_LE(glm::length(OnScreen(*RectOf(pointer->image)).Center() - chef), targetAt)
        << "at " << pointer->Reach() << " of its usual distance";
}

// Where the arrow hides and the pointer alone shows the way, it keeps off the words under a machine's style arrow: it
// knew nothing of them and cut "Change style" to "Change ityle". Where words lie at every place along its bearing it
// stands where it covers the fewest, letting them read through it, and over the rest, a guest or a mark, it stands at
// full strength.
TEST_F(FirstStage, ThePointerAloneNeverCutsTheWordsBesideTheChef) {
    const auto [pointer, target, usual, chef] = LeaveItToThePointer(saves::OpenForBusiness());
    ASSERT_TRUE(pointer);
    const Camera& camera = *GameCamera().camera;
    const auto pointerBox = [&] { return OnScreen(*RectOf(pointer->image)); };
    const Vec2 out = Normalized(usual.Center() - chef);
    const float along = glm::length(usual.Center() - chef);

    // The machine's style arrow, with its words, over the pointer's usual place and nearer in, with room further out.
    const Ref<ChangeTypeUI> style = game.Find<CoffeeMachine>()->GetComponentInChildren<ChangeTypeUI>(true);
    style->gameObject->SetActive(true);
    const auto bringStyleBy = [&](Vec2 by) {
        const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(style->transform->Position())) + by);
        style->transform->SetPosition(ray.At((style->transform->Position().y - ray.origin.y) / ray.direction.y));
        game.Step();
    };
    const Vec2 styleAt = chef + out * along * 0.5f;
    bringStyleBy(styleAt - Vec2(camera.WorldToScreenPoint(style->transform->Position())));
    const auto styleBox = [&] {
        const std::vector<Rect>& shown = ChangeTypeUI::AllOnScreen(camera);
        return shown.empty() ? Rect() : shown.front();
    };
    for (int i = 0; i < 2; ++i) bringStyleBy(styleAt - styleBox().Center());
    ASSERT_TRUE(styleBox().Overlaps(usual));
    game.Step(2);
    EXPECT_FALSE(styleBox().Overlaps(pointerBox())) << "over the style arrow's words";
    EXPECT_EQ(pointer->image->color.a, 1);

    // Words at every place: the style arrow's where it usually stands, the orders further out and nearer in.
    const std::vector<Ref<HiddenUnderTheHud>> orders = ShowEveryOrder(target);
    ASSERT_GE(orders.size(), 3);
    const float reaches[] = {0.75f, 1.3f, 1.6f, 1.9f};
    for (size_t i = 0; i < orders.size(); ++i)
        BringTo(camera, *orders[i], chef + out * along * reaches[std::min(i, std::size(reaches) - 1)]);
    game.Step(2);
    EXPECT_LT(pointer->image->color.a, 1) << "it cuts the words at full strength";

    // Where every place along its bearing covers something, it stands where it covers least: the fewest words, then
    // the least of the rest, at full strength unless words still lie under it. What lies there is a line of dots along
    // the bearing, from and to so far from the chef, so that each place covers as much of it as it takes of that
    // stretch; its places, a share of its usual distance apart, overlap.
    const float reachOut = std::min(usual.width / 2 / std::abs(out.x), usual.height / 2 / std::abs(out.y));
    const auto line = [&](float from, float to) {
        std::vector<Rect> dots;
        for (float at = from; at < to; at += 2)
            dots.push_back(Rect::FromMinMax(chef + out * at, chef + out * at + 2.f));
        return dots;
    };
    struct Case {
        const char* what;
        std::vector<Rect> watched, read;
        float reach;
        bool faded;
    };
    const std::vector<Rect> shortOfTheFarthest = line(0, along * 1.9f - reachOut / 2);
    for (const Case& each : {Case{"what he watches, least of it at the farthest", shortOfTheFarthest, {}, 1.9f, false},
                             Case{"words, fewest at the farthest", {}, shortOfTheFarthest, 1.9f, true},
                             Case{"words further out and what he watches nearer in", line(0, along + reachOut / 10),
                                  line(along + reachOut * 1.2f, along * 3), 1, false}}) {
        pointer->StandOff(each.watched, each.read, false);
        EXPECT_FLOAT_EQ(pointer->Reach(), each.reach) << each.what;
        EXPECT_EQ(pointer->image->color.a < 1, each.faded) << each.what;
    }
}

// With the arrow's target on the screen and orders all along the pointer's bearing, the pointer fades where it
// stands, and the orders read through it, and beside the arrow drawn over its target it hides: faded beside the chef,
// it read as a second, ghostly arrow. It keeps near the chef meanwhile: stood off past orders at its usual place and
// just beyond, it lay by the bin, a second guide far from him.
TEST_F(FirstStage, ThePointerToATargetOnTheScreenFadesOverOrdersAndKeepsNearTheChef) {
    constexpr float NEAREST_OFF = 1.3f;
    game.Launch(saves::FirstTableOnOffer());
    game.RunUntil([] { return FindObjectOfType<GuideArrow>() && !GameCamera().IsFocusing(); }, 20);
    const Camera& camera = *GameCamera().camera;
    const Vec3 target = FindObjectOfType<GuideArrow>()->transform->Position();
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(target + glm::normalize(WithY(camera.transform->Forward(), 0)) * 8.f);
    game.Step(3);
    ASSERT_TRUE(Rect(0, 0, 1, 1).Contains(camera.WorldToViewportPoint(target)));
    const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
    ASSERT_TRUE(pointer && pointer->gameObject->ActiveInHierarchy());
    const Vec2 chef = Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * 1.2f));
    const Vec2 out = OnScreen(*RectOf(pointer->image)).Center() - chef;
    const std::vector<Ref<HiddenUnderTheHud>> orders = ShowEveryOrder(target);
    ASSERT_GE(orders.size(), 3);
    for (size_t i = 0; i < orders.size(); ++i) BringTo(camera, *orders[i], chef + out * (0.8f + 0.4f * i));
    game.Step(2);
    EXPECT_LT(pointer->image->color.a, 1);
    ASSERT_TRUE(FindObjectOfType<GuideArrow>()->renderer->IsEnabled());
    EXPECT_FALSE(pointer->gameObject->ActiveInHierarchy()) << "faded beside the arrow";

    // Covered from nearer in than its usual place to just beyond it: out of sight the target has only the pointer to
    // show the way, which stands off past that, and in sight it fades where it stands.
    const Vec2 across = Normalized(Vec2(out.y, -out.x)) * 40.f, from = chef + out * 0.6f, to = chef + out * 1.25f;
    const Rect covered =
        Rect::FromMinMax(glm::min(glm::min(from - across, from + across), glm::min(to - across, to + across)),
                         glm::max(glm::max(from - across, from + across), glm::max(to - across, to + across)));
    for (const bool inSight : {true, false}) {
        pointer->StandOff({covered}, {}, inSight);
        const float distance = glm::length(OnScreen(*RectOf(pointer->image)).Center() - chef);
        const bool isNear = distance <= glm::length(out) * NEAREST_OFF + 1;
        if (inSight)
            EXPECT_TRUE(pointer->image->color.a < 1 && isNear)
                << "it stands " << distance << " px from the chef, against " << glm::length(out) << " px as usual";
        else
            EXPECT_TRUE(pointer->image->color.a == 1 && !isNear) << "out of sight it stands at " << distance << " px";
    }
}

// The pointer keeps off the arrow and the hint, which point the same way: a few steps beyond the pad it lay on the
// arrow, and further off it crossed the hint's words.
TEST_F(FirstStage, ThePointerKeepsOffTheArrowAndTheHint) {
    const Ref<GuideArrow> arrow = LaunchToTheFirstTablesArrow();
    const Camera& camera = *GameCamera().camera;
    const Vec3 target = arrow->transform->Position();
    const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
    CurPlayer().thisAgent->SetEnabled(false);
    int shown = 0;
    for (float beyond = 5; beyond <= 9; beyond += 0.5f) {
        CurPlayer().transform->SetPosition(target + away * beyond);
        game.Step(3);
        const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
        if (!pointer || !pointer->gameObject->ActiveInHierarchy()) continue;
        ++shown;
        const Rect box = OnScreen(*RectOf(pointer->image));
        EXPECT_FALSE(box.Overlaps(ArrowOnScreen(camera, *arrow))) << "over the arrow " << beyond << " m beyond";
        if (Hud().guideText->label->gameObject->ActiveInHierarchy())
            EXPECT_FALSE(box.Overlaps(HintBox())) << "over the hint " << beyond << " m beyond";
    }
    EXPECT_GT(shown, 3);
}

// Wherever the chef stands a few steps off a target in sight, along a straight walk, the arrow and the pointer beside
// him, where both show, point one way: turned across the screen beside a pad straight up the screen from him, or
// pointing up with the pad up and aside, the arrow pointed 60-90 degrees off the pointer, and players saw two pink
// arrows at once, pointing different ways.
TEST_F(FirstStage, TheArrowAndThePointerBesideTheChefPointOneWay) {
    constexpr float MOST_APART_DEGREES = 45, POINTER_HEIGHT = 1.2f;
    const Ref<GuideArrow> arrow = LaunchToTheFirstTablesArrow();
    const Camera& camera = *GameCamera().camera;
    const Vec3 target = arrow->transform->Position();
    const Vec3 right = glm::normalize(WithY(camera.transform->Right(), 0));
    const Vec3 up = glm::normalize(WithY(camera.transform->Forward(), 0));
    CurPlayer().thisAgent->SetEnabled(false);
    std::vector<std::string> twoWays;
    int both = 0;
    for (int bearing = 0; bearing < 360; bearing += 30)
        for (const float distance : {6.f, 8.f}) {
            const float turn = glm::radians(static_cast<float>(bearing));
            const Vec3 feet = target - (right * std::cos(turn) + up * std::sin(turn)) * distance;
            if (!NavMesh::SamplePosition(feet, 0.05f)) continue;
            CurPlayer().transform->SetPosition(WithY(feet, CurPlayer().transform->Position().y));
            game.Step(3);
            const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
            if (!arrow->renderer->IsEnabled() || !GuideArrow::IsInSight(target) || WalkBends(target)) continue;
            if (!pointer || !pointer->gameObject->ActiveInHierarchy()) continue;
            ++both;
            const Vec2 chef =
                Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * POINTER_HEIGHT));
            const Vec2 pointed = Normalized(OnScreen(*RectOf(pointer->image)).Center() - chef);
            const Vec2 points = Normalized(Vec2(camera.WorldToScreenPoint(arrow->PointAlong(2.07f))) -
                                           Vec2(camera.WorldToScreenPoint(arrow->PointAlong(0.63f))));
            if (const float apart = std::acos(glm::clamp(glm::dot(pointed, points), -1.f, 1.f)) * RAD_TO_DEG;
                apart > MOST_APART_DEGREES)
                twoWays.push_back(
                    Format("{0} degrees apart with the chef {1} m off at {2} degrees, the arrow turned {3}", apart,
                           distance, bearing, arrow->Roll()));
        }
    EXPECT_THAT(twoWays, testing::IsEmpty());
    EXPECT_GT(both, 2) << "the pointer never showed beside the arrow";
}

// The pointer beside the chef points the way that the arrow's target lies on the screen, far off and aslant, or the
// first bend of his walk there, as round the wall to the door: the view is pitched, and by the bearing on the floor
// alone it pointed up to 8 degrees off, 2 m aside at a target 16 m away.
TEST_F(FirstStage, ThePointerBesideTheChefPointsWhereTheTargetLiesOnTheScreen) {
    constexpr float AWAY = 12, WITHIN_DEGREES = 2;
    game.Launch(saves::FirstTableOnOffer());
    game.RunUntil([] { return FindObjectOfType<GuideArrow>() && !GameCamera().IsFocusing(); }, 20);
    const Camera& camera = *GameCamera().camera;
    const Vec3 target = FindObjectOfType<GuideArrow>()->transform->Position();
    const Vec3 right = glm::normalize(WithY(camera.transform->Right(), 0));
    const Vec3 up = glm::normalize(WithY(camera.transform->Forward(), 0));
    CurPlayer().thisAgent->SetEnabled(false);
    for (const Vec3& way : {right + up, right - up * 2.f, -right * 2.f + up, -right - up}) {
        CurPlayer().transform->SetPosition(target - glm::normalize(way) * AWAY);
        game.Step(3);
        const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
        ASSERT_TRUE(pointer && pointer->gameObject->ActiveInHierarchy());
        const Vec2 chef = Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * 1.2f));
        const Vec2 pointed = OnScreen(*RectOf(pointer->image)).Center() - chef;
        const Vec2 wanted = Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + WalkOnTheFloor(target) +
                                                           Vec::UP * 1.2f)) -
                            chef;
        const float off = std::acos(glm::clamp(glm::dot(Normalized(pointed), Normalized(wanted)), -1.f, 1.f));
        EXPECT_LT(off * RAD_TO_DEG, WITHIN_DEGREES) << "towards " << wanted.x << "," << wanted.y;
    }
}

// Followed as a player follows it, from beyond each table, the pointer beside the chef leads him to the pad and turns
// as his walk does, a little from each frame to the next that shows it: led to the first bend of the walk, it jumped
// from one corner of a table to another as he passed them, by up to 90 degrees in a frame, and swung between pictures
// as he followed it.
TEST_F(FirstStage, FollowedFromBeyondATableThePointerLeadsToThePadWithoutSwinging) {
    constexpr float BEYOND = 1.4f, DRAG = 60, MOST_TURN_DEGREES = 12, LIMIT = 15, POINTER_HEIGHT = 1.2f, NEAR = 5.5f;
    ASSERT_NO_FATAL_FAILURE(LaunchAtTheSecondRoomsPad());
    const Camera& camera = *GameCamera().camera;
    const Vec3 target = Guides().Arrow()->transform->Position();
    const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.25f);
    int walks = 0;
    for (const Ref<Table>& table : Game().Objects().zoneTables[0]) {
        if (!table || !table->gameObject->ActiveInHierarchy()) continue;
        const Vec3 start =
            table->transform->Position() + glm::normalize(WithY(table->transform->Position() - target, 0)) * BEYOND;
        if (NavMesh::CalculatePath(start, target).status != NavMeshPathStatus::Complete) continue;
        ++walks;
        CurPlayer().thisAgent->SetEnabled(false);
        CurPlayer().transform->SetPosition(WithY(start, CurPlayer().transform->Position().y));
        CurPlayer().thisAgent->SetEnabled(true);
        game.RunFor(1);
        std::optional<float> before;
        float mostTurn = 0, walked = 0;
        const auto left = [&] { return Distance(WithY(CurPlayer().transform->Position(), 0), WithY(target, 0)); };
        // Where it gives way to the arrow over the pad, he walks towards that; where it hides for a moment, on the way
        // that it showed last.
        Vec2 way{0};
        game.FingerDown(thumb);
        for (; walked < LIMIT && left() >= NEAR; walked += game.frameSeconds) {
            if (const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
                pointer && pointer->gameObject->ActiveInHierarchy()) {
                const Vec2 chef =
                    Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * POINTER_HEIGHT));
                way = Normalized(OnScreen(*RectOf(pointer->image)).Center() - chef);
                const float angle = std::atan2(way.y, way.x) * RAD_TO_DEG;
                if (before) mostTurn = std::max(mostTurn, std::abs(std::remainder(angle - *before, 360.f)));
                before = angle;
            } else {
                before.reset();
                if (Guides().Arrow()->renderer->IsEnabled())
                    way = Normalized(Vec2(camera.WorldToScreenPoint(target)) -
                                     Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position())));
            }
            game.FingerMove(thumb + way * DRAG);
        }
        game.FingerUp();
        // The pointer gives way to the arrow within 5 m of a target in sight.
        EXPECT_LT(left(), NEAR) << "from beyond the table at " << start.x << "," << start.z << " after " << walked
                                << " s";
        EXPECT_LT(mostTurn, MOST_TURN_DEGREES) << "from beyond the table at " << start.x << "," << start.z;
        game.RunFor(0.5f);
    }
    EXPECT_GT(walks, 0);
}

// The pointer circles the chef, wherever the view holds him as it follows him across the floor, and never stands far
// out from him: fixed beside the screen's middle it was left behind as the view trailed him, and stood out along its
// bearing up to twice its usual distance, about 300 px from him in all.
TEST_F(FirstStage, ThePointerCirclesTheChefWhereverTheViewHoldsHim) {
    ASSERT_NO_FATAL_FAILURE(LaunchAtTheSecondRoomsPad());
    const Camera& camera = *GameCamera().camera;
    const float scale = HudClearance::Scale(Screen::Size());
    // Its distance from the chef's middle as it was built, on the screen, and where his middle stands in a still view.
    const float usual = 125 * scale;
    const Vec2 middle = Screen::Size() / 2.0f, still = middle + Vec2(0, 72 * scale), thumb{middle.x, middle.y / 2};
    float offCentre = 0;
    std::vector<std::string> faults;
    for (const Vec2& way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 1)}) {
        game.FingerDown(thumb);
        game.FingerMove(thumb + way * 60.f);
        for (int frame = 0; frame < 40; ++frame) {
            game.Step();
            const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
            if (!pointer || !pointer->gameObject->ActiveInHierarchy()) continue;
            const Vec2 chef = Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * 1.2f));
            const float distance = glm::length(OnScreen(*RectOf(pointer->image)).Center() - chef);
            offCentre = std::max(offCentre, glm::length(chef - still));
            if (distance > 2 * usual || (pointer->Reach() == 1 && std::abs(distance - usual) > 4))
                faults.push_back(Format("{0} px out at reach {1} with the chef {2} px off the middle", distance,
                                        pointer->Reach(), glm::length(chef - still)));
        }
        game.FingerUp();
        game.RunFor(0.5f);
    }
    EXPECT_GT(offCentre, 20) << "the view held him at its middle all along";
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Beside the chef in the kitchen the pointer keeps off the stations' marks, as the arrow does, the till and the guests
// in line: on his way to a pad it lay over the counter's mark, the till's footprints, the machine's, the till itself
// and the guest before it. Where its every place along its bearing lies over one, it fades while the arrow shows the
// way too, and what is under it reads through it; without the arrow it leads alone, whole, where it covers least.
// Beside an arrow turned another way it gives way, so the floor round the marks is tried in steps finer than a stride.
TEST_F(FirstStage, ThePointerBesideTheChefKeepsOffTheMarksTheTillAndTheGuests) {
    constexpr float AROUND = 2.5f, STEP = 0.15f;
    ASSERT_NO_FATAL_FAILURE(LaunchAtTheSecondRoomsPad());
    const Camera& camera = *GameCamera().camera;
    CurPlayer().thisAgent->SetEnabled(false);
    std::vector<Vec3> middles;
    for (const Ref<MarkOnTheFloor>& mark : FindObjectsOfType<MarkOnTheFloor>())
        if (mark->isStationSpot) middles.push_back(WithY(mark->transform->Position(), 0));
    int shown = 0, steppedAside = 0;
    for (const Vec3& middle : middles)
        for (float x = -AROUND; x <= AROUND; x += STEP)
            for (float z = -AROUND; z <= AROUND; z += STEP) {
                const Vec3 feet = middle + Vec3(x, 0, z);
                if (!NavMesh::SamplePosition(feet, 0.05f)) continue;
                CurPlayer().transform->SetPosition(feet);
                game.Step(2);
                const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
                if (!pointer || !pointer->gameObject->ActiveInHierarchy()) continue;
                ++shown;
                // With its target off the screen it is all that shows the way there: it never fades, and stands
                // where it covers least.
                const bool targetShows =
                    Rect(0, 0, 1, 1).Contains(camera.WorldToViewportPoint(Guides().Arrow()->transform->Position()));
                const bool arrowShows = Guides().Arrow()->renderer->IsEnabled();
                if (pointer->image->color.a < 1) {
                    ASSERT_TRUE(targetShows) << "faded with the chef at (" << feet.x << ", " << feet.z << ")";
                    ++steppedAside;
                    continue;
                }
                steppedAside += pointer->Reach() != 1;
                const Rect box = OnScreen(*RectOf(pointer->image));
                const std::pair<const char*, std::vector<Rect>> kept[] = {
                    {"a mark", MarkOnTheFloor::StationSpotsOnScreen(camera)},
                    {"the till", TillsOnScreen(camera)},
                    {"a guest", GuestsOnScreen(camera)}};
                for (const auto& [what, boxes] : kept)
                    for (const Rect& one : boxes)
                        ASSERT_FALSE(targetShows && arrowShows && box.Overlaps(one))
                            << "over " << what << " with the chef at (" << feet.x << ", " << feet.z << ")";
            }
    EXPECT_GT(shown, 30);
    EXPECT_GT(steppedAside, 0);
}

// While the first guests are served, the arrow over the machine, the counter and the till lies over neither the guests
// in line nor the till, with the chef a few steps before its target: it comes down towards the target, or stands
// aside, and still points there.
TEST_F(FirstStage, TheArrowKeepsOffTheGuestsAndTheTill) {
    game.Launch(saves::OpenForBusiness());
    AwaitCalm();
    const Camera& camera = *GameCamera().camera;
    const Vec3 towardsTheCamera = -glm::normalize(WithY(camera.transform->Forward(), 0));
    int guestsSeen = 0;
    for (const GuideStep step : {GuideStep::PickUp_Coffee1, GuideStep::Put_It_Counter1, GuideStep::Sell_Coffee}) {
        SCOPED_TRACE(EnumName(step));
        ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(step));
        const Ref<GuideArrow> arrow = Guides().Arrow();
        game.WalkTo(arrow->transform->Position() + towardsTheCamera * 3.f);
        AwaitCalm();
        for (int frame = 0; frame < 30; ++frame, game.Step()) {
            const Rect box = ArrowOnScreen(camera, *arrow);
            const std::vector<Rect> guests = GuestsOnScreen(camera);
            guestsSeen += !guests.empty();
            const std::pair<const char*, std::vector<Rect>> kept[] = {{"the till", TillsOnScreen(camera)},
                                                                      {"a guest", guests}};
            for (const auto& [what, boxes] : kept)
                for (const Rect& one : boxes)
                    ASSERT_FALSE(box.Overlaps(one)) << "over " << what << " at frame " << frame;
            ASSERT_TRUE(PointsAt(camera, *arrow, Vec2(camera.WorldToScreenPoint(arrow->transform->Position()))))
                << "it points beside its target at frame " << frame;
        }
    }
    EXPECT_GT(guestsSeen, 0);
}

// The food that stands on the counters, where the chef stocked them.
Rect TheCountersFood(const Camera& camera) {
    HudClearance::ScreenBox box;
    for (const Ref<Counter>& counter : Game().Objects().zoneCounters[0]) {
        if (!counter || !counter->gameObject->ActiveInHierarchy()) continue;
        const Ref<NavMeshObstacle> body = counter->GetComponentInParent<NavMeshObstacle>();
        for (const Ref<Item>& item : FindObjectsOfType<Item>())
            if (body && item->transform->IsChildOf(*body->transform)) {
                const Rect drawn = DrawnOnScreen(camera, *item->gameObject);
                if (drawn.width > 0) box.Add(drawn.Min()), box.Add(drawn.Max());
            }
    }
    return box.ToRect();
}

// With the chef at the till where he has just sold, and the counter's stack beside him, the arrow over the till covers
// neither the stack nor him: over his hat it hung over the stack, since it kept from pointing at him from beside.
TEST_F(FirstStage, TheArrowAtTheTillWhereTheChefSellsCoversNoneOfTheCountersFood) {
    game.Launch(saves::OpenForBusiness());
    AwaitCalm();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Wait_Eat));
    const Camera& camera = *GameCamera().camera;
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Vec3 target = arrow->transform->Position();
    const Vec2 till = Vec2(camera.WorldToScreenPoint(target));
    ASSERT_LT(Distance(WithY(CurPlayer().transform->Position(), 0), WithY(target, 0)), 0.5f) << "he is not at the till";
    int frames = 0;
    for (; frames < 120 && Step() == GuideStep::Wait_Eat; ++frames, game.Step()) {
        const Rect box = ArrowOnScreen(camera, *arrow), food = TheCountersFood(camera);
        ASSERT_GT(food.width, 0) << "the counter holds no food";
        ASSERT_FALSE(box.Overlaps(food)) << "over the food at frame " << frames << ", lifted by " << arrow->Lift();
        ASSERT_FALSE(box.Overlaps(ClearOfThePlayer::PlayerOnScreen(camera))) << "over the chef at frame " << frames;
        ASSERT_TRUE(PointsAt(camera, *arrow, till)) << "at frame " << frames << ", turned by " << arrow->Roll();
    }
    EXPECT_GT(frames, 30);
}

// The least gap between two boxes on the screen, zero where they overlap.
float GapBetween(const Rect& a, const Rect& b) {
    const Vec2 apart = glm::max(Vec2(0), glm::max(a.Min() - b.Max(), b.Min() - a.Max()));
    return glm::length(apart);
}

// In a wide window, with the chef on the second room's pad beside the stocked counter or round it, the arrow keeps a
// gap over the counter's food: lifted over his hat, it touched the top of the stack.
TEST_F(FirstStage, TheArrowKeepsAGapOverTheCountersFood) {
    constexpr float GAP = 6;
    game.screenSize = {1280, 720};
    LaunchAtTheSecondRoomsPad();
    Game().Objects().zoneCounters[0].at(0)->SetItemCount(EFoodType::Type1, 20);
    // With nothing to pay, he may stand on the pad.
    Game().Wallets().SetMoney(0);
    const Camera& camera = *GameCamera().camera;
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Vec3 target = arrow->transform->Position();
    int withFood = 0;
    std::vector<std::string> faults;
    for (const float x : {-2.f, 0.f, 2.f})
        for (const float y : {-2.f, 0.f, 2.f}) {
            PutTheChefBeside(target, x, y);
            game.RunFor(0.5f);
            for (int frame = 0; frame < 10; ++frame, game.Step()) {
                const Rect food = TheCountersFood(camera);
                if (food.width <= 0 || !arrow->gameObject->ActiveInHierarchy()) continue;
                ++withFood;
                const std::string where = Format("{0} m across, {1} m along", x, y);
                if (const float gap = GapBetween(ArrowOnScreen(camera, *arrow), food); gap < GAP)
                    faults.push_back(Format("the arrow {0} px from the food {1}", gap, where));
                if (!faults.empty()) break;
            }
        }
    EXPECT_GT(withFood, 0);
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Beside its target the arrow points at it over none of the guests, tables or tills: the first of its turns that fitted
// took its tip far off, and over the queue or a seated guest it seemed to point at them rather than at the pad.
TEST_F(FirstStage, TheArrowBesideItsTargetPointsAcrossNoGuestTableOrTill) {
    game.Launch(saves::OpenForBusiness());
    AwaitCalm();
    ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(GuideStep::Create_Table2));
    CloseWhatComesByItself();
    const Camera& camera = *GameCamera().camera;
    const Ref<GuideArrow> arrow = Guides().Arrow();
    ASSERT_TRUE(game.Eventually([&] { return arrow->gameObject->ActiveInHierarchy(); }, 10));
    const Vec3 target = arrow->transform->Position();
    const Vec2 aim = Vec2(camera.WorldToScreenPoint(target));
    const auto watched = [&] {
        std::vector<Rect> boxes = GuestsOnScreen(camera);
        std::ranges::copy(TillsOnScreen(camera), std::back_inserter(boxes));
        for (const Ref<Table>& table : FindObjectsOfType<Table>())
            if (const Rect box = DrawnOnScreen(camera, *table->gameObject); box.width > 0) boxes.push_back(box);
        std::erase_if(boxes, [&](const Rect& box) { return box.Contains(aim); });
        return boxes;
    };
    int beside = 0;
    std::vector<std::string> across;
    // From the counter, where the chef serves, and round the pad.
    for (const float x : {-6.f, -4.f, -2.f, 2.f, 4.f, 6.f})
        for (const float y : {-8.f, -6.f, -4.f, -2.f}) {
            PutTheChefBeside(target, x, y);
            game.RunFor(0.3f);
            for (int frame = 0; frame < 20; ++frame, game.Step()) {
                if (arrow->Roll() == 0) continue;
                ++beside;
                const Vec2 tip = Vec2(camera.WorldToScreenPoint(arrow->PointAlong(2.07f)));
                const auto crosses = [&](const Rect& box) {
                    for (int i = 0; i < 8; ++i)
                        if (box.Contains(glm::mix(tip, aim, i / 8.f))) return true;
                    return false;
                };
                for (const Rect& box : watched())
                    if (crosses(box)) {
                        across.push_back(Format("{0} m across, {1} m along, turned by {2}", x, y, arrow->Roll()));
                        frame = 20;
                        break;
                    }
            }
        }
    EXPECT_GT(beside, 0);
    EXPECT_THAT(across, testing::IsEmpty());
}

// Turned beside the starting pile or a table to clear, wherever the chef comes from, the arrow's tip stands within
// 60 px of it as a player sees it, round, at 540x960: from the box's corner, with the chef 3-4 m to the pile's right,
// it stood 115-145 px from the pile's middle, and 90-180 px from the table, where it seemed to point at the floor.
TEST_F(FirstStage, TheArrowBesideAPileOrATableStandsNearIt) {
    constexpr float MOST_OFF = 60;
    game.screenSize = {540, 960};
    for (const GuideStep step : {GuideStep::PickUp_Money, GuideStep::Clean_Table}) {
        SCOPED_TRACE(EnumName(step));
        if (step == GuideStep::PickUp_Money) {
            game.Launch(saves::StepsDone(0).WithMoney(0));
        } else {
            game.Launch(saves::OpenForBusiness());
            AwaitCalm();
            ASSERT_NO_FATAL_FAILURE(FollowTheArrowTo(step));
        }
        ASSERT_TRUE(game.Eventually([] { return Guides().Arrow() && !GameCamera().IsFocusing(); }, 20));
        const Camera& camera = *GameCamera().camera;
        const Ref<GuideArrow> arrow = Guides().Arrow();
        const Vec3 target = arrow->transform->Position();
        int beside = 0;
        std::vector<std::string> faults;
        for (float x = -6; x <= 6; x += 1.5f)
            for (float y = -6; y <= 6; y += 1.5f) {
                if (x * x + y * y < 7 || !NavMesh::SamplePosition(PutTheChefBeside(target, x, y), 0.1f)) continue;
                game.RunFor(0.5f);
                // Where he has taken food on his way, the guide sends him to the counter first.
                for (int frame = 0; frame < 20 && Step() == step && arrow->transform->Position() == target;
                     ++frame, game.Step()) {
                    const std::optional<Rect> named = NamedByTheArrow(camera, *arrow);
                    if (!arrow->renderer->IsEnabled() || arrow->Roll() == 0 || !named) continue;
                    ++beside;
                    const Vec2 tip = Vec2(camera.WorldToScreenPoint(arrow->PointAlong(2.07f)));
                    if (const float off = OffTheRoundIn(*named, tip); off > MOST_OFF) {
                        faults.push_back(
                            Format("{0} m across, {1} m along, turned by {2}: {3} px off", x, y, arrow->Roll(), off));
                        break;
                    }
                }
            }
        EXPECT_GT(beside, 0);
        EXPECT_THAT(faults, testing::IsEmpty());
    }
}

// Over a pad near the top of the screen the arrow would stand under the star bar: it comes down towards the pad, and
// goes back up once the pad is lower on the screen.
TEST_F(FirstStage, TheArrowStaysUnderTheTopBar) {
    const auto [arrow, towards, target] = OfferTheFirstTable();
    const Camera& camera = *GameCamera().camera;
    const float line = HudClearance::TopBarLine(camera.PixelSize());
    const auto screenY = [&](Vec3 point) { return camera.WorldToScreenPoint(point).y; };
    // The highest corner of the model's own box, as it bobs.
    const auto arrowTop = [&] { return ArrowOnScreen(camera, *arrow).Max().y; };
    CurPlayer().thisAgent->SetEnabled(false);
    // The chef so far towards the camera that the pad lies a little under the bar, with room for the arrow between.
    for (float away = 3; away < 30 && screenY(target) < line - 120; away += 0.2f) {
        CurPlayer().transform->SetPosition(target + towards * away);
        game.RunFor(0.2f);
    }
    ASSERT_GT(screenY(target), line - 140);
    ASSERT_LT(screenY(target), line - 100);
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game.Step();
        highest = std::max(highest, arrowTop());
        ASSERT_TRUE(PointsAt(camera, *arrow, Vec2(camera.WorldToScreenPoint(target)))) << "at frame " << frame;
    }
    // Down towards the pad, or where that would cover the pad's face, beside it.
    EXPECT_TRUE(arrow->Lift() < 0 || arrow->Roll() != 0);
    EXPECT_LE(highest, line + 5);

    // Near enough that the pointer beside the chef does not show: where it showed, pointing up the screen at the pad,
    // the arrow would rightly turn beside the pad to point its way.
    CurPlayer().transform->SetPosition(target + towards * 4.f);
    game.RunFor(1);
    EXPECT_NEAR(arrow->Lift(), 0, 0.05f);
    EXPECT_EQ(arrow->Roll(), 0);
}

// Over a pad off the top of the screen, with no room for it below the counters and the buttons, it would be read as
// a part of them, as a tester saw it over the money and the gems: it hides, and the pointer beside the chef leads
// there; it shows again once the pad comes back down the screen.
TEST_F(FirstStage, TheArrowHidesWhereItCanOnlyLieOverTheHud) {
    const auto [arrow, towards, target] = OfferTheFirstTable();
    const Camera& camera = *GameCamera().camera;
    const auto onScreen = [&] { return Vec2(camera.WorldToScreenPoint(target)); };
    int underTheBar = 0;
    std::vector<std::string> faults;
    game.afterFrame = [&] {
        const Vec2 aim = onScreen();
        if (!HudClearance::UnderTheHud(aim, aim) || aim.y > camera.PixelSize().y) return;
        ++underTheBar;
        const Rect box = ArrowOnScreen(camera, *arrow);
        if (arrow->renderer->IsEnabled() && HudClearance::UnderTheHud(box.Min(), box.Max()))
            faults.push_back(Format("drawn at {0},{1} {2}x{3} for a target at {4},{5}", box.x, box.y, box.width,
                                    box.height, aim.x, aim.y));
    };
    CurPlayer().thisAgent->SetEnabled(false);
    // The chef walks straight towards the camera, away from the pad, until the pad has passed the screen's top.
    for (float away = 3; away < 40 && onScreen().y < camera.PixelSize().y; away += 0.1f) {
        CurPlayer().transform->SetPosition(target + towards * away);
        game.Step();
    }
    game.afterFrame = {};
    EXPECT_GT(underTheBar, 0);
    EXPECT_THAT(faults, testing::IsEmpty());

    CurPlayer().transform->SetPosition(target + towards * 4.f);
    game.RunFor(1);
    EXPECT_TRUE(arrow->renderer->IsEnabled());
    EXPECT_TRUE(PointsAt(camera, *arrow, onScreen()));
}

// "Your first gems!" comes with the first jewels that a new player sees: the counter brings them, and their guide hands
// them over after the first sale, before a level or the reward track pays any.
TEST_F(FirstStage, TheFirstGemsComeWithTheirGuideBeforeAnyOthers) {
    game.Launch();
    Bot bot(game);
    // A level may be reached before the guide comes, after the first sale, but its view, which pays, waits for it.
    std::optional<int> jewelsAtTheGuide;
    std::vector<std::string> faults;
    game.afterFrame = [&] {
        if (Hud().Popups().IsActiveType(EPopupView::JEWEL_GUIDE) && !jewelsAtTheGuide)
            jewelsAtTheGuide = Game().Wallets().Jewel();
        if (Game().Wallets().Jewel() > 0 && !OneTimeFlags::GetTutorialJewel.IsSet() && faults.empty())
            faults.push_back(Format("{0} jewels before their guide, at star level {1}", Game().Wallets().Jewel(),
                                    Game().CurInstanceData().stageStarLevel));
    };
    // By the second level, the first level and the track's first rungs have paid.
    bot.PlayUntil([] { return Game().CurInstanceData().stageStarLevel >= 2; }, 1200);
    game.afterFrame = {};

    EXPECT_THAT(faults, testing::IsEmpty());
    ASSERT_TRUE(jewelsAtTheGuide) << "the guide never showed";
    EXPECT_EQ(*jewelsAtTheGuide, WalletSet::JEWEL_GUIDE_COUNT) << "a level or the track paid jewels before it";
    EXPECT_GT(Game().Wallets().Jewel(), WalletSet::JEWEL_GUIDE_COUNT) << "the level and the track paid jewels too";
}

}  // namespace
