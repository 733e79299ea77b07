#pragma once

#include "content/models/facilities/style.h"

// What stands in the streets and harbours of the later restaurants. Vehicles and boats point to +z.

inline constexpr Vec2 CAMPER_SIZE{1.8f, 4};
inline constexpr Vec2 BUS_SIZE{1.9f, 5.2f};
Model CamperModel(Color paint);
Model BusModel();
Model FuelPumpModel(Style style);
Model MarketStallModel(Color awning);
Model EaselModel();
Model PhoneBoxModel();
Model BarrelModel();

Model SailboatModel(Color paint);
Model BargeModel(Color paint);
Model BollardModel();
Model SurfboardModel(Color paint);
Model LoungerModel(Color cloth);
Model LifeguardChairModel();
Model TorchModel();
