#include "services/ads/dis_manager.h"

#include "engine/core/log.h"

void DISManager::Init(std::unique_ptr<DISContext>, bool) { NotBuiltYet("DISManager::Init"); }
void DISManager::Start() { NotBuiltYet("DISManager::Start"); }
bool DISManager::EnablePopup() {
    NotBuiltYet("DISManager::EnablePopup");
    return {};
}
