#pragma once

#include <vector>

#include "features/boosts/floor_offer.h"

class Stage;

enum class BoostAreaType;

// The current stage's floor offers of one kind. None while there is no stage.
class FloorOffers {
public:
    static FloorOffers Of(BoostAreaType type);
    static FloorOffers OfDataSharing();

    // The one nearest to the player among those on opened ground. A money object whose pile is not yet collected is
    // passed over, and so is one that lies against a pad that shows.
    Ref<FloorOffer> Nearest() const;
    // Whether one of them may be chosen once what passes it over has gone: it lies on opened ground and, for money,
    // its pile has been collected.
    bool HasAPlaceThatWaits() const;
    void HideAllBut(const Ref<FloorOffer>& spared = {}) const;
    // Hides them all, so that the nearest will begin its time afresh when it is shown.
    Ref<FloorOffer> HideAndPick() const;
    void ResumeCountdowns() const;

private:
    struct Entry {
        Ref<FloorOffer> offer;
        bool isOnOpenGround;
    };

    template <class Groups>
    static FloorOffers Gather(Groups Stage::* plain, Groups Stage::* special);

    std::vector<Entry> _entries;
};
