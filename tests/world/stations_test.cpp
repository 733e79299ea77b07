#include <fmt/format.h>

#include "content/world/player.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "services/ads/dis_manager.h"
#include "statics/locale.h"
#include "support/engine/engine_test.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/seen_past_the_player.h"
#include "ui/hud/world/stack_in_sight.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/cars/car.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/drive_thru/drive_car_counter_storage.h"
#include "world/stations/item_transfer.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/kitchen/package_table_pickup.h"
#include "world/stations/service/counter_customer.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/sale.h"
#include "world/stations/service/take_out_table.h"
#include "world/stations/trash_box.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/door_create_area.h"
#include "world/zones/pay_area.h"

namespace {

constexpr EFoodType BURGER = EFoodType::Type1;

using QueuePaths = EngineTest;

TEST_F(QueuePaths, PlacesRunBackFromTheFrontAndRoundCorners) {
    QueuePath path;
    for (const Vec3& point : {Vec3(9, 0, 9), Vec3(-3, 0, 4), Vec3(0, 0, 4), Vec3(0, 0, 0)}) {
        path.push_back(GameObject::Create("Point")->transform);
        path.back()->SetPosition(point);
    }
    const struct {
        int index, wavepoint;
        std::optional<Vec3> target;
    } cases[] = {
        {0, 3, Vec3(0, 0, 0)},  {1, 3, Vec3(0, 0, 2)},  {2, 3, Vec3(0, 0, 4)},  // On the corner.
        {3, 2, Vec3(-2, 0, 4)}, {0, 1, Vec3(-3, 0, 4)},                         // Not on its segment yet.
        {4, 3, std::nullopt},                                                   // The diagonal holds nobody.
    };
    for (const auto& c : cases) EXPECT_EQ(QueueTarget(path, 2, c.index, c.wavepoint), c.target) << c.index;
}

// The first stage without its guide and its order of building, so that a test opens only what it needs.
class Stations : public Play {
protected:
    void SetUp() override {
        game.Launch();
        game.RunUntil([] { return !Game().isLoading && !GameCamera().IsFocusing(); });
        Game().StopAllRoutines();
        Guides().guideIndex = ToInt(GuideStep::Clean_Toilet) + 1;
        CurPlayer().thisAgent->SetEnabled(false);
    }

    static void Reveal(const Ref<Transform>& place) {
        if (place->Parent()) Reveal(place->Parent());
        place->gameObject->SetActive(true);
    }

    template <class Station>
    static Ref<Station> Build(const Ref<Station>& station, int grade = 0) {
        station->node->isCreated = true;
        station->node->SetGrade(grade);
        Reveal(station->transform);
        return station;
    }

    void StandAt(Vec3 position) {
        game.RunUntil([] { return Area::CanReact(); });
        CurPlayer().transform->SetPosition(WithY(position, 0));
        game.Step(3);
    }
    void StandIn(const Ref<Component>& zone) { StandAt(ShapeOf(*zone->GetComponent<Collider>()).center); }
    void StepAway() { StandAt({-100, 0, -100}); }

    static void Carry(ItemType type, int count) {
        for (int i = 0; i < count; ++i) CurPlayer().CreateItem(type);
        Game().Objects().ItemCountInit();
    }

    // How many of `points` along the far half of a circle round `centre` show white, spread over `spanDegrees` as the
    // camera sees them: of the brightest pixel round each, none of the three colours far from the others, as the chef's
    // skin, hair and apron are.
    int WhiteOnTheFarSide(Vec3 centre, float radius, float spanDegrees, int points) {
        const Camera& camera = *GameCamera().camera;
        const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
        const Vec3 across = glm::normalize(glm::cross(Vec::UP, away));
        game.Step(3);
        const Bitmap picture = Screen::Capture();
        int white = 0;
        for (int i = 0; i < points; ++i) {
            const float turn = glm::radians(spanDegrees * (static_cast<float>(i) / (points - 1) - 0.5f));
            const Vec3 pixel =
                camera.WorldToScreenPoint(centre + (away * std::cos(turn) + across * std::sin(turn)) * radius);
            bool found = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const Color32 seen = picture.At(static_cast<int>(pixel.x) + dx, static_cast<int>(pixel.y) + dy);
                    const int low = std::min({seen.r, seen.g, seen.b}), high = std::max({seen.r, seen.g, seen.b});
                    found = found || (low > 215 && high - low < 16);
                }
            white += found;
        }
        return white;
    }

    static StageObjectLists& Objects() { return Game().Objects(); }
    static ItemType Burger() { return Helper::GetStageItemType(BURGER); }
    static int Takings(const Ref<MoneyArea>& pile) { return pile->MoneyCountForData() * pile->MoneyValueOffset(); }
};

// What the machine hands to a chef whose stack is taller than is drawn flies to the top of what is drawn of it, and not
// to where the undrawn stack would reach, high over his hat.
TEST_F(Stations, FoodFliesToTheTopOfTheStackAsItIsDrawn) {
    const Ref<CoffeeMachine> machine = Build(Objects().zoneCoffeeMachines[0].at(0));
    game.RunUntil([&] { return machine->maxObject->ActiveSelf(); });
    Game().Boosts().subscritionCapacityDouble = 3;
    Carry(Burger(), 4);
    float hat = 0;
    for (const Ref<MeshRenderer>& part :
         CurPlayer().modelTransform->gameObject->GetComponentsInChildren<MeshRenderer>())
        hat = std::max(hat, part->WorldBounds().max.y);
    ASSERT_GT(CurPlayer().MaxCount(), CurPlayer().ItemCount()) << "room for more";
    std::map<Item*, float> lastInFlight;
    StandIn(machine);
    for (int frame = 0; frame < 120 && CurPlayer().ItemCount() < CurPlayer().MaxCount(); ++frame) {
        for (const Ref<Item>& item : game.FindAll<Item>())
            if (item->HasActiveParabola()) lastInFlight[item.Get()] = item->transform->Position().y;
        game.Step();
    }
    int landed = 0;
    for (const Ref<Item>& item : CurPlayer().getItems) {
        const auto flight = lastInFlight.find(item.Get());
        if (flight == lastInFlight.end()) continue;
        ++landed;
        EXPECT_LT(flight->second, hat) << "it comes down on him from over his hat";
    }
    EXPECT_GT(landed, 0) << "nothing flew to him";
}

// Hands that hold a table's trash get no food, and the hint says why for as long as he stands there with it; away
// from the machine it says what the guide asks, as the bin while he holds the trash.
TEST_F(Stations, MachineFillsUpGivesNoMoreThanFitsAndSaysWhyTrashInHandGetsNothing) {
    const Ref<CoffeeMachine> machine = Build(Objects().zoneCoffeeMachines[0].at(0));
    game.RunUntil([&] { return machine->maxObject->ActiveSelf(); });
    EXPECT_EQ(machine->ingredients.size(), machine->GetMaxValueLevel());
    Hud().InActiveGuide();
    const std::string trashInHand = Statics::ExtensionMethod::Locale("Machine_Hands_Full_Trash");
    const auto hint = [] {
        const Ref<GuideText>& text = Hud().guideText;
        return text->gameObject->ActiveInHierarchy() ? std::string(text->label->Text()) : std::string();
    };

    Carry(ItemType::EmptyCup, 1);
    StandIn(machine);
    game.RunFor(1);
    EXPECT_EQ(CurPlayer().ItemCount(), 1);
    EXPECT_EQ(hint(), trashInHand);
    StepAway();
    EXPECT_NE(hint(), trashInHand);
    StandIn(machine);
    EXPECT_EQ(hint(), trashInHand) << "at every visit";

    const Ref<TrashBox> trash = Objects().zoneTrashBox[0].at(0);
    Reveal(trash->transform);
    StandIn(trash);
    game.RunUntil([] { return CurPlayer().getItems.empty(); }, 1);
    EXPECT_NE(hint(), trashInHand);
    StandIn(machine);
    game.RunFor(20);
    EXPECT_EQ(CurPlayer().ItemCount(), CurPlayer().MaxCount());
    EXPECT_FALSE(machine->isPlayerEnter);
    EXPECT_NE(hint(), trashInHand) << "food in hand is what he came for";
}

