/*
 * Looks the endpoints up by resource path on every call.
 */
#include "devtools/devtools_endpoints.h"

#include "engine/scene/resources.h"

const DevtoolsEndpoints& DevtoolsEndpoints::Current() {
    return Resources::LoadOrDefault<DevtoolsEndpoints>(RESOURCE_PATH);
}
