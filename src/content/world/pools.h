#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/gameplay/pool_kinds.h"

class Transform;

// Where a pool looks for its template. A pool without one stays empty, and only a take from it fails:
//
//     Resources::AddTemplate(PoolPath(CarType::Car01), ...);          // "Pools/Car/Car01"
//     Resources::AddTemplate(PoolPath(PoolFamily::KioskBalloon), ...);  // "Pools/KioskBalloon"
std::string PoolPath(PoolKey kind);

// The pool manager with all its families. The interface families wait on a screen canvas that lies under the HUD.
void AddPoolManager(Ref<Transform> root);
