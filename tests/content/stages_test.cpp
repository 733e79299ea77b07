// Holds every stage file against the stage that is built from it, and against the tables.
#include <fmt/format.h>

#include <ranges>
#include <set>

#include "content/models/scenery.h"
#include "content/models/theme.h"
#include "content/stages/props.h"
#include "content/stages/stage_builder.h"
#include "content/stages/stage_walls.h"
#include "content/stages/stages.h"
#include "content/world/pad.h"
#include "content/world/player.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/nav_tile.h"
#include "engine/physics/collider.h"
#include "game/flow/stage_flow_meta_catalog.h"
#include "game/stage/stage.h"
#include "game/stage/structure.h"
#include "statics/progression/star_level_tables.h"
#include "statics/stage/stage_data.h"
#include "support/play.h"
#include "world/customers/amenities/amenity.h"
#include "world/customers/dining/table.h"
#include "world/player/items/money_area.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/take_out_table.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/door_create_area.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Faults = std::vector<std::string>;

std::string Text(Vec2 point) { return fmt::format("{:.1f},{:.1f}", point.x, point.y); }

// Takes the whole side, while a Footprint holds half sizes. A size of 0 makes a bare point, which
// is how places to stand are noted.
Footprint Square(Vec2 at, float size) { return {at, Vec2{size / 2}}; }

// The size is measured along the thing's own axes before it is turned; the third member is the
// direction of its own x axis seen from above.
Footprint Turned(Vec2 at, Vec2 size, Quat rotation) { return {at, size / 2.0f, FromAbove(rotation * Vec3{1, 0, 0})}; }

// Without the skin by which a pad's trigger reaches out to the ring at the player's feet.
Footprint Under(const Collider& collider) {
    // A pad lies on the floor as its tile does, whatever its trigger reaches towards the camera.
    Solid solid = ShapeOf(collider);
    if (collider.GetComponent<BuildArea>()) solid.radius -= RING_REACH;
    // The footprint is the upright box round the solid, so a collider that is turned counts as
    // somewhat larger than it is.
    const Bounds bounds = solid.WorldBounds();
    return {FromAbove(bounds.Center()), FromAbove(bounds.Size()) / 2.0f};
}

// What lies on the floor of a finished stage, and whether people can get to it.
class FloorPlanCheck {
public:
    // The file is kept by reference, so a temporary one serves only within the same expression, as
    // in FloorPlanCheck(SmallStageWith(lines)).Run(). The stage has to be built before the
    // facilities are noted, because their places are read from the built objects.
    explicit FloorPlanCheck(const StageFile& file) : _file(file), _built(BuildStage({}, file)) {
        NoteScenery();
        for (const StageFile::Facility& facility : file.facilities) NoteFacility(facility);
    }
    // The check owns the stage that it built and takes it away again, so that checking many files
    // does not pile stages up.
    ~FloorPlanCheck() { Destroy(_built.stage->gameObject); }

    Faults Run() {
        CheckOverlaps();
        CheckPlotPads();
        CheckWallThickness();
        // Build pads are walked to while the bodies of the facilities are not yet in the way,
        // since a pad is used before its facility stands. The blockers added below stay in the
        // walk mesh, so this call and the wall check must come before them. What remains is then
        // reached with everything standing.
        CheckReach(Use::BuildPad);
        for (const Spot& spot : _spots) {
            if (spot.use == Use::Solid) Ground().AddBlocker(spot.footprint);
        }
        for (const Use use : {Use::Marked, Use::Trigger, Use::Stand}) CheckReach(use);
        for (const StageFile::Facility& facility : _file.facilities) CheckLines(facility);
        return _faults;
    }

private:
    static constexpr float MARK_SIZE = 1.6f, BODY_RADIUS = 0.3f, SEAT_REACH = 0.9f;

    // The first four take up room. A build pad is gone once its facility stands.
    enum class Use { Wall, Solid, BuildPad, Marked, Trigger, Stand };

    struct Spot {
        std::string owner, what;
        Use use;
        Footprint footprint;
    };

    // This is the built stage's own mesh, not a copy: a blocker added through it holds for
    // whatever is asked afterwards.
    WalkMesh& Ground() { return _built.stage->GetComponent<NavMeshSurface>()->Ground(); }

    void Fault(const Spot& spot, std::string_view complaint) {
        _faults.push_back(
            fmt::format("{} ({} at {}) {}", spot.owner, spot.what, Text(spot.footprint.center), complaint));
    }

