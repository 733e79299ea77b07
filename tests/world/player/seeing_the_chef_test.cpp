// The chef shows wherever he stands, as the pictures on the screen show him: through whatever stands between him and
// the camera, and by the ring at his feet over the pad that he stands on.
#include <fmt/format.h>

#include "content/models/people/person_look.h"
#include "content/models/people/wardrobe.h"
#include "content/world/player.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "features/progression/reward_flight.h"
#include "features/progression/star_level_helper.h"
#include "features/shop/skin/player_skin.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/wallet_set.h"
#include "statics/stage/stage_data.h"
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/custome_currency_effector.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/pad_over_the_player.h"
#include "ui/hud/world/seen_past_the_player.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/dining/table.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/service/counter.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"
#include "world/workers/worker.h"
#include "world/zones/door_create_area.h"
#include "world/zones/table_area.h"

namespace {

// How far two pictures of the same view may differ in a channel at a pixel that they both show alike.
constexpr int SAME = 24;

// A box on the screen, in pixels from its bottom left, as its pictures count them.
struct Box {
    glm::ivec2 low, high;
};

class SeeingTheChef : public Play {
protected:
    explicit SeeingTheChef(glm::ivec2 window = {540, 960}, int workers = 0) {
        game.screenSize = window;
        game.Launch(saves::OpenForBusiness().WithoutGuide().WithWorkers(workers));
        game.RunFor(1);
        CurPlayer().thisAgent->SetEnabled(false);
        // The first picture of a run also makes the drawing's programs, and is no measure of anything.
        (void)Screen::Capture();
    }

    static std::vector<Vec3> Corners(const MeshRenderer& part) {
        const Bounds bounds = part.WorldBounds();
        std::vector<Vec3> corners;
        for (const float x : {bounds.min.x, bounds.max.x})
            for (const float y : {bounds.min.y, bounds.max.y})
                for (const float z : {bounds.min.z, bounds.max.z}) corners.emplace_back(x, y, z);
        return corners;
    }

    static std::vector<Vec3> Corners(const SpriteRenderer& picture) {
        const Transform& place = *picture.transform;
        const Vec3 across = place.Right() * picture.size.x * place.LossyScale().x / 2.0f;
        const Vec3 up = place.Up() * picture.size.y * place.LossyScale().y / 2.0f;
        return {place.Position() - across - up, place.Position() - across + up, place.Position() + across - up,
                place.Position() + across + up};
    }

    static std::vector<Vec3> Corners(const Graphic& drawn) {
        const auto corners = RectOf(drawn)->WorldCorners();
        return {corners.begin(), corners.end()};
    }

