#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/resources.h"

// Finds templates by component type and numeric id, through a path format for each type.
class PrefabLoader {
public:
    static PrefabLoader& Instance();

    // "{0}" in a format stands for the id.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    // Logs an error and gives an empty template when there is none.
    template <class T>
    Template GetPrefab(int id) {
        return GetPrefab(typeid(T), id);
    }

    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    Template GetPrefab(const std::type_info& type, int id);

    std::map<std::type_index, std::map<int, Template>> _resourceSetSet;
    std::map<std::type_index, std::string> _resourcePathSet;
};
