#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// A member's place in a Roster.
struct RosterSlot {
    static constexpr size_t NONE = std::numeric_limits<size_t>::max();
    size_t index = NONE;
};

// The enabled components of one kind, in no order: PerRun<Roster<T>>(). Each joins in OnEnable and leaves in OnDisable,
// in constant time.
template <class T>
class Roster {
public:
    struct Entry {
        T* member;
        RosterSlot* slot;
        uint64_t arrival;  // Rises with each joining, to settle ties in a sort.
    };

    void Join(T& member, RosterSlot& slot) {
        if (slot.index != RosterSlot::NONE) return;
        slot.index = _entries.size();
        _entries.push_back({&member, &slot, _arrivals++});
    }

    void Leave(RosterSlot& slot) {
        if (slot.index == RosterSlot::NONE) return;
        _entries[slot.index] = _entries.back();
        _entries[slot.index].slot->index = slot.index;
        _entries.pop_back();
        slot.index = RosterSlot::NONE;
    }

    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    uint64_t _arrivals = 0;
};
