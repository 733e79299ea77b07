#pragma once

#include "content/kit/model.h"
#include "content/models/theme.h"

// The look of everything that is carried, stacked or left on a table.

Model ItemModel(ItemType type);
// The footprint, and the height at which the next item of a stack sits. Costs nothing to ask.
Vec3 ItemSize(ItemType type);

// A closed box, and the bag that stands for it where several foods are packed together.
inline constexpr Vec3 PACKAGE_SIZE{0.62f, 0.34f, 0.62f};
Model PackageBox(const Theme& theme);
Model PackageBag(const Theme& theme);
// The same box open. The lid's origin is its hinge, which goes at PACKAGE_HINGE; pitch it by -110 degrees to open.
inline constexpr Vec3 PACKAGE_HINGE{0, 0.22f, -0.3f};
Model PackageBase(const Theme& theme);
Model PackageLid(const Theme& theme);
// Where the four foods stand in an open box, and their scale there.
inline constexpr Vec3 PACKAGE_PLACES[] = {
    {-0.14f, 0.08f, -0.14f}, {0.14f, 0.08f, -0.14f}, {-0.14f, 0.08f, 0.14f}, {0.14f, 0.08f, 0.14f}};
inline constexpr float PACKED_FOOD_SCALE = 0.52f;

inline constexpr float TRAY_HEIGHT = 0.04f;
Model ServingTray(Color color);

// What a meal leaves behind, by `GarbageType`, and the souvenirs of the goods table, by `GoodsType`.
inline constexpr int GARBAGE_KINDS = 3;
inline constexpr int GOODS_KINDS = 6;
Model GarbageModel(int kind);
Model GoodsModel(int kind);
