/*
 * Refills one point as a timed chore, blocking it for guests meanwhile and showing a gauge at
 * whoever does the work.
 */
#include "world/customers/amenities/self_drink_refill.h"

#include "ui/hud/world/object_gauge.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/overhead_gauge.h"

bool SelfDrinkRefill::HasChore() const { return !selfDrink->playerCleanEnter && selfDrink->useCount.at(index) > 0; }

Amenity& SelfDrinkRefill::Site() const { return *selfDrink; }

// HasChore is true from the first cup, but work waits until the point is spent and its last guest
// has cleared it.
bool SelfDrinkRefill::IsDue() const { return selfDrink->IsSpent(index) && !selfDrink->isDrinkUsed.at(index); }

float SelfDrinkRefill::Seconds() const { return selfDrink->RefillSeconds(index); }

void SelfDrinkRefill::OnBegin() {
    selfDrink->isRefill.at(index) = true;
    OverheadGauge::Take(refillGauge, ObjectGaugeType::SelfDrink, _doer->Position());
    OverheadGauge::Run(*refillGauge, Seconds());
}

// Runs in the player's chore alone, since WorkerChore doesn't report progress.
void SelfDrinkRefill::OnProgress() { refillGauge->transform->SetPosition(_doer->Position() + OverheadGauge::OFFSET); }

void SelfDrinkRefill::OnStop() {
    selfDrink->isRefill.at(index) = false;
    OverheadGauge::Return(refillGauge, ObjectGaugeType::SelfDrink);
}

// The block is already lifted by OnStop, but the point counts as spent until this resets it.
void SelfDrinkRefill::OnDone() { selfDrink->Refill(index); }
