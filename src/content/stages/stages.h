#pragma once

#include <memory>
#include <vector>

struct StageFile;

// The files of assets/stages by stage id. One with a mistake is logged and left out.
std::vector<std::shared_ptr<const StageFile>> LoadStageFiles();

// A template for each file, the catalogue of their flows, and their gallery entries.
void RegisterStages();
