/*
 * Fills a cache of templates by type and id. AddResourcePathes has to give a type its path format
 * before GetPrefab can load that type; what is found is kept until ClearAllPrefabs.
 */
#include "framework/assets/prefab_loader.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"

PrefabLoader& PrefabLoader::Instance() { return PerRun<PrefabLoader>(); }

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    if (types.empty() || types.size() != pathFormats.size()) {
        return Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
    }
    // A type given again takes the new format, but templates already cached for it stay.
    for (size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

Template PrefabLoader::GetPrefab(const std::type_info& type, int id) {
    std::map<int, Template>& loaded = _resourceSetSet[type];
    if (loaded.contains(id)) return loaded[id];

    if (!_resourcePathSet.contains(type)) {
        Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
                   TypeName(type));
        return {};
    }
    // A format of "Units/{0}" and the id 7 give the path "Units/7".
    const Template found = Format(_resourcePathSet[type], id);
    // Only a hit is stored, so a miss is tried again at the next call.
    if (found) return loaded[id] = found;
    Log::Error("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + TypeName(type) +
               ",  path: " + found.Path());
    return {};
}
