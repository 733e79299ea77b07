/*
 * Assembles the balloons, notices and gauges that float over the world, and links their parts to
 * the components that drive them. A balloon starts as a hidden root, is painted from back to front
 * by a BalloonPainter of its kind's tier, and goes back to the caller as a component or a set of
 * links. AddBalloonManagers runs the builders of orders, notices and gain labels under one manager
 * and stores the balloons there by zone. Gauges and VIP balloons are built singly, under whatever
 * parent the caller names.
 */
#include "content/world/balloons.h"

#include "content/kit/sprites.h"
#include "content/kit/ui.h"
#include "content/models/theme.h"
#include "content/pictures/catalogue.h"
#include "content/world/balloon_painter.h"
#include "engine/render/sprite_renderer.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/world/clear_of_the_marks.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/following_balloons.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/special_order_balloon_view.h"
#include "ui/hud/world/under_the_hud.h"
#include "ui/hud/world/vip_balloon.h"
#include "ui/kit/currency/get_currency_ui.h"
#include "world/player/camera/follow_target.h"
#include "world/player/camera/look_at_the_camera.h"

using namespace ui;
using enum BalloonPainter::Tier;

namespace {

// Stage ids 0 to 9 get a set of order sprites in each zone; the event stage is kept in a list
// apart.
constexpr int MAIN_STAGE_COUNT = 10;
// Where the tail of an order's balloon joins it.
constexpr float ORDER_BASE_Y = -0.2f;

// The root is switched off before anything is added, so components and pictures land on an
// inactive object, and searches below it have to ask for inactive ones too.
Ref<Transform> HiddenRoot(const Ref<Transform>& parent, std::string name) {
    const Ref<GameObject> root = GameObject::Create(std::move(name), parent);
    root->SetActive(false);
    return root->transform;
}

// The components sit on the root, so all that is painted below it turns to the camera and gives
// way as one piece.
Ref<Transform> HiddenBillboard(const Ref<Transform>& parent, std::string name) {
    const Ref<Transform> root = HiddenRoot(parent, std::move(name));
    root->gameObject->AddComponent<LookAtTheCamera>();
    root->gameObject->AddComponent<HiddenUnderTheHud>();
    root->gameObject->AddComponent<ClearOfThePlayer>()->givesWayToHisReach = true;
    return root;
}

// Keeps a balloon whole on screen by the box that its pictures cover.
void KeepWholeOnScreen(const Ref<FollowTarget>& follower) {
    const Ref<Transform> root = follower->transform;
    // The box starts inside out, so that the first picture sets both corners. Without a picture it
    // would stay so, which is why the callers paint first and measure last.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    // The root is still hidden here, hence the true, which takes in inactive objects. Texts are
    // not measured and have to lie within the pictures.
    for (const Ref<SpriteRenderer>& picture : root->gameObject->GetComponentsInChildren<SpriteRenderer>(true)) {
        const Vec2 centre = root->InverseTransformPoint(picture->transform->Position());
        // Dividing by the root's scale gives the half size in the root's own units, the same in
        // which the centre is measured. A picture 4.2 by 2.08 with its centre at {0, -0.7} and no
        // scale of its own reaches from {-2.1, -1.74} to {2.1, 0.34}.
        const Vec2 half = picture->size * Vec2(picture->transform->LossyScale() / root->LossyScale()) / 2.0f;
        low = glm::min(low, centre - half);
        high = glm::max(high, centre + half);
    }
    follower->boxMin = low;
    follower->boxMax = high;
}

// Drawn over everything, as the labels that stand up are, it gives way to the chef alone: it says what a pad or a
// worker waits for, over them, and the chef who walks under it was lost.
void GivesWayToTheChef(const Ref<GameObject>& root) {
    const Ref<ClearOfThePlayer> clear = root->AddComponent<ClearOfThePlayer>();
    clear->fadesOverWhatHeReads = false;
    clear->givesWayToHisReach = true;
}

// A hidden root whose view is linked to a FollowTarget, held the given height above what it
// follows. Unlike HiddenBillboard it adds no LookAtTheCamera. The box on screen is left to
// KeepWholeOnScreen, which the builder calls once its pictures are in place.
template <class View>
Ref<View> Follower(const Ref<Transform>& parent, std::string name, float height) {
    const Ref<GameObject> root = HiddenRoot(parent, std::move(name))->gameObject;
    GivesWayToTheChef(root);
    const Ref<View> view = root->AddComponent<View>();
    view->followTarget = root->AddComponent<FollowTarget>();
    view->followTarget->offsetPosition = {0, height, 0};
    return view;
}

// The base stands between the root and the bubble and is what ClearOfTheMarks is given to move, so
// bubble, tail and text shift together while the root keeps its place.
OrderBalloon BuildOrderBalloon(const Ref<Transform>& parent, std::string name) {
    constexpr Vec2 SIZE{1.6f, 1.3f};
    BalloonPainter paint(ORDERS);
    const Ref<Transform> root = HiddenBillboard(parent, std::move(name));
    const Ref<Transform> base = BalloonPainter::Anchor(root, "Base", {0, ORDER_BASE_Y});
    root->gameObject->AddComponent<ClearOfTheMarks>()->moved = base;
    // Raised by half its height, 0.65, the bubble has its lower edge right on the base, 0.2 below
    // the root.
    const auto bubble = paint.Bubble(base, SIZE, {0, SIZE.y / 2});
    const Widget<TextLabel> text = paint.Text(bubble->transform, "", HEADING.In(INK), {1.5f, 1});
    text->SetAutoSize(24, 62);
    // A first set that is the same for each order balloon, whatever its zone. AddBalloonManagers
    // stores the sets by zone and stage in the manager.
    text->SetInlineSprites(OrderSprites(0, Zone::Zone_1));
    return {root, text, bubble};
}

Ref<Transform> BuildNoSeatBalloon(const Ref<Transform>& parent) {
    BalloonPainter paint(ORDERS);
    const Ref<Transform> root = HiddenBillboard(parent, "NoSeat");
    // 0.65 is half the bubble's height, so its lower edge lies at ORDER_BASE_Y, level with that of
    // an order's balloon. Here nothing makes way for the marks, so there is no base.
    const auto bubble = paint.Bubble(root, {1.4f, 1.3f}, {0, ORDER_BASE_Y + 0.65f});
    paint.Picture(bubble->transform, "Table", Vec2(1.05f), {-0.05f, 0.04f});
    paint.Picture(bubble->transform, "Cross", Vec2(0.66f), {0.34f, -0.28f}, RED);
    return root;
}

// The painter comes by reference, so that a row goes on counting where the last one stopped; with
// a copy, the three rows would share their sorting orders. The line is painted after the text and
// centred on it, so it runs across the words.
Ref<OrderBalloonForm> BuildOrderRow(BalloonPainter& paint, const Ref<Transform>& list, float y) {
    const Ref<Transform> row = BalloonPainter::Anchor(list, "Row", {0, y});
    const auto form = row->gameObject->AddComponent<OrderBalloonForm>();
    form->storage = Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    form->renderer = paint.Picture(row, "Zerazo", Vec2(0.62f), {-0.56f, 0});
    form->text = paint.Text(row, "", HEADING.In(INK).Sized(42), {1.1f, 0.56f}, {0.33f, 0});
    form->GO_Line = paint.Picture(row, "Round", {1.05f, 0.05f}, {0.33f, 0}, GREEN)->gameObject;
    form->GO_Completed = paint.Picture(row, "Check", Vec2(0.44f), {-0.42f, -0.12f}, GREEN)->gameObject;
    return form;
}

// Background, tail, header and list are linked one by one, so that the view can place them
// separately. They take 2 + 3 + 3 * 4 = 17 sorting orders, 300 to 316, well short of the 400 at
// which the notices begin. A balloon with 100 layers or more would run into the next tier.
Ref<SpecialOrderBalloonView> BuildPhoneOrderBalloon(const Ref<Transform>& parent) {
    constexpr float ROW_HEIGHT = 0.63f;
    BalloonPainter paint(PHONE_ORDERS);
    const Ref<Transform> root = HiddenBillboard(parent, "PhoneOrder");
    const auto view = root->gameObject->AddComponent<SpecialOrderBalloonView>();
    view->SR_Background = paint.Picture(root, "Balloon", {2, 3});
    view->TR_Tail = BalloonPainter::Anchor(root, "Tail");
    // The middle of the tail comes 0.1 - 0.05 = 0.05 above its anchor, so the edge that it joins
    // has to lie 0.1 above the anchor.
    paint.Picture(view->TR_Tail, "BalloonTail", BalloonPainter::TAIL_SIZE, {0, 0.1f - BalloonPainter::TAIL_DROP});

    view->TR_Upper = BalloonPainter::Anchor(root, "Header");
    paint.Picture(view->TR_Upper, "Round", {1.8f, 0.56f}, {0, 0}, ORANGE);
    paint.Picture(view->TR_Upper, "Clock", Vec2(0.5f), {-0.6f, 0});
    view->TMP_Timer = paint.Text(view->TR_Upper, "", NUMBER.Sized(36), {1.15f, 0.5f}, {0.24f, 0.01f});

    view->TR_OrderList = BalloonPainter::Anchor(root, "Orders");
    // Three rows are all that the view gets, at y 0, -0.63 and -1.26, counted from the list's
    // anchor.
    for (int row = 0; row < 3; ++row)
        view->orderList.push_back(BuildOrderRow(paint, view->TR_OrderList, -ROW_HEIGHT * row));
    // Comes last, when the links are filled and all three rows are in the list.
    view->SetTransform(1);
    return view;
}

Ref<ExpandConditionBalloonView> BuildExpandBalloon(const Ref<Transform>& parent) {
    BalloonPainter paint(NOTICES);
    const auto view = Follower<ExpandConditionBalloonView>(parent, "ExpandCondition", 5.8f);
    const Ref<Transform> root = view->transform;
    view->storage = Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    view->topCircle = paint.Picture(root, "HalfCircle_Gray", {1.3f, 0.65f}, {0, 0.62f});
    view->lockImage = paint.Picture(root, "Lock", Vec2(0.52f), {0, 0.6f});
    // Painted after the half circle and the lock, the bubble covers their feet: its upper edge is
    // at -0.7 + 1.04 = 0.34, while the half circle reaches down to 0.62 - 0.325 = 0.295. Painted
    // first, it would lie behind them.
    paint.Bubble(root, {4.2f, 2.08f}, {0, -0.7f});
    view->upper = paint.Picture(root, "Round", {4, 0.64f}, {0, -0.08f});
    view->topText = paint.Text(root, "", NUMBER, {3.6f, 0.6f}, {0, -0.07f});

    view->GO_ConditionBackGround = paint.Picture(root, "Round", Vec2(1.12f), {-1.35f, -1.05f}, SAND)->gameObject;
    view->conditionTransform = BalloonPainter::Anchor(root, "Condition");
    view->conditionImage = paint.Picture(view->conditionTransform, "Staff", Vec2(1.5f));
    view->conditionText = paint.Text(root, "", HEADING.Sized(42), {2.6f, 1.1f}, {0.62f, -1.02f});
    view->conditionText->SetWrap(true);
    // The tail counts too. The lowest point is its tip, -0.7 - 1.04 - 0.05 - 0.12 = -1.91, and the
    // highest is the top of the half circle, 0.62 + 0.325 = 0.945.
    KeepWholeOnScreen(view->followTarget);
    return view;
}

Ref<ZoneLockBalloonView> BuildZoneLockBalloon(const Ref<Transform>& parent) {
    BalloonPainter paint(NOTICES);
    const auto view = Follower<ZoneLockBalloonView>(parent, "ZoneLock", 4.2f);
    paint.Bubble(view->transform, {2.3f, 1.3f});
    paint.Picture(view->transform, "Lock", Vec2(0.8f), {-0.58f, 0});
    paint.Picture(view->transform, "Star", Vec2(1.15f), {0.42f, 0.02f});
    // Painted after the star and at the same x, the number stands on it.
    view->TMP_LEVEL = paint.Text(view->transform, "", NUMBER.Sized(44), {0.7f, 0.6f}, {0.42f, -0.03f});
    KeepWholeOnScreen(view->followTarget);
    return view;
}

Ref<DirectionBalloonView> BuildDirectionBalloon(const Ref<Transform>& parent) {
    BalloonPainter paint(NOTICES);
    const auto view = Follower<DirectionBalloonView>(parent, "Direction", 4.6f);
    paint.Bubble(view->transform, {4, 1.4f});
    // The pill rides on the bubble's upper edge at 0.7 and reaches 0.72 + 0.31 = 1.03, so it is
    // the pill that sets the top of the box on screen.
    view->upper = paint.Picture(view->transform, "Pill", {2.5f, 0.62f}, {-0.55f, 0.72f});
    view->TMP_Type = paint.Text(view->transform, "", NUMBER.Sized(34), {2.2f, 0.5f}, {-0.55f, 0.74f});
    view->TMP_Talk = paint.Text(view->transform, "", HEADING, {3.6f, 0.95f}, {0, -0.1f});
    view->TMP_Talk->SetWrap(true);
    KeepWholeOnScreen(view->followTarget);
    return view;
}

// The root stays active, unlike those of the balloons, and floats 4 above its target. The
// manager's list holds a single label.
void BuildGainLabels(const Ref<Transform>& parent) {
    const Ref<GameObject> root = GameObject::Create("Gains", parent);
    root->AddComponent<FollowTarget>()->offsetPosition = {0, 4, 0};
    GivesWayToTheChef(root);
    const auto label = GameObject::Create("Money", root->transform)->AddComponent<GetCurrencyUI>();
    label->text = BalloonPainter(GAINS).Text(label->transform, "", NUMBER.Sized(72).In(Highlight(GREEN, 0.3f)), {4, 1});
    root->AddComponent<GetCurrencyUIManager>()->getCurrencyUIList = {label};
}

}  // namespace

