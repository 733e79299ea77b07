#pragma once

#include "content/world/amenities.h"
#include "content/world/dining.h"
#include "content/world/pad.h"
#include "content/world/stations.h"
#include "statics/vocabulary/zone.h"

class CreateArea;
class DistrictArea;
class DoorCreateArea;
class ExpandStageArea;
class FloorLock;
class GoodsTableCreateArea;
class HRUpgradeAreaOpenArea;
class KioskArea;
class Node;
class ParkingArea;
class PlayerUpgradeAreaOpenArea;
class RestRoomArea;
class SelfDrinkArea;
class SkinRoomArea;
class TableArea;
class TakeOutTableArea;

// Facilities together with the pads that sell them, priced from the stage's rows. Build them under an inactive parent.
//
// A flow step offers one by listing the zone's own object among its created objects, and waits for it by checking
// `zone->Facility()`. The facility lies below the zone's object and keeps the footprint that its own builder states.
// Pads are PAD_SIZE square, and lie where the facility will stand unless said otherwise.

struct ZoneSpec {
    int stageId = 0;
    Zone zone = Zone::Zone_1;
    // Offers a rewarded ad in place of its price. Not for the door, the offices, goods tables and districts.
    bool isADArea = false;
    // As a station's.
    float viewYaw = StationSpec::USUAL_VIEW_YAW;
};

// Gives a station its pad and sets `node->createArea`. Here a flow step creates the node's object. The pad is shifted
// 0.5 towards the side from which the player works the station.
Ref<CreateArea> AddCreateArea(const Ref<Node>& node, const ZoneSpec& spec);

// `number` counts a zone's tables from 1, and picks the prices.
Ref<TableArea> BuildTableArea(const Ref<Transform>& parent, const ZoneSpec& spec, int number, const TableSpec& table);
// The pad lies at z 2.2, before the stalls.
Ref<RestRoomArea> BuildRestRoomArea(const Ref<Transform>& parent, const ZoneSpec& spec);
// These two pads lie at z 0.5.
Ref<SelfDrinkArea> BuildDrinkBarArea(const Ref<Transform>& parent, const ZoneSpec& spec);
Ref<GoodsTableCreateArea> BuildGoodsTableArea(const Ref<Transform>& parent, const ZoneSpec& spec, StageGoods goods);
// The pad lies at z -2.9.
Ref<ParkingArea> BuildParkingArea(const Ref<Transform>& parent, const ZoneSpec& spec, const ParkingSpec& parking);
Ref<KioskArea> BuildKioskArea(const Ref<Transform>& parent, const ZoneSpec& spec);
Ref<TakeOutTableArea> BuildTakeOutTableArea(const Ref<Transform>& parent, const ZoneSpec& spec);

// For a gap of DOORWAY_WIDTH in a wall along x, with the street at +z. Until it is paid for, boards close the gap. The
// pad is 2.6 x 2.1 and lies at `padZ`: outside, or inside when that is negative.
inline constexpr float DOORWAY_WIDTH = 2.6f;
Ref<DoorCreateArea> BuildDoorArea(const Ref<Transform>& parent, const ZoneSpec& spec, float padZ = 1.6f);

// Furnished corners in x -1.9..1.9, z -2.3..1.9, with their backs at -z and no walls. The pad, and afterwards the mat
// that opens the panel, lies at z 0.8 and must overlap no other pad.
Ref<HRUpgradeAreaOpenArea> BuildHROfficeArea(const Ref<Transform>& parent, const ZoneSpec& spec);
Ref<PlayerUpgradeAreaOpenArea> BuildPlayerOfficeArea(const Ref<Transform>& parent, const ZoneSpec& spec);
Ref<SkinRoomArea> BuildSkinRoomArea(const Ref<Transform>& parent, const ZoneSpec& spec);

// A rectangle of floor around the origin that is fenced off and cannot be walked on until it is opened. The stage lays
// the floor itself, and leaves it walkable.
struct LotSpec {
    Vec2 size{6};
    // From the origin; on ground that is open before the lot is. A floor lock has no pad.
    Vec3 padPosition{0, 0, 4.3f};
};

// In these two the fence is a sibling of the zone's object, so it stands while the pad is not offered yet.

// Whatever should appear with the lot goes under `GO_Opened`, which flow steps check. `number` counts a stage's
// districts from 1 and picks the price; with 0 it is free.
Ref<DistrictArea> BuildDistrict(const Ref<Transform>& parent, const ZoneSpec& spec, int number, const LotSpec& lot);
// Opens the second zone of the first stage; `createObject` is its `GO_Opened`.
Ref<ExpandStageArea> BuildExpandStageArea(const Ref<Transform>& parent, const ZoneSpec& spec, const LotSpec& lot);

Ref<FloorLock> BuildFloorLock(const Ref<Transform>& parent, int stageId, Vec2 size);

// The pads' sprites, and the gallery entries.
void RegisterZoneContent();