// A station that comes to be under a chef who stands still while the camera is away, as one that is built where he
// stands does while the camera shows it, serves him once the camera is back: the bin takes his trash, the counter his
// food.
TEST_F(Stations, AStationThatComesUnderTheChefWhileTheCameraIsAwayServesHimOnceItIsBack) {
    const Ref<TrashBox> trash = Objects().zoneTrashBox[0].at(0);
    Reveal(trash->transform);
    const Ref<Counter> counter = Build(Objects().zoneCounters[0].at(0));
    const struct {
        std::string what;
        Ref<Component> station;
        ItemType carried;
    } cases[] = {{"the bin", trash, ItemType::EmptyCup}, {"the counter", counter->counterStorage, Burger()}};
    for (const auto& c : cases) {
        c.station->gameObject->SetActive(false);
        Carry(c.carried, 2);
        StandIn(c.station);
        GameCamera().Focus(Objects().zoneDoorCreateAreas[0].at(0)->transform, {.focusTime = 1});
        ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }));
        c.station->gameObject->SetActive(true);
        game.Step(3);
        ASSERT_TRUE(game.Eventually([] { return !GameCamera().IsAway(); }));
        EXPECT_TRUE(game.Eventually([] { return CurPlayer().ItemCount() == 0; }, 1)) << c.what;
        StepAway();
    }
}

// A station that takes nothing of what the player carries says why while he stands there with it, on every station
// that takes things in, and where it goes: trash to the bin, a food or a package to the nearest station that takes it,
// food at the drive-through to the packing table, which packs the boxes that cars take, where one is built, food at the
// packing table's pick-up mark to the table's own mark, full of boxes or not. Where nothing built takes it, it says
// only that it does not go there. At the till, where he sells, it says nothing; there and once he has gone, trash in
// hand has the guide lead to the bin.
TEST_F(Stations, AStationThatTakesNothingOfWhatIsCarriedSaysWhyAndWhereItGoes) {
    const Ref<PackageTable> table = Build(Objects().zonePackageTables[0].at(0));
    const Ref<Counter> counter = Build(Objects().zoneCounters[0].at(0));
    const Ref<DriveCarCounter> drive = Build(Objects().zoneDriveCarCounters[0].at(0));
    // With money for whatever is on sale, the guide leads to no pile but to a pad.
    Game().Wallets().SetMoney(1'000'000);
    Hud().InActiveGuide();
    const auto text = [](std::string_view key) { return Statics::ExtensionMethod::Locale(std::string(key)); };
    const std::string trash = text("Machine_Hands_Full_Trash"), wrong = text("Hands_Wrong_Item");
    const std::string toTheCounter = text("Hands_Wrong_Item_Counter"),
                      toTheTable = text("Hands_Wrong_Item_PackageTable");
    const std::string toTheWindow = text("Hands_Wrong_Item_DriveThru"), toItsMark = text("Hands_Wrong_Mark");
    // At the drive-through, food that is packed for its cars: told to put it on the counter, a player who had just
    // built the window was told off for what he had been led to do, and told to put it on the packing table, one who
    // followed the arrow took the window for that table.
    const std::string boxesOnly = text("Hands_Wrong_Item_Boxes_Only");
    const std::string toTheBin = text("Throw_EmptyCup");
    // Once he has gone the guide's step comes back: step on the pad, or follow the arrow to it where it lies out of
    // sight.
    const std::string toThePad = text("Pay_Pad");
    // Out of sight, it names the price on the pad's face.
    const auto toThePadAway = [] {
        return Statics::ExtensionMethod::Locale("Pay_Pad_Away", Guides().PadToBuy()->priceText->Text());
    };
    const auto hint = [] {
        const Ref<GuideText>& text = Hud().guideText;
        return text->gameObject->ActiveInHierarchy() ? std::string(text->label->Text()) : std::string();
    };
    // The counter's put-down mark, away from its till.
    Vec3 counterMark;
    for (const auto& mark : counter->GetComponentsInChildren<MeshRenderer>(true))
        if (mark->Name() == "Mark" && mark->transform->Parent()->Name() != "SellBoard")
            counterMark = mark->transform->Position();
    const Vec3 packing =
        table->GetComponentInChildren<PackageTableStorage>()->GetComponent<Collider>()->WorldBounds().Center();
    // Short of the pick-up mark on the camera's side, where its spot reaches him and the drop zone's does not: at the
    // mark's middle he stands in both, and puts his food down.
    const Ref<Collider> pickUpSpot = table->GetComponentInChildren<PackageTablePickup>()->GetComponent<Collider>();
    const Ref<Collider> dropSpot = table->GetComponentInChildren<PackageTableStorage>()->GetComponent<Collider>();
    const Vec3 towardsTheCamera = -glm::normalize(WithY(GameCamera().camera->transform->Forward(), 0));
    std::optional<Vec3> pickUp;
    for (float out = 0; !pickUp && out < 1.5f; out += 0.05f) {
        const Vec3 at = WithY(pickUpSpot->WorldBounds().Center() + towardsTheCamera * out, 0);
        CurPlayer().transform->SetPosition(at);
        const Solid body = CurPlayer().GetComponent<Collider>()->WorldSolid();
        if (pickUpSpot->Touches(body) && !dropSpot->Touches(body)) pickUp = at;
    }
    StepAway();
    ASSERT_TRUE(pickUp) << "the pick-up mark's spot reaches nowhere beyond the drop zone's";
    const Vec3 driveStack = drive->storage->GetComponent<Collider>()->WorldBounds().Center();

    const ItemType otherFood = Helper::GetStageItemType(EFoodType::Type4);
    const struct {
        std::string what;
        Vec3 at;
        ItemType carried;
        // Any of these, where two stations take it.
        std::vector<std::string> said;
        int boxesOnTheTable = 0;
        bool isTheTableBuilt = true;
    } cases[] = {
        {"trash at the packing table", packing, ItemType::EmptyCup, {trash}},
        {"a food that nothing built takes, at the packing table", packing, otherFood, {wrong}},
        {"a package at the packing table", packing, table->itemType, {toTheWindow}},
        {"a burger at the packing table's pick-up mark", *pickUp, Burger(), {toItsMark}},
        {"a burger at the pick-up mark of a table full of boxes", *pickUp, Burger(), {toItsMark}, 6},
        {"trash on the counter's mark", counterMark, ItemType::EmptyCup, {trash}},
        {"a package on the counter's mark", counterMark, table->itemType, {toTheWindow}},
        {"trash at the drive-through's stack", driveStack, ItemType::EmptyCup, {trash}},
        {"a burger at the drive-through's stack", driveStack, Burger(), {boxesOnly}},
        // Sent to pack it at a table that is not built yet, he would look for what is not there.
        {"a burger at the drive-through's stack with no packing table built",
         driveStack,
         Burger(),
         {toTheCounter},
         0,
         false},
        {"trash at the till",
         counter->GetComponent<Collider>()->WorldBounds().Center(),
         ItemType::EmptyCup,
         {toTheBin}},
    };
    for (const auto& c : cases) {
        while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
        table->SetItemCount(c.boxesOnTheTable);
        table->node->isCreated = c.isTheTableBuilt;
        table->gameObject->SetActive(c.isTheTableBuilt);
        Carry(c.carried, 2);
        StandAt(c.at);
        game.RunFor(1);
        EXPECT_EQ(CurPlayer().ItemCount(), 2) << c.what;
        EXPECT_EQ(std::ranges::count(c.said, hint()), 1) << c.what << ": " << hint();
        StepAway();
        while (!table->storageItems.empty()) Pools().PushToPool(Transfer::TakeTop(table->storageItems));
        const std::string after = hint();
        if (c.carried == ItemType::EmptyCup)
            EXPECT_EQ(after, toTheBin) << c.what << ", once he has gone";
        else
            EXPECT_TRUE(after == toThePad || after == toThePadAway()) << c.what << ", once he has gone: " << after;
    }
}

