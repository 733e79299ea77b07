#pragma once

#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

// Base of a manager that a scene holds once. It is found, never created.
template <class T>
class MonoSingleton : public Component {
public:
    // Empty while no active object has one.
    static Ref<T> Instance() {
        Ref<T>& instance = PerRun<Found>().instance;
        if (!instance) instance = FindObjectOfType<T>();
        return instance;
    }

private:
    struct Found {
        Ref<T> instance;
    };
};

// Base of a plain class that exists once in a run, from its first use on the main thread.
template <class T>
class Singleton {
public:
    static T& Instance() { return PerRun<T>(); }
};

// Refs compare and hash by identity, so a destroyed entry of a set can still be found and removed.
template <class T>
using EngineObjectReferenceComparer = std::hash<Ref<T>>;
