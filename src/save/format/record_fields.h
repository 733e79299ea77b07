// The stored form of InstanceSaveData, as one table. The document and the older per-key format are both read from it.
#pragma once

#include <span>
#include <variant>

#include "save/instance_save_data.h"

namespace SaveFormat {

using Record = InstanceSaveData;

// How a field departs from the usual form of its type.
struct Quirks {
    // Item counts are joined by this.
    char separator = ',';
    // Written in place of an empty text.
    std::string_view whenEmpty = {};
    // Up to three foods share one key, as an array for each zone. This is the field's place in it.
    int element = -1;
    // Older documents lack the key, which then reads as no entries and not as one neutral entry.
    bool isOptional = false;
    bool foldsOnWrite = true;
};

// `key` is the member of the stage's entry in the document. `suffix` ends the older preference key, "Stage_3" or
// "Stage_3_Zone_1" being its start, and is empty when the older format lacked the field.
template <class T>
struct Single {
    std::string_view key, suffix;
    T Record::* value;
    Quirks quirks = {};
};

// `older` is the field from before there were zones, if any.
template <class T>
struct Zoned {
    std::string_view key, suffix;
    Record::PerZone<T> Record::* values;
    T Record::* older = nullptr;
    Quirks quirks = {};
};

using Field = std::variant<Single<int>, Single<float>, Single<bool>, Single<std::string>, Single<Record::Ints>,
                           Single<Record::ItemCounts>, Single<Record::CostList>, Single<std::vector<ItemType>>,
                           Single<OrderedMap<Zone, bool>>, Zoned<int>, Zoned<Record::Ints>, Zoned<Record::TypeLists>,
                           Zoned<Record::MachineGrades>, Zoned<Record::MachineTypes>, Zoned<Record::CostList>,
                           Zoned<std::vector<GarbageType>>, Zoned<std::vector<std::string>>>;

// In writing order.
std::span<const Field> Fields();

template <class Visitor>
void ForEachField(Visitor&& visit) {
    for (const Field& field : Fields()) std::visit(visit, field);
}

// Calls `visit(field)` for the fields that have an older, stage-wide form.
template <class Visitor>
void ForEachFoldedField(Visitor&& visit) {
    ForEachField([&](const auto& field) {
        if constexpr (requires { field.older; }) {
            if (field.older) visit(field);
        }
    });
}

}  // namespace SaveFormat
