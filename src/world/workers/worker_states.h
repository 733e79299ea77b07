// Every state of a worker. A job is the state in which its work is done; its `walk` is the state that leads there.
#pragma once

#include "framework/states/state_machine.h"

class Job;
class Worker;

namespace Worker_State {

// Holds no job, and looks for the next.
extern const State<Worker>& Idle;
// These choose where the carried stack goes.
extern const State<Worker>&DeliveryCoffee, &DeliveryPackages, &DeliveryToTrashBox;

extern const Job &PickupIngredients, &PickupPackages;
// The first serves the counter, the kiosk, and the packaging and take-out tables.
extern const Job &FoodStorage, &DriveCarCounterStorage;
extern const Job &CleanTable, &DumpTrash;
extern const Job &CounterSell, &DriveCarCounterSell, &PackageTablePackaging;

// Workers know how to do these, but an idle one leaves them to the player.
extern const Job &ResolveCallCustomer, &ResolveSleepCustomer;
extern const Job &DeliveryCustomerSell, &TableCustomerSell;
extern const Job &CleanRestRoom, &RefillSelfDrink, &EnforcementParking;

}  // namespace Worker_State
