#pragma once

#include "content/kit/model.h"

// Helpers and rides.

Model CleanerRobotModel(bool charged);

// A rider stands on the board at this height, or sits on the duck's back at hip height.
inline constexpr float RIDE_DECK_HEIGHT = 0.25f;
Model ScooterModel(Color paint);
Model RideDuckModel(Color feathers);
Model SkateboardModel();
// For a person's back.
Model BackpackModel(Color cloth);

// The application sheet of a staff draw, upright and a unit tall.
Model ResumeModel(Color gradeColor);
// Of `EStaffGradeType` or `EDrawPackType` 0 to 4.
Color GradeColor(int grade);
