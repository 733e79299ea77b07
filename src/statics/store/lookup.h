#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "framework/collections/ordered_map.h"
#include "statics/store/data.h"

// Declares `static Type& Name()`: a container that a row class fills as its table is parsed, and that lasts for the
// run. Everyone else only reads it.
#define LOOKUP(Name, ...)               \
    static __VA_ARGS__& Name() {        \
        struct Shared : __VA_ARGS__ {}; \
        return PerRun<Shared>();        \
    }                                   \
    static_assert(true)

namespace Statics {

// Keeps a list of rows in rising order of one column; equal ones stay in table order.
template <class Row>
void InsertByOrder(std::vector<const Row*>& rows, const Row* row, int Row::* column) {
    auto place = rows.end();
    while (place != rows.begin() && place[-1]->*column > row->*column) --place;
    rows.insert(place, row);
}

// A number that names no member gives member 0.
template <NamedEnum E>
E DefinedOrZero(int number) {
    return IsDefined(static_cast<E>(number)) ? static_cast<E>(number) : E{};
}

}  // namespace Statics
