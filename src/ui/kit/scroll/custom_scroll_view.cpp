/*
 * Binds pooled item views to the data indices that fall in the visible range. Init reads the
 * settings and measures one item of each type as an estimate for the rest. RefreshVisibleItems
 * then asks the layout for the range, returns views that left it to the pool and has SpawnItem
 * fill the gaps. A view whose real size differs from the estimate sets off Relayout, which
 * recomputes the content and moves what is shown. Sizes are held as (across, along), so the same
 * steps serve both directions.
 */
#include "ui/kit/scroll/custom_scroll_view.h"

#include "engine/core/format.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout.h"

void CustomScrollView::Init(std::vector<int> itemTypes, DataSource getDataItem, Templates prefabMap) {
    // Must come before the assignments, since it clears the data source and the templates.
    Release();
    _itemTypes = std::move(itemTypes);
    _getDataItem = std::move(getDataItem);
    _prefabMap = std::move(prefabMap);
    if (!HasValidTemplates())
        return Log::Warning(
            "[InfiniteScrollView] Item Prefabs 설정이 유효하지 않습니다. 최소 1개 이상의 프리팹이 필요합니다.");
    TakeLayoutSettings();
    if (!_config.IsValid()) return Log::Warning("[InfiniteScrollView] LayoutConfig이 유효하지 않습니다.");

    _isInitialized = true;
    content->Pin(IsVertical() ? Align::Top : Align::Left);
    Listen();
    MeasureAll();
    RefreshAll();
}

void CustomScrollView::Release() {
    if (!_isInitialized) return;
    StopSnapAnimation();
    scrollRect->onValueChanged.Remove(this);
    // Listen added a proxy if the scroll area had none.
    const Ref<ScrollRectDragProxy> proxy = scrollRect->GetComponent<ScrollRectDragProxy>();
    proxy->OnBeginDragEvent.Remove(this);
    proxy->OnEndDragEvent.Remove(this);

    ClearAll();
    for (const auto& [type, idle] : std::exchange(_poolMap, {}))
        for (const Ref<ScrollItemComponent>& item : idle) Destroy(item->gameObject);
    _prefabMap.clear();
    _runtimePrefabMap.clear();
    _getDataItem = nullptr;
    _isInitialized = _isScrolling = false;
}

void CustomScrollView::SetGetDataItem(DataSource getDataItem) {
    if (!getDataItem) return Log::Warning("[InfiniteScrollView] SetGetDataItem: getDataItem이 null입니다.");
    _getDataItem = std::move(getDataItem);
}

void CustomScrollView::SetCrossAxisAlignment(ECrossAxisAlignment alignment) {
    if (std::exchange(_config.crossAxisAlignment, alignment) != alignment) RefreshAll();
}

Vec2 CustomScrollView::ScrollPosition() const { return content->AnchoredPosition(); }

bool CustomScrollView::HasValidTemplates() const {
    for (const auto& [type, prefab] : _prefabMap) {
        if (prefab) continue;
        Log::Warning(Format("[InfiniteScrollView] ItemType {0}의 프리팹이 null입니다.", type));
        return false;
    }
    return !_prefabMap.empty();
}

void CustomScrollView::TakeLayoutSettings() {
    // Brings pending layout up to date, as the viewport's size is read just below.
    Layout::UpdateNow();
    const Vec2 item = ConvertNormalizedSize({defaultItemWidth, defaultItemHeight});
    const Vec2 viewport = ConvertNormalizedSize(scrollRect->viewport->Size());
    // The alignment is carried over from the old config, its only home, so a value set before Init
    // survives. For a horizontal view, a default item 100 wide and 40 high becomes 40 across and
    // 100 along.
    _config = {.scrollAxisItemSize = item.y,
               .crossAxisItemSize = item.x,
               .primarySpacing = spacing,
               .secondarySpacing = gridRowSpacing,
               .isGridMode = isGridMode,
               .gridColumnCount = gridColumnCount,
               .isDynamicColumnMode = isDynamicColumnMode,
               .crossAxisAlignment = _config.crossAxisAlignment,
               .viewportCrossAxisSize = viewport.x,
               .viewportScrollAxisSize = viewport.y};
}

