#pragma once

#include "engine/scene/resources.h"
#include "framework/pools/pool_base.h"

// A pool of components, such as the rows of a list. Get does not activate an item: its user fills it first.
template <class T>
class ObjectPool final : public PoolBase<T> {
public:
    // Whether returned items are deactivated.
    bool inactiveObject = true;

    ObjectPool(typename PoolBase<T>::Generator generator, int capacity)
        : PoolBase<T>(std::move(generator), &DestroyItem) {
        this->Prepare(capacity);
    }

    ObjectPool(const Template& origin, const Ref<Transform>& initParent, int capacity)
        : ObjectPool(origin, initParent, nullptr, capacity) {}

    ObjectPool(const Template& origin, const Ref<Transform>& initParent, std::function<void(T&)> initializer,
               int capacity)
        : ObjectPool(
              [=] {
                  const Ref<T> item = origin.Instantiate<T>(initParent);
                  if (item && initializer) initializer(*item);
                  return item;
              },
              capacity) {}

private:
    static void DestroyItem(const Ref<T>& item) {
        if (item) Destroy(item->gameObject);
    }

    void OnReturn(const Ref<T>& item) override {
        if (item && inactiveObject) item->gameObject->SetActive(false);
    }
};

// The engine already shares what it has loaded; this only reports a miss.
template <class T>
struct SimpleResourcePool {
    static std::shared_ptr<T> GetResource(std::string_view resourcePath) {
        std::shared_ptr<T> resource = Resources::Load<T>(resourcePath);
        if (!resource)
            Log::Error(
                Format("[SimpleResourcePool<{0}>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: {1}",
                       TypeName(typeid(T)), resourcePath));
        return resource;
    }
};
