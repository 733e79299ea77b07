/*
 * Builds the pool manager with a pool for every kind in every family, and gives the path under
 * which each pool's template is looked up. SpecOf is the one table behind both functions: PoolPath
 * takes from it whether a family has named kinds, and AddPoolManager takes the kinds, the count
 * and the place where the objects wait. Since AddPoolManager stores the strings that PoolPath
 * returns, templates registered through PoolPath and the pools agree on their names.
 */
#include "content/world/pools.h"

#include "content/kit/meshes.h"
#include "content/kit/ui.h"
#include "engine/core/format.h"
#include "framework/gameplay/object_pool_manager.h"

namespace {

constexpr int POOL_CANVAS_ORDER = -10;

struct FamilySpec {
    // The names of its kinds, with Total last; null for a single pool.
    const EnumTable* kinds;
    // Handed to each kind on its own, not shared out over the family.
    int initCount;
    bool isInterface = false;
};

template <class Kind>
FamilySpec Keyed(int initCount, bool isInterface = false) {
    return {&EnumTable::Of<Kind>(), initCount, isInterface};
}

FamilySpec SpecOf(PoolFamily family) {
    using enum PoolFamily;
    switch (family) {
        case Item: return Keyed<ItemType>(24);
        case Goods: return Keyed<GoodsType>(0);
        case Particle: return Keyed<ParticleType>(2);
        case UIEffect: return Keyed<UIEffectType>(6, true);
        case Car: return Keyed<CarType>(1);
        case CarVIP: return Keyed<CarVIPType>(1);
        case ParkingCar: return Keyed<ParkingCarType>(1);
        case Customer: return Keyed<CustomerType>(12);
        case CustomerVIP: return Keyed<CustomerVIPType>(1);
        case PhoneOrderCustomer: return Keyed<OrderCustomerType>(1);
        case WorldMapCustomer: return Keyed<WorldMapCustomerType>(0);
        case DirectionCharacter: return Keyed<DirectionCharacterType>(0);
        case Garbage: return Keyed<GarbageType>(4);
        case ObjectGauge: return Keyed<ObjectGaugeType>(1);
        // The leading :: picks the enum type, as the using enum above makes the bare name mean the
        // family.
        case UIPrefab: return Keyed<::UIPrefab>(1, true);
        case GuideArrowUI: return {nullptr, 2, true};
        case KioskBalloon: return {nullptr, 2};
        // A family that isn't listed becomes a single pool, so one with kinds needs a case here,
        // or its paths lose the kind's name.
        default: return {nullptr, 1};
    }
}

}  // namespace

std::string PoolPath(PoolKey kind) {
    const EnumTable* kinds = SpecOf(kind.family).kinds;
    return Format("Pools/{0}", kind.family) + (kinds ? "/" + kinds->NameOf(kind.kind) : "");
}

void AddPoolManager(Ref<Transform> root) {
    const Ref<Transform> world = AddAnchor(root, "Pools");
    const Ref<ObjectPoolManager> pools = world->gameObject->AddComponent<ObjectPoolManager>();
    const auto screen = ui::ScreenCanvas(root, "PooledViews", POOL_CANVAS_ORDER);
    for (int index = 0; index < ToInt(PoolFamily::Total); ++index) {
        const auto id = static_cast<PoolFamily>(index);
        const FamilySpec spec = SpecOf(id);
        ObjectPoolManager::Family& family = pools->FamilyOf(id);
        family.parent = spec.isInterface ? Ref<Transform>(ui::Box(screen, EnumName(id)).Stretch().rect)
                                         : AddAnchor(world, EnumName(id));
        // Total is a member too but no pool, hence the minus one: two kinds and Total make three
        // members and two pools.
        const int kindCount = spec.kinds ? static_cast<int>(spec.kinds->Members().size()) - 1 : 1;
        for (int kind = 0; kind < kindCount; ++kind)
            family.objectData.push_back({PoolPath({id, kind}), spec.initCount});
    }
}