    void NoteProp(const StageFile::Prop& prop) {
        const Vec2 size = FindProp(prop.model)->size;
        // A prop of size zero takes up no room and is not noted. The position is part of the
        // owner's name because overlaps within one owner are ignored: two plants of the same model
        // still have to keep clear of each other.
        if (size != Vec2{0})
            _spots.push_back(
                {prop.model + " " + Text(prop.at), "prop", Use::Solid, Turned(prop.at, size, Euler({0, prop.yaw, 0}))});
    }

    void NoteScenery() {
        for (const WallRun& wall : PlanWalls(_file, 45)) {
            // A wall that stands until a plot is bought is gone from the finished stage, which is
            // what this check looks at.
            if (wall.untilPlot) continue;
            // The length lies along the footprint's own x axis, which CheckWallThickness relies on
            // when it walks along the wall.
            const Footprint footprint =
                Turned(wall.Middle(), {wall.Length(), WALL_THICKNESS}, Euler({0, wall.Yaw(), 0}));
            // All runs share one owner, so walls that meet at a corner do not count as
            // overlapping.
            _spots.push_back({"a wall", "run", Use::Wall, footprint});
        }
        for (const StageFile::Plot& plot : _file.plots) {
            for (const StageFile::Prop& prop : plot.props) NoteProp(prop);
            for (const Vec2& ad : plot.ads)
                _spots.push_back({"ads " + Text(ad), "ad", Use::Marked, Square(ad, MARK_SIZE)});
            if (plot.IsBought()) _spots.push_back({plot.name, "pad", Use::Marked, Square(plot.pad, 2.1f)});
        }
        for (const StageFile::Prop& prop : _file.structures) NoteProp(prop);
        if (_file.decoration) NoteProp(*_file.decoration);
        _spots.push_back({"start", "pile", Use::Marked, Square(_file.pile, MARK_SIZE)});
        _spots.push_back({"start", "agent", Use::Stand, Square(_file.agent, 0)});
    }

    // Most spots are taken from the built objects rather than from the file, so a mistake in how a
    // piece is put together is found as well. The upgrade pad and the way out come from the file.
    void NoteFacility(const StageFile::Facility& facility) {
        const StagePiece& piece = _built.pieces.at(facility.name);
        const GameObject& root = *piece.place->gameObject;
        const auto note = [&](std::string what, Use use, Footprint footprint) {
            _spots.push_back({facility.name, std::move(what), use, footprint});
        };
        // The reach goes to every side of the point, hence the doubling: SEAT_REACH of 0.9 makes a
        // square of 1.8. Without a reach the spot is a bare point.
        const auto noteStand = [&](const Ref<Transform>& point, float reach = 0) {
            note(point->Name(), Use::Stand, Square(FromAbove(point->Position()), 2 * reach));
        };

        // The door's own obstacle is what closes the entrance.
        if (facility.kind != FacilityKind::Door) {
            for (const auto& obstacle : root.GetComponentsInChildren<NavMeshObstacle>(true)) {
                const Transform& at = *obstacle->transform;
                // The obstacle's centre is given in its own space and has to be carried into the
                // world before it is seen from above.
                note("body", Use::Solid,
                     Turned(FromAbove(at.TransformPoint(obstacle->Center())), FromAbove(obstacle->Size()),
                            at.Rotation()));
            }
        }
        // The pad is asked for first, so that a BuildArea's collider is noted as a build pad and
        // not as an ordinary trigger as well. Colliders that are neither are passed over; bodies
        // come from the obstacles above.
        for (const auto& collider : root.GetComponentsInChildren<Collider>(true)) {
            if (collider->GetComponent<BuildArea>())
                note("pad", Use::BuildPad, Under(*collider));
            else if (collider->isTrigger)
                note(collider->Name(), Use::Trigger, Under(*collider));
        }
        for (const auto& pile : root.GetComponentsInChildren<MoneyArea>(true))
            note("pile", Use::Marked, Square(FromAbove(pile->transform->Position()), 1.1f));
        for (const auto& table : root.GetComponentsInChildren<Table>(true)) {
            for (const Chair& chair : table->chairs) noteStand(chair.chairTargetTransform, SEAT_REACH);
        }
        for (const auto& amenity : root.GetComponentsInChildren<Amenity>(true)) {
            for (const Ref<Transform>& point : amenity->customerWaitPoint) noteStand(point);
        }
        if (facility.HasGrades()) note("upgrade pad", Use::Marked, Square(facility.upgradePad, MARK_SIZE));
        // This leans on the order of FacilityKind: kinds listed after Trash, apart from Celebrity,
        // have to be reachable at their own place. Moving an enumerator across Trash changes what
        // is checked.
        if (facility.kind > FacilityKind::Trash && facility.kind != FacilityKind::Celebrity) noteStand(piece.place);
        // The last point of the route out has to be on ground that can be walked to. For DriveThru
        // and Parking it is not asked.
        if (facility.Has("out") && facility.kind != FacilityKind::DriveThru && facility.kind != FacilityKind::Parking)
            note("way out", Use::Stand, Square(facility.options.at("out").back(), 0));
    }

