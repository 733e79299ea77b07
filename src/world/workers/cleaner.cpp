#include "world/workers/cleaner.h"

void Cleaner::Charge() { NotBuiltYet("Cleaner::Charge"); }
