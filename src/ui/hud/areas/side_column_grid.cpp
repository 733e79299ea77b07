#include "ui/hud/areas/side_column_grid.h"

int SideColumnGrid::Columns() const {
    const int count = static_cast<int>(Members().size()), rows = RowsFor(count);
    return std::max(1, (count + rows - 1) / rows);
}

void SideColumnGrid::Arrange(Axis axis, const LayoutMembers& members) {
    const int count = static_cast<int>(members.size()), rows = RowsFor(count);
    const int columns = (count + rows - 1) / rows;
    const float pitch = _cellSize[axis] + Spacing();
    const float start = AlignedStart(axis, ContentLength(axis, members));
    // The first column stands at the side that it is aligned to: on the right, the rightmost.
    const bool fromTheRight = AlignPoint(Alignment()).x > 0.5f;
    int i = 0;
    for (RectTransform* member : members) {
        const int column = i / rows, row = i % rows;
        const int cell = axis == AXIS_Y ? row : fromTheRight ? columns - 1 - column : column;
        Put(*member, axis, start + pitch * static_cast<float>(cell), _cellSize[axis]);
        ++i;
    }
}

float SideColumnGrid::ContentLength(Axis axis, const LayoutMembers& members) const {
    const int count = static_cast<int>(members.size()), rows = RowsFor(count);
    return Span(axis, axis == AXIS_X ? (count + rows - 1) / rows : std::min(count, rows));
}

float SideColumnGrid::Span(Axis axis, int cells) const {
    return cells > 0 ? _cellSize[axis] * static_cast<float>(cells) + Spacing() * static_cast<float>(cells - 1) : 0;
}
