/*
 * Plays whole restaurants frame by frame and checks what hired workers and the cleaning robot
 * leave behind: money at the stations, garbage gone from tables, and claims released. A fixture
 * launches a prepared save, waits until the world reacts, and gives helpers that stock a store or
 * push one worker into one job. Tests then either let the workers choose their own jobs for a
 * while or send them, and wait on the flags that stations and workers share, such as workerTarget
 * and workerSellEnter. The robot's tests run without workers or guests, so that tables and pad
 * change through the robot alone.
 */
#include <fmt/format.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "features/boosts/boost_state.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/session/one_time_flags.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "game/stage/stage_switcher.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/areas/cleaner_hud.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/amenities/rest_room.h"
#include "world/customers/amenities/rest_room_trash_box.h"
#include "world/customers/amenities/self_drink.h"
#include "world/customers/customer.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/dining/table.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/trouble_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/kitchen/coffee_machine.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/service/counter.h"
#include "world/stations/service/kiosk.h"
#include "world/workers/cleaner.h"
#include "world/workers/cleaner_area.h"
#include "world/workers/jobs/job.h"
#include "world/workers/jobs/routing.h"
#include "world/workers/worker_skin.h"

namespace {

using namespace Worker_State;

constexpr EFoodType BURGER = EFoodType::Type1;

// The helpers read the current stage afresh on each call, so their results follow a stage switch.
// A test that needs the same worker or station before and after one must keep its own Ref.
class Workers : public Play {
protected:
    // The frame length is set after the launch and before the first wait, so tests run at 20
    // frames a second unless they change it afterwards. A test that wants another save or crew
    // size opens it here first, since every other helper needs a current stage.
    void Open(const PreparedSave& save, int workers) {
        game.Launch(save.WithoutGuide().WithWorkers(workers));
        game.frameSeconds = 0.05f;
        game.RunUntil([] { return Area::CanReact(); });
        game.Step(2);
    }

    static StageObjectLists& Objects() { return Game().Objects(); }
    // Uses at(), so an index beyond the crew that the save hired throws rather than reading past
    // the end.
    static Ref<Worker> Hand(int index = 0) { return Game().curStage->zoneWorkers[0].workers.at(index); }
    static Ref<Counter> Till() { return Objects().zoneCounters[0].at(0); }
    static Ref<CoffeeMachine> Grill() { return Objects().zoneCoffeeMachines[0].at(0); }
    static Ref<Table> FirstTable() { return Objects().zoneTables[0].at(0); }
    static void KeepGuestsAway() { Singletons::customerSpawner()->SetEnabled(false); }

    // Takes the worker off whatever it was doing.
    static bool Send(const Job& job, const Ref<Worker>& worker = Hand()) {
        // The order matters: the hands are emptied and the old state is left before the check, so
        // that neither a carried item nor an earlier job decides the answer. Whatever a test wants
        // the worker to carry must therefore be given after this call.
        worker->PushItems();
        worker->ChangeState(Idle);
        // Check does more than answer: when it returns true the worker has taken the job and holds
        // its target, with no frame played in between. When it returns false he stays without the
        // job.
        return job.Check(*worker);
    }

