#pragma once

#include "content/models/facilities/style.h"

// Tables and what people sit on. A seat faces +z, and its sitter's feet are placed at its origin.

inline constexpr float TABLE_HEIGHT = 0.72f;
inline constexpr float BAR_TABLE_HEIGHT = 1.0f;
inline constexpr float LOW_TABLE_HEIGHT = 0.35f;
inline constexpr float SEAT_HEIGHT = 0.42f;
inline constexpr float BAR_SEAT_HEIGHT = 0.68f;
inline constexpr float CUSHION_HEIGHT = 0.12f;

enum class Seating { Chairs, Sofas, Bar, Ground };

// A table has 2 or 4 seats, half of them on either side along z.
constexpr Vec3 TableSize(int seats, Seating seating = Seating::Chairs) {
    const float height = seating == Seating::Bar      ? BAR_TABLE_HEIGHT
                         : seating == Seating::Ground ? LOW_TABLE_HEIGHT
                                                      : TABLE_HEIGHT;
    return {seats > 2 ? 2.0f : 1.25f, height, 1.25f};
}
constexpr Vec3 SeatPosition(int seats, int index) {
    return {seats > 2 ? (index < 2 ? -0.5f : 0.5f) : 0.0f, 0, index % 2 ? 0.98f : -0.98f};
}
constexpr float SeatYaw(int index) { return index % 2 ? 180 : 0; }

Model TableModel(Style style, int seats, Seating seating);
Model SeatModel(Style style, Seating seating);
// The table with its seats round it.
Model DiningSetModel(Style style, int seats, Seating seating);
Model ParasolModel(Style style);
