#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/facilities/dining.h"
#include "content/models/facilities/rooms.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/models/scenery.h"
#include "content/models/theme.h"
#include "content/world/player.h"
#include "content/world/station_parts.h"
#include "content/world/tuning.h"
#include "content/world/zones/zone_kit.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "framework/motion/anim_hash.h"
#include "world/player/player_upgrade_area.h"
#include "world/player/skins/skin_room.h"
#include "world/zones/camera_side_reach.h"
#include "world/zones/hr_upgrade_area.h"
#include "world/zones/hr_upgrade_area_open_area.h"
#include "world/zones/player_upgrade_area_open_area.h"
#include "world/zones/skin_room_area.h"

using namespace palette;

namespace {

// A room's object stands on its mat, and these are measured from there.
constexpr Vec3 MAT{0, 0, 0.8f};
constexpr Vec3 DESK{0, 0, -1.55f}, LEFT_CORNER{-1.3f, 0, -2.8f}, RIGHT_CORNER{1.35f, 0, -2.6f};
// What the furniture of every room draws on the floor, from the back of the corners' pieces to the front of the desk.
constexpr Vec3 FURNISHED_CENTRE{-0.1f, 0, -2.1f};
constexpr Vec2 FURNISHED_SIZE{3.8f, 2.05f};
// The mat's white rim, and the coloured disc within it.
constexpr float MAT_RADIUS = 0.92f, MAT_INNER_RADIUS = 0.82f;
// Where the soft edge of the ring at the feet seems to meet the rim.
constexpr float SOFT_EDGE = 0.025f;

// The carpet lies under the furniture and ends at the back of the mat, where the chef's feet cannot reach it: told to
// stand in the office, players stood on its pale floor beside the mat and in front of the desk, where nothing opened.
constexpr float CARPET_BACK = -3.1f, CARPET_FRONT = -0.95f, CARPET_WIDTH = 3.8f, CARPET_BORDER = 0.125f;

Model CarpetModel(Color color) {
    constexpr float DEPTH = CARPET_FRONT - CARPET_BACK, MIDDLE = (CARPET_FRONT + CARPET_BACK) / 2;
    return {Slab({CARPET_WIDTH, 0.012f, DEPTH}, Lighter(color, 0.35f), 0.35f).At(0, 0, MIDDLE),
            Slab({CARPET_WIDTH - 2 * CARPET_BORDER, 0.016f, DEPTH - 2 * CARPET_BORDER}, Lighter(color, 0.62f), 0.28f)
                .At(0, 0, MIDDLE),
            Disc(MAT_RADIUS, WHITE).Up(0.02f), Disc(MAT_INNER_RADIUS, color).Up(0.026f)};
}

Model NoticeBoardModel(Style style) {
    const Color wood = ThemeOf(style.stageId).wood;
    const Model notes = Each(6, [](int i) {
        const Color papers[] = {WHITE, YELLOW, PINK, SKY};
        return Plate(0.22f, 0.28f, papers[i % 4]).Roll(i * 29 % 16 - 8.0f).At(0.3f * (i % 3 - 1), 0.35f * (i / 3), 0);
    });
    return {Box({0.08f, 1.5f, 0.08f}, wood).At(0.55f, 0, 0).Mirrored(), Box({1.1f, 0.85f, 0.06f}, KRAFT).Up(0.6f),
            notes.At(0, 0.85f, 0.03f).MirroredZ()};
}

Model StaffSofaModel(Style style) { return SeatModel(style, Seating::Sofas); }

Model ShirtModel(Color cloth) {
    return {RoundedBox({0.42f, 0.52f, 0.12f}, cloth),
            Capsule({0.2f, 0.44f, 0}, {0.34f, 0.28f, 0}, 0.08f, cloth).Mirrored(),
            Torus(0.08f, 0.025f, WHITE).Up(0.52f)};
}

Model FittingRoomModel(Style style) {
    const Theme& theme = ThemeOf(style.stageId);
    const Model shirts = Each(5, [](int i) {
        const Color cloths[] = {ROSE, YELLOW, TEAL, PURPLE, BLUE};
        return ShirtModel(cloths[i]).Yaw(55).At(0.36f * (i - 2), 0.72f, 0);
    });
    const Model rail{Model{Puck(0.2f, 0.06f, GOLD), Cylinder(0.035f, 1.35f, GOLD)}.At(1.05f, 0, 0).Mirrored(),
                     Capsule({-1.05f, 1.35f, 0}, {1.05f, 1.35f, 0}, 0.035f, GOLD), shirts};
    const Model mirror{RoundedBox({0.95f, 1.8f, 0.14f}, theme.primary, 0.07f),
                       Plate(0.75f, 1.55f, SKY, 0.2f, 0.01f).Faded(GLASS).At(0, 0.92f, 0.07f),
                       Plate(0.08f, 0.6f, WHITE, 0.04f, 0.02f).Roll(-30).At(-0.1f, 1.25f, 0.07f),
                       Star(0.17f, 0.06f, YELLOW).Up(1.9f)};
    const Model dummy{Puck(0.3f, 0.12f, WHITE), Cylinder(0.04f, 0.6f, theme.wood),
                      ShirtModel(theme.accent).Scaled(1.2f, 1.1f, 2.4f).Up(0.5f), Sphere(0.2f, CREAM).Up(1.28f),
                      Model{Puck(0.3f, 0.04f, PURPLE), Cylinder(0.17f, 0.24f, PURPLE)}.Up(1.4f)};
    return {rail.At(-0.55f, 0, -2.65f), mirror.Yaw(-20).At(1.2f, 0, -2.5f), dummy.At(-1.2f, 0, -1.55f),
            Puck(0.38f, 0.38f, PINK).At(0.9f, 0, -1.55f)};
}

// A carpet, the mat with its trigger and sign, and room for furniture behind. The mat takes the chef as a station's
// mark does: wherever the ring at his feet touches its rim, or where it lies behind his legs on the camera's side.
template <class Room>
Ref<Room> AddRoom(const Ref<Transform>& parent, Color color, const SpritePtr& sign, int stageId) {
    const Ref<Transform> room = AddAnchor(parent, "Room", MAT);
    AddModel(room, "Carpet", MeshOf(CarpetModel, color));
    AddPadIcon(AddPadFace(room), "Sign", sign, {}, 1.05f);
    AddBlocker(room, FURNISHED_CENTRE, FURNISHED_SIZE);
    AddSpotTrigger(room->gameObject, {0, 0}, stageId)->radius = MAT_RADIUS + RING_REACH + SOFT_EDGE;
    return room->gameObject->AddComponent<Room>();
}

void AddDesk(const Ref<Transform>& room, MeshPtr desk, Color pot) {
    AddModel(room, "Desk", std::move(desk), DESK);
    AddShadow(AddAnchor(room, "DeskShadow", DESK), DESK_SIZE);
    AddModel(room, "Plant", MeshOf(PlantModel, pot), RIGHT_CORNER);
}

void SeatClerk(const Ref<Transform>& room) {
    const PersonParts clerk = AddPerson(room, wardrobe::Staff(1, 0), "Clerk");
    clerk.root->SetLocalPosition(DESK + DESK_SEAT);
    clerk.animator->SetBool(AnimHash::Sit, true);
}

template <class T>
Ref<T> AddOfficeZone(const Ref<Transform>& parent, const Tuning& tuning, const std::string& row) {
    const Ref<T> area = AddZone<T>(parent, row + "OfficeArea");
    area->upgradableObjectDataKey = tuning.Key(row);
    area->createCost = tuning.BuildCost(row);
    return area;
}

}  // namespace