    // Sets the burgers in a store to an exact number, whatever was there before; other kinds of
    // food stay as they are.
    static void Stock(FoodStore& store, int count) {
        // The list is swapped for an empty one before the loop, so the items go back to the pool
        // from a list that nobody else holds, and the store no longer refers to items that the
        // pool may lend again.
        for (const Ref<Item>& item : std::exchange(store.foodList[BURGER], {})) Pools().PushToPool(item);
        store.SetItemCount(BURGER, count);
    }
};

// Six periods of 600 seconds make the hour, at 2400 steps of a quarter second each. Checking each
// period by itself catches a restaurant that earns at first and then jams.
TEST_F(Workers, RunABuiltRestaurantForAnHourWithoutThePlayer) {
    constexpr float LONGEST_JOB = 60, PERIOD = 600;
    Open(saves::AllBuilt(), 5);
    OneTimeFlags::VIPCarGuide.Set();
    game.frameSeconds = 0.25f;
    // Nobody plays the chef here, so the pile at the till is left to grow, and its count serves as
    // the measure of sales.
    const auto takings = [] { return Till()->moneyArea->MoneyCountForData(); };
    // The job that a worker was last seen on, and the game time at which he was first seen on it
    // without a break.
    struct Stint {
        const Job* job = nullptr;
        double since = 0;
    };
    std::array<Stint, 5> stints;
    std::set<const Job*> done;

    for (int period = 0; period < 6; ++period) {
        const int before = takings();
        for (float played = 0; played < PERIOD; played += game.frameSeconds) {
            game.Step();
            for (int i = 0; i < std::ssize(stints); ++i) {
                const Job* job = Hand(i)->job;
                // The clock restarts on a change of job and in every frame without one, so a
                // worker who rests never counts as stuck. One who goes from a job straight to the
                // same job again is timed as if it were a single stint.
                if (!job || job != stints[i].job) stints[i] = {job, Time::Now()};
                // Having a job assigned is not enough: it counts as done once the worker has been
                // seen in one of its states.
                if (job && Hand(i)->IsIn(*job)) done.insert(job);
                ASSERT_LT(Time::Now() - stints[i].since, LONGEST_JOB) << "worker " << i;
            }
        }
        EXPECT_GT(takings(), before) << "period " << period;
    }

    // These jobs must each turn up by themselves within the hour, since no test code sends anyone
    // here.
    for (const Job* job : {&PickupIngredients, &FoodStorage, &PickupPackages, &Worker_State::DriveCarCounterStorage,
                           &CleanTable, &DumpTrash})
        EXPECT_TRUE(done.contains(job)) << typeid(*job).name();
    EXPECT_GT(Objects().zoneDriveCarCounters[0].at(0)->moneyArea->MoneyCountForData(), 0);
}

TEST_F(Workers, OneAloneFetchesSellsAndCleansAndNeverFetchesMoreThanFits) {
    Open(saves::OpenForBusiness(), 1);
    // With a cashier of its own, the till could earn the money awaited below without the worker,
    // and the test would prove nothing about him.
    ASSERT_FALSE(Till()->HasOwnWorker());
    // One place is left at the till while the grill offers three burgers, so the worker should
    // come away with one: the room at the goal limits the load, not the supply.
    Stock(*Till(), FoodStore::STACK_LIMIT - 1);
    Grill()->SetCount(3);
    ASSERT_TRUE(Send(PickupIngredients));
    game.RunUntil([] { return Hand()->IsIn(DeliveryCoffee); });
    EXPECT_EQ(Hand()->getItems.size(), 1);

    game.RunUntil([] { return Till()->moneyArea->MoneyCountForData() > 0; }, 120);
    FirstTable()->SetGarbageCount(3);
    // Reaching this job shows that he cleared the table by himself. Waiting for idleness next lets
    // him finish at the bin before his hands are checked.
    game.RunUntil([] { return Hand()->IsIn(DumpTrash); }, 120);
    game.RunUntil([] { return Hand()->IsIn(Idle); });
    EXPECT_TRUE(Hand()->getItems.empty());
}

TEST_F(Workers, PackAndSellAtTheWindowUntilTheStationsHaveTheirOwn) {
    Open(saves::AllBuilt(), 3);
    const Ref<DriveCarCounter> window = Objects().zoneDriveCarCounters[0].at(0);
    const Ref<PackageTable> packing = Objects().zonePackageTables[0].at(0);
    // The two stations' own staff are switched off, so that money at the window has to come from
    // workers who pack and sell there.
    window->workerObject->SetActive(false);
    packing->workerObject->SetActive(false);
    game.RunUntil([&] { return window->moneyArea->MoneyCountForData() > 0; }, 600);

    Stock(*packing, 20);
    // The table must be free first, or the claim of another worker could make the job below refuse
    // this one.
    game.RunUntil([&] { return !packing->workerPackageTarget; });
    // He starts from the till so that he is still on his way when the table gets its own staff two
    // frames later. The claim has to go while he walks, not just when he arrives.
    Hand()->transform->SetPosition(Till()->sellBoard->transform->Position());
    ASSERT_TRUE(Send(PackageTablePackaging));
    packing->Employ();
    game.Step(2);
    EXPECT_FALSE(packing->workerPackageTarget);
}

TEST_F(Workers, LeaveATillThatNobodyComesTo) {
    Open(saves::OpenForBusiness(), 1);
    Stock(*Till(), 20);
    // The guests are taken away while he is still walking, so he arrives at a till with an empty
    // queue and has to notice it there.
    game.RunUntil([] { return Hand()->IsIn(CounterSell.walk); }, 120);
    KeepGuestsAway();
    // The queue is emptied before the guests go back to the pool, so a guest who leaves cannot
    // change the list that this loop walks through.
    for (const Ref<Customer>& guest : std::exchange(Till()->customerList, {})) guest->ReturnToPool();
    game.RunUntil([] { return Till()->workerSellEnter; });
    // The wait before this one proves that he did arrive; without it, a till that he never reached
    // would pass as one that he left.
    game.RunUntil([] { return !Till()->workerSellEnter; }, 6);
    // He needs his navigation agent to walk off to other work, so leaving the till has to switch
    // it on again.
    EXPECT_TRUE(Hand()->thisAgent->IsEnabled());
}

TEST_F(Workers, GiveWayToThePlayerAndSleepWithNothingToDo) {
    Open(saves::OpenForBusiness(), 1);
    Stock(*Till(), 20);
    game.RunUntil([] { return Till()->workerSellEnter; }, 120);
    game.StandOn(Till());
    // workerSellTarget is the claim on the till and workerSellEnter says that the worker stands at
    // it. Both have to go when the player takes over, or the till would stay reserved for someone
    // who no longer sells.
    game.RunUntil([] { return Till()->isPlayerSellEnter && !Till()->workerSellTarget; });
    EXPECT_FALSE(Till()->workerSellEnter);

    KeepGuestsAway();
    // Moving the player to the grill takes away the worker's last source of work: with no guests
    // to serve and the grill in use, he should put down what he carries, fall asleep and hold no
    // claim there.
    game.StandOn(Grill());
    game.RunUntil([] { return Hand()->sleepBalloon->ActiveSelf() && Hand()->getItems.empty(); }, 200);
    EXPECT_FALSE(Grill()->workerTarget);
}

// Between two guests a worker stands on at the till while he looks for his next job: the guide said "stand at the till
// to sell" to a player beside him, as if nobody sold there.
TEST_F(Workers, OneWhoStandsAtTheTillBetweenTwoGuestsSellsThere) {
    Open(saves::OpenForBusiness(), 1);
    Stock(*Till(), 20);
    game.RunUntil([] { return Till()->workerSellEnter; }, 120);
    game.RunUntil([] { return !Hand()->IsIn(CounterSell); }, 60);
    // Both heights are set to zero because the board and the worker's feet need not be level; what
    // counts is that he has not walked off the spot.
    ASSERT_LT(Distance(WithY(Hand()->transform->Position(), 0), WithY(Till()->sellBoard->transform->Position(), 0)),
              0.1f);
    EXPECT_TRUE(Till()->IsSoldAtByAnother());
}

// Asleep on the bin's mat or at the till, a worker hid the spot from the chef and stood in his way. One who runs out
// of work there steps off every mark first, and dozes beside it.
TEST_F(Workers, DozeOffTheSpotsWhereTheChefWorks) {
    // The 240 seconds are played in frames of 0.05, about 4800 of them, and each frame in which he
    // sleeps is judged separately.
    constexpr float REACH = 0.3f, PLAYED = 240;
    Open(saves::OpenForBusiness(), 1);
    int dozing = 0, onAMark = 0;
    std::set<std::string> marks;
    for (float played = 0; played < PLAYED; played += game.frameSeconds) {
        game.Step();
        const Ref<Worker> hand = Hand();
        if (!hand->sleepBalloon->ActiveSelf()) continue;
        ++dozing;
        for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries()) {
            // A mark counts as covered within 0.3 of his position, so he has to be clear of it by
            // a little and not just off its edge.
            if (!entry.member->Holds(hand->transform->Position(), REACH)) continue;
            ++onAMark;
            marks.insert(entry.member->transform->Parent()->gameObject->Path());
            // Marks can lie close together; stopping at the first keeps onAMark a count of frames,
            // never larger than dozing. The set of paths is there to name the places when the
            // check fails.
            break;
        }
    }
    // Without one sleeping frame the count of covered marks would be zero for no good reason, so
    // that case fails here.
    ASSERT_GT(dozing, 0) << "he had nothing to do at some time";
    EXPECT_EQ(onAMark, 0) << fmt::format("{}", fmt::join(marks, ", "));
}

