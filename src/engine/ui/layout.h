// Rows, columns, grids and size fitters. They work only after something that concerns them has changed: all widths
// first, then all heights, so that wrapped text can be measured.
#pragma once

#include <iterator>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace Layout {

// Has the layout that the rectangle is part of redone before the frame is drawn.
void MarkDirty(RectTransform& rect);
// Fits the canvases and does all pending layout now, for code that needs the sizes at once.
void UpdateNow();

}  // namespace Layout

// How a rectangle behaves in its parent's layout. Without one it keeps its size.
class LayoutItem final : public Component {
public:
    // Above 0, it gives up its own length and takes this share of what is left along the row or column.
    float grow = 0;
    // Takes the whole breadth of the row or column.
    bool fill = false;
    // Stays where its anchors put it.
    bool ignore = false;

    void Awake() override { RectOf(*this)->parts.layoutItem = this; }
};

// Sizes its rectangle to the layout group or else the graphic on its object. A graphic that is fitted in this way gives
// way where its row or column is too small.
class ContentSizeFitter final : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void Awake() override { RectOf(*this)->parts.fitter = this; }
    void OnEnable() override { Layout::MarkDirty(*RectOf(*this)); }

    bool Fits(Axis axis) const { return axis == AXIS_X ? fitWidth : fitHeight; }
};

// The active children of a group's rectangle that its layout places, in order. It reads them from the hierarchy as it
// goes, so a layout pass builds no list.
class LayoutMembers {
public:
    class Iterator {
    public:
        using value_type = RectTransform*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Transform* const* at, Transform* const* end) : _at(at), _end(end) { SkipOthers(); }

        RectTransform* operator*() const { return static_cast<RectTransform*>(*_at); }
        Iterator& operator++() {
            ++_at;
            SkipOthers();
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void SkipOthers();

        Transform* const* _at = nullptr;
        Transform* const* _end = nullptr;
    };

    explicit LayoutMembers(const std::vector<Transform*>& children) : _children(children) {}

    Iterator begin() const { return {_children.data(), _children.data() + _children.size()}; }
    Iterator end() const { return {_children.data() + _children.size(), _children.data() + _children.size()}; }
    size_t size() const { return static_cast<size_t>(std::ranges::distance(begin(), end())); }
    bool empty() const { return begin() == end(); }

private:
    const std::vector<Transform*>& _children;
};

// Places the active children of its rectangle.
class LayoutGroup : public Component {
public:
    void Awake() override { RectOf(*this)->parts.layout = this; }
    void OnEnable() override { MarkDirty(); }

    const Insets& Padding() const { return _padding; }
    void SetPadding(Insets padding) { Change(_padding, padding); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    Align Alignment() const { return _alignment; }
    void SetAlignment(Align alignment) { Change(_alignment, alignment); }

    LayoutMembers Members() const { return LayoutMembers(transform->Children()); }
    // The length that holds the members and the padding.
    float PreferredLength(Axis axis) const { return ContentLength(axis, Members()) + _padding.Total()[axis]; }
    virtual void Arrange(Axis axis, const LayoutMembers& members) = 0;

protected:
    virtual float ContentLength(Axis axis, const LayoutMembers& members) const = 0;

    float InnerLength(Axis axis) const;
    // Where something of this length begins when aligned. Positions run rightwards and downwards from the top left.
    float AlignedStart(Axis axis, float length) const;
    static void Put(RectTransform& member, Axis axis, float start, float length);

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        MarkDirty();
    }

private:
    void MarkDirty() { Layout::MarkDirty(*RectOf(*this)); }

    Insets _padding;
    float _spacing = 0;
    Align _alignment = Align::Center;
};

// A row from left to right, or a column from top to bottom.
class LinearLayout : public LayoutGroup {
public:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

    void Arrange(Axis axis, const LayoutMembers& members) override;

protected:
    float ContentLength(Axis axis, const LayoutMembers& members) const override;

private:
    void ArrangeAlong(const LayoutMembers& members);
    void ArrangeAcross(Axis axis, const LayoutMembers& members);

    Axis _direction;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(AXIS_X) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(AXIS_Y) {}
};

// Cells of one size, row by row. Each row is aligned by itself, so a short last row can be centred.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { Change(_cellSize, size); }
    // 0 means as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }

    void Arrange(Axis axis, const LayoutMembers& members) override;

protected:
    float ContentLength(Axis axis, const LayoutMembers& members) const override;

private:
    int ColumnsInUse() const;
    float Span(Axis axis, int cells) const;

    Vec2 _cellSize{100};
    int _columns = 0;
};
