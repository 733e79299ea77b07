#include "world/player/guide/guide_arrow.h"

#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/stack_in_sight.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/player/cut_scenes/cafe_opening.h"
#include "world/player/guide/guide_arrow_ui.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/guide/guide_text.h"
#include "world/player/items/item.h"
#include "world/player/player.h"
#include "world/player/player_upgrade_area.h"
#include "world/player/screen/joystick.h"
#include "world/player/skins/skin_room.h"
#include "world/stations/trash_box.h"
#include "world/upgrades/change_type.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/skin_room_area.h"

namespace {

const Vec3 ARROW_UI_POSITION{0, 80, 0};
constexpr float REST_HEIGHT = 5, GREEN_REST_HEIGHT = 5.9f;
constexpr float BOB_HEIGHT = 1, BOB_SECONDS = 0.5f;
constexpr float NEAR_DISTANCE = 5;
// The arrow's model hangs this far below its origin, and is this wide and tall, in the camera's plane.
constexpr float ARROW_TIP_DROP = 2.07f, ARROW_HALF_WIDTH = 0.66f, ARROW_LENGTH = 1.44f;
// How far its head reaches from its tip, and half the width of its shaft behind it, within its outline; and in pixels,
// how far its box may be off where it is found from where its tip goes as it bobs.
constexpr float ARROW_HEAD_LENGTH = 0.8f, ARROW_SHAFT_HALF_WIDTH = 0.27f, SLIDE_SLACK = 1;
// The player's height with their hat, half their width, the gap that is left above the hat, and how far round their
// feet the ring that shows where they stand reaches.
constexpr float PLAYER_HEIGHT = 2.3f, PLAYER_HALF_WIDTH = 0.5f, CLEARANCE = 0.3f, FEET_RING = 0.5f;
constexpr float LIFT_SPEED = 10;
// The height above the feet that the pointer circles, the middle of the player.
constexpr float POINTER_HEIGHT = 1.2f;
// The lowest that the arrow's tip may come above its target.
constexpr float LOWEST_TIP = 0.4f;
// In pixels: the least gap between the arrow and a label over the world that it drops towards, or what the player
// watches, such as a guest.
constexpr float LABEL_MARGIN = 4;
// In metres: how finely it looks for the lowest place beside the player, or a place clear of the marks, and how far
// to one side of its target, where its tip still lies over a pad or a station's spot, it may go for one: a metre aside,
// it pointed at the bare floor beside the counter's spot.
constexpr float LIFT_STEP = 0.1f, FURTHEST_ASIDE = 0.4f;
// The most of a station's mark that its box may come over: beside a spot among others it stood up to 3 m above its
// rest to keep the corners of its box off theirs, its tip 150 px above its target.
constexpr float MARK_SHARE_COVERED = 0.15f;
// Beside its target: how far it is turned from hanging straight down, in degrees, best first, from above the target's
// side down to below it and right below it, pointing up, and in units of the layout the nearest that its tip comes to
// the target, and the steps out from there, and the furthest, unless it hangs further off at its rest (`TipReach`):
// from 240 px off, a pad by the screen's side was pointed at across the open floor below it, and the cashier's pad from
// over the queue; no nearer than it hangs, there was no room for it below a pad's price, and it pointed at the chef's
// hat.
constexpr float BESIDE_ROLLS[] = {45, 90, 135, 180};
// The shares of its full size that it is drawn at beside its target, largest first; and in units of the layout, the
// shortest that it is drawn on the screen, from its tail to its tip, however little room there is, unless the player
// stands within so many metres of its target, where he has found it: 25 px long on a phone, a player on his way to
// the counter did not see it.
constexpr float BESIDE_SIZES[] = {1, 0.75f, 0.55f, 0.4f};
constexpr float SHORTEST_DRAWN = 54, FOUND_WITHIN = 1.5f;
// How much smaller than that it may have been drawn as the view moves a little, and still stay where it is.
constexpr float SIZE_SLACK = 0.01f;
constexpr float NEAREST_TIP = 12, TIP_STEP = 8, FURTHEST_TIP = 120;
// In units of the layout, the furthest that its tip comes from the table, pile or till that it names, turned beside it,
// all along its bob: 60-80 px off the starting pile or a table to clear, it was read as pointing at the floor beside
// them.
constexpr float BESIDE_WHAT_IT_NAMES = 64;
// The least that the way it points may agree with the pointer's, as the cosine between them: a little past square,
// as it is hanging over a target that lies across the screen from the player, where the pointer leads along a walk
// that bends. Where the pointer shows the straight way, the two point within 40 degrees of each other, or the pointer
// gives way: hanging over a pad across the screen, or turned beside a pile 45 degrees off the pointer's way, players
// saw two pink arrows at once, pointing different ways.
constexpr float LEAST_AGREEMENT = -0.1f, ONE_WAY = 0.76f;
// In units of the layout: how far from the player the way from its tip to its target keeps.
constexpr float PAST_THE_PLAYER = 24;
// In metres: how far the player moves before the walk to the target is found again, how far from him a bend of the walk
// must lie to lead the pointer, and how far along the walk lies the point that it leads to: at the walk's first bend, a
// step away round a machine's end, it pointed 60-80 degrees off the pile beyond, at the bin or the bare floor. In
// degrees, how far it may turn from the way to that bend towards that point: further, it pushed him into the wall of a
// passage that turned, where he hardly slid on. And the cosine between the walk's way and the straight way to the
// target above which the walk counts as straight.
constexpr float WALK_AGAIN = 0.05f, BEND_REACH = 0.5f, LEAD_AHEAD = 3, MOST_CUT = 45, STRAIGHT_ENOUGH = 0.97f;
// In metres: how far ahead along the walk the pointer looks for a pad or a mat that it does not lead to, how finely,
// and how wide of its edge it leads round one.
constexpr float LOOK_AHEAD = 4, LOOK_STEP = 0.2f, ROUND_THE_EDGE = 0.3f;
// How fast the pointer turns, in degrees a second of the game's time, where the way that it leads changes, as the walk
// passes a corner of a table or a wall, or finds its way round the other side of one: turned at once, it swung between
// pictures from one side of a table to the other as he followed it. Where he moves further than a step in a frame, as
// when he is put somewhere, it turns at once.
constexpr float TURN_RATE = 360, SET_DOWN = 0.5f;
// How much further than its target another station's spot must lie from its tip, turned beside its target, for it to
// be taken to point at its target.
constexpr float CLEARLY_NEARER = 1.5f;
// Where no place beside it does so, it hangs over its target rather than stand where its tip lies less than this much
// nearer its target.
constexpr float NEARER_AT_LEAST = 1.25f;
// In metres: how near its target a station's spot must lie for the station to be what the arrow names.
constexpr float NAMED_SPOT_REACH = 1;
// In metres: how near its target what the player watches must stand to be what the arrow names, as the till is from
// the spot where he sells.
constexpr float NAMED_KEPT_REACH = 1.6f;
// What a pixel of what the player watches counts for, times its weight, where it must cover something beside its
// target, against one of a mark; one of a label or a stack of food, which he reads, counts for that much again times
// this: beside the counter it lay over the order of a guest in line rather than over the guest.
constexpr float READ = 1e4f;
// How finely the search for a place beside its target tells apart what it depends on: the boxes on the screen by the
// whole pixels that they reach into, the view by a quarter of a pixel and a thousandth of a metre in depth, and the
// way to the target by a thousandth. Moved by less, as the view is from frame to frame by its rounding, or a guest as
// he stands and breathes, it leaves the search as it was: told apart bit for bit, it was made again in nearly every
// frame beside the packing table.
constexpr float SEEN_TO = 1, VIEW_SEEN_TO = 0.25f, DEPTH_SEEN_TO = 1e-3f, WAY_SEEN_TO = 1e-3f;
// In units of the layout: the gap that it keeps over a stack of food, whose top it touched in a wide window, where it
// read as part of the stack.
constexpr float OVER_THE_FOOD = 16;

// Where the joystick's base is drawn while it shows, over the world: right after a drag over a pad at the screen's
// foot, the arrow lay under its ring. The base stays put while the handle follows the thumb.
std::optional<Rect> StickOnScreen() { return Singletons::joystick() ? Stick().BaseOnScreen() : std::nullopt; }

// Under a side column, the buttons under the top bar or the joystick.
bool UnderAButton(const Rect& arrow) {
    const std::optional<Rect> stick = StickOnScreen();
    return std::ranges::any_of(HudClearance::SideColumns(),
                               [&](const Rect& column) { return column.Overlaps(arrow); }) ||
           (HudClearance::TopButtons().width > 0 && HudClearance::TopButtons().Overlaps(arrow)) ||
           (stick && stick->Overlaps(arrow));
}

// How much of a box lies within another, in square pixels.
float OverlapOf(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

// The stacks of food that show, with the gap that the arrow keeps over them.
const std::vector<Rect>& FoodWithItsGap(const Camera& camera, std::vector<Rect>& boxes) {
    const float gap = OVER_THE_FOOD * HudClearance::Scale(camera.PixelSize());
    boxes.clear();
    for (const Rect& stack : StackInSight::AllOnScreen(camera))
        boxes.push_back(Rect::FromMinMax(stack.Min() - gap, stack.Max() + gap));
    return boxes;
}

// The station's spot that the arrow points at, where it stands at one: the nearest within reach of its target.
Ref<MarkOnTheFloor> SpotAt(Vec3 target) {
    Ref<MarkOnTheFloor> spot;
    float nearest = NAMED_SPOT_REACH;
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
        if (const float distance = Distance(WithY(entry.member->transform->Position(), 0), WithY(target, 0));
            entry.member->isStationSpot && distance < nearest)
            nearest = distance, spot = entry.member;
    return spot;
}

// The point that far along a walk from the feet, on the floor; none where the walk ends nearer, and it goes straight to
// its end.
std::optional<Vec3> AlongTheWalk(Vec3 feet, const std::vector<Vec3>& corners, float reach) {
    Vec3 from = WithY(feet, 0);
    for (const Vec3& corner : corners) {
        const Vec3 to = WithY(corner, 0);
        const float length = Distance(from, to);
        if (length >= reach) return from + (to - from) * (reach / length);
        reach -= length;
        from = to;
    }
    return std::nullopt;
}

// A way on the floor turned towards another, by no more than that many degrees, at the length of the other.
Vec3 TurnedTowards(Vec3 from, Vec3 to, float most) {
    const float start = std::atan2(from.z, from.x);
    const float turn = std::remainder(std::atan2(to.z, to.x) - start, 2 * PI);
    const float angle = start + glm::clamp(turn, -most * DEG_TO_RAD, most * DEG_TO_RAD);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * Length(to);
}

bool IsInView(Vec3 point) { return Rect{0, 0, 1, 1}.Contains(GameCamera().camera->WorldToViewportPoint(point)); }

// The player on the screen, from the ring at their feet to the top of their hat.
Rect PlayerWithTheRing(const Camera& camera) {
    const Vec3 feet = CurPlayer().transform->Position();
    const Vec3 away = glm::normalize(WithY(camera.transform->Forward(), 0)) * FEET_RING;
    const Vec3 across = glm::normalize(WithY(camera.transform->Right(), 0)) * FEET_RING;
    HudClearance::ScreenBox box;
    for (const Vec3& edge : {feet - away, feet + away, feet - across, feet + across})
        box.Add(camera.WorldToScreenPoint(edge));
    const Rect ring = Rect::FromMinMax(box.low, box.high);
    const Rect body = ClearOfThePlayer::PlayerOnScreen(camera);
    return Rect::FromMinMax(glm::min(ring.Min(), body.Min()), glm::max(ring.Max(), body.Max()));
}

// What a pile, a table among its chairs or a till looks like within its box on the screen: round, the box's corners
// bare floor. Kept off the box's corners too, the arrow turned to point from a corner had its tip 60-80 px off the pile
// or the table, where it was read as pointing at the floor beside them.
struct Round {
    Vec2 centre, radii;

    explicit Round(const Rect& box) : centre(box.Center()), radii(glm::max(box.Size() / 2.f, Vec2(1e-3f))) {}
    bool Overlaps(const Rect& box) const {
        const Vec2 off = (glm::clamp(centre, box.Min(), box.Max()) - centre) / radii;
        return glm::dot(off, off) < 1;
    }
    // How far it reaches from a point within it along a way of unit length.
    float ReachAlong(Vec2 from, Vec2 way) const {
        const Vec2 at = (from - centre) / radii, along = way / radii;
        const float a = glm::dot(along, along), b = glm::dot(at, along), c = glm::dot(at, at) - 1;
        return c >= 0 || a <= 0 ? 0 : (std::sqrt(b * b - a * c) - b) / a;
    }
    // How far a point lies outside it, along the way from its centre.
    float DistanceTo(Vec2 point) const {
        const float within = Length((point - centre) / radii);
        return within <= 1 ? 0 : Distance(point, centre) * (1 - 1 / within);
    }
};

}  // namespace

bool GuideArrow::ActsOnTheFloor::Holds(Vec3 feet) const {
    return tile ? tile->Holds(feet, FEET_RING) : Distance(WithY(feet, 0), WithY(mat.center, 0)) <= mat.radius;
}

std::array<Vec3, 4> GuideArrow::ActsOnTheFloor::CornersBeyond(float gap) const {
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1);
        corners[i] = tile ? tile->transform->TransformPoint(Vec3(side * (Vec2(tile->extent) + FEET_RING + gap), 0))
                          : mat.center + Vec3(side.x, 0, side.y) * (mat.radius + gap);
        corners[i].y = 0;
    }
    return corners;
}

