/*
 * Moves a pooled gauge into a caller's slot and back again; a slot has to be returned with the
 * type it was taken with, since that type picks the pool.
 */
#include "world/customers/overhead_gauge.h"

#include "framework/gameplay/object_pool_manager.h"
#include "ui/hud/world/object_gauge.h"

void OverheadGauge::Take(Ref<ObjectGauge>& slot, ObjectGaugeType type, const Vec3& position) {
    Return(slot, type);
    slot = Pools().PopFromPool<ObjectGauge>(type, position + OFFSET);
    slot->gameObject->SetActive(true);
    slot->SetGaugeValue(0);
}

void OverheadGauge::Return(Ref<ObjectGauge>& slot, ObjectGaugeType type) {
    if (slot && Singletons::objectPoolManager()) Pools().PushToPool(type, slot->transform);
    // Cleared even when nothing was pushed, so a second Return finds an empty slot.
    slot = {};
}

void OverheadGauge::Run(ObjectGauge& gauge, float seconds, bool autoOff) {
    gauge.GaugeChange(seconds, /*startRate=*/0, /*fill=*/true, /*realTime=*/false, autoOff);
}
