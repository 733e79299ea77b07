/*
 * Sends workers round the rest room, the drink bar and the parking lot to do the chores that are
 * due. FacilityJob chooses and reserves the site, and Tour then walks its spots by index, naming
 * the current one in the worker's targetSpot for as long as its chore lasts. That field also tells
 * MayGoOn that a chore is under way, and lets Release stop one that was interrupted. The three
 * jobs differ in their site, their spots and, for two of them, in the chore itself.
 */
#include <ranges>

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/amenities/parking_enforcement.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/amenities/rest_room_trash_box.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/amenities/self_drink_refill.h"
#include "world/player/guide/stage_guide.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/stations/player_trigger.h"
#include "world/workers/cups.h"
#include "world/workers/jobs/facility_job.h"

namespace {

// Tours an amenity's spots in order, and does the chore at each that is spent and that the player is not seeing to.
template <class Site>
class Tour : public FacilityJob<Site> {
public:
    // An interrupted Work never reaches its own LeaveSpot, so the chore is stopped here before the
    // reservation goes.
    void Release(Worker& worker) const override {
        LeaveSpot(worker);
        FacilityJob<Site>::Release(worker);
    }

protected:
    using FacilityJob<Site>::Target;

    // The slot has no enter flag and is not contested: the player is heeded spot by spot, and a
    // reserved site is not taken over by a nearer worker.
    explicit constexpr Tour(Ref<Site> Worker::* target) : FacilityJob<Site>({target, &Site::cleaningWorker}) {}
    ~Tour() = default;

    virtual Ref<ChoreSpot> SpotOf(const Site& site, int index) const = 0;
    // At the worker's `targetSpot`.
    virtual Routine Chore(Ref<Worker> worker) const {
        worker->thisAnimator->SetBool(AnimHash::Work, true);
        co_await worker->targetSpot.As<GaugeChore>()->WorkerChore(worker->transform);
    }

    bool HasWork(const Site& site, const Worker&) const override {
        return std::ranges::any_of(std::views::iota(0, site.SpotCount()),
                                   [&](int index) { return site.IsSpent(index); });
    }
    Vec3 PointOf(const Site& site) const override { return site.customerWaitPoint.at(0)->Position(); }
    bool IsWorthTheTrip(const Worker& worker) const override { return HasWork(*Target(worker), worker); }
    // A chore that has begun is finished.
    bool MayGoOn(const Worker& worker) const override { return worker.targetSpot || IsWorthTheTrip(worker); }

    Routine Work(Ref<Worker> worker) const override {
        const Ref<Site> site = Target(*worker);
        for (int index = 0; index < site->SpotCount(); ++index) {
            const Ref<ChoreSpot> spot = SpotOf(*site, index);
            // A spot passed over is not visited again on this tour. The next tour starts from
            // index 0.
            if (!site->IsSpent(index) || spot->playerCleanEnter) continue;
            worker->WalkTo(spot->transform->Position());
            co_await Walking::Arrival(worker->thisAgent);
            worker->StopWalking();
            // Asked again because the player may have stepped in during the walk.
            if (spot->playerCleanEnter) continue;
            // Set only now, on arrival, so that a walk does not count as a chore begun.
            worker->targetSpot = spot;
            co_await Chore(worker);
            LeaveSpot(*worker);
        }
    }

private:
    static void LeaveSpot(Worker& worker) {
        // The exchange empties targetSpot before the chore is stopped, so a second call, as from
        // Release after a finished chore, does not stop it twice.
        if (const Ref<ChoreSpot> spot = std::exchange(worker.targetSpot, {})) spot->StopWorkerChore();
        worker.thisAnimator->SetBool(AnimHash::Work, false);
    }
};

class RestRoomTour final : public Tour<RestRoom> {
public:
    constexpr RestRoomTour() : Tour(&Worker::targetRestRoom) {}

private:
    static bool CarriesCups(const Worker& worker) {
        // The bottom item stands for the whole load, and empty hands give false.
        return worker.BottomItem() && worker.BottomItem()->itemType == ItemType::EmptyCup;
    }

    Candidates Facilities() const override { return {Game().Objects().restRoom}; }
    Ref<ChoreSpot> SpotOf(const RestRoom& room, int index) const override { return room.restRoomTrashBox.at(index); }

    Routine Chore(Ref<Worker> worker) const override {
        const Ref<RestRoomTrashBox> box = worker->targetSpot.As<RestRoomTrashBox>();
        PlayerTrigger::CompleteGuideSilently(GuideStep::Clean_Toilet);
        // Cups are not stacked on another kind of load. The chore ends without cleaning, and
        // NextState then sends the worker to Idle.
        if (worker->BottomItem() && !CarriesCups(*worker)) co_return;
        box->workerCleanEnter = true;
        TransferPace sound(box->restRoomGarbageCount);
        // The count is read once, before the first cup, so the taker may lower it. Three pieces
        // give `left` 2, 1 and 0, and the last one finishes the cleaning.
        co_await Cups::Take(box->transform, box->restRoomGarbageCount, [&](const Ref<Item>& cup, int left) {
            sound.Tick();
            worker->Catch(cup);
            box->SetGarbageCount(left);
            if (left == 0) box->FinishCleaning();
        });
    }

    const State<Worker>& NextState(const Worker& worker) const override {
        return CarriesCups(worker) ? Worker_State::DeliveryToTrashBox : Worker_State::Idle;
    }
};

class DrinkBarTour final : public Tour<SelfDrink> {
public:
    constexpr DrinkBarTour() : Tour(&Worker::targetSelfDrink) {}

private:
    Candidates Facilities() const override { return {Game().Objects().selfDrink}; }
    Ref<ChoreSpot> SpotOf(const SelfDrink& bar, int index) const override { return bar.selfDrinkRefill.at(index); }
};

class ParkingTour final : public Tour<Parking> {
public:
    constexpr ParkingTour() : Tour(&Worker::targetParking) {}

private:
    // The stage has one lot and no list of them, so a span of one is laid over the stored
    // reference. A null one is skipped by FacilityJob's search.
    Candidates Facilities() const override { return {std::span(&Game().Objects().parking, 1)}; }
    // Ranking and walking both go by this point, so the lot is approached at its money and not at
    // a customer's wait point.
    Vec3 PointOf(const Parking& lot) const override { return lot.moneyArea->transform->Position(); }
    Ref<ChoreSpot> SpotOf(const Parking& lot, int index) const override { return lot.parkingEnforcement.at(index); }

    Routine Chore(Ref<Worker> worker) const override {
        // The lot has a player flag of its own beside the one on each spot. When it is set the
        // spot is left undone, and Work still cleans up after it.
        if (!worker->targetParking->playerCleanEnter) co_await Tour::Chore(worker);
    }
};

constexpr RestRoomTour REST_ROOM_TOUR;
constexpr DrinkBarTour DRINK_BAR_TOUR;
constexpr ParkingTour PARKING_TOUR;

}  // namespace

const Job& Worker_State::CleanRestRoom = REST_ROOM_TOUR;
const Job& Worker_State::RefillSelfDrink = DRINK_BAR_TOUR;
const Job& Worker_State::EnforcementParking = PARKING_TOUR;
