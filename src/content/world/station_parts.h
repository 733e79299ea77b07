// The pieces that the stations are put together from.
#pragma once

#include <functional>

#include "content/models/facilities/style.h"
#include "content/world/stations.h"
#include "engine/render/assets.h"

class Animator;
class BoxCollider;
class SpotTrigger;
class GradedStation;
class NavMeshObstacle;
class ParticleSystem;
class StaffedStation;

// The child of every station that holds all that is seen of it.
inline constexpr std::string_view STATION_LOOK = "Look";

// A station's object, and the child for its look.
struct StationBody {
    StationBody(const Ref<Transform>& parent, std::string name, Vec3 size);

    Ref<GameObject> object;
    Ref<Transform> look;
    Ref<NavMeshObstacle> obstacle;
};

// The foods of a zone, in slot order.
std::vector<ItemType> FoodsOf(const StationSpec& spec);

// Over a rectangle (x, z) of floor.
Ref<BoxCollider> AddFloorTrigger(const Ref<GameObject>& object, Vec2 center, Vec2 size);
// Takes the player while the ring at their feet touches the mark (`AddFloorMark`) at `at` (x, z), or while the mark
// lies behind his legs on the side of the camera of the stage `stageId`.
Ref<SpotTrigger> AddSpotTrigger(const Ref<GameObject>& object, Vec2 at, int stageId);
// As `AddSpotTrigger`, reaching on from `at` along z by `reach` (x, z), for a mark laid further out than the floor in
// front of its furniture.
Ref<SpotTrigger> AddSpotTriggerReachingIn(const Ref<GameObject>& object, Vec2 at, float reach, int stageId);
// Takes the player as `AddSpotTrigger` does at either of two marks along x, or on the floor between them. It turns
// `object`, which must be a zone of its own.
Ref<SpotTrigger> AddSpotsTrigger(const Ref<GameObject>& object, Vec2 from, Vec2 to, int stageId);
QueuePath AddPath(const Ref<Transform>& parent, std::string name, std::initializer_list<Vec2> points);

// Fills the station's models and thumbnails for every grade and type. `mesh` shares what `model` makes.
void AddGradeModels(GradedStation& station, const Ref<Transform>& look, int stageId,
                    const std::function<MeshPtr(Style)>& mesh, const std::function<Model(Style)>& model);
void AddGradeModels(GradedStation& station, const Ref<Transform>& look, int stageId, Model (*recipe)(Style));
// The mark to stand on and the station's own worker, hidden. Both face along `yaw`.
void AddPost(StaffedStation& station, const Ref<Transform>& look, const StationSpec& spec, Vec2 at, float yaw,
             int person);

// What a mark on the floor invites the player to do.
enum class FloorMark { Work, PutDown, PickUp };
// For a player who faces the station along `yaw`, on the stage `stageId`.
Ref<Transform> AddFloorMark(const Ref<Transform>& parent, FloorMark mark, Vec2 at, float yaw, int stageId);
// The pictures of the marks that are drawn over the player.
void RegisterMarkPictures();
// Lets the spot take, and its mark show as stood on, a chef who heads onto it with the mark behind his body, as a pad
// does: for a station whose marks lie apart, where that longer reach meets no other mark of it.
void ReachOnForOneWhoHeadsOnto(SpotTrigger& spot, const Transform& mark, int stageId);

// Hidden, and facing the camera; named `MAX_SIGN`.
inline constexpr std::string_view MAX_SIGN = "MaxSign";
Ref<GameObject> AddMaxSign(const Ref<Transform>& parent, Vec3 position);
// A bobbing picture of the food that a stack lacks.
Ref<GameObject> AddWantedSign(const Ref<Transform>& parent, ItemType food, Vec3 position);
Ref<ParticleSystem> AddSteam(const Ref<Transform>& parent, Vec3 position);
