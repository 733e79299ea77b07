/*
 * Builds the floors, walls, props and wild growth of a stage, and tells the navigation surface on
 * the root where people can walk. SceneryBuilder collects for each plot what appears when it opens
 * and what goes then; a wall can belong to both lists, of two different plots. The plots come
 * first and the countryside last, because wild props are hung on the land for sale that the plots
 * have left behind. Meshes are handed over as lazy recipes that own copies of their data.
 * BuildLandmark stands apart and makes a single hidden prop.
 */
#include "content/stages/stage_scenery.h"

#include <algorithm>

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/models/scenery.h"
#include "content/stages/props.h"
#include "content/stages/stage_walls.h"
#include "content/stages/surfaces.h"
#include "content/world/player.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/walk_mesh.h"
#include "engine/render/mesh_renderer.h"

namespace {

// How far the camera sees from where the player can stand.
constexpr float VIEW_REACH = 15;
constexpr float WILD_SPACING = 3;
// Anything tall keeps this far from where people walk, so that it hides nobody.
constexpr float TALL_CLEARANCE = 3;
static_assert(PLAYER_BODY_RADIUS == WalkMesh::CLEARANCE, "a blocker as large as what is drawn keeps the player off it");

// A footprint on the ground becomes a box of height 1: its y is the depth along z.
Vec3 Extent(Vec2 size) { return {size.x, 1, size.y}; }

Ref<GameObject> AddProp(const Ref<Transform>& parent, const StageFile::Prop& prop, int stageId) {
    const PropKind& kind = *FindProp(prop.model);
    const MeshPtr mesh = MeshOf(kind.recipe, {.stageId = stageId}, Speckle(prop.at, kind.variants));
    const Ref<Transform> model = AddModel(parent, prop.model, mesh, prop.Position(), prop.yaw)->transform;
    // A size of zero marks a prop that takes up no room: it gets no shadow here and no blocker in
    // AddPlot.
    if (kind.size != Vec2{0}) AddShadow(model, Extent(kind.size), kind.round ? 1 : 0.4f);
    return model->gameObject;
}

Model WallsModel(const std::vector<WallRun>& runs, int stageId) {
    Model walls;
    for (const WallRun& run : runs) {
        const Model wall = run.look == WallRun::Look::Fence
                               ? FenceModel(run.Length(), palette::WHITE)
                               : WallModel({.stageId = stageId}, run.Length(), run.look == WallRun::Look::Windows);
        // Each wall is turned before it is moved to the middle of its run; the other way round it
        // would swing about the origin.
        walls += wall.Yaw(run.Yaw()).At(OnGround(run.Middle()));
    }
    return walls;
}

class SceneryBuilder {
public:
    SceneryBuilder(const Ref<Transform>& root, const StageFile& file, float cameraYaw)
        : _file(file),
          _walls(PlanWalls(file, cameraYaw)),
          _root(AddAnchor(root, "Scenery")),
          _surface(root->gameObject->AddComponent<NavMeshSurface>()),
          _plots(file.plots.size()) {}

    // Grow takes the last entry of a plot's closed list as its land for sale. That holds because
    // plots are added in order, and walls that go with a later plot are listed there before that
    // plot adds its land.
    std::vector<PlotScenery> Build() {
        for (int plot = 0; plot < std::ssize(_plots); ++plot) AddPlot(plot);
        for (const WallStretch& doorway : PlanDoorways(_file))
            _surface->AddDoorway(OnGround(doorway.Middle()), doorway.Yaw(), doorway.Length());
        AddCountryside();
        return _plots;
    }

private:
    void AddPlot(int index) {
        const StageFile::Plot& plot = _file.plots[index];
        const Ref<Transform> opened = AddAnchor(_root, plot.name);
        _plots[index].opened = opened->gameObject;
        AddFloors(index);
        AddWalls(index);
        for (const StageFile::Prop& prop : plot.props) {
            AddProp(opened, prop, _file.stageId);
            const PropKind& kind = *FindProp(prop.model);
            if (kind.size != Vec2{0}) _surface->AddBlocker(prop.Position(), Extent(kind.size), prop.yaw, kind.slender);
        }
        if (plot.IsBought()) AddLandForSale(index);
    }

