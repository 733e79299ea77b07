/*
 * Flies an item along an arc: Launch fills in the flight and registers it with the update manager,
 * whose ticks move it until progress reaches 1. Landing, cancelling and disabling all go through
 * CancelParabola.
 */
#include "world/player/items/item.h"

#include "framework/gameplay/motion_helper.h"
#include "world/player/items/item_parabola_update_manager.h"

bool IsPackage(ItemType type) {
    const EnumTable::Member* member = EnumTable::Of<ItemType>().Find(ToInt(type));
    // Goes by the kind's name in the enum's table, so renaming a kind can change the answer; a
    // value without an entry is no package.
    return member && member->name.find("Package") != std::string_view::npos;
}

void Item::Parabola(Vec3 targetPos, float timer, float height, Arrival callback) {
    Launch(false, targetPos, timer, height, std::move(callback));
}

void Item::ParabolaLocal(Vec3 targetPos, float timer, float height, Arrival callback) {
    Launch(true, targetPos, timer, height, std::move(callback));
}

void Item::Launch(bool isLocal, Vec3 target, float timer, float height, Arrival callback) {
    // Keeps a timer of 0 from dividing by zero; a timer of 0.2 gives a speed of 5.
    constexpr float SHORTEST_FLIGHT = 0.0001f;
    // The refused flight's callback is dropped uncalled.
    if (HasActiveParabola()) return;
    const Vec3 start = isLocal ? transform->LocalPosition() : transform->Position();
    _flight = {.start = start,
               .target = target,
               .arcHeight = Distance(start, target) * height,
               .speed = 1 / std::max(timer, SHORTEST_FLIGHT),
               .isLocal = isLocal,
               .callback = std::move(callback)};
    ItemParabolaUpdateManager::Register(*this);
}

void Item::CancelParabola() {
    ItemParabolaUpdateManager::Unregister(*this);
    _flight.callback = {};
}

void Item::TickParabola(float deltaTime) {
    _flight.progress += _flight.speed * deltaTime;
    const Vec3 point =
        Common::Helper::ParabolaPoint(_flight.start, _flight.target, _flight.arcHeight, _flight.progress);
    _flight.isLocal ? transform->SetLocalPosition(point) : transform->SetPosition(point);
    if (_flight.progress < 1) return;

    // The callback may start the next flight.
    Arrival arrived = std::move(_flight.callback);
    // Must come before the call: Launch ignores an item that is still registered.
    CancelParabola();
    std::move(arrived)(this);
}
