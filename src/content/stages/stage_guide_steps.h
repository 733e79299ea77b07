#pragma once

#include "content/stages/stage_builder.h"
#include "world/player/guide/stage_guide.h"

// One record for each GuideStep. Throws StageFileError when the file lacks a facility that the guide points at.
std::vector<Guide> GuideSteps(const BuiltStage& built, const StageFile& file);
// A later stage's first steps; empty where it lacks one of their facilities.
std::vector<Guide> FirstSteps(const BuiltStage& built, const StageFile& file);
// Fills the records that lead to a dirty table that holds up the queue, and to the bin after it.
void AddQueueSteps(StageGuide& guide, const BuiltStage& built, int stageId);