// Where chance sent a worker to look for work, at the grill or the tables, and he found none, he dozed off by the till
// for a second or two while a guest waited there with an order and the food to serve was on the counter. A guest who
// comes as he dozes is served after a breath.
TEST_F(Workers, NeverDozeWhileAGuestWaitsToBeServedAtAFreeTill) {
    constexpr float PLAYED = 300, BREATH = 0.4f;
    Open(saves::OpenForBusiness(), 1);
    float dozing = 0, longest = 0, waited = 0;
    for (float played = 0; played < PLAYED; played += game.frameSeconds) {
        game.Step();
        const Ref<Counter> till = Till();
        // True while a sale is possible and nobody has taken it up: the first guest exists and has
        // ordered, the counter has food, and neither a cashier, the player nor a worker on his way
        // has the till. The list is tested before front(), which must not be called on an empty
        // one.
        const bool waits = !till->customerList.empty() && till->customerList.front() &&
                           till->customerList.front()->HasAnyFoodOrder() && till->HasAnyFood() &&
                           !till->HasOwnWorker() && !till->isPlayerSellEnter && !till->workerSellTarget;
        waited += waits ? game.frameSeconds : 0;
        // Adds up one unbroken doze and drops to zero as soon as he wakes or the guest stops
        // waiting. Three frames, a break and then five frames give a longest doze of 0.25 seconds,
        // not 0.4.
        dozing = waits && Hand()->sleepBalloon->ActiveSelf() ? dozing + game.frameSeconds : 0;
        longest = std::max(longest, dozing);
    }
    ASSERT_GT(waited, 0) << "no guest ever waited at a free till";
    EXPECT_LE(longest, BREATH) << "he dozed while a guest waited to be served";
}