// A machine's mark shows its white edge all along its far half where nothing stands in front of it. (With the camera
// behind him, a chef who stops just short of it hides that half, and the mark is drawn over him below his head only.)
TEST_F(Stations, AMarksEdgeShowsWhereNothingStandsInFrontOfIt) {
    constexpr float EDGE = 0.435f, BEYOND_IT = 1.4f;
    constexpr int POINTS = 13;
    const Ref<CoffeeMachine> machine = Build(Objects().zoneCoffeeMachines[0].at(0));
    Vec3 mark;
    for (const auto& renderer : machine->GetComponentsInChildren<MeshRenderer>(true))
        if (renderer->Name() == "Mark") mark = renderer->transform->Position();
    const Vec3 away = glm::normalize(WithY(GameCamera().camera->transform->Forward(), 0));
    const auto whiteOnTheEdge = [&] { return WhiteOnTheFarSide(mark, EDGE, 120, POINTS); };

    StandAt(mark + away * BEYOND_IT);
    EXPECT_EQ(whiteOnTheEdge(), POINTS) << "where nothing hides it";
}

// Come up to the bin from the tables, the chef stops with its mark beyond him, and his legs stand in front of the far
// half of the ring at his feet while the mark's edge shows over them. The ring's edge shows over him as well, all along
// its far half, so that a player sees how near it comes to the mark: with it clear of the mark he keeps his trash, and
// where it seems to meet the mark he throws at once. Coming from the camera's side, as from the tables on the first
// stage, the mark's spot takes him further out, where the mark lies behind his body as he heads onto it.
TEST_F(Stations, FromTheTablesTheWholeRingShowsOverTheChefAndTheBinTakesHimWhereItMeetsItsMark) {
    // Two pixels clear of the mark, and less than one, where the soft edges seem to meet.
    constexpr float EDGE = 0.465f, CLEAR = 0.05f, SEEMS_TO_MEET = 0.015f;
    constexpr int POINTS = 9;
    const Ref<TrashBox> trash = Objects().zoneTrashBox[0].at(0);
    Reveal(trash->transform);
    Vec3 mark;
    float touching = 0;
    for (const auto& renderer : trash->GetComponentsInChildren<MeshRenderer>(true)) {
        if (renderer->Name() != "Mark") continue;
        mark = renderer->transform->Position();
        touching = renderer->WorldBounds().Size().x / 2 + FEET_RING_RADIUS;
    }
    const Vec3 fromTheTable = glm::normalize(WithY(Objects().zoneTables[0].at(0)->transform->Position() - mark, 0));
    const auto whiteOnTheRing = [&] { return WhiteOnTheFarSide(CurPlayer().transform->Position(), EDGE, 100, POINTS); };
    const Ref<Collider> spot = trash->GetComponent<Collider>();
    // Facing the bin, as he comes from the tables.
    const auto takes = [&](float out) {
        const Vec3 feet = WithY(mark + fromTheTable * out, 0);
        return TakesHeading(
            *spot,
            {.center = feet + Vec3(0, 1, 0), .extents = {0, 1 - PLAYER_BODY_RADIUS, 0}, .radius = PLAYER_BODY_RADIUS},
            -fromTheTable);
    };
    float letsGo = touching;
    while (takes(letsGo)) letsGo += 0.01f;

    Carry(ItemType::EmptyCup, 2);
    StandAt(mark + fromTheTable * (letsGo + CLEAR));
    CurPlayer().transform->SetRotation(LookRotation(-fromTheTable));
    EXPECT_EQ(whiteOnTheRing(), POINTS) << "with the bin's mark beyond him";
    game.RunFor(1);
    EXPECT_EQ(CurPlayer().ItemCount(), 2) << "with the ring just clear of the mark";
    StandAt(mark + fromTheTable * (touching + SEEMS_TO_MEET));
    EXPECT_TRUE(game.Eventually([] { return CurPlayer().ItemCount() == 0; }, 0.5f)) << "with the ring meeting the mark";
}

