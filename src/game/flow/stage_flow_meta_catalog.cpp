/*
 * Looks up a stage's flow lengths by its template path, and gives nothing if the catalog or entry
 * is missing.
 */
#include "game/flow/stage_flow_meta_catalog.h"

#include "engine/scene/resources.h"

std::optional<std::vector<int>> StageFlowMetaCatalog::TryGetFlowLengths(std::string_view path) {
    if (const auto catalog = Resources::Load<StageFlowMetaCatalog>(RESOURCE_PATH))
        for (const Entry& entry : catalog->entries)
            if (entry.path == path) return entry.flowLengths;
    return std::nullopt;
}
