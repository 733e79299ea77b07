#include "ui/hud/areas/feature_screens.h"

FeatureScreens& UIManager::Screens() { return Area<FeatureScreens>(); }

void FeatureScreens::SkinShopOpen(bool, Callback<>) { NotBuiltYet("FeatureScreens::SkinShopOpen"); }

void FeatureScreens::SkinShopOpenNoTransition(bool, Callback<>) {
    NotBuiltYet("FeatureScreens::SkinShopOpenNoTransition");
}

void FeatureScreens::OpenSkinButtonUI(bool) { NotBuiltYet("FeatureScreens::OpenSkinButtonUI"); }

void FeatureScreens::CloseSkinButton() { NotBuiltYet("FeatureScreens::CloseSkinButton"); }
