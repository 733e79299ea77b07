/*
 * Registers the gallery's "guests/" models: a crowd of customers, tables of four seatings, and the
 * amenities that guests use. AddTableEntry wraps a table's recipe for AddEntry, which turns the
 * finished model and its balloons for the gallery's camera. The crowd is made from the pooled
 * customer template, so RegisterCustomerContent has to have run before it is built.
 */
#include "content/gallery.h"
#include "content/world/amenities.h"
#include "content/world/customers.h"
#include "content/world/dining.h"
#include "content/world/pools.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/amenities/rest_room_trash_box.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/customer.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/look_at_the_camera.h"

namespace {

// Each outfit in its first variant, in rows, and every mood over somebody.
Ref<GameObject> BuildCrowd(Ref<Transform> parent) {
    constexpr int PER_ROW = 5, COUNT = 10;
    constexpr float SPACING = 1.5f;
    const Ref<GameObject> crowd = GameObject::Create("Crowd", parent);
    for (int i = 0; i < COUNT; ++i) {
        const auto customer = Template(PoolPath(CustomerType::Customer)).Instantiate<Customer>(crowd->transform);
        // Guest 7 stands in column 7 % 5 = 2 of row 7 / 5 = 1, at {2, 0, -2} * 1.5 = {3, 0, -3}.
        customer->transform->SetLocalPosition(Vec3(i % PER_ROW, 0, -2 * (i / PER_ROW)) * SPACING);
        // The index is the outfit, so there must be at least COUNT outfits; at() throws if there
        // are fewer.
        customer->skinRenderer->SetSharedMesh(customer->customerSkin.at(i).skinDatas.front().skinMesh);
        std::vector<Ref<GameObject>> moods = customer->eatBalloon;
        moods.insert(moods.end(), {customer->angryBalloon, customer->sleepBalloon});
        // The front row shows no mood. Guests 5 to 7 show the three eating balloons, guest 8 the
        // angry one and guest 9 the sleeping one.
        if (i >= PER_ROW) moods.at(i - PER_ROW)->SetActive(true);
    }
    return crowd;
}

constexpr Vec3 VIEW{50, 45, 0};

// Seen as in the game, with the front and the balloons turned to the camera.
void AddEntry(std::string name, Resources::TemplateBuilder build) {
    Gallery::AddModel("guests/" + name, [build](Ref<Transform> parent) {
        const Ref<GameObject> object = build(parent);
        object->transform->SetLocalEulerAngles({0, 200, 0});
        // World angles, set after the object has been turned; the other way round, its 200 degrees
        // would turn the balloons as well. The true also finds hidden balloons.
        for (const auto& balloon : object->GetComponentsInChildren<LookAtTheCamera>(true))
            balloon->transform->SetEulerAngles(VIEW);
        return object;
    }).SeenFrom(VIEW);
}

void AddTableEntry(std::string name, TableSpec spec, int grade) {
    // The lambda copies spec and grade, since the recipe may run after this call has returned.
    AddEntry("table_" + name, [=](Ref<Transform> parent) {
        const Ref<Table> table = BuildTable(parent, spec);
        table->SetGrade(grade);
        return table->gameObject;
    });
}

}  // namespace

void RegisterCustomerGallery() {
    AddEntry("outfits", BuildCrowd);
    AddTableEntry("chairs", {.seats = 2}, 0);
    AddTableEntry("sofas", {.seats = 4, .seating = Seating::Sofas}, 1);
    AddTableEntry("bar", {.seats = 2, .seating = Seating::Bar}, 2);
    AddTableEntry("ground", {.seats = 4, .seating = Seating::Ground}, 1);
    AddEntry("rest_room", [](Ref<Transform> parent) {
        const Ref<RestRoom> room = BuildRestRoom(parent, 0);
        // Index 1 alone is dirtied; the rest stays as BuildRestRoom leaves it.
        room->restRoomTrashBox[1]->SetGarbageCount(1);
        room->dirtyToilet[1]->SetActive(true);
        room->cleanSign[1]->SetActive(true);
        return room->gameObject;
    });
    AddEntry("drink_bar", [](Ref<Transform> parent) { return BuildDrinkBar(parent, 1)->gameObject; });
    AddEntry("goods_table", [](Ref<Transform> parent) { return BuildGoodsTable(parent, 2, {})->gameObject; });
    AddEntry("parking", [](Ref<Transform> parent) { return BuildParking(parent, {})->gameObject; });
}