// The bin takes trash from a chef who crosses its mark, but food only from one who stops on it: a chef who walked past
// it with a full stack of burgers, his path crossing its mark, lost them all.
TEST_F(Stations, TheBinThrowsFoodAwayOnlyFromAChefWhoStopsOnItsMark) {
    const Ref<TrashBox> trash = Objects().zoneTrashBox[0].at(0);
    Reveal(trash->transform);
    const Vec3 middle = WithY(trash->GetComponent<Collider>()->WorldBounds().Center(), 0);
    const Vec3 across = glm::normalize(WithY(GameCamera().camera->transform->Right(), 0));
    const Vec2 thumb = Vec2(Screen::Size()) * Vec2(0.5f, 0.75f);
    const struct {
        std::string what;
        ItemType carried;
        bool stops;
        int kept;
    } cases[] = {
        {"food, crossing the mark", Burger(), false, 3},
        {"food, stopping on the mark", Burger(), true, 0},
        {"trash, crossing the mark", ItemType::EmptyCup, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StepAway();
        Carry(c.carried, 3);
        ASSERT_EQ(EventSystem::PressTargetAt(thumb), Stick().gameObject);
        game.FingerDown(thumb);
        game.FingerMove(thumb + Vec2(40, 0));
        ASSERT_FALSE(Stick().IsClear());
        // From one side of the mark to the other, a frame at each step, the stick held all the way.
        for (float at = -3; at <= (c.stops ? 0 : 3); at += 0.1f) {
            CurPlayer().transform->SetPosition(middle + across * at);
            game.Step();
        }
        game.FingerUp();
        game.RunFor(1);
        EXPECT_EQ(CurPlayer().ItemCount(), c.kept);
        while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
        Game().Objects().ItemCountInit();
    }
}

// A chef who comes up against the bin with trash throws it in from whichever side he stands, as into any bin: on Foggy
// Corner one who came from the tables behind it stood against it and kept his trays until he walked round to its mark.
// So does one who stops beside its mark, level with it, the ring at his feet just clear of it: come along the bin's
// side, a player stood so for seconds with his trash drawn over the mark. Food still goes only at the mark, so that one
// who stands against it with burgers keeps them.
TEST_F(Stations, AChefAgainstAnySideOfTheBinThrowsHisTrashInAndKeepsHisFood) {
    const Ref<TrashBox> trash = Objects().zoneTrashBox[0].at(0);
    Reveal(trash->transform);
    game.Step(2);
    const Ref<NavMeshObstacle> blocker = trash->GetComponentInChildren<NavMeshObstacle>(true);
    ASSERT_TRUE(blocker);
    const Vec3 middle = WithY(blocker->transform->TransformPoint(blocker->Center()), 0);
    Vec3 mark;
    for (const auto& renderer : trash->GetComponentsInChildren<MeshRenderer>(true))
        if (renderer->Name() == "Mark") mark = WithY(renderer->transform->Position(), 0);
    const Vec3 front = glm::normalize(mark - middle), beside = glm::cross(Vec::UP, front);
    // His body against the bin's side, a few centimetres off it; or the ring at his feet as far clear of the mark's
    // side.
    const float against = blocker->Size().x / 2 + PLAYER_BODY_RADIUS + 0.05f;
    float markRadius = 0;
    for (const auto& renderer : trash->GetComponentsInChildren<MeshRenderer>(true))
        if (renderer->Name() == "Mark") markRadius = renderer->WorldBounds().Size().x / 2;
    const float besideTheMark = markRadius + FEET_RING_RADIUS + 0.05f;
    for (const auto& [side, at] :
         {std::pair{"behind it", middle - front * against},
          {"at its one end", middle + beside * against},
          {"at its other", middle - beside * against},
          {"beside its mark", mark + glm::normalize(beside + front * 0.3f) * besideTheMark},
          {"beside its mark on the other side", mark + glm::normalize(-beside + front * 0.3f) * besideTheMark}})
        for (const auto& [carried, kept] : {std::pair{ItemType::EmptyCup, 0}, {Burger(), 3}}) {
            // Where the mark reaches further for him, on the camera's side, food goes there as at the mark.
            if (carried != ItemType::EmptyCup && glm::distance(at, mark) < against + markRadius) continue;
            SCOPED_TRACE(Format("{0} with {1}", side, carried == ItemType::EmptyCup ? "trash" : "food"));
            StepAway();
            Carry(carried, 3);
            StandAt(at);
            game.RunFor(1);
            EXPECT_EQ(CurPlayer().ItemCount(), kept);
            while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
            Game().Objects().ItemCountInit();
        }
    // As at its mark, not while a stage switch runs, but once it is over.
    StepAway();
    Carry(ItemType::EmptyCup, 3);
    Game().stageChangeWait = true;
    CurPlayer().transform->SetPosition(middle - front * against);
    game.RunFor(1);
    EXPECT_EQ(CurPlayer().ItemCount(), 3) << "thrown in while the stage switched";
    Game().stageChangeWait = false;
    game.RunFor(1);
    EXPECT_EQ(CurPlayer().ItemCount(), 0) << "kept once the switch was over";
}

// The ring at the chef's feet is drawn as far out as pads and spots reach for him: its pictures on the floor, the ring
// and its edge, end where the ring that they take him by does.
TEST_F(Stations, TheRingAtTheFeetIsDrawnAsLargeAsTheSpotsTakeItToBe) {
    std::vector<Ref<SpriteRenderer>> pictures;
    for (const char* name : {"FeetRing", "FeetRingEdge"})
        pictures.push_back(CurPlayer().transform->Find(name)->GetComponent<SpriteRenderer>());
    const Camera& camera = *GameCamera().camera;
    const Vec3 feet = CurPlayer().transform->Position();
    game.Step(3);
    const Bitmap with = Screen::Capture();
    for (const Ref<SpriteRenderer>& picture : pictures) picture->SetEnabled(false);
    const Bitmap without = Screen::Capture();
    for (const Ref<SpriteRenderer>& picture : pictures) picture->SetEnabled(true);

    for (const Vec3& way : {camera.transform->Right(), -camera.transform->Right()}) {
        float outer = 0;
        for (float reach = 0.2f; reach < 1; reach += 0.01f) {
            const Vec3 pixel = camera.WorldToScreenPoint(feet + glm::normalize(WithY(way, 0)) * reach);
            const Color32 a = with.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            const Color32 b = without.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) outer = reach;
        }
        EXPECT_NEAR(outer, FEET_RING_RADIUS, 0.03f);
    }
}

TEST_F(Stations, PlayerStoresAndSellsUntilTheCashierTakesOver) {
    const Ref<Counter> counter = Build(Objects().zoneCounters[0].at(0));
    game.RunUntil([&] { return counter->IsGuestReady(); });
    const auto customer = counter->customerList.front().As<CounterCustomer>();
    const int price = customer->FoodPrice();

    Carry(Burger(), 3);
    StandIn(counter);
    game.RunUntil([&] { return Takings(counter->moneyArea) > 0; }, 5);
    game.RunFor(1);
    EXPECT_EQ(Takings(counter->moneyArea), price);
    EXPECT_EQ(customer->getItems.size(), 1u);
    EXPECT_EQ(counter->StackCount(BURGER), 2);

    // With no table to go to, the one who has paid would hold up the line.
    customer->ReturnToPool();
    StepAway();
    counter->node->grade = 1;
    counter->node->ObjectUpgrade(2);
    EXPECT_TRUE(counter->HasOwnWorker());
    game.RunUntil([&] { return Takings(counter->moneyArea) == 2 * price; });
}

// Each item that lands tells its seller what was left of the order when it set off, though three are in the air at
// once, and one of them, stopped in its flight, is thrown again later.
TEST_F(Stations, EachItemHandedOverTellsWhatWasLeftWhenItSetOff) {
    const Ref<Counter> counter = Build(Objects().zoneCounters[0].at(0));
    game.RunUntil([&] { return counter->IsGuestReady(); });
    const Ref<Customer> customer = counter->customerList.front();
    customer->AddFoodOrderCount(Burger(), 4 - customer->GetFoodOrderCount(Burger()));
    const int ordered = customer->GetAllFoodOrderCount();
    counter->SetItemCount(BURGER, 4);
    std::vector<int> heard;
    Sale sale(customer, {counter, [&](Ref<Customer>, const FoodOrder& rest) {
                             int left = 0;
                             for (const auto& entry : rest) left += entry.second;
                             heard.push_back(left);
                         }});
    std::vector<Ref<Item>> thrown;
    for (int i = 0; i < 3; ++i) {
        thrown.push_back(counter->foodList.At(BURGER).back());
        sale.HandOver(*counter, BURGER);
    }
    game.Step();
    thrown[1]->CancelParabola();
    game.RunFor(1);
    std::ranges::sort(heard, std::greater());
    EXPECT_EQ(heard, (std::vector<int>{ordered - 1, ordered - 3}));

    ItemList again{thrown[1]};
    sale.HandOver(again);
    game.RunFor(1);
    EXPECT_EQ(heard.back(), ordered - 4) << "what was left when it set off again";
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(customer->getItems.size(), 3u);
}

TEST_F(Stations, AFullStackTakesNoMoreEvenWithItemsInTheAir) {
    const Ref<Counter> counter = Build(Objects().zoneCounters[0].at(0));
    counter->SetItemCount(BURGER, FoodStore::STACK_LIMIT - 2);
    Carry(Burger(), 5);
    StandAt(counter->transform->TransformPoint({1, 0, -1}));
    game.RunFor(2);
    EXPECT_EQ(counter->StackCount(BURGER), FoodStore::STACK_LIMIT);
    EXPECT_EQ(CurPlayer().ItemCount(), 3);

    // However full, the stack is drawn no taller than the chef, so that a player can see past it.
    const ItemList& stack = *counter->foodList.Find(BURGER);
    float bottom = 1e9f, top = -1e9f;
    for (const Ref<Item>& item : stack) {
        if (item->transform->LocalScale().x == 0) continue;
        bottom = std::min(bottom, item->transform->Position().y);
        top = std::max(top, item->transform->Position().y + item->ItemSizeY());
    }
    float hat = 0;
    for (const Ref<MeshRenderer>& part : CurPlayer().gameObject->GetComponentsInChildren<MeshRenderer>())
        hat = std::max(hat, part->WorldBounds().max.y - CurPlayer().transform->Position().y);
    EXPECT_LE(top - bottom, hat);
}