    void CheckOverlaps() {
        constexpr float TOUCHING = 0.15f;
        // Each pair is looked at once, with the later spot named first in the complaint.
        for (size_t i = 0; i < _spots.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                const Spot &a = _spots[i], &b = _spots[j];
                // The order of Use carries meaning here and in CheckLine: whatever comes after
                // Marked takes up no room. Spots of one owner may overlap, as a facility's pile
                // and body can.
                if (a.use > Use::Marked || b.use > Use::Marked || a.owner == b.owner) continue;
                const Vec2 apart = glm::abs(a.footprint.center - b.footprint.center);
                // The depth by which the two reach into each other on each axis, negative where
                // there is a gap. They overlap when both are positive, so the smaller decides.
                // Half sizes of 0.8 and 1.05 in one row, 1.75 apart, give 0.1, which passes as
                // touching; 1.6 apart they give 0.25, a fault.
                const Vec2 depth = a.footprint.Reach() + b.footprint.Reach() - apart;
                if (std::min(depth.x, depth.y) > TOUCHING)
                    Fault(a, fmt::format("overlaps {} ({} at {})", b.owner, b.what, Text(b.footprint.center)));
            }
        }
    }

    // Nobody stands so near a wall that their body is drawn inside it: the nearest that the floor comes to either face,
    // along its whole length, leaves room for the player's body, give or take the cell on which the walk mesh draws its
    // edges.
    void CheckWallThickness() {
        constexpr float STEP = 0.25f, TOLERANCE = NavTile::CELL_SIZE;
        for (const Spot& wall : _spots) {
            if (wall.use != Use::Wall) continue;
            // The second vector is the first turned by a quarter, so it points out of the wall's
            // faces.
            const Vec2 along = wall.footprint.right, across{-along.y, along.x};
            const Vec2 half = wall.footprint.halfSize;
            // Starts at the distance to which the floor is searched for, so a wall with no floor
            // near it keeps this value.
            float nearest = 1;
            Vec2 where{0};
            // The extra half step keeps rounding from dropping the far end. A wall 3 long is
            // sampled from -1.5 to 1.5 at 13 places.
            for (float t = -half.x; t <= half.x + STEP / 2; t += STEP) {
                for (const float side : {-1.f, 1.f}) {
                    // A point on one face of the wall, from which the nearest floor is sought up
                    // to 1 away.
                    const Vec2 point = wall.footprint.center + along * t + across * side * half.y;
                    const auto spot = Ground().Nearest(point, 1, ALL_NAV_AREAS);
                    if (!spot) continue;
                    const Vec2 offset = spot->position - wall.footprint.center;
                    // Round an end, the doorway's own checks hold.
                    if (std::abs(glm::dot(offset, along)) > half.x) continue;
                    // Measured from the face, not from the middle line. It turns negative when the
                    // floor runs on inside the wall.
                    const float apart = std::abs(glm::dot(offset, across)) - half.y;
                    if (apart < nearest) nearest = apart, where = spot->position;
                }
            }
            if (nearest < PLAYER_BODY_RADIUS - TOLERANCE)
                Fault(wall, fmt::format("lets the player stand {:.2f} from it, at {}", nearest, Text(where)));
        }
    }

    // A plot is paid for while standing on its pad, so the pad must lie on a walkable patch of a
    // plot listed earlier. The order of plots in the file therefore matters, and a pad on the
    // plot's own floor does not count.
    void CheckPlotPads() {
        for (auto plot = _file.plots.begin(); plot != _file.plots.end(); ++plot) {
            const auto holdsPad = [&](const StageFile::Plot& earlier) {
                return std::ranges::any_of(earlier.patches, [&](const StageFile::Patch& patch) {
                    return IsWalkable(patch.surface) && patch.Contains(plot->pad);
                });
            };
            if (plot->IsBought() && std::none_of(_file.plots.begin(), plot, holdsPad))
                _faults.push_back(plot->name + " has its pad on no earlier plot");
        }
    }

    void CheckReach(Use use) {
        // The player's start has to be within 0.1 of the floor. Otherwise one fault stands for all
        // spots of this use, as no walk from there would mean anything.
        const auto start = Ground().Nearest(_file.start.at, 0.1f, ALL_NAV_AREAS);
        if (!start) return _faults.push_back("the player starts off the floor");
        std::vector<Vec2> walk;
        for (const Spot& spot : _spots) {
            if (spot.use != use) continue;
            Ground().FindPath(*start, spot.footprint.center, ALL_NAV_AREAS, walk);
            // What counts is where the walk ends, not what FindPath returns. The spot is widened
            // by a body's radius, so a bare point is reached from 0.3 away, and a trigger from
            // just outside its edge.
            if (!spot.footprint.Grown(BODY_RADIUS).Contains(walk.back())) Fault(spot, "cannot be walked to");
        }
    }

    // A facility is searched for each kind of line in turn, since a piece may hold several. The
    // room needed follows from the most guests that the file allows at once: ten guests at 1.2
    // apart need a route of 12.
    void CheckLines(const StageFile::Facility& facility) {
        constexpr float GUEST_SPACING = 1.2f, CAR_SPACING = 3.5f;
        const GameObject& root = *_built.pieces.at(facility.name).place->gameObject;
        if (const auto counter = root.GetComponentInChildren<Counter>(true))
            CheckLine(facility.name, counter->customerPath, _file.guests.most * GUEST_SPACING);
        if (const auto table = root.GetComponentInChildren<TakeOutTable>(true))
            CheckLine(facility.name, table->customerPath, _file.takeOutGuests.most * GUEST_SPACING);
        if (const auto kiosk = root.GetComponentInChildren<Kiosk>(true)) {
            for (const KioskPath& line : kiosk->customerPath)
                CheckLine(facility.name, line.path, _file.kioskGuests.most * GUEST_SPACING);
        }
        if (const auto window = root.GetComponentInChildren<DriveCarCounter>(true)) {
            CheckLine(facility.name, window->driveInPath, _file.cars.most * CAR_SPACING);
            // Nobody queues on the way out, so no length is asked for; the route must still be
            // straight and clear.
            CheckLine(facility.name, window->driveOutPath, 0);
        }
    }

    // Those in a line go straight from point to point, whatever is in the way.
    void CheckLine(const std::string& owner, const QueuePath& path, float neededLength) {
        float length = 0;
        for (size_t i = 1; i < path.size(); ++i) {
            const Vec2 from = FromAbove(path[i - 1]->Position()), to = FromAbove(path[i]->Position());
            const Vec2 span = glm::abs(to - from);
            // Adding both spans gives the true length because a leg is meant to run along one
            // axis: from 4,4 to 4,7 it is 3. A slanted leg is reported below and would count as
            // longer than it is.
            length += span.x + span.y;
            if (std::min(span.x, span.y) > 0.01f) _faults.push_back(owner + "'s route is slanted from " + Text(from));
            // The owner is not compared, so a facility's own body in the way of its own route is a
            // fault too. Build pads, marks and triggers may be crossed.
            for (const Spot& spot : _spots) {
                if (spot.use <= Use::Solid && spot.footprint.Grown(BODY_RADIUS).Crosses(from, to))
                    Fault(spot, "is in the way of the route of " + owner);
            }
        }
        if (length < neededLength) _faults.push_back(owner + "'s route is too short for its line");
    }

    const StageFile& _file;
    const BuiltStage _built;
    std::vector<Spot> _spots;
    Faults _faults;
};

