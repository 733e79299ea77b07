/*
 * Keeps reusable items in two lists, handed out and waiting, under one capacity. Get takes a
 * waiting item or generates one, Return parks it again, and Terminate and Clear park before they
 * dispose, so an item hears of its return before its end. Each event goes first to the derived
 * pool's hook and then to the item, if it is an IPoolObject.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

// A pool as its items know it.
class IPoolBase : public Object {
public:
    virtual bool Contains(const Ref<Object>& item) const = 0;
    virtual void Return(const Ref<Object>& item) = 0;
    virtual void Terminate(const Ref<Object>& item) = 0;
};

// For pooled items that want to hear what happens to them.
class IPoolObject {
public:
    // Set before OnGenerate and emptied after OnTerminate, so an item can reach its pool in both.
    Ref<IPoolBase> ownPool;

    virtual void OnGenerate() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}
    virtual void OnTerminate() {}

protected:
    // Protected and not virtual, so an item cannot be deleted through this interface.
    ~IPoolObject() = default;
};

// Hands out items and takes them back, holding at most Capacity of them, handed out and waiting together.
template <class T>
class PoolBase : public IPoolBase {
public:
    using Generator = std::function<Ref<T>()>;
    using Terminator = std::function<void(const Ref<T>&)>;

    static constexpr int Limit = 2147483591;

    int ActiveCount() const { return static_cast<int>(_actives.size()); }
    int InactiveCount() const { return static_cast<int>(_inactives.size()); }
    int Count() const { return ActiveCount() + InactiveCount(); }
    int Capacity() const { return _capacity; }
    // Waiting items count as available but not as empty room: with capacity 10, 3 handed out and 5
    // waiting, this gives 7 and EmptyCount gives 2.
    int AvailableCount() const { return _capacity - ActiveCount(); }
    int EmptyCount() const { return _capacity - Count(); }
    // This is the live list, which Get and Return change; loop over CloneActives when the body
    // does either.
    const std::vector<Ref<T>>& GetActives() const { return _actives; }
    const std::vector<Ref<T>>& GetInactives() const { return _inactives; }
    std::vector<Ref<T>> CloneActives() const { return _actives; }
    std::vector<Ref<T>> CloneInactives() const { return _inactives; }

    bool Contains(const Ref<Object>& item) const override {
        return Find(_actives, item) != _actives.end() || Find(_inactives, item) != _inactives.end();
    }

    // Empty when the pool is full and may not grow, or the generator fails.
    Ref<T> Get(bool increaseCapacity = true) {
        Ref<T> item;
        if (!_inactives.empty()) {
            // The item returned last is reused first.
            item = _inactives.back();
            _inactives.pop_back();
        } else {
            if (increaseCapacity && EmptyCount() < 1) Resize(_capacity + 1);
            if (EmptyCount() > 0) item = TryGenerate();
            if (!item) return {};
        }
        // Listed before the hooks run, so that Contains and Return already find it inside OnGet.
        _actives.push_back(item);
        OnGet(item);
        Tell(item, &IPoolObject::OnGet);
        return item;
    }

    // Ignores an item that is not handed out.
    void Return(const Ref<Object>& item) override {
        // Take removes the item from the list, so a second Return of it finds nothing and runs no
        // hooks.
        if (const auto taken = Take(_actives, item)) Park(*taken);
    }

    void ReturnAll() {
        // The list is emptied before the loop, so hooks that call back into the pool do not
        // disturb the iteration.
        for (const Ref<T>& item : std::exchange(_actives, {})) Park(item);
    }

    void Terminate(const Ref<Object>& item) override {
        // Parks the item if it is handed out, so that searching the waiting list covers both
        // cases.
        Return(item);
        if (const auto taken = Take(_inactives, item)) Dispose(*taken);
    }

    void Clear(bool trimExcess = false) {
        ReturnAll();
        for (const Ref<T>& item : std::exchange(_inactives, {})) Dispose(item);
        if (trimExcess) TrimExcess();
    }

    // Makes all of `count` waiting items, or none when they do not fit.
    void Prepare(int count, bool increaseCapacity = true) {
        if (increaseCapacity && EmptyCount() < count) Resize(_capacity + count);
        // Resize refuses a capacity above Limit, so the room has to be checked again.
        if (EmptyCount() < count) return;
        // Park sends the return events, so a prepared item hears OnReturn before its first OnGet.
        // An item that fails to generate is left out, and the loop goes on.
        for (int i = 0; i < count; ++i)
            if (const Ref<T> item = TryGenerate()) Park(item);
    }

    // Never below the number of items handed out.
    void Resize(int capacity, bool trimExcess = false) {
        if (capacity < 0) throw std::out_of_range("capacity");
        if (capacity > Limit)
            return Log::Info(
                Format("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit", capacity, Limit));
        if (capacity < ActiveCount()) return;
        // The items handed out fit by now, so any excess lies in the waiting list and `back` has
        // an element. With 3 out and 5 waiting, a capacity of 6 terminates two.
        _capacity = capacity;
        while (Count() > _capacity) Terminate(_inactives.back());
        if (trimExcess) TrimExcess();
    }

    template <class Less>
    void SortInactives(Less less) {
        // Get takes from the back, so the item that sorts last is handed out first.
        std::ranges::stable_sort(_inactives, less);
    }

protected:
    // The derived class calls Prepare, once its hooks can run.
    PoolBase(Generator generator, Terminator terminator)
        : _generator(std::move(generator)), _terminator(std::move(terminator)) {
        if (!_generator) throw std::invalid_argument("PoolBase : generator is null");
        if (!_terminator) throw std::invalid_argument("PoolBase : terminator is null");
    }

    virtual void OnGenerate(const Ref<T>&) {}
    virtual void OnGet(const Ref<T>&) {}
    virtual void OnReturn(const Ref<T>&) {}
    virtual void OnTerminate(const Ref<T>&) {}

private:
    static auto Find(const std::vector<Ref<T>>& items, const Ref<Object>& item) {
        return std::ranges::find_if(items, [&](const Ref<T>& held) { return held == item; });
    }

    static std::optional<Ref<T>> Take(std::vector<Ref<T>>& items, const Ref<Object>& item) {
        const auto found = Find(items, item);
        if (found == items.end()) return std::nullopt;
        // Copied before the erase, which destroys the element or moves another into its place.
        const Ref<T> taken = *found;
        items.erase(found);
        return taken;
    }

    static void Tell(const Ref<T>& item, void (IPoolObject::*event)()) {
        if (auto* listener = dynamic_cast<IPoolObject*>(item.Get())) (listener->*event)();
    }

    static void SetOwnPool(const Ref<T>& item, const Ref<IPoolBase>& pool) {
        if (auto* listener = dynamic_cast<IPoolObject*>(item.Get())) listener->ownPool = pool;
    }

    Ref<T> TryGenerate() {
        Ref<T> item;
        const bool survived = Guarded(typeid(*this), [&] {
            item = _generator();
            if (!item) return;
            SetOwnPool(item, this);
            OnGenerate(item);
            Tell(item, &IPoolObject::OnGenerate);
        });
        // `item` lives outside the guarded call, so one whose hooks failed after it was generated
        // can still be disposed of. The exchange leaves the result empty.
        if (!survived && item) Dispose(std::exchange(item, nullptr));
        return item;
    }

    void Park(const Ref<T>& item) {
        OnReturn(item);
        Tell(item, &IPoolObject::OnReturn);
        // Added only after the hooks, so during OnReturn the item is in neither list.
        _inactives.push_back(item);
    }

    void Dispose(const Ref<T>& item) {
        Guarded(typeid(*this), [&] {
            OnTerminate(item);
            Tell(item, &IPoolObject::OnTerminate);
            SetOwnPool(item, nullptr);
        });
        // Guarded separately, so that a failing hook does not keep the terminator from running.
        Guarded(typeid(*this), [&] { _terminator(item); });
    }

    void TrimExcess() {
        _actives.shrink_to_fit();
        _inactives.shrink_to_fit();
    }

    Generator _generator;
    Terminator _terminator;
    std::vector<Ref<T>> _actives, _inactives;
    // Starts at 0, so Get(false) yields nothing until Prepare or Resize has made room.
    int _capacity = 0;
};
