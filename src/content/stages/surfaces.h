#pragma once

#include "content/models/facilities/style.h"
#include "content/stages/stage_file.h"

// Floors lie at height 0 and the outdoor surfaces just below, each at its own depth so that they may overlap.
Model PatchModel(const StageFile::Patch& patch, const Theme& theme);
// What lies under everything, and reaches further than any camera sees.
Model GroundModel(const StageFile::Patch& ground);

// A number below `count` that is always the same for a place, and looks unrelated to its neighbours'.
int Speckle(Vec2 place, int count, int salt = 0);
