#pragma once

#include "world/zones/standing_pad.h"

class ADIconInGameView;
class Collider;
class SpriteRenderer;
class UpgradePad;

// The spot beside an upgrade pad on which the player takes the pad's offer of its next grade for a rewarded ad, or for
// jewels in the ad's place, while the pad itself goes on asking its price: what standing on the pad pays is always what
// the pad shows. The spot shows only while the offer lasts, where it lies clear of every other pad and of where the
// chef works. It shows what it buys, in the pad's own picture, and under a tag that stands over its near rim what it
// takes: the ad, or the jewels while the player holds enough of them.
class UpgradeAdSpot : public StandingPad {
public:
    Ref<UpgradePad> pad;
    // Floods the spot from its middle out while the player stands on it: its y scale is the fill.
    Ref<Transform> gauge;
    Ref<Collider> trigger;
    // The ad or the jewels, as the player's jewels now allow.
    Ref<ADIconInGameView> price;
    // The pad's picture of the facility and its badge, which bob over the spot on the marker.
    Ref<SpriteRenderer> picture, badge;
    Ref<Transform> marker;
    // The tag, which stands turned to the camera.
    Ref<Transform> sign;
    LINKS_WITH(StandingPad, pad, gauge, trigger, price, picture, badge, marker, sign)

    // How far from the spot's middle towards the camera its tag stands, in metres: over the near rim.
    static constexpr float SIGN_REACH = 0.8f;
    // Of the disc, in its own units.
    float radius = 0;

    UpgradeAdSpot();

    // Moves it to where the pad wants it, on a level with the pad, with its tag on the camera's side.
    void PlaceAt(Vec3 position);
    // Of the disc, in metres.
    float Radius() const { return radius * transform->LossyScale().x; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // It spends jewels or calls an ad: only for one who stops on it, not on his way across it.
    bool IsStoppedOn() const override { return HasLetGo() && HasStoppedOn(transform->Position(), Radius()); }
    void OnPlayerStill() override;
    void OnPlayerLeft() override;

private:
    float _markerHeight = 0;
};
