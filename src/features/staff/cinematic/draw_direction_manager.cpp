#include "features/staff/cinematic/draw_direction_manager.h"

void DrawDirectionManager::Init(Callback<bool&>, Callback<bool&>) { NotBuiltYet("DrawDirectionManager::Init"); }

void DrawDirectionManager::Show(std::vector<int>, EDrawPlaceType, bool) { NotBuiltYet("DrawDirectionManager::Show"); }

void DrawDirectionManager::Close() { NotBuiltYet("DrawDirectionManager::Close"); }
