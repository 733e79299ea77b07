#pragma once

// The shop's popups: the VIP plans.
void RegisterShopViews();
