/*
 * Brings layouts that are out of date back in order. MarkDirty climbs from a changed rectangle to
 * the outermost one that the change can affect and queues it until the Layout phase or UpdateNow.
 * A rebuild finishes the x axis before it starts on y, because the height of wrapped text depends
 * on its final width. On each axis Fit sets the fitted sizes from the leaves up, then Arrange has
 * each group place its members from the root down, which may stretch or narrow them.
 */
#include "engine/ui/layout.h"

#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace {

bool IsIgnored(const RectTransform& rect) { return rect.parts.layoutItem && rect.parts.layoutItem->ignore; }
bool Fills(const RectTransform& rect) { return rect.parts.layoutItem && rect.parts.layoutItem->fill; }
float Growth(const RectTransform& rect) { return rect.parts.layoutItem ? rect.parts.layoutItem->grow : 0; }

bool IsFitted(const RectTransform& rect, Axis axis) {
    const ContentSizeFitter* fitter = IfRunning(rect.parts.fitter);
    return fitter && fitter->Fits(axis);
}

// Text can be narrowed, and so can a group that is only as wide as such text makes it.
bool GivesWay(const RectTransform& rect, Axis axis) {
    if (!IsFitted(rect, axis)) return false;
    const LayoutGroup* group = IfRunning(rect.parts.layout);
    // A fitted group yields as soon as one member does; a group without members does not.
    return !group || std::ranges::any_of(group->Members(), [&](auto* member) { return GivesWay(*member, axis); });
}

// From the leaves up.
void Fit(RectTransform& rect, Axis axis) {
    const LayoutGroup* group = IfRunning(rect.parts.layout);
    // Members come first even when this rectangle is not fitted itself, because the group's
    // lengths are added up from their sizes.
    if (group)
        for (RectTransform* member : group->Members()) Fit(*member, axis);
    if (!IsFitted(rect, axis)) return;

    if (group)
        rect.SetSize(axis, group->PreferredLength(axis));
    else if (Graphic* graphic = IfRunning(rect.parts.graphic))
        rect.SetSize(axis, axis == AXIS_X ? graphic->PreferredWidth() : graphic->PreferredHeight());
}

// From the root down.
void Arrange(RectTransform& rect, Axis axis) {
    LayoutGroup* group = IfRunning(rect.parts.layout);
    if (!group) return;
    const LayoutMembers members = group->Members();
    group->Arrange(axis, members);
    for (RectTransform* member : members) Arrange(*member, axis);
}

// Holds the outermost rectangle of each layout that is out of date.
class LayoutQueue : public Object {
public:
    LayoutQueue() { Runtime::Current().On(Phase::Layout).Add(this, &LayoutQueue::Update); }

    void Add(RectTransform& root) {
        // A rebuild may mark its own root again as it resizes things. Queueing that root once more
        // could keep Update from ever finishing.
        if (&root != _current && std::ranges::find(_dirty, Ref(&root)) == _dirty.end()) _dirty.emplace_back(root);
    }

    void Update() {
        // A call from inside a rebuild must not swap the lists while the loop below walks one of
        // them.
        if (_current) return;
        for (const auto& entry : PerRun<Roster<Canvas>>().Entries()) entry.member->FitToScreen();
        // Resizing one layout can add others that hang inside it by their anchors.
        while (!_dirty.empty()) {
            // Roots marked during the rebuilds land in the other list, so the one being walked
            // does not change.
            std::swap(_dirty, _rebuilding);
            for (const Ref<RectTransform>& root : _rebuilding)
                if (IfRunning(root)) Rebuild(*root);
            _rebuilding.clear();
        }
    }

private:
    void Rebuild(RectTransform& root) {
        _current = &root;
        Guarded("Layout", [&] {
            for (const Axis axis : {AXIS_X, AXIS_Y}) {
                Fit(root, axis);
                Arrange(root, axis);
            }
        });
        _current = nullptr;
    }

    // Two lists that take turns, so that marking allocates nothing once they have grown.
    std::vector<Ref<RectTransform>> _dirty, _rebuilding;
    const RectTransform* _current = nullptr;
};

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
    LayoutQueue& queue = PerRun<LayoutQueue>();
    RectTransform* root = &rect;
    // For a text in a row in a column this ends at the column. It stops at an ignored rectangle,
    // since the parent group leaves that one out.
    while (root->ParentRect() && IfRunning(root->ParentRect()->parts.layout) && !IsIgnored(*root))
        root = root->ParentRect().Get();
    if (IfRunning(root->parts.layout) || IfRunning(root->parts.fitter)) queue.Add(*root);
}

void Layout::UpdateNow() { PerRun<LayoutQueue>().Update(); }

void LayoutMembers::Iterator::SkipOthers() {
    for (; _at != _end; ++_at) {
        const RectTransform* rect = AsRect(*_at);
        // Children that fail this take neither room nor spacing.
        if (rect && rect->gameObject->ActiveSelf() && !IsIgnored(*rect)) return;
    }
}

float LayoutGroup::InnerLength(Axis axis) const { return RectOf(*this)->Size()[axis] - _padding.Total()[axis]; }