void GuideArrow::Awake() { _fullScale = modelTransform->LocalScale(); }

// Where it is not, only the pointer shows the way to it.
bool GuideArrow::IsInSight(Vec3 place) {
    const Vec2 onScreen = Vec2(GameCamera().camera->WorldToScreenPoint(place));
    return IsInView(place) && !HudClearance::UnderTheHud(onScreen, onScreen);
}

void GuideArrow::Init() { SetArrow(RemoteConfigHelper::GetToInt("AB_ARROW")); }

void GuideArrow::SetArrow(int index) {
    const bool isTransparent = index == ToInt(ArrowColor::Transparent),
               isKnown = index >= 0 && index < std::ssize(materials);
    _arrowColor = isTransparent ? ArrowColor::Red : isKnown ? static_cast<ArrowColor>(index) : ArrowColor::Pink;
    _modelInitPosition = {0, _arrowColor == ArrowColor::Green ? GREEN_REST_HEIGHT : REST_HEIGHT, 0};
    renderer->SetSharedMaterial(materials.at(ToInt(_arrowColor)));
    _isTransparent = isTransparent;
    renderer->SetEnabled(IsDrawn());
    if (_guideArrowUI) _guideArrowUI->SetArrow(ToInt(_arrowColor));
}

void GuideArrow::Active(Vec3 offsetPosition, bool isGuide) {
    _isGuide = isGuide;
    _wasLeading = false;
    _offsetPosition = offsetPosition;
    _lift = 0;
    _aside = Vec3(0);
    _roll = 0;
    _size = 1;
    _isHidden = _leavesItToThePointer = false;
    renderer->SetEnabled(!_isTransparent);
    modelTransform->SetLocalPosition(_modelInitPosition + offsetPosition);
    modelTransform->SetLocalScale(_fullScale);
    modelTransform->SetRotation(TurnedBy(0));
    gameObject->SetActive(true);
}

void GuideArrow::OnEnable() {
    _tween = Tweens::LocalMove(bobTransform, Tweens::Y, BOB_HEIGHT, BOB_SECONDS).From(Vec::ZERO).Yoyo();
    _guideArrowUI = Pools().PopFromPoolGuideArrowUI<GuideArrowUI>(ARROW_UI_POSITION);
    _guideArrowUI->transform->SetLocalScale(1);
    _guideArrowUI->SetArrow(ToInt(_arrowColor));
}

void GuideArrow::OnDisable() {
    _tween.Kill();
    if (_guideArrowUI && Singletons::objectPoolManager()) Pools().PushToPoolGuideArrowUI(_guideArrowUI->transform);
    _guideArrowUI = {};
}

void GuideArrow::LateUpdate() {
    ClearThePlayer();
    const bool isShown = NeedsPointer();
    _guideArrowUI->gameObject->SetActive(isShown);
    _wasLeading = _wasLeading && isShown;
    if (!isShown) return;
    LeadOn();
    // It circles the chef's middle wherever the view holds him, which its framing moves off the screen's middle.
    const Camera& camera = *GameCamera().camera;
    const Vec2 chef = Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * POINTER_HEIGHT));
    if (const Ref<RectTransform> parent = RectOf(*_guideArrowUI)->ParentRect())
        if (const std::optional<Vec2> local = parent->ScreenToLocal(chef))
            _guideArrowUI->transform->SetLocalPosition(Vec3(*local, 0));
    // Unturned, the pointer points up the screen.
    const std::optional<Vec2> way = PointersWay();
    if (way) _guideArrowUI->transform->SetLocalEulerAngles({0, 0, std::atan2(-way->x, way->y) * RAD_TO_DEG});
    // Off the stations' marks as well as the labels: beside the chef in the kitchen it would lie over the spot where he
    // puts the food down or sells, or the machine's on his way to a pad.
    std::vector<Rect>&kept = _kept, &read = _read;
    read = HiddenUnderTheHud::AllOnScreen(camera);
    std::ranges::copy(ChangeTypeUI::AllOnScreen(camera), std::back_inserter(read));
    kept = MarkOnTheFloor::StationSpotsOnScreen(camera);
    for (const KeptInSight::Seen& seen : KeptInSight::AllOnScreen(camera))
        (seen.isRead ? read : kept).push_back(seen.box);
    std::ranges::copy(StackInSight::AllOnScreen(camera), std::back_inserter(kept));
    // Off the arrow itself and the hint, which say the same thing: over the pad the pointer lay on the arrow, and
    // further off it crossed the hint's words.
    const std::optional<Rect> arrow =
        renderer->IsEnabled() ? std::optional(OnScreenAt({_lift, _aside, _roll, _size})) : std::nullopt;
    if (arrow) kept.push_back(*arrow);
    if (const std::optional<Rect> hint = HintOnScreen()) read.push_back(*hint);
    // While the target is out of sight, or the arrow is not drawn, the pointer is all that shows the way to it, so it
    // fades then only over words, which read through it: where the arrow hid to keep off what a player reads round a
    // pile in sight, the pointer faded over the machine's stock was all that led to the money, and read as pointing at
    // the machine.
    const bool isInSight = arrow && IsInSight(transform->Position());
    // Where it leads alone, it keeps off the stations themselves too: stood off past a guest's balloon by the till, it
    // lay on the bin beyond and seemed to name the bin, not the table out of sight that it led to.
    if (!isInSight) std::ranges::copy(GuideText::StationsOnScreen(camera), std::back_inserter(kept));
    _guideArrowUI->StandOff(kept, read, isInSight,
                            IsInView(transform->Position())
                                ? Distance(chef, Vec2(camera.WorldToScreenPoint(transform->Position())))
                                : std::numeric_limits<float>::infinity());
    // Where it cannot keep off the arrow, the arrow is near enough to show the way on its own; and so it is where the
    // arrow, over its target on the screen, could not be turned the pointer's way (`ONE_WAY`), which would show two
    // ways to one target, as hanging over a pad across the screen from the chef, or over the table to clear from below
    // it. Where the target is out of sight, as a pad under the top bar, only the pointer shows the way: hidden then, it
    // left a hint to buy with nothing to lead to the pad. Along a walk that bends it leads on beside an arrow that
    // hangs over the target, which points no way but at it; beside one turned to point at the target from beside, it
    // shows only while the two point one way: leading round the counter's end beside an arrow that pointed down at the
    // pad, it read as a second arrow pointing at something else.
    // The pointer, turning to a new way, may for a moment point against the arrow too. Nor does it show faded beside
    // the arrow, where it finds no place clear: a faded pointer beside the chef read as a second, ghostly arrow
    // beside the one that named the target. Beside an arrow that is not drawn, or out of sight, there is none to weigh.
    if (!isInSight) return;
    const std::optional<Vec2> targetsWay = TargetsWay();
    const Vec2 arrowsWay = PointsOnScreenAt({_lift, _aside, _roll, _size});
    const auto against = [&](const std::optional<Vec2>& other) {
        return other && glm::dot(arrowsWay, *other) < ONE_WAY;
    };
    const bool bends = WalkBends();
    const bool twoWays = _guideArrowUI->OnScreen().Overlaps(*arrow) || against(way) || (!bends && against(targetsWay));
    if (_guideArrowUI->IsFaded() || ((!bends || _roll != 0) && twoWays)) _guideArrowUI->gameObject->SetActive(false);
}

