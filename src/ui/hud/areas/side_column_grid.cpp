#include "ui/hud/areas/side_column_grid.h"

#include <algorithm>

int SideColumnGrid::Columns() const {
    const int cells = _isHeld ? static_cast<int>(_cells.size()) : static_cast<int>(Members().size());
    const int rows = RowsFor(cells);
    return std::max(1, (cells + rows - 1) / rows);
}

void SideColumnGrid::SetHeld(bool held) {
    if (held == _isHeld) return;
    _isHeld = held;
    // What came or went meanwhile takes its own place now.
    if (!held) Layout::MarkDirty(*RectOf(*this));
}

void SideColumnGrid::Arrange(Axis axis, const LayoutMembers& members) {
    const int cells = Settle(members), rows = RowsFor(cells);
    const int columns = (cells + rows - 1) / rows;
    const float pitch = _cellSize[axis] + Spacing();
    const float start = AlignedStart(axis, ContentLength(axis, members));
    // The first column stands at the side that it is aligned to: on the right, the rightmost.
    const bool fromTheRight = AlignPoint(Alignment()).x > 0.5f;
    for (RectTransform* member : members) {
        const int at = CellOf(*member), column = at / rows, row = at % rows;
        const int cell = axis == AXIS_Y ? row : fromTheRight ? columns - 1 - column : column;
        Put(*member, axis, start + pitch * static_cast<float>(cell), _cellSize[axis]);
    }
}

float SideColumnGrid::ContentLength(Axis axis, const LayoutMembers& members) const {
    const int cells = Settle(members), rows = RowsFor(cells);
    return Span(axis, axis == AXIS_X ? (cells + rows - 1) / rows : std::min(cells, rows));
}

float SideColumnGrid::Span(Axis axis, int cells) const {
    return cells > 0 ? _cellSize[axis] * static_cast<float>(cells) + Spacing() * static_cast<float>(cells - 1) : 0;
}

int SideColumnGrid::Settle(const LayoutMembers& members) const {
    // A button that has gone keeps its cell empty, and takes it again if it comes back.
    if (!_isHeld) _cells.clear();
    for (RectTransform* member : members)
        if (std::ranges::find(_cells, Ref(member)) == _cells.end()) _cells.emplace_back(member);
    return static_cast<int>(_cells.size());
}

int SideColumnGrid::CellOf(const RectTransform& member) const {
    return static_cast<int>(std::ranges::find(_cells, Ref(&member)) - _cells.begin());
}