void CustomScrollView::Listen() {
    scrollRect->onValueChanged.Add(this, [this](Vec2) { OnScrollValueChanged(); });
    Ref<ScrollRectDragProxy> proxy = scrollRect->GetComponent<ScrollRectDragProxy>();
    if (!proxy) proxy = scrollRect->gameObject->AddComponent<ScrollRectDragProxy>();
    // A drag takes over from a running snap, which would otherwise pull against it.
    proxy->OnBeginDragEvent.Add(this, &CustomScrollView::StopSnapAnimation);
    proxy->OnEndDragEvent.Add(this, &CustomScrollView::OnEndDrag);
    if (scrollRect->movementType != ScrollMovement::Clamped)
        Log::Warning("[InfiniteScrollView] 오버스크롤은 문제를 일으킬 수 있습니다. Clamped 이동을 권장합니다.");
}

void CustomScrollView::Relayout() {
    _layout.Rebuild(_config, _itemSizes);
    // A looping view makes its content several copies long, so that there is room to scroll past
    // the last item.
    const Vec2 size = _layout.CalculateTotalContentSize(enableDynamicContentExpansion ? _loopContentMultiplier : 1);
    content->SetSize(ConvertNormalizedSize(size));

    const bool scrollsAcross =
        crossAxisScrollMode == ECrossAxisScrollMode::Enabled ||
        (crossAxisScrollMode == ECrossAxisScrollMode::Auto && size.x > _config.viewportCrossAxisSize);
    scrollRect->vertical = IsVertical() || scrollsAcross;
    scrollRect->horizontal = !IsVertical() || scrollsAcross;
    for (const Ref<ScrollItemComponent>& item : _visibleItems) Place(*item);
}

// A list's items hug an edge through their anchors; a grid's are centred and placed by the layout.
void CustomScrollView::Place(ScrollItemComponent& item) const {
    const bool isList = !_config.isGridMode && !_config.isDynamicColumnMode;
    // Halving the alignment's value gives an anchor fraction: 1 becomes 0.5, the middle.
    const float edge = isList ? static_cast<float>(_config.crossAxisAlignment) / 2 : 0.5f;
    const Vec2 anchor = IsVertical() ? Vec2(edge, 1) : Vec2(0, 1 - edge);
    const Vec2 position = _layout.CalculateItemPosition(item.dataIndex);

    const Ref<RectTransform> rect = RectOf(item);
    rect->SetAnchors(anchor, anchor);
    // The pivot is central along the scroll axis and matches the anchor across it, so the layout's
    // position is that of the item's centre along the way.
    rect->SetPivot(IsVertical() ? Vec2(edge, 0.5f) : Vec2(0.5f, 1 - edge));
    // The layout counts downwards while the UI's y axis points up, hence the minus. A position 30
    // across and 200 along becomes (30, -200) when vertical and (200, -30) when horizontal.
    rect->SetAnchoredPosition(IsVertical() ? Vec2(position.x, -position.y) : Vec2(position.y, -position.x));
}

// Templates given to Init win over those registered later for the same type. The pointer leads
// into a map, so it lasts only until that entry is removed.
const Template* CustomScrollView::TemplateOf(int itemType) const {
    for (const Templates* templates : {&_prefabMap, &_runtimePrefabMap})
        if (const auto found = templates->find(itemType); found != templates->end()) return &found->second;
    return nullptr;
}

void CustomScrollView::PrewarmPool(int itemType, int count) {
    const Template* prefab = TemplateOf(itemType);
    // For a type without a template the loop does not run, and nothing is built.
    for (int i = 0; prefab && i < count; ++i) {
        const Ref<GameObject> object = prefab->Build(content);
        object->SetName(Format("ItemType_{0}", itemType));
        _poolMap[itemType].push_back(object->GetComponent<ScrollItemComponent>());
    }
}

Ref<ScrollItemComponent> CustomScrollView::GetItemFromPool(int itemType) {
    // Checked even if idle views remain, so a type whose template was removed yields no more
    // items.
    if (!TemplateOf(itemType)) {
        Log::Warning(Format("[InfiniteScrollView] 프리팹을 찾을 수 없습니다: {0}", itemType));
        return {};
    }
    std::deque<Ref<ScrollItemComponent>>& idle = _poolMap[itemType];
    // PrewarmPool appends to the same queue; a map's references stay valid when it grows, so
    // `idle` sees the new view.
    if (idle.empty()) PrewarmPool(itemType, 1);
    const Ref<ScrollItemComponent> item = idle.front();
    idle.pop_front();
    // ReturnItemToPool relies on this to find the right queue.
    item->cachedItemType = itemType;
    item->OnSpawn();
    return item;
}