TEST_F(Stations, FourIngredientsMakeAPackageAlsoWhenPackingIsInterrupted) {
    const Ref<PackageTable> table = Build(Objects().zonePackageTables[0].at(0));
    Carry(Burger(), 9);
    StandIn(table);
    game.RunUntil([&] { return table->packageStep == 3; }, 5);
    for (int i = 0; i < 8; ++i) {
        StepAway();
        StandIn(table);
        game.Step(12 + i);
    }
    game.RunFor(6);
    EXPECT_EQ(table->storageItems.size(), 2u);
    EXPECT_EQ(table->IngredientCount(BURGER), 1);

    StandIn(table->GetComponentInChildren<PackageTablePickup>());
    game.RunFor(1);
    EXPECT_EQ(CurPlayer().ItemCount(), 2);
}

// The packing mark lies between the ingredients and the packages, and the ring at the chef's feet on its packages' side
// reaches their spot as well. Wherever on the mark he stands with empty hands, he packs, one stand after another:
// whether packages wait beside the ingredients or not, whichever spot he comes to first, and whether the ingredients
// are there when he comes or are brought while he stands.
TEST_F(Stations, WhereverOnItsMarkTheChefStandsHePacks) {
    const Ref<PackageTable> table = Build(Objects().zonePackageTables[0].at(0));
    const Ref<MeshRenderer> mark = table->sellBoard->GetComponentInChildren<MeshRenderer>(true);
    ASSERT_TRUE(mark && mark->Name() == "Mark");
    const Bounds drawn = mark->WorldBounds();
    const Vec3 middle = drawn.Center(), inside = drawn.Size() / 2.f - Vec3(0.2f);
    std::vector<Vec3> points{middle};
    for (const float x : {-1.f, 1.f})
        for (const float z : {-1.f, 1.f}) points.push_back(middle + Vec3(x * inside.x, 0, z * inside.z));

    const Vec3 packages =
        table->GetComponentInChildren<PackageTablePickup>()->GetComponent<Collider>()->WorldBounds().Center();
    const struct {
        std::string what;
        bool packagesWait, broughtLater, carried;
        // Frames over the packages' spot before, as on a walk in from that side.
        int framesPastThePackages;
    } cases[] = {
        {"", false, false, false, 0},
        {", packages waiting", true, false, false, 0},
        {", the ingredients brought later", false, true, false, 0},
        {", bringing the ingredients, packages waiting", true, false, true, 0},
        {", coming past the packages", true, false, false, 1},
        {", bringing the ingredients past the packages", true, false, true, 3},
    };
    for (const auto& c : cases) {
        for (const Vec3& point : points) {
            const std::string what = fmt::format("at ({:.2f}, {:.2f}){}", point.x, point.z, c.what);
            while (!table->storageItems.empty()) Pools().PushToPool(Transfer::TakeTop(table->storageItems));
            while (table->StackCount(BURGER) > 0) Pools().PushToPool(Transfer::TakeTop(table->foodList[BURGER]));
            if (c.packagesWait) table->SetItemCount(1);
            if (c.carried) Carry(Burger(), 8);
            if (!c.broughtLater && !c.carried) table->SetIngredientCount(BURGER, 8);
            if (c.framesPastThePackages > 0) {
                game.RunUntil([] { return Area::CanReact(); });
                CurPlayer().transform->SetPosition(WithY(packages, 0));
                game.Step(c.framesPastThePackages);
            }
            StandAt(point);
            if (c.broughtLater) {
                game.RunFor(0.5f);
                table->SetIngredientCount(BURGER, 8);
            }
            EXPECT_TRUE(game.Eventually([] { return CurPlayer().thisAnimator->GetBool(AnimHash::Work); }, 2))
                << what << ": he does not pack";
            StepAway();
            while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
        }
    }
}

TEST_F(Stations, OwnPackerStopsAtTheCapacity) {
    const Ref<PackageTable> table = Build(Objects().zonePackageTables[0].at(0), 1);
    const int capacity = static_cast<int>(table->GetMaxValueLevel());
    table->SetItemCount(capacity - 1);
    table->SetIngredientCount(BURGER, 12);
    game.RunFor(30);
    EXPECT_EQ(std::ssize(table->storageItems), capacity);
    EXPECT_EQ(table->IngredientCount(BURGER), 8);
    EXPECT_TRUE(table->maxItemObject->ActiveSelf());
}

TEST_F(Stations, DriveThruCashierGoesOnAfterThePlayerLeavesTheStoringSpotMidway) {
    const Ref<DriveCarCounter> counter = Build(Objects().zoneDriveCarCounters[0].at(0), 1);
    game.RunUntil([&] { return counter->IsGuestReady(); });
    const Ref<Car> car = counter->carList.front();
    const int price = car->foodCount * car->foodPrice + static_cast<int>(counter->GetSellPriceLevel());

    // The cashier waits while the player stores, and must not wait on after the player has gone.
    Carry(counter->itemType, 5);
    StandIn(counter->storage);
    game.RunUntil([&] { return counter->isPlayerStorageEnter; }, 1);
    StepAway();
    ASSERT_GT(CurPlayer().ItemCount(), 0);
    counter->SetItemCount(car->foodCount);

    game.RunUntil([&] { return counter->carList.empty() || counter->carList.front() != car; }, 20);
    game.RunFor(1);
    EXPECT_EQ(Takings(counter->moneyArea), price);
}

TEST_F(Stations, KioskAndTakeOutTableServeTheirOwnLines) {
    Build(Objects().zoneCoffeeMachines[0].at(0));
    const Ref<Kiosk> kiosk = Objects().kiosk = game.Find<Kiosk>();
    const Ref<TakeOutTable> table = Objects().takeOutTable = game.Find<TakeOutTable>();
    table->itemTypes = {Burger()};
    Reveal(kiosk->transform);
    Reveal(table->transform);
    kiosk->SetItemCount(0, 10);
    table->SetIngredientCount(0, 3);

    // A food that the table has no stack for costs it nothing.
    Carry(Helper::GetStageItemType(EFoodType::Type4), 1);
    StandIn(table);
    game.RunFor(2.5f);
    EXPECT_EQ(table->packages.size(), 1u);
    EXPECT_EQ(table->StackCount(BURGER), 1);

    game.RunUntil([&] { return Takings(kiosk->moneyArea) > 0 && Takings(table->moneyArea) > 0; });
    EXPECT_LT(kiosk->StackCount(BURGER), 10);
    EXPECT_TRUE(table->packages.empty());
}

TEST_F(Stations, OrdersArePricedOnceAndInFull) {
    const Ref<Order> order = GameObject::Create("Order")->AddComponent<Order>();
    const int unit = Order::UnitPrice(Game().curStage->customerCoffeeOrder[0].itemPrice);

    Objects().zoneActiveTableCount[0] = 4;
    order->PlaceOrder(OrderCustomerType::Total, ECustomerType::VIP, 0);
    order->PlaceOrder(OrderCustomerType::Total, ECustomerType::VIP, 0);
    EXPECT_GE(order->GetAllFoodOrderCount(), 7);
    EXPECT_EQ(order->foodPrice, 2 * order->GetAllFoodOrderCount() * unit);

    order->Init();
    EXPECT_EQ(order->LoadPlaceOrderData({{BURGER, 30}}, {{BURGER, 70}}, 0), (FoodOrder{{Burger(), 30}}));
    EXPECT_EQ(order->foodPrice, 100 * unit);
}

// A chef who stops short of a station's mark with the camera behind him covers it with his body. Where it lies behind
// his legs and coat, a player takes him to stand on it, and its spot serves him; further off, the mark shows over him
// as it lies on the floor wherever it lies behind him below his head, but nothing of it over his head, which it hid. At
// the machine, the bin, the counter and the till of the first stage and of one worked from the back, whose camera looks
// at its stations from another side.
class MarksPastTheChef : public Play {
protected:
    static constexpr int CAFE_LAVANDE = 4;

