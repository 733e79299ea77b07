#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// A member's place in a Roster.
struct RosterSlot {
    static constexpr size_t NONE = std::numeric_limits<size_t>::max();
    size_t index = NONE;
};

template <class T, class Kept>
struct RosterEntry {
    T* member;
    RosterSlot* slot;
    uint64_t arrival;  // Rises with each joining, to settle ties in a sort.
    // What a walk over the roster reads of each member, kept beside it so that the walk need not follow the pointer.
    Kept kept;
};

template <class T>
struct RosterEntry<T, void> {
    T* member;
    RosterSlot* slot;
    uint64_t arrival;
};

// The enabled components of one kind, in no order: PerRun<Roster<T>>(). Each joins in OnEnable and leaves in OnDisable,
// in constant time.
template <class T, class Kept = void>
class Roster {
public:
    using Entry = RosterEntry<T, Kept>;

    template <class... Kepts>
    void Join(T& member, RosterSlot& slot, Kepts&&... kept) {
        if (slot.index != RosterSlot::NONE) return;
        slot.index = _entries.size();
        _entries.push_back({&member, &slot, _arrivals++, std::forward<Kepts>(kept)...});
    }

    void Leave(RosterSlot& slot) {
        if (slot.index == RosterSlot::NONE) return;
        _entries[slot.index] = _entries.back();
        _entries[slot.index].slot->index = slot.index;
        _entries.pop_back();
        slot.index = RosterSlot::NONE;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    // For the owner of what is kept, to bring it up to date.
    std::vector<Entry>& KeptEntries() { return _entries; }

private:
    std::vector<Entry> _entries;
    uint64_t _arrivals = 0;
};
