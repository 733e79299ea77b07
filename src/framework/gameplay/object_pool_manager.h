#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/performance/device_tier_detector.h"
#include "engine/scene/resources.h"
#include "framework/gameplay/pool_kinds.h"
#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

class Item;

// Lends out everything that comes and goes in numbers: `Pools().PopFromPool<Item>(ItemType::Money)`.
//
// Staff, both guide arrows, gauges, kiosk balloons and money areas come inactive, for their users to set up; the last
// three and the screen arrow are placed by local position. Only effects get their rotation and scale reset.
class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    struct ObjectData {
        Template templateObject;
        // How many a fast device makes ahead of use.
        int initCount = 0;
    };

    struct Family {
        // Where free instances wait and new ones are made. An interface that shows a family's instances where they
        // wait (gauges, balloons) puts its own rectangle here.
        Ref<Transform> parent;
        // By kind.
        std::vector<ObjectData> objectData;
    };

    Family& FamilyOf(PoolFamily family) { return _families.at(ToInt(family)); }

    void Awake() override;

    // Throws for a kind without a template.
    Ref<Transform> PopFromPool(PoolKey kind, std::optional<Vec3> position = {});
    // Empty, with the instance put back, when it lacks the component.
    template <class T>
    Ref<T> PopFromPool(PoolKey kind, std::optional<Vec3> position = {}) {
        const Ref<Transform> instance = PopFromPool(kind, position);
        const Ref<T> component = instance->GetComponent<T>();
        if (!component) PushToPool(kind, instance);
        return component;
    }
    Ref<Transform> PopFromPoolStaff(Vec3 position) { return PopFromPool(PoolFamily::Staff, position); }
    Ref<Transform> PopFromPoolKioskBalloon(Vec3 position) { return PopFromPool(PoolFamily::KioskBalloon, position); }
    Ref<Transform> PopFromPoolMoneyArea(Vec3 position) { return PopFromPool(PoolFamily::MoneyArea, position); }
    template <class T>
    Ref<T> PopFromPoolGuideArrow(Vec3 position) {
        return PopFromPool<T>(PoolFamily::GuideArrow, position);
    }
    template <class T>
    Ref<T> PopFromPoolGuideArrowUI(Vec3 position) {
        return PopFromPool<T>(PoolFamily::GuideArrowUI, position);
    }

    // These ignore an instance that is destroyed or already free.
    void PushToPool(PoolKey kind, const Ref<Transform>& instance);
    // By its own kind, and with all that a package holds.
    void PushToPool(const Ref<Item>& item);
    void PushToPoolStaff(const Ref<Transform>& staff) { PushToPool(PoolFamily::Staff, staff); }
    void PushToPoolGuideArrow(const Ref<Transform>& arrow) { PushToPool(PoolFamily::GuideArrow, arrow); }
    void PushToPoolGuideArrowUI(const Ref<Transform>& arrow) { PushToPool(PoolFamily::GuideArrowUI, arrow); }
    void PushToPoolKioskBalloon(const Ref<Transform>& balloon) { PushToPool(PoolFamily::KioskBalloon, balloon); }
    void PushToPoolMoneyArea(const Ref<Transform>& area) { PushToPool(PoolFamily::MoneyArea, area); }
    // Takes back all that a stage switch replaces.
    void PushAll();
    // Forgets the instances that were destroyed while handed out.
    void PruneComponentCache();

    // Tells one handing-out of an instance from the next; 0 while it is free.
    uint64_t LoanNumber(const Ref<Transform>& instance) const;
    int FreeCount(PoolKey kind) const;
    int UsedCount(PoolKey kind) const;

    // Fill item pools that are still empty, at once.
    void ItemInit(ItemType itemType);
    void StageItemInit(int stageId);

private:
    // One instance that a pool has made.
    struct Instance {
        PoolKey home;
        uint64_t loan = 0;
    };

    const ObjectData* DataOf(PoolKey kind) const;
    std::vector<Ref<Transform>>& FreeList(PoolKey kind);
    Ref<Transform> CreateItem(PoolKey kind);
    Ref<Transform> TakeFree(PoolKey kind);
    void Place(PoolFamily family, Transform& instance, Vec3 position);

    Routine PreWarmPools();
    std::vector<PoolKey> PreWarmOrder() const;
    float GetPreWarmBudgetMs() const;
    int GetPreWarmCount(PoolKey kind) const;

    std::array<Family, ToInt(PoolFamily::Total)> _families;
    std::array<std::vector<std::vector<Ref<Transform>>>, ToInt(PoolFamily::Total)> _free;
    // Oldest first, so that a bulk return is the same in every run.
    std::map<Ref<Transform>, Instance> _instances;
    uint64_t _loans = 0;
    DeviceTier _deviceTier = DeviceTier::Unknown;
};

// Throws outside the game scene.
inline ObjectPoolManager& Pools() { return *Singletons::objectPoolManager(); }
