#pragma once

#include "world/customers/chore_spot.h"

class Amenity;

// A chore at one spot of an amenity that is done by standing still until a gauge has filled. Leaving cancels it.
class GaugeChore : public ChoreSpot {
public:
    int index = 0;

    void OnDisable() override;

    // The same chore for a worker who stands there. It ends at once when none is due.
    Routine WorkerChore(Ref<Transform> worker);
    void StopWorkerChore() override;

protected:
    // The player or the worker.
    Ref<Transform> _doer;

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
