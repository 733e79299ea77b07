#include "services/ads/dis_manager.h"

#include "engine/core/log.h"

void DISManager::Init(std::unique_ptr<DISContext>, bool) { NotBuiltYet("DISManager::Init"); }
void DISManager::Start() { NotBuiltYet("DISManager::Start"); }
void DISManager::SetPaused(bool) { NotBuiltYet("DISManager::SetPaused"); }
bool DISManager::EnablePopup() {
    NotBuiltYet("DISManager::EnablePopup");
    return {};
}