// The parts of a zone are found by the zone's number. Kiosk balloons and stage sprites are pushed
// in rising order, so their place in the list is the zone or the stage id; a skipped or reordered
// push would shift all that follow.
Ref<OrderBalloonManager> AddBalloonManagers(Ref<Transform> root) {
    const auto manager = GameObject::Create("OrderBalloonManager", root)->AddComponent<OrderBalloonManager>();
    const Ref<Transform> parent = manager->transform;
    for (int index = 0; index < ZONE_COUNT; ++index) {
        manager->zoneCustomerOrderBalloon[index] = BuildOrderBalloon(parent, "CustomerOrder");
        manager->zoneCarOrderBalloon[index] = BuildOrderBalloon(parent, "CarOrder");
        manager->kioskOrderBalloon.push_back(BuildOrderBalloon(parent, "KioskOrder"));
        manager->zoneSpecialOrderBalloonView[index] = BuildPhoneOrderBalloon(parent);
        manager->zoneNoSeatBalloon[index] = BuildNoSeatBalloon(parent);

        const Zone zone = static_cast<Zone>(index);
        for (int stageId = 0; stageId < MAIN_STAGE_COUNT; ++stageId)
            manager->zoneStageSpriteAssets[index].stageSpriteAssets.push_back(OrderSprites(stageId, zone));
        // The event list has one entry, at index 0, not at EVENT_THEME_STAGE_ID.
        manager->zoneEventStageSpriteAssets[index].stageSpriteAssets = {OrderSprites(EVENT_THEME_STAGE_ID, zone)};
    }
    manager->takeOutTableOrderBalloon = {BuildOrderBalloon(parent, "TakeOutOrder")};
    manager->expandConditionBalloonView = BuildExpandBalloon(parent);
    manager->zoneUnlockBalloonView = BuildZoneLockBalloon(parent);
    manager->directionBalloonView = BuildDirectionBalloon(parent);
    BuildGainLabels(parent);
    return manager;
}