// Buys whatever is on sale until nothing is, counting only the experience that building gives.
class BuildOrderCheck {
public:
    // Gathers what the steps promise before anything is bought. A name that some step shows is
    // hidden until that step completes, and _awaited holds each name and grade that a step waits
    // for. _done starts at 0 for each flow and is the index of its current step.
    explicit BuildOrderCheck(const StageFile& file) : _file(file), _done(file.flows.size()) {
        for (const auto& flow : file.flows) {
            for (const StageFile::Step& step : flow) {
                _hidden.insert(step.shows.begin(), step.shows.end());
                for (const auto& need : step.needs) _awaited.insert({need.name, need.grade});
            }
        }
    }

    Faults Run() {
        // Has to come before the loop, which erases names from _hidden as steps complete; the
        // purposes are judged by what is hidden at the start.
        Faults faults = PurposeFaults();
        // Buying goes on until it yields nothing new, and then a single step may complete, which
        // can put more on sale. It ends because each round adds a purchase or finishes a step, and
        // the file holds a limited number of both.
        while (Buy() || CompleteAStep()) {
        }
        for (size_t flow = 0; flow < _done.size(); ++flow) {
            const auto& steps = _file.flows[flow];
            if (_done[flow] < steps.size())
                faults.push_back(fmt::format("the step of line {} never completes; experience ends at {}",
                                             steps[_done[flow]].line, _experience));
            // Starts at the second step, so a plot may be waited for by the first step of a flow
            // and nowhere later.
            for (size_t index = 1; index < steps.size(); ++index) {
                for (const auto& need : steps[index].needs) {
                    if (_file.FindPlot(need.name))
                        faults.push_back(need.name + " is not needed by a flow's first step");
                }
            }
        }
        // The reverse question: what can be bought, at each grade, must matter to some step. Grade
        // 0 is the building itself.
        for (const Purchase& purchase : _owned) {
            if (!_awaited.contains(purchase))
                faults.push_back(fmt::format("no step waits for {} at grade {}", purchase.first, purchase.second));
        }
        // The experience has to suffice for the level whose reward is the next stage, or the
        // player would finish everything and be stuck.
        if (!IsRewarded(EStarLevelRewardType::NewStage))
            faults.push_back(fmt::format("{} experience does not open the next stage", _experience));
        return faults;
    }

private:
    using Purchase = std::pair<std::string, int>;

