// The guide's arrow and its pointer as the bot plays a stretch of a stage: where the arrow's tip stands from its
// target, and which way the two point.
#include <iostream>
#include <map>
#include <set>

#include "content/models/facilities/service.h"
#include "devtools/overlays/screen_log_printer.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "statics/locale.h"
#include "support/bot/bot.h"
#include "support/drawn_arrow.h"
#include "support/named_row.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/stack_in_sight.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/customers/customer_spawner.h"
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
#include "world/player/skins/skin_room.h"
#include "world/stations/appearance_changer.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/service/counter.h"
#include "world/upgrades/change_type.h"
#include "world/upgrades/district_area.h"
#include "world/workers/worker.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/pay_area.h"

namespace {

Rect DrawnOnScreen(const Camera& camera, const GameObject& object) {
    HudClearance::ScreenBox box;
    for (const Ref<MeshRenderer>& part : object.GetComponentsInChildren<MeshRenderer>()) {
        if (!part->IsEnabled()) continue;
        const Bounds bounds = part->WorldBounds();
        box.AddCorners(camera, bounds.min, bounds.max);
    }
    return box.ToRect();
}

Rect UiOnScreen(const RectTransform& rect) {
    HudClearance::ScreenBox box;
    for (const Vec3& corner : rect.WorldCorners()) box.Add(corner);
    return Rect::FromMinMax(box.low, box.high);
}

// The stations whose marks show on the floor, each with the box that its body takes up.
std::vector<std::pair<Ref<NavMeshObstacle>, Rect>> StationBodiesOnScreen(const Camera& camera) {
    std::set<const NavMeshObstacle*> seen;
    std::vector<std::pair<Ref<NavMeshObstacle>, Rect>> bodies;
    for (const Ref<MarkOnTheFloor>& mark : FindObjectsOfType<MarkOnTheFloor>()) {
        const Ref<NavMeshObstacle> body = mark->Station();
        if (!body || !seen.insert(body.Get()).second) continue;
        HudClearance::ScreenBox box;
        box.AddCorners(camera, body->Center() - body->Size() / 2.f, body->Center() + body->Size() / 2.f,
                       body->transform->LocalToWorld());
        bodies.emplace_back(body, box.ToRect());
    }
    return bodies;
}

std::vector<Rect> StationsOnScreen(const Camera& camera) {
    std::vector<Rect> boxes;
    for (const auto& [body, box] : StationBodiesOnScreen(camera)) boxes.push_back(box);
    return boxes;
}

// The station whose spot on the floor holds that place.
Ref<NavMeshObstacle> StationWhoseSpotHolds(Vec3 place) {
    for (const Ref<MarkOnTheFloor>& mark : FindObjectsOfType<MarkOnTheFloor>())
        if (mark->isStationSpot && mark->Holds(place, 0) && mark->Station()) return mark->Station();
    return {};
}

// Where the food will stand on a station that holds none, as its stack takes up the least room.
Rect BarePlaceOnScreen(const Camera& camera, const StackInSight& stack) {
    HudClearance::ScreenBox box;
    const Vec3 base = stack.transform->Position();
    box.AddCorners(camera, base - Vec3(stack.extent.x, 0, stack.extent.z), base + stack.extent);
    return box.ToRect();
}

std::optional<Vec2> WalkOnScreen(const Camera& camera, Vec3 to) {
    const Vec3 feet = CurPlayer().transform->Position(), way = WalkOnTheFloor(to);
    if (SqrLength(way) <= 1e-6f) return std::nullopt;
    return Normalized(Vec2(camera.WorldToScreenPoint(feet + Normalized(way))) - Vec2(camera.WorldToScreenPoint(feet)));
}

// What acts on a chef who stops on it: pads' tiles, which take his money, and the rooms' mats, which open their
// screens.
struct ActsOnTheFloor {
    Vec3 middle;
    std::function<bool(Vec3)> holds;
};
std::vector<ActsOnTheFloor> WhatActsOnTheFloor() {
    std::vector<ActsOnTheFloor> acting;
    for (const Ref<MarkOnTheFloor>& tile : FindObjectsOfType<MarkOnTheFloor>())
        if (!tile->isStationSpot)
            acting.push_back({tile->transform->Position(), [tile](Vec3 feet) { return tile->Holds(feet, 0.5f); }});
    std::vector<Ref<Component>> rooms;
    for (const Ref<HRUpgradeArea>& room : FindObjectsOfType<HRUpgradeArea>()) rooms.push_back(room);
    for (const Ref<PlayerUpgradeArea>& room : FindObjectsOfType<PlayerUpgradeArea>()) rooms.push_back(room);
    for (const Ref<SkinRoom>& room : FindObjectsOfType<SkinRoom>()) rooms.push_back(room);
    for (const Ref<Component>& room : rooms)
        if (const Ref<SpotTrigger> mat = room->GetComponent<SpotTrigger>(); mat && mat->IsActiveAndEnabled()) {
            const Solid shape = ShapeOf(*mat);
            acting.push_back({shape.center, [shape](Vec3 feet) {
                                  return Distance(WithY(feet, 0), WithY(shape.center, 0)) <= shape.radius;
                              }});
        }
    return acting;
}

// Whether the walk to a place crosses one of those within the next few metres, other than what stands there or under
// the chef: the pointer leads round it.
bool WalkCrossesWhatActs(Vec3 to, float reach = 4) {
    constexpr float STEP = 0.15f;
    const Vec3 feet = CurPlayer().transform->Position(), walk = WalkOnTheFloor(to);
    std::vector<ActsOnTheFloor> acting = WhatActsOnTheFloor();
    std::erase_if(acting, [&](const ActsOnTheFloor& each) { return each.holds(feet) || each.holds(to); });
    for (float ahead = STEP; ahead <= glm::min(Length(walk), reach); ahead += STEP)
        for (const ActsOnTheFloor& each : acting)
            if (each.holds(feet + Normalized(walk) * ahead)) return true;
    return false;
}

struct Stretch {
    std::string name;
    int stageId;
    float seconds;
};

void PrintTo(const Stretch& what, std::ostream* out) { *out << what.name; }

class GuideInPlay : public Play, public testing::WithParamInterface<Stretch> {};

// As the bot plays a stretch of a stage: wherever the arrow's target shows with room round it clear of the HUD, the
// arrow's tip stands within 100 px of its target (at 540x960), or of the edge of the table, pile or till that it
// names, and turned beside one of those, within 60 px of it as a player sees it, round, unless the chef stands at it,
// the arrow lies over none of those for longer than a frame, nor for longer than a glance over a label over the world,
// the food where it points or a pile, it is drawn 40 px long at least from its tail to its tip unless the chef stands
// at it, and the pointer beside the chef, where it shows, points the way that the arrow does; wherever the target shows
// clear of the HUD, if only just, the arrow lies under none of the HUD's buttons for longer than a frame; and the hint,
// where it shows whole, lies over no guest, worker, till or label over the world, nor faded or not over the HUD's
// buttons, for longer than a frame, nor asks him to sell at a till where a worker or its cashier sells. Testers saw the
// tip over 100 px off the cashier's pad in one frame in seven, over the queue or pointing at the chef's head or at the
// machine beyond the counter's spot, the arrow and the pointer pointing two ways at the table to clear, the arrow under
// the buttons below the top bar over a table to clear, over the table to clear itself, under a column beside the bin,
// and the hint over the till and the cashier, and the arrow over a guest's order, a pad's price, a pile and a full
// machine's "MAX" beside it. The pointer shows while the target is out of sight, off the screen or under the HUD, and
// leads the way that the chef can walk; turned beside its target, the arrow's tip lies clearly nearer it than another
// station's spot or stack of food ahead; and the arrow and the hint name the step that shows. Testers read "Enough
// money: step on the pad" with the pad under the top bar and no pointer, followed the pointer out to the pavement from
// a pad behind a wall, and saw "Put it on the counter" with the tip nearly as near the till's spot; drawn 25 px long
// beside a crowded counter, the arrow was missed. Where the pointer leads to a target out of sight, the arrow does not
// show as well: on Copper Kettle testers saw two pink arrows at once, one beside the queue and one pointing at the
// screen's edge. A target in sight keeps its arrow wherever it finds a place, however the walk there bends: left to the
// pointer round the counter's end, the pad below the counter showed none, and the pointer seemed to point away from it.
TEST_P(GuideInPlay, PointsAtTheTargetFromNearbyOneWayAndTheHintHidesNothing) {
    constexpr float MOST_TIP_OFF = 100, MOST_OFF_WHAT_IT_NAMES = 60, ROOM_ROUND_THE_TARGET = 100, ROOM_FOR_THE_TIP = 40,
                    POINTER_HEIGHT = 1.2f, AT_THE_TARGET = 3, AT_THE_TILL = 1.5f, SLIVER = 1, CLEARLY_NEARER = 1.25f,
                    SAME_PLACE = 0.05f, ALONG_THE_WALK = 0.87f, ON_THE_TARGET = 1.5f, ITS_OWN_FOOD = 2,
                    TURNS_WITHIN = 0.5f, READ_AT_A_GLANCE = 0.2f, SHORTEST_DRAWN = 40, POINTER_MARGIN = 5,
                    OVER_A_STATION = 1;
    // More than 45 degrees off the pointer's way is another way: hanging over a target across the screen from the chef,
    // square to the pointer, it was read as a second arrow pointing elsewhere. Where the pointer leads round a pad or a
    // mat on a walk that is otherwise straight, it may stand square to the arrow, though not point back against it.
    const float AGAINST = std::cos(glm::radians(45.f)), AGAINST_ROUND = -0.2f;
    const Stretch& what = GetParam();
    game.screenSize = {540, 960};
    game.frameSeconds = 1 / 30.f;
    LaunchNewOn(what.stageId);
    Bot bot(game);
    int judged = 0, hinted = 0, faded = 0, offTheWalk = 0, twoArrows = 0, leftInSight = 0;
    int overAnotherStation = 0, framesOverAStation = 0;
    std::map<std::string, int> longestOverAStation;
    std::map<std::string, int> counts;
    std::map<std::string, std::string> first;
    std::set<std::string> now, before;
    // How many frames in a row the arrow has lain over each kind of thing that a player reads.
    std::map<std::string, int> overRead, overReadBefore;
    const auto fault = [&](const std::string& kind, const std::string& where) {
        ++counts[kind];
        first.try_emplace(kind, where);
    };
    game.afterFrame = [&] {
        before = std::exchange(now, {});
        overReadBefore = std::exchange(overRead, {});
        if (!Singletons::followCamera() || !Singletons::uiManager() || !Singletons::guideManager() ||
            !Singletons::gameManager() || !Game().curPlayer || !Camera::Main() || GameCamera().IsFocusing() ||
            IsWorldCovered())
            return;
        const Ref<GuideArrow> arrow = Guides().Arrow();
        const Guide* shown = Guides().ShownGuide();
        if (!arrow || !arrow->gameObject->ActiveInHierarchy() || !shown) return;
        const Camera& camera = *Camera::Main();
        const std::string step = " at " + shown->textID;
        const Vec2 target = Vec2(camera.WorldToScreenPoint(arrow->transform->Position()));
        const Vec2 tip = Vec2(camera.WorldToScreenPoint(arrow->PointAlong(2.07f)));
        const Vec2 tail = Vec2(camera.WorldToScreenPoint(arrow->PointAlong(0.63f)));
        const float chefsDistance =
            Distance(WithY(CurPlayer().transform->Position(), 0), WithY(arrow->transform->Position(), 0));
        const std::string where =
            Format(" (first at {0} s: target at {1},{2}, tip at {3},{4}, turned {5}, the chef {6} m away)",
                   bot.Seconds(), target.x, target.y, tip.x, tip.y, arrow->Roll(), chefsDistance);

        // While the target is out of sight, off the screen or under the HUD, the pointer leads to it.
        const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
        const bool points = pointer && pointer->gameObject->ActiveInHierarchy();
        if (!points && Guides().showGuideArrowUI &&
            (!Rect{0, 0, 1, 1}.Contains(camera.WorldToViewportPoint(arrow->transform->Position())) ||
             HudClearance::UnderTheHud(target, target))) {
            const std::string kind = "the pointer hid while the target was out of sight" + step;
            if (before.contains(kind)) fault(kind, where);
            now.insert(kind);
        }
        // The pointer leads the way that the chef can walk, as round a wall to a room's doorway, turning to a new way
        // within half a second as his walk rounds a corner; where the walk crosses a pad or a mat, it leads round that
        // (`PointersWay`).
        bool ledOff = false;
        if (points)
            if (const std::optional<Vec2> walk = WalkOnScreen(camera, arrow->transform->Position())) {
                const Vec2 chef =
                    Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * POINTER_HEIGHT));
                if (const Vec2 way = Normalized(pointer->OnScreen().Center() - chef);
                    glm::dot(way, *walk) < ALONG_THE_WALK && !WalkCrossesWhatActs(arrow->transform->Position())) {
                    ledOff = true;
                    if (++offTheWalk * game.frameSeconds > TURNS_WITHIN)
                        fault("the pointer led off the walk" + step,
                              where + Format(" pointing {0},{1} for a walk {2},{3}", way.x, way.y, walk->x, walk->y));
                }
            }
        if (!ledOff) offTheWalk = 0;
        // Stood off from its usual place, the pointer stands no further from the chef than its target lies on the
        // screen: past the table to clear, a step from him, it seemed to point at the pad beyond.
        if (points && pointer->Reach() > 1 &&
            Rect{0, 0, 1, 1}.Contains(camera.WorldToViewportPoint(arrow->transform->Position()))) {
            const Vec2 chef =
                Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * POINTER_HEIGHT));
            if (Distance(pointer->OnScreen().Center(), chef) > Distance(target, chef) + 1)
                fault("the pointer stood off past its target" + step,
                      where + Format(" at {0} of its usual distance", pointer->Reach()));
        }
        // One arrow at a time where the two would show two ways: the pointer alone leads to a target out of sight,
        // where the arrow beside it pointed into the screen's edge, the banner or a button. A target in sight keeps its
        // arrow along a walk that bends: left to the pointer, the pad below the counter showed none, and the pointer,
        // leading round the counter's end, seemed to point away from it. Only where the arrow finds no place clear does
        // the pointer lead alone.
        bool twoWays = false, leftToThePointer = false;
        const bool isOutOfSight =
            !Rect{0, 0, 1, 1}.Contains(camera.WorldToViewportPoint(arrow->transform->Position())) ||
            HudClearance::UnderTheHud(target, target);
        if (points && arrow->renderer->IsEnabled() && (twoWays = isOutOfSight) &&
            ++twoArrows * game.frameSeconds > TURNS_WITHIN)
            fault("two arrows showed, the target out of sight" + step, where);
        if (!twoWays) twoArrows = 0;
        if (points && !isOutOfSight && !arrow->renderer->IsEnabled() && !arrow->FindsNoPlace() &&
            (leftToThePointer = true) && ++leftInSight * game.frameSeconds > TURNS_WITHIN)
            fault("the arrow left its target in sight to the pointer" + step, where);
        if (!leftToThePointer) leftInSight = 0;
        // Where the arrow hides and the pointer alone leads, it shows whole but over words a player reads, which read
        // through it: faded over the machine's stock with the arrow hidden by the piles round its target, it was all
        // that led to the money, and read as pointing at the machine.
        if (points && !arrow->renderer->IsEnabled() && pointer->image->color.a < 1) {
            const Rect at = pointer->OnScreen();
            const Rect near = Rect::FromMinMax(at.Min() - POINTER_MARGIN, at.Max() + POINTER_MARGIN);
            std::vector<Rect> words = HiddenUnderTheHud::AllOnScreen(camera);
            std::ranges::copy(ChangeTypeUI::AllOnScreen(camera), std::back_inserter(words));
            for (const KeptInSight::Seen& seen : KeptInSight::AllOnScreen(camera))
                if (seen.isRead) words.push_back(seen.box);
            if (const Ref<TextLabel>& hint = Hud().guideText->label; hint->gameObject->ActiveInHierarchy())
                words.push_back(UiOnScreen(*RectOf(*Hud().guideText)));
            if (std::ranges::none_of(words, [&](const Rect& box) { return box.width > 0 && box.Overlaps(near); })) {
                const std::string kind = "the pointer faded where it alone led" + step;
                if (before.contains(kind)) fault(kind, where);
                now.insert(kind);
            }
        }

        // Faded or not, over a button the hint reads as a part of it, and under one the arrow is out of sight. The
        // arrow is judged as it is drawn.
        std::vector<Rect> hud = HudClearance::SideColumns();
        hud.insert(hud.end(), HudClearance::FootButtons().begin(), HudClearance::FootButtons().end());
        hud.push_back(HudClearance::TopButtons());
        const auto underAButton = [&](const Rect& box) {
            return std::ranges::any_of(hud,
                                       [&](const Rect& button) { return button.width > 0 && button.Overlaps(box); });
        };
        const auto arrowUnderAButton = [&] {
            return std::ranges::any_of(
                hud, [&](const Rect& button) { return button.width > 0 && ArrowDrawnOver(camera, *arrow, button); });
        };
        // Where a column stands beside the target the arrow points at it from the open side.
        if (arrow->renderer->IsEnabled() && !HudClearance::UnderTheHud(target, target, ROOM_FOR_THE_TIP) &&
            arrowUnderAButton()) {
            const std::string kind = "the arrow lay under the HUD's buttons" + step;
            if (before.contains(kind)) fault(kind, where);
            now.insert(kind);
        }
        // Nor under the joystick while a drag holds it: right after a drag towards a pad at the screen's foot, the
        // arrow lay under its ring.
        if (const std::optional<Rect> stick = Stick().BaseOnScreen();
            stick && arrow->renderer->IsEnabled() && ArrowDrawnOver(camera, *arrow, *stick)) {
            const std::string kind = "the arrow lay under the joystick" + step;
            if (before.contains(kind)) fault(kind, where);
            now.insert(kind);
        }
        if (arrow->renderer->IsEnabled() && !HudClearance::UnderTheHud(target, target, ROOM_ROUND_THE_TARGET)) {
            ++judged;
            // However crowded its target, it is drawn long enough to be seen at a glance, until the chef has found it.
            if (Distance(tip, tail) < SHORTEST_DRAWN - SLIVER && chefsDistance > ON_THE_TARGET)
                fault("the arrow was drawn too short to see at a glance" + step,
                      where + Format(" {0} px long", Distance(tip, tail)));
            // The table, pile or till that it points at, which it points at from beside, and from whose edge its tip
            // is judged.
            const std::optional<Rect> named = NamedByTheArrow(camera, *arrow);
            if (named && ArrowDrawnOver(camera, *arrow, *named)) {
                const std::string kind = "the arrow lay over what it names" + step;
                if (before.contains(kind)) fault(kind, where);
                now.insert(kind);
            }
            // Nor over what a player reads or counts beside it: a label over the world, as a pad's price, a guest's
            // order or a pile's worth, the food that stands where it points, or a pile of money.
            const auto over = [&](const Rect& box) {
                return box.width > 0 &&
                       ArrowDrawnOver(camera, *arrow, Rect::FromMinMax(box.Min() + SLIVER, box.Max() - SLIVER));
            };
            std::vector<std::pair<std::string, Rect>> read;
            for (const Ref<HiddenUnderTheHud>& label : FindObjectsOfType<HiddenUnderTheHud>())
                if (label->IsEnabled() && !label->IsHidden())
                    read.emplace_back("a label (" + label->gameObject->Name() + ")", label->OnScreen(camera));
            for (const Ref<StackInSight>& stack : FindObjectsOfType<StackInSight>())
                if (Distance(WithY(stack->transform->Position(), 0), WithY(arrow->transform->Position(), 0)) <=
                    ITS_OWN_FOOD)
                    read.emplace_back("the food that it names", stack->OnScreen(camera));
            // On the station whose spot it points at, the bare places where the food will stand, where the chef looks
            // to see it land: hung over the counter's worktop, it hid the food that he put down.
            if (const Ref<NavMeshObstacle> station = StationWhoseSpotHolds(arrow->transform->Position()))
                for (const Ref<StackInSight>& stack : station->GetComponentsInChildren<StackInSight>())
                    if (stack->OnScreen(camera).width == 0)
                        read.emplace_back("the bare place for the food that it names",
                                          BarePlaceOnScreen(camera, *stack));
            for (const Ref<MoneyArea>& pile : FindObjectsOfType<MoneyArea>())
                if (const Ref<KeptInSight> seen = pile->GetComponent<KeptInSight>())
                    read.emplace_back("a pile", seen->OnScreen(camera));
            // What walks, as a guest's order, may come under it for a moment before it moves aside.
            for (const auto& [name, box] : read)
                if (over(box)) {
                    const std::string kind = "the arrow lay over " + name + step;
                    if (const int frames = overRead[kind] = overReadBefore[kind] + 1;
                        frames * game.frameSeconds > READ_AT_A_GLANCE)
                        fault(kind, where);
                }
            // Pointing at a station's spot, it lies over no other station for longer than a second: hung over the
            // bin's spot, it lay over the machine beside it for seconds on end. A pile or a pad among the stations may
            // leave it no side clear of them.
            bool overAStation = false;
            if (const Ref<NavMeshObstacle> own = StationWhoseSpotHolds(arrow->transform->Position()))
                for (const auto& [body, box] : StationBodiesOnScreen(camera))
                    if (body != own && over(box)) overAStation = true;
            if (overAStation) {
                const int frames = ++overAnotherStation;
                ++framesOverAStation;
                longestOverAStation[shown->textID] = std::max(longestOverAStation[shown->textID], frames);
                if (frames * game.frameSeconds > OVER_A_STATION)
                    fault("the arrow lay over another station" + step, where);
            } else {
                overAnotherStation = 0;
            }
            const Vec2 nearest = named ? glm::clamp(tip, named->Min(), named->Max()) : target;
            // Turned beside its target, its tip lies clearly nearer it than any other station's spot or stack of food
            // ahead of it, as the till's beside the counter's spot for the food, or the machine's stock on the way to
            // a pile. Its own spot is seen as its mark, round: in a row of touching marks, as the packing table's, a
            // tip at the edge of its own points at it. Where the chef stands on its target, pointing at him is pointing
            // at it.
            std::vector<Vec2> others;
            float offItsOwn = Distance(tip, nearest);
            for (const Rect& spot : MarkOnTheFloor::StationSpotsOnScreen(camera))
                if (!spot.Contains(target))
                    others.push_back(spot.Center());
                else
                    offItsOwn = std::min(offItsOwn, OffTheRoundIn(spot, tip));
            for (const Ref<StackInSight>& stack : FindObjectsOfType<StackInSight>())
                if (Distance(WithY(stack->transform->Position(), 0), WithY(arrow->transform->Position(), 0)) >
                    ITS_OWN_FOOD)
                    if (const Rect box = stack->OnScreen(camera); box.width > 0) others.push_back(box.Center());
            if (arrow->Roll() != 0 && chefsDistance > ON_THE_TARGET)
                for (const Vec2& other : others)
                    if (glm::dot(other - tip, tip - tail) > 0 && Distance(tip, other) < CLEARLY_NEARER * offItsOwn) {
                        const std::string kind = "the arrow's tip lay as near another spot or stack" + step;
                        if (before.contains(kind)) fault(kind, where);
                        now.insert(kind);
                    }
            // Where the chef stands at its target it hangs over his hat, pointing at him there.
            if (Distance(tip, nearest) > MOST_TIP_OFF && chefsDistance > AT_THE_TARGET)
                fault("the tip stood over 100 px off" + step, where);
            // Beside a pile or a table it is judged from what a player sees of it, which is round.
            if (named && arrow->Roll() != 0 && chefsDistance > AT_THE_TARGET &&
                OffTheRoundIn(*named, tip) > MOST_OFF_WHAT_IT_NAMES)
                fault("the tip stood over 60 px off what it names" + step, where);
            // Along a walk that bends the pointer shows the walk, and round a pad or a mat its way round, beside an
            // arrow that hangs over the target; beside one turned to point at it from beside, the two point one way.
            if (points && (!WalkBends(arrow->transform->Position()) || arrow->Roll() != 0)) {
                const Vec2 chef =
                    Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * POINTER_HEIGHT));
                const bool isRound = arrow->Roll() == 0 && WalkCrossesWhatActs(arrow->transform->Position());
                if (glm::dot(Normalized(pointer->OnScreen().Center() - chef), Normalized(tip - tail)) <
                    (isRound ? AGAINST_ROUND : AGAINST))
                    fault(std::string(isRound ? "the arrow pointed against the pointer"
                                              : "the arrow pointed another way than the pointer") +
                              step,
                          where);
            }
        }

        // The hint and the arrow name one target: the step that shows.
        if (Distance(WithY(arrow->transform->Position(), 0), WithY(shown->transform->Position(), 0)) > SAME_PLACE)
            fault("the arrow stood elsewhere than the step that shows" + step, where);
        if (Hud().guideText->gameObject->ActiveInHierarchy() && Hud().guideText->StepId() != shown->textID)
            fault("the hint said " + std::string(Hud().guideText->StepId()) + step, where);

        const Ref<TextLabel>& hint = Hud().guideText->label;
        if (!hint->gameObject->ActiveInHierarchy()) return;
        ++hinted;
        // Its words agree with the money shown: short of money only while no pad on sale asks for what is held.
        if (const std::string_view words = hint->Text(); words.starts_with("Short of money")) {
            const int held = Game().Wallets().SpendableMoney();
            const auto isLocked = [](const PayArea& pad) {
                const Ref<DistrictArea> room = pad.GetComponent<DistrictArea>();
                return room && room->State() == EDistrictAreaState::Lock && !room->IsLevelReached();
            };
            for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
                if (!pad->IsPaidOff() && pad->costObject && pad->costObject->ActiveInHierarchy() && !isLocked(*pad) &&
                    pad->RemainingMoneyCost() > 0 && pad->RemainingMoneyCost() <= held) {
                    const std::string kind = "the hint said that money was short" + step;
                    if (before.contains(kind))
                        fault(kind, where + Format(" with {0} held and a pad of {1} on sale", held,
                                                   pad->RemainingMoneyCost()));
                    now.insert(kind);
                    break;
                }
        }
        if (shown->textID == "Sell_Coffee" || shown->textID == "Earn_Sell_Coffee") {
            const auto soldAtByAnother = [&](const SalesCounter& till) {
                return till.IsSoldAtByAnother() && Distance(WithY(till.sellBoard->transform->Position(), 0),
                                                            WithY(arrow->transform->Position(), 0)) < AT_THE_TILL;
            };
            if (std::ranges::any_of(FindObjectsOfType<Counter>(),
                                    [&](const auto& till) { return soldAtByAnother(*till); }) ||
                std::ranges::any_of(FindObjectsOfType<DriveCarCounter>(),
                                    [&](const auto& till) { return soldAtByAnother(*till); })) {
                const std::string kind = "the hint asked him to sell where another sold" + step;
                if (before.contains(kind)) fault(kind, where);
                now.insert(kind);
            }
        }
        const Rect text = Hud().guideText->WordsOnScreen();
        if (underAButton(text)) {
            const std::string kind = "the hint lay over the HUD's buttons" + step;
            if (before.contains(kind)) fault(kind, where);
            now.insert(kind);
        }
        if (hint->color.a < 1) return void(++faded);
        std::vector<std::pair<std::string, Rect>> watched;
        for (const Ref<Customer>& guest : FindObjectsOfType<Customer>())
            watched.emplace_back("a guest", DrawnOnScreen(camera, *guest->gameObject));
        for (const Ref<Worker>& worker : FindObjectsOfType<Worker>())
            watched.emplace_back("a worker", DrawnOnScreen(camera, *worker->gameObject));
        for (const Rect& till : TillsOnScreen(camera)) watched.emplace_back("the till", till);
        for (const Rect& station : StationsOnScreen(camera)) watched.emplace_back("a station", station);
        for (const Rect& label : HiddenUnderTheHud::AllOnScreen(camera)) watched.emplace_back("a label", label);
        // What walks is judged where it stands after the frame, which may be a pixel past where the hint saw it.
        const Rect words = Rect::FromMinMax(text.Min() + SLIVER, text.Max() - SLIVER);
        for (const auto& [name, box] : watched)
            if (box.width > 0 && box.Overlaps(words)) {
                const std::string kind = "the hint lay over " + name + step;
                if (before.contains(kind)) fault(kind, where);
                now.insert(kind);
            }
    };
    bot.PlayFor(what.seconds);
    game.afterFrame = {};

    EXPECT_GT(judged, 0);
    std::string found;
    for (const auto& [kind, count] : counts) found += Format("\n{0} in {1} frames{2}", kind, count, first[kind]);
    std::cout << "over another station: " << framesOverAStation << " frames";
    for (const auto& [step, frames] : longestOverAStation) std::cout << ", " << step << " " << frames << " in a row";
    std::cout << "\n";
    EXPECT_EQ(found, "") << "of " << judged << " frames with the arrow judged and " << hinted
                         << " with the hint, faded in " << faded;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, GuideInPlay,
                         testing::Values(Stretch{"FirstStage", 0, 600}, Stretch{"PetitSoleil", 3, 300},
                                         Stretch{"ClocktowerTeaRoom", 8, 300}, Stretch{"CopperKettle", 6, 300}),
                         [](const auto& info) { return info.param.name; });

