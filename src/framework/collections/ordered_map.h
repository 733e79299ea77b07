#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that keeps the order of insertion: the one to use for a map that is walked or saved. A small map looks its keys
// up in turn; a large one, as a file that was read may make it, keeps an index besides, so that filling it stays
// linear. Removing moves the entries.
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
        if constexpr (HASHABLE) {
            if (!_index.empty()) {
                const auto found = _index.find(key);
                return found == _index.end() ? nullptr : &_entries[found->second].second;
            }
        }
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
        return found ? *found : Append(key, TValue{});
    }
    // Throws when the key is present.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw std::invalid_argument("the key is already in the map");
        Append(key, std::move(value));
    }
    bool Remove(const TKey& key) {
        if (std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) == 0) return false;
        Reindex();
        return true;
    }
    void Clear() {
        _entries.clear();
        if constexpr (HASHABLE) _index.clear();
    }

    std::vector<TKey> Keys() const { return Column(&Entry::first); }
    std::vector<TValue> Values() const { return Column(&Entry::second); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr bool HASHABLE = requires(const TKey& key) {
        { std::hash<TKey>{}(key) } -> std::convertible_to<size_t>;
    };
    // Below this many entries a walk through them is quicker than hashing.
    static constexpr size_t INDEXED_FROM = 32;
    using Index = std::conditional_t<HASHABLE, std::unordered_map<TKey, size_t>, std::tuple<>>;

    TValue& Append(const TKey& key, TValue value) {
        Entry& entry = _entries.emplace_back(key, std::move(value));
        if constexpr (HASHABLE) {
            if (!_index.empty())
                _index.emplace(key, _entries.size() - 1);
            else if (_entries.size() >= INDEXED_FROM)
                Reindex();
        }
        return entry.second;
    }
    void Reindex() {
        if constexpr (HASHABLE) {
            _index.clear();
            if (_entries.size() < INDEXED_FROM) return;
            _index.reserve(_entries.size());
            for (size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
        }
    }

    template <class Field>
    std::vector<Field> Column(Field Entry::* field) const {
        std::vector<Field> column;
        for (const Entry& entry : _entries) column.push_back(entry.*field);
        return column;
    }

    std::vector<Entry> _entries;
    Index _index;
};