    // A plot that is paid for puts something of its own on sale at once, or the player stands in an empty room.
    Faults PurposeFaults() const {
        Faults faults;
        for (int plot = 0; plot < std::ssize(_file.plots); ++plot) {
            if (!_file.plots[plot].IsBought()) continue;
            const std::string& name = _file.plots[plot].name;
            std::set<std::string> opened;
            for (const auto& flow : _file.flows) {
                for (const StageFile::Step& step : flow) {
                    // The names alone are compared, so a step that waits for this plot among other
                    // things counts as opened by it.
                    if (std::ranges::any_of(step.needs, [&](const auto& need) { return need.name == name; }))
                        opened.insert(step.shows.begin(), step.shows.end());
                }
            }
            // The facility must be for sale and stand on this very plot. It also has to be shown
            // by a step that waits for the plot, or be hidden by no step at all; one that some
            // unrelated step shows does not count.
            const bool hasPurpose = std::ranges::any_of(_file.facilities, [&](const StageFile::Facility& facility) {
                return facility.plot == plot && facility.IsBought() &&
                       (opened.contains(facility.name) || !_hidden.contains(facility.name));
            });
            if (!hasPurpose) faults.push_back(name + " puts nothing of its own on sale when it is paid for");
        }
        return faults;
    }

    static EStarLevelFacilityType ExpType(FacilityKind kind) {
        using enum EStarLevelFacilityType;
        const std::map<FacilityKind, EStarLevelFacilityType> types{{FacilityKind::Door, Door},
                                                                   {FacilityKind::Table, Table},
                                                                   {FacilityKind::CoffeeMachine, Machine},
                                                                   {FacilityKind::Counter, Counter},
                                                                   {FacilityKind::DriveThru, DriveThru},
                                                                   {FacilityKind::PackageTable, PackageTable}};
        // Kinds without an entry of their own earn the experience of Other.
        return types.contains(kind) ? types.at(kind) : Other;
    }

    const Statics::StarLevelInfo* Row(int level) const {
        const auto& rows = Statics::StarLevelData::Data();
        // Each stage has its own block of ids, and the block before that of stageId 0 is skipped.
        // Null means that the stage has no such level, which is how StarLevel finds the last one.
        const int id = Statics::StarLevelData::IDS_PER_STAGE * (_file.stageId + 1) + level;
        return rows.ContainsKey(id) ? &rows.At(id) : nullptr;
    }

    int StarLevel() const {
        // A row's exp is the total needed to leave that level, and nothing is deducted on the way.
        // With 10 at level 0 and 25 at level 1, an experience of 30 gives level 2, as long as row
        // 2 exists. Without a further row the level stays put.
        int level = 0;
        while (Row(level + 1) && _experience >= Row(level)->exp) ++level;
        return level;
    }

    // Looks through the rewards of all levels reached so far, not just the current one. The offset
    // steps to later enumerators, so Region0UnLock with 2 asks for the third region. A row for
    // level 0 must exist for the stage.
    bool IsRewarded(EStarLevelRewardType reward, int offset = 0) const {
        for (int level = 0; level <= StarLevel(); ++level) {
            if (std::ranges::count(Row(level)->rewardTypes, EStarLevelRewardType(ToInt(reward) + offset))) return true;
        }
        return false;
    }

