#include "features/shop/offer_manager.h"

#include "engine/core/log.h"

void OfferManager::Init(int) { NotBuiltYet("OfferManager::Init"); }
void OfferManager::OfferAtGameStart() { NotBuiltYet("OfferManager::OfferAtGameStart"); }
void OfferManager::DrawOfferCheck() { NotBuiltYet("OfferManager::DrawOfferCheck"); }
void OfferManager::OfferAfterStartTime() { NotBuiltYet("OfferManager::OfferAfterStartTime"); }
void OfferManager::OfferEndSegway() { NotBuiltYet("OfferManager::OfferEndSegway"); }
void OfferManager::OfferCreateTable(bool) { NotBuiltYet("OfferManager::OfferCreateTable"); }
