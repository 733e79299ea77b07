#include "features/progression/star_level_manager.h"

#include "engine/core/log.h"

namespace StarLevelManager {

void Init() { NotBuiltYet("StarLevelManager::Init"); }
void Set(bool) { NotBuiltYet("StarLevelManager::Set"); }
void SetAfterRestore() { NotBuiltYet("StarLevelManager::SetAfterRestore"); }
void AddExp(EStarLevelFacilityType, bool, bool) { NotBuiltYet("StarLevelManager::AddExp"); }
void AcquireExp(EStarLevelFacilityType, Vec3, bool) { NotBuiltYet("StarLevelManager::AcquireExp"); }
void SetExp(int, int, bool, bool) { NotBuiltYet("StarLevelManager::SetExp"); }
void SetIsSilentRecalculation(bool) { NotBuiltYet("StarLevelManager::SetIsSilentRecalculation"); }

bool IsOpenView() {
    NotBuiltYet("StarLevelManager::IsOpenView");
    return false;
}

int GetReservedViewCount() {
    NotBuiltYet("StarLevelManager::GetReservedViewCount");
    return 0;
}

}  // namespace StarLevelManager
