#pragma once

#include <strings.h>

#include <map>
#include <memory>

#include "engine/scene/component.h"

// The part of an asset group that does not depend on the type of its assets.
class AssetGroupEditBase : public Component {
public:
    // Empties the group, so that it can be filled anew.
    virtual void OnEdit() = 0;

    void Destroy() { ::Destroy(Ref<Component>(this)); }
    void DestroyObject() { ::Destroy(gameObject); }

    // Also asks for the assets that nothing uses any more to be freed.
    void OnDestroy() override;
};

// A list of named assets that a template fills, with lookup by index and by name. An entry may lack its asset.
template <class T>
class AssetGroupBase : public AssetGroupEditBase {
public:
    using Pointer = std::shared_ptr<T>;

    void Add(std::string name, Pointer asset) {
        _names.push_back(std::move(name));
        _assets.push_back(std::move(asset));
    }

    const std::vector<Pointer>& Asset() const { return _assets; }
    int Count() const { return static_cast<int>(_assets.size()); }
    const Pointer& operator[](int index) const { return _assets.at(index); }
    auto begin() const { return _assets.begin(); }
    auto end() const { return _assets.end(); }

    bool TryGet(int index, Pointer& asset) const {
        asset = index >= 0 && index < Count() ? _assets[index] : nullptr;
        return asset != nullptr;
    }

    // The first of that name.
    Pointer Find(const std::string& name, bool ignoreCase) const {
        for (size_t i = 0; i < _assets.size(); ++i) {
            if (_assets[i] && (ignoreCase ? strcasecmp(_names[i].c_str(), name.c_str()) == 0 : _names[i] == name))
                return _assets[i];
        }
        return nullptr;
    }

    std::map<std::string, Pointer> ToDictionary() const {
        std::map<std::string, Pointer> byName;
        for (size_t i = 0; i < _assets.size(); ++i) {
            if (_assets[i]) byName[_names[i]] = _assets[i];
        }
        return byName;
    }

    void OnEdit() override {
        _names.clear();
        _assets.clear();
    }

    void OnDestroy() override {
        for (Pointer& asset : _assets) Unload(asset);
        OnEdit();
        AssetGroupEditBase::OnDestroy();
    }

protected:
    virtual void Unload(Pointer& asset) { asset.reset(); }

private:
    std::vector<std::string> _names;
    std::vector<Pointer> _assets;
};