TEST_F(Workers, OneWhoIsHiddenLeavesNothingBehind) {
    Open(saves::OpenForBusiness(), 1);
    // Taken before he does any work, to compare with where Clear puts him at the end.
    const Vec3 start = Hand()->transform->Position();
    Stock(*Till(), 20);
    game.RunUntil([] { return Till()->workerSellEnter; }, 120);
    // He is hidden in the middle of his work at the till, with no chance to walk away. The claim,
    // the presence flag and the running sale must all end with him, or the till would stay
    // blocked.
    Hand()->gameObject->SetActive(false);
    EXPECT_FALSE(Till()->workerSellEnter || Till()->workerSellTarget || Till()->IsRoutineRunning("WorkerSellOnce"));

    Hand()->gameObject->SetActive(true);
    game.RunUntil([] { return Hand()->IsIn(PickupIngredients) && Hand()->BottomItem(); }, 120);
    // The item is kept in a Ref of its own because Clear empties his hands, and its loan from the
    // pool can then still be looked up.
    const Ref<Item> carried = Hand()->BottomItem();
    Hand()->Clear();
    EXPECT_EQ(Pools().LoanNumber(carried->transform), 0);
    EXPECT_FALSE(Grill()->workerPickupEnter || Grill()->workerTarget);
    EXPECT_FALSE(Hand()->gameObject->ActiveSelf() || Hand()->thisAgent->IsEnabled());
    // Clear also brings him back near his starting place, so he does not reappear in the middle of
    // the floor where he stopped.
    EXPECT_LT(Distance(Hand()->transform->Position(), start), 1);
}

TEST_F(Workers, ChangeUniformButNotFaceAndStayBehindAtAStageSwitch) {
    Open(saves::AllBuilt().OnStage(1), 3);
    const Ref<WorkerSkin> skin = Hand(1)->GetComponent<WorkerSkin>();
    // Puts on a known uniform first, so the change to 2 below is a real change whatever the save
    // had dressed him in.
    Hand(1)->ChangeSkin(0);
    const MeshPtr hat = skin->hatMeshRenderer->mesh, face = skin->head->mesh;
    Game().curStage->ChangeWorkerSkin(2, /*isLoadReward=*/true);
    EXPECT_NE(skin->hatMeshRenderer->mesh, hat);
    EXPECT_EQ(skin->head->mesh, face);
    // Compares with another worker to show that faces differ from one to the next; otherwise an
    // unchanged face would say little.
    EXPECT_NE(Hand(2)->GetComponent<WorkerSkin>()->head->mesh, face);

    // Held by Ref because Hand() will look at the new stage's crew after the switch, while the
    // checks are about the man on the old one.
    const Ref<Worker> left = Hand();
    // The switch has to catch him with something in his hands and a job under way, as that is what
    // must be cleaned up.
    game.RunUntil([&] { return left->BottomItem() && left->job; });
    ASSERT_TRUE(Game().Switcher().StageChange(0));
    game.RunUntil([] { return Game().StageId() == 0 && !Game().isLoading; });
    EXPECT_TRUE(left->getItems.empty() && left->IsIn(Idle));
    EXPECT_FALSE(left->job || left->gameObject->ActiveSelf());
}

