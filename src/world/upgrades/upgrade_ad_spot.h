#pragma once

#include "world/zones/area.h"

class Collider;
class Player;
class UpgradePad;

// The spot beside an upgrade pad on which the player takes the pad's offer of its next grade for a rewarded ad, or for
// jewels in the ad's place, while the pad itself goes on asking its price: what standing on the pad pays is always what
// the pad shows. The spot shows only while the offer lasts, where it lies clear of every other pad.
class UpgradeAdSpot : public Area {
public:
    static constexpr int CHARGE_STEPS = 20;
    static constexpr float FULL_GAUGE = 1.6f;

    Ref<UpgradePad> pad;
    // Fills while the player stands on the spot.
    Ref<Transform> gauge;
    Ref<Collider> trigger;
    LINKS_WITH(Area, pad, gauge, trigger)

    bool HoldsPlayer() const override { return _holdsPlayer; }
    // Moves it to where the pad wants it, on a level with the pad.
    void PlaceAt(Vec3 position);

    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    static constexpr Vec3 OCCUPIED_SCALE{1.15f, 1, 1.15f};

    Routine TriggerEnter();
    void TakePlayer();
    void ReleasePlayer();
    void ScaleTo(Vec3 scale);

    bool _holdsPlayer = false;
    Ref<Player> _claimedPlayer;
    // This visit has been taken, or refused, already; the player must step off to begin another.
    bool _isVisitSettled = false;
};
