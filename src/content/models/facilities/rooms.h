#pragma once

#include "content/models/facilities/style.h"

// The entrance, the offices and the amenities.

// The frame spans the opening along x. A leaf reaches from its hinge at the origin towards +x; two of them, hinged at
// x = -DOOR_WIDTH / 2 and (turned about) at +DOOR_WIDTH / 2, close it.
inline constexpr float DOOR_WIDTH = 2.2f;
inline constexpr float DOOR_HEIGHT = 2.1f;
Model DoorFrameModel(Style style);
Model DoorLeafModel(Style style);
// Stretched across the opening until the restaurant opens.
Model DoorRibbonModel();

// With a chair behind it at -z; DESK_SEAT is where its clerk's feet go.
inline constexpr Vec3 DESK_SIZE{2.0f, 0.72f, 0.9f};
inline constexpr Vec3 DESK_SEAT{0, 0, -0.85f};
Model HiringDeskModel(Style style);
Model ManagerDeskModel(Style style);
Model BookshelfModel(Style style);

// Open at +z. The door reaches from its hinge at the origin towards +x.
inline constexpr Vec3 STALL_SIZE{1.6f, 1.25f, 1.9f};
inline constexpr Vec3 STALL_SEAT{0, 0, -0.3f};
inline constexpr Vec3 STALL_HINGE{-0.72f, 0, 0.9f};
inline constexpr Vec3 STALL_BIN{0.52f, 0, -0.55f};
Model ToiletModel();
Model ToiletStallModel(Style style);
Model StallDoorModel(Style style);
Model WasteBasketModel();
Model WashbasinModel(Style style);

// Three fountains, one for each customer, this far apart along x.
inline constexpr Vec3 DRINK_BAR_SIZE{4.2f, 0.8f, 1.0f};
inline constexpr float DRINK_BAR_SPACING = 1.35f;
Model DrinkBarModel(Style style);
