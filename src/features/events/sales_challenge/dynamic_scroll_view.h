/*
 * Holds a run of consecutive rows in a deque whose front tells the first row shown. InitView makes
 * the pool and binds the first views; after that each scroll compares the first row held with the
 * first that should be in view, and moves views from one end to the other until the two agree. The
 * owner has to listen to OnItemUpdated before it calls InitView, which already raises it for the
 * first rows.
 */
#pragma once

#include <deque>
#include <memory>

#include "engine/core/event.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "framework/pools/object_pool.h"

// What a row of a recycling list must offer.
class IDynamicScrollItem {
public:
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual void SetPosition(Vec2 position) = 0;

protected:
    ~IDynamicScrollItem() = default;
};

// A vertical list of many rows shown by a few pooled views: as the content scrolls, the views that leave at one end
// are bound to the rows that come in at the other. It binds nothing itself, but tells its owner which view has a new
// row.
template <class T>
class DynamicScrollView : public Component {
public:
    // The row template, and the list's scroll view with its content.
    Template item;
    Ref<ScrollRect> scrollRect;
    Vec2 itemSize{600, 100};
    int visibleCnt = 3;
    float spacing = 0, paddingStart = 0, paddingEnd = 0;

    Event<Ref<T>> OnItemUpdated;

    int FirstIndex() const { return _items.empty() ? 0 : _items.front()->Index(); }
    int LastIndex() const { return FirstIndex() + visibleCnt - 1; }
    int TotalCnt() const { return _totalCnt; }
    // The step from one row's top to the next, not the height of a row.
    float ItemSize() const { return itemSize.y + spacing; }
    float ContentPos() const { return RtContent()->AnchoredPosition().y; }
    float ContentSize() const { return RtContent()->Size().y; }
    Ref<RectTransform> RtContent() const { return scrollRect->content; }
    const std::deque<Ref<T>>& Items() const { return _items; }

    // The first row whose top is in view, within the rows that the views can show.
    int FirstVisibleIndex() const {
        // Content at 250 with rows of 100 and no padding gives row 2. The small addend keeps a
        // position that rounding leaves just under an edge, such as 2.99999, at row 3.
        const int index = static_cast<int>(std::floor((ContentPos() - paddingStart) / ItemSize() + 0.0001f));
        return std::clamp(index, 0, std::max(_totalCnt - visibleCnt, 0));
    }

    void SetUpView() {
        if (_isSetUp) return;
        _isSetUp = true;
        // With anchors and pivot at the top, the content's y grows as the list scrolls down, and
        // its y size delta is its height, as SetContentSize needs.
        RtContent()->SetAnchorMin({0, 1});
        RtContent()->SetAnchorMax({1, 1});
        RtContent()->SetPivot({0.5f, 1});
        scrollRect->onValueChanged.Add(this, [this](Vec2 value) { OnScrollValueChanged(value); });
    }

    void InitView(int totalCnt) {
        SetUpView();
        ClearItems();
        // Each view gets a row: 2 rows with 3 views count as 3, so the owner is also told of index
        // 2.
        _totalCnt = std::max(totalCnt, visibleCnt);
        if (!_pool) _pool = std::make_unique<ObjectPool<T>>(item, RtContent(), visibleCnt);
        SetContentSize(_totalCnt);
        for (int i = 0; i < visibleCnt; ++i) AddItem(true);
    }

    void UpdateView() {
        for (const Ref<T>& view : _items) OnItemUpdated.Raise(view);
    }

    void SetTotalCount(int cnt) {
        if (cnt == _totalCnt || cnt < visibleCnt) return;
        _totalCnt = cnt;
        SetContentSize(cnt);
    }

    void SetVisibleCount(int cnt) {
        if (cnt < 1 || cnt == visibleCnt || cnt > _totalCnt) return;
        const int old = visibleCnt;
        // Set before the loop because FirstVisibleIndex clamps by it. With 10 rows and views on 7
        // to 9, a fourth view takes row 6 at the front, since nothing follows 9.
        visibleCnt = cnt;
        for (int i = 0; i < std::abs(cnt - old); ++i) {
            if (cnt > old)
                AddItem(FirstIndex() + static_cast<int>(_items.size()) < _totalCnt);
            else
                RemoveItem(FirstIndex() >= FirstVisibleIndex());
        }
    }

    void SetContentSize(int count) {
        // Three rows of 100 with a spacing of 10 and no padding take 320, as no gap follows the
        // last row.
        const float height = paddingStart + ItemSize() * count - spacing + paddingEnd;
        RtContent()->SetSizeDelta({RtContent()->SizeDelta().x, height});
        for (const Ref<T>& view : _items) view->SetPosition(CalculateItemPosition(view->Index()));
    }

    // The padding is not counted in: an offset equal to paddingStart brings the row's top level
    // with the top of the list.
    float GetContentPos(int idx, float offset) const { return ItemSize() * idx + offset; }

    void SetContentPos(int idx, float offset) {
        scrollRect->StopMovement();
        RtContent()->SetAnchoredPosition({RtContent()->AnchoredPosition().x, GetContentPos(idx, offset)});
        // Rebinds the views at once, without waiting for a scroll event.
        OnScrollValueChanged(Vec2(0));
    }

    // Rows count from the top; y falls down the content.
    Vec2 CalculateItemPosition(int idx) const { return {0, -(paddingStart + ItemSize() * idx)}; }

    // Empty when the row is not held by a view at the moment.
    Ref<T> GetItem(int idx) const {
        for (const Ref<T>& view : _items)
            if (view->Index() == idx) return view;
        return {};
    }

    void OnScrollValueChanged(Vec2 value) {
        for (int guard = _totalCnt; FirstIndex() != FirstVisibleIndex() && guard-- > 0;) {
            const bool forward = FirstIndex() < FirstVisibleIndex();
            // Adding comes before removing: with a single view, removing it first would empty the
            // deque and FirstIndex would fall back to 0.
            AddItem(forward);
            RemoveItem(!forward);
        }
        HandleScrollValueChanged(value);
    }

    void OnDestroy() override {
        // The views go back while the pool still exists.
        ClearItems();
        _pool.reset();
    }

protected:
    virtual void HandleScrollValueChanged(Vec2) {}

private:
    void CreateItem(int idx, bool isBack) {
        const Ref<T> view = _pool->Get();
        if (!view) return;
        view->SetIndex(idx);
        view->SetPosition(CalculateItemPosition(idx));
        view->gameObject->SetActive(true);
        if (isBack)
            _items.push_back(view);
        else
            _items.push_front(view);
        // Raised after the view has joined the deque, so that a listener can find it with GetItem.
        OnItemUpdated.Raise(view);
    }

    void AddItem(bool isBack) {
        if (isBack)
            CreateItem(FirstIndex() + static_cast<int>(_items.size()), true);
        else
            CreateItem(FirstIndex() - 1, false);
    }

    void RemoveItem(bool isBack) {
        if (_items.empty()) return;
        const Ref<T> view = isBack ? _items.back() : _items.front();
        if (isBack)
            _items.pop_back();
        else
            _items.pop_front();
        _pool->Return(view);
    }

    void ClearItems() {
        while (!_items.empty()) RemoveItem(true);
    }

    std::unique_ptr<ObjectPool<T>> _pool;
    std::deque<Ref<T>> _items;
    int _totalCnt = 0;
    bool _isSetUp = false;
};
