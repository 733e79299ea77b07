/*
 * Packs the items into rows in Rebuild, then answers from those rows where an item lies, how long
 * the content is and which items a scroll offset shows. Looped data is the same rows repeated
 * every CycleLength, so an index splits into a cycle and an item. With no items the results are
 * zero or the default range, and the helpers that read the front or back row rely on their callers
 * for that check.
 */
#include "ui/kit/scroll/scroll_layout.h"

#include "engine/core/log.h"

namespace {

constexpr float EDGE_TOLERANCE = 0.1f;

bool Require(bool holds, std::string_view complaint) {
    if (!holds) Log::Error("[ScrollLayoutConfig] " + std::string(complaint));
    return holds;
}

}  // namespace

bool ScrollLayoutConfig::IsValid() const {
    // The chain stops at the first rule that fails, so one call logs at most one complaint.
    return Require(scrollAxisItemSize > 0, "ScrollAxisItemSize는 0보다 커야 합니다.") &&
           Require(crossAxisItemSize > 0, "CrossAxisItemSize는 0보다 커야 합니다.") &&
           Require(!isGridMode || gridColumnCount >= 1, "GridColumnCount는 1 이상이어야 합니다.");
}

void ScrollLayout::Rebuild(const ScrollLayoutConfig& config, std::vector<Vec2> sizes) {
    _config = config;
    _sizes = std::move(sizes);
    _rows.clear();
    for (int index = 0; index < Count(); ++index) {
        const Vec2 size = _sizes[index];
        if (_rows.empty() || !HasRoom(_rows.back(), size.x)) _rows.push_back({.first = index});
        Row& row = _rows.back();
        row.breadth += size.x + (row.count++ > 0 ? config.secondarySpacing : 0);
        row.height = std::max(row.height, size.y);
    }

    float start = 0;
    for (Row& row : _rows) {
        // Heights 100 and 60 with spacing 10 put the second row's start at 110, its centre at 110
        // + (60 - 100) / 2 = 90 and its end at 170.
        row.center = start + (row.height - _rows.front().height) / 2;
        row.end = start + row.height;
        start = row.end + config.primarySpacing;
    }
}

bool ScrollLayout::HasRoom(const Row& row, float itemBreadth) const {
    if (_config.isDynamicColumnMode)
        return row.breadth + _config.secondarySpacing + itemBreadth <= _config.viewportCrossAxisSize;
    return _config.isGridMode && row.count < _config.gridColumnCount;
}

Vec2 ScrollLayout::CalculateTotalContentSize(int cycles) const {
    if (_rows.empty()) return Vec2(0);
    float breadth = _config.viewportCrossAxisSize;
    if (_config.isGridMode && !_config.isDynamicColumnMode)
        for (const Row& row : _rows) breadth = std::max(breadth, row.breadth);
    // Half a viewport lies before the first centre and half after the last: three rows of 100 with
    // spacing 10 in a 600 viewport make 220 + 600 = 820.
    return {breadth,
            CycleLength() * static_cast<float>(cycles - 1) + _rows.back().center + _config.viewportScrollAxisSize};
}

Vec2 ScrollLayout::CalculateItemPosition(int index) const {
    if (_rows.empty()) return Vec2(0);
    const int cycle = index / Count(), item = index % Count();
    // Finds the last row that starts at or before the item. The first row starts at 0, so there is
    // one for any index from 0 up.
    const Row& row = std::ranges::upper_bound(_rows, item, {}, &Row::first)[-1];

    float across = AlignmentOffset() - row.breadth / 2 + _sizes.at(item).x / 2;
    for (int before = row.first; before < item; ++before) across += _sizes[before].x + _config.secondarySpacing;
    return {across, CycleLength() * static_cast<float>(cycle) + row.center + _config.viewportScrollAxisSize / 2};
}

// A list's items are aligned by their anchors instead. In a grid, every row moves as far as the first has room to.
float ScrollLayout::AlignmentOffset() const {
    if (!_config.isGridMode || _config.crossAxisAlignment == ECrossAxisAlignment::Center) return 0;
    const float free = (_config.viewportCrossAxisSize - _rows.front().breadth) / 2;
    return _config.crossAxisAlignment == ECrossAxisAlignment::Start ? -free : free;
}

float ScrollLayout::CycleLength() const { return _rows.back().end + _config.primarySpacing; }

size_t ScrollLayout::FirstRowReaching(float position, float Row::* mark) const {
    return std::min<size_t>(std::ranges::lower_bound(_rows, position, {}, mark) - _rows.begin(), _rows.size() - 1);
}

VisibleRange ScrollLayout::CalculateVisibleRange(float scrollPosition, float viewportSize) const {
    if (_rows.empty()) return {};
    // CycleLength holds one spacing per row, so this is the mean row height.
    const float averageHeight = CycleLength() / static_cast<float>(_rows.size()) - _config.primarySpacing;
    const float margin = averageHeight / 2 + EDGE_TOLERANCE;
    const float top = scrollPosition - _config.viewportScrollAxisSize / 2;

    float Row::* const mark = _config.isDynamicColumnMode ? &Row::center : &Row::end;
    size_t first = FirstRowReaching(top - margin, mark);
    // A tall row can reach into view although its centre lies above the edge, so one more row is
    // taken.
    if (_config.isDynamicColumnMode && first > 0) --first;
    const Row& last = _rows[FirstRowReaching(top + viewportSize + margin, mark)];
    return {_rows[first].first, last.first + last.count - 1};
}

VisibleRange ScrollLayout::CalculateLoopRange(float scrollPosition, float viewportSize, int cycles) const {
    if (_rows.empty() || CycleLength() <= 0) return CalculateVisibleRange(scrollPosition, viewportSize);
    const float cycle = CycleLength();
    const float top = scrollPosition - _config.viewportScrollAxisSize / 2 + _rows.front().height / 2;
    const int firstCycle = Clamp(FloorToInt(top / cycle), 0, cycles - 1);
    const int lastCycle = Clamp(FloorToInt((top + viewportSize) / cycle), 0, cycles - 1);
    // The viewport is shortened by the cycles it spans, so its far edge is read in the last
    // cycle's own terms, and the length may turn negative. Ten one-item rows of 100 with spacing
    // 10 repeat every 1100: at scroll 1200 with a 600 viewport, cycles 0 and 1 are in view, the
    // call gets 600 - 1100 = -500 and returns 7 to 4, and the result is 7 to 14.
    const VisibleRange local = CalculateVisibleRange(scrollPosition - cycle * static_cast<float>(firstCycle),
                                                     viewportSize - cycle * static_cast<float>(lastCycle - firstCycle));
    return {Count() * firstCycle + local.start, Count() * lastCycle + local.end};
}