    template <typename Renderer>
    static Box BoxOf(const std::vector<Ref<Renderer>>& parts) {
        const Camera& camera = *Camera::Main();
        Vec2 low{1e9f}, high{-1e9f};
        for (const Ref<Renderer>& part : parts)
            for (const Vec3& corner : Corners(*part)) {
                const Vec2 point = camera.WorldToScreenPoint(corner);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        return {{FloorToInt(low.x), FloorToInt(low.y)}, {CeilToInt(high.x), CeilToInt(high.y)}};
    }

    static bool Differs(const Bitmap& a, const Bitmap& b, int x, int y) {
        const Color32 p = a.At(x, y), q = b.At(x, y);
        return std::abs(p.r - q.r) > SAME || std::abs(p.g - q.g) > SAME || std::abs(p.b - q.b) > SAME;
    }

    static int Differing(const Bitmap& a, const Bitmap& b, const Box& box) {
        int count = 0;
        for (int y = std::max(box.low.y, 0); y < std::min(box.high.y, a.Height()); ++y)
            for (int x = std::max(box.low.x, 0); x < std::min(box.high.x, a.Width()); ++x) count += Differs(a, b, x, y);
        return count;
    }

    static void Shown(const Ref<GameObject>& object, bool shown) { object->SetActive(shown); }
    template <class Part>
    static void Shown(const Ref<Part>& part, bool shown) {
        part->SetEnabled(shown);
    }

    // The screen with `covers` shown or not and `seen` drawn or not, his body unless said, and the box of that.
    struct Views {
        Bitmap covered, bare, clear, empty;
        Box seen;
    };
    template <class Cover, class Seen = MeshRenderer>
    Views Pictures(const std::vector<Ref<Cover>>& covers, const std::vector<Ref<Seen>>& seen = Body()) {
        const auto picture = [&](bool covered, bool drawn) {
            for (const Ref<Cover>& cover : covers) Shown(cover, covered);
            for (const Ref<Seen>& part : seen) Shown(part, drawn);
            game.Step();
            return Screen::Capture();
        };
        Views views{picture(true, true), picture(true, false), picture(false, true), picture(false, false),
                    BoxOf(seen)};
        for (const Ref<Cover>& cover : covers) Shown(cover, true);
        for (const Ref<Seen>& part : seen) Shown(part, true);
        return views;
    }

    // Of the pixels that what is seen changes on the screen without the covers, the share at which `holds`.
    template <class Holds>
    static float ShareOfHim(const Views& views, const Holds& holds, int least = 500) {
        const Box& box = views.seen;
        int him = 0, share = 0;
        for (int y = std::max(box.low.y, 0); y < std::min(box.high.y, views.clear.Height()); ++y)
            for (int x = std::max(box.low.x, 0); x < std::min(box.high.x, views.clear.Width()); ++x) {
                if (!Differs(views.clear, views.empty, x, y)) continue;
                ++him;
                share += holds(x, y);
            }
        EXPECT_GT(him, least) << "what is seen is not in the picture";
        return him == 0 ? 0 : static_cast<float>(share) / static_cast<float>(him);
    }

    // The share of him that looks the same with `covers` as without: where he is drawn over them, all of him.
    template <class Cover>
    float AsHimself(const std::vector<Ref<Cover>>& covers) {
        const Views views = Pictures(covers);
        return ShareOfHim(views, [&](int x, int y) { return !Differs(views.covered, views.clear, x, y); });
    }
    float AsHimselfThrough(const Ref<GameObject>& cover) { return AsHimself(std::vector{cover}); }
    float AsHimselfThrough(const std::vector<Ref<GameObject>>& covers) { return AsHimself(covers); }
    // The same for the meshes of what stands before him.
    float AsHimselfPast(const std::vector<Ref<MeshRenderer>>& cover) { return AsHimself(cover); }

    // The share of him that still changes the screen with `covers`: under what hides him, none; under what is faded,
    // where his colours stand out from it.
    float SeenUnder(const std::vector<Ref<GameObject>>& covers) {
        const Views views = Pictures(covers);
        return ShareOfHim(views, [&](int x, int y) { return Differs(views.covered, views.bare, x, y); });
    }

    // The screen with the parts drawn, then without them.
    template <typename Part>
    std::pair<Bitmap, Bitmap> WithAndWithout(const std::vector<Ref<Part>>& parts) {
        game.Step();
        Bitmap drawn = Screen::Capture();
        for (const Ref<Part>& part : parts) part->SetEnabled(false);
        game.Step();
        Bitmap left = Screen::Capture();
        for (const Ref<Part>& part : parts) part->SetEnabled(true);
        return {std::move(drawn), std::move(left)};
    }

    // How many pixels of their box the renderers change on the screen.
    template <typename Renderer>
    int Shown(const std::vector<Ref<Renderer>>& parts) {
        const auto [drawn, left] = WithAndWithout(parts);
        return Differing(drawn, left, BoxOf(parts));
    }

    // Of the pixels that his body changes on the screen without `cover`, the share that it changes with it.
    float ShownPast(const std::vector<Ref<MeshRenderer>>& cover) {
        const int seen = Shown(Body());
        for (const auto& part : cover) part->SetEnabled(false);
        const int whole = Shown(Body());
        for (const auto& part : cover) part->SetEnabled(true);
        EXPECT_GT(whole, 500) << "the chef is not in the picture";
        return whole == 0 ? 0 : static_cast<float>(seen) / static_cast<float>(whole);
    }

    // Of the pixels of him that what flies over the world covers, frozen where it is, the share at which he still
    // shows through it.
    float SeenThroughWhatFliesOverHim(const std::vector<Ref<GameObject>>& flying) {
        Time::SetScale(0);
        const Views views = Pictures(flying);
        Time::SetScale(1);
        int under = 0, seen = 0;
        for (int y = std::max(views.seen.low.y, 0); y < std::min(views.seen.high.y, views.clear.Height()); ++y)
            for (int x = std::max(views.seen.low.x, 0); x < std::min(views.seen.high.x, views.clear.Width()); ++x) {
                if (!Differs(views.clear, views.empty, x, y) || !Differs(views.covered, views.clear, x, y)) continue;
                ++under;
                seen += Differs(views.covered, views.bare, x, y);
            }
        EXPECT_GT(under, 100) << "what flies lies over none of him";
        return under == 0 ? 0 : static_cast<float>(seen) / static_cast<float>(under);
    }

    void PutTheChef(Vec3 where) {
        CurPlayer().transform->SetPosition(WithY(where, 0));
        game.RunFor(1);
    }

    // On the open floor before the machine.
    Vec3 BeforeTheMachine() { return game.Find<CoffeeMachine>()->transform->Position() - Vec3(0, 0, 4); }

    // Along the floor, towards the camera.
    static Vec3 Nearer() { return -Normalized(WithY(Camera::Main()->transform->Forward(), 0)); }

    // The first guest to come in, stopped, for the test to put where it wants him.
    Ref<Customer> AGuestAtRest() {
        game.RunUntil([&] { return !game.FindAll<Customer>().empty(); }, 60);
        const Ref<Customer> guest = game.FindAll<Customer>().front();
        guest->navAgent->SetEnabled(false);
        guest->SetEnabled(false);
        guest->movement->SetEnabled(false);
        return guest;
    }

    static std::vector<Ref<MeshRenderer>> Body() {
        return CurPlayer().modelTransform->gameObject->GetComponentsInChildren<MeshRenderer>();
    }

    static std::vector<Ref<SpriteRenderer>> Ring() {
        return {CurPlayer().transform->Find("FeetRing")->GetComponentInChildren<SpriteRenderer>()};
    }

    // Where the floor under a point lies on the screen.
    static Vec3 FloorUnder(Vec3 point) {
        const Ray ray = Camera::Main()->ScreenPointToRay(Camera::Main()->WorldToScreenPoint(point));
        return ray.At(-ray.origin.y / ray.direction.y);
    }

    // Puts him behind the machine, where the arrow that offers it another type hangs over him on the screen, and shows
    // the arrow with the machine's "MAX" and his own.
    Ref<GameObject> BehindTheMachineUnderItsArrow(float behind) {
        const Ref<CoffeeMachine> machine = game.Find<CoffeeMachine>();
        const Ref<ChangeTypeUI> arrow = machine->GetComponentInChildren<ChangeTypeUI>(true);
        const Vec3 nearer = Nearer();
        while (CurPlayer().ItemCount() < CurPlayer().MaxCount()) CurPlayer().CreateItem(ItemType::Zerazo1);
        PutTheChef(FloorUnder(arrow->transform->Position()) + nearer * behind);
        arrow->gameObject->SetActive(true);
        machine->maxObject->SetActive(true);
        game.RunFor(0.5f);
        return arrow->gameObject;
    }
};

// From the nearest spots behind a machine that he can reach, it would hide a third of him or more; he shows whole.
TEST_F(SeeingTheChef, ThroughAMachineThatStandsBetweenHimAndTheCamera) {
    const auto machine = game.Find<CoffeeMachine>()->gameObject->GetComponentsInChildren<MeshRenderer>();
    const Vec3 middle = game.Find<CoffeeMachine>()->transform->Position();
    const Vec3 away = -Nearer();
    for (const float behind : {1.3f, 1.6f}) {
        PutTheChef(middle + away * behind);
        EXPECT_GT(ShownPast(machine), 0.9f) << behind << " m behind the machine";
    }
}

// Turned away from the camera, as he stands at a till, his own hat leaves his shoulders and back in sight in every
// uniform that he can wear: the camera looks down on him, and a cowboy's or a straw hat's wide brim hid them, so that
// only a hat showed over his legs.
TEST_F(SeeingTheChef, PastTheBrimOfHisOwnHatFromBehind) {
    // A helmet that hugs his neck hides an eighth.
    constexpr float MOST_HIDDEN = 0.15f;
    PutTheChef(BeforeTheMachine());
    CurPlayer().transform->SetRotation(LookRotation(-Nearer()));
    AwaitTheViewAtRest();
    const Ref<MeshRenderer> hat = CurPlayer().playerSkin->playerHatMeshRenderer;
    for (int skin = 0; skin < wardrobe::PLAYER_SKINS; ++skin) {
        CurPlayer().playerSkin->Change(skin);
        game.RunFor(0.2f);
        // Still, so that only the hat tells the pictures apart.
        Time::SetScale(0);
        game.Step();
        const Bitmap worn = Screen::Capture();
        hat->SetEnabled(false);
        std::vector<Ref<MeshRenderer>> bare = Body();
        std::erase(bare, hat);
        const Views views = Pictures(std::vector<Ref<MeshRenderer>>{}, bare);
        hat->SetEnabled(true);
        Time::SetScale(1);
        // Below his shoulders on the screen, where no hat of a fitting size comes.
        const Vec3 shoulders = CurPlayer().transform->Position() + Vec::UP * (HIPS.y + SHOULDER.y);
        const int line = FloorToInt(Camera::Main()->WorldToScreenPoint(shoulders).y);
        int body = 0, hidden = 0;
        for (int y = std::max(views.seen.low.y, 0); y < std::min(line, views.clear.Height()); ++y)
            for (int x = std::max(views.seen.low.x, 0); x < std::min(views.seen.high.x, views.clear.Width()); ++x) {
                if (!Differs(views.clear, views.empty, x, y)) continue;
                ++body;
                hidden += Differs(worn, views.clear, x, y);
            }
        ASSERT_GT(body, 300) << "uniform " << skin << ": his body is not in the picture";
        EXPECT_LE(static_cast<float>(hidden) / static_cast<float>(body), MOST_HIDDEN)
            << "uniform " << skin << ", of " << body << " pixels";
    }
}

// A balloon over him is drawn under him, faded or not, so that he shows as he is; so does the smoke of what is built
// where he stands.
TEST_F(SeeingTheChef, OverABalloonAndTheSmokeOfWhatIsBuiltOnHim) {
    const Vec3 chef = BeforeTheMachine(), nearer = Nearer();
    PutTheChef(chef);
    const int zone = ZONE_COUNT - 1;
    Balloons().ActiveOrderBalloon(chef + nearer * 1.5f, "<sprite=1> 2", 1, zone);
    game.RunFor(0.5f);
    EXPECT_GT(AsHimselfThrough(Balloons().zoneCustomerOrderBalloon.at(zone).orderTransform->gameObject), 0.9f)
        << "under an order";

    const Ref<Transform> smoke = Pools().PopFromPool(ParticleType::BuildEffect, chef);
    game.RunFor(0.2f);
    EXPECT_GT(AsHimselfThrough(smoke->gameObject), 0.8f) << "in the smoke";
}

// The ring shows as much over a pad as over the floor beside it.
TEST_F(SeeingTheChef, ByTheRingAtHisFeetOverThePadThatHeStandsOn) {
    const Ref<TableArea> pad = Game().curStage->stageObjects[0].tableAreas.at(1);
    ASSERT_TRUE(pad->gameObject->ActiveInHierarchy());
    const std::vector ring = Ring();
    PutTheChef(pad->transform->Position() + Vec3(4, 0, 0));
    const int onTheFloor = Shown(ring);
    PutTheChef(pad->transform->Position());
    const int onThePad = Shown(ring);
    ASSERT_GT(onTheFloor, 300) << "the ring is not in the picture";
    EXPECT_GT(static_cast<float>(onThePad) / static_cast<float>(onTheFloor), 0.8f);
}

// The arrow that offers another type hangs high over its facility, and the chef who comes up behind it stands where it
// lies on the screen: the ring at his feet shows over it.
TEST_F(SeeingTheChef, ByTheRingAtHisFeetUnderTheArrowThatOffersAnotherType) {
    const Ref<ChangeTypeUI> arrow = game.Find<CoffeeMachine>()->GetComponentInChildren<ChangeTypeUI>(true);
    ASSERT_TRUE(arrow);
    PutTheChef(FloorUnder(arrow->transform->Position()));
    const int alone = Shown(Ring());
    arrow->gameObject->SetActive(true);
    game.RunFor(1);
    const int underTheArrow = Shown(Ring());
    ASSERT_GT(alone, 300) << "the ring is not in the picture";
    EXPECT_GT(static_cast<float>(underTheArrow) / static_cast<float>(alone), 0.9f);
}

// What he holds before him, facing the camera, is not cover that he shows through: where it stands in front of his
// body, it is drawn as it is, with no silhouette of him over it.
TEST_F(SeeingTheChef, NotThroughWhatHeHolds) {
    for (int i = 0; i < 4; ++i) CurPlayer().CreateItem(ItemType::Zerazo1);
    PutTheChef(BeforeTheMachine());
    CurPlayer().transform->SetRotation(LookRotation(Nearer()));
    game.RunFor(0.5f);
    std::vector<Ref<MeshRenderer>> held;
    for (const Ref<Item>& item : CurPlayer().getItems)
        for (const Ref<MeshRenderer>& part : item->GetComponentsInChildren<MeshRenderer>()) held.push_back(part);
    ASSERT_FALSE(held.empty());

    game.Step();
    const Bitmap drawn = Screen::Capture();
    const auto without = [&](const auto& parts) {
        for (const auto& part : parts) part->SetEnabled(false);
        game.Step();
        const Bitmap picture = Screen::Capture();
        for (const auto& part : parts) part->SetEnabled(true);
        return picture;
    };
    const Bitmap noBody = without(Body()), nothingHeld = without(held);
    const Box box = BoxOf(held);
    const auto differs = [&](const Bitmap& other, int x, int y) {
        const Color32 p = drawn.At(x, y), q = other.At(x, y);
        return std::abs(p.r - q.r) > SAME || std::abs(p.g - q.g) > SAME || std::abs(p.b - q.b) > SAME;
    };
    int items = 0, throughThem = 0;
    for (int y = std::max(box.low.y, 0); y < std::min(box.high.y, drawn.Height()); ++y)
        for (int x = std::max(box.low.x, 0); x < std::min(box.high.x, drawn.Width()); ++x) {
            if (!differs(nothingHeld, x, y)) continue;
            ++items;
            throughThem += differs(noBody, x, y);
        }
    ASSERT_GT(items, 300) << "what he holds is not in the picture";
    // Only at their rims, which blend with what lies behind them.
    EXPECT_LT(static_cast<float>(throughThem) / static_cast<float>(items), 0.25f);
}

// A stack that he holds out towards the camera stands no higher than the foot of his face on the screen, whatever it
// is of and however he turns it to the camera: as tall as his hat, it hid his face.
TEST_F(SeeingTheChef, WithHisFaceOverWhatHeHoldsBeforeHim) {
    PutTheChef(BeforeTheMachine());
    const Vec3 nearer = Nearer();
    for (const ItemType type : {ItemType::Zerazo1, ItemType::EmptyCup, ItemType::Package1}) {
        for (int i = 0; i < 8; ++i) CurPlayer().CreateItem(type);
        std::vector<Ref<MeshRenderer>> held;
        for (const Ref<Item>& item : CurPlayer().getItems)
            for (const Ref<MeshRenderer>& part : item->GetComponentsInChildren<MeshRenderer>()) held.push_back(part);
        for (const float turned : {-40.f, 0.f, 40.f}) {
            CurPlayer().transform->SetRotation(LookRotation(Euler(0, turned, 0) * nearer));
            game.RunFor(0.5f);
            Views views = Pictures(held);
            views.seen.low.y = FloorToInt(Camera::Main()->WorldToScreenPoint(CurPlayer().head->Position()).y);
            const float face =
                ShareOfHim(views, [&](int x, int y) { return !Differs(views.covered, views.clear, x, y); }, 100);
            EXPECT_GT(face, 0.9f) << EnumName(type) << " turned " << turned << " degrees from the camera";
        }
        for (const Ref<Item>& item : CurPlayer().getItems) item->gameObject->SetActive(false);
        while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
    }
}

// Walking on with the stack held out towards the camera, he shows as many of it from frame to frame: at the foot of
// his face, the top item went and came with each of his steps.
TEST_F(Play, WhatHeHoldsBeforeHisFaceKeepsStillAsHeWalks) {
    constexpr int FRAMES = 90, MOST_CHANGES = 2;
    game.Launch(saves::OpenForBusiness().WithoutGuide());
    game.RunFor(1);
    for (int i = 0; i < 8; ++i) CurPlayer().CreateItem(ItemType::Zerazo1);
    game.RunFor(0.5f);
    const auto shown = [] {
        return std::ranges::count_if(CurPlayer().getItems,
                                     [](const Ref<Item>& item) { return item->transform->LossyScale().x > 0.01f; });
    };
    const Vec3 start = CurPlayer().transform->Position();
    InputFeed::KeyDown(Key::S);
    int changes = 0;
    auto last = shown();
    for (int frame = 0; frame < FRAMES; ++frame) {
        game.Step();
        changes += shown() != last;
        last = shown();
    }
    InputFeed::KeyUp(Key::S);
    EXPECT_GT(Distance(CurPlayer().transform->Position(), start), 2) << "he did not walk on";
    EXPECT_LE(changes, MOST_CHANGES) << "of " << FRAMES << " frames";
    // Turned away from the camera, it stands as tall as ever once more.
    InputFeed::KeyDown(Key::W);
    game.RunFor(0.3f);
    InputFeed::KeyUp(Key::W);
    game.RunFor(1);
    EXPECT_EQ(shown(), Player::ShownCarried(*CurPlayer().getItems.front(), Player::SHOWN_CARRIED_HEIGHT));
}

// How many he carries shows just over his hat whichever way he faces: over a stack held out towards the camera it lay
// over his face. His "MAX" stands over it, clear of it: beside it, it hid its last figure, and under it, lifted the
// count far over his head.
TEST_F(SeeingTheChef, UnderTheCountOfWhatHeCarriesWhicheverWayHeFaces) {
    const Vec3 nearer = Nearer();
    PutTheChef(BeforeTheMachine());
    for (int i = 0; i < 20; ++i) CurPlayer().CreateItem(ItemType::Zerazo1);
    const Ref<GameObject> count = CurPlayer().carriedCount->gameObject, max = Game().playerMaxObject;
    const auto apart = [](const Box& a, const Box& b) {
        return a.high.x <= b.low.x || b.high.x <= a.low.x || a.high.y <= b.low.y || b.high.y <= a.low.y;
    };
    for (const Vec3& facing : {nearer, Vec3(nearer.z, 0, -nearer.x), -nearer, Vec3(-nearer.z, 0, nearer.x)}) {
        CurPlayer().transform->SetRotation(LookRotation(facing));
        game.RunFor(0.5f);
        ASSERT_TRUE(count->ActiveInHierarchy() && max->ActiveInHierarchy()) << "20 are not counted, or not full";
        EXPECT_GT(AsHimselfThrough(count), 0.9f) << "facing " << facing.x << "," << facing.z;
        game.Step();
        const Box figures = BoxOf(count->GetComponentsInChildren<Graphic>()), hat = BoxOf(Body()),
                  sign = BoxOf(max->GetComponentsInChildren<Graphic>());
        const float over = static_cast<float>(figures.low.y - hat.high.y) / (figures.high.y - figures.low.y);
        EXPECT_TRUE(over > -1 && over < 1)
            << "the count stands " << over << " of its heights over his hat, facing " << facing.x << "," << facing.z;
        EXPECT_TRUE(apart(figures, sign)) << "the count lies under the MAX, facing " << facing.x << "," << facing.z;
        EXPECT_GE(sign.low.y, figures.high.y - 1) << "the MAX is not over the count";
    }
    // Under a full machine's "MAX" that hangs where it would stand, beside him, it gives way.
    const Ref<GameObject> machines = game.Find<CoffeeMachine>()->maxObject;
    const auto centre = [](const Box& box) { return Vec2(box.low + box.high) / 2.f; };
    for (int pass = 0; pass < 3; ++pass) {
        machines->SetActive(false);
        game.Step();
        const Vec2 at = centre(BoxOf(count->GetComponentsInChildren<Graphic>()));
        machines->SetActive(true);
        game.Step();
        const Vec2 feet = Camera::Main()->WorldToScreenPoint(CurPlayer().transform->Position());
        const Ray ray =
            Camera::Main()->ScreenPointToRay(feet + centre(BoxOf(machines->GetComponentsInChildren<Graphic>())) - at);
        PutTheChef(ray.At(-ray.origin.y / ray.direction.y));
    }
    game.RunFor(0.5f);
    const Ref<ClearOfThePlayer> clear = count->GetComponentInChildren<ClearOfThePlayer>();
    EXPECT_TRUE(
        apart(BoxOf(count->GetComponentsInChildren<Graphic>()), BoxOf(machines->GetComponentsInChildren<Graphic>())) ||
        clear->Alpha() < 0.5f)
        << "the count reads under the machine's MAX";
}

// His "MAX" where a full machine's hangs on the screen, or a third of its width aside, gives way to it, or it to
// him: both whole, they would read as "MAXMAX" over his head.
TEST_F(SeeingTheChef, HisMaxUnderAMachinesMaxReadsAsOne) {
    PutTheChef(BeforeTheMachine());
    while (CurPlayer().ItemCount() < CurPlayer().MaxCount()) CurPlayer().CreateItem(ItemType::Zerazo1);
    const Ref<GameObject> his = Game().playerMaxObject, machines = game.Find<CoffeeMachine>()->maxObject;
    machines->SetActive(true);
    const auto centre = [](const Box& box) { return Vec2(box.low + box.high) / 2.f; };
    // His sign's middle over the machine's, then a third of its width to either side.
    for (const float aside : {0.f, -0.33f, 0.33f}) {
        for (int pass = 0; pass < 3; ++pass) {
            game.RunFor(0.3f);
            const Box sign = BoxOf(his->GetComponentsInChildren<Graphic>());
            const Vec2 off = centre(BoxOf(machines->GetComponentsInChildren<Graphic>())) - centre(sign) +
                             Vec2(aside * static_cast<float>(sign.high.x - sign.low.x), 0);
            const Vec2 feet = Camera::Main()->WorldToScreenPoint(CurPlayer().transform->Position());
            const Ray ray = Camera::Main()->ScreenPointToRay(feet + off);
            PutTheChef(ray.At(-ray.origin.y / ray.direction.y));
        }
        game.RunFor(0.5f);
        ASSERT_TRUE(his->ActiveInHierarchy()) << "he is not full";
        const float alphas[] = {his->GetComponent<ClearOfThePlayer>()->Alpha(),
                                machines->GetComponent<ClearOfThePlayer>()->Alpha()};
        EXPECT_LT(std::min(alphas[0], alphas[1]), 0.2f) << aside << " of its width aside";
        EXPECT_GT(std::max(alphas[0], alphas[1]), 0.9f) << aside << " of its width aside";
    }
}

// A tall stack is drawn no higher than his hat, standing or walking with it bent, so that what stands beyond him shows
// over it, and says how many he carries; a short one is drawn whole, with no figure.
TEST_F(SeeingTheChef, PastWhatHeCarriesWhichSaysHowManyWhenTallerThanIsDrawn) {
    const auto topOf = [](const std::vector<Ref<MeshRenderer>>& parts) {
        float top = 0;
        for (const Ref<MeshRenderer>& part : parts) {
            const Bounds bounds = part->WorldBounds();
            if (part->IsEnabled() && bounds.Size() != Vec3(0)) top = std::max(top, bounds.max.y);
        }
        return top;
    };
    const float hat = topOf(Body());
    const auto check = [&](const std::string& what) {
        std::vector<Ref<MeshRenderer>> held;
        int drawn = 0;
        for (const Ref<Item>& item : CurPlayer().getItems) {
            const auto parts = item->GetComponentsInChildren<MeshRenderer>();
            held.insert(held.end(), parts.begin(), parts.end());
            drawn += item->transform->LossyScale().y > 0;
        }
        EXPECT_LT(topOf(held), hat + 0.1f) << what << " stand over his hat";
        const Ref<TextLabel> figure = CurPlayer().carriedCountText;
        if (drawn == CurPlayer().ItemCount()) {
            EXPECT_FALSE(figure->gameObject->ActiveInHierarchy()) << what << " are all drawn, and counted";
        } else {
            EXPECT_TRUE(figure->gameObject->ActiveInHierarchy()) << what << " are not counted";
            EXPECT_EQ(figure->Text(), std::to_string(CurPlayer().ItemCount())) << what;
            EXPECT_GT(figure->transform->Position().y, topOf(held)) << what << ": the figure is not over them";
        }
    };
    CurPlayer().thisAgent->SetEnabled(true);
    for (const ItemType type : {ItemType::Zerazo1, ItemType::EmptyCup, ItemType::Package1})
        for (const int count : {2, 20}) {
            for (int i = 0; i < count; ++i) CurPlayer().CreateItem(type);
            game.RunFor(0.5f);
            const std::string what = fmt::format("{} of {}", count, EnumName(type));
            check(what);
            InputFeed::KeyDown(Key::D);
            game.RunFor(0.5f);
            check(what + ", walking,");
            InputFeed::KeyUp(Key::D);
            game.RunFor(0.5f);
            while (CurPlayer().ItemCount() > 0) CurPlayer().RemoveItemReposition();
        }
}

// Behind a machine he is drawn as an outline in violet, which under the purple "Change style" and the button over it
// did not show: they give way to him, as they do where he stands in front of it. The machine's "MAX", which moves off
// the arrow as it shows and hides, is left out here, and judged with it in the wide window.
TEST_F(SeeingTheChef, UnderTheArrowThatOffersAnotherTypeBehindTheMachine) {
    for (const float behind : {1.0f, 2.0f}) {
        const Ref<GameObject> arrow = BehindTheMachineUnderItsArrow(behind);
        game.Find<CoffeeMachine>()->maxObject->SetActive(false);
        game.RunFor(0.5f);
        EXPECT_GT(AsHimselfThrough(arrow), 0.9f) << behind << " m below the arrow";
    }
}

// Where several labels stack over him, a guest's order over the arrow that offers the machine another type, the
// machine's "MAX" and his own count and "MAX", he still shows as he is: faded three deep over him, they would hide his
// face, so they are drawn under him.
TEST_F(SeeingTheChef, UnderLabelsStackedOverHim) {
    for (const float behind : {1.0f, 2.0f}) {
        const Ref<GameObject> arrow = BehindTheMachineUnderItsArrow(behind);
        const int zone = ZONE_COUNT - 1;
        Balloons().ActiveOrderBalloon(CurPlayer().transform->Position() + Nearer() * 1.5f, "<sprite=1> 2", 1, zone);
        game.RunFor(0.5f);
        const std::vector<Ref<GameObject>> stacked{
            arrow, game.Find<CoffeeMachine>()->maxObject, CurPlayer().carriedCount->gameObject, Game().playerMaxObject,
            Balloons().zoneCustomerOrderBalloon.at(zone).orderTransform->gameObject};
        EXPECT_GT(AsHimselfThrough(stacked), 0.9f) << behind << " m below the arrow";
    }
}

// A guest who sits at a table between him and the camera is drawn round him, as one who stands.
TEST_F(SeeingTheChef, ThroughAGuestWhoSitsInFrontOfHim) {
    const Ref<Customer> guest = AGuestAtRest();
    const Ref<Table> table = Game().Objects().zoneTables[0].at(0);
    const Vec3 nearer = Nearer();
    const auto nearness = [&](const Chair& chair) { return glm::dot(chair.chairTargetTransform->Position(), nearer); };
    guest->targetTable = table;
    guest->chairIndex = static_cast<int>(std::ranges::max_element(table->chairs, {}, nearness) - table->chairs.begin());
    guest->Sit();
    game.RunFor(1);
    const Vec3 seat = WithY(guest->transform->Position(), 0);
    for (const float behind : {0.3f, 1.0f}) {
        PutTheChef(seat - nearer * behind);
        AwaitTheViewAtRest();
        EXPECT_GT(AsHimselfPast(guest->gameObject->GetComponentsInChildren<MeshRenderer>()), 0.9f)
            << behind << " m behind the guest";
    }
}

// The entrance's leaves, which swing open for him, are drawn round him as he goes through the doorway, anywhere across
// it: one that stood open between him and the camera left a faint silhouette of him.
TEST_F(SeeingTheChef, PastTheLeavesOfTheDoorThatHeGoesThrough) {
    const Ref<Transform> door = Game().Objects().zoneDoorCreateAreas[0].at(0)->door->transform;
    std::vector<Ref<MeshRenderer>> leaves;
    for (const Ref<MeshRenderer>& part : door->gameObject->GetComponentsInChildren<MeshRenderer>())
        if (part->Name() == "Leaf") leaves.push_back(part);
    ASSERT_EQ(leaves.size(), 2);
    for (const float through : {-0.3f, 0.f, 0.3f})
        for (const float across : {-0.4f, 0.f, 0.4f}) {
            PutTheChef(door->Position() + door->Forward() * through + door->Right() * across);
            EXPECT_GT(AsHimselfPast(leaves), 0.9f) << through << " m through the doorway, " << across << " m across";
        }
}

// A chef who stops short of a pad on the camera's side has its outline drawn over him, so that he plainly stands off
// it, while its price and picture, which would lie over his body and hat, stand aside of him, or go under him where
// they cannot: faded over him, they still hid his hat. They keep their colours, for a pad faded as he came up to it
// looked as if he could not pay it.
TEST_F(SeeingTheChef, UnderThePriceOfAPadThatHeStopsShortOf) {
    const Ref<TableArea> area = Game().curStage->stageObjects[0].tableAreas.at(1);
    const Ref<PadOverThePlayer> pad = area->GetComponentInChildren<PadOverThePlayer>();
    ASSERT_TRUE(pad && pad->face);
    const auto alphas = [&] {
        std::vector<float> seen;
        for (const Ref<SpriteRenderer>& picture : pad->face->GetComponentsInChildren<SpriteRenderer>())
            seen.push_back(picture->color.a);
        for (const Ref<Canvas>& canvas : pad->face->GetComponentsInChildren<Canvas>())
            seen.push_back(canvas->GetComponent<CanvasGroup>() ? canvas->GetComponent<CanvasGroup>()->alpha : 1);
        return seen;
    };
    const std::vector<float> whole = alphas();
    const Vec3 nearer = Nearer();
    // Where its face lies over most of him above his legs.
    float most = 0, shortBy = 0;
    for (float off = 1; off < 4; off += 0.25f) {
        PutTheChef(pad->transform->Position() + nearer * off);
        // Where it lies in its own place.
        const Rect shown = pad->face->OnScreen(*Camera::Main()),
                   face = {shown.x - pad->Aside().x, shown.y - pad->Aside().y, shown.width, shown.height},
                   figure = ClearOfThePlayer::PlayerOnScreen(*Camera::Main());
        const Vec2 low = glm::max(face.Min(), figure.Min() + Vec2(0, figure.height * SeenPastThePlayer::LEGS)),
                   high = glm::min(face.Max(), figure.Max());
        const float over = glm::max(high.x - low.x, 0.f) * glm::max(high.y - low.y, 0.f);
        if (pad->IsOverThePlayer() && over > most) std::tie(most, shortBy) = std::pair(over, off);
    }
    ASSERT_GT(most, 0) << "the pad's price never lies over him";
    PutTheChef(pad->transform->Position() + nearer * shortBy);
    EXPECT_GT(AsHimselfThrough(pad->face->gameObject), 0.95f) << shortBy << " m short of its middle";
    EXPECT_EQ(alphas(), whole) << "its face faded";
}

// On a pad that takes his money, nothing of it is drawn over him, wherever on it he stands, its near rim and corners
// too: its face is drawn over him only while he stops short of it, and over him it would lie across his body all
// through the payment.
TEST_F(SeeingTheChef, OverThePadThatTakesHisMoney) {
    const Ref<TableArea> area = Game().curStage->stageObjects[0].tableAreas.at(1);
    const Ref<PadOverThePlayer> pad = area->GetComponentInChildren<PadOverThePlayer>();
    ASSERT_TRUE(pad && pad->face && pad->tile);
    const Vec3 middle = WithY(pad->tile->transform->Position(), 0), nearer = Nearer();
    const float rim = std::max(pad->tile->extent.x, pad->tile->extent.y);
    CurPlayer().thisAgent->SetEnabled(true);
    const Vec3 aside = glm::cross(nearer, Vec::UP);
    int paid = 0;
    // Straight on from the camera's side, and onto its near corners.
    for (const Vec3& from : {nearer, Normalized(nearer + aside), Normalized(nearer - aside)})
        for (const float off : {rim + 0.5f, rim + 0.25f, rim, rim * 0.5f}) {
            SCOPED_TRACE(fmt::format("{} m short of its middle, from ({:.2f}, {:.2f})", off, from.x, from.z));
            game.WalkTo(middle + from * (rim + 3));
            Game().Wallets().SetMoney(area->RemainingCount() * Game().CurStageData()->money_unit / 6);
            game.WalkTo(middle + from * off);
            game.RunFor(0.3f);
            if (!area->HoldsPlayer()) continue;
            const Rect face = pad->face->OnScreen(*Camera::Main()),
                       him = ClearOfThePlayer::PlayerOnScreen(*Camera::Main());
            if (!face.Overlaps(him)) continue;
            ASSERT_TRUE(area->IsTaking()) << "the pad takes nothing";
            ++paid;
            Time::SetScale(0);
            EXPECT_GT(AsHimselfThrough(pad->face->gameObject), 0.95f);
            Time::SetScale(1);
        }
    EXPECT_GT(paid, 0) << "he never paid with its face over him";
}

// Stopped a little short of a pad on the camera's side, he hid its price with his body ("Expand 31?"): the pad's face
// stands aside of him, within the pad, and its price reads whole beside his figure, from straight on and towards
// either near corner; once he steps off, it is back in its place.
TEST_F(SeeingTheChef, BesideThePriceOfAPadThatHeStopsShortOf) {
    constexpr float STEP = 0.1f;
    const Ref<TableArea> area = Game().curStage->stageObjects[0].tableAreas.at(1);
    const Ref<PadOverThePlayer> pad = area->GetComponentInChildren<PadOverThePlayer>();
    ASSERT_TRUE(pad && pad->face && pad->tile && area->priceText);
    const Ref<Canvas> price = area->priceText->gameObject->GetComponent<Canvas>();
    const Vec3 middle = WithY(pad->tile->transform->Position(), 0), nearer = Nearer();
    const float rim = glm::length(Vec2(pad->tile->extent));
    const Vec3 aside = glm::cross(nearer, Vec::UP);
    const auto onScreen = [&] {
        HudClearance::ScreenBox box;
        for (const Vec3& corner : RectOf(price)->WorldCorners()) box.Add(Camera::Main()->WorldToScreenPoint(corner));
        return Rect::FromMinMax(box.low, box.high);
    };
    int stoodShort = 0;
    for (const float across : {0.f, 0.3f, -0.3f, 0.6f, -0.6f})
        for (float off = rim * 0.5f; off < rim + 2; off += STEP) {
            const Vec3 feet = middle + aside * across * rim + nearer * off;
            SCOPED_TRACE(fmt::format("at ({:.2f}, {:.2f})", feet.x, feet.z));
            PutTheChef(feet);
            if (area->HoldsPlayer() || !pad->IsOverThePlayer()) continue;
            ++stoodShort;
            const Rect figure = ClearOfThePlayer::PlayerOnScreen(*Camera::Main());
            const Rect him =
                Rect::FromMinMax(figure.Min() + Vec2(0, figure.height * SeenPastThePlayer::LEGS), figure.Max());
            EXPECT_TRUE(price->IsEnabled() && price->gameObject->ActiveInHierarchy()) << "the price is hidden";
            EXPECT_FALSE(onScreen().Overlaps(him)) << "his figure hides the price";
        }
    EXPECT_GT(stoodShort, 4) << "he never stopped short of it";
    PutTheChef(middle + nearer * (rim + 4));
    EXPECT_EQ(pad->Aside(), Vec2(0)) << "it stands aside with him well off it";
}

// The bills that a pad takes fly up behind him, wherever on it he stands: rising from his chest, they crossed his face
// all through a payment.
TEST_F(SeeingTheChef, PastTheBillsThatFlyFromHimToAPad) {
    const Ref<TableArea> pad = Game().curStage->stageObjects[0].tableAreas.at(1);
    const Vec3 middle = WithY(pad->createCollider->WorldBounds().Center(), 0), nearer = Nearer();
    const Vec3 aside = glm::cross(nearer, Vec::UP);
    CurPlayer().thisAgent->SetEnabled(true);
    int seen = 0, before = 0;
    std::string first;
    // Where he stands on it, off its middle, and from where he comes onto it.
    for (const auto& [off, from] : std::vector<std::pair<Vec3, Vec3>>{{Vec3(0), nearer * 3.f},
                                                                      {nearer * 0.6f, nearer * 3.f},
                                                                      {-nearer * 0.6f, -nearer * 3.f},
                                                                      {aside * 0.6f, aside * 3.f}}) {
        const Vec3 spot = middle + off;
        game.WalkTo(middle + from);
        Game().Wallets().SetMoney(pad->RemainingCount() * Game().CurStageData()->money_unit / 6);
        game.WalkTo(spot);
        for (int frame = 0; frame < 90; ++frame) {
            game.Step();
            const Vec3 feet = CurPlayer().transform->Position();
            const Rect figure = ClearOfThePlayer::PlayerOnScreen(*Camera::Main());
            for (const Ref<Item>& bill : game.FindAll<Item>()) {
                if (bill->itemType != ItemType::Money || !bill->HasActiveParabola()) continue;
                const Vec3 at = bill->transform->Position();
                if (!figure.Contains(Vec2(Camera::Main()->WorldToScreenPoint(at)))) continue;
                ++seen;
                if (glm::dot(WithY(at - feet, 0), -nearer) > PLAYER_BODY_RADIUS || before++ > 0) continue;
                first = fmt::format("a bill at ({:.2f}, {:.2f}, {:.2f}) flies before him at ({:.2f}, {:.2f})", at.x,
                                    at.y, at.z, feet.x, feet.z);
            }
        }
        ASSERT_LT(pad->RemainingCount(), pad->TotalCount()) << "the pad took nothing";
    }
    EXPECT_GT(seen, 0) << "no bill flew over him";
    EXPECT_EQ(before, 0) << "of " << seen << "; the first: " << first;
}

// The bills of a reward, which fly from its button at the foot of the screen to the money counter, fade while they pass
// over him: they hid him for a second or two.
TEST_F(SeeingTheChef, PastTheBillsThatFlyToTheMoneyCounter) {
    PutTheChef(BeforeTheMachine());
    const Rect figure = ClearOfThePlayer::PlayerOnScreen(*Camera::Main());
    const Ref<Transform> button = GameObject::Create("ClaimButton")->transform;
    button->SetPosition({figure.Center().x, static_cast<float>(Screen::Size().y) * 0.12f, 0});
    RewardFlight::Play(ERewardType::Money, RewardFlight::MOST_ICONS, button);
    // Stopped where several of them lie over him.
    std::vector<Ref<GameObject>> overHim;
    for (int frame = 0; frame < 120 && overHim.size() < 3; ++frame) {
        game.Step();
        overHim.clear();
        for (const Ref<CurrencyParticle>& bill : Hud().moneyEffector->Particles()) {
            const auto corners = bill->rectTransform->WorldCorners();
            if (bill->isUsed && Rect::FromMinMax(corners[0], corners[2]).Overlaps(figure))
                overHim.push_back(bill->gameObject);
        }
    }
    ASSERT_GE(overHim.size(), 3) << "the bills never flew over him";
    EXPECT_GT(SeenThroughWhatFliesOverHim(overHim), 0.8f);
}

// The stars that a build earns burst out round him before they fly to the star bar, and fade where they lie over him:
// bursting over his body, they hid him for a second after each new facility.
TEST_F(SeeingTheChef, PastTheStarsThatABuildEarns) {
    PutTheChef(BeforeTheMachine());
    const Rect figure = ClearOfThePlayer::PlayerOnScreen(*Camera::Main());
    constexpr int STARS = 6;
    StarLevelHelper::AcquireExp(STARS, CurPlayer().transform->Position());
    std::vector<Ref<GameObject>> overHim;
    std::vector<Ref<Transform>> stars;
    for (int frame = 0; frame < 60 && overHim.size() < 2; ++frame) {
        game.Step();
        overHim.clear();
        stars.clear();
        for (const Ref<Image>& star : game.FindAll<Image>()) {
            if (star->Name() != "Star" || !star->gameObject->ActiveInHierarchy()) continue;
            stars.push_back(star->transform);
            const auto corners = RectOf(star)->WorldCorners();
            // Once they have burst out to their full size.
            if (star->transform->LocalScale().x >= 1 && Rect::FromMinMax(corners[0], corners[2]).Overlaps(figure))
                overHim.push_back(star->gameObject);
        }
    }
    ASSERT_GE(overHim.size(), 2) << "no stars burst out over him";
    // Their flight runs on the clock of the interface, which the pictures' frames would move on.
    for (const Ref<Transform>& star : stars) Tweens::Kill(star);
    EXPECT_GT(SeenThroughWhatFliesOverHim(overHim), 0.8f);
}

// What a pile of money is worth, written on the floor before it, is read past a guest or a chair that stands before it
// on the screen, as a pad's price is.
TEST_F(SeeingTheChef, APilesWorthPastAGuestOrAChairBeforeIt) {
    const Ref<Table> table = Game().Objects().zoneTables[0].at(0);
    table->moneyArea->SetMoneyCount(40);
    game.RunFor(0.5f);
    const Ref<TextLabel> worth = table->moneyArea->worthText;
    ASSERT_TRUE(worth->gameObject->ActiveInHierarchy());
    const Box drawn = BoxOf(std::vector{worth});
    const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(drawn.low + drawn.high) / 2.f);
    const Vec3 label = ray.At(-ray.origin.y / ray.direction.y), nearer = Nearer();
    const std::pair<std::string_view, Ref<Transform>> covers[] = {{"a guest", AGuestAtRest()->transform},
                                                                  {"a chair", table->chairs.at(0).chairTransform}};
    for (const auto& [what, cover] : covers) {
        const Vec3 was = cover->Position();
        cover->SetPosition(label + nearer * 0.5f);
        game.RunFor(0.2f);
        const Views views = Pictures(cover->gameObject->GetComponentsInChildren<MeshRenderer>(), std::vector{worth});
        const auto unchanged = [&](int x, int y) { return !Differs(views.covered, views.clear, x, y); };
        EXPECT_GT(ShareOfHim(views, unchanged, 50), 0.9f) << "behind " << what;
        cover->SetPosition(was);
    }
}

// What is written on the floor at his back, a pile's worth or the lock and star level of a pad that is not for sale
// yet, is drawn under him and fades as the labels that stand up do: whole, it read as written on him.
TEST_F(SeeingTheChef, PastWhatIsWrittenOnTheFloorAtHisBack) {
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    pile->SetMoneyCount(40);
    // Left where it is, as he walks past it.
    pile->boxCollider->SetEnabled(false);
    const Ref<DistrictArea> district = Game().curStage->districtController->districtAreas.at(0);
    district->gameObject->SetActive(true);
    district->Active();
    district->Set(Game().CurInstanceData().stageStarLevel + 1, false);
    game.RunFor(0.5f);
    const Vec3 nearer = Nearer(), aside = glm::cross(nearer, Vec::UP);
    const Vec3 worth = FloorUnder(pile->worthText->transform->Position());
    // Where he stands clear of it.
    const std::tuple<std::string_view, Ref<GameObject>, Vec3> written[] = {
        {"a pile's worth", pile->worthText->gameObject,
         worth + Normalized(WithY(worth - pile->transform->Position(), 0)) * 3.f},
        {"a pad's lock", district->GO_Lock, FloorUnder(district->GO_Lock->transform->Position()) + aside * 3.f}};
    for (const auto& [what, label, clear] : written) {
        ASSERT_TRUE(label->ActiveInHierarchy()) << what;
        const auto drawn = label->GetComponentsInChildren<Drawable>();
        // How plainly its pixels stand out from the floor without it, by the most of them, with his body and the ring
        // at his feet left out so that all of it shows.
        const auto plainness = [&] {
            Time::SetScale(0);
            for (const Ref<MeshRenderer>& part : Body()) part->SetEnabled(false);
            Ring().front()->SetEnabled(false);
            const auto [with, without] = WithAndWithout(drawn);
            for (const Ref<MeshRenderer>& part : Body()) part->SetEnabled(true);
            Ring().front()->SetEnabled(true);
            Time::SetScale(1);
            std::vector<int> apart;
            for (int y = 0; y < with.Height(); ++y)
                for (int x = 0; x < with.Width(); ++x) {
                    const Color32 p = with.At(x, y), q = without.At(x, y);
                    const int by = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
                    if (by > SAME / 3) apart.push_back(by);
                }
            EXPECT_GT(apart.size(), 40) << what << " is not in the picture";
            if (apart.empty()) return 0;
            const auto most = apart.begin() + static_cast<std::ptrdiff_t>(apart.size() * 4 / 5);
            std::nth_element(apart.begin(), most, apart.end());
            return *most;
        };
        PutTheChef(clear);
        AwaitTheViewAtRest();
        const int whole = plainness();
        PutTheChef(FloorUnder(label->transform->Position()) + nearer * 0.3f);
        AwaitTheViewAtRest();
        EXPECT_LT(plainness(), whole * 55 / 100) << what << " at his back, against " << whole << " clear of him";
        EXPECT_GT(AsHimselfThrough(label), 0.9f) << what << " over him";
    }
}

// As the bot plays the first stage, what is drawn over the world among the figures, the labels, counts, balloons,
// spot icons and pads over him, leaves his head in sight: of the pixels of his head that stand out plainly from what
// lies behind him, most still do with them drawn. A station's mark that he stops short of, which shows over his head
// see-through, is what comes nearest to hiding it.
TEST_F(Play, TheChefsFaceShowsPastWhatIsDrawnOverTheWorldAsTheBotPlays) {
    constexpr float MINUTES = 4, EVERY_SECONDS = 0.5f, SEEN = 0.75f;
    constexpr int LEAST_FACE = 150, PLAIN = 120;
    game.frameSeconds = 1 / 20.f;
    game.Launch();
    Bot bot{game};
    int looked = 0;
    std::vector<std::string> covered;
    double next = 0;
    game.afterFrame = [&] {
        const double now = game.Clock().SteadySeconds();
        if (now < next || !Camera::Main() || !Game().curPlayer) return;
        next = now + EVERY_SECONDS;
        std::vector<Ref<Drawable>> over;
        for (const Ref<Drawable>& drawn : FindObjectsOfType<Drawable>())
            if (drawn->IsEnabled() && drawn->Space() == DrawSpace::World &&
                drawn->sortingOrder >= Drawable::UNDER_FIGURES)
                over.push_back(drawn);
        std::vector<Ref<MeshRenderer>> body;
        for (const Ref<MeshRenderer>& part :
             CurPlayer().modelTransform->gameObject->GetComponentsInChildren<MeshRenderer>())
            if (part->IsEnabled()) body.push_back(part);
        const auto capture = [&](bool covers, bool him) {
            for (const Ref<Drawable>& drawn : over) drawn->SetEnabled(covers);
            for (const Ref<MeshRenderer>& part : body) part->SetEnabled(him);
            return Screen::Capture();
        };
        const Bitmap under = capture(true, true), behind = capture(true, false), bare = capture(false, true),
                     empty = capture(false, false);
        capture(true, true);
        const Camera& camera = *Camera::Main();
        const Rect figure = ClearOfThePlayer::PlayerOnScreen(camera);
        const auto differs = [](Color32 a, Color32 b) {
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= PLAIN;
        };
        int face = 0, seen = 0;
        for (int y = std::max(FloorToInt(figure.y + figure.height * SeenPastThePlayer::BELOW_THE_HEAD), 0);
             y < std::min(CeilToInt(figure.Max().y), under.Height()); ++y)
            for (int x = std::max(FloorToInt(figure.x), 0); x < std::min(CeilToInt(figure.Max().x), under.Width());
                 ++x) {
                face += differs(bare.At(x, y), empty.At(x, y));
                seen += differs(under.At(x, y), behind.At(x, y));
            }
        // Under a screen, or off it, his head is not the world's to show.
        if (face < LEAST_FACE) return;
        ++looked;
        if (static_cast<float>(seen) < SEEN * static_cast<float>(face))
            covered.push_back(fmt::format("{:.1f} s: {} of {}", bot.Seconds(), seen, face));
    };
    bot.PlayFor(MINUTES * 60);
    game.afterFrame = {};
    ASSERT_GT(looked, MINUTES * 60 / EVERY_SECONDS / 2) << "his head was seldom on the screen";
    EXPECT_THAT(covered, testing::IsEmpty()) << "of " << looked << " looks";
}

class SeeingTheChefWithAWorker : public SeeingTheChef {
protected:
    SeeingTheChefWithAWorker() : SeeingTheChef({540, 960}, 1) {}
};

// A guest in line or a worker who dozes between him and the camera, under his balloon and its sleepy puffs, is drawn
// round him: a silhouette behind them took their colours, and over a purple guest only his hat showed.
TEST_F(SeeingTheChefWithAWorker, ThroughAGuestOrAWorkerAsleepInFrontOfHim) {
    const auto workers = game.FindAll<Worker>();
    ASSERT_FALSE(workers.empty());
    const Ref<Worker> worker = workers.front();
    worker->SetEnabled(false);
    worker->thisAgent->SetEnabled(false);
    worker->ShowSleepBalloon(true);
    const Ref<Customer> guest = AGuestAtRest();
    const std::tuple<std::string_view, Ref<Transform>, Ref<GameObject>> people[] = {
        {"guest", guest->transform, {}}, {"worker", worker->transform, worker->sleepBalloon}};
    const Vec3 chef = BeforeTheMachine(), nearer = Nearer();
    for (const auto& [who, person, balloon] : people) {
        const auto body = person->gameObject->GetComponentsInChildren<MeshRenderer>();
        for (const float before : {0.35f, 0.6f, 1.0f}) {
            PutTheChef(chef);
            // The other out of the way.
            for (const auto& [_, other, __] : people) other->SetPosition(chef + nearer * 20.f);
            person->SetPosition(chef + nearer * before);
            person->SetRotation(LookRotation(nearer));
            game.RunFor(0.5f);
            EXPECT_GT(AsHimselfPast(body), 0.9f) << before << " m behind the " << who;
            if (balloon)
                EXPECT_GT(AsHimselfThrough(balloon), 0.9f) << before << " m behind the " << who << "'s balloon";
        }
    }
}

class SeeingTheChefWide : public SeeingTheChef {
protected:
    SeeingTheChefWide() : SeeingTheChef({1280, 720}) {}
};

// In a wide window, behind the machine, under its "MAX", the arrow over it and his own count.
TEST_F(SeeingTheChefWide, UnderTheLabelsOverTheMachineThatHeStandsBehind) {
    for (const float behind : {1.0f, 2.0f}) {
        const Ref<GameObject> arrow = BehindTheMachineUnderItsArrow(behind);
        const Ref<GameObject> max = game.Find<CoffeeMachine>()->maxObject, his = CurPlayer().carriedCount->gameObject;
        EXPECT_GT(AsHimselfThrough({arrow, max, his}), 0.9f) << behind << " m below the arrow";
    }
}

}  // namespace
