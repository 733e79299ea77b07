#pragma once

#include <memory>

struct StageFile;

// The stage at its start, half built and complete, from the game's camera and from above, and complete with its whole
// crew after a minute of play.
void AddStageGallery(const std::shared_ptr<const StageFile>& file);