std::optional<Rect> GuideArrow::HintOnScreen() {
    if (!Singletons::uiManager()) return std::nullopt;
    const Ref<GuideText>& hint = Hud().guideText;
    if (!hint || !hint->label || !hint->label->gameObject->ActiveInHierarchy()) return std::nullopt;
    HudClearance::ScreenBox box;
    for (const Vec3& corner : RectOf(*hint)->WorldCorners()) box.Add(corner);
    return Rect::FromMinMax(box.low, box.high);
}

// The way on the screen, where the pitched view shortens the floor up and down: by the bearing on the floor alone it
// pointed up to 8 degrees off, 2 m aside at a target 16 m away.
std::optional<Vec2> GuideArrow::OnScreenAlong(Vec3 wayOnTheFloor) const {
    if (!NeedsPointer()) return std::nullopt;
    const Camera& camera = *GameCamera().camera;
    const Vec3 feet = CurPlayer().transform->Position(), way = WithY(wayOnTheFloor, 0);
    if (SqrLength(way) <= 1e-6f) return std::nullopt;
    return Normalized(Vec2(camera.WorldToScreenPoint(feet + Normalized(way))) - Vec2(camera.WorldToScreenPoint(feet)));
}

std::optional<Vec2> GuideArrow::TargetsWay() const {
    return OnScreenAlong(transform->Position() - CurPlayer().transform->Position());
}

std::optional<Vec2> GuideArrow::PointersWay() const { return OnScreenAlong(_ledWay); }

void GuideArrow::LeadOn() {
    const Vec3 feet = WithY(CurPlayer().transform->Position(), 0), target = transform->Position();
    // Where the walk goes nearly straight, straight at the target, so that it does not sway as the walk's corners come
    // and go.
    const Vec3 wanted = WalkBends() ? WayToWalk() : WithY(target - feet, 0);
    const bool isFresh = !_wasLeading || target != _ledTo || Distance(feet, _ledFrom) > SET_DOWN ||
                         SqrLength(wanted) <= 1e-6f || SqrLength(_ledWay) <= 1e-6f;
    if (isFresh) {
        _ledWay = wanted;
    } else {
        const float led = std::atan2(_ledWay.z, _ledWay.x);
        const float turn = std::remainder(std::atan2(wanted.z, wanted.x) - led, 2 * PI);
        const float most = TURN_RATE * DEG_TO_RAD * Time::SmoothDelta();
        const float angle = led + glm::clamp(turn, -most, most);
        _ledWay = Vec3(std::cos(angle), 0, std::sin(angle));
    }
    _ledFrom = feet;
    _ledTo = target;
    _wasLeading = true;
}

// Straight at a pad behind a wall, the pointer led out to the pavement, away from the room's doorway.
Vec3 GuideArrow::WayToWalk() const {
    const Vec3 feet = CurPlayer().transform->Position(), target = transform->Position();
    const int revision = PerRun<NavigationWorld>().Revision();
    if (Distance(WithY(feet, 0), WithY(_walkFrom, 0)) < WALK_AGAIN && target == _walkTo && revision == _walkRevision)
        return _walkWay;
    _walkFrom = feet, _walkTo = target, _walkRevision = revision;
    _walkWay = WithY(target - feet, 0);
    _walksRound = false;
    // Into kept storage: it is asked for at nearly every step of a walk.
    NavMesh::CalculatePath(feet, target, _walk);
    if (_walk.status == NavMeshPathStatus::Invalid) return _walkWay;
    // Towards the point a few metres along it, where it bends, as far as he still walks on along a wall or round a
    // corner on the way to its first bend; its last corner stands at the target, or as near as the floor goes.
    if (const std::optional<Vec3> ahead = AlongTheWalk(feet, _walk.corners, LEAD_AHEAD)) {
        const Vec3 towards = WithY(*ahead - feet, 0);
        const auto bend = std::ranges::find_if(
            _walk.corners, [&](const Vec3& corner) { return Distance(WithY(corner, 0), WithY(feet, 0)) > BEND_REACH; });
        _walkWay = bend == _walk.corners.end() ? towards : TurnedTowards(WithY(*bend - feet, 0), towards, MOST_CUT);
    }
    const Vec3 round = RoundWhatActs(feet, _walkWay, target);
    _walksRound = round != _walkWay;
    return _walkWay = round;
}

// Across the staff office's mat, a player who stopped to look opened the staff screen, and across a dearer pad on his
// way to the one that he could pay, his money went into it.
Vec3 GuideArrow::RoundWhatActs(Vec3 feet, Vec3 way, Vec3 target) const {
    feet.y = 0;
    const float length = Length(way);
    if (length <= LOOK_STEP || !Singletons::gameManager() || !Game().curStage) return way;
    std::vector<ActsOnTheFloor>& acting = _acting;
    acting.clear();
    const float near = LOOK_AHEAD + length;
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
        if (!entry.member->isStationSpot &&
            Distance(WithY(entry.member->transform->Position(), 0), feet) < near + Length(Vec2(entry.member->extent)))
            acting.push_back({entry.member, {}});
    const auto addMat = [&](const Component* room) {
        if (!room || !room->gameObject->ActiveInHierarchy()) return;
        if (const Ref<SpotTrigger> trigger = room->GetComponent<SpotTrigger>();
            trigger && trigger->IsActiveAndEnabled())
            acting.push_back({{}, ShapeOf(*trigger)});
    };
    const StageObjectLists& objects = Game().Objects();
    for (const auto& zone : objects.zoneHRUpgradeAreaOpenAreas)
        for (const Ref<HRUpgradeAreaOpenArea>& office : zone)
            if (office) addMat(office->hrUpgradeArea.Get());
    for (const Ref<PlayerUpgradeAreaOpenArea>& office : objects.playerUpgradeAreaOpenAreas)
        if (office) addMat(office->playerUpgradeArea.Get());
    if (objects.skinRoomArea) addMat(objects.skinRoomArea->skinRoom.Get());
    // What it leads to, and what he stands on already, it does not lead round.
    std::erase_if(acting, [&](const ActsOnTheFloor& each) { return each.Holds(target) || each.Holds(feet); });
    if (acting.empty()) return way;
    const Vec3 end = feet + way;
    const auto crossed = [&](Vec3 to) -> const ActsOnTheFloor* {
        const float reach = glm::min(Distance(feet, to), LOOK_AHEAD);
        const Vec3 step = Normalized(to - feet);
        for (float ahead = LOOK_STEP; ahead <= reach; ahead += LOOK_STEP)
            for (const ActsOnTheFloor& each : acting)
                if (each.Holds(feet + step * ahead)) return &each;
        return nullptr;
    };
    const ActsOnTheFloor* across = crossed(end);
    if (!across) return way;
    // Round the corner that makes the shortest walk round it, where the floor goes straight there. That walk goes on
    // from a corner whence the way ahead is clear of it, or by the next such corner: judged by the straight way on
    // alone, the corner that he had come to was still the nearest as he walked past it, and he was led back to it, and
    // away from the target. One that he has come to lies behind him.
    const std::array<Vec3, 4> corners = across->CornersBeyond(ROUND_THE_EDGE);
    const auto clearOfIt = [&](Vec3 from, Vec3 to) {
        const float length = Distance(from, to);
        const Vec3 step = Normalized(to - from);
        for (float along = LOOK_STEP; along < length; along += LOOK_STEP)
            if (across->Holds(from + step * along)) return false;
        return true;
    };
    const auto roundFrom = [&](Vec3 corner) {
        if (clearOfIt(corner, end)) return Distance(corner, end);
        // Where the way ahead ends on it, no corner is clear of it, and each counts as going round the whole of it.
        float walkOn = Distance(corner, end) + 2 * Distance(corners[0], corners[3]);
        for (const Vec3& next : corners)
            if (next != corner && clearOfIt(corner, next) && clearOfIt(next, end))
                walkOn = glm::min(walkOn, Distance(corner, next) + Distance(next, end));
        return walkOn;
    };
    std::optional<Vec3> best;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Vec3& corner : corners) {
        const float walk = Distance(feet, corner) + roundFrom(corner);
        if (walk >= shortest || Distance(feet, corner) <= ROUND_THE_EDGE || crossed(corner) ||
            !NavMesh::SamplePosition(corner, ROUND_THE_EDGE))
            continue;
        NavMesh::CalculatePath(feet, corner, _roundWalk);
        if (_roundWalk.status != NavMeshPathStatus::Complete || _roundWalk.corners.size() > 2) continue;
        shortest = walk, best = corner;
    }
    return best ? *best - feet : way;
}

bool GuideArrow::WalkBends() const {
    const Vec3 straight = WithY(transform->Position() - CurPlayer().transform->Position(), 0), walk = WayToWalk();
    // However little it turns from the straight way, the way round a pad or a mat is the way to lead.
    if (_walksRound) return true;
    if (SqrLength(straight) <= 1e-6f || SqrLength(walk) <= 1e-6f) return false;
    return glm::dot(Normalized(straight), Normalized(walk)) < STRAIGHT_ENOUGH;
}

bool GuideArrow::IsTargetNear() const {
    return Game().curPlayer && IsTargetInSight() &&
           Distance(transform->Position(), CurPlayer().transform->Position()) < NEAR_DISTANCE;
}

bool GuideArrow::NeedsPointer() const {
    if (!Game().curPlayer || (_isGuide && !Guides().showGuideArrowUI)) return false;
    if (!_isHidden && IsTargetNear()) return false;
    return !GameCamera().IsFocusing() && !CafeOpening::IsPlaying();
}