Ref<HRUpgradeAreaOpenArea> BuildHROfficeArea(const Ref<Transform>& parent, const ZoneSpec& spec) {
    const Style style{.stageId = spec.stageId, .grade = 1};
    const SpritePtr sign = NamedSprite("StaffInGame");
    const auto area = AddOfficeZone<HRUpgradeAreaOpenArea>(parent, Tuning(spec.stageId, spec.zone), "HR");
    const auto office = area->hrUpgradeArea = AddRoom<HRUpgradeArea>(area->transform, TEAL, sign, spec.stageId);
    office->zone = spec.zone;
    office->staffSpawnTransform = AddAnchor(office->transform, "StaffSpawn", {1.3f, 0, 0});
    AddDesk(office->transform, MeshOf(HiringDeskModel, style), TEAL);
    SeatClerk(office->transform);
    for (const auto recipe : {BookshelfModel, NoticeBoardModel, StaffSofaModel}) {
        const std::string name = "Furnishing" + std::to_string(office->hrRoomObjects.size());
        const Ref<GameObject> piece = AddModel(office->transform, name, MeshOf(recipe, style), LEFT_CORNER)->gameObject;
        piece->SetActive(office->hrRoomObjects.empty());
        office->hrRoomObjects.push_back(piece);
    }
    OfferOnPad(area, spec, {.icon = sign, .position = MAT});
    return area;
}

Ref<PlayerUpgradeAreaOpenArea> BuildPlayerOfficeArea(const Ref<Transform>& parent, const ZoneSpec& spec) {
    const Style style{.stageId = spec.stageId, .grade = 1};
    const SpritePtr sign = Badged(NamedSprite("Skin/1"), NamedSprite("Icon/Up"));
    const auto area = AddOfficeZone<PlayerUpgradeAreaOpenArea>(parent, Tuning(spec.stageId), "PlayerUpgrade");
    // Triggers take any collider with "Player" in its name for the player.
    area->gameObject->SetName("ManagerOfficeArea");
    const auto office = area->playerUpgradeArea =
        AddRoom<PlayerUpgradeArea>(area->transform, ORANGE, sign, spec.stageId);
    AddDesk(office->transform, MeshOf(ManagerDeskModel, style), CORAL);
    AddModel(office->transform, "Bookshelf", MeshOf(BookshelfModel, style), LEFT_CORNER);
    OfferOnPad(area, spec, {.icon = sign, .position = MAT});
    return area;
}

Ref<SkinRoomArea> BuildSkinRoomArea(const Ref<Transform>& parent, const ZoneSpec& spec) {
    const Tuning tuning(spec.stageId);
    const SpritePtr sign = FacilityIcon("Shirt", 0, [](Style) { return ShirtModel(ROSE); });
    const auto area = AddZone<SkinRoomArea>(parent, "SkinRoomArea");
    area->upgradableObjectDataKey = tuning.Key("SkinRoom");
    area->levelCost = tuning.LevelCost("SkinRoom");
    area->skinRoom = AddRoom<SkinRoom>(area->transform, PURPLE, sign, spec.stageId);
    AddModel(area->skinRoom->transform, "Fittings", MeshOf(FittingRoomModel, {.stageId = spec.stageId}));
    OfferOnPad(area, spec, {.icon = sign, .position = MAT});
    return area;
}