// Distance from the left or top edge to where content of this length begins. With 100 inside, a
// length of 60, a top padding of 10 and centred alignment, it is 10 + 40 * 0.5 = 30. Content that
// is too long makes the spare negative and, when centred, sticks out equally at both ends.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
    const Vec2 point = AlignPoint(_alignment);
    const float spare = InnerLength(axis) - length;
    return axis == AXIS_X ? _padding.left + spare * point.x : _padding.top + spare * (1 - point.y);
}

// Changes one axis and carries the other over. Size and position are read before the anchors move
// and written after. With both anchors in one point, the size delta is the size itself.
void LayoutGroup::Put(RectTransform& member, Axis axis, float start, float length) {
    const Vec2 topLeft = AlignPoint(Align::TopLeft), pivot = member.Pivot();
    Vec2 size = member.Size(), position = member.AnchoredPosition();
    size[axis] = length;
    // Places the pivot, with y counted upwards: start 10, length 40 and pivot 0.5 give -30.
    position[axis] = axis == AXIS_X ? start + length * pivot.x : -start - length * (1 - pivot.y);
    member.SetAnchors(topLeft, topLeft);
    member.SetSizeDelta(size);
    member.SetAnchoredPosition(position);
}

void LinearLayout::Arrange(Axis axis, const LayoutMembers& members) {
    if (axis == _direction)
        ArrangeAlong(members);
    else
        ArrangeAcross(axis, members);
}

float LinearLayout::ContentLength(Axis axis, const LayoutMembers& members) const {
    // The test for empty keeps the number of gaps from falling below zero.
    float length = axis == _direction && !members.empty() ? Spacing() * (members.size() - 1) : 0;
    for (const RectTransform* member : members) {
        // Growing members add no length, only their spacing, as they share what is left over.
        if (axis == _direction && Growth(*member) <= 0) length += member->Size()[axis];
        if (axis != _direction && !Fills(*member)) length = std::max(length, member->Size()[axis]);
    }
    return length;
}

// Spare room goes to the growing members by weight; a shortage is taken from those that give way,
// in proportion to their length. With 100 inside, no spacing, a text of 80 and a fixed 60, the
// shortage is 40, so the text shrinks by half to 40 and all fits.
void LinearLayout::ArrangeAlong(const LayoutMembers& members) {
    const Axis axis = _direction;
    float totalGrowth = 0, yielding = 0;
    for (const RectTransform* member : members) {
        totalGrowth += Growth(*member);
        if (Growth(*member) <= 0 && GivesWay(*member, axis)) yielding += member->Size()[axis];
    }
    const float content = ContentLength(axis, members), spare = InnerLength(axis) - content;
    const float grown = totalGrowth > 0 ? std::max(spare, 0.f) : 0;
    // Capped at what the yielding members have, so no length turns negative; a larger shortage
    // overflows.
    const float yielded = Clamp(-spare, 0, yielding);

    float start = AlignedStart(axis, content + grown - yielded);
    for (RectTransform* member : members) {
        float length = member->Size()[axis];
        if (Growth(*member) > 0)
            length = grown * Growth(*member) / totalGrowth;
        else if (yielded > 0 && GivesWay(*member, axis))
            length *= 1 - yielded / yielding;
        Put(*member, axis, start, length);
        start += length + Spacing();
    }
}

void LinearLayout::ArrangeAcross(Axis axis, const LayoutMembers& members) {
    const float breadth = InnerLength(axis);
    for (RectTransform* member : members) {
        float length = member->Size()[axis];
        // A fixed member that is too long keeps its length and overflows.
        if (Fills(*member) || (length > breadth && GivesWay(*member, axis))) length = breadth;
        Put(*member, axis, AlignedStart(axis, length), length);
    }
}

void GridLayout::Arrange(Axis axis, const LayoutMembers& members) {
    const int count = static_cast<int>(members.size()), columns = ColumnsInUse();
    const float pitch = _cellSize[axis] + Spacing(), height = ContentLength(AXIS_Y, members);
    int i = 0;
    for (RectTransform* member : members) {
        // Each row is aligned by its own number of cells. Five cells in three columns leave two in
        // the last row: at 100 wide with spacing 10, centred in 320, that row starts at 55 and the
        // full one at 0.
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float start = axis == AXIS_X ? AlignedStart(axis, Span(axis, inRow)) + pitch * (i % columns)
                                           : AlignedStart(axis, height) + pitch * row;
        Put(*member, axis, start, _cellSize[axis]);
        ++i;
    }
}

float GridLayout::ContentLength(Axis axis, const LayoutMembers& members) const {
    const int count = static_cast<int>(members.size()), columns = ColumnsInUse();
    // Rows are rounded up: five cells in three columns give (5 + 2) / 3 = 2.
    return Span(axis, axis == AXIS_X ? std::min(count, columns) : (count + columns - 1) / columns);
}

// At least 1, as callers divide by it. Without a set number it follows the current width, so row
// counts hold only once the x axis is done.
int GridLayout::ColumnsInUse() const {
    constexpr float ROUNDING_SLACK = 0.01f;
    if (_columns > 0) return _columns;
    // The added spacing makes up for the last cell having no gap after it: 320 inside, cells of
    // 100 and spacing 10 give 330 / 110 = 3. The slack keeps a rounding error from dropping that
    // third column.
    return std::max(1, FloorToInt((InnerLength(AXIS_X) + Spacing() + ROUNDING_SLACK) / (_cellSize.x + Spacing())));
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? _cellSize[axis] * cells + Spacing() * (cells - 1) : 0;
}
