#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that keeps the order of insertion: the one to use for a map that is walked or saved. Lookups are linear,
// and adding or removing moves the entries.
template <class TKey, class TValue>
class OrderedMap {
public:
    using Entry = std::pair<TKey, TValue>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    // Null when the key is absent.
    const TValue* Find(const TKey& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        const TValue* found = Find(key);
        value = found ? *found : TValue{};
        return found != nullptr;
    }
    // Throws when the key is absent.
    const TValue& At(const TKey& key) const {
        if (const TValue* found = Find(key)) return *found;
        throw std::out_of_range("the key is not in the map");
    }
    TValue& At(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).At(key)); }
    // Adds the key when it is absent.
    TValue& operator[](const TKey& key) {
        TValue* found = Find(key);
        return found ? *found : _entries.emplace_back(key, TValue{}).second;
    }
    // Throws when the key is present.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("the key is already in the map");
        _entries.emplace_back(key, std::move(value));
    }
    bool Remove(const TKey& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    std::vector<TKey> Keys() const { return Column(&Entry::first); }
    std::vector<TValue> Values() const { return Column(&Entry::second); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    template <class Field>
    std::vector<Field> Column(Field Entry::* field) const {
        std::vector<Field> column;
        for (const Entry& entry : _entries) column.push_back(entry.*field);
        return column;
    }

    std::vector<Entry> _entries;
};
