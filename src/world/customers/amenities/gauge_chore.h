#pragma once

#include "world/customers/chore_spot.h"

class Amenity;

// A chore at one spot of an amenity that is done by standing still until a gauge has filled. Leaving cancels it.
class GaugeChore : public ChoreSpot {
public:
    int index = 0;

    void OnDisable() override;

protected:
    virtual Amenity& Site() const = 0;
    virtual bool IsDue() const = 0;
    virtual float Seconds() const = 0;
    virtual void OnBegin() = 0;
    virtual void OnProgress() {}
    // Comes before OnDone, and also when the chore is cancelled.
    virtual void OnStop() = 0;
    virtual void OnDone() = 0;

    void BeginChore() override;
    void OnPlayerLeft() override;

private:
    Routine Work();
    void SetWorking(bool working);
};
