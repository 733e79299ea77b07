/*
 * Changes the data behind the scroll view and puts the result on screen. _itemTypes and _itemSizes
 * run in parallel, so every change of the item list touches both at the same index. Adding and
 * inserting pass through BeginChange and Insert and end in Rebind, while replacing, removing and
 * clearing go through RefreshAll, which also sets the loop state back before it rebinds.
 * SetDataSource works before initialization too, but then only stores the data.
 */
#include "engine/core/format.h"
#include "ui/kit/scroll/custom_scroll_view.h"

namespace {

constexpr std::string_view ADDING = "[InfiniteScrollView] 스크롤 중 아이템 추가는 부정확할 수 있습니다.";
constexpr std::string_view INSERTING = "[InfiniteScrollView] 스크롤 중 아이템 삽입은 부정확할 수 있습니다.";

// The span points into the caller's optional, which has to outlive it. An empty optional gives an
// empty span, and Insert then measures the item itself.
std::span<const Vec2> AsList(const std::optional<Vec2>& size) {
    return size ? std::span(&*size, 1) : std::span<const Vec2>();
}

}  // namespace

void CustomScrollView::SetDataSource(std::vector<int> itemTypes) {
    _itemTypes = std::move(itemTypes);
    _itemSizes.assign(_itemTypes.size(), {_config.crossAxisItemSize, _config.scrollAxisItemSize});
    RefreshAll();
}

void CustomScrollView::RefreshAll() {
    if (!_isInitialized) return;
    _loopContentMultiplier = DEFAULT_LOOP_MULTIPLIER;
    _lastScrollPosition = 0;
    Rebind();
}

void CustomScrollView::RefreshItem(int index) {
    for (const Ref<ScrollItemComponent>& item : _visibleItems) {
        // In loop mode a view's index can lie past the data, where _itemSizes has no entry, so
        // such views are skipped.
        if (item->dataIndex != index || index >= TotalItemCount()) continue;
        _itemSizes.at(index) = SizeOf(*item);
        Relayout();
        return RefreshVisibleItems();
    }
}

void CustomScrollView::AddItem(int itemType, std::optional<Vec2> customSize) {
    AddItems({&itemType, 1}, AsList(customSize));
}

void CustomScrollView::AddItems(std::span<const int> itemTypes, std::span<const Vec2> customSizes) {
    if (itemTypes.empty()) return Log::Warning("[InfiniteScrollView] AddItems: itemTypes가 null 또는 비어있습니다.");
    if (BeginChange(ADDING)) Insert(TotalItemCount(), itemTypes, customSizes);
}

void CustomScrollView::InsertItem(int index, int itemType, std::optional<Vec2> customSize) {
    // InsertItems reports no result, so the count tells whether the item went in. A refused index
    // or an unregistered type leaves the scroll position alone.
    const int before = TotalItemCount();
    InsertItems(index, {&itemType, 1}, AsList(customSize));
    if (TotalItemCount() > before) ScrollReset();
}

void CustomScrollView::InsertItems(int startIndex, std::span<const int> itemTypes, std::span<const Vec2> customSizes) {
    if (itemTypes.empty()) return Log::Warning("[InfiniteScrollView] InsertItems: itemTypes가 null 또는 비어있습니다.");
    // One past the last item is allowed and appends: with 3 items, 0 to 3 pass here, while
    // RemoveItem takes 0 to 2.
    if (BeginChange(INSERTING) && RequireIndex(startIndex, TotalItemCount()))
        Insert(startIndex, itemTypes, customSizes);
}

void CustomScrollView::RemoveItem(int index) {
    if (!RequireInit() || !RequireIndex(index, TotalItemCount() - 1)) return;
    StopSnapAnimation();
    _itemTypes.erase(_itemTypes.begin() + index);
    _itemSizes.erase(_itemSizes.begin() + index);
    RefreshAll();
}

void CustomScrollView::ClearAll() {
    if (_isInitialized) SetDataSource({});
}

void CustomScrollView::RegisterPrefab(int itemType, const Template& prefab) {
    if (!prefab)
        return Log::Warning(
            Format("[InfiniteScrollView] RegisterPrefab: ItemType {0}의 프리팹이 null입니다.", itemType));
    _runtimePrefabMap[itemType] = prefab;
}

void CustomScrollView::RegisterPrefabs(const Templates& prefabMap) {
    for (const auto& [type, prefab] : prefabMap) RegisterPrefab(type, prefab);
}

bool CustomScrollView::RequireInit() const {
    if (!_isInitialized) Log::Error("[InfiniteScrollView] Init() 호출이 필요합니다.");
    return _isInitialized;
}

bool CustomScrollView::RequireIndex(int index, int last) const {
    const bool inRange = index >= 0 && index <= last;
    if (!inRange) Log::Warning(Format("[InfiniteScrollView] 범위를 벗어난 인덱스: {0} (0~{1})", index, last));
    return inRange;
}

bool CustomScrollView::BeginChange(std::string_view warningWhileScrolling) {
    if (!RequireInit()) return false;
    if (_isScrolling) Log::Warning(warningWhileScrolling);
    StopSnapAnimation();
    return true;
}

void CustomScrollView::Insert(int index, std::span<const int> itemTypes, std::span<const Vec2> customSizes) {
    for (size_t i = 0; i < itemTypes.size(); ++i) {
        const int type = itemTypes[i];
        if (!TemplateOf(type)) {
            Log::Error(Format("[InfiniteScrollView] ItemType {0}의 프리팹이 등록되지 않았습니다.", type));
            continue;
        }
        // i walks the input and index the place in the data, which moves on only for accepted
        // items. Types {1, 2, 3} inserted at 5 with 2 unregistered put 1 at 5 and 3 at 6, and 3
        // still gets customSizes[2].
        const Vec2 size =
            i < customSizes.size() ? ConvertNormalizedSize(customSizes[i]) : MeasureItemSizeForType(type, index);
        _itemTypes.insert(_itemTypes.begin() + index, type);
        _itemSizes.insert(_itemSizes.begin() + index++, size);
    }
    Rebind();
}

// The views on screen are filled anew, since their indices may now mean other items.
void CustomScrollView::Rebind() {
    // The member list is already empty while the views go back to the pool.
    for (const Ref<ScrollItemComponent>& item : std::exchange(_visibleItems, {})) ReturnItemToPool(item);
    _range = {};
    Relayout();
    RefreshVisibleItems();
    ApplyFocusScaling();
}
