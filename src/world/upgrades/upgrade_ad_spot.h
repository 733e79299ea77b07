#pragma once

#include "world/zones/standing_pad.h"

class ADIconInGameView;
class Collider;
class SpriteRenderer;
class UpgradePad;

// The spot beside an upgrade pad on which the player takes the pad's offer of its next grade for a rewarded ad, or for
// jewels in the ad's place, while the pad itself goes on asking its price: what standing on the pad pays is always what
// the pad shows. The spot shows only while the offer lasts, where it lies clear of every other pad and of where the
// chef works. It shows what it buys, in the pad's own picture, and what it takes: the ad, or the jewels while the
// player holds enough of them.
class UpgradeAdSpot : public StandingPad {
public:
    Ref<UpgradePad> pad;
    // Fills while the player stands on the spot.
    Ref<Transform> gauge;
    Ref<Collider> trigger;
    // The ad or the jewels, as the player's jewels now allow.
    Ref<ADIconInGameView> price;
    // The pad's picture of the facility and its badge.
    Ref<SpriteRenderer> picture, badge;
    LINKS_WITH(StandingPad, pad, gauge, trigger, price, picture, badge)

    UpgradeAdSpot();

    // Moves it to where the pad wants it, on a level with the pad.
    void PlaceAt(Vec3 position);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPlayerStill() override;
    void OnPlayerLeft() override;
};
