/*
 * Keeps the flying items in one unordered list, where each item's stored index matches its place,
 * so that removal needs no search. The first flight creates the component, each registration
 * enables it, and Update disables it once the list is empty.
 */
#include "world/player/items/item_parabola_update_manager.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "world/player/items/item.h"

namespace {

struct Ticker {
    Ref<ItemParabolaUpdateManager> instance;
};

}  // namespace

ItemParabolaUpdateManager& ItemParabolaUpdateManager::GetOrCreateInstance() {
    Ref<ItemParabolaUpdateManager>& instance = PerRun<Ticker>().instance;
    if (!instance)
        instance = GameObject::Create("ItemParabolaUpdateManager")->AddComponent<ItemParabolaUpdateManager>();
    return *instance;
}

void ItemParabolaUpdateManager::Register(Item& item) {
    if (item.HasActiveParabola()) return;
    ItemParabolaUpdateManager& ticker = GetOrCreateInstance();
    item._parabolaUpdateIndex = static_cast<int>(ticker._activeItems.size());
    ticker._activeItems.emplace_back(item);
    ticker.SetEnabled(true);
}

void ItemParabolaUpdateManager::Unregister(Item& item) {
    if (item.HasActiveParabola()) PerRun<Ticker>().instance->RemoveAt(item._parabolaUpdateIndex);
}

// The last item fills the gap: removing index 1 from A, B, C leaves A, C, with C's index now 1.
void ItemParabolaUpdateManager::RemoveAt(int index) {
    const Ref<Item> removed = std::exchange(_activeItems.at(index), _activeItems.back());
    if (const Ref<Item>& moved = _activeItems[index]) moved->_parabolaUpdateIndex = index;
    // Comes after the moved item's index, since removing the last place makes both the same item.
    if (removed) removed->_parabolaUpdateIndex = Item::NOT_FLYING;
    _activeItems.pop_back();
}

void ItemParabolaUpdateManager::Update() {
    const float seconds = Time::SmoothDelta();
    // Reads the size anew each pass, as a landing callback may launch or cancel flights.
    for (int index = 0; index < std::ssize(_activeItems);) {
        const Ref<Item> item = _activeItems[index];
        item ? item->TickParabola(seconds) : RemoveAt(index);
        // An item that has landed leaves its place to the last one.
        if (index < std::ssize(_activeItems) && _activeItems[index] == item) ++index;
    }
    if (_activeItems.empty()) SetEnabled(false);
}

// Items that outlive the manager would otherwise still count as flying and ignore every later
// launch.
void ItemParabolaUpdateManager::OnDestroy() {
    for (const Ref<Item>& item : _activeItems)
        if (item) item->_parabolaUpdateIndex = Item::NOT_FLYING;
}
