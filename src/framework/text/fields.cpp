#include "framework/text/fields.h"

#include <algorithm>
#include <cstring>

#include "engine/core/format.h"

FieldSet::FieldSet(const void* object, std::string_view names, std::initializer_list<Sample> samples) {
    for (const Sample& sample : samples) {
        const size_t comma = std::min(names.find(','), names.size());
        const size_t offset = static_cast<const char*>(sample.address) - static_cast<const char*>(object);
        _fields.push_back({Trimmed(names.substr(0, comma)), sample.kind, offset, sample.members});
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
}

// Runs for every cell of every table, so it is written to be quick without the optimiser too.
const Field* FieldSet::Find(std::string_view name) const {
    const size_t size = name.size();
    for (const Field *field = _fields.data(), *end = field + _fields.size(); field != end; ++field)
        if (field->name.size() == size && std::memcmp(field->name.data(), name.data(), size) == 0) return field;
    return nullptr;
}