    // The stage open for business, without the guide or ad breaks and once the camera has come to rest, with the chef
    // held wherever the test puts him; and the camera.
    const Camera& OpenWithTheChefHeld(int stageId) {
        game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(stageId));
        DISManager::Stop();
        AwaitCalm();
        CurPlayer().thisAgent->SetEnabled(false);
        return *GameCamera().camera;
    }

    // The pixels of the chef's figure above that share of it, from his feet up, that the pictures of a mark drawn over
    // him change by at least `stray` in all.
    static int DrawnOverHim(const Camera& camera, const SeenPastThePlayer& seen, float above, int stray = 60) {
        std::vector<Ref<SpriteRenderer>> shown;
        for (const auto& picture : seen.GetComponentsInChildren<SpriteRenderer>())
            if (picture->IsEnabled()) shown.push_back(picture);
        // Steam stirs between two pictures: only what the mark draws counts.
        if (shown.empty()) return 0;
        const std::vector<Ref<ParticleSystem>> steam = FindObjectsOfType<ParticleSystem>();
        for (const auto& puffs : steam) puffs->SetEnabled(false);
        const Bitmap over = Screen::Capture();
        for (const auto& picture : shown) picture->SetEnabled(false);
        const Bitmap under = Screen::Capture();
        for (const auto& picture : shown) picture->SetEnabled(true);
        for (const auto& puffs : steam) puffs->SetEnabled(true);
        const Rect body = ClearOfThePlayer::PlayerOnScreen(camera);
        int strayed = 0;
        const int top = std::min(static_cast<int>(body.Max().y), over.Height());
        const int right = std::min(static_cast<int>(body.Max().x), over.Width());
        // Clear of the soft rim of what is cut at that line.
        constexpr int RIM = 2;
        for (int y = std::max(static_cast<int>(body.y + body.height * above) + RIM, 0); y < top; ++y)
            for (int x = std::max(static_cast<int>(body.x), 0); x < right; ++x) {
                const Color32 a = over.At(x, y), b = under.At(x, y);
                strayed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= stray;
            }
        return strayed;
    }

    // Of `points` on the screen above the line under his hat, how many show him, and of those how many the pictures
    // of a mark drawn over him change: a faint blue over a white hat changes it by about 40.
    static std::pair<int, int> DrawnOnHisHead(const Camera& camera, const SeenPastThePlayer& seen,
                                              const std::vector<Vec3>& points) {
        constexpr int PLAIN = 30;
        std::vector<Ref<SpriteRenderer>> shown;
        for (const auto& picture : seen.GetComponentsInChildren<SpriteRenderer>())
            if (picture->IsEnabled()) shown.push_back(picture);
        const std::vector<Ref<MeshRenderer>> chef = CurPlayer().GetComponentsInChildren<MeshRenderer>();
        const auto capture = [&](bool marks, bool him) {
            for (const auto& picture : shown) picture->SetEnabled(marks);
            for (const auto& part : chef) part->SetEnabled(him);
            return Screen::Capture();
        };
        const Bitmap over = capture(true, true), under = capture(false, true), floor = capture(false, false);
        capture(true, true);
        const auto differs = [](Color32 a, Color32 b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= PLAIN;
        };
        const Rect body = ClearOfThePlayer::PlayerOnScreen(camera);
        const float head = body.y + body.height * SeenPastThePlayer::BELOW_THE_HAT + 2;
        std::pair<int, int> onHim{0, 0};
        for (const Vec3& point : points) {
            const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
            if (point.y < head || x < 0 || y < 0 || x >= over.Width() || y >= over.Height() ||
                !differs(under.At(x, y), floor.At(x, y)))
                continue;
            ++onHim.first;
            onHim.second += differs(over.At(x, y), under.At(x, y));
        }
        return onHim;
    }

    // How many pixels of his head, above the line under it, or of his figure between those shares of it from his feet
    // up, stand out plainly from what lies behind him: with the mark's pictures drawn over him as they are, and
    // without them.
    static std::pair<int, int> HeadSeen(const Camera& camera, const SeenPastThePlayer& seen,
                                        float from = SeenPastThePlayer::BELOW_THE_HEAD, float to = 1) {
        constexpr int PLAIN = 120;
        std::vector<Ref<SpriteRenderer>> shown;
        for (const auto& picture : seen.GetComponentsInChildren<SpriteRenderer>())
            if (picture->IsEnabled()) shown.push_back(picture);
        const std::vector<Ref<MeshRenderer>> chef = CurPlayer().GetComponentsInChildren<MeshRenderer>();
        const std::vector<Ref<ParticleSystem>> steam = FindObjectsOfType<ParticleSystem>();
        for (const auto& puffs : steam) puffs->SetEnabled(false);
        const auto capture = [&](bool marks, bool him) {
            for (const auto& picture : shown) picture->SetEnabled(marks);
            for (const auto& part : chef) part->SetEnabled(him);
            return Screen::Capture();
        };
        const Bitmap under = capture(true, true), behind = capture(true, false), bare = capture(false, true),
                     floor = capture(false, false);
        capture(true, true);
        for (const auto& puffs : steam) puffs->SetEnabled(true);
        const Rect body = ClearOfThePlayer::PlayerOnScreen(camera);
        const int top = std::min(static_cast<int>(body.y + body.height * to), under.Height());
        const int right = std::min(static_cast<int>(body.Max().x), under.Width());
        const auto differs = [](Color32 a, Color32 b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= PLAIN;
        };
        std::pair<int, int> seenHead{0, 0};
        for (int y = std::max(static_cast<int>(body.y + body.height * from) + 2, 0); y < top; ++y)
            for (int x = std::max(static_cast<int>(body.x), 0); x < right; ++x) {
                seenHead.first += differs(under.At(x, y), behind.At(x, y));
                seenHead.second += differs(bare.At(x, y), floor.At(x, y));
            }
        return seenHead;
    }
};

