#pragma once

#include "content/world/player.h"

// The game's controller. It builds the stage as it awakes, so it comes after every other manager.
void AddGameManager(Ref<Transform> root, const PlayerManagers& links);
