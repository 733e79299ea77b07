#pragma once

#include "content/models/facilities/kitchen.h"

// Where customers order and pay. They stand at +z and the staff at -z.

inline constexpr Vec3 COUNTER_SIZE{3.4f, WORKTOP_HEIGHT, 1.0f};
inline constexpr Vec3 COUNTER_TILL{-1.0f, WORKTOP_HEIGHT, 0};
// What the till takes up on the worktop at its highest grade, screen included.
inline constexpr Vec3 TILL_SIZE{0.62f, 0.6f, 0.54f};
inline constexpr Vec3 COUNTER_STACKS[] = {
    {0, WORKTOP_HEIGHT, 0}, {0.62f, WORKTOP_HEIGHT, 0}, {1.24f, WORKTOP_HEIGHT, 0}};
Model CounterModel(Style style);

// Cars pass along x at +z.
inline constexpr Vec3 DRIVE_THRU_SIZE{2.8f, WORKTOP_HEIGHT, 1.0f};
inline constexpr Vec3 DRIVE_THRU_TILL{-0.65f, WORKTOP_HEIGHT, -0.05f};
inline constexpr Vec3 DRIVE_THRU_STACK{0.65f, WORKTOP_HEIGHT, -0.05f};
Model DriveThruModel(Style style);

// Two screens, one for each line, with the stock between them.
inline constexpr Vec3 KIOSK_SIZE{3.2f, WORKTOP_HEIGHT, 0.9f};
inline constexpr float KIOSK_SCREEN_X = 1.15f;
inline constexpr Vec3 KIOSK_STACKS[] = {{-0.32f, WORKTOP_HEIGHT, 0}, {0.32f, WORKTOP_HEIGHT, 0}};
Model KioskModel(Style style);

// Ingredients wait at -x and six bags stand in two rows of three at +x.
inline constexpr Vec3 TAKE_OUT_TABLE_SIZE{3.6f, WORKTOP_HEIGHT, 1.3f};
inline constexpr Vec3 TAKE_OUT_STACKS[] = {{-1.35f, WORKTOP_HEIGHT, 0.2f}, {-0.73f, WORKTOP_HEIGHT, 0.2f}};
constexpr Vec3 TakeOutSlot(int index) {
    return {0.05f + 0.63f * (index % 3), WORKTOP_HEIGHT, index < 3 ? 0.27f : -0.27f};
}
Model TakeOutTableModel(Style style);

inline constexpr Vec3 SHOW_CASE_SIZE{2.2f, WORKTOP_HEIGHT, 1.0f};
inline constexpr Vec3 SHOW_CASE_STACK{0.68f, WORKTOP_HEIGHT, 0};
Model ShowCaseModel(Style style);

inline constexpr Vec3 GOODS_TABLE_SIZE{2.0f, 0.65f, 1.1f};
Model GoodsTableModel(Style style, int goodsKind);
