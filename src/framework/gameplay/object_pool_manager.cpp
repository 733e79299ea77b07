/*
 * Lends out instances and takes them back, keeping free lists by family and kind beside one map of
 * the instances it made or adopted. A loan number in that map tells lent from free: taking sets a
 * fresh one, returning sets it to 0. A take reuses a free instance before building a new one, and
 * a return disables the instance and puts it under its family's parent. Pools are partly filled
 * ahead of use, over several frames after the start and per stage through StageItemInit.
 */
#include "framework/gameplay/object_pool_manager.h"

#include <stdexcept>

#include "app/performance/auto_frame_rate.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/gameplay/stage_item_helper.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "statics/stage/stage_data.h"
#include "world/player/items/item.h"
#include "world/stations/kitchen/package_item.h"

namespace {

// The height of the canvas that the screen arrow's positions are given for.
constexpr float ARROW_REFERENCE_HEIGHT = 1070;

bool IsActivatedByTake(PoolFamily family) {
    using enum PoolFamily;
    return !std::ranges::count(std::array{Staff, GuideArrow, GuideArrowUI, ObjectGauge, KioskBalloon, MoneyArea},
                               family);
}

// What a stage switch takes back: the families that a take activates, apart from UIPrefab. Lent
// staff, arrows, gauges, balloons and money areas stay out.
bool IsReplacedWithStage(PoolFamily family) { return IsActivatedByTake(family) && family != PoolFamily::UIPrefab; }

}  // namespace

void ObjectPoolManager::Awake() {
    Singletons::objectPoolManager() = this;
    transform->SetPosition(Vec::ZERO);
    // Read before the routine starts, which sizes its batches and its frame budget by it.
    _deviceTier = AutoFrameRate::DeviceTier();
    StartRoutine(PreWarmPools());
}

Ref<Transform> ObjectPoolManager::PopFromPool(PoolKey kind, std::optional<Vec3> position) {
    const Ref<Transform> instance = TakeFree(kind);
    // `at` relies on CreateItem or PushToPool having entered the instance. The counter only grows,
    // so a second loan of the same object gets another number.
    _instances.at(instance).loan = ++_loans;
    // Placed before the activation, so that hooks it runs see the new position.
    if (position) Place(kind.family, *instance, *position);
    if (IsActivatedByTake(kind.family)) instance->gameObject->SetActive(true);
    return instance;
}

Ref<Transform> ObjectPoolManager::TakeFree(PoolKey kind) {
    std::vector<Ref<Transform>>& free = FreeList(kind);
    while (!free.empty()) {
        // Free instances may have been destroyed meanwhile, so empty references are dropped until
        // a live one turns up. The latest returned goes out first.
        const Ref<Transform> instance = free.back();
        free.pop_back();
        if (instance) return instance;
    }
    return CreateItem(kind);
}

void ObjectPoolManager::Place(PoolFamily family, Transform& instance, Vec3 position) {
    using enum PoolFamily;
    if (family == GuideArrowUI) {
        const Ref<Transform> parent = FamilyOf(family).parent;
        // The family's parent can be replaced, so an instance made under an earlier one moves to
        // the present one.
        instance.SetParent(parent);
        const float height = RectOf(RectOf(parent)->EnclosingCanvas()->RootCanvas())->Size().y;
        // Scales to the real canvas: at a height of 2140, a y of 100 becomes 200.
        instance.SetLocalPosition(position * (height / ARROW_REFERENCE_HEIGHT));
    } else if (family == ObjectGauge || family == KioskBalloon || family == MoneyArea) {
        instance.SetLocalPosition(position);
    } else {
        instance.SetPosition(position);
    }
}

void ObjectPoolManager::PushToPool(PoolKey kind, const Ref<Transform>& instance) {
    if (!instance) return;
    // An object that the scene made is adopted. One of the pools' own goes back where it came from.
    const auto [entry, isAdopted] = _instances.try_emplace(instance, Instance{kind});
    // A second return of a free instance stops here, which keeps it from standing twice in the
    // free list.
    if (!isAdopted && entry->second.loan == 0) return;
    // Cleared before the deactivation, so that a hook returning the same instance again meets the
    // check above.
    entry->second.loan = 0;
    const PoolKey home = entry->second.home;

    instance->gameObject->SetActive(false);
    instance->SetParent(FamilyOf(home.family).parent);
    if (home.family == PoolFamily::Particle) instance->SetLocalPose(instance->LocalPosition(), Quat(), Vec::ONE);
    // Listed last, once disabled and reparented, so that hooks run before this cannot take it half
    // returned. An adopted object of a kind without data is left off, as FreeList would throw.
    if (DataOf(home)) FreeList(home).push_back(instance);
}

void ObjectPoolManager::PushToPool(const Ref<Item>& item) {
    if (!item) return;
    // The argument may be the very slot that is emptied below.
    const Ref<Item> returned = item;
    // Each slot is emptied before its item is returned, so the package waits in the pool holding
    // nothing. A package inside a package is emptied the same way.
    if (const Ref<PackageItem> package = returned.As<PackageItem>())
        for (Ref<Item>& held : package->items) PushToPool(std::exchange(held, {}));
    PushToPool(returned->itemType, returned->transform);
}

void ObjectPoolManager::PushAll() {
    PruneComponentCache();
    // Hooks that a return runs may take from the pools.
    for (const auto& [instance, state] : std::map(_instances)) {
        // The state is that of the copy, so an item already returned with its package still looks
        // lent here; PushToPool checks the live loan and ignores it.
        if (!instance || state.loan == 0 || !IsReplacedWithStage(state.home.family)) continue;
        if (const Ref<Item> item = instance->GetComponent<Item>(); item && state.home.family == PoolFamily::Item)
            PushToPool(item);
        else
            PushToPool(state.home, instance);
    }
}

