#pragma once

#include "features/boosts/floor_offer.h"

// An object on the floor that asks for the data-sharing consent.
class BrightDataArea : public FloorOffer {
public:
    BrightDataArea() : FloorOffer(180) {}

protected:
    void OpenPopup() override;
    void ClosePopup() override;
};