// A chef who stops short of a mark on the camera's side covers it with his figure: the whole mark shows over him where
// it lies, so that it is plain that he does not stand on it, and over his head see-through, which leaves the head in
// sight. At Café Lavande's till a chef who stood half a metre further off had the whole mark behind his head and hat,
// where nothing of it was drawn over him, and he seemed to stand on it while nothing was sold; with only its rim drawn
// over his head, at the first stage's machine, he seemed to stand in a ring.
TEST_F(MarksPastTheChef, AMarkThatTheChefStopsShortOfShowsWholeOverHimAndSeeThroughOverHisHead) {
    // How far his feet are beyond where the mark's spot lets him go on the camera's side: a little, a quarter of a
    // metre, and where the mark lies behind his head and hat.
    constexpr float SHORT_OF_IT[] = {0.05f, 0.25f, 0.6f};
    // Of the pixels of his head that stand out from what lies behind him, the share that still does under the mark,
    // and of his face's, between the line under his head and the foot of his hat.
    constexpr float HEAD_SEEN = 0.5f, FACE_SEEN = 0.95f;
    // Within this share of the mark's radius, where its picture lies over his head, at least one in so many of those
    // pixels is drawn over: the white picture on it changes a white hat by nothing.
    constexpr float INSIDE = 0.8f, DRAWN_INSIDE = 4;
    // Where the mark reaches so many pixels up behind his head, how many pixels of what shows of it there differ from
    // what lies under them by a plain step, in all: a white edge on a white hat and floor barely did.
    constexpr float REACHES_UP = 12;
    constexpr int PLAIN = 200, PLAINLY_SEEN = 60;
    // The steps in which points of the mark are looked at, in metres, and how far their colour may stray: the shade
    // that falls round him darkens a white tile by up to about 65, where his body differs from it by far more.
    constexpr float STEP = 0.05f;
    constexpr int STRAY = 75;
    // Petit Soleil's floor is white, as is his hat.
    constexpr int PETIT_SOLEIL = 3;
    for (const int stageId : {0, PETIT_SOLEIL, CAFE_LAVANDE}) {
        const Camera& camera = OpenWithTheChefHeld(stageId);
        const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
        const Vec3 across = glm::normalize(WithY(camera.transform->Right(), 0));
        StageObjectLists& objects = Game().Objects();
        const std::pair<const char*, Ref<Component>> stations[] = {{"the machine", objects.zoneCoffeeMachines[0].at(0)},
                                                                   {"the bin", objects.zoneTrashBox[0].at(0)},
                                                                   {"the counter", objects.zoneCounters[0].at(0)}};
        for (const auto& [what, station] : stations) {
            int seen = 0;
            for (const Ref<SeenPastThePlayer>& mark : station->GetComponentsInChildren<SeenPastThePlayer>()) {
                const Vec3 middle = WithY(mark->transform->Position(), 0);
                const float radius = mark->whole->size.x / 2;
                for (const float apart : SHORT_OF_IT) {
                    const Vec3 feet = middle - away * (mark->touch + mark->cameraSide.reach + apart);
                    // Where the furniture stands on the camera's side of the mark, nobody stops there.
                    if (!NavMesh::SamplePosition(feet, 0.05f)) continue;
                    SCOPED_TRACE(Format("stage {0}, {1} at {2} m", stageId, what, apart));
                    CurPlayer().transform->SetPosition(feet);
                    // Facing along the camera's side, as one who passes by: heading onto it, he stands on it there.
                    CurPlayer().transform->SetRotation(LookRotation(across));
                    game.RunFor(1.5f);
                    game.RunUntil(GameDriver::CanSteer);
                    AwaitTheViewAtRest();
                    EXPECT_GT(DrawnOverHim(camera, *mark, 0), 0) << "nothing of the mark is drawn over him";
                    const auto [seenUnder, seenBare] = HeadSeen(camera, *mark);
                    EXPECT_GE(seenUnder, HEAD_SEEN * seenBare)
                        << "the mark hides his head: " << seenUnder << " of " << seenBare << " pixels still show";
                    const auto [faceUnder, faceBare] =
                        HeadSeen(camera, *mark, SeenPastThePlayer::BELOW_THE_HEAD, SeenPastThePlayer::BELOW_THE_HAT);
                    EXPECT_GE(faceUnder, FACE_SEEN * faceBare)
                        << "the mark lies over his face: " << faceUnder << " of " << faceBare << " pixels still show";
                    const Rect figure = ClearOfThePlayer::PlayerOnScreen(camera);
                    // Where the mark reaches up behind his head, what shows of it there stands out plainly from his
                    // hat and the floor, white as they may be. The pixels are those of the view as the rig draws it:
                    // widened to show more of the floor, it draws him and the mark smaller each way.
                    const float headLine = figure.y + figure.height * SeenPastThePlayer::BELOW_THE_HEAD;
                    const float smaller = camera.widening;
                    if (mark->GetComponent<MarkOnTheFloor>()->OnScreen(camera).Max().y >
                        headLine + REACHES_UP / smaller)
                        EXPECT_GE(DrawnOverHim(camera, *mark, SeenPastThePlayer::BELOW_THE_HEAD, PLAIN),
                                  PLAINLY_SEEN / (smaller * smaller))
                            << "the mark is lost behind his head at " << smaller << " times the rig's width";

                    // Where the mark lies behind his head well inside its rim, it is drawn over him there: the mark
                    // is whole, not a ring.
                    std::vector<Vec3> inside;
                    for (float x = -radius; x <= radius; x += STEP)
                        for (float z = -radius; z <= radius; z += STEP)
                            if (x * x + z * z <= INSIDE * INSIDE * radius * radius)
                                inside.push_back(
                                    camera.WorldToScreenPoint(mark->transform->Position() + across * x + away * z));
                    if (const auto [onHim, drawn] = DrawnOnHisHead(camera, *mark, inside); onHim > 0)
                        EXPECT_GE(DRAWN_INSIDE * static_cast<float>(drawn), static_cast<float>(onHim))
                            << "only the mark's rim is drawn over his head: " << drawn << " of " << onHim;

                    const Bitmap over = Screen::Capture();
                    std::vector<Ref<Component>> hidden;
                    for (const auto& part : CurPlayer().GetComponentsInChildren<MeshRenderer>()) hidden.push_back(part);
                    for (const auto& picture : mark->GetComponentsInChildren<SpriteRenderer>())
                        hidden.push_back(picture);
                    for (const Ref<Component>& part : hidden) part->SetEnabled(false);
                    const Bitmap floor = Screen::Capture();
                    for (const Ref<Component>& part : hidden) part->SetEnabled(true);
                    // Where the mark lies over him below his head, well inside its rim.
                    const Rect body = ClearOfThePlayer::PlayerOnScreen(camera);
                    const float head = body.y + body.height * SeenPastThePlayer::BELOW_THE_HEAD;
                    for (float x = -radius; x <= radius; x += STEP)
                        for (float z = -radius; z <= radius; z += STEP) {
                            if (x * x + z * z > (radius - 0.1f) * (radius - 0.1f)) continue;
                            const Vec3 pixel =
                                camera.WorldToScreenPoint(mark->transform->Position() + across * x + away * z);
                            if (!body.Contains(pixel) || pixel.y > head - 2) continue;
                            const Color32 a = over.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
                            const Color32 b = floor.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
                            EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), STRAY)
                                << "he hides the mark at " << pixel.x << "," << pixel.y;
                        }
                    ++seen;
                }
            }
            EXPECT_GT(seen, 0) << "stage " << stageId << ": nowhere to stop short of " << what;
        }
    }
}

// Once the ring at the chef's feet touches a mark on the camera's side, or the mark lies behind his legs, or behind his
// body as he heads onto it, where its spot takes him, the mark's far rim lies behind his body and head: nothing of it
// is drawn over them, where its edge read as a white ring round his head, at Foggy Corner's bin among others, and where
// the whole mark drawn over him said that he stood off a spot that served him. At the mark's middle its edge still
// shows over his legs.
TEST_F(MarksPastTheChef, NothingOfAMarkIsDrawnOverTheChefsBodyOnceHeTouchesIt) {
    constexpr int FOGGY_CORNER = 7;
    constexpr float JUST_OVER = 0.05f;
    for (const int stageId : {0, FOGGY_CORNER}) {
        const Camera& camera = OpenWithTheChefHeld(stageId);
        const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
        StageObjectLists& objects = Game().Objects();
        const std::pair<const char*, Ref<Component>> stations[] = {{"the machine", objects.zoneCoffeeMachines[0].at(0)},
                                                                   {"the bin", objects.zoneTrashBox[0].at(0)},
                                                                   {"the counter", objects.zoneCounters[0].at(0)}};
        for (const auto& [what, station] : stations)
            for (const Ref<SeenPastThePlayer>& seen : station->GetComponentsInChildren<SeenPastThePlayer>()) {
                const Vec3 middle = WithY(seen->transform->Position(), 0);
                // Facing it, as one who walks up to it.
                for (const float apart :
                     {seen->touch, seen->touch + seen->cameraSide.reach, seen->touch + seen->headedFor.reach}) {
                    const Vec3 feet = middle - away * (apart - JUST_OVER);
                    if (!NavMesh::SamplePosition(feet, 0.05f)) continue;
                    SCOPED_TRACE(Format("stage {0}, {1} at {2} m", stageId, what, apart));
                    CurPlayer().transform->SetPosition(feet);
                    CurPlayer().transform->SetRotation(LookRotation(away));
                    game.RunFor(1);
                    EXPECT_EQ(DrawnOverHim(camera, *seen, SeenPastThePlayer::LEGS), 0) << "the mark is drawn over him";
                }

                CurPlayer().transform->SetPosition(middle);
                game.RunFor(0.5f);
                EXPECT_TRUE(seen->edge->IsEnabled()) << "no edge shows over his legs at the middle";
            }
    }
}