// What the guide shows, where, and from which frame on.
struct Shown {
    std::string step;
    Vec3 at;
    int64_t since;

    static Shown Now(int64_t frame) {
        const Guide* guide = Guides().ShownGuide();
        return {guide ? guide->textID : "", guide && guide->transform ? guide->transform->Position() : Vec3(0), frame};
    }
    bool Is(const Shown& other) const { return step == other.step && Distance(at, other.at) < 0.1f; }
};

// Does only what the guide asks, one errand at a time, and buys the nearest pad that he can pay.
void AsANewPlayer(Bot& bot) {
    bot.clearsTablesUnasked = bot.collectsPilesUnasked = bot.sellsToTheEnd = false;
    bot.savesForTheNearest = true;
}

// A new player on the first stage, who rests a few seconds after each errand, never sees what the guide shows change
// for a single frame and back while he stands: a step shown anew, as a pad bought or on offer, gave way in the next
// frame to the bin for the trash in his hands or to what earns the money that it lacked, and the hint flickered
// between "Throw the trash away" and the step's words.
TEST_F(Play, WhatTheGuideShowsAChefAtRestNeverComesForASingleFrame) {
    constexpr float SECONDS = 600, REST_SECONDS = 4;
    constexpr int SETTLED_FRAMES = 15;
    game.screenSize = {540, 960};
    game.frameSeconds = 1 / 30.f;
    LaunchNewOn(0);
    Bot bot(game);
    AsANewPlayer(bot);
    // What shows, and from which frame on, since the chef last moved.
    std::vector<Shown> shown;
    std::vector<std::string> flashes;
    Vec3 feet(0);
    int64_t frame = 0, still = 0;
    game.afterFrame = [&] {
        ++frame;
        if (!Singletons::guideManager() || !Game().curPlayer) return;
        if (Distance(CurPlayer().transform->Position(), feet) > 0.01f) still = frame;
        feet = CurPlayer().transform->Position();
        if (frame - still < SETTLED_FRAMES) return shown.clear();
        const Shown now = Shown::Now(frame);
        if (!shown.empty() && shown.back().Is(now)) return;
        if (shown.size() >= 2 && shown.back().since == frame - 1 && shown[shown.size() - 2].step == now.step)
            flashes.push_back(Format("{0} for a frame in {1} at {2} s", shown.back().step, now.step, bot.Seconds()));
        shown.push_back(now);
    };
    while (bot.Seconds() < SECONDS) {
        bot.Act();
        bot.LeaveScreens();
        game.RunFor(REST_SECONDS);
    }
    game.afterFrame = {};
    EXPECT_THAT(flashes, testing::IsEmpty());
}

