#pragma once

#include "world/zones/area.h"

class Player;

// A pad that holds the player who steps onto it until he steps off, and acts once he stands still on it. Of two
// overlapping pads that claim him, the second waits for the first.
class StandingPad : public Area {
public:
    // How far a pad's gauge grows when full, and in how many steps it charges for a rewarded ad.
    static constexpr float FULL_GAUGE = 1.6f;
    static constexpr int AD_CHARGE_STEPS = 20;

    // The pad holds the player.
    bool enterPlayer = false;

    bool HoldsPlayer() const override { return enterPlayer; }

    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    // Takes a player who came while it could not react, as during a camera visit, once it can.
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    // How the kinds of pad take the player. A subclass sets them in its constructor.
    struct Visit {
        // Marks the player as its own, so that another pad that he stands on waits for this one.
        bool claimsPlayer = true;
        // A player who is put down on the pad, not steering, is ignored until he steers on it.
        bool needsWalkIn = false;
        // How much larger the pad grows while it holds him.
        Vec3 occupiedScale{1.2f, 1, 1.2f};
    };

    static constexpr float SETTLE_SECONDS = 0.25f, DRAIN_SECONDS = 0.2f;

    // A visit, in the order in which these are called.
    virtual bool AcceptsPlayer() const { return true; }
    // False ends the visit, with the player held until leaving.
    virtual bool OnPlayerTaken() { return true; }
    // Whether the player, at rest on it, stands where it answers him.
    virtual bool IsStoppedOn() const { return true; }
    // The player has come to rest.
    virtual void OnPlayerStill() = 0;
    virtual void OnPlayerLeft() {}

    void TakePlayer();
    void ReleasePlayer();
    // Lets the player who stands on it be taken afresh, as when what turned him away has changed.
    void TakeAgain();
    // Back to the pad's resting size.
    void Settle();
    // Whether its trigger takes the player where he stands and the way he heads: further off on the camera's side only
    // while he heads onto it, so that one who passes by or stops beside it, heading elsewhere, is not taken.
    bool TakesThePlayer() const;
    // The same for a player who steers, whose way counts only once he has let go: he is on his way.
    bool TakesThePlayerOnHisWay() const;

    // The visual root, which a pad may need before it has awoken.
    Ref<Transform> Floor() const { return thisTransform ? thisTransform : transform; }
    void ShowFloor(bool shown) { Floor()->gameObject->SetActive(shown); }

    Visit _visit;

private:
    // Neither steering nor just carried in by a step of his own, as when the pad appears under him.
    bool IsPutDown() const;
    Routine TriggerEnter();
    void ScalePad(Vec3 scale);

    Ref<Player> _claimedPlayer;
    // This visit has been taken, or refused, already; the player must step off to begin another.
    bool _isVisitSettled = false;
    // He is to be taken afresh where he stands, steering or not.
    bool _isTakenAgain = false;
};