// Beside a target out of sight it pointed into the screen's edge, the banner or a button: on Copper Kettle players saw
// two pink arrows at once, one by the queue and one at the screen's edge. A target in sight keeps its arrow, hanging or
// turned, wherever the walk there bends: left to the pointer, which led round the counter's end, the table to clear
// beyond showed no arrow, and the pointer seemed to name the bin; the pad below the counter showed none, and the
// pointer, leading round the counter's end, seemed to point away from it.
bool GuideArrow::LeavesItToThePointer() const { return NeedsPointer() && !IsTargetInSight(); }

void GuideArrow::ClearThePlayer() {
    const float drop = DropUnderTheTopBar();
    const Clearance ofThePlayer = ClearanceOfThePlayer();
    const Vec3 besideThePlayer = ofThePlayer.aside;
    const Clearance wanted{drop < 0 ? std::min(ofThePlayer.lift, drop) : ofThePlayer.lift, besideThePlayer};
    // Where the pointer alone shows the way, to a target out of sight, the arrow is not drawn: it hangs where it is
    // wanted, and looks for a place clear of the marks, or beside its target, only once it is to be seen again.
    const bool isUnseen = NeedsPointer() && !IsTargetInSight();
    const Clearance cleared = isUnseen ? wanted : ClearOfTheMarks(wanted);
    const auto [lift, aside, roll, size, isOpen] =
        isUnseen ? cleared : BesideWhereCovered(cleared, cleared.lift == wanted.lift && cleared.aside == wanted.aside);
    // Over the counters or a button it would seem a part of the HUD, and over what it names it hides it.
    _isHidden = !isOpen;
    _leavesItToThePointer = LeavesItToThePointer();
    renderer->SetEnabled(IsDrawn());
    const bool isFurther = lift != 0 && (_lift == 0 || (lift > 0) != (_lift > 0) || std::abs(lift) > std::abs(_lift));
    // Below its rest it keeps to the height that the labels below leave it, which it would sink under while easing,
    // and from there it goes straight back up to where it was found clear: easing up from 2 m below, it passed over
    // the pile that it named as the chef walked up to it. Beside its target it stands where it was found clear.
    _lift = isFurther || lift < 0 || _lift < 0 || roll != 0 || _roll != 0
                ? lift
                : Lerp(_lift, lift, Clamp01(Time::SmoothDelta() * LIFT_SPEED));
    if (besideThePlayer != Vec3(0))
        _side = glm::dot(besideThePlayer, GameCamera().camera->transform->Right()) > 0 ? 1 : -1;
    _aside = aside;
    _roll = roll;
    _size = size;
    const Quat turned = TurnedBy(_roll);
    // The bob moves what holds the model up: turned, the model moves along its length instead.
    modelTransform->SetLocalPosition(_modelInitPosition + _offsetPosition + Vec::UP * _lift + _aside +
                                     (BobsAlong(turned, _roll) - Vec::UP) * bobTransform->LocalPosition().y);
    modelTransform->SetRotation(turned);
    modelTransform->SetLocalScale(_fullScale * _size);
}

Vec3 GuideArrow::PointAlong(float depth) const { return modelTransform->TransformPoint(-Vec::UP * depth); }

Vec3 GuideArrow::Base() const { return transform->Position() + _modelInitPosition + _offsetPosition; }

Quat GuideArrow::TurnedBy(float roll) const {
    const Quat facing = Singletons::followCamera() ? LookAtTheCamera::Facing() : modelTransform->Rotation();
    return facing * AngleAxis(roll, Vec::FORWARD);
}

// Hanging, it bobs up; turned, along its length, away from its target and back, as far on the screen as it bobs up
// there, which the pitched view shortens: a whole bob along its length took its tip over 40 px further off on a phone,
// and left it no place beside a pad's face or the starting pile within its reach.
Vec3 GuideArrow::BobsAlong(const Quat& turned, float roll) const {
    if (roll == 0) return Vec::UP;
    return turned * Vec::UP * glm::dot(Vec::UP, TurnedBy(0) * Vec::UP);
}

GuideArrow::Turning GuideArrow::TurningBy(float roll, float size) const {
    const Quat turned = TurnedBy(roll);
    return {Compose(Vec3(0), turned, _fullScale * size), BobsAlong(turned, roll)};
}

Mat4 GuideArrow::PoseAt(const Clearance& place, float bob) const {
    return PoseAt(place, bob, TurningBy(place.roll, place.size));
}

Mat4 GuideArrow::PoseAt(const Clearance& place, float bob, const Turning& turning) const {
    Mat4 pose = turning.axes;
    pose[3] = Vec4(Base() + Vec::UP * place.lift + place.aside + turning.bobsAlong * bob, 1);
    return pose;
}

// In the camera's plane: across the screen, and up it, where height counts for less than depth by the pitch.
GuideArrow::Clearance GuideArrow::ClearanceOfThePlayer() const {
    if (!Game().curPlayer || !Singletons::followCamera()) return {};
    const Transform& view = *GameCamera().camera->transform;
    const auto across = [&](Vec3 point) { return glm::dot(point, view.Right()); };
    const auto up = [&](Vec3 point) { return glm::dot(point, view.Up()); };
    const Vec3 feet = CurPlayer().transform->Position();
    // The near edge of the ring at the feet, which lies lowest on the screen.
    const Vec3 ring = feet - glm::normalize(WithY(view.Forward(), 0)) * FEET_RING;
    const Vec3 origin = Base() + Vec::UP * bobTransform->LocalPosition().y;
    if (std::abs(across(origin) - across(feet)) > ARROW_HALF_WIDTH + PLAYER_HALF_WIDTH) return {};
    const float tip = up(origin) - ARROW_TIP_DROP, hat = up(feet + Vec::UP * PLAYER_HEIGHT);
    if (tip + ARROW_LENGTH < up(ring) || tip > hat + CLEARANCE) return {};
    const float perHeight = glm::dot(Vec::UP, view.Up());
    const Clearance overTheHat{(hat + CLEARANCE - tip) / perHeight};
    // Down to just above the target, the arrow still points at it from below the feet.
    const float drop = (up(ring) - CLEARANCE - tip - ARROW_LENGTH) / perHeight;
    if (drop < LowestLift()) return overTheHat;
    const std::vector<Rect>& labels = HiddenUnderTheHud::AllOnScreen(*GameCamera().camera);
    if (!CoversALabelAt({drop}, labels)) return {drop};
    // Where the labels on the floor below his feet leave it no room, as the pad's own icon and price do when he stands
    // just beyond it, it points at the target from beside him, as low as they let it.
    const Vec3 beside = view.Right() * (ARROW_HALF_WIDTH + PLAYER_HALF_WIDTH + CLEARANCE);
    for (float lift = drop; lift <= 0; lift += LIFT_STEP) {
        if (CoversALabelAt({lift}, labels)) continue;
        for (const float side : {_side, -_side})
            if (const Clearance aside{lift, beside * side}; !CoversALabelAt(aside, labels)) return aside;
        break;
    }
    return overTheHat;
}

bool GuideArrow::CoversALabelAt(const Clearance& place, const std::vector<Rect>& labels) const {
    const Camera& camera = *GameCamera().camera;
    const Bounds bounds = renderer->mesh->LocalBounds();
    HudClearance::ScreenBox box;
    box.AddCorners(camera, bounds.min, bounds.max, PoseAt(place, bobTransform->LocalPosition().y));
    const Rect arrow = Rect::FromMinMax(box.low - LABEL_MARGIN, box.high + LABEL_MARGIN);
    return std::ranges::any_of(labels, [&](const Rect& label) { return label.Overlaps(arrow); });
}

