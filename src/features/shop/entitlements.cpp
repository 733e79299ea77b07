#include "features/shop/entitlements.h"

Entitlements& GameManager::Purchases() { return Own(_purchases); }
