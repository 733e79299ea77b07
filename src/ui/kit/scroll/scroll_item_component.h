#pragma once

#include <any>

#include "engine/scene/transform.h"

// Base of the item views that a CustomScrollView recycles.
class ScrollItemComponent : public Component {
public:
    Event<int> onUpdateDataWithIndex;
    Event<const std::any&> onUpdateDataWithItem;
    // Both are -1 while the view is idle. In loop mode the index runs on past the end of the data.
    int dataIndex = -1, cachedItemType = -1;

    void UpdateData(std::any data) {
        _currentData = std::move(data);
        onUpdateDataWithIndex.Raise(dataIndex);
        onUpdateDataWithItem.Raise(_currentData);
    }

    // T{} for data of another type.
    template <class T>
    T GetData() const {
        const T* data = std::any_cast<T>(&_currentData);
        return data ? *data : T{};
    }

    virtual void OnSpawn() { gameObject->SetActive(true); }
    virtual void OnDespawn() {
        gameObject->SetActive(false);
        _currentData.reset();
        dataIndex = cachedItemType = -1;
    }

private:
    std::any _currentData;
};
