#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>

#include "engine/core/curve.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_system.h"
#include "ui/kit/scroll/scroll_item_component.h"
#include "ui/kit/scroll/scroll_layout.h"

class ScrollRect;

enum class ECrossAxisScrollMode { Disabled, Auto, Enabled };

// Passes on the drags of the scroll area that it sits on.
class ScrollRectDragProxy : public Component, public DragHandler {
public:
    Event<> OnBeginDragEvent, OnEndDragEvent;

    void OnBeginDrag(PointerEvent&) override { OnBeginDragEvent.Raise(); }
    void OnEndDrag(PointerEvent&) override { OnEndDragEvent.Raise(); }
};

// A list or grid of any length that keeps item views only for what is near its viewport. It can loop, snap to the
// nearest item, and enlarge the item in focus.
class CustomScrollView : public Component {
public:
    using DataSource = std::function<std::any(int dataIndex)>;
    using Templates = std::map<int, Template>;

    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> content;
    LINKS(scrollRect, content)

    // The layout, read by Init. gridRowSpacing is the gap between the items of one row.
    EScrollDirection direction = EScrollDirection::Vertical;
    float defaultItemWidth = 100, defaultItemHeight = 100, spacing = 10, gridRowSpacing = 10;
    bool isGridMode = false, isDynamicColumnMode = false;
    int gridColumnCount = 2;
    ECrossAxisScrollMode crossAxisScrollMode = ECrossAxisScrollMode::Auto;

    bool enableSnap = false;
    float snapDuration = 0.3f;
    Curve snapCurve = Curve::EaseInOut();
    bool enableFocusScaling = false;
    float focusScale = 1.2f, unfocusScale = 0.9f;
    // How many items past the middle the focus lies.
    int focusIndexPosition = 0;
    // Repeats the data without end.
    bool enableDynamicContentExpansion = false;

    Event<> OnScrollStarted, OnScrollEnded;
    // With the index into the data.
    Event<int> OnItemClicked, OnItemBecameVisible, OnItemBecameInvisible;

    // Each item has a type, and each type a template whose root is a ScrollItemComponent.
    void Init(std::vector<int> itemTypes, DataSource getDataItem, Templates prefabMap);
    void Release();
    void SetGetDataItem(DataSource getDataItem);
    ECrossAxisAlignment CrossAxisAlignment() const { return _config.crossAxisAlignment; }
    void SetCrossAxisAlignment(ECrossAxisAlignment alignment);

    int TotalItemCount() const { return static_cast<int>(_itemTypes.size()); }
    int VisibleItemCount() const { return static_cast<int>(_visibleItems.size()); }
    bool IsScrolling() const { return _isScrolling; }
    Vec2 ScrollPosition() const;

    // An item without a given size is measured.
    void SetDataSource(std::vector<int> itemTypes);
    void RefreshAll();
    void RefreshItem(int index);
    void AddItem(int itemType, std::optional<Vec2> customSize = {});
    void AddItems(std::span<const int> itemTypes, std::span<const Vec2> customSizes = {});
    void InsertItem(int index, int itemType, std::optional<Vec2> customSize = {});
    void InsertItems(int startIndex, std::span<const int> itemTypes, std::span<const Vec2> customSizes = {});
    void RemoveItem(int index);
    void ClearAll();

    void RegisterPrefab(int itemType, const Template& prefab);
    void RegisterPrefabs(const Templates& prefabMap);
    void UnregisterPrefab(int itemType) { _runtimePrefabMap.erase(itemType); }
    void ClearRuntimePrefabs() { _runtimePrefabMap.clear(); }
    void PrewarmPool(int itemType, int count);

    // Brings the item to the middle.
    void ScrollToIndex(int index, bool animated);
    void ScrollToTop(bool animated) { ScrollToIndex(0, animated); }
    void ScrollToBottom(bool animated) { ScrollToIndex(TotalItemCount() - 1, animated); }
    void ScrollReset();
    void StopSnapAnimation();
    // Moves content that has run more than its whole length away back by that length.
    bool CheckAndWrapContentPosition();

private:
    static constexpr int DEFAULT_LOOP_MULTIPLIER = 2;

    // Set-up and layout: custom_scroll_view.cpp.
    bool IsVertical() const { return direction == EScrollDirection::Vertical; }
    // Between (width, height) and (across, along), either way.
    Vec2 ConvertNormalizedSize(Vec2 size) const { return IsVertical() ? size : Vec2(size.y, size.x); }
    bool HasValidTemplates() const;
    void TakeLayoutSettings();
    void Listen();
    void Relayout();
    void Place(ScrollItemComponent& item) const;

    // The item views: custom_scroll_view.cpp.
    const Template* TemplateOf(int itemType) const;
    Ref<ScrollItemComponent> GetItemFromPool(int itemType);
    void ReturnItemToPool(const Ref<ScrollItemComponent>& item);
    Ref<ScrollItemComponent> SpawnItem(int index);
    Vec2 SizeOf(const ScrollItemComponent& item) const;
    Vec2 MeasureItemSizeForType(int itemType, int dataIndex);
    void MeasureAll();
    void RefreshVisibleItems();

    // Changes of the data: custom_scroll_view_data.cpp.
    bool RequireInit() const;
    bool RequireIndex(int index, int last) const;
    bool BeginChange(std::string_view warningWhileScrolling);
    void Insert(int index, std::span<const int> itemTypes, std::span<const Vec2> customSizes);
    void Rebind();

    // Motion: custom_scroll_view_motion.cpp.
    float Offset() const;
    void SetOffset(float offset);
    float ContainerLength() const;
    void OnScrollValueChanged();
    void OnEndDrag();
    void CheckAndExpandLoopContent();
    void ApplyFocusScaling();
    Routine SnapAfterDrag();
    Routine Glide(float toOffset);

    std::vector<int> _itemTypes;
    // (across, along), one for each item.
    std::vector<Vec2> _itemSizes;
    DataSource _getDataItem;
    Templates _prefabMap, _runtimePrefabMap;
    std::map<int, std::deque<Ref<ScrollItemComponent>>> _poolMap;
    std::vector<Ref<ScrollItemComponent>> _visibleItems;
    ScrollLayoutConfig _config;
    ScrollLayout _layout;
    VisibleRange _range;
    RoutineHandle _animation, _pendingSnap;
    int _loopContentMultiplier = DEFAULT_LOOP_MULTIPLIER;
    float _lastScrollPosition = 0;
    bool _isInitialized = false, _isScrolling = false;
};