// Only the face is hidden, and gaugeObject points at it, so the gauge can be shown and hidden
// while its component stays on an active object. The ring comes from discs laid over each other:
// the dark rim is (1.2 - 1.1) / 2 = 0.05 wide and the coloured band (1.1 - 0.78) / 2 = 0.16.
Ref<ObjectGauge> BuildObjectGauge(Ref<Transform> parent, Vec3 position, std::string_view icon, Color color) {
    BalloonPainter paint(GAUGES);
    const auto gauge = GameObject::Create("Gauge", parent)->AddComponent<ObjectGauge>();
    gauge->transform->SetLocalPosition(position);
    const Ref<Transform> face = gauge->gaugeTransform = HiddenBillboard(gauge->transform, "Face");
    gauge->gaugeObject = face->gameObject;
    paint.Picture(face, "Disc", Vec2(1.2f), {0, 0}, INK);
    paint.Picture(face, "Disc", Vec2(1.1f), {0, 0}, PLUM);
    // As large as the plum disc below it, this one hides the plum wherever it is drawn; the plum
    // shows where the coloured disc is not filled.
    gauge->gauge = paint.Picture(face, "Disc", Vec2(1.1f), {0, 0}, color);
    paint.Picture(face, "Disc", Vec2(0.78f), {0, 0}, INK);
    paint.Picture(face, "Disc", Vec2(0.72f), {0, 0}, WHITE);
    paint.Picture(face, icon.empty() ? "Clock" : icon, Vec2(0.6f));
    return gauge;
}

Ref<VipBalloon> BuildVipBalloon(Ref<Transform> parent, Vec3 position) {
    BalloonPainter paint(ORDERS);
    const Ref<Transform> root = HiddenBillboard(parent, "VipBalloon");
    root->SetLocalPosition(position);
    // With its middle at 0.67 the bubble has its lower edge at 0.17 and the middle of its tail at
    // 0.12. The tail is 0.24 high, so its tip touches the root's position exactly. A new bubble
    // height needs a new offset.
    const auto bubble = paint.Bubble(root, {2, 1}, {0, 0.67f});
    paint.Picture(bubble->transform, "Icon/Crown", Vec2(0.72f), {-0.5f, 0.02f});
    paint.Text(bubble->transform, "VIP", NUMBER.Sized(50).In(YELLOW), {1, 0.7f}, {0.38f, 0.02f});
    return root->gameObject->AddComponent<VipBalloon>();
}
