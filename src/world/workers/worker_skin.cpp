#include "world/workers/worker_skin.h"

#include "engine/core/log.h"

void WorkerSkin::ChangeSkinLevel(int) { NotBuiltYet("WorkerSkin::ChangeSkinLevel"); }
