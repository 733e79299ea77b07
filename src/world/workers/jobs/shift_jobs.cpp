/*
 * Sends a worker to stand one turn at a counter, a drive-through window or a packaging table. The
 * job reserves the post, walks there and waits, while the selling or packing itself is a routine
 * that runs on the station. Work starts that routine under a fixed name, and Release stops it
 * under the same name if it is still running. Post tells the template which flag, name and routine
 * a station uses, and the subclasses add the demand that makes a turn worthwhile.
 */
#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/workers/jobs/facility_job.h"

namespace {

// How long a worker stands at its post with nothing to do. The next guest may be waiting for a table that only this
// worker would clear.
constexpr float PATIENCE_SECONDS = 5;

// One turn at the post of a station that has no worker of its own. The turn itself is the station's routine.
template <class Station>
class Shift : public FacilityJob<Station> {
public:
    struct Post {
        bool Station::* isPlayerThere;
        // Used to start, to query and to stop the turn, so all three have to go through this one
        // field.
        std::string_view routineName;
        Routine (Station::*turn)(Ref<Worker>);
    };

    void Exit(Worker& worker) const override {
        Job::Exit(worker);
        // Remembers the shift that has just ended. Check resets this field once a new job is
        // found, so it lasts only while the worker is between jobs.
        worker.prevState = this;
    }

    void Release(Worker& worker) const override {
        // Has to come before the base class lets go, since Target and IsHeldBy depend on the
        // reservation. The turn belongs to the station, so ending the worker's own coroutine would
        // not stop it. A worker that never got to its post, or whose turn is over, skips this
        // part.
        if (const Ref<Station> station = Target(worker);
            this->IsHeldBy(worker) && station->IsRoutineRunning(_post.routineName)) {
            station->StopRoutine(_post.routineName);
            station->LeavePost(worker, (*station).*_post.isPlayerThere);
        }
        FacilityJob<Station>::Release(worker);
    }

protected:
    using FacilityJob<Station>::Target;

    constexpr Shift(FacilityJob<Station>::Slot slot, Post post) : FacilityJob<Station>(slot), _post(post) {}
    ~Shift() = default;

    virtual bool HasDemand(const Station& station) const = 0;

    bool HasWork(const Station& station, const Worker&) const override {
        return IsVacant(station) && HasDemand(station);
    }
    Vec3 PointOf(const Station& station) const override { return station.sellBoard->transform->Position(); }
    // Demand is not asked again on the way: if the guest leaves meanwhile, the worker still takes
    // up the post and waits there for the next one.
    bool IsWorthTheTrip(const Worker& worker) const override { return IsVacant(*Target(worker)); }

    Routine Work(Ref<Worker> worker) const override {
        const Ref<Station> station = Target(*worker);
        this->SetAtWork(*worker, true);
        const RoutineHandle turn = station->StartRoutine(_post.routineName, ((*station).*_post.turn)(worker));
        // Only frames without the Work animation count, and the sum is not reset by work in
        // between. After 2 idle seconds, 3 of work and 3 more idle ones, the wait is over. It also
        // ends once the handle of the turn no longer holds.
        for (float waited = 0; turn && waited < PATIENCE_SECONDS;) {
            co_await NextFrame();
            if (!worker->thisAnimator->GetBool(AnimHash::Work)) waited += Time::Delta();
        }
    }

private:
    // The station's own worker and the player both take precedence over a worker on a shift.
    bool IsVacant(const Station& station) const { return !station.HasOwnWorker() && !(station.*_post.isPlayerThere); }

    Post _post;
};

template <class Till>
class SellingShift : public Shift<Till> {
protected:
    explicit constexpr SellingShift(Ref<Till> Worker::* target)
        : Shift<Till>({target, &Till::workerSellTarget, &Till::workerSellEnter, /*isContested=*/true},
                      {&Till::isPlayerSellEnter, "WorkerSellOnce", &Till::WorkerSellOnce}) {}
    ~SellingShift() = default;

    // Looks at the head of the line alone, whose place can be empty even when the line is not.
    static bool IsOrdering(const auto& line) {
        return !line.empty() && line.front() && line.front()->HasAnyFoodOrder();
    }
};

class CounterShift final : public SellingShift<Counter> {
public:
    constexpr CounterShift() : SellingShift(&Worker::targetCounter) {}

private:
    Candidates Facilities() const override { return BothZones(Game().Objects().zoneCounters); }
    bool HasDemand(const Counter& counter) const override {
        // Any food on the counter counts, whether or not it is what the guest has ordered.
        return counter.HasAnyFood() && IsOrdering(counter.customerList);
    }
};

class WindowShift final : public SellingShift<DriveCarCounter> {
public:
    constexpr WindowShift() : SellingShift(&Worker::targetDriveCarCounter) {}

private:
    Candidates Facilities() const override { return BothZones(Game().Objects().zoneDriveCarCounters); }
    bool HasDemand(const DriveCarCounter& window) const override {
        return !window.getItems.empty() && IsOrdering(window.carList);
    }
};

class PackagingShift final : public Shift<PackageTable> {
public:
    constexpr PackagingShift()
        : Shift({&Worker::targetPackageTable, &PackageTable::workerPackageTarget, &PackageTable::workerPackagingEnter},
                {&PackageTable::isPlayerPackageEnter, "WorkerPackagingOnce", &PackageTable::WorkerPackagingOnce}) {}

private:
    Candidates Facilities() const override { return BothZones(Game().Objects().zonePackageTables); }
    bool HasDemand(const PackageTable& table) const override { return table.HasAnyFood(); }
};

constexpr CounterShift COUNTER_SHIFT;
constexpr WindowShift WINDOW_SHIFT;
constexpr PackagingShift PACKAGING_SHIFT;

}  // namespace

const Job& Worker_State::CounterSell = COUNTER_SHIFT;
const Job& Worker_State::DriveCarCounterSell = WINDOW_SHIFT;
const Job& Worker_State::PackageTablePackaging = PACKAGING_SHIFT;