GuideArrow::Clearance GuideArrow::ClearOfTheMarks(const Clearance& wanted) const {
    if (!Game().curPlayer || !Singletons::followCamera()) return wanted;
    const Camera& camera = *GameCamera().camera;
    // What of them shows on the screen.
    const Rect screen = Rect::FromMinMax({0, 0}, camera.PixelSize());
    std::vector<Rect>& marks = _marks;
    marks.clear();
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries()) {
        const Rect mark = entry.member->OnScreen(camera);
        if (entry.member->isStationSpot && mark.Overlaps(screen))
            marks.push_back(Rect::FromMinMax(glm::max(mark.Min(), screen.Min()), glm::min(mark.Max(), screen.Max())));
    }
    // The guests, tables, piles and tills that show, but for what it points at, as the table to clear.
    const Vec2 target = Vec2(camera.WorldToScreenPoint(transform->Position()));
    std::vector<KeptInSight::Seen>& watched = _watched;
    watched.clear();
    for (const auto& [box, weight, isRead] : KeptInSight::AllOnScreen(camera))
        if (!box.Contains(target))
            watched.push_back({Rect::FromMinMax(box.Min() - LABEL_MARGIN, box.Max() + LABEL_MARGIN), weight, isRead});
    const auto overAny = [](const std::vector<Rect>& boxes, const Rect& arrow) {
        return std::ranges::any_of(boxes, [&](const Rect& box) { return box.Overlaps(arrow); });
    };
    const auto overWhatIsWatched = [&](const Rect& arrow) {
        return std::ranges::any_of(watched, [&](const KeptInSight::Seen& seen) { return seen.box.Overlaps(arrow); });
    };
    // The arrow's model is wider on the screen than the player's clearance allows for once it is turned with the
    // camera, so it may still lie over them where it stands beside them. Below its rest it does not bob.
    const Rect player = PlayerWithTheRing(camera);
    const Rect atWanted = OnScreenAt(wanted);
    // Its box is square, and its model a point: where the box only comes over a mark's edge, as over the marks beside
    // a spot in a row of them, seen slantwise, the model hides nothing of it.
    // Nor over a stack of food, which is read to its top, as the counter's beside the pad that it points at.
    const std::vector<Rect>& food = StackInSight::AllOnScreen(camera);
    const auto overAMark = [&](const Rect& arrow) {
        return std::ranges::any_of(marks,
                                   [&](const Rect& mark) {
                                       return OverlapOf(mark, arrow) > MARK_SHARE_COVERED * mark.width * mark.height;
                                   }) ||
               std::ranges::any_of(food, [&](const Rect& stack) { return stack.Overlaps(arrow); });
    };
    const bool isOverAMark = overAMark(atWanted);
    const bool isOverThePlayer = OnScreenAt(wanted, wanted.lift >= 0).Overlaps(player);
    if (!isOverAMark && !isOverThePlayer && !overWhatIsWatched(atWanted)) return wanted;
    const float topBar = HudClearance::TopBarLine(camera.PixelSize());
    const std::vector<Rect>& labels = HiddenUnderTheHud::AllOnScreen(camera);
    const Vec3 right = camera.transform->Right();
    // Where only what the player watches is in the way, it keeps over its target, so that it is not taken to point
    // at the floor beside it.
    const bool keepsOverTheTarget = !isOverAMark && !isOverThePlayer;
    // In the order in which they are tried: lower first, towards its target, then aside, at its height or as low as
    // it fits there, then higher.
    std::vector<Clearance>& places = _places;
    places.assign(1, wanted);
    const float lowest = LowestLift();
    for (float lower = wanted.lift - LIFT_STEP; lower >= lowest; lower -= LIFT_STEP)
        places.push_back({lower, wanted.aside});
    for (float aside = LIFT_STEP; aside <= FURTHEST_ASIDE; aside += LIFT_STEP)
        for (float lift = wanted.lift; lift >= lowest; lift -= 2 * LIFT_STEP)
            for (const float side : {-1.f, 1.f}) places.push_back({lift, wanted.aside + right * aside * side});
    // Never above its rest, where its tip would lie beyond its reach (`TipReach`): 4 m up, it seemed to point at the
    // machine or the chef's head beyond the counter's spot.
    for (float higher = wanted.lift + LIFT_STEP; higher <= 0; higher += LIFT_STEP)
        places.push_back({higher, wanted.aside});
    // Clear of the labels over the world as well where it can be, such as the target's own icon and price; it covers
    // a label only to keep off a mark. Of the places that are clear of those, the first that lies over nothing that
    // the player watches, else the one that covers least of it.
    for (const bool keepsOffTheLabels : {true, false}) {
        if (!keepsOffTheLabels && !isOverAMark) break;
        std::optional<Clearance> best;
        float least = std::numeric_limits<float>::infinity();
        for (const Clearance& place : places) {
            // Where it would stand anyway, it is judged as it stands.
            const Rect arrow = OnScreenAt(place);
            const bool isThere = &place == &places.front()
                                     ? !isOverThePlayer && !isOverAMark
                                     : !arrow.Overlaps(player) && !overAMark(arrow) && arrow.Max().y <= topBar &&
                                           !UnderAButton(arrow) && (!keepsOffTheLabels || !overAny(labels, arrow));
            if (!isThere || (keepsOverTheTarget && !(arrow.x < target.x && target.x < arrow.Max().x))) continue;
            float covered = 0;
            for (const KeptInSight::Seen& seen : watched) covered += OverlapOf(seen.box, arrow) * seen.weight;
            if (covered == 0) return place;
            if (covered < least) least = covered, best = place;
        }
        if (best) return *best;
    }
    return wanted;
}

const std::vector<Rect>& GuideArrow::NamedOnScreen() const {
    const Camera& camera = *GameCamera().camera;
    const Vec3 target = transform->Position();
    const Vec2 onScreen = Vec2(camera.WorldToScreenPoint(target));
    const auto grown = [](const Rect& box) {
        return Rect::FromMinMax(box.Min() - LABEL_MARGIN, box.Max() + LABEL_MARGIN);
    };
    std::vector<Rect>& named = _named;
    named.clear();
    _namesATable = _namesWhatIsRead = false;
    // What is watched is named only where it stands at the target, not wherever it shows over it: a table or a guest
    // whose box reached over the bin's spot took up every place beside the spot, and the arrow hung under a column.
    for (const auto& entry : PerRun<Roster<KeptInSight>>().Entries())
        if (Distance(WithY(entry.member->transform->Position(), 0), WithY(target, 0)) < NAMED_KEPT_REACH)
            if (const Rect box = entry.member->OnScreen(camera); box.width > 0 && box.Contains(onScreen)) {
                named.push_back(grown(box));
                _namesATable = _namesATable || entry.member->GetComponent<Table>();
                _namesWhatIsRead = _namesWhatIsRead || entry.member->isRead;
            }
    _watchedNamed = std::ssize(named);
    for (const Rect& label : HiddenUnderTheHud::AllOnScreen(camera))
        if (grown(label).Contains(onScreen)) named.push_back(grown(label));
    const Ref<MarkOnTheFloor> spot = SpotAt(target);
    const Ref<NavMeshObstacle> station = spot ? spot->Station() : Ref<NavMeshObstacle>();
    if (!station) return named;
    // The station itself, where its spot lies before it: hung over the bin's spot, its tip lay over the bin, and the
    // chef stopped at the bin, short of the spot.
    if (station->GetComponent<TrashBox>()) {
        HudClearance::ScreenBox body;
        const Vec3 half = station->Size() / 2.f;
        body.AddCorners(camera, station->Center() - half, station->Center() + half, station->transform->LocalToWorld());
        named.push_back(grown(body.ToRect()));
    }
    // Of the station, what stands on it, or, where nothing does yet, where it will: over the counter's bare worktop,
    // where the chef was to put the food down, it hid the food as it landed.
    const float gap = OVER_THE_FOOD * HudClearance::Scale(camera.PixelSize());
    if (const std::optional<Rect> food = FoodOnScreen(camera, *station->gameObject))
        named.push_back(Rect::FromMinMax(food->Min() - gap, food->Max() + gap));
    _stacksOn.ForEach(*station->gameObject, [&](StackInSight& stack) {
        if (stack.OnScreen(camera).width > 0) return;
        HudClearance::ScreenBox place;
        const Vec3 base = stack.transform->Position();
        place.AddCorners(camera, base - Vec3(stack.extent.x, 0, stack.extent.z), base + stack.extent);
        named.push_back(Rect::FromMinMax(place.low - gap, place.high + gap));
    });
    return named;
}

const std::vector<Rect>& GuideArrow::OtherStationsOnScreen(const Camera& camera) const {
    std::vector<Rect>& stations = _stations;
    stations.clear();
    const Ref<MarkOnTheFloor> spot = SpotAt(transform->Position());
    const Ref<NavMeshObstacle> own = spot ? spot->Station() : Ref<NavMeshObstacle>();
    std::optional<Rect> ownBody;
    if (own) {
        HudClearance::ScreenBox body;
        const Vec3 half = own->Size() / 2.f;
        body.AddCorners(camera, own->Center() - half, own->Center() + half, own->transform->LocalToWorld());
        ownBody = body.ToRect();
    }
    for (const Rect& body : GuideText::StationsOnScreen(camera))
        if (body.width > 0 && body != ownBody) stations.push_back(body);
    return stations;
}

std::optional<Rect> GuideArrow::FoodOnScreen(const Camera& camera, const GameObject& station) const {
    const CameraView& view = camera.View();
    HudClearance::ScreenBox box;
    _foodOn.ForEach(station, [&](const Item& item) {
        ForEachInChildren<MeshRenderer>(*item.gameObject, false, [&](const MeshRenderer& part) {
            const Bounds bounds = part.WorldBounds();
            if (part.IsEnabled() && bounds.Size() != Vec3(0)) box.AddCorners(view, bounds.min, bounds.max);
        });
    });
    return box.IsEmpty() ? std::nullopt : std::optional(box.ToRect());
}

GuideArrow::Clearance GuideArrow::BesideWhereCovered(const Clearance& place, bool isAsWanted) const {
    if (!Game().curPlayer || !Singletons::followCamera() || _isTransparent) return place;
    const Camera& camera = *GameCamera().camera;
    const std::vector<Rect>& named = NamedOnScreen();
    SeenBeside(camera, named, _seenNow);
    if (_seenNow.size() != _seenBeside.size() ||
        std::memcmp(_seenNow.data(), _seenBeside.data(), _seenNow.size() * sizeof(float)) != 0) {
        std::swap(_seenNow, _seenBeside);
        _besideSearch.reset();
        _besideAlongSearch.reset();
    }
    return FindBeside(camera, named, place, isAsWanted);
}