void ObjectPoolManager::PruneComponentCache() {
    std::erase_if(_instances, [](const auto& entry) { return !entry.first; });
}

uint64_t ObjectPoolManager::LoanNumber(const Ref<Transform>& instance) const {
    const auto found = _instances.find(instance);
    return found == _instances.end() ? 0 : found->second.loan;
}

int ObjectPoolManager::FreeCount(PoolKey kind) const {
    const auto& lists = _free.at(ToInt(kind.family));
    // Lists are sized by FreeList, so a kind may not have one yet.
    return kind.kind < std::ssize(lists) ? static_cast<int>(lists.at(kind.kind).size()) : 0;
}

int ObjectPoolManager::UsedCount(PoolKey kind) const {
    return static_cast<int>(std::ranges::count_if(_instances, [kind](const auto& entry) {
        const auto& [instance, state] = entry;
        return instance && state.loan != 0 && state.home.family == kind.family && state.home.kind == kind.kind;
    }));
}

const ObjectPoolManager::ObjectData* ObjectPoolManager::DataOf(PoolKey kind) const {
    const std::vector<ObjectData>& data = _families.at(ToInt(kind.family)).objectData;
    return kind.kind >= 0 && kind.kind < std::ssize(data) ? &data[kind.kind] : nullptr;
}

std::vector<Ref<Transform>>& ObjectPoolManager::FreeList(PoolKey kind) {
    if (!DataOf(kind)) throw std::out_of_range(Format("The {0} pools have no kind {1}", kind.family, kind.kind));
    auto& lists = _free.at(ToInt(kind.family));
    // Sized on each call to match the family's data. Growth can move the inner vectors, so do not
    // hold the returned reference across a change of that data.
    lists.resize(FamilyOf(kind.family).objectData.size());
    return lists[kind.kind];
}

Ref<Transform> ObjectPoolManager::CreateItem(PoolKey kind) {
    // Needs a kind that has data: callers go through FreeList or a positive GetPreWarmCount first.
    // The new instance starts with loan 0, and the caller must list or lend it.
    const Ref<Transform> instance = DataOf(kind)->templateObject.Build(FamilyOf(kind.family).parent)->transform;
    _instances.emplace(instance, Instance{kind});
    return instance;
}

void ObjectPoolManager::ItemInit(ItemType itemType) {
    // One existing instance, free or lent, is enough to skip the kind, so a food that fills two
    // slots of a stage is not stocked twice.
    if (FreeCount(itemType) + UsedCount(itemType) > 0) return;
    for (int left = GetPreWarmCount(itemType); left > 0; --left) {
        const Ref<Transform> instance = CreateItem(itemType);
        FreeList(itemType).push_back(instance);
    }
}

void ObjectPoolManager::StageItemInit(int stageId) {
    const Statics::StageData* row = Game().stageManager->GetStageData(stageId);
    if (!row) return;
    for (const auto food : {row->food_type_1, row->food_type_2, row->food_type_3, row->food_type_4})
        ItemInit(Common::Helper::GetStageItemType(stageId, static_cast<Statics::EFoodType>(food)));
    ItemInit(Common::Helper::GetStagePackageType(stageId));
}

Routine ObjectPoolManager::PreWarmPools() {
    // Templates may ask for managers that awake after this one.
    co_await NextFrame();
    double frameStart = Time::RealNow();
    for (const PoolKey kind : PreWarmOrder()) {
        // StageItemInit or an earlier take may have filled an item pool before its turn comes.
        if (kind.family == PoolFamily::Item && FreeCount(kind) + UsedCount(kind) > 0) continue;
        for (int left = GetPreWarmCount(kind); left > 0; --left) {
            const Ref<Transform> instance = CreateItem(kind);
            FreeList(kind).push_back(instance);
            // Checked after each build, so even a slow template makes progress. With a budget of 4
            // ms and builds of 1.5 ms, the third reaches 4.5 ms and the rest waits for the next
            // frame.
            if ((Time::RealNow() - frameStart) * 1000 < GetPreWarmBudgetMs()) continue;
            co_await NextFrame();
            frameStart = Time::RealNow();
        }
    }
}

// The other items are filled for each stage, and goods only on demand.
std::vector<PoolKey> ObjectPoolManager::PreWarmOrder() const {
    std::vector<PoolKey> order{ItemType::Money, ItemType::EmptyCup};
    // Starting at Particle leaves out Item and Goods, which stand before it in PoolFamily.
    for (int family = ToInt(PoolFamily::Particle); family < ToInt(PoolFamily::Total); ++family)
        for (int kind = 0; kind < std::ssize(_families[family].objectData); ++kind)
            order.emplace_back(static_cast<PoolFamily>(family), kind);
    return order;
}

float ObjectPoolManager::GetPreWarmBudgetMs() const {
    return _deviceTier == DeviceTier::Low ? 4 : _deviceTier == DeviceTier::Mid ? 6 : 8;
}

int ObjectPoolManager::GetPreWarmCount(PoolKey kind) const {
    const ObjectData* data = DataOf(kind);
    if (!data || data->initCount < 1 || !data->templateObject) return 0;
    if (_deviceTier == DeviceTier::Low) return 1;
    const bool isFast = _deviceTier == DeviceTier::OldHigh || _deviceTier == DeviceTier::NewHigh;
    // An `initCount` of 5 makes 5 on a fast device, 2 on a Mid one and 1 on a Low one. The lower
    // bound keeps a count of 1 from halving to 0.
    return isFast ? data->initCount : std::max(1, data->initCount / 2);
}