// Where a counter is worked from the side away from the camera, the order of the guest at its till stands up over it:
// it keeps off the marks behind it, where the chef puts the food down and sells, and off the stock that he reads
// there, with a low stack and a tall one.
TEST_F(MarksPastTheChef, AGuestsOrderKeepsOffTheCountersMarksAndStock) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(CAFE_LAVANDE));
    DISManager::Stop();
    AwaitCalm();
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    const Ref<HiddenUnderTheHud> order =
        Balloons().zoneCustomerOrderBalloon[0].orderTransform->GetComponent<HiddenUnderTheHud>();
    ASSERT_TRUE(game.Eventually([] { return Balloons().IsActiveCustomerOrderBalloon(0); }, 60));
    const Camera& camera = *GameCamera().camera;
    // In the kitchen behind the counter, clear of its marks, with the counter in the middle of the view.
    CurPlayer().thisAgent->SetEnabled(false);
    const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0));
    CurPlayer().transform->SetPosition(WithY(counter->transform->Position(), 0) + away * 3.5f);
    for (const int stock : {1, 12}) {
        SCOPED_TRACE(Format("{0} in stock", stock));
        counter->SetItemCount(BURGER, stock);
        game.RunFor(1);
        const Rect balloon = order->OnScreen(camera);
        ASSERT_GT(balloon.width, 0) << "the order does not show";
        for (const Ref<MarkOnTheFloor>& mark : counter->GetComponentsInChildren<MarkOnTheFloor>())
            EXPECT_FALSE(balloon.Overlaps(mark->OnScreen(camera))) << "over the mark of " << mark->gameObject->Path();
        for (const Ref<StackInSight>& stack : counter->GetComponentsInChildren<StackInSight>(true))
            EXPECT_FALSE(balloon.Overlaps(stack->OnScreen(camera))) << "over the stock";
    }
}

// An order that stands over a pad's icon and price reads with the price, as "burger 160" over a table's upgrade pad
// beside the queue: it keeps off the pad, as it keeps off the marks.
TEST_F(MarksPastTheChef, AGuestsOrderKeepsOffAPadsPrice) {
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    DISManager::Stop();
    AwaitCalm();
    const Ref<HiddenUnderTheHud> order =
        Balloons().zoneCustomerOrderBalloon[0].orderTransform->GetComponent<HiddenUnderTheHud>();
    ASSERT_TRUE(game.Eventually([] { return Balloons().IsActiveCustomerOrderBalloon(0); }, 60));
    const Camera& camera = *GameCamera().camera;
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(WithY(counter->transform->Position(), 0) +
                                       glm::normalize(WithY(camera.transform->Forward(), 0)) * 3.5f);
    game.RunFor(1);
    Ref<HiddenUnderTheHud> face;
    for (const Ref<HiddenUnderTheHud>& label : FindObjectsOfType<HiddenUnderTheHud>())
        if (label->slides && label->OnScreen(camera).width > 0 && label->GetComponentInParent<PayArea>()) face = label;
    ASSERT_TRUE(face) << "no pad on sale shows";
    // The pad moved along the floor till its face lies under the order.
    const Ray ray = camera.ScreenPointToRay(order->OnScreen(camera).Center());
    const Vec3 under = ray.At((face->transform->Position().y - ray.origin.y) / ray.direction.y);
    const Ref<Transform> pad = face->GetComponentInParent<PayArea>()->transform;
    pad->SetPosition(pad->Position() + WithY(under - face->transform->Position(), 0));
    game.Step();
    ASSERT_TRUE(face->OnScreen(camera).Overlaps(order->OnScreen(camera)));
    game.RunFor(1);
    const Rect balloon = order->OnScreen(camera);
    ASSERT_GT(balloon.width, 0) << "the order does not show";
    EXPECT_FALSE(balloon.Overlaps(face->OnScreen(camera))) << "over the price of " << face->gameObject->Path();
}

// A chef who puts his food down at the counter's mark sees it stand on the worktop apart from him: where the first
// stack stood in front of his hands, as a stack that he carries does, a player took it for still carried and waited.
class CounterStock : public Play, public testing::WithParamInterface<int> {
protected:
    // Half the width and the height of a stack in his hands, in metres.
    static constexpr Vec2 HELD{0.3f, 0.6f};
};

TEST_P(CounterStock, TheFirstStackPutDownStandsClearOfTheChefsHands) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(GetParam()));
    DISManager::Stop();
    AwaitCalm();
    CurPlayer().thisAgent->SetEnabled(false);
    const Camera& camera = *GameCamera().camera;
    const Ref<Counter> counter = Game().Objects().zoneCounters[0].at(0);
    ASSERT_FALSE(counter->itemTypes.empty());
    const ItemType food = counter->itemTypes[0];
    const EFoodType first = Helper::GetEFoodType(food);
    // Of the till's mark, where the guests' line ends, and the one that he puts food down at, the one further from it.
    const Vec3 till = WithY(counter->customerPath.back()->Position(), 0);
    Ref<MarkOnTheFloor> drop;
    for (const Ref<MarkOnTheFloor>& mark : counter->GetComponentsInChildren<MarkOnTheFloor>())
        if (!drop || Distance(WithY(mark->transform->Position(), 0), till) >
                         Distance(WithY(drop->transform->Position(), 0), till))
            drop = mark;
    ASSERT_TRUE(drop);
    EXPECT_TRUE(drop->Holds(Game().curStage->stageGuide->counterToStock.transform->Position(), 0))
        << "the guide leads elsewhere to put food down";
    // On the mark, facing the counter, with four in his hands.
    const Vec3 feet = WithY(drop->transform->Position(), 0);
    CurPlayer().transform->SetPosition(feet);
    CurPlayer().transform->SetRotation(LookRotation(WithY(counter->transform->Forward(), 0)));
    for (int i = 0; i < 4; ++i) CurPlayer().CreateItem(food);
    Game().Objects().ItemCountInit();
    ASSERT_TRUE(game.Eventually([&] { return counter->StackCount(first) == 4 && CurPlayer().getItems.empty(); }, 10));
    game.RunFor(0.5f);
    // Where a stack stands at the least that he holds.
    const Vec3 hands = CurPlayer().itemParent->Position();
    const Vec3 across = camera.transform->Right() * HELD.x;
    HudClearance::ScreenBox held;
    for (const Vec3& corner :
         {hands - across, hands + across, hands + Vec::UP * HELD.y - across, hands + Vec::UP * HELD.y + across})
        held.Add(camera.WorldToScreenPoint(corner));
    HudClearance::ScreenBox stored;
    for (const Ref<Item>& item : counter->foodList.At(first))
        for (const Ref<MeshRenderer>& part : item->GetComponentsInChildren<MeshRenderer>())
            stored.AddCorners(camera, part->WorldBounds().min, part->WorldBounds().max);
    ASSERT_FALSE(stored.IsEmpty()) << "the stack does not show";
    EXPECT_FALSE(stored.ToRect().Overlaps(held.ToRect()))
        << "the stack stands in his hands " << stored.ToRect().x << "," << stored.ToRect().y << " "
        << stored.ToRect().width << "x" << stored.ToRect().height << " held " << held.ToRect().x << ","
        << held.ToRect().y << " " << held.ToRect().width << "x" << held.ToRect().height;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, CounterStock, testing::Range(0, 10),
                         [](const auto& info) { return fmt::format("Stage{}", info.param); });

}  // namespace