struct OutOfSight {
    const char* name;
    PreparedSave save;
    // Where the chef walks first, if anywhere.
    std::optional<Vec3> chef;
};

void PrintTo(const OutOfSight& what, std::ostream* out) { *out << what.name; }

class PointerOutOfSight : public Play, public testing::WithParamInterface<OutOfSight> {};

// Where the pad that the hint asks him to buy is out of sight, the pointer beside the chef leads to it, along the way
// that he can walk, and the hint says to follow it. Testers read "Enough money: step on the pad" for 3 minutes with the
// pad under the top bar and no pointer, and on Copper Kettle the pointer led away from the tap room's doorway, straight
// at the pad behind its wall.
TEST_P(PointerOutOfSight, LeadsToThePadAlongTheWalk) {
    constexpr float ALONG = 0.95f, POINTER_HEIGHT = 1.2f;
    game.screenSize = {540, 960};
    game.Launch(GetParam().save);
    if (GetParam().chef) game.WalkTo(*GetParam().chef);
    game.RunFor(2);
    game.RunUntil([] { return !GameCamera().IsFocusing(); });
    game.RunFor(2);
    ASSERT_EQ(Hud().guideText->StepId(), "Pay_Pad");
    const Camera& camera = *Camera::Main();
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Vec2 target = Vec2(camera.WorldToScreenPoint(arrow->transform->Position()));
    const bool isOffTheScreen = !Rect{0, 0, 1, 1}.Contains(camera.WorldToViewportPoint(arrow->transform->Position()));
    ASSERT_TRUE(isOffTheScreen || HudClearance::UnderTheHud(target, target) || WalkBends(arrow->transform->Position()))
        << "the pad lies out of sight, or the walk there bends: at " << target.x << "," << target.y << " of "
        << camera.PixelSize().x << "," << camera.PixelSize().y;

    const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
    ASSERT_TRUE(pointer && pointer->gameObject->ActiveInHierarchy());
    const Vec2 chef = Vec2(camera.WorldToScreenPoint(CurPlayer().transform->Position() + Vec::UP * POINTER_HEIGHT));
    const std::optional<Vec2> walk = WalkOnScreen(camera, arrow->transform->Position());
    ASSERT_TRUE(walk);
    EXPECT_GT(glm::dot(Normalized(pointer->OnScreen().Center() - chef), *walk), ALONG);

    // The hint sends him after the pointer while the pad is out of sight or across the room, where the pads in view or
    // beside him were read as the one to buy, and asks him to step on it once it shows a few steps off.
    const bool isNear = arrow->IsTargetNear();
    EXPECT_EQ(game.Shows("follow the arrow to the pad"), !isNear);
    EXPECT_EQ(game.Shows("step on the pad"), isNear);
    if (isNear) return;
    // It names the price on the face of the pad that the arrow stands over: told only to follow the arrow to the pad,
    // players took a dearer one in view beside the pointer for it, a pad of 260 for one of 240 out of sight.
    Ref<PayArea> led;
    for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
        if (Distance(ShapeOf(*pad->createCollider).center * Vec3(1, 0, 1),
                     arrow->transform->Position() * Vec3(1, 0, 1)) < 0.05f)
            led = pad;
    ASSERT_TRUE(led);
    EXPECT_THAT(std::string(Hud().guideText->label->Text()), testing::HasSubstr(std::string(led->priceText->Text())));
    // What it says, though a screen that came by itself may hide it for now: across the room, still to follow the
    // arrow to the pad, and a few steps off, to step on it. On the way the arrow, which is not drawn while the pad is
    // out of sight, seeks no place beside it but as the pad comes into sight: it did so in every frame of the walk.
    const int64_t searched = arrow->SearchesBeside();
    game.SteerUntil(arrow->transform->Position(), [&] { return arrow->IsTargetInSight(); });
    EXPECT_LE(arrow->SearchesBeside() - searched, 2) << "searches beside the pad out of sight";
    game.RunFor(0.5f);
    if (!arrow->IsTargetNear())
        EXPECT_THAT(std::string(Hud().guideText->label->Text()),
                    testing::HasSubstr(std::string(led->priceText->Text())));
    // Along the walk, a step at a time, as the pointer leads.
    for (int step = 0; step < 40 && !arrow->IsTargetNear(); ++step) {
        const Vec3 feet = CurPlayer().transform->Position();
        game.SteerUntil(feet + Normalized(WalkOnTheFloor(arrow->transform->Position())), [&] {
            return arrow->IsTargetNear() || Distance(CurPlayer().transform->Position(), feet) > 0.8f;
        });
    }
    ASSERT_TRUE(arrow->IsTargetNear());
    game.RunFor(0.5f);
    EXPECT_EQ(Hud().guideText->label->Text(), Statics::ExtensionMethod::Locale("Pay_Pad"));
    // On the pad, as it takes his money, nothing tells him to step on it: players read that as asking for another.
    game.StandOn(led->gameObject);
    int toldToStepOn = 0, onIt = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step(1);
        if (!led->HoldsPlayer()) continue;
        ++onIt;
        if (game.Shows("step on the pad")) ++toldToStepOn;
    }
    EXPECT_GT(onIt, 0);
    EXPECT_EQ(toldToStepOn, 0) << "frames of " << onIt << " on the pad told to step on it";
}

