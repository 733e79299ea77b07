/*
 * Lets workers clear dirty tables into their hands and carry the cups to a trash box.
 * TableCleaning reserves a table, collects its cups through Cups::ClearTable and passes on to
 * TrashDelivery, which only tries to start TrashDumping. TrashDumping takes the nearest active box
 * of either zone and throws the load in from the top.
 */
#include <ranges>

#include "world/customers/dining/table.h"
#include "world/stations/trash_box.h"
#include "world/workers/cups.h"
#include "world/workers/jobs/facility_job.h"

namespace {

class TableCleaning final : public FacilityJob<Table> {
public:
    // Contested means that a much nearer worker takes the table over: one 2 m away wins it from a
    // holder more than 3 m away, as 4 * 2.25 = 9. The enter flag stays null because ClearTable
    // sets workerCleanEnter itself.
    constexpr TableCleaning()
        : FacilityJob({&Worker::targetTable, &Table::workerTarget, /*enterFlag=*/nullptr, /*isContested=*/true}) {}

    bool IsRestful() const override { return true; }

    // The flag is shared with the robot, and whoever lets go last clears it.
    void Release(Worker& worker) const override {
        // This comes before the base Release, which empties the target that is read here.
        if (IsHeldBy(worker) && !worker.targetTable->cleanerTarget) worker.targetTable->workerCleanEnter = false;
        FacilityJob::Release(worker);
    }

private:
    static bool NeedsWorker(const Table& table) { return Cups::IsDirty(table) && !table.cleanerTarget; }

    Candidates Facilities() const override { return BothZones(Game().Objects().zoneTables); }
    bool HasWork(const Table& table, const Worker&) const override {
        return NeedsWorker(table) && !table.playerCleanEnter;
    }
    bool IsWorthTheTrip(const Worker& worker) const override { return NeedsWorker(*worker.targetTable); }
    // The player bars a table from being chosen or begun, but IsWorthTheTrip leaves him out, since
    // he may be gone by the time the worker arrives.
    bool MayBegin(const Worker& worker) const override { return !worker.targetTable->playerCleanEnter; }

    Routine Work(Ref<Worker> worker) const override {
        co_await Cups::ClearTable(worker->targetTable, [worker](const Ref<Item>& cup, int) { worker->Catch(cup); });
        co_await WaitForSeconds(PAUSE_SECONDS);
    }

    const State<Worker>& NextState(const Worker&) const override { return Worker_State::DeliveryToTrashBox; }
};

// A trash box is never reserved: any number of workers may use it at once.
class TrashDumping final : public Job {
public:
    void Release(Worker& worker) const override { worker.targetTrashBox = {}; }

private:
    // The result is read from targetTrashBox itself, so the search counts on Release having
    // emptied it after the last job.
    bool Find(Worker& worker) const override {
        float nearest = std::numeric_limits<float>::infinity();
        for (const Ref<TrashBox>& box : Game().Objects().zoneTrashBox | std::views::join) {
            const float distance = Walking::SqrDistance(worker, box->transform->Position());
            if (!box->gameObject->ActiveInHierarchy() || distance >= nearest) continue;
            nearest = distance;
            worker.targetTrashBox = box;
        }
        return IsHeldBy(worker);
    }

    bool IsHeldBy(const Worker& worker) const override { return static_cast<bool>(worker.targetTrashBox); }
    Vec3 Destination(const Worker& worker) const override { return worker.targetTrashBox->itemParent->Position(); }

    Routine Work(Ref<Worker> worker) const override {
        // Copied once, so that the throws do not depend on the target any more.
        const Vec3 opening = Destination(*worker);
        while (const Ref<Item> item = worker->TakeTopItem()) {
            Cups::Discard(item, opening);
            co_await WaitForSeconds(ITEM_SECONDS);
        }
        co_await WaitForSeconds(PAUSE_SECONDS);
    }
};

class TrashDelivery final : public State<Worker> {
public:
    void Enter(Worker& worker) const override {
        // With no active box the worker idles with the cups still in hand, and Idle sends him back
        // here after its short think, so he keeps trying.
        if (!Worker_State::DumpTrash.Check(worker)) worker.ChangeState(Worker_State::Idle);
    }
};

constexpr TableCleaning TABLE_CLEANING;
constexpr TrashDumping TRASH_DUMPING;
constexpr TrashDelivery TRASH_DELIVERY;

}  // namespace

const Job& Worker_State::CleanTable = TABLE_CLEANING;
const Job& Worker_State::DumpTrash = TRASH_DUMPING;
const State<Worker>& Worker_State::DeliveryToTrashBox = TRASH_DELIVERY;
