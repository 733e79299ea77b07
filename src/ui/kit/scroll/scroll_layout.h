#pragma once

#include <vector>

#include "engine/core/math.h"

enum class EScrollDirection { Vertical, Horizontal };
enum class ECrossAxisAlignment { Start, Center, End };

// Both ends are included.
struct VisibleRange {
    int start = -1, end = -1;

    bool Contains(int index) const { return index >= start && index <= end; }
    bool operator==(const VisibleRange&) const = default;
};

struct ScrollLayoutConfig {
    float scrollAxisItemSize = 100, crossAxisItemSize = 100;
    // Between rows, and between the items of one row.
    float primarySpacing = 10, secondarySpacing = 10;
    bool isGridMode = false;
    int gridColumnCount = 2;
    // Rows take as many items as fit.
    bool isDynamicColumnMode = false;
    ECrossAxisAlignment crossAxisAlignment = ECrossAxisAlignment::Start;
    float viewportCrossAxisSize = 0, viewportScrollAxisSize = 0;

    // Logs what is wrong.
    bool IsValid() const;
};

// Where the items of a scroll view lie. A list is a grid with one item in each row. Every vector is (across, along),
// whichever way the view scrolls. At offset 0 the first row is centred in the viewport, and at the largest the last.
class ScrollLayout {
public:
    void Rebuild(const ScrollLayoutConfig& config, std::vector<Vec2> sizes);

    // For the data repeated this many times.
    Vec2 CalculateTotalContentSize(int cycles = 1) const;
    // The item's centre, from the middle of the content's leading edge. An index past the data lies in a later cycle.
    Vec2 CalculateItemPosition(int index) const;
    // The items that touch the viewport, and a margin.
    VisibleRange CalculateVisibleRange(float scrollPosition, float viewportSize) const;
    VisibleRange CalculateLoopRange(float scrollPosition, float viewportSize, int cycles) const;

private:
    struct Row {
        int first = 0, count = 0;
        float height = 0, breadth = 0;
        // The centre counts from the first row's centre, the end from its start.
        float center = 0, end = 0;
    };

    int Count() const { return static_cast<int>(_sizes.size()); }
    bool HasRoom(const Row& row, float itemBreadth) const;
    float CycleLength() const;
    float AlignmentOffset() const;
    size_t FirstRowReaching(float position, float Row::* mark) const;

    ScrollLayoutConfig _config;
    std::vector<Vec2> _sizes;
    std::vector<Row> _rows;
};
