#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The members of a JSON object, in the order of insertion. A large object keeps an index of its keys besides, so that
// reading a file of many keys takes time in proportion to its size; a small one looks its keys up in turn. This is the
// interface that the JSON library asks of an object's map, and no more.
template <class Key, class T, class /*unused comparator*/ = void,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObject : public std::vector<std::pair<const Key, T>, Allocator> {
    using Base = std::vector<std::pair<const Key, T>, Allocator>;

public:
    using key_type = Key;
    using mapped_type = T;
    using key_compare = std::equal_to<>;
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::size_type;
    using typename Base::value_type;

    JsonObject() = default;
    explicit JsonObject(const Allocator& allocator) : Base(allocator) {}
    template <class It>
    JsonObject(It first, It last, const Allocator& allocator = Allocator()) : Base(allocator) {
        insert(first, last);
    }
    JsonObject(std::initializer_list<value_type> members, const Allocator& allocator = Allocator()) : Base(allocator) {
        insert(members.begin(), members.end());
    }

    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        if (const iterator found = find(key); found != this->end()) return {found, false};
        Base::emplace_back(std::forward<K>(key), std::forward<V>(value));
        Indexed();
        return {std::prev(this->end()), true};
    }
    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T()).first->second;
    }
    template <class K>
    T& at(const K& key) {
        const iterator found = find(key);
        if (found == this->end()) throw std::out_of_range("key not found");
        return found->second;
    }
    template <class K>
    const T& at(const K& key) const {
        const const_iterator found = find(key);
        if (found == this->end()) throw std::out_of_range("key not found");
        return found->second;
    }

    template <class K>
    size_type erase(const K& key) {
        const iterator found = find(key);
        if (found == this->end()) return 0;
        erase(found);
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last) {
        // The keys are constant, so the members after the gap are rebuilt in place one by one.
        const auto at = std::distance(this->begin(), first), count = std::distance(first, last);
        if (count == 0) return first;
        std::vector<std::pair<Key, T>> rest;
        rest.reserve(std::distance(last, this->end()));
        for (auto member = last; member != this->end(); ++member)
            rest.emplace_back(std::move(const_cast<Key&>(member->first)), std::move(member->second));
        while (static_cast<std::ptrdiff_t>(this->size()) > at) Base::pop_back();
        for (auto& [key, value] : rest) Base::emplace_back(std::move(key), std::move(value));
        _index.clear();
        _indexed = 0;
        Indexed();
        return this->begin() + at;
    }
    void clear() noexcept {
        Base::clear();
        _index.clear();
        _indexed = 0;
    }

    template <class K>
    size_type count(const K& key) const {
        return find(key) == this->end() ? 0 : 1;
    }
    template <class K>
    bool contains(const K& key) const {
        return find(key) != this->end();
    }
    template <class K>
    iterator find(const K& key) {
        Indexed();
        return this->begin() + (std::as_const(*this).find(key) - this->cbegin());
    }
    template <class K>
    const_iterator find(const K& key) const {
        const std::string_view wanted(key);
        if (IsIndexed()) {
            const auto found = _index.find(wanted);
            return found == _index.end() ? this->end() : this->begin() + found->second;
        }
        for (auto member = this->begin(); member != this->end(); ++member)
            if (std::string_view(member->first) == wanted) return member;
        return this->end();
    }

    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Below this many members a walk through them is quicker than hashing.
    static constexpr size_type INDEXED_FROM = 32;

    // The index holds every member, once for each: a map that was moved from has lost its index but not its count.
    bool IsIndexed() const { return _indexed != 0 && _indexed == this->size() && _index.size() == _indexed; }

    // Brings the index up to date with the members, once there are enough of them to need one.
    void Indexed() {
        if (this->size() < INDEXED_FROM) return;
        if (_indexed > this->size() || _index.size() != _indexed) {
            _index.clear();
            _indexed = 0;
        }
        for (; _indexed < this->size(); ++_indexed) _index.emplace(this->data()[_indexed].first, _indexed);
    }

    std::unordered_map<Key, size_type, KeyHash, std::equal_to<>> _index;
    size_type _indexed = 0;
};
