#include "world/customers/phone_orders/phone_order_manager.h"

#include "engine/core/log.h"
#include "game/game_manager.h"
#include "game/singletons.h"

void PhoneOrderManager::Awake() { Singletons::phoneOrderManager() = this; }

void PhoneOrderManager::Open(bool /*isLoadReward*/) { NotBuiltYet("PhoneOrderManager::Open"); }

void PhoneOrderManager::Close() { NotBuiltYet("PhoneOrderManager::Close"); }

bool PhoneOrderManager::IsExistPhoneOrderAtCurrentStage() const { return currentPhoneOrderStageId == Game().StageId(); }
