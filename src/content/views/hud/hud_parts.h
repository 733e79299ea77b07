// The parts that AddHud puts together.
#pragma once

#include "content/views/hud/hud.h"
#include "game/session/wallet_set.h"

class BoostGauge;
class ParticleSystem;

// One for each of the texts IS_POPUP_TITLEn.
inline constexpr const char* AD_BREAK_PICTURES[] = {"Donut", "Coke", "Icon/Beach", "Icon/Smile", "Clock"};

void AddCurrencyColumns(const HudLayers& hud);
void AddSettings(const HudLayers& hud);
void AddOfferViews(const HudLayers& hud);
void AddStoreView(const HudLayers& hud);
void AddRollingOfferView(const HudLayers& hud);
void RegisterRollingOfferViews();
void AddUpgradePanels(const HudLayers& hud);
void AddBoostGauges(const HudLayers& hud);
void AddBoostPopups(const HudLayers& hud);
void AddOfflineReward(const HudLayers& hud);
void AddCleanerViews(const HudLayers& hud);
void AddInterstitialViews(const HudLayers& hud);
void AddSmallPopups(const HudLayers& hud);
void AddTransition(Ref<Transform> root);
void RegisterRewardViews();
void RegisterHudGallery();
void RegisterUpgradeGallery();

// A hidden gauge in the left column.
ui::Widget<BoostGauge> AddBoostGauge(const HudLayers& hud, std::string name, std::string_view icon, Color color);
// The countdown at the foot of an icon in a side column.
Ref<TextLabel> TimePlate(ui::Parent icon, const ui::Words& time);
// A burst of stars that plays when it is told to, out to about `reach`.
Ref<ParticleSystem> Sparks(ui::Parent parent, float reach);
// Where `sprite` is the first stage's money, as "MoneyUI" or "Icon/Profit", `icon` shows the money of the stage played
// instead, each time it shows.
void FollowTheStage(const ui::Widget<Image>& icon, std::string_view sprite);
// A picture in front of turning light, as a row of a popup's body.
ui::Widget<Image> Showpiece(ui::Parent parent, std::string_view sprite, float size = 220, Color light = ui::YELLOW);
// Makes a press of the button call the operation of an area or view.
template <class T>
void OnPress(const Ref<Button>& button, T& target, void (T::*operation)()) {
    button->onClick.Add(&target, operation);
}
// A side button's tap, which may wait for the camera.
template <class T>
void OnPress(const Ref<HudButton>& button, T& target, void (T::*operation)()) {
    button->onTap.Add(&target, operation);
}
// Jewels on the left, an ad on the right.
template <class Area>
ui::Widget<RowLayout> PaidChoices(ui::Parent parent, Area& area, void (Area::*forJewels)(), void (Area::*forAd)()) {
    const auto row = ui::Row(parent, 24);
    CurrencyButton(row, ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE)
        .Named("Jewel")
        ->onPaid.Add(&area, forJewels);
    OnPress(AdButton(row), area, forAd);
    return row;
}