    void AddFloors(int index) {
        const std::vector<StageFile::Patch>& patches = _file.plots[index].patches;
        // The recipe copies the patches and the stage number, since it may run after this builder,
        // a temporary in BuildScenery, is gone.
        const MeshPtr mesh = LazyMesh([patches, stageId = _file.stageId] {
            Model floors;
            for (const StageFile::Patch& patch : patches) floors += PatchModel(patch, ThemeOf(stageId));
            return floors;
        });
        AddModel(_plots[index].opened->transform, "Floor", mesh);
        for (const StageFile::Patch& patch : patches) {
            if (IsWalkable(patch.surface)) _surface->AddFloor(Rect::FromMinMax(patch.min, patch.max));
        }
    }

    // One mesh for the walls that stay, and one for those that go with each later plot.
    void AddWalls(int index) {
        std::map<std::optional<int>, std::vector<WallRun>> groups;
        for (const WallRun& run : _walls) {
            if (run.plot != index) continue;
            groups[run.untilPlot].push_back(run);
            // Only walls that stay for good are built into the surface. Where a wall goes later,
            // the obstacle on the land for sale blocks the way and leaves together with it.
            if (!run.untilPlot)
                _surface->AddBlocker(OnGround(run.Middle()), {run.Length() + 2 * WALL_CAP, 1, WALL_DRAWN_THICKNESS},
                                     run.Yaw());
        }
        for (const auto& group : groups) {
            const auto walls = AddModel(
                _plots[index].opened->transform, "Walls",
                LazyMesh([runs = group.second, stageId = _file.stageId] { return WallsModel(runs, stageId); }));
            // The wall hangs under the plot it stands on, so it appears with that one, and is
            // listed as closed for the later plot, so it goes with the other.
            if (group.first) _plots[*group.first].closed.push_back(walls->gameObject);
        }
    }

    // It blocks the way also before the plot's own fence is put up.
    void AddLandForSale(int index) {
        const StageFile::Plot& plot = _file.plots[index];
        // It hangs under the scenery root, not under the plot's opened object, because it has to
        // be there while the plot is still closed.
        const Ref<GameObject> land = AddAnchor(_root, plot.name + " for sale")->gameObject;
        const Ref<NavMeshObstacle> obstacle = land->AddComponent<NavMeshObstacle>();
        obstacle->SetCenter(OnGround(plot.Lot().Center()));
        obstacle->SetSize(Extent(plot.Lot().Size()));
        _plots[index].closed.push_back(land);
    }

    // The ground, and what grows wherever the file leaves room, also on plots that are not bought yet.
    void AddCountryside() {
        StageFile::Patch ground{_file.ground, _file.start.at, _file.start.at};
        for (const StageFile::Plot& plot : _file.plots) {
            for (const StageFile::Patch& patch : plot.patches) {
                if (!IsWalkable(patch.surface)) continue;
                // Walkable patches alone widen the ground. One from 0 to 10 along x stretches it
                // at least from -15 to 25, which gives 14 columns of cells, from -15 to 24.
                ground.min = glm::min(ground.min, patch.min - VIEW_REACH);
                ground.max = glm::max(ground.max, patch.max + VIEW_REACH);
            }
        }
        const Ref<Transform> country =
            AddModel(_root, "Ground", LazyMesh([=] { return GroundModel(ground); }))->transform;
        if (_file.wilds.empty()) return;
        for (float x = ground.min.x; x < ground.max.x; x += WILD_SPACING) {
            for (float z = ground.min.y; z < ground.max.y; z += WILD_SPACING) Grow(country, {x, z});
        }
    }