    bool Buy() {
        // One pass over everything on sale. Plots go first, so that a facility on a plot bought
        // just now is bought in the same pass. _owned only grows, so its size tells whether
        // anything was new.
        const size_t before = _owned.size();
        std::map<PlotKind, int> seen;
        // The first plot is the floor that the player starts on, and is not bought.
        for (const StageFile::Plot& plot : _file.plots | std::views::drop(1)) {
            // Counted before the checks that may skip the plot, so that the number is its place
            // among plots of its kind whether or not the earlier ones are open yet.
            const int index = seen[plot.kind]++;
            if (plot.kind == PlotKind::District && !IsRewarded(EStarLevelRewardType::Region0UnLock, index)) continue;
            if (plot.kind == PlotKind::Special && !IsRewarded(EStarLevelRewardType::Zone1Unlock, index)) continue;
            if (plot.IsBought() && !_hidden.contains(plot.name)) _owned.insert({plot.name, 0});
        }
        for (const StageFile::Facility& facility : _file.facilities) {
            const StageFile::Plot& plot = _file.plots[facility.plot];
            // A plot with a price opens when it is owned; one without opens as soon as no step
            // still hides it, as a locked floor does.
            const bool isOpen = plot.IsBought() ? _owned.contains({plot.name, 0}) : !_hidden.contains(plot.name);
            if (!facility.IsBought() || !isOpen || _hidden.contains(facility.name)) continue;
            // With no upgrades this buys grade 0 alone, and each upgrade that a step grants adds
            // one more grade.
            for (int grade = 0; grade <= _upgrades[facility.name]; ++grade) {
                // The insertion comes first in the condition, so a GoodsTable becomes owned as
                // well although it earns nothing. It succeeds once for each grade, which keeps
                // repeated passes from counting the experience again.
                if (_owned.insert({facility.name, grade}).second && facility.kind != FacilityKind::GoodsTable)
                    _experience += Statics::StarExpData::Data().At(ExpType(facility.kind)).exp;
            }
        }
        return _owned.size() > before;
    }

    // Completes at most one step and returns, so that Run buys what it has put on sale before
    // another step is tried.
    bool CompleteAStep() {
        const auto isMet = [&](const StageFile::Step::Need& need) {
            // A need that names neither a facility nor a plot belongs to the guide. Nothing in
            // this check can fulfil it, so it counts as met.
            const bool isGuideStep = !_file.FindFacility(need.name) && !_file.FindPlot(need.name);
            return isGuideStep || _owned.contains({need.name, need.grade});
        };
        for (size_t flow = 0; flow < _done.size(); ++flow) {
            if (_done[flow] == _file.flows[flow].size()) continue;
            const StageFile::Step& step = _file.flows[flow][_done[flow]];
            if (step.starLevel > StarLevel() || !std::ranges::all_of(step.needs, isMet)) continue;
            // What is shown goes on sale, and an upgrade raises the highest grade that Buy may
            // take by one.
            for (const std::string& name : step.shows) _hidden.erase(name);
            for (const std::string& name : step.upgrades) ++_upgrades[name];
            ++_done[flow];
            return true;
        }
        return false;
    }

    const StageFile& _file;
    std::vector<size_t> _done;
    std::set<std::string> _hidden;
    std::set<Purchase> _owned, _awaited;
    std::map<std::string, int> _upgrades;
    int _experience = 0;
};

constexpr char SMALL_STAGE[] = R"(stage 1
start 4,12 pile 6,12 180
Pavement 0,10 12,14
Tiles 0,0 12,10
Door 3,10 N
Counter 4,4 N in 11,13 3,13 out 1,13
Trash 11,1
)";

StageFile SmallStageWith(const std::string& lines) { return StageFile::Parse("small.txt", SMALL_STAGE + lines); }

class StageCheck : public Play {
protected:
    StageCheck() { game.LaunchWithoutScene(); }
};

TEST_F(StageCheck, EveryStageCanBeWalkedAndFinished) {
    // The money reform clears a main stage from the fourth on that is no more than three steps into its first flow, so
    // a finished one needs four. An event stage's upgrade button and every stage's ad objects wait for the second.
    constexpr int FIRST_REFORMED = 3, LAST_REFORMED = 9;
    constexpr size_t REFORMED_FIRST_STEPS = 4, FIRST_STEPS = 2;
    const auto files = LoadStageFiles();
    // Without this an empty list of files would let the loop pass with nothing checked.
    ASSERT_GE(files.size(), 2u);
    for (const auto& file : files) {
        const bool isReformed = file->stageId >= FIRST_REFORMED && file->stageId <= LAST_REFORMED;
        EXPECT_GE(file->flows.at(0).size(), isReformed ? REFORMED_FIRST_STEPS : FIRST_STEPS) << file->fileName;
        // Both checks run to the end before any of their faults is reported, so one failing run
        // shows everything wrong with a stage.
        for (const Faults& faults : {FloorPlanCheck(*file).Run(), BuildOrderCheck(*file).Run()}) {
            for (const std::string& fault : faults) ADD_FAILURE() << file->fileName << ": " << fault;
        }
    }
}

