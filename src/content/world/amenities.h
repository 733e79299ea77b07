#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "world/customers/amenities/goods_table.h"

class Parking;
class RestRoom;
class SelfDrink;
class Transform;

// Each is complete and working, with its money pile, and is used from +z. A build zone hides it until it is paid for.

// Three stalls and a washbasin in x -2.6..3.9, z -1..1. The queue runs from (-1, 2.6) to (-3.2, 2.6) and the pile lies
// at (3.2, 2).
Ref<RestRoom> BuildRestRoom(const Ref<Transform>& parent, int stageId);

// The bar fills x -2.1..2.1, z -0.5..0.5. Customers stand at z 1.1, the refill pads lie at z 2.1 and the pile at
// (2.9, 0.3).
Ref<SelfDrink> BuildDrinkBar(const Ref<Transform>& parent, int stageId);

// The stand fills x -1..1, z -0.55..0.55. Its customer stands at z 1.2 and the pile lies at (1.8, 0).
Ref<GoodsTable> BuildGoodsTable(const Ref<Transform>& parent, int stageId, StageGoods goods);

struct ParkingSpec {
    int stageId = 0;
    // Cars drive along the lane towards +x. They appear and vanish this far from the middle.
    float approach = 24, departure = 24;
    // The middle of the lane. Clear of the bays from 4 on.
    float laneZ = 4.2f;
};

// Three bays in x -3.9..3.9, z -2..2, which cars enter from the lane at +z. The player works from -z: the pads lie at
// z -2.9 and the pile at (4.8, -2.9), and all must be on the navigation mesh. The road is the stage's.
Ref<Parking> BuildParking(const Ref<Transform>& parent, const ParkingSpec& spec);
