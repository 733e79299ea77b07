#pragma once

#include <span>
#include <string>

#include "engine/engine.h"
#include "engine/render/roster.h"
#include "statics/vocabulary/cost.h"
#include "world/zones/cost_map.h"
#include "world/zones/standing_pad.h"

class BoxCollider;
class Item;
class TextLabel;

// A pad that takes a price bit by bit from a player who stands still on it, or charges up for a rewarded ad instead.
// Subclasses say what the price is and what paying it does.
class PayArea : public StandingPad {
public:
    static constexpr int PRICE_DIVISION_RATE = 500;

    Ref<BoxCollider> createCollider;
    Ref<TextLabel> priceText;
    // The payment's gauge and the ad's. Their y scale runs from 0 to slideMaxValue.
    Ref<Transform> slide, adSlide;
    float slideMaxValue = FULL_GAUGE;
    // The price sign and the ad sign.
    Ref<GameObject> costObject, adObject;
    bool isADArea = false;
    LINKS_WITH(StandingPad, createCollider, priceText, slide, adSlide, costObject, adObject)

    // What remains to pay. Empty until the pad has been given its price.
    CostMap curCost;

    // The whole of the price that is being paid.
    virtual std::span<const CostItem> FullCost() const = 0;
    // Back to the full price.
    virtual void InitPrice();
    // Goes on from a saved remainder.
    virtual void SetPrice(const CostMap& cost);
    // Finishes without payment.
    virtual void CreateForCheat() = 0;

    int TotalCount() const;
    int RemainingCount() const;
    int RemainingMoneyCost() const override { return Owed(ItemType::Money); }
    // From the moment that the last unit is taken until the pad is given a price again.
    bool IsPaidOff() const { return _isPaidOff; }
    // A run of paying is under way: the pad takes what the player holds.
    bool IsTaking() const { return IsRoutineRunning("Create"); }

    void Reset() override;
    // Each enabled one is in PerRun<Roster<PayArea>>().
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    // The points in which the kinds of pad pay differently. A subclass sets them in its constructor.
    struct Rules {
        // After one run the player must step off and on again.
        bool releasesAfterRun = true;
        // A large price is paid many units at a time.
        bool paysInChunks = true;
        // Flights are thinned out until only this many units remain.
        int lastFlyingUnits = 9;
        float gaugeSeconds = 0.1f;
    };

    // Where the gauge grows from within the pad's face, which way, and how far.
    struct GaugeLayout {
        Vec3 origin;
        float roll, length;
    };
    static constexpr GaugeLayout UPWARDS{{0, -0.5f, 0}, 0, FULL_GAUGE}, SIDEWAYS{{-0.5f, 0, 0}, -90, FULL_GAUGE};
    static constexpr GaugeLayout LONG_UPWARDS{{0, -1.3f, 0}, 0, 4}, LONG_SIDEWAYS{{-1.3f, 0, 0}, -90, 4};

    bool AcceptsPlayer() const override = 0;
    // By default this starts paying.
    void OnPlayerStill() override;
    void OnPlayerLeft() override;

    // A payment, likewise. The first is called in the frame in which nothing is owed any more, the second when that
    // unit has landed.
    virtual void OnLastUnitTaken(ItemType /*type*/) {}
    virtual void OnLastUnitLanded(ItemType type) = 0;
    // A run has ended with something still owed. By default this saves, and may call a money ad.
    virtual void OnPartlyPaid(bool paidAnything);
    // What the money spent is reported as; empty for no report.
    virtual std::string TransactionName() const { return {}; }
    // The share of the money that is still owed, in percent, which decides whether a money ad is offered.
    virtual float RemainingMoneyRate() const;

    void StartPaying();
    // Fills the gauge in steps of a tenth of a second while the player stays, and then calls back.
    void StartCharging(const Ref<Transform>& gauge, int steps, Callback<> onCharged);

    int Owed(ItemType type) const;
    // Replaces what is owed. The label and the gauge are left as they are.
    void LoadCost(std::span<const CostItem> cost);
    // Nothing is owed any more.
    void WaiveCost();
    void RefreshPriceText();
    void ShowSigns(bool asAd);
    void LayOutGauges(const GaugeLayout& layout);
    void SetGauge(const Ref<Transform>& gauge, float height);
    void ShowPaidShare();

    Rules _rules;

private:
    RosterSlot _slot;
    struct PayRun;

    // What the player holds of all that is still owed, in units.
    int HeldOfOwed() const;
    // A player who rests on the pad with something still owed pays again once he holds more of it, as when a money
    // pile beside the pad pays out into his wallet.
    bool IsDueAnotherRun() const;
    Routine Create();
    Routine PayEntry(PayRun& run, ItemType type);
    Routine ChargeWhileOn(Ref<Transform> gauge, int steps, Callback<> onCharged);
    int TakeMoney(const PayRun& run, int units);
    bool TakeItem(const PayRun& run, ItemType type);
    bool IsFlightDue() const;
    void Fly(const PayRun& run, const Ref<Item>& unit, ItemType type);
    void Land(ItemType type, bool isLast);
    float PaidHeight() const;

    double _createMoneyTimer = 0;
    bool _isPaidOff = false;
    // In the run under way.
    bool _lastHasLanded = false;
    // The last run of this visit ended with something owed, and left the player this much of what he held as it began.
    bool _owesAfterRun = false;
    int _heldAfterRun = 0;
};
