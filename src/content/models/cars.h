#pragma once

#include "content/kit/model.h"

// Toy cars that face +z, by the number of their `CarType`, `CarVIPType` or `ParkingCarType`.

inline constexpr Vec3 CAR_SIZE{1.6f, 1.5f, 3.0f};
inline constexpr int DRIVE_CAR_KINDS = 8;
inline constexpr int VIP_CAR_KINDS = 2;
inline constexpr int PARKING_CAR_KINDS = 5;

Model DriveCarModel(int kind);
Model VipCarModel(int kind);
Model ParkingCarModel(int kind);
