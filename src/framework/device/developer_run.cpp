#include "framework/device/developer_run.h"

#include "engine/core/runtime.h"

namespace {

struct Switch {
    bool on = false;
};

}  // namespace

bool DeveloperRun::IsOn() { return Runtime::Exists() && PerRun<Switch>().on; }

void DeveloperRun::Set(bool on) { PerRun<Switch>().on = on; }