void CustomScrollView::ReturnItemToPool(const Ref<ScrollItemComponent>& item) {
    _poolMap[item->cachedItemType].push_back(item);
    item->OnDespawn();
}

Vec2 CustomScrollView::SizeOf(const ScrollItemComponent& item) const {
    // Newly bound data may have changed the size, so the layout is settled before it is read. A
    // size of zero on either side falls back to the defaults.
    Layout::UpdateNow();
    const Vec2 size = RectOf(item)->Size();
    if (size.x > 0 && size.y > 0) return ConvertNormalizedSize(size);
    Log::Warning(
        Format("[InfiniteScrollView] 아이템 {0}의 크기가 유효하지 않습니다. 기본값을 사용합니다.", item.dataIndex));
    return {_config.crossAxisItemSize, _config.scrollAxisItemSize};
}

// Measures by borrowing a real view, filling it with the item's data and giving it back. Without a
// template the default size is returned.
Vec2 CustomScrollView::MeasureItemSizeForType(int itemType, int dataIndex) {
    std::any data = _getDataItem ? _getDataItem(dataIndex) : std::any();
    const Ref<ScrollItemComponent> item = GetItemFromPool(itemType);
    if (!item) return {_config.crossAxisItemSize, _config.scrollAxisItemSize};
    item->dataIndex = dataIndex;
    item->UpdateData(std::move(data));
    const Vec2 size = SizeOf(*item);
    ReturnItemToPool(item);
    return size;
}

// The first item of each type stands for the others until they are shown.
void CustomScrollView::MeasureAll() {
    std::map<int, Vec2> sizeOfType;
    _itemSizes.clear();
    for (int index = 0; index < TotalItemCount(); ++index) {
        const int type = _itemTypes[index];
        // For types 1, 1, 2 this measures items 0 and 2, and item 1 takes the size of item 0.
        if (!sizeOfType.contains(type)) sizeOfType[type] = MeasureItemSizeForType(type, index);
        _itemSizes.push_back(sizeOfType[type]);
    }
}

// Needs at least one item, because of the remainder. In a loop `index` may run past the data: with
// 10 items, 12 shows the data of 2.
Ref<ScrollItemComponent> CustomScrollView::SpawnItem(int index) {
    const int dataIndex = index % TotalItemCount();
    std::any data = _getDataItem ? _getDataItem(dataIndex) : std::any();
    const Ref<ScrollItemComponent> item = GetItemFromPool(_itemTypes[dataIndex]);
    if (!item) return {};
    // Keeps the unwrapped index, which sets the place in the repeated content and tells copies of
    // one item apart.
    item->dataIndex = index;
    item->UpdateData(std::move(data));
    _visibleItems.push_back(item);

    const Vec2 size = SizeOf(*item);
    // The real size replaces the estimate for this item. If it differs, the items after it shift
    // too, so all positions are rebuilt.
    if (std::exchange(_itemSizes[dataIndex], size) != size) Relayout();
    Place(*item);
    return item;
}

void CustomScrollView::RefreshVisibleItems() {
    const VisibleRange range = enableDynamicContentExpansion
                                   ? _layout.CalculateLoopRange(Offset(), ContainerLength(), _loopContentMultiplier)
                                   : _layout.CalculateVisibleRange(Offset(), ContainerLength());
    // The empty check comes first and guards the remainders below. An unchanged range ends the
    // work here, which keeps small scroll steps cheap.
    if (_itemTypes.empty() || std::exchange(_range, range) == range) return;

    // Goes through a copy, as the loop erases from the list. When the range moves from 3-8 to
    // 5-10, items 3 and 4 leave here, 5 to 8 stay untouched, and 9 and 10 are spawned below, where
    // they can reuse the freed views of their type.
    for (const Ref<ScrollItemComponent>& item : std::vector(_visibleItems)) {
        if (range.Contains(item->dataIndex)) continue;
        OnItemBecameInvisible.Raise(item->dataIndex % TotalItemCount());
        std::erase(_visibleItems, item);
        ReturnItemToPool(item);
    }
    // The end of the range is inclusive. An item that could not be spawned raises no event.
    for (int index = range.start; index <= range.end; ++index) {
        const bool shown =
            std::ranges::any_of(_visibleItems, [&](const auto& item) { return item->dataIndex == index; });
        if (!shown && SpawnItem(index)) OnItemBecameVisible.Raise(index % TotalItemCount());
    }
}
