/*
 * Registers a picture of each station with the gallery, built by the same functions that build the
 * stations themselves. Each entry pairs a name and a view with a builder. AddLook wraps the
 * builder so that the whole station is made under an inactive object, and its look alone is then
 * moved to the gallery's parent. Staffed, WithLayout and the lines inside the builders stand in
 * for the station's logic, switching on what it would otherwise show during play.
 */
#include "content/world/station_gallery.h"

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/world/station_parts.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "framework/motion/anim_hash.h"
#include "world/player/camera/look_at_the_camera.h"
#include "world/stations/drive_thru/drive_car_counter_node.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/kitchen/package_table_node.h"
#include "world/stations/service/counter_node.h"
#include "world/stations/service/kiosk.h"
#include "world/stations/service/show_case.h"
#include "world/stations/service/take_out_table.h"
#include "world/stations/trash_box.h"

namespace {

// The same pitch with yaws half a turn apart: 215 - 35 = 180.
constexpr Vec3 FROM_FRONT{50, 215, 0}, FROM_BEHIND{50, 35, 0};
constexpr StationSpec FIRST_STAGE{}, EVENT_STAGE{.stageId = EVENT_THEME_STAGE_ID};

using Builder = std::function<Ref<Component>(const Ref<Transform>&)>;

// A station's logic needs a running game, so only its look is put on show.
void AddLook(const std::string& name, Vec3 angles, Builder build) {
    // Holds copies of the angles and the builder, so it doesn't depend on the parameters of a call
    // that may be over when it runs.
    const auto show = [angles, build](Ref<Transform> parent) {
        // Inactive before anything is built in it, so that the station is never active in the
        // scene. The builder must give the station a descendant named STATION_LOOK, as StationBody
        // does, for that is all that gets out.
        const Ref<GameObject> workshop = GameObject::Create("Workshop");
        workshop->SetActive(false);
        const Ref<Transform> look = build(workshop->transform)->transform->FindDeep(STATION_LOOK);
        look->SetParent(parent, false);
        AddModel(look, "Floor", MeshOf(+[] { return Tile(5, 4, ThemeOf(0).floor); }));
        // The signs are turned by hand to the angles of the picture. The true takes in those that
        // are switched off as well.
        for (const Ref<LookAtTheCamera>& sign : look->GetComponentsInChildren<LookAtTheCamera>(true))
            sign->transform->SetEulerAngles(angles);
        return look->gameObject;
    };
    Gallery::AddModel("stations/" + name, show).SeenFrom(angles).After(1.5f);
}

// Shows a station at the given grade with its own worker employed and at work. The cast is
// unchecked, so the node's station has to be a StaffedStation. The node is handed back so that the
// call can wrap a builder in one expression.
template <class NodeClass>
Ref<NodeClass> Staffed(const Ref<NodeClass>& node, int grade) {
    auto& station = static_cast<StaffedStation&>(node->Station());
    station.ShowGrade(grade);
    station.Employ();
    station.workerAnimator->SetBool(AnimHash::Work, true);
    return node;
}

// Switches on the layout for a number of foods. The count starts at one and the list at zero, so 2
// switches on foodParent[1], and 0 is not a valid count.
template <class Station>
Ref<Station> WithLayout(const Ref<Station>& station, int foodCount) {
    station->foodParent.at(foodCount - 1).foodParentObject->SetActive(true);
    return station;
}

}  // namespace

void RegisterStationGallery() {
    AddLook("machine", FROM_FRONT, [](const Ref<Transform>& parent) {
        const Ref<CoffeeMachineNode> node = BuildMachine(parent, FIRST_STAGE, 1);
        node->coffeeMachine->maxObject->SetActive(true);
        // No logic runs here to start the steam, so it has to start by itself.
        node->coffeeMachine->smoke->settings.playOnAwake = true;
        return node;
    });
    AddLook("packaging_table", FROM_FRONT, [](const Ref<Transform>& parent) {
        const Ref<PackageTableNode> node = BuildPackageTable(parent, FIRST_STAGE);
        node->packageTable->coffeeTray->gameObject->SetActive(true);
        return node;
    });
    AddLook("packaging_table_event", FROM_FRONT, [](const Ref<Transform>& parent) {
        const Ref<PackageTableNode> node = Staffed(BuildPackageTable(parent, EVENT_STAGE), 2);
        for (const Ref<GameObject>& place : node->packageTable->appearanceChanger->GO_FoodParentsStep)
            place->SetActive(true);
        return node;
    });
    AddLook("counter", FROM_BEHIND, [](const auto& parent) { return BuildCounter(parent, FIRST_STAGE); });
    AddLook("counter_event", FROM_FRONT,
            [](const auto& parent) { return Staffed(BuildCounter(parent, EVENT_STAGE), 1); });
    AddLook("drive_thru", FROM_BEHIND,
            [](const auto& parent) { return Staffed(BuildDriveThru(parent, FIRST_STAGE), 2); });
    AddLook("kiosk", FROM_BEHIND, [](const auto& parent) { return WithLayout(BuildKiosk(parent, FIRST_STAGE), 2); });
    AddLook("take_out_table", FROM_BEHIND,
            [](const auto& parent) { return WithLayout(BuildTakeOutTable(parent, FIRST_STAGE), 1); });
    AddLook("show_case", FROM_BEHIND, [](const auto& parent) { return BuildShowCase(parent, FIRST_STAGE); });
    AddLook("trash_box", FROM_FRONT, [](const auto& parent) { return BuildTrashBox(parent, FIRST_STAGE); });
}
