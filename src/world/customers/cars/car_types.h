#pragma once

#include "engine/core/enum.h"

// What a car has come for.
NAMED_ENUM(ECarType, Normal, VIP, Parking, Total);

// Keys of the pools.
NAMED_ENUM(CarType, Car01, Car02, Car03, Car04, Car05, EventCar01, EventCar02, EventCar03, Total);
NAMED_ENUM(CarVIPType, CarVIP01, CarVIP02, Total);
NAMED_ENUM(ParkingCarType, Car01, Car02, Car03, Car04, Car05, Total);
