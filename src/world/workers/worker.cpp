#include "world/workers/worker.h"

#include "engine/core/log.h"

void Worker::Clear() { NotBuiltYet("Worker::Clear"); }