// On Maple Diner the pad lies on the screen under the top bar, 12 m from where the chef begins, too far up for the view
// to bring it out.
INSTANTIATE_TEST_SUITE_P(, PointerOutOfSight,
                         testing::Values(OutOfSight{"UnderTheTopBar", saves::StepsDone(8).OnStage(1).WithMoney(500)},
                                         OutOfSight{"BehindTheTapRoomsWall",
                                                    saves::StepsDone(21).OnStage(6).WithMoney(1200), Vec3(-4, 0, 9)},
                                         // On Copper Kettle with 154 shown, beside the machine's grade of 160 and with
                                         // a table of 140 out of sight: told "Enough money" alone, a player took the
                                         // 160 in view for the pad meant.
                                         OutOfSight{"BesideADearerPad", saves::StepsDone(8).OnStage(6).WithMoney(154),
                                                    Vec3(0.4f, 0, 8)}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PadBeside {
    const char* name;
    PreparedSave save;
    // The end of the path of the pad that the chef stands beside, which the wallet pays as well as a cheaper one that
    // lies out of sight.
    const char* pad;
};

void PrintTo(const PadBeside& what, std::ostream* out) { *out << what.name; }

class PadBesideTheChef : public Play, public testing::WithParamInterface<PadBeside> {};

// Where the wallet pays for a pad that shows beside the chef, the hint asks him to step on that one, with the arrow
// over it and no pointer, though a cheaper one lies out of sight. Testers on Foggy Corner stood beside pads of 450 and
// 710 that they could pay while the pointer beside them led away, off the screen to a cheaper one, and searched for the
// packing table's pad of 250 for minutes.
// No car waits at the drive-through, nor a guest at the counter, whom the guide leads to ahead of any pad once he has
// waited long.
TEST_P(PadBesideTheChef, IsTheOneLedToWhereTheWalletPaysIt) {
    constexpr float BESIDE = 3, SAME_PLACE = 0.05f, STEP_BACK = 0.5f, FURTHEST_BACK = 40;
    const PadBeside& c = GetParam();
    game.screenSize = {540, 960};
    game.PlayShippedStaff();
    game.Launch(c.save);
    AwaitLoaded();
    CloseWhatComesByItself();
    Singletons::driveCarSpawner()->SpawnStop();
    for (const auto& windows : Game().Objects().zoneDriveCarCounters)
        for (const Ref<DriveCarCounter>& window : windows)
            for (const Ref<Car>& car : std::vector(window->carList)) car->ReturnToPool();
    Singletons::customerSpawner()->SetEnabled(false);
    for (const Ref<Customer>& guest : FindObjectsOfType<Customer>()) guest->ReturnToPool();
    Ref<PayArea> pad;
    for (const Ref<PayArea>& each : FindObjectsOfType<PayArea>())
        if (each->gameObject->Path().ends_with(c.pad)) pad = each;
    ASSERT_TRUE(pad);
    const Vec3 tile = ShapeOf(*pad->createCollider).center * Vec3(1, 0, 1);
    const Camera& camera = *Camera::Main();
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(tile - glm::normalize(WithY(camera.transform->Forward(), 0)) * BESIDE);
    const int money = game.Money();
    game.RunFor(2);
    AwaitCalm();
    ASSERT_EQ(game.Money(), money) << "he stands on a pad";
    ASSERT_TRUE(GuideArrow::IsInSight(tile));

    const Ref<GuideArrow> arrow = Guides().Arrow();
    EXPECT_EQ(Guides().ShownGuide(), &Game().curStage->stageGuide->padToBuy);
    EXPECT_LT(Distance(arrow->transform->Position(), tile), SAME_PLACE)
        << "led to " << arrow->transform->Position().x << "," << arrow->transform->Position().z;
    EXPECT_TRUE(game.Shows("step on the pad"));
    const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
    EXPECT_FALSE(pointer && pointer->gameObject->ActiveInHierarchy());

    // Stepping back from it until it slips under the top bar, with no other pad that the wallet pays in sight, he is
    // still led to it: a player who followed the arrow to a pad of 110 was told of one of 50 out of sight, and of the
    // 110 again as he turned round.
    ASSERT_EQ(Guides().PadToBuy(), pad);
    const auto anotherPaidInSight = [&] {
        return std::ranges::any_of(FindObjectsOfType<PayArea>(), [&](const Ref<PayArea>& other) {
            return other != pad && !other->IsPaidOff() && other->costObject && other->costObject->ActiveInHierarchy() &&
                   other->RemainingMoneyCost() <= game.Money() &&
                   GuideArrow::IsInSight(ShapeOf(*other->createCollider).center * Vec3(1, 0, 1));
        });
    };
    float back = BESIDE;
    while (GuideArrow::IsInSight(tile) && back < FURTHEST_BACK) {
        back += STEP_BACK;
        CurPlayer().transform->SetPosition(tile - glm::normalize(WithY(camera.transform->Forward(), 0)) * back);
        game.RunFor(2);
    }
    ASSERT_FALSE(GuideArrow::IsInSight(tile)) << back << " m back";
    ASSERT_FALSE(anotherPaidInSight()) << back << " m back";
    EXPECT_EQ(Guides().PadToBuy(), pad) << back << " m back, led to " << Guides().PadToBuy()->gameObject->Path();
}

// On Foggy Corner a fifth table of 340 and the packing table of 250 are on sale, on Copper Kettle a table's grade of
// 440 and a second machine of 600, each beside the chef where the other lies out of sight.
INSTANTIATE_TEST_SUITE_P(
    , PadBesideTheChef,
    testing::Values(PadBeside{"FoggyCornersFifthTable", saves::StepsDone(12).WithoutGuide().OnStage(7).WithMoney(400),
                              "Table_5/Table_5Area"},
                    PadBeside{"FoggyCornersPackingTable", saves::StepsDone(12).WithoutGuide().OnStage(7).WithMoney(400),
                              "PackageTable/PackageTableNode/CreateArea"},
                    PadBeside{"CopperKettlesSecondMachine",
                              saves::StepsDone(12).WithoutGuide().OnStage(6).WithMoney(700),
                              "CoffeeMachine_2/MachineNode/CreateArea"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcrossTheFloor : NamedRow<AcrossTheFloor> {
    PreparedSave save;
};

class PointersWay : public Play, public testing::WithParamInterface<AcrossTheFloor> {};

// Wherever the chef stands, as beyond a pad or a mat from where the guide leads, the way that the pointer beside him
// shows leads across no pad and no room's mat on the floor but the one that it leads to, up to the walk's first bend:
// on Copper Kettle it led a player across the staff office's mat, which opened the staff screen, and across a pad of
// 600 that took the 514 that he held for another.
TEST_P(PointersWay, KeepsOffThePadsAndMatsThatItDoesNotLeadTo) {
    // A way round a pad or a mat takes him a little aside, never a metre of walk further from the target.
    constexpr float LOOK = 3, STEP = 0.15f, POINTER_HEIGHT = 1.2f, FURTHEST_BACK = 1;
    game.screenSize = {540, 960};
    game.PlayShippedStaff();
    game.Launch(GetParam().save);
    AwaitLoaded();
    CloseWhatComesByItself();
    const Camera& camera = *Camera::Main();
    ASSERT_TRUE(
        game.Eventually([] { return Guides().Arrow() && Guides().Arrow()->gameObject->ActiveInHierarchy(); }, 20));
    const Ref<GuideArrow> arrow = Guides().Arrow();
    CurPlayer().thisAgent->SetEnabled(false);
    // Beyond each of them from the target, where the walk there crosses it.
    std::vector<Vec3> starts;
    const Vec3 led = arrow->transform->Position();
    for (const ActsOnTheFloor& each : WhatActsOnTheFloor())
        for (const float beyond : {1.5f, 2.5f, 3.5f})
            starts.push_back(each.middle + Normalized(WithY(each.middle - led, 0)) * beyond);
    int across = 0;
    std::vector<std::string> faults;
    for (const Vec3& start : starts) {
        const std::optional<Vec3> at = NavMesh::SamplePosition(start, 0.3f);
        if (!at) continue;
        CurPlayer().transform->SetPosition(*at);
        game.RunFor(0.3f);
        const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
        if (!pointer || !pointer->gameObject->ActiveInHierarchy() || !arrow->gameObject->ActiveInHierarchy()) continue;
        const Vec3 feet = CurPlayer().transform->Position(), target = arrow->transform->Position();
        std::vector<ActsOnTheFloor> acting = WhatActsOnTheFloor();
        std::erase_if(acting, [&](const ActsOnTheFloor& each) { return each.holds(feet) || each.holds(target); });
        // Up to the walk's first bend, or the target.
        const float reach = glm::min(Length(WalkOnTheFloor(target)), LOOK);
        if (WalkCrossesWhatActs(target, LOOK)) ++across;
        // Followed a step a frame, as far as that reach, the pointer leads onto none of them, nor back from its target:
        // a way that led anywhere else would keep off them too.
        const auto walkLeft = [&] {
            float length = 0;
            Vec3 from = CurPlayer().transform->Position();
            for (const Vec3& corner : NavMesh::CalculatePath(from, target).corners)
                length += Distance(WithY(corner, 0), WithY(from, 0)), from = corner;
            return length + Distance(WithY(target, 0), WithY(from, 0));
        };
        const float leftAtTheStart = walkLeft();
        float furthest = leftAtTheStart;
        for (float walked = 0; walked < reach; walked += STEP) {
            if (!pointer->gameObject->ActiveInHierarchy()) break;
            const Vec3 here = CurPlayer().transform->Position();
            const Vec2 chef = Vec2(camera.WorldToScreenPoint(here + Vec::UP * POINTER_HEIGHT));
            const Vec2 shown = Normalized(pointer->OnScreen().Center() - chef);
            const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(here)) + shown * 40.f);
            const Vec3 way = Normalized(WithY(ray.At((here.y - ray.origin.y) / ray.direction.y) - here, 0));
            const std::optional<Vec3> next = NavMesh::SamplePosition(here + way * STEP, STEP);
            if (!next) break;
            CurPlayer().transform->SetPosition(*next);
            game.Step();
            furthest = glm::max(furthest, walkLeft());
            if (std::ranges::any_of(acting, [&](const ActsOnTheFloor& each) { return each.holds(*next); })) {
                faults.push_back(Format("from {0},{1} to {2},{3}, onto one at {4},{5}", feet.x, feet.z, target.x,
                                        target.z, next->x, next->z));
                break;
            }
        }
        if (furthest - leftAtTheStart > FURTHEST_BACK)
            faults.push_back(Format("from {0},{1} to {2},{3}, led {4} m of walk further from it", feet.x, feet.z,
                                    target.x, target.z, furthest - leftAtTheStart));
    }
    EXPECT_GT(across, 0) << "no walk that the pointer leads crosses a pad or a mat";
    EXPECT_THAT(faults, testing::IsEmpty());
}

class PointerRoundAStation : public Play {};

// Wherever the chef stands within 10 m of the takings by the first till, where his walk there is hardly longer than the
// straight way and leads round no pad or mat, the pointer beside him points within 40 degrees of the pile: led to the
// walk's first bend a step away round the machine's end or the counter's, it pointed 60-80 degrees off, at the bin or
// at bare floor, while the hint said to pick up the money.
TEST_F(PointerRoundAStation, PointsNearlyAtTheTargetBeyondIt) {
    constexpr float REACH = 10, LITTLE_LONGER = 1.25f, MOST_DEGREES = 40, POINTER_HEIGHT = 1.2f;
    constexpr int HELD = 10, LYING = 200;
    game.screenSize = {540, 960};
    game.Launch(saves::StepsDone(9));
    AwaitCalm();
    CloseWhatComesByItself();
    const Ref<MoneyArea> pile = Game().Objects().zoneCounters[0].at(0)->moneyArea;
    const auto keepShortOfMoney = [&] {
        Game().Wallets().SetMoney(HELD);
        pile->SetMoneyCount(LYING);
    };
    keepShortOfMoney();
    game.RunFor(1.5f);
    ASSERT_EQ(Hud().guideText->StepId(), "PickUp_Money");
    const Camera& camera = *Camera::Main();
    const Ref<GuideArrow> arrow = Guides().Arrow();
    const Vec3 target = arrow->transform->Position();
    CurPlayer().thisAgent->SetEnabled(false);
    int judged = 0, bent = 0;
    std::vector<std::string> faults;
    for (float across = -REACH; across <= REACH; ++across)
        for (float along = -REACH; along <= REACH; ++along) {
            const std::optional<Vec3> at = NavMesh::SamplePosition(target + Vec3(across, 0, along), 0.2f);
            if (!at || Distance(WithY(*at, 0), WithY(target, 0)) > REACH) continue;
            CurPlayer().transform->SetPosition(*at);
            keepShortOfMoney();
            game.RunFor(1.2f);
            const Ref<GuideArrowUI> pointer = FindObjectOfType<GuideArrowUI>();
            if (!pointer || !pointer->gameObject->ActiveInHierarchy() || arrow->transform->Position() != target)
                continue;
            const Vec3 feet = CurPlayer().transform->Position();
            float walk = 0;
            Vec3 from = feet;
            for (const Vec3& corner : NavMesh::CalculatePath(feet, target).corners)
                walk += Distance(WithY(corner, 0), WithY(from, 0)), from = corner;
            const float straight = Distance(WithY(feet, 0), WithY(target, 0));
            if (walk > straight * LITTLE_LONGER || WalkCrossesWhatActs(target)) continue;
            ++judged;
            if (walk > straight + 0.2f) ++bent;
            const Vec2 chef = Vec2(camera.WorldToScreenPoint(feet + Vec::UP * POINTER_HEIGHT));
            const Vec2 shown = Normalized(pointer->OnScreen().Center() - chef);
            const Vec2 toTarget =
                Normalized(Vec2(camera.WorldToScreenPoint(target)) - Vec2(camera.WorldToScreenPoint(feet)));
            if (const float off = std::acos(glm::clamp(glm::dot(shown, toTarget), -1.f, 1.f)) * RAD_TO_DEG;
                off > MOST_DEGREES)
                faults.push_back(Format("from {0},{1}, {2} m off and {3} m of walk: {4} degrees", feet.x, feet.z,
                                        straight, walk, off));
        }
    EXPECT_GT(bent, 3) << "walks that bend round a station, of " << judged;
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , PointersWay,
    testing::Values(
        AcrossTheFloor{{"CopperKettleMidway"}, saves::StepsDone(24).WithoutGuide().OnStage(6).WithMoney(900)},
        AcrossTheFloor{{"CopperKettleLater"}, saves::StepsDone(28).WithoutGuide().OnStage(6).WithMoney(1500)},
        AcrossTheFloor{{"FoggyCornerMidway"}, saves::StepsDone(16).WithoutGuide().OnStage(7).WithMoney(700)},
        AcrossTheFloor{{"FoggyCornerLater"}, saves::StepsDone(24).WithoutGuide().OnStage(7).WithMoney(900)}),
    AcrossTheFloor::NameOf);

}  // namespace

class GuideAtRest : public Play, public testing::WithParamInterface<Stretch> {};

// A new player on a later stage, who rests a few seconds after each errand, never sees the guide go back and forth
// between two things: cups flying from a table into his hands and on into the bin beside it sent him to the bin and
// back to the pad with each cup; a guest who found the counter empty for a few frames sent a chef who held the packing
// table's food to the money and back; where the pile that the arrow stood over left the sight for a moment, the
// arrow jumped to another pile out of sight and back; and on Clocktower, as the pile that it led to was picked up and
// more dropped onto it, "Pick up the money" went for a few frames and came back, over and over.
TEST_P(GuideAtRest, GoesNotBackAndForth) {
    constexpr float REST_SECONDS = 4;
    constexpr int SETTLED_FRAMES = 15, BACK_WITHIN = 90;
    game.screenSize = {540, 960};
    game.frameSeconds = 1 / 30.f;
    LaunchNewOn(GetParam().stageId);
    Bot bot(game);
    AsANewPlayer(bot);
    // What has shown, and from which frame on, since the chef last moved; and in the last frames, walking or not.
    std::vector<Shown> atRest, lately;
    std::vector<std::string> faults;
    Vec3 feet(0);
    int64_t frame = 0, still = 0;
    const auto backAndForth = [&](std::vector<Shown>& shown, const Shown& now, auto isFault) {
        if (!shown.empty() && shown.back().Is(now)) return;
        if (shown.size() >= 2 && frame - shown.back().since <= BACK_WITHIN && shown[shown.size() - 2].Is(now) &&
            isFault(shown.back(), now))
            faults.push_back(Format("{0} for {1} frames in {2} at {3} s", shown.back().step, frame - shown.back().since,
                                    now.step, bot.Seconds()));
        shown.push_back(now);
    };
    game.afterFrame = [&] {
        ++frame;
        if (!Singletons::guideManager() || !Game().curPlayer) return;
        if (Distance(CurPlayer().transform->Position(), feet) > 0.01f) still = frame;
        feet = CurPlayer().transform->Position();
        const Shown now = Shown::Now(frame);
        // The bin for a single frame, whether he walks or stands.
        backAndForth(lately, now, [&](const Shown& between, const Shown&) {
            return between.step == "Throw_EmptyCup" && between.since == frame - 1;
        });
        if (frame - still < SETTLED_FRAMES) return atRest.clear();
        backAndForth(atRest, now, [](const Shown& between, const Shown& back) {
            const auto either = [&](std::string_view one, std::string_view other) {
                return (between.step == one && back.step == other) || (between.step == other && back.step == one);
            };
            return either("PickUp_Money", "PickUp_Money") || either("Put_It_PackageTable", "PickUp_Money") ||
                   (between.step.empty() && back.step == "PickUp_Money");
        });
    };
    while (bot.Seconds() < GetParam().seconds) {
        bot.Act();
        bot.LeaveScreens();
        game.RunFor(REST_SECONDS);
    }
    game.afterFrame = {};
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LaterStages, GuideAtRest,
                         testing::Values(Stretch{"ClocktowerTeaRoom", 8, 300}, Stretch{"CopperKettle", 6, 300}),
                         [](const auto& info) { return info.param.name; });

struct HintStretch {
    std::string name;
    int stageId;
    glm::ivec2 screen;
    float seconds;
    // A developer's run, with the frame rate's line at the foot of the screen.
    bool developer = false;
};

void PrintTo(const HintStretch& what, std::ostream* out) { *out << what.name; }

class HintInPlay : public Play, public testing::WithParamInterface<HintStretch> {};

// As a new player plays a stretch of a stage, resting a moment after each errand, the hint keeps its place while
// nothing needs it to move, its words keep their size and stay within its box, and in a wide window it stays near the
// chef. Testers saw it jump from the top to the bottom left, the bottom right and halfway up after nearly every move,
// drawn smaller on three lines, its last line run into the line below it, and at 1280x720 over the street far from the
// chef; it moved up to three times a second of play.
TEST_P(HintInPlay, KeepsItsPlaceAndItsSize) {
    constexpr float REST_SECONDS = 2, MOVES_A_SECOND = 1, NEAR_THE_CHEF = 0.25f;
    const HintStretch& what = GetParam();
    game.screenSize = what.screen;
    game.frameSeconds = 1 / 30.f;
    game.developer = what.developer;
    LaunchNewOn(what.stageId);
    Bot bot(game);
    AsANewPlayer(bot);
    int shown = 0, moves = 0, shrunk = 0, spilt = 0, overTheLine = 0;
    std::optional<Vec2> last;
    float furthest = 0;
    game.afterFrame = [&] {
        if (!Singletons::uiManager() || !Singletons::followCamera() || !Singletons::gameManager() ||
            !Game().curPlayer || !Camera::Main() || !Hud().guideText)
            return;
        const GuideText& hint = *Hud().guideText;
        if (!hint.label->gameObject->ActiveInHierarchy() || IsWorldCovered() || !GameCamera().FramesThePlayer())
            return last.reset();
        ++shown;
        const Vec2 at = RectOf(hint)->AnchoredPosition();
        if (last && Distance(at, *last) > 1) ++moves;
        last = at;
        if (hint.label->ShownFontSize() < hint.label->FontSize() - 0.5f) ++shrunk;
        if (hint.label->Overflows()) ++spilt;
        const Rect box = UiOnScreen(*RectOf(hint));
        if (const Ref<FPSDisplayOnGUI> rate = Hud().GetComponent<FPSDisplayOnGUI>())
            if (const std::optional<Rect> line = rate->OnScreen(Camera::Main()->PixelSize());
                line && box.Overlaps(*line))
                ++overTheLine;
        const float chef = Camera::Main()->WorldToScreenPoint(CurPlayer().transform->Position()).x;
        furthest = glm::max(furthest, glm::max(box.x - chef, chef - box.Max().x));
    };
    while (bot.Seconds() < what.seconds) {
        bot.Act();
        bot.LeaveScreens();
        game.RunFor(REST_SECONDS);
    }
    game.afterFrame = {};

    ASSERT_GT(shown, 0);
    EXPECT_LE(moves, bot.Seconds() * MOVES_A_SECOND) << "moves in " << bot.Seconds() << " s";
    EXPECT_EQ(shrunk, 0) << "frames with its words shrunk, of " << shown;
    EXPECT_EQ(spilt, 0) << "frames with its words out of its box, of " << shown;
    EXPECT_LE(furthest, what.screen.x * NEAR_THE_CHEF) << "px beside the chef";
    EXPECT_EQ(overTheLine, 0) << "frames over the frame rate's line";
}

INSTANTIATE_TEST_SUITE_P(, HintInPlay,
                         testing::Values(HintStretch{"FirstStage", 0, {540, 960}, 300},
                                         HintStretch{"FirstStageWide", 0, {1280, 720}, 180},
                                         HintStretch{"CopperKettle", 6, {540, 960}, 240, true}),
                         [](const auto& info) { return info.param.name; });
