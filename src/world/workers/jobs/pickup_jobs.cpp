/*
 * Lets workers fetch food from coffee machines and boxes from packaging tables. The shared
 * template takes items one by one off a station's stack into the worker's hands, and the two
 * subclasses name the stations, the fields to use and the delivery state that follows.
 * Routing::RoomFor limits both the choice of a station and the number of items, so that workers do
 * not fetch what cannot be put down. The player has priority: its presence rules a station out,
 * stops a worker on arrival and ends the taking between two items.
 */
#include "framework/gameplay/helper.h"
#include "world/player/guide/guide_manager.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/workers/jobs/facility_job.h"
#include "world/workers/jobs/routing.h"

namespace {

// Takes a station's stack from the top, as far as the hands hold, and gives way to the player at once.
template <class Station>
class PickupJob : public FacilityJob<Station> {
public:
    // Pointers to members rather than to objects, so one description fits each station of the type
    // and the template needs no common base for the stacks.
    struct Output {
        ItemList Station::* stack;
        ItemType Station::* itemType;
        Ref<Transform> Station::* point;
        bool Station::* isPlayerThere;
    };

    bool IsRestful() const override { return true; }

protected:
    using FacilityJob<Station>::Target;

    constexpr PickupJob(FacilityJob<Station>::Slot slot, Output output) : FacilityJob<Station>(slot), _output(output) {}
    ~PickupJob() = default;

    // What taking an item from the station does beyond the stack.
    virtual void Took(Station&) const {}

    bool HasWork(const Station& station, const Worker&) const override {
        return !(station.*_output.isPlayerThere) && !(station.*_output.stack).empty() &&
               Routing::RoomFor(station.*_output.itemType) > 0;
    }

    Vec3 PointOf(const Station& station) const override { return (station.*_output.point)->Position(); }
    // Asked during the walk too, so a worker turns away as soon as others have emptied the stack.
    // The player's presence matters only from arrival on, through MayBegin, since the player may
    // have left by then.
    bool IsWorthTheTrip(const Worker& worker) const override { return !((*Target(worker)).*_output.stack).empty(); }
    bool MayBegin(const Worker& worker) const override { return !((*Target(worker)).*_output.isPlayerThere); }

    Routine Work(Ref<Worker> worker) const override {
        const Ref<Station> station = Target(*worker);
        // Read once before the first catch, because each item caught counts as carried and lowers
        // RoomFor. With hands for 4, 1 item held and room for 2, the loop takes min(4 - 1, 2) = 2
        // items. A room of zero or less takes none.
        const int room = Routing::RoomFor((*station).*_output.itemType);
        this->SetAtWork(*worker, true);
        for (int left = std::min(worker->MaxCount() - Transfer::Count(worker->getItems), room); left > 0; --left) {
            // Returns rather than breaks, which also skips the closing pause and clears the place
            // for the player sooner.
            if (!MayBegin(*worker)) co_return;
            ItemList& stack = (*station).*_output.stack;
            const Ref<Item> item = Transfer::TakeTop(stack);
            if (!item) break;
            station->ItemReposition(Transfer::Count(stack) - 1);
            worker->Catch(item);
            Took(*station);
            co_await WaitForSeconds(Job::ITEM_SECONDS);
        }
        co_await WaitForSeconds(Job::PAUSE_SECONDS);
    }

private:
    // Fixed at construction. One job object serves many workers at once, so anything that differs
    // between them has to be kept in the worker.
    Output _output;
};

class IngredientPickup final : public PickupJob<CoffeeMachine> {
public:
    constexpr IngredientPickup()
        : PickupJob({&Worker::targetCoffeeMachine, &CoffeeMachine::workerTarget, &CoffeeMachine::workerPickupEnter,
                     /*isContested=*/true},
                    {&CoffeeMachine::ingredients, &CoffeeMachine::ingredientType, &CoffeeMachine::coffeeTransform,
                     &CoffeeMachine::isPlayerEnter}) {}

private:
    // Of the machine's food, at its zone's first counter or else its first packaging table.
    static std::optional<int> StockOf(const CoffeeMachine& machine) {
        const StageObjectLists& objects = Game().Objects();
        const int zone = ZoneOf(objects.zoneCoffeeMachines, &machine);
        const EFoodType food = Helper::GetEFoodType(machine.ingredientType);
        // An empty optional means that the place does not take this food at all, while 0 means
        // that it takes it and has run out.
        const auto atFirst = [food](const auto& stores) -> std::optional<int> {
            if (stores.empty() || !stores.front()->foodList.ContainsKey(food)) return std::nullopt;
            return stores.front()->StackCount(food);
        };
        const std::optional<int> atCounter = atFirst(objects.zoneCounters[zone]);
        // The table is consulted only when the counter gives no answer. A counter with 0 of the
        // food still answers, so the result is 0 whatever the table holds.
        return atCounter ? atCounter : atFirst(objects.zonePackageTables[zone]);
    }

    Candidates Facilities() const override { return BothZones(Game().Objects().zoneCoffeeMachines); }
    bool HasWork(const CoffeeMachine& machine, const Worker& worker) const override {
        return StockOf(machine) && PickupJob::HasWork(machine, worker);
    }
    // Dereferences the stock without a test, so it may be asked only about machines that have
    // passed HasWork, which turns down those without one.
    float Rank(const CoffeeMachine& machine, const Worker&) const override {
        return static_cast<float>(*StockOf(machine));
    }
    const State<Worker>& NextState(const Worker&) const override { return Worker_State::DeliveryCoffee; }
};

class PackagePickup final : public PickupJob<PackageTable> {
public:
    constexpr PackagePickup()
        : PickupJob(
              {&Worker::targetPackageTable, &PackageTable::workerItemTarget, &PackageTable::workerItemPickupEnter},
              {&PackageTable::storageItems, &PackageTable::itemType, &PackageTable::itemsTransform,
               &PackageTable::isPlayerPickUpEnter}) {}

private:
    Candidates Facilities() const override { return BothZones(Game().Objects().zonePackageTables); }
    // The guide's step of picking up the box is done by whoever takes it: where workers carry every box, the player
    // never could.
    void Took(PackageTable&) const override { Guides().Complete(GuideStep::PickUp_Package); }
    const State<Worker>& NextState(const Worker&) const override { return Worker_State::DeliveryPackages; }
};

constexpr IngredientPickup INGREDIENT_PICKUP;
constexpr PackagePickup PACKAGE_PICKUP;

}  // namespace

const Job& Worker_State::PickupIngredients = INGREDIENT_PICKUP;
const Job& Worker_State::PickupPackages = PACKAGE_PICKUP;
