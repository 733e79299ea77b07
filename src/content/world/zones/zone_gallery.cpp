/*
 * Registers the gallery entries that show zones, pads and lots without a running game. Each entry
 * has a build function that makes a real zone in an inactive workshop, sets its texts, gauges and
 * looks by hand, and returns the objects worth showing. Add then switches these on and moves them
 * to a visible stand, while the rest stays hidden in the workshop. RegisterZoneContent also
 * registers the pads' sprites.
 */
#include "content/gallery.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/theme.h"
#include "content/world/stations.h"
#include "content/world/zones/zone_kit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "world/stations/kitchen/coffee_machine_node.h"
#include "world/stations/service/counter_node.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/expand_stage_area.h"
#include "world/upgrades/floor_lock.h"
#include "world/zones/create_area.h"
#include "world/zones/door_create_area.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/kiosk_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/rest_room_area.h"
#include "world/zones/skin_room_area.h"
#include "world/zones/table_area.h"

namespace {

using Parent = const Ref<Transform>&;
using Exhibits = std::vector<Ref<GameObject>>;

constexpr Vec3 GAME_VIEW{50, 225, 0};
// The shorter side is below the 6 that supplies need, so this lot shows only its barriers. The pad
// lies 1.3 beyond the front edge, which is at z 2.
constexpr LotSpec LOT{.size = {5, 4}, .padPosition = {0, 0, 3.3f}};

// Sunk by its own thickness, so that its top lies at height 0, where the exhibits stand.
Model FloorModel(float side) { return Slab({side, 0.1f, side}, ThemeOf(0).floor, 0.2f).Up(-0.1f); }

// A zone needs a running game, so it is built out of sight and only its looks are put on show.
void Add(const std::string& name, float floorSide, std::function<Exhibits(Parent)> build) {
    // Captures by value, because the recipe can run after this call has returned and its arguments
    // are gone.
    Gallery::AddModel("zones/" + name,
                      [=](Ref<Transform> parent) {
                          const Ref<Transform> stand = AddAnchor(parent, "Stand");
                          AddModel(stand, "Floor", MeshOf(FloorModel, floorSide));
                          const Ref<Transform> workshop = AddAnchor(stand, "Workshop");
                          // Must come before `build`, so that the zone's components do not start
                          // up while it is being made.
                          workshop->gameObject->SetActive(false);
                          // An exhibit is switched on while the workshop still hides it, and comes
                          // to life only when it moves to the stand. This also reveals objects
                          // that their builder left inactive, such as the door's ribbon.
                          for (const Ref<GameObject>& exhibit : build(workshop)) {
                              exhibit->SetActive(true);
                              exhibit->transform->SetParent(stand);
                          }
                          return stand->gameObject;
                      })
        .SeenFrom(GAME_VIEW)
        .After(0.5f);
}

// Returns the pad's object and not the zone's, so the facility stays behind in the workshop.
// `paidShare` runs from 0 to 1 and stretches the gauge along y only: 0.6 gives 0.6 of FULL_GAUGE,
// and the width is kept.
Ref<GameObject> Priced(const Ref<PayArea>& area, std::string_view price, float paidShare = 0) {
    area->priceText->SetText(price);
    area->slide->SetLocalScale({area->slide->LocalScale().x, paidShare * PayArea::FULL_GAUGE, 1});
    return area->thisTransform->gameObject;
}

void AddPads() {
    Add("pad_table", 2.6f, [](Parent at) { return Exhibits{Priced(BuildTableArea(at, {}, 1, {}), "40")}; });
    Add("pad_part_paid", 2.6f,
        [](Parent at) { return Exhibits{Priced(BuildTableArea(at, {}, 1, {}), "12.5K", 0.6f)}; });
    Add("pad_ad", 2.6f, [](Parent at) {
        // The default spec offers no ad, so the ad's look is swapped in for the price by hand.
        const auto area = BuildTableArea(at, {}, 1, {});
        area->costObject->SetActive(false);
        area->adObject->SetActive(true);
        area->adSlide->SetLocalScale({PayArea::FULL_GAUGE, 0.5f, 1});
        return Exhibits{Priced(area, "")};
    });
    Add("pad_machine", 3.6f,
        [](Parent at) { return Exhibits{Priced(AddCreateArea(BuildMachine(at, {}, 1), {}), "60")}; });
    Add("pad_counter", 3.6f, [](Parent at) { return Exhibits{Priced(AddCreateArea(BuildCounter(at, {}), {}), "60")}; });
    Add("pad_kiosk", 3.6f, [](Parent at) { return Exhibits{Priced(BuildKioskArea(at, {}), "450")}; });
    Add("pad_rest_room", 7, [](Parent at) { return Exhibits{Priced(BuildRestRoomArea(at, {}), "600")}; });
    Add("pad_staff_office", 4, [](Parent at) { return Exhibits{Priced(BuildHROfficeArea(at, {}), "70")}; });
    Add("pad_door", 5.6f, [](Parent at) {
        const auto area = BuildDoorArea(at, {});
        // The boards belong to the zone and not to its pad, so they have to be listed as well.
        return Exhibits{Priced(area, "20", 0.3f), area->block};
    });
}

void AddRooms() {
    Add("door", 4, [](Parent at) {
        const auto area = BuildDoorArea(at, {});
        return Exhibits{area->door, area->ribon};
    });
    Add("staff_office", 5, [](Parent at) {
        const Ref<HRUpgradeArea> office = BuildHROfficeArea(at, {})->hrUpgradeArea;
        // Only the furniture is wanted, so the office's component is disabled before it reaches
        // the stand, where it would otherwise run.
        office->SetEnabled(false);
        return Exhibits{office->gameObject};
    });
    Add("manager_office", 5, [](Parent at) { return Exhibits{BuildPlayerOfficeArea(at, {})->Facility()}; });
    Add("skin_room", 5, [](Parent at) { return Exhibits{BuildSkinRoomArea(at, {})->Facility()}; });
}

void AddLots() {
    Add("district_locked", 9, [](Parent at) {
        const auto area = BuildDistrict(at, {}, 1, LOT);
        area->Set(3, false);
        // The fence is a sibling of the zone's object and does not come along with the pad, hence
        // the second exhibit.
        return Exhibits{Priced(area, ""), area->barrier};
    });
    for (const int number : {0, 1}) {
        Add(number ? "district_on_sale" : "district_free", 2.6f, [number](Parent at) {
            const auto area = BuildDistrict(at, {}, number, {.padPosition = {}});
            // A district is built with its locked look showing, so after Init the two looks are
            // swapped by hand. The fence is not returned and stays hidden, which lets the pad
            // stand alone in the middle of a small floor.
            area->Init();
            area->GO_Lock->SetActive(false);
            area->GO_Unlock->SetActive(true);
            return Exhibits{Priced(area, "110")};
        });
    }
    Add("expansion_locked", 2.6f, [](Parent at) {
        const auto area = BuildExpandStageArea(at, {}, {.padPosition = {}});
        // The builder leaves the icon empty and the price outside the locked look, so here one is
        // filled in and the other hidden.
        area->icon->sprite = NamedSprite("StaffInGame");
        area->conditionText->SetText("1 / 3");
        area->costObject->SetActive(false);
        return Exhibits{Priced(area, "")};
    });
    // A floor lock keeps its fence, cover and padlock under its own object, so returning that one
    // shows everything.
    Add("floor_lock", 6, [](Parent at) { return Exhibits{BuildFloorLock(at, 0, LOT.size)->gameObject}; });
}

}  // namespace

void RegisterZoneContent() {
    // Comes first, so that the pads' sprites are registered before any entry that builds a pad.
    RegisterPadSprites();
    AddPads();
    AddRooms();
    AddLots();
}
