#pragma once

#include "content/stages/stage_builder.h"

// The order of building, once all pieces stand: the file's flows, and the build guide of a guided stage.
void AddFlowsAndGuide(const BuiltStage& built, const StageFile& file);
