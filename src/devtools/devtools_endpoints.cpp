#include "devtools/devtools_endpoints.h"

#include "engine/core/runtime.h"
#include "engine/scene/resources.h"

namespace {

struct Loaded {
    std::shared_ptr<DevtoolsEndpoints> instance = Resources::Load<DevtoolsEndpoints>(DevtoolsEndpoints::RESOURCE_PATH);
};

}  // namespace

const DevtoolsEndpoints& DevtoolsEndpoints::Current() {
    static const DevtoolsEndpoints NONE;
    const auto& instance = PerRun<Loaded>().instance;
    return instance ? *instance : NONE;
}
