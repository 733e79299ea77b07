#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

// Where a member stands: what a walk over many reads of each before it needs the member itself.
struct KeptPlace {
    const Transform* transform;
    int layer;
};

// A roster of components that keeps each one's transform and layer beside it, so that a walk over them all reads one
// run of memory: PerRun<PlacedRoster<T>>().
template <class T>
class PlacedRoster : public Roster<T, KeptPlace> {
public:
    using Entry = typename Roster<T, KeptPlace>::Entry;

    void Join(T& member, RosterSlot& slot) {
        Roster<T, KeptPlace>::Join(member, slot, KeptPlace{member.transform.Get(), member.gameObject->Layer()});
    }

    // With each layer as its object's is now.
    const std::vector<Entry>& Entries() {
        if (_layersReadAt != GameObject::LayerChanges()) {
            _layersReadAt = GameObject::LayerChanges();
            for (Entry& entry : this->KeptEntries()) entry.kept.layer = entry.member->gameObject->Layer();
        }
        return this->KeptEntries();
    }

private:
    // Of GameObject::LayerChanges, when the layers were last read.
    uint64_t _layersReadAt = 0;
};

// Asks for each cache line of the object to be loaded, for a walk to ask ahead of where it reads.
template <class T>
void Prefetch(const T* object) {
    constexpr size_t LINE = 64;
    for (size_t at = 0; at < sizeof(T); at += LINE) __builtin_prefetch(reinterpret_cast<const char*>(object) + at);
}
