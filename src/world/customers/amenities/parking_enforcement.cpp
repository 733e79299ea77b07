/*
 * Connects the timed chore to one spot of the lot: the count of uses sets the duration, and
 * completion calls Enforce.
 */
#include "world/customers/amenities/parking_enforcement.h"

#include "ui/hud/world/object_gauge.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/overhead_gauge.h"

namespace {

constexpr float WIND_BACK_SECONDS = 0.2f;

}  // namespace

bool ParkingEnforcement::HasChore() const { return !parking->playerCleanEnter && parking->useCount.at(index) > 0; }

Amenity& ParkingEnforcement::Site() const { return *parking; }

// Stricter than HasChore, which is true as soon as the spot has a use, before the grace time has
// passed.
bool ParkingEnforcement::IsDue() const { return parking->isEnforcement.at(index) && parking->IsSpent(index); }

float ParkingEnforcement::Seconds() const { return static_cast<float>(parking->useCount.at(index)); }

void ParkingEnforcement::OnBegin() {
    enforcementGauge = parking->EnforcementGaugeOf(index);
    OverheadGauge::Run(*enforcementGauge, Seconds(), /*autoOff=*/false);
}

void ParkingEnforcement::OnStop() {
    // Lets go of this pad's reference only. The lot keeps the gauge until ParkingRefresh returns
    // it, so after a cancelled chore it winds back and stays.
    const Ref<ObjectGauge> gauge = std::exchange(enforcementGauge, {});
    if (gauge && gauge->gameObject->ActiveInHierarchy()) gauge->GaugeCancle(WIND_BACK_SECONDS);
}

void ParkingEnforcement::OnDone() { parking->Enforce(index); }