// A room's pad lies clear of the walls between it and the camera that stand while it is on sale, the one that its
// purchase takes down too. Such a wall hides what lies under it: a chef who stood with the ring at his feet on the wall
// beside the corner of the pad that he saw was not on the pad, whose corner lay under the wall.
TEST_F(StageCheck, ARoomsPadLiesClearOfTheWallsInFrontOfIt) {
    int pads = 0;
    for (const auto& file : LoadStageFiles()) {
        const Statics::StageData* stage = Statics::StageData::OfStage(file->stageId);
        ASSERT_TRUE(stage) << file->fileName;
        const float yaw = glm::radians(static_cast<float>(stage->camera_angle));
        // At an angle of 0 this is 0,-1, so the camera stands towards lower y; at 45 it is about
        // -0.71,-0.71, and walls on both the low x and the low y side can hide a pad.
        const Vec2 towardsCamera(-std::sin(yaw), -std::cos(yaw));
        for (int index = 0; index < std::ssize(file->plots); ++index) {
            const StageFile::Plot& plot = file->plots[index];
            if (!plot.IsBought()) continue;
            ++pads;
            const Vec2 padLow = plot.pad - Vec2(PAD_SIZE / 2), padHigh = plot.pad + Vec2(PAD_SIZE / 2);
            for (const WallRun& wall : PlanWalls(*file, stage->camera_angle)) {
                if (wall.untilPlot && *wall.untilPlot != index) continue;
                // The way from the pad's centre straight to the wall's line, as walls run along an
                // axis. For a pad at 5,5 and a camera at 45, a wall on y = 0 gives 0,-5 and a
                // positive product of about 3.5, so it is in front; one on y = 10 gives -3.5 and
                // is skipped.
                const Vec2 across =
                    wall.from.y == wall.to.y ? Vec2(0, wall.from.y - plot.pad.y) : Vec2(wall.from.x - plot.pad.x, 0);
                if (glm::dot(across, towardsCamera) <= 0) continue;
                // The wall is taken as thick as it is drawn, not as thick as it blocks, since this
                // is about what the player sees. The comparison below is strict, so a pad that
                // just touches the wall passes.
                const Vec2 low = glm::min(wall.from, wall.to) - Vec2(WALL_DRAWN_THICKNESS / 2),
                           high = glm::max(wall.from, wall.to) + Vec2(WALL_DRAWN_THICKNESS / 2);
                EXPECT_FALSE(glm::all(glm::lessThan(padLow, high)) && glm::all(glm::lessThan(low, padHigh)))
                    << file->fileName << ": the pad of " << plot.name << " at " << Text(plot.pad)
                    << " lies under the wall from " << Text(wall.from) << " to " << Text(wall.to);
            }
        }
    }
    // Makes sure that the loops above had pads to look at.
    EXPECT_GT(pads, 20);
}

// Districts count up from 1 on each stage, so the stage with the most shows whether any that a level can unlock is left
// out, or whether one lies beyond the last that can be.
TEST_F(StageCheck, BetweenThemTheStagesOpenEveryDistrictThatALevelCanUnlock) {
    using enum EStarLevelRewardType;
    // Both ends count, hence the one added. The region rewards have to be numbered without a gap
    // for this to hold.
    const long unlockable = ToInt(Region8UnLock) - ToInt(Region0UnLock) + 1;
    long most = 0;
    for (const auto& file : LoadStageFiles())
        most = std::max(most, std::ranges::count(file->plots, PlotKind::District, &StageFile::Plot::kind));
    EXPECT_EQ(most, unlockable);
}

// Each restaurant of a region is at least as large as the one before it, so that moving on brings more room to fill.
TEST_F(StageCheck, TheStagesOfARegionGrowInTurn) {
    // Both maps are sorted, so the stages of a region come out by rising id whatever order the
    // files are loaded in.
    std::map<Region, std::map<int, float>> areas;
    for (const auto& file : LoadStageFiles()) areas[ThemeOf(file->stageId).region][file->stageId] = file->FloorArea();
    for (const auto& [region, stages] : areas) {
        // The two iterators move along as neighbours. A region with a single stage has no pair and
        // passes.
        for (auto earlier = stages.begin(), later = std::next(earlier); later != stages.end(); earlier = later++)
            EXPECT_GE(later->second, earlier->second)
                << "stage " << later->first << " is smaller than stage " << earlier->first;
    }
    // The 200 is made of the first room, the added Tiles and the Pavement beside them. Neither the
    // Water nor the Pavement in front of the first room adds to it.
    EXPECT_FLOAT_EQ(
        SmallStageWith("District_1 9,7\nTiles 12,0 18,10\nPavement 18,0 20,10\nWater 20,0 30,10").FloorArea(),
        12 * 10 + 6 * 10 + 2 * 10);
}