void GuideArrow::SeenBeside(const Camera& camera, const std::vector<Rect>& named, std::vector<float>& seen) const {
    seen.clear();
    const auto add = [&](std::initializer_list<float> values) { seen.insert(seen.end(), values); };
    // A box by the whole pixels that it reaches into.
    const auto addRect = [&](const Rect& box) {
        add({std::floor(box.x / SEEN_TO), std::floor(box.y / SEEN_TO), std::ceil(box.Max().x / SEEN_TO),
             std::ceil(box.Max().y / SEEN_TO)});
    };
    add({_side, float(_watchedNamed)});
    const Vec2 pixels = camera.PixelSize();
    const Vec3 target = transform->Position(), base = Base(), feet = CurPlayer().transform->Position();
    add({pixels.x, pixels.y, target.x, target.y, target.z, base.x, base.y, base.z, feet.x, feet.y, feet.z});
    // The view, by where it puts the target and a step along each axis from there on the screen, and at what depth.
    for (const Vec3& step : {Vec3(0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        const Vec3 onScreen = camera.WorldToScreenPoint(target + step);
        add({std::round(onScreen.x / VIEW_SEEN_TO), std::round(onScreen.y / VIEW_SEEN_TO),
             std::round(onScreen.z / DEPTH_SEEN_TO)});
    }
    const std::optional<Vec2> way = TargetsWay();
    add({float(way.has_value()), way ? std::round(way->x / WAY_SEEN_TO) : 0,
         way ? std::round(way->y / WAY_SEEN_TO) : 0});
    addRect(PlayerWithTheRing(camera));
    const auto addAll = [&](const std::vector<Rect>& boxes) {
        add({float(boxes.size())});
        for (const Rect& box : boxes) addRect(box);
    };
    addAll(HudClearance::SideColumns());
    const std::optional<Rect> stick = StickOnScreen();
    add({float(stick.has_value())});
    if (stick) addRect(*stick);
    addAll(HudClearance::FootButtons());
    addRect(HudClearance::TopButtons());
    add({HudClearance::BannerLine(pixels)});
    addAll(named);
    // Of the rest, only what lies near enough to its target on the screen to come under the arrow or the way from its
    // tip, wherever it may stand, or to lie near its tip as another spot would: the guests who walk elsewhere leave the
    // answer as it was.
    const Vec2 aim = Vec2(camera.WorldToScreenPoint(target));
    const Rect atRest = OnScreenAtRest();
    float deepest = 0;
    for (const Rect& box : std::span(named.data(), _watchedNamed))
        for (const Vec2& corner : {box.Min(), box.Max(), Vec2(box.x, box.Max().y), Vec2(box.Max().x, box.y)})
            deepest = glm::max(deepest, Distance(aim, corner));
    const float reach = TipReach() + deepest + Length(atRest.Max() - atRest.Min()) + 2 * LABEL_MARGIN;
    const Rect near = Rect::FromMinMax(aim - reach, aim + reach);
    const Rect nearASpot = Rect::FromMinMax(aim - (1 + CLEARLY_NEARER) * reach, aim + (1 + CLEARLY_NEARER) * reach);
    // Each list after the count of what it keeps of it.
    const auto addBoxes = [&](const std::vector<Rect>& boxes, const Rect& region) {
        const size_t count = seen.size();
        seen.push_back(0);
        for (const Rect& box : boxes)
            if (box.width > 0 && box.Overlaps(region)) addRect(box), seen[count] += 1;
    };
    addBoxes(HiddenUnderTheHud::AllOnScreen(camera), near);
    addBoxes(MarkOnTheFloor::StationSpotsOnScreen(camera), nearASpot);
    addBoxes(StackInSight::AllOnScreen(camera), nearASpot);
    addBoxes(OtherStationsOnScreen(camera), near);
    const size_t watchedCount = seen.size();
    seen.push_back(0);
    for (const auto& [box, weight, isRead] : KeptInSight::AllOnScreen(camera))
        if (box.width > 0 && box.Overlaps(near)) addRect(box), add({weight, float(isRead)}), seen[watchedCount] += 1;
}

GuideArrow::Clearance GuideArrow::FindBeside(const Camera& camera, const std::vector<Rect>& named,
                                             const Clearance& place, bool isAsWanted) const {
    // It is judged as it is drawn, its head and its shaft.
    const auto overAny = [](const std::vector<Rect>& boxes, const Footprint& arrow) {
        return std::ranges::any_of(boxes, [&](const Rect& box) { return arrow.Overlaps(box); });
    };
    const std::optional<Rect> stick = StickOnScreen();
    const auto underTheHud = [&stick](const Footprint& arrow) {
        return std::ranges::any_of(arrow.parts, [&stick](const Rect& part) {
            return HudClearance::UnderTheHud(part.Min(), part.Max()) || (stick && stick->Overlaps(part));
        });
    };
    // The table, pile or till that it names, as round as a player sees it.
    const std::span<const Rect> watchedNamed(named.data(), _watchedNamed);
    const auto overWhatItNames = [&](const Footprint& arrow) {
        for (size_t i = 0; i < named.size(); ++i)
            if (arrow.whole.Overlaps(named[i]) &&
                (std::cmp_less(i, _watchedNamed)
                     ? Round(named[i]).Overlaps(arrow.parts[0]) || Round(named[i]).Overlaps(arrow.parts[1])
                     : arrow.Overlaps(named[i])))
                return true;
        return false;
    };
    const auto isOpen = [&](const Footprint& arrow) { return !underTheHud(arrow) && !overWhatItNames(arrow); };
    // The rest of what the player watches.
    std::vector<KeptInSight::Seen>& watched = _watchedBeside;
    watched.clear();
    for (const KeptInSight::Seen& seen : KeptInSight::AllOnScreen(camera))
        if (std::ranges::none_of(watchedNamed, [&](const Rect& box) {
                return box == Rect::FromMinMax(seen.box.Min() - LABEL_MARGIN, seen.box.Max() + LABEL_MARGIN);
            }))
            watched.push_back(seen);
    const auto overWhatIsWatched = [&](const Footprint& arrow) {
        return std::ranges::any_of(watched, [&](const KeptInSight::Seen& seen) { return arrow.Overlaps(seen.box); });
    };
    const auto coveredOf = [](const Rect& box, const Footprint& arrow) {
        return arrow.whole.Overlaps(box) ? OverlapOf(box, arrow.parts[0]) + OverlapOf(box, arrow.parts[1]) : 0.f;
    };
    const Rect player = PlayerWithTheRing(camera);
    const std::vector<Rect>& labels = HiddenUnderTheHud::AllOnScreen(camera);
    const std::vector<Rect>& marks = MarkOnTheFloor::StationSpotsOnScreen(camera);
    const std::vector<Rect>& food = FoodWithItsGap(camera, _food);
    // The other stations, where the player works: hung over the bin, it lay over the machine beside it.
    const std::vector<Rect>& stations = OtherStationsOnScreen(camera);
    const auto isClear = [&](const Footprint& arrow) {
        return !arrow.Overlaps(player) && !overAny(labels, arrow) && !overAny(food, arrow) &&
               !overWhatIsWatched(arrow) && !overAny(stations, arrow) &&
               std::ranges::none_of(marks, [&](const Rect& mark) {
                   return coveredOf(mark, arrow) > MARK_SHARE_COVERED * mark.width * mark.height;
               });
    };
    // What a player reads, which it never covers, where it can hide instead: a label, the food on a station or a pile
    // of money, whose worth he counts.
    const auto coversWhatIsRead = [&](const Footprint& arrow) {
        return overAny(labels, arrow) || overAny(food, arrow) ||
               std::ranges::any_of(
                   watched, [&](const KeptInSight::Seen& seen) { return seen.isRead && arrow.Overlaps(seen.box); });
    };
    const float reach = TipReach();
    const std::optional<Vec2> way = TargetsWay();
    // While the pointer leads along a walk that bends.
    const bool isRoundABend = way && WalkBends();
    const Vec2 aim = Vec2(camera.WorldToScreenPoint(transform->Position()));
    // Its reach counts from the edge of the table, pile or till that it names, which it points at from beside: from
    // their middle, a table wider than that reach left it no place clear of the table, and it hung over the cups.
    float deepest = 0;
    for (const Rect& box : watchedNamed)
        for (const Vec2& corner : {box.Min(), box.Max(), Vec2(box.x, box.Max().y), Vec2(box.Max().x, box.y)})
            deepest = glm::max(deepest, Distance(aim, corner));
    // Each place is judged with the axes of its turn, found once for all the places at that turn.
    const auto beyondWhatItNames = [&](const Clearance& at, const Turning& turning) {
        const Vec2 along = TipOnScreenAt(at, 0, turning) - aim;
        if (SqrLength(along) <= 0) return TipOffAt(at, turning);
        float within = 0;
        for (const Rect& box : watchedNamed) within = glm::max(within, Round(box).ReachAlong(aim, Normalized(along)));
        return TipOffAt(at, turning) - within;
    };
    // Turned beside a table, pile or till, its tip keeps nearer it than its reach (`BESIDE_WHAT_IT_NAMES`).
    const float besideReach =
        watchedNamed.empty() ? reach : glm::min(reach, BESIDE_WHAT_IT_NAMES * HudClearance::Scale(camera.PixelSize()));
    // Within its reach, and along the pointer's way while that shows, as near it as `agreement` asks.
    const auto pointsWell = [&](const Clearance& at, const Turning& turning, float agreement = LEAST_AGREEMENT) {
        return beyondWhatItNames(at, turning) <= (at.roll == 0 ? reach : besideReach) &&
               (!way || glm::dot(PointsOnScreenAt(at, turning), *way) >= agreement);
    };
    // While the pointer shows the straight way to the target, the arrow points along it where it finds a place to, so
    // that the two read as one way; else the pointer gives way to it.
    const bool isAlongThePointer = way && !isRoundABend;
    // Below its rest it keeps to its height as it bobs (`ClearanceOfThePlayer`).
    const Turning hangs = TurningBy(place.roll, place.size);
    const Footprint hanging = FootprintAt(place, place.lift >= 0, hangs);
    const bool hangsOpen = isOpen(hanging) && pointsWell(place, hangs);
    const bool hangsAlong = !isAlongThePointer || pointsWell(place, hangs, ONE_WAY);
    const float scale = HudClearance::Scale(camera.PixelSize());
    // Nor may the player stand between its tip and its target, or just beside the way between, where it would seem to
    // point at him; unless he stands on its target, as at the till where he has just sold, where pointing at him is
    // pointing at it.
    const float wide = PAST_THE_PLAYER * scale;
    const Rect nearThePlayer = Rect::FromMinMax(player.Min() - wide, player.Max() + wide);
    const bool standsOnIt = player.Contains(aim);
    // Where he stands just beside it, as at the counter where he puts the food down, only the way across him counts:
    // else every way to it passed him, and it hung over his hat, pointing at his head.
    const Rect& kept = nearThePlayer.Contains(aim) ? player : nearThePlayer;
    const auto pointsPastThePlayer = [&](Vec2 tip) {
        if (standsOnIt) return false;
        constexpr int SAMPLES = 8;
        for (int i = 0; i <= SAMPLES; ++i)
            if (kept.Contains(glm::mix(tip, aim, float(i) / SAMPLES))) return true;
        return false;
    };
    // Nor may the way from its tip to its target cross a guest, a worker, a table or a till, where it would seem to
    // point at them, as at the queue before the pad.
    const auto pointsAcrossWhatIsWatched = [&](Vec2 tip) {
        constexpr int SAMPLES = 8;
        return std::ranges::any_of(watched, [&](const KeptInSight::Seen& seen) {
            if (seen.box.Contains(aim)) return false;
            for (int i = 0; i < SAMPLES; ++i)
                if (seen.box.Contains(glm::mix(tip, aim, float(i) / SAMPLES))) return true;
            return false;
        });
    };
    // Nor may its tip lie anywhere near as near another station's spot, or a stack of food, where it would seem to
    // point there: beside the counter's spot for the food, it lay almost as near the till's, and on its way to a pile
    // by the top of the screen, nearer the machine's stock than the pile. A spot is judged by the round of its mark,
    // as its own is: by their middles, beside the packing table's spot for the food, in a row of touching marks, no
    // place clear of the marks pointed clearly at it, and it lay over a neighbour's.
    std::vector<OtherSpot>& others = _otherSpots;
    others.clear();
    std::optional<Rect> ownMark;
    for (const Rect& spot : marks)
        if (spot.Contains(aim))
            ownMark = spot;
        else
            others.push_back({spot, true});
    // The food that stands on the station that it points at is what it names.
    for (const Rect& stack : StackInSight::AllOnScreen(camera))
        if (std::ranges::none_of(named, [&](const Rect& box) { return box.Overlaps(stack); }))
            others.push_back({stack, false});
    // How many times further than its target, from the edge of what it names as for its reach, the nearest other spot
    // ahead of its tip lies from it, at either end of its bob. What lies behind it, beyond its tail, it does not point
    // at.
    const auto clarity = [&](const Clearance& at, const Turning& turning) {
        const Vec2 points = PointsOnScreenAt(at, turning);
        float least = std::numeric_limits<float>::infinity();
        for (const float bob : {0.f, BOB_HEIGHT}) {
            const Vec2 tip = TipOnScreenAt(at, bob, turning);
            float off = Distance(tip, aim);
            for (const Rect& box : watchedNamed) off = glm::min(off, Round(box).DistanceTo(tip));
            if (ownMark) off = glm::min(off, Round(*ownMark).DistanceTo(tip));
            for (const auto& [box, isMark] : others)
                if (glm::dot(box.Center() - tip, points) > 0)
                    least = glm::min(least, (isMark ? Round(box).DistanceTo(tip) : Distance(tip, box.Center())) /
                                                glm::max(off, 1.f));
        }
        return least;
    };
    const auto pointsAtAnother = [&](const Clearance& at, const Turning& turning) {
        return clarity(at, turning) < CLEARLY_NEARER;
    };
    // It is drawn no smaller than a glance still sees.
    const float leastSize = [&] {
        if (Distance(WithY(CurPlayer().transform->Position(), 0), WithY(transform->Position(), 0)) <= FOUND_WITHIN)
            return 0.f;
        const Mat4 pose = PoseAt({}, 0);
        const auto onScreen = [&](float depth) {
            return Vec2(camera.WorldToScreenPoint(Vec3(pose * Vec4(0, -depth, 0, 1))));
        };
        const float drawn = Distance(onScreen(ARROW_TIP_DROP), onScreen(ARROW_TIP_DROP - ARROW_LENGTH));
        return glm::min(SHORTEST_DRAWN * scale / glm::max(drawn, 1.f), 1.f);
    }();
    // Where it stands beside its target already, while that stays clear, so that it does not hop as the chef walks or
    // the guests pass: it hangs over its target again once it is clear there at the height that it was wanted, not
    // only where the guests or the marks beside it have sent it up, as at the till where he sells with guests in line,
    // where it went from beside to 4 m above and back as they came and went.
    if (const Clearance here{_lift, _aside, _roll, _size};
        _roll != 0 && _size >= leastSize - SIZE_SLACK && !(hangsOpen && hangsAlong && isAsWanted && isClear(hanging))) {
        const Turning turning = TurningBy(here.roll, here.size);
        const Footprint arrow = FootprintAt(here, true, turning);
        const Vec2 tip = TipOnScreenAt(here, 0, turning);
        if (isOpen(arrow) && isClear(arrow) &&
            pointsWell(here, turning, isAlongThePointer ? ONE_WAY : LEAST_AGREEMENT) && !pointsPastThePlayer(tip) &&
            !pointsAcrossWhatIsWatched(tip) && !pointsAtAnother(here, turning))
            return here;
    }
    if (hangsOpen && hangsAlong && isClear(hanging)) return place;
    // Its tip, and the way that it points on the screen, at each of its turns.
    struct Turn {
        Clearance turned;
        Turning turning;
        Vec3 tip, tipOnScreen;
        Vec2 points;
        // Where it lies on the screen all along its bob, from its tip: moved in the camera's plane, the whole of it
        // moves with its tip.
        Footprint fromTip;
    };
    // Right below it, it is turned the same way from either side.
    std::array<Turn, std::size(BESIDE_ROLLS) * 2 - 1> turns;
    const auto turnAll = [&](float size) {
        auto turn = turns.begin();
        for (const float roll : BESIDE_ROLLS)
            for (const float side : {_side, -_side}) {
                if (roll == 180 && side != _side) continue;
                const Clearance turned{0, Vec3(0), roll * side, size};
                const Turning turning = TurningBy(turned.roll, size);
                const Mat4 pose = PoseAt(turned, 0, turning);
                const Vec3 tip = Vec3(pose * Vec4(0, -ARROW_TIP_DROP, 0, 1));
                const Vec3 tipOnScreen = camera.WorldToScreenPoint(tip);
                *turn++ = {turned,
                           turning,
                           tip,
                           tipOnScreen,
                           Normalized(Vec2(tipOnScreen) - Vec2(camera.WorldToScreenPoint(Vec3(pose[3])))),
                           FootprintAt(turned, true, turning).MovedBy(-Vec2(tipOnScreen))};
            }
        // While the pointer shows, the turns nearest its way first.
        if (way)
            std::ranges::sort(turns, std::greater{}, [&](const Turn& each) { return glm::dot(each.points, *way); });
    };
    // The nearest first, whichever way it is turned: the first turn that fitted took its tip up to 240 px off, over the
    // queue or a seated guest, where it seemed to point at them.
    // Where none is clear, the one clear of the player that covers least of the rest, the nearest of those that cover
    // as little: the first that came took it over the machine's stock and its "MAX" beside the bin.
    // Nor over much of a spot that touches its own, as in the packing table's row, where it read as pointing at that
    // one.
    const auto overANeighbour = [&](const Footprint& arrow) {
        if (!ownMark) return false;
        const Rect near =
            Rect::FromMinMax(ownMark->Min() - ownMark->Size() / 2.f, ownMark->Max() + ownMark->Size() / 2.f);
        return std::ranges::any_of(others, [&](const OtherSpot& other) {
            return other.isMark && other.box.Overlaps(near) &&
                   coveredOf(other.box, arrow) > MARK_SHARE_COVERED * other.box.width * other.box.height;
        });
    };
    const auto covered = [&](const Footprint& arrow) {
        float area = 0;
        for (const std::vector<Rect>* read : {&labels, &food})
            for (const Rect& box : *read) area += coveredOf(box, arrow) * READ * READ;
        for (const auto& [box, weight, isRead] : watched)
            area += coveredOf(box, arrow) * (isRead ? READ : weight) * READ;
        for (const std::vector<Rect>* lesser : {&marks, &stations})
            for (const Rect& box : *lesser) area += coveredOf(box, arrow);
        return area;
    };
    const auto searchBeside = [&](float agreement) -> BesideSearch {
        std::optional<Clearance> fallback, unclear;
        Footprint unclearAt;
        float clearest = 0;
        float least = std::numeric_limits<float>::infinity();
        // Where no place beside it is clear at its full size, as at a counter between the food, the till and the
        // orders of the guests in line, it is drawn smaller there rather than over them.
        for (const float share : BESIDE_SIZES) {
            const float size = glm::max(share, leastSize);
            turnAll(size);
            for (float gap = NEAREST_TIP; gap * scale <= reach + deepest; gap += TIP_STEP)
                for (const auto& [turned, turning, tip, tipOnScreen, points, fromTip] : turns) {
                    // Moved in the camera's plane, it points the same way on the screen: a turn that points too far
                    // off the pointer's way is passed over before anything is worked out for it.
                    if (way && glm::dot(points, *way) < agreement) continue;
                    const Vec2 wanted = aim - points * gap * scale;
                    if (pointsPastThePlayer(wanted)) continue;
                    const Footprint arrow = fromTip.MovedBy(wanted);
                    if (!isOpen(arrow)) continue;
                    const Clearance beside{0, camera.ScreenToWorldPoint({wanted.x, wanted.y, tipOnScreen.z}) - tip,
                                           turned.roll, size};
                    if (!pointsWell(beside, turning, agreement)) continue;
                    // Where every place beside it would seem to point at another spot as well, the one that points at
                    // its target most clearly, rather than over what it names.
                    if (const float clear = clarity(beside, turning); clear < CLEARLY_NEARER) {
                        if (!arrow.Overlaps(player) && clear > clearest && clear >= NEARER_AT_LEAST &&
                            !coversWhatIsRead(arrow) && !overANeighbour(arrow))
                            clearest = clear, unclear = beside, unclearAt = arrow;
                        continue;
                    }
                    if (isClear(arrow) && !pointsAcrossWhatIsWatched(wanted)) return {beside};
                    if (arrow.Overlaps(player)) continue;
                    // Only one that covers less than the least so far need be asked whether it covers what is read.
                    if (const float area = covered(arrow);
                        area < least && !coversWhatIsRead(arrow) && !overANeighbour(arrow))
                        least = area, fallback = beside;
                }
            if (size == leastSize) break;
        }
        if (!fallback && unclear) least = covered(unclearAt);
        return {std::nullopt, fallback ? fallback : unclear, least};
    };
    // Along the pointer's way where a place there is clear; else as though the pointer were not there, hanging over its
    // target where that is clear, and the pointer gives way.
    if (isAlongThePointer) {
        if (!_besideAlongSearch) _besideAlongSearch = searchBeside(ONE_WAY), ++_searchesBeside;
        if (_besideAlongSearch->clear) return *_besideAlongSearch->clear;
        if (hangsOpen && isClear(hanging)) return place;
    }
    if (!_besideSearch) _besideSearch = searchBeside(LEAST_AGREEMENT), _searchesBeside += !isAlongThePointer;
    const BesideSearch& found = *_besideSearch;
    if (found.clear) return *found.clear;
    // Over its target where that covers no more: over the food machine's spot it lay over the machine's "MAX". Where
    // every place beside it is unclear, the clearest of those where it covers less than over its target: over the
    // pad beside the till it lay over the pile and a guest's face. Never over what a player reads: by the pad beside
    // the counter, hanging over it covered a pile and the label over a guest in line while a place beside it covered
    // nothing, if pointing a little less clearly.
    if (hangsOpen && !coversWhatIsRead(hanging) && covered(hanging) <= found.least) return place;
    if (found.leastCovering) return *found.leastCovering;
    // Round a bend, where the pointer leads away along the walk, it hangs over a table in sight even where it comes
    // over the table's far side, rather than hide, unless it names what is read there, as a pile: hidden over the table
    // to clear, crowded by the top bar, the counter's food, the queue's balloon and a pile, it left the pointer, which
    // led round the counter's end, to seem to name the bin there. It is judged all along its bob, so that it does not
    // come and go as it bobs.
    if (isRoundABend && _namesATable && !_namesWhatIsRead && IsTargetInSight())
        if (const Footprint bobbing = FootprintAt(place, true, hangs);
            !underTheHud(bobbing) && !bobbing.Overlaps(player) && !overAny(labels, bobbing) && !overAny(food, bobbing))
            return place;
    // Where it can only lie over those, or where it finds no place open, it hides.
    return {place.lift, place.aside, place.roll, place.size, false};
}

Rect GuideArrow::OnScreenAt(const Clearance& place, bool alongItsBob) const {
    return OnScreenAt(place, alongItsBob, TurningBy(place.roll, place.size));
}

Rect GuideArrow::OnScreenAt(const Clearance& place, bool alongItsBob, const Turning& turning) const {
    const Camera& camera = *GameCamera().camera;
    const Bounds bounds = renderer->mesh->LocalBounds();
    const CameraView& view = camera.View();
    HudClearance::ScreenBox box;
    // At both ends of its bob, or where it is in it now.
    const float bobs[] = {alongItsBob ? 0 : bobTransform->LocalPosition().y, BOB_HEIGHT};
    for (const float bob : std::span(bobs, alongItsBob ? 2 : 1))
        box.AddCorners(view, bounds.min, bounds.max, PoseAt(place, bob, turning));
    return Rect::FromMinMax(box.low, box.high);
}

GuideArrow::Footprint GuideArrow::FootprintAt(const Clearance& place, bool alongItsBob, const Turning& turning) const {
    const CameraView& view = GameCamera().camera->View();
    const Bounds bounds = renderer->mesh->LocalBounds();
    // Its outline reaches past its tip as far as past its head and its shaft.
    const float outline = -ARROW_TIP_DROP - bounds.min.y, headsBack = -ARROW_TIP_DROP + ARROW_HEAD_LENGTH + outline,
                shaft = ARROW_SHAFT_HALF_WIDTH + outline;
    const std::array<std::pair<Vec3, Vec3>, 2> parts{
        std::pair{bounds.min, Vec3(bounds.max.x, headsBack, bounds.max.z)},
        std::pair{Vec3(-shaft, glm::min(headsBack, bounds.max.y), bounds.min.z),
                  Vec3(shaft, bounds.max.y, bounds.max.z)}};
    // Turned, it bobs along its length in the camera's plane, where the whole of it moves on the screen as its tip
    // does, to within a fraction of a pixel, which it keeps besides.
    const bool slides = alongItsBob && place.roll != 0;
    const Mat4 pose = PoseAt(place, alongItsBob ? 0 : bobTransform->LocalPosition().y, turning);
    Vec2 slide{0};
    if (slides) {
        const Vec4 tip(0, -ARROW_TIP_DROP, 0, 1);
        slide =
            Vec2(view.ScreenPoint(Vec3(PoseAt(place, BOB_HEIGHT, turning) * tip)) - view.ScreenPoint(Vec3(pose * tip)));
    }
    const float bobs[] = {0, BOB_HEIGHT};
    Footprint footprint;
    HudClearance::ScreenBox whole;
    for (size_t i = 0; i < parts.size(); ++i) {
        HudClearance::ScreenBox box;
        if (slides) {
            box.AddCorners(view, parts[i].first, parts[i].second, pose);
            box.low = glm::min(box.low, box.low + slide) - SLIDE_SLACK;
            box.high = glm::max(box.high, box.high + slide) + SLIDE_SLACK;
        } else {
            for (const float bob : std::span(bobs, alongItsBob ? 2 : 1))
                box.AddCorners(view, parts[i].first, parts[i].second, bob == 0 ? pose : PoseAt(place, bob, turning));
        }
        footprint.parts[i] = box.ToRect();
        whole.Add(box.low), whole.Add(box.high);
    }
    footprint.whole = whole.ToRect();
    return footprint;
}

GuideArrow::Footprint GuideArrow::Footprint::MovedBy(Vec2 shift) const {
    const auto moved = [&](const Rect& box) { return Rect{box.x + shift.x, box.y + shift.y, box.width, box.height}; };
    return {moved(whole), {moved(parts[0]), moved(parts[1])}};
}

Vec2 GuideArrow::TipOnScreenAt(const Clearance& place, float bob) const {
    return TipOnScreenAt(place, bob, TurningBy(place.roll, place.size));
}

Vec2 GuideArrow::TipOnScreenAt(const Clearance& place, float bob, const Turning& turning) const {
    return Vec2(
        GameCamera().camera->WorldToScreenPoint(Vec3(PoseAt(place, bob, turning) * Vec4(0, -ARROW_TIP_DROP, 0, 1))));
}

float GuideArrow::TipReach() const {
    return glm::max(TipOffAt({}), FURTHEST_TIP * HudClearance::Scale(GameCamera().camera->PixelSize()));
}

float GuideArrow::TipOffAt(const Clearance& place) const { return TipOffAt(place, TurningBy(place.roll, place.size)); }

float GuideArrow::TipOffAt(const Clearance& place, const Turning& turning) const {
    const Vec2 aim = Vec2(GameCamera().camera->WorldToScreenPoint(transform->Position()));
    return glm::max(Distance(TipOnScreenAt(place, 0, turning), aim),
                    Distance(TipOnScreenAt(place, BOB_HEIGHT, turning), aim));
}

Vec2 GuideArrow::PointsOnScreenAt(const Clearance& place) const {
    return PointsOnScreenAt(place, TurningBy(place.roll, place.size));
}

Vec2 GuideArrow::PointsOnScreenAt(const Clearance& place, const Turning& turning) const {
    const Camera& camera = *GameCamera().camera;
    const Mat4 pose = PoseAt(place, 0, turning);
    return Normalized(Vec2(camera.WorldToScreenPoint(Vec3(pose * Vec4(0, -ARROW_TIP_DROP, 0, 1)))) -
                      Vec2(camera.WorldToScreenPoint(Vec3(pose[3]))));
}

float GuideArrow::LowestLift() const {
    const std::pair found(Time::FrameCount(), Vec4(transform->Position(), bobTransform->LocalPosition().y));
    if (_lowestLiftFor != found) _lowestLift = FindLowestLift(), _lowestLiftFor = found;
    return _lowestLift;
}

float GuideArrow::FindLowestLift() const {
    const float bob = bobTransform->LocalPosition().y;
    const Vec3 origin = Base() + Vec::UP * bob;
    const float lowest = LOWEST_TIP - (origin.y - ARROW_TIP_DROP - transform->Position().y);
    if (!Singletons::followCamera()) return lowest;
    // Nor does its tip come down over the station's spot that it points at, where the player is to stand: lowered
    // towards the packing table's spot for the food from beyond it, it hid most of the spot under its head.
    const Camera& camera = *GameCamera().camera;
    const Ref<MarkOnTheFloor> spot = SpotAt(transform->Position());
    if (!spot) return lowest;
    const Rect mark = spot->OnScreen(camera);
    const float tip = TipOnScreenAt({lowest}, bob).y, perMetre = TipOnScreenAt({lowest + 1}, bob).y - tip;
    if (mark.width <= 0 || perMetre <= 0) return lowest;
    return std::max(lowest, lowest + (mark.Max().y + LABEL_MARGIN - tip) / perMetre);
}

float GuideArrow::DropUnderTheTopBar() const {
    if (!Singletons::followCamera()) return 0;
    const Camera& camera = *GameCamera().camera;
    const Transform& view = *camera.transform;
    // The top of the model at the top of its bob, from where it would stand without any lift.
    // Turned beside its target, it is judged as it would hang over it.
    const Vec3 aside = _roll == 0 ? _aside : Vec3(0);
    const Vec3 top = Base() + aside + Vec::UP * BOB_HEIGHT - view.Up() * (ARROW_TIP_DROP - ARROW_LENGTH);
    const Vec3 onScreen = camera.WorldToScreenPoint(top);
    const Vec2 screen = camera.PixelSize();
    const float line = HudClearance::TopBarLine(screen) - HudClearance::EDGE_MARGIN * HudClearance::Scale(screen);
    float drop = 0;
    if (onScreen.y > line) {
        const Vec3 below = camera.ScreenToWorldPoint({onScreen.x, line, onScreen.z});
        drop = glm::dot(below - top, view.Up()) / glm::dot(Vec::UP, view.Up());
    }
    // Below the foot of a side column or the buttons under the top bar that it would lie under, as over a pad beside
    // the column's foot, or a table just below the buttons.
    const Rect arrow = OnScreenAt({0, aside});
    float foot = std::numeric_limits<float>::max();
    const auto dropsBelow = [&](const Rect& above) {
        if (above.width > 0 && arrow.x < above.Max().x && arrow.Max().x > above.x) foot = glm::min(foot, above.y);
    };
    std::ranges::for_each(HudClearance::SideColumns(), dropsBelow);
    dropsBelow(HudClearance::TopButtons());
    if (arrow.Max().y > foot) {
        const float perHeight = camera.WorldToScreenPoint(top + Vec::UP).y - onScreen.y;
        drop = glm::min(drop, (foot - arrow.Max().y) / perHeight);
    }
    return drop < 0 ? std::max(drop, LowestLift()) : 0;
}
