/*
 * Wraps a std::deque so that items can go in and come out at both ends. Dequeue and DequeueBack
 * throw on an empty queue, while their Try forms and the peeks answer with T{}. Enqueue paired
 * with Dequeue gives first in, first out.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

// A double-ended queue whose looks at an empty end give T{}.
template <class T>
class CustomQueue {
public:
    int Count() const { return static_cast<int>(_list.size()); }
    void Clear() { _list.clear(); }

    void Enqueue(T item) { _list.push_back(std::move(item)); }
    void EnqueueFront(T item) { _list.push_front(std::move(item)); }
    template <class Items>
    void EnqueueRange(const Items& items) {
        _list.insert(_list.end(), items.begin(), items.end());
    }

    T Dequeue() {
        RequireAny();
        T item = std::move(_list.front());
        _list.pop_front();
        return item;
    }
    T DequeueBack() {
        RequireAny();
        T item = std::move(_list.back());
        _list.pop_back();
        return item;
    }
    bool TryDequeue(T& value) { return Try(&CustomQueue::Dequeue, value); }
    bool TryDequeueBack(T& value) { return Try(&CustomQueue::DequeueBack, value); }
    // Only the match nearest the front.
    void Remove(const T& item) {
        if (const auto found = std::find(begin(), end(), item); found != end()) _list.erase(found);
    }

    // A stored T{} looks the same as an empty queue here; Count tells them apart.
    T Peek() const { return _list.empty() ? T{} : _list.front(); }
    T PeekBack() const { return _list.empty() ? T{} : _list.back(); }
    template <class Predicate>
    T FirstOrDefault(Predicate predicate) const {
        const auto found = std::find_if(begin(), end(), predicate);
        return found == end() ? T{} : *found;
    }
    void CopyTo(std::vector<T>& targetList) const { targetList.assign(begin(), end()); }
    // The action may change the queue.
    template <class Action>
    void ForEach(Action action) {
        // The size is read again at each step and the item is passed as a copy, so the action can
        // add or remove items. Positions still shift: if it dequeues from the front on each call,
        // a queue of a, b, c is visited as a, then c.
        for (size_t i = 0; i < _list.size(); ++i) action(T(_list[i]));
    }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

private:
    void RequireAny() const {
        if (_list.empty()) throw std::logic_error("Queue is empty");
    }
    // Tests for items first, so the throw inside `take` is not reached. On an empty queue the
    // caller's old value is overwritten with T{}.
    bool Try(T (CustomQueue::*take)(), T& value) {
        const bool any = !_list.empty();
        value = any ? (this->*take)() : T{};
        return any;
    }

    std::deque<T> _list;
};
