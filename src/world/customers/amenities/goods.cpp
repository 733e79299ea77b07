/*
 * Sends a souvenir along an arc to a world or local target, with one flight handle for both, so a
 * request made during a flight is dropped together with its callback.
 */
#include "world/customers/amenities/goods.h"

#include "framework/gameplay/helper.h"

void Goods::Parabola(const Vec3& target, float timer, float height, Callback<> callback) {
    if (!_flight)
        _flight = StartRoutine(Helper::ParabolaCoroutine(transform, target, timer, height, false, std::move(callback)));
}

void Goods::ParabolaLocal(const Vec3& target, float timer, float height, Callback<> callback) {
    if (!_flight)
        _flight =
            StartRoutine(Helper::LocalParabolaCoroutine(transform, target, timer, height, false, std::move(callback)));
}
