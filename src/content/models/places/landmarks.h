/*
 * Declares builders that each return a finished Model; those that take a Style can vary with it,
 * while the others are given nothing to vary by.
 */
#pragma once

#include "content/models/facilities/style.h"

// The sights by which a restaurant is known.

Model RocketModel(Style style);
Model TelescopeModel(Style style);
Model IronTowerModel();
Model CarouselModel(Style style);
Model WindmillModel(Style style);
Model GazeboModel(Style style);
Model BigWheelModel(Style style);
Model LighthouseModel();
Model FestiveTreeModel();
Model SnowmanModel();
Model ClockTowerModel(Style style);
Model TeapotModel(Style style);
Model CrownModel(Style style);
Model SandcastleModel();
