#pragma once

#include <set>

#include "engine/core/format.h"
#include "framework/collections/ordered_map.h"
#include "framework/log/debug_logger.h"

// A map with a stored form of two parallel lists, which only the two conversions bring into step with it.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    OrderedMap<TKey, TValue> ToDictionary() const { return *this; }
    void Clear() { *this = {}; }

    void OnBeforeSerialize() {
        keys = this->Keys();
        values = this->Values();
    }

    // Of a key that stands twice, the later value holds.
    void OnAfterDeserialize() {
        OrderedMap<TKey, TValue>::Clear();
        if (keys.size() != values.size())
            return DebugLogger::LogError(Format(
                "[SerializableDictionary] Deserialize Mismatch: keys({0}) != values({1})", keys.size(), values.size()));
        for (size_t i = 0; i < keys.size(); ++i) (*this)[keys[i]] = values[i];
    }
};

// A set with a stored form of one list.
template <class T>
class SerializableHashSet : public std::set<T> {
public:
    std::vector<T> values;

    const std::vector<T>& SerializedValues() const { return values; }
    void OnBeforeSerialize() { values.assign(this->begin(), this->end()); }
    void OnAfterDeserialize() {
        this->clear();
        this->insert(values.begin(), values.end());
    }
};
