#pragma once

#include <memory>

#include "framework/log/debug_logger.h"
#include "framework/pools/object_pool.h"

// A component that owns a pool of copies of one template, and a value of E that says what they stand for.
template <class T, class E>
class BaseObjectPool : public Component {
public:
    Template prefabTarget;

    // Makes the pool and its first copies, once.
    void Init() {
        if (_pool) return;
        if (!prefabTarget) return DebugLogger::LogError("BaseObjectPool Init Error, _prefabTarget is null");
        if (!_parent) _parent = transform;
        _pool = std::make_unique<ObjectPool<T>>(prefabTarget, _parent, [this](T& copy) { OnInit(copy); }, _createCount);
    }
    virtual void SetPrefabTarget() = 0;

    // These count from the next Init.
    void SetParent(const Ref<Transform>& parent) { _parent = parent; }
    void SetCapacity(int count) { _createCount = count; }
    void SetEnumType(E value) { _enumType = value; }
    E EumType() const { return _enumType; }

    // Grows by one when all copies are out.
    Ref<T> Get() {
        if (_pool) return _pool->Get();
        DebugLogger::LogError("_pool is null");
        return {};
    }
    void Return(const Ref<T>& copy) {
        if (_pool) _pool->Return(copy);
    }
    void ReturnAll() {
        if (_pool) _pool->ReturnAll();
    }
    // Destroys all copies, also those that are out.
    void Clear() {
        if (_pool) _pool->Clear();
    }
    void Release() {
        _parent = nullptr;
        Clear();
    }

protected:
    // Sets up each copy as it is made.
    virtual void OnInit(T& copy) = 0;

private:
    Ref<Transform> _parent;
    int _createCount = 0;
    E _enumType{};
    std::unique_ptr<ObjectPool<T>> _pool;
};
