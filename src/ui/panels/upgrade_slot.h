#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/transform.h"
#include "ui/panels/ability_upgrade.h"

class CurrencyButtonView;
class Image;
class ParticleSystem;
class TextLabel;

// How the slots of one panel sell their levels.
struct UpgradeTerms {
    // Each level is either for money or for an ad. Otherwise the player chooses.
    bool alternates = false;
    // A few jewels may stand in for the ad.
    bool takesJewels = true;
    // The money button only shows the price; Purchase charges and reports it.
    bool sellsByPurchase = false;
};

// One ability's row of an upgrade panel. It shows the level and the prices, and sells the next level.
class UpgradeSlot : public Component {
public:
    // Not bought, bought, and bought on a later pass over the pips.
    static constexpr std::array upgradePointColor{Color::Hex(0xBCB7A8), Color::Hex(0x74D307), Color::Hex(0xEF0AFF)};

    Ref<CurrencyButtonView> moneyButton, adButton;
    Ref<GameObject> maxMarker;
    Ref<ParticleSystem> effect;
    LINKS(moneyButton, adButton, maxMarker, effect)
    // The level shows as pips or as a text.
    std::vector<Ref<Image>> points;
    Ref<TextLabel> levelText;
    // Where there is one, it locks the buttons until the zone has a worker.
    Ref<GameObject> cover;
    // A price rise shows the money of the stage played.
    Ref<Image> profitIcon;
    Event<> Upgraded;

    UpgradeSlot(UpgradeKind kind, UpgradeTerms terms) : _kind(kind), _terms(terms) {}

    void Awake() override;

    UpgradeKind Kind() const { return _kind; }
    void Show(Zone zone);
    // Catches up with what a purchase in another slot has changed.
    void Refresh();

    // The three ways to the next level: already paid for, for an ad, and for the stage's money.
    void Apply();
    void WatchAd();
    void Purchase();

private:
    AbilityUpgrade Ability() const { return AbilityUpgrade(_kind, _zone); }
    void ShowLevel(int level);
    void ShowPrices(const AbilityUpgrade& ability);
    void ShowCover();
    void OfferAd();
    void ReportUpgrade(EUpgradeCurrentType method, int cost) const;

    UpgradeKind _kind;
    UpgradeTerms _terms;
    Zone _zone = Zone::Zone_1;
};
