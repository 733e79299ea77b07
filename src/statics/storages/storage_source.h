#pragma once

#include <unordered_map>
#include <vector>

// One entry of a storage: an asset and the id that it is asked for by.
template <class Asset, class Id>
struct StorageSource {
    Asset file;
    Id id;
};

// A list of entries, which content fills and which is indexed when first asked. Of a repeated id the first counts.
template <class Asset, class Id>
class StorageList {
public:
    void Add(Id id, Asset asset) { _sources.push_back({std::move(asset), id}); }
    const std::vector<StorageSource<Asset, Id>>& Sources() const { return _sources; }

    Asset Find(Id id, Asset missing = {}) const {
        if (_lookup.empty()) {
            for (const auto& source : _sources) _lookup.emplace(source.id, source.file);
        }
        const auto found = _lookup.find(id);
        return found == _lookup.end() ? missing : found->second;
    }

private:
    std::vector<StorageSource<Asset, Id>> _sources;
    mutable std::unordered_map<Id, Asset> _lookup;
};