TEST_F(Workers, OnlyAMuchNearerOneTakesATableOver) {
    Open(saves::OpenForBusiness(), 2);
    FirstTable()->SetGarbageCount(2);
    // Places a worker to the right of the table at the given distance. No frame passes before the
    // Send that follows, so he is judged from exactly there.
    const auto standAt = [](int worker, float distance) {
        Hand(worker)->transform->SetPosition(FirstTable()->transform->Position() + Vec::RIGHT * distance);
    };
    standAt(0, 5);
    ASSERT_TRUE(Send(CleanTable, Hand(0)));
    const Vec3 table = FirstTable()->transform->Position();
    // Measured rather than taken as 5, so the shares below hold even if his position is not
    // exactly what was asked for.
    const float held = Distance(Hand(0)->transform->Position(), table);

    // The limit lies between these two shares. With the holder 5 away, a rival at 3.5 is refused
    // and one at 3 gets the table, and the first worker is sent back to Idle. This keeps two
    // workers at similar distances from taking it from each other in turn.
    standAt(1, held * 0.7f);
    EXPECT_FALSE(Send(CleanTable, Hand(1)));
    standAt(1, held * 0.6f);
    EXPECT_TRUE(Send(CleanTable, Hand(1)));
    EXPECT_EQ(FirstTable()->workerTarget, Hand(1));
    EXPECT_TRUE(Hand(0)->IsIn(Idle));

    // A holder that has stopped walking is measured all the same.
    game.RunUntil([] { return !Hand(1)->IsIn(CleanTable.walk); });
    // The roles change: the holder is now 5 away and the rival 1, far below the share that was
    // enough before.
    standAt(1, 5);
    standAt(0, 1);
    EXPECT_TRUE(Send(CleanTable, Hand(0)));
    EXPECT_EQ(FirstTable()->workerTarget, Hand(0));

    // One who has left the stage holds it for nobody, however near.
    Hand(0)->gameObject->SetActive(false);
    // At 9 he is much further than the hidden holder at 1 and would lose by distance, so getting
    // the table shows that a hidden holder is not measured at all.
    standAt(1, 9);
    EXPECT_TRUE(Send(CleanTable, Hand(1)));
    EXPECT_EQ(FirstTable()->workerTarget, Hand(1));
    EXPECT_FALSE(Hand(0)->targetTable);
}

TEST_F(Workers, FoodGoesWhereItIsShortAndOnlyWhereItBelongs) {
    Open(saves::AllBuilt(), 0);
    const Ref<PackageTable> packing = Objects().zonePackageTables[0].at(0);
    const Ref<Kiosk> kiosk = Objects().kiosk;
    // Removes a further place that could be chosen, so the answers depend on the three stores in
    // the table below.
    Objects().takeOutTable = {};
    const struct {
        int counter, packing, kiosk;
        Ref<FoodStore> chosen;
    } cases[] = {{5, 0, 0, Till()}, {6, 3, 0, packing}, {6, 6, 5, kiosk}, {49, 6, 6, Till()}, {50, 50, 50, {}}};
    for (const auto& c : cases) {
        Stock(*Till(), c.counter);
        Stock(*packing, c.packing);
        Stock(*kiosk, c.kiosk);
        EXPECT_EQ(Routing::StoreFor(Grill()->ingredientType), c.chosen) << c.counter << " " << c.packing;
    }

    // Being short of food is not enough: the kiosk has no entry for the second kind, so that
    // machine's food must never be sent there.
    EXPECT_NE(Routing::StoreFor(Objects().zoneCoffeeMachines[0].at(1)->ingredientType), kiosk);
    EXPECT_FALSE(kiosk->foodList.ContainsKey(EFoodType::Type2));
    EXPECT_EQ(Routing::WindowFor(packing->itemType), Objects().zoneDriveCarCounters[0].at(0));
    EXPECT_FALSE(Routing::WindowFor(ItemType::TakeOutPackage));
}

TEST_F(Workers, CleanTheRestRoomAndClearTheParkingLotWhenSent) {
    Open(saves::AllBuilt(), 1);
    KeepGuestsAway();
    const Ref<RestRoomTrashBox> box = Objects().restRoom.at(0)->restRoomTrashBox.at(0);
    box->SetGarbageCount(1);
    ASSERT_TRUE(Send(CleanRestRoom));
    // The food is handed over after he has taken the job, because Send would have put it back. He
    // must notice his full hands and give up, with the garbage and the box left as they were.
    Hand()->Catch(Pools().PopFromPool<Item>(Grill()->ingredientType));
    game.RunUntil([] { return Hand()->job != &CleanRestRoom; });
    EXPECT_EQ(box->restRoomGarbageCount, 1) << "not onto food";
    EXPECT_FALSE(box->workerCleanEnter);

    // Sending him again empties his hands, so the same job now goes through and leads on to the
    // bin.
    ASSERT_TRUE(Send(CleanRestRoom));
    game.RunUntil([] { return Hand()->job == &DumpTrash; });
    EXPECT_FALSE(box->restRoomGarbageCount > 0 || box->workerCleanEnter || box->restRoom->cleaningWorker);

    const Ref<Parking> lot = Objects().parking;
    // Waits until at least one place in the lot is flagged, since without one there would be
    // nothing for the job to do.
    game.RunUntil([&] { return std::ranges::count(lot->isEnforcement, true) > 0; }, 200);
    ASSERT_TRUE(Send(EnforcementParking));
    // The lot names its worker from the moment he takes the job, so the field going empty marks
    // the end of the work.
    game.RunUntil([&] { return !lot->cleaningWorker; });
    EXPECT_GT(lot->moneyArea->MoneyCountForData(), 0);
}

