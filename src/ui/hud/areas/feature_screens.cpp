#include "ui/hud/areas/feature_screens.h"

FeatureScreens& UIManager::Screens() { return Area<FeatureScreens>(); }

void FeatureScreens::SkinShopOpen(bool, Callback<>) { NotBuiltYet("FeatureScreens::SkinShopOpen"); }

void FeatureScreens::SkinShopOpenNoTransition(bool, Callback<>) {
    NotBuiltYet("FeatureScreens::SkinShopOpenNoTransition");
}

void FeatureScreens::StaffUIOpen(bool, Callback<>) { NotBuiltYet("FeatureScreens::StaffUIOpen"); }

void FeatureScreens::StaffUIOpenNoTransition(bool, Callback<>) {
    NotBuiltYet("FeatureScreens::StaffUIOpenNoTransition");
}

void FeatureScreens::OpenSkinButtonUI(bool) { NotBuiltYet("FeatureScreens::OpenSkinButtonUI"); }

void FeatureScreens::CloseSkinButton() { NotBuiltYet("FeatureScreens::CloseSkinButton"); }

void FeatureScreens::OpenHrRoomButton(bool) { NotBuiltYet("FeatureScreens::OpenHrRoomButton"); }

void FeatureScreens::CloseHrRoomButton() { NotBuiltYet("FeatureScreens::CloseHrRoomButton"); }
