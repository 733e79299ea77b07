#include "features/shop/entitlements.h"

Entitlements& GameManager::Purchases() { return Own(_purchases); }

void Entitlements::CheckPurchaseProduct(bool) { NotBuiltYet("Entitlements::CheckPurchaseProduct"); }
void Entitlements::SetPurchaseObject() { NotBuiltYet("Entitlements::SetPurchaseObject"); }

void Entitlements::RestoreCompletedGuideCreateObjects(const Stage&, const InstanceSaveData&) {
    NotBuiltYet("Entitlements::RestoreCompletedGuideCreateObjects");
}