TEST_F(Workers, RefillTheDrinkBarWhenSent) {
    Open(saves::AllBuilt().OnStage(1), 1);
    KeepGuestsAway();
    const Ref<SelfDrink> bar = Objects().selfDrink.at(0);
    // Marks the first drink as used up, the condition that the refill has to undo before IsFree
    // can hold again.
    bar->useCount.at(0) = SelfDrink::MAX_USE_COUNT;
    ASSERT_TRUE(Send(RefillSelfDrink));
    game.RunUntil([&] { return !bar->cleaningWorker; });
    EXPECT_TRUE(bar->IsFree(0));
}

TEST_F(Workers, EndATroubleWhenSent) {
    Open(saves::AllBuilt(), 3);
    TroubleManager& troubles = *Singletons::troubleManager();
    // Both rates go to 100 so that the troubles come within the wait. Which kind comes first is
    // left open, and each round handles the one it finds.
    troubles.waitCounterTroubleRate = troubles.tableSleepTroubleRate = 100;
    troubles.AppearTrouble(false);
    for (int ended = 0; ended < 2; ++ended) {
        // The names refer to the manager's own slots, not to copies, so the condition below sees a
        // customer who turns up while it waits.
        const auto& [caller, sleeper] =
            std::tie(troubles.zoneWaitCounterTroubleCustomer[0], troubles.zoneTableSleepTroubleCustomer[0]);
        game.RunUntil([&] { return (caller && caller->isTrouble) || (sleeper && sleeper->isTrouble); }, 900);
        const bool isCall = caller && caller->isTrouble;
        // Copied out of the slot before the job starts, so that the customer can still be checked
        // if the slot is emptied or filled anew. If both troubles are on, the caller is taken
        // first.
        const Ref<Customer> customer = isCall ? caller : sleeper;
        const int money = game.Money();
        ASSERT_TRUE(Send(isCall ? ResolveCallCustomer : ResolveSleepCustomer));
        game.RunUntil([] { return Hand()->IsIn(Idle); }, 40);
        EXPECT_FALSE(customer->isTrouble || customer->troubleCheckWorker);
        EXPECT_GT(game.Money(), money);
    }
}

TEST_F(Workers, TakeFoodToAPhoneOrderTheyAreGiven) {
    Open(saves::AllBuilt(), 1);
    Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, true);
    PhoneOrders().Open(false);
    game.RunUntil([] { return PhoneOrders().IsExistPhoneOrderAllStage(); }, 120);
    const Ref<PhoneOrderCustomer> courier = PhoneOrders().customer;
    // Does by hand what Send does, since the two burgers have to be caught after the hands are
    // emptied and before the job is checked.
    Hand()->PushItems();
    Hand()->ChangeState(Idle);
    for (int i = 0; i < 2; ++i) Hand()->Catch(Pools().PopFromPool<Item>(Grill()->ingredientType));
    // The job serves the customer already named here, so this must be set before Check.
    Hand()->targetDeliveryCustomer = courier;

    ASSERT_TRUE(DeliveryCustomerSell.Check(*Hand()));
    game.RunUntil([] { return Hand()->IsIn(Idle); });
    EXPECT_EQ(courier->GetHoldItemCount(BURGER), 2);
    EXPECT_FALSE(courier->phoneOrderCheckWorker || courier->phoneOrder->isWorkerSellEnter);
}

// Starts with no workers and no new guests, so garbage that a test puts on a table can be taken by
// nobody but the robot.
class Robot : public Workers {
protected:
    void SetUp() override {
        Open(saves::AllBuilt(), 0);
        KeepGuestsAway();
        Hud().Cleaning().OpenCleanerButton(false);
        robot = Game().curStage->cleaner.at(0);
    }

    // Compares addresses: each state is one shared object, so the same address means the same
    // state.
    bool IsIn(const State<Cleaner>& state) const { return robot->thisStateMachine.GetCurrentState() == &state; }

    Ref<Cleaner> robot;
};

