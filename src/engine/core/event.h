#pragma once

#include <functional>
#include <list>

#include "engine/core/log.h"
#include "engine/core/ref.h"

// A function that lapses with its owner: `Callback<int>{this, [this](int n) {...}}`. A throw from it is logged.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function) : _owner(owner), _function(std::move(function)) {}
    template <class Self, class Class>
    Callback(Self* self, void (Class::*method)(Args...))
        : Callback(Owner(self), [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); }) {}

    explicit operator bool() const { return _owner && _function; }
    const Owner& GetOwner() const { return _owner; }

    // Does nothing when empty or lapsed. The function runs from a copy, as it may replace this callback.
    void operator()(Args... args) const& {
        if (*this) Callback(*this).CallInPlace(args...);
    }
    // One that its holder has let go of cannot be replaced while it runs, so it needs no copy.
    void operator()(Args... args) && {
        if (*this) CallInPlace(args...);
    }

private:
    template <class...>
    friend class Event;

    void CallInPlace(Args&... args) const {
        Guarded(_function.target_type(), [&] { _function(args...); });
    }

    Owner _owner;
    std::function<void(Args...)> _function;
};

// Tells its listeners in the order in which they came. One that is added during a raise hears only later raises; one
// that is removed during a raise hears no more. The event itself must outlive the raise.
template <class... Args>
class Event {
public:
    using Id = uint64_t;

    Id Add(Callback<Args...> callback) {
        Sweep();
        _listeners.push_back({std::move(callback), ++_lastId});
        return _lastId;
    }
    Id Add(Owner owner, std::function<void(Args...)> function) { return Add({owner, std::move(function)}); }
    template <class Self, class Class>
    Id Add(Self* self, void (Class::*method)(Args...)) {
        return Add(Callback<Args...>(self, method));
    }

    // Removes every listener of this owner.
    void Remove(Owner owner) {
        RemoveIf([&](const Listener& listener) { return listener.callback._owner == owner; });
    }
    void RemoveById(Id id) {
        RemoveIf([&](const Listener& listener) { return listener.id == id; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        for (const Listener& listener : _listeners)
            if (listener.callback) return true;
        return false;
    }

    void Raise(Args... args) {
        const Id last = _lastId;
        ++_raising;
        for (const Listener& listener : _listeners)
            if (listener.id <= last && listener.callback) listener.callback.CallInPlace(args...);
        --_raising;
    }

private:
    struct Listener {
        Callback<Args...> callback;
        Id id;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (Listener& listener : _listeners)
            if (matches(listener)) listener.callback._owner = {};
        Sweep();
    }

    void Sweep() {
        if (_raising == 0) _listeners.remove_if([](const Listener& listener) { return !listener.callback; });
    }

    std::list<Listener> _listeners;
    Id _lastId = 0;
    int _raising = 0;
};
