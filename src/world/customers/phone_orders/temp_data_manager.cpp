#include "world/customers/phone_orders/temp_data_manager.h"

#include "engine/core/log.h"

void TempDataManager::Init() { NotBuiltYet("TempDataManager::Init"); }

void TempDataManager::UnInit() { NotBuiltYet("TempDataManager::UnInit"); }