    void Grow(const Ref<Transform>& country, Vec2 cell) {
        const int kinds = static_cast<int>(_file.wilds.size());
        // The draw is wider than the list, so that some cells stay bare: with 6 kinds it is out of
        // 8, and 6 and 7 grow nothing. With one or two kinds the division gives 0, and no cell is
        // skipped here.
        const int pick = Speckle(cell, kinds + kinds / 3, 1);
        if (pick >= kinds) return;
        const Vec2 jitter = Vec2(Speckle(cell, 9, 2), Speckle(cell, 9, 3)) * 0.2f;
        const StageFile::Prop prop{{cell + jitter, 30.0f * Speckle(cell, 12, 4)}, _file.wilds[pick]};
        const Vec2 size = FindProp(prop.model)->size;
        // The smaller side decides what counts as tall: a prop of 2 by 2 keeps 3 away from people,
        // one of 0.5 by 4 only 1.2.
        const float clearance = std::min(size.x, size.y) > 1 ? TALL_CLEARANCE : 1.2f;
        if (IsBesideAProp(prop.at)) return;

        // It may stand on land that is for sale, if it is gone before anything near it opens.
        Ref<Transform> parent = country;
        // Going from the last plot to the first leaves the nearby plot with the lowest index as
        // the parent. Near plots 2 and 4, the prop hangs on the land of plot 2 and goes when that
        // opens. A single nearby plot that is not bought rules the spot out, as it has no land for
        // sale.
        for (int index = static_cast<int>(_plots.size()) - 1; index >= 0; --index) {
            const StageFile::Plot& plot = _file.plots[index];
            if (!std::ranges::any_of(plot.patches,
                                     [&](const auto& patch) { return IsNear(patch, prop.at, clearance); }))
                continue;
            if (!plot.IsBought()) return;
            parent = _plots[index].closed.back()->transform;
        }
        AddProp(parent, prop, _file.stageId)->transform->SetLocalScale(Vec3{0.85f + 0.1f * Speckle(cell, 5, 5)});
    }

    static bool IsNear(const StageFile::Patch& patch, Vec2 point, float clearance) {
        if (patch.surface == Surface::Lawn || patch.surface == Surface::Sand) return false;
        // This comparison relies on the order of Surface: Field and all that is declared after it
        // use a margin of 1, even for tall props.
        return patch.Contains(point, patch.surface >= Surface::Field ? 1 : clearance);
    }

    // The distance is half the diagonal of the footprint plus 1.2, so a prop of 3 by 4 keeps 3.7
    // clear around its middle. Structures and the decoration count too, although this builder does
    // not place them. Other wild props are not checked.
    bool IsBesideAProp(Vec2 point) const {
        const auto isBeside = [&](const StageFile::Prop& prop) {
            return glm::distance(prop.at, point) < glm::length(FindProp(prop.model)->size) / 2 + 1.2f;
        };
        return std::ranges::any_of(_file.structures, isBeside) || (_file.decoration && isBeside(*_file.decoration)) ||
               std::ranges::any_of(_file.plots,
                                   [&](const auto& plot) { return std::ranges::any_of(plot.props, isBeside); });
    }

    const StageFile& _file;
    const std::vector<WallRun> _walls;
    const Ref<Transform> _root;
    const Ref<NavMeshSurface> _surface;
    std::vector<PlotScenery> _plots;
};

}  // namespace

std::vector<PlotScenery> BuildScenery(const Ref<Transform>& root, const StageFile& file, float cameraYaw) {
    return SceneryBuilder(root, file, cameraYaw).Build();
}

Ref<GameObject> BuildLandmark(const Ref<Transform>& parent, const StageFile::Prop& prop, int stageId) {
    const Ref<GameObject> landmark = AddProp(parent, prop, stageId);
    // An obstacle on the object itself comes and goes with it, unlike a blocker given to the
    // surface. The landmark starts hidden, so it is up to the caller to show it.
    landmark->AddComponent<NavMeshObstacle>()->SetSize(Extent(FindProp(prop.model)->size));
    landmark->SetActive(false);
    return landmark;
}