TEST_F(Robot, ClearsTablesWhileChargedAndReturnsToItsPad) {
    const Ref<Table> second = Objects().zoneTables[0].at(1);
    FirstTable()->SetGarbageCount(3);
    second->SetGarbageCount(1);
    // Two dirty tables and five seconds give it every reason to start; without a charge it must
    // stay where it is.
    game.RunFor(5);
    EXPECT_TRUE(IsIn(Cleaner_State::Wait));
    EXPECT_EQ(robot->thisMeshFilter->mesh, robot->cleanerMeshes[1]);

    game.StandOn(robot->cleanerArea);
    game.RunUntil([&] { return game.CanTap("CLEANER/Close"); }, 3);
    Hud().Cleaning().CleanerChargeADReward();
    game.RunUntil([&] { return !FirstTable()->garbage && !second->garbage; });
    // The garbage it carries shows on the robot after both tables are cleared, and has to be gone
    // again once it is back on its pad.
    EXPECT_TRUE(robot->garbage->ActiveSelf());
    EXPECT_GT(robot->cleanerArea->chargeBalloonGauge->LocalScale().y, 0.55f);

    game.RunUntil([&] { return IsIn(Cleaner_State::Wait); });
    game.RunFor(1);
    EXPECT_LT(Distance(robot->transform->Position(), robot->cleanerArea->transform->Position()), 0.2f);
    EXPECT_FALSE(robot->garbage->ActiveSelf() || FirstTable()->workerCleanEnter || FirstTable()->cleanerTarget);
}

// A chef who walks on through a visit steps onto the robot's pad as the camera flies back to him: once it is back, the
// pad opens its screen, as it does for one who steps onto it with the camera home.
TEST_F(Robot, ItsPadSteppedOntoAsAVisitComesBackOpensOnceItIsBack) {
    const Vec3 pad = robot->cleanerArea->transform->Position();
    game.WalkTo(pad + Vec3(-2.5f, 0, 0));
    const Ref<Transform> faraway = GameObject::Create("Visited")->transform;
    // The visited place is 40 units off, so the camera is plainly away from the chef while he
    // covers the 2.5 units to the pad.
    faraway->SetPosition(pad + Vec3(40, 0, 0));
    GameCamera().Focus(faraway, {.focusTime = 3, .backTime = 2});
    ASSERT_TRUE(game.Eventually([] { return GameCamera().IsAway(); }, 2));
    game.SteerUntil(pad, [&] { return Distance(WithY(CurPlayer().transform->Position(), 0), WithY(pad, 0)) < 0.3f; });
    // Guards the order of events that the test is about: had the camera come home first, this
    // would be an ordinary step onto the pad.
    ASSERT_TRUE(GameCamera().IsAway()) << "the camera was back before he stepped onto the pad";
    game.RunUntil([] { return !GameCamera().IsAway(); }, 5);
    EXPECT_TRUE(game.Eventually([&] { return game.CanTap("CLEANER/Close"); }, 3))
        << "stepped onto as the camera came back, the pad opened nothing";
}

// The screen that its pad opens as he stops on it answers his step: a drag or a key that he begins on it next, on his
// way elsewhere, walks him on, and it goes as he steps off. It took the drag.
TEST_F(Robot, ItsPadsScreenLetsTheNextWalkThrough) {
    const Vec3 away = Game().curStage->firstPosition;
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "a key" : "a drag");
        game.StandOn(robot->cleanerArea);
        ASSERT_TRUE(game.Eventually([&] { return game.CanTap("CLEANER/Close"); }, 3));
        game.RunFor(0.5f);
        const Vec3 from = CurPlayer().transform->Position();
        const Camera& camera = *GameCamera().camera;
        // The direction on the screen from the chef to the stage's starting place, so that drag
        // and key lead him off the pad over ground he can walk, whichever way the camera looks.
        const Vec2 way = glm::normalize(Vec2(camera.WorldToScreenPoint(away)) - Vec2(camera.WorldToScreenPoint(from)));
        if (byKey) {
            // Takes the key for the longer part of the direction, with y growing upwards: (0.8,
            // -0.6) gives D and (-0.3, -0.95) gives S.
            const Key key =
                std::abs(way.x) > std::abs(way.y) ? (way.x > 0 ? Key::D : Key::A) : (way.y > 0 ? Key::W : Key::S);
            game.HoldKey(key, 1);
        } else {
            // A point low on the right, at about (518, 179) on a screen of 720 by 1280, from which
            // the drag runs 120 pixels.
            const Vec2 thumb = Screen::Size() * Vec2(0.72f, 0.14f);
            game.Drag(thumb, thumb + way * 120.f, 1);
        }
        game.RunFor(0.5f);
        EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 1.5f) << "its screen took the walk";
        EXPECT_FALSE(Hud().Popups().IsActiveType(EPopupView::CLEANER)) << "it stayed as he walked on";
    }
}