TEST_F(StageCheck, FindsFaultyPlans) {
    // The small stage has no faults of its own, so those found below come from the added lines.
    EXPECT_THAT(FloorPlanCheck(SmallStageWith("")).Run(), IsEmpty());

    // The table stands in the counter. The two walls shut off the corner that holds the Trash at
    // 11,1. The plant stands on the way to the counter. The last pad, at 14,5, lies on the very
    // floor that it is to open. Further faults may come along, as only the named one is asked for.
    const std::pair<const char*, const char*> plans[] = {
        {"Table_1 6,4 N", "overlaps Counter"},
        {"wall 9,0 9,3\nwall 9,3 12,3", "cannot be walked to"},
        {"Plant 3,7", "in the way of the route of Counter"},
        {"District_1 14,5\nTiles 12,0 18,10", "has its pad on no earlier plot"},
    };
    for (const auto& [lines, fault] : plans)
        EXPECT_THAT(FloorPlanCheck(SmallStageWith(lines)).Run(), Contains(HasSubstr(fault))) << lines;

    // Table_2 stands in the district but is shown by the step that waits for the Door, and paying
    // for the district shows Table_1 in the first room. So the purchase opens nothing in its own
    // room.
    const StageFile empty = SmallStageWith(
        "Table_1 6,7 N\nDistrict_1 9,7\nTiles 12,0 18,10\nTable_2 15,5 N\n"
        "flow\nDoor -> Table_2\nflow\nDistrict_1 -> Table_1\nTable_1 ->");
    EXPECT_THAT(BuildOrderCheck(empty).Run(),
                Contains("District_1 puts nothing of its own on sale when it is paid for"));

    const StageFile stuck = SmallStageWith("District_1 9,7\nTiles 12,0 18,10\nflow\nDoor ->\nflow\nDistrict_1 ->");
    EXPECT_THAT(BuildOrderCheck(stuck).Run(), Contains("the step of line 13 never completes; experience ends at 4"));
    // The Counter is on sale from the start, yet neither flow waits for it. A new check is made
    // each time because Run uses up the state that it starts from.
    EXPECT_THAT(BuildOrderCheck(stuck).Run(), Contains("no step waits for Counter at grade 0"));
}

TEST_F(StageCheck, AMistakeInAFileIsNamedWithItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Tabel_1 3,3", "small.txt:8: unknown word \"Tabel_1\""},
        {"Table_1 3;3", "small.txt:8: expected a point such as 3,-4.5, not \"3;3\""},
        {"Table_1 3,3 N sofa", "small.txt:8: unexpected \"sofa\""},
        {"Kiosk 3,3 N", "small.txt:8: expected \"in\""},
        {"Door 1,10 N", "small.txt:8: \"Door\" is there twice"},
        {"Tiles 0,0 2.5,3", "small.txt:8: a room's corners are whole numbers"},
        {"District_2 1,1", "small.txt:8: \"District_2\" is out of turn"},
        {"flow\nDoor -> Kiosk", "small.txt:9: \"Kiosk\" is nothing above that can be built or opened"},
        {"flow\nDoor -> Door+", "small.txt:9: \"Door\" is nothing above that has grades"},
        {"flow\nDoor ->\nDoor ->", "small.txt:10: another step already waits for \"Door\""},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { SmallStageWith(mistake.first); },
                    testing::ThrowsMessage<StageFileError>(HasSubstr(mistake.second)));
}

TEST_F(StageCheck, AStepOpensALockedFloor) {
    // Floor_1 is opened by the step instead of being paid for. It has to show as the step's
    // floorLock, and not among the objects that the step creates.
    const BuiltStage built = BuildStage({}, SmallStageWith("Floor_1\nPlanks 12,0 18,10\nflow\nstar 2 Door -> Floor_1"));
    const Progress& step = built.stage->stageFlows.at(0).progresses.at(0);
    EXPECT_EQ(step.starLevel, 2);
    EXPECT_TRUE(step.floorLock);
    EXPECT_THAT(step.createObjects, IsEmpty());
}

TEST_F(StageCheck, TheFirstStageHasTheStepsThatFeaturesWaitFor) {
    const auto stage = Template("Stage/Stage01").Build()->GetComponent<Stage>();
    std::vector<int> lengths;
    for (const StageFlow& flow : stage->stageFlows) lengths.push_back(static_cast<int>(flow.progresses.size()));
    // The catalog answers by path with the number of steps in each flow, so a step added to or
    // taken from the first stage has to be matched there.
    EXPECT_EQ(StageFlowMetaCatalog::TryGetFlowLengths("Stage/Stage01"), lengths);

    // The invite, skin and rolling-offer buttons: each step that opens one must also be the one that its gate reads.
    for (const auto& [flow, step] : {std::pair{3, 3}, {5, 4}, {6, 1}})
        EXPECT_EQ(stage->stageFlows.at(flow).progresses.at(step).progressEvent.size(), 1u) << flow;
}

}  // namespace
