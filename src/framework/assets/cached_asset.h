/*
 * Loads an asset on first request and hands out the same shared pointer afterwards. Get does the
 * work; Caching calls it ahead of need and drops the result. The cache shares ownership, so a
 * removed asset lives on while a caller still holds it.
 */
#pragma once

#include <map>

#include "engine/scene/resources.h"

// Holds on to assets of one type that were loaded by path. Misses are logged and tried again next time.
template <class T>
class CachedAsset {
public:
    std::string PathBase;

    explicit CachedAsset(std::string pathBase = {}) : PathBase(std::move(pathBase)) {}

    bool IsCached(const std::string& path) const { return _assets.contains(path); }

    std::shared_ptr<T> Get(const std::string& path) {
        if (path.empty()) {
            Log::Error("Get : 가 Empty 입니다.");
            return nullptr;
        }
        if (IsCached(path)) return _assets[path];
        // The cache key is the short path, so entries loaded before a change of PathBase stay in
        // use. An absolute path replaces PathBase in this join.
        const std::string fullPath = std::filesystem::path(PathBase) / path;
        if (std::shared_ptr<T> asset = Resources::Load<T>(fullPath)) return _assets[path] = asset;
        Log::Error("Get : " + fullPath + "는 존재하지 않는 Asset 입니다.");
        return nullptr;
    }

    void Caching(const std::string& path) { Get(path); }
    void Caching(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) Get(path);
    }

    bool Remove(const std::string& path) {
        if (path.empty()) Log::Warning("Remove : path가 Empty 입니다.");
        return _assets.erase(path) > 0;
    }
    void Clear() { _assets.clear(); }

private:
    std::map<std::string, std::shared_ptr<T>> _assets;
};
