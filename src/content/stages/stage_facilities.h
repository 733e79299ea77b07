#pragma once

#include "content/stages/stage_builder.h"

// Builds one facility with its pads and routes, and enters it in the stage's lists.
StagePiece AddFacility(Stage& stage, const Ref<Transform>& parent, const StageFile::Facility& facility, int stageId);
