#pragma once

#include "content/stages/stage_builder.h"

// Builds one facility with its pads and routes, and enters it in the stage's lists.
StagePiece AddFacility(Stage& stage, const Ref<Transform>& parent, const StageFile::Facility& facility, int stageId);
// The camera's yaw on the stage, as a facility that faces along `yaw` sees it.
float ViewYaw(int stageId, float yaw);
