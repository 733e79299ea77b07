#include "features/boosts/ad_object_scheduler.h"

AdObjectScheduler& GameManager::AdObjects() { return Own(_adObjects); }

void AdObjectScheduler::CheckCallCapacityADObject() { NotBuiltYet("AdObjectScheduler::CheckCallCapacityADObject"); }