TEST_F(Robot, LeavesItsTableToTheWorkersWhenItRunsDown) {
    FirstTable()->SetGarbageCount(3);
    // A charge this small runs out before the table is done, which leaves the robot with a claim
    // that it can no longer carry out.
    Hud().Cleaning().CleanerChargeReward(1.5f);
    game.RunUntil([] { return static_cast<bool>(FirstTable()->cleanerTarget); });
    game.RunUntil([&] { return IsIn(Cleaner_State::Wait); });
    game.RunFor(1);

    EXPECT_TRUE(FirstTable()->garbage);
    // The garbage is still there, so a claim left behind would keep workers off a table that
    // nobody cleans.
    EXPECT_FALSE(FirstTable()->cleanerTarget);
    EXPECT_EQ(robot->cleanerArea->chargeBalloonGaugeRenderer->color.g, CleanerArea::NEED_CHARGE_COLOR.g);
}

TEST_F(Robot, ItsButtonCountsDownOnlyWhileItIsCharged) {
    const Ref<TextLabel> countdown = Hud().Cleaning().button->timeText;
    EXPECT_FALSE(countdown->gameObject->ActiveInHierarchy());
    // The text's parent is checked as well, because hiding the text alone would leave an empty
    // plate on the button.
    EXPECT_FALSE(countdown->transform->Parent()->gameObject->ActiveInHierarchy()) << "its plate shows empty";

    Hud().Cleaning().CleanerChargeReward(90);
    game.RunFor(1.5f);
    EXPECT_TRUE(countdown->gameObject->ActiveInHierarchy());
    // After 1.5 seconds of a charge of 90 there is time left, so a zero here would mean that the
    // text was shown but not filled in.
    EXPECT_NE(countdown->Text(), "00m 00s");
}

// The battery that floats over the robot's pad keeps off the stations' marks beyond it, on every stage: on some it lay
// over the lower half of the bin's mark beside the robot's corner.
class TheRobotsBattery : public Workers, public testing::WithParamInterface<int> {};

TEST_P(TheRobotsBattery, LiesOverNoStationsMark) {
    Open(saves::AllBuilt().OnStage(GetParam()), 0);
    KeepGuestsAway();
    Hud().Cleaning().OpenCleanerButton(false);
    Hud().Cleaning().CleanerChargeReward();
    const Ref<CleanerArea> pad = Game().curStage->cleaner.at(0)->cleanerArea;
    // Beside the pad, as a player who comes to charge the robot stands, once the camera's visit to it is over.
    AwaitCalm();
    // With the agent on, navigation could move him from the place he is put at, and the camera
    // that follows him would show another view.
    CurPlayer().thisAgent->SetEnabled(false);
    CurPlayer().transform->SetPosition(pad->transform->Position() + Vec3(-1.5f, 0, -1));
    game.RunFor(2);
    const Camera& camera = *GameCamera().camera;
    // With the pad off the screen, the battery could overlap nothing in view and the test would
    // pass without testing.
    ASSERT_TRUE(
        Rect::FromMinMax({0, 0}, Screen::Size()).Contains(camera.WorldToScreenPoint(pad->transform->Position())));
    // Gathers the corners of every picture under the pad into one box on the screen, so the
    // battery is judged by its full outline.
    HudClearance::ScreenBox box;
    for (const Ref<SpriteRenderer>& picture : pad->GetComponentsInChildren<SpriteRenderer>()) {
        // Half the size on either side of the picture's own middle: one of 2 by 1 runs from (-1,
        // -0.5) to (1, 0.5) before its transform scales and turns it.
        const Vec3 half(picture->size / 2.f, 0);
        box.AddCorners(camera, -half, half, picture->transform->LocalToWorld());
    }
    ASSERT_FALSE(box.IsEmpty());
    const Rect battery = Rect::FromMinMax(box.low, box.high);
    for (const Rect& spot : MarkOnTheFloor::StationSpotsOnScreen(camera))
        EXPECT_FALSE(battery.Overlaps(spot)) << "over a mark at (" << spot.Center().x << ", " << spot.Center().y << ")";
}

// Runs the check on stages 0 to 9, the end of the range being left out, and names each run after
// its stage.
INSTANTIATE_TEST_SUITE_P(EveryStage, TheRobotsBattery, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("Stage{}", info.param); });

}  // namespace
