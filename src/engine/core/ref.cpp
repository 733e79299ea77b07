#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace {

// An allocator rather than state: it outlives every run, so a Ref kept from an earlier run is simply false.
struct Cells {
    std::deque<uint64_t> all;
    std::vector<uint64_t*> free;
    uint64_t lastSerial = 0;
};

Cells& TheCells() {
    static Cells& cells = *new Cells;
    return cells;
}

}  // namespace

Object::Object() {
    Cells& cells = TheCells();
    if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back());
    uint64_t* cell = cells.free.back();
    cells.free.pop_back();
    *cell = ++cells.lastSerial;
    _life = {cell, *cell};
}

Object::~Object() { Expire(); }

void Object::Expire() {
    if (!_life.IsAlive()) return;
    auto* cell = const_cast<uint64_t*>(_life.cell);
    *cell = 0;
    TheCells().free.push_back(cell);
}

void ThrowDeadRef(bool wasSet) {
    throw std::logic_error(wasSet ? "use of a destroyed object" : "use of an empty reference");
}
