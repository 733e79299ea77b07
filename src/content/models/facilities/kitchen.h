#pragma once

#include "content/models/facilities/style.h"

// Where food is made, packed and thrown away.

inline constexpr float WORKTOP_HEIGHT = 0.8f;

// A grill, fryer, oven, drinks machine or freezer, whichever makes the food, beside a shelf for two stacks along x.
inline constexpr Vec3 MACHINE_SIZE{2.7f, WORKTOP_HEIGHT, 1.1f};
inline constexpr Vec3 MACHINE_OUTPUT{0.68f, WORKTOP_HEIGHT, 0.05f};
inline constexpr Vec3 MACHINE_STEAM{-0.62f, 1.3f, 0};
Model MachineModel(Style style, ItemType food);

// Ingredients arrive at -x, are boxed in the middle and wait at +x.
inline constexpr Vec3 PACKAGING_TABLE_SIZE{3.2f, WORKTOP_HEIGHT, 1.2f};
inline constexpr Vec3 PACKAGING_INPUT{-1.05f, WORKTOP_HEIGHT, 0.05f};
inline constexpr Vec3 PACKAGING_TRAY{0, WORKTOP_HEIGHT, 0.05f};
inline constexpr Vec3 PACKAGING_OUTPUT{1.05f, WORKTOP_HEIGHT, 0.05f};
Model PackagingTableModel(Style style);

inline constexpr Vec3 TRASH_BOX_SIZE{0.9f, 1.0f, 0.9f};
inline constexpr Vec3 TRASH_BOX_MOUTH{0, 0.9f, 0};
Model TrashBoxModel(Style style);
