#include "devtools/tester/dev_tester_manager.h"

#include "engine/core/log.h"

void DevTesterManager::Init(Callback<> done) {
    NotBuiltYet("DevTesterManager::Init");
    done();
}
