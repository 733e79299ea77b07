/*
 * Finds the terms of the day's n-th ad by walking the slices in order and taking each one's count
 * off n until the rest fits.
 */
#include "services/ads/intervals/interval_schedule.h"

#include <algorithm>

#include "engine/core/math.h"

using Statics::DISWPData;

namespace {

constexpr float INTERVAL_WITHOUT_ROWS = 90;

// The slice's popups are spread evenly over it.
bool HasPopupAt(const DISWPData& slice, int position) {
    const int popups = slice.number_of_popup_shown;
    if (popups <= 0 || position > slice.count) return false;
    if (popups >= slice.count) return true;
    // With a count of 10 and 3 popups the spacing is 3.33, which puts popups at positions 3, 7 and
    // 10.
    const float spacing = static_cast<float>(slice.count) / static_cast<float>(popups);
    for (int i = 1; i <= popups; ++i)
        if (RoundToInt(spacing * static_cast<float>(i)) == position) return true;
    return false;
}

}  // namespace

void StaticsDayData::AddData(const DISWPData& row) {
    // Rows of equal order stay as they were added. Only the address is kept, so the row must
    // outlive this object.
    _slices.insert(std::ranges::upper_bound(_slices, row.order, {}, &DISWPData::order), &row);
}

IntervalData StaticsDayData::GetIntervalData(int n) const {
    if (_slices.empty()) return {INTERVAL_WITHOUT_ROWS};
    size_t index = 0;
    int remaining = n;
    // With slices of 3 and 5, the fifth ad is the second slice's position 2.
    for (; index < _slices.size() && _slices[index]->count < remaining; ++index) remaining -= _slices[index]->count;
    const DISWPData& slice = *_slices[std::min(index, _slices.size() - 1)];
    return {.Interval = static_cast<float>(slice.interval),
            .NeedPopupExposure = HasPopupAt(slice, remaining),
            .RewardAmount = slice.reward_amount,
            .Group = slice.group,
            .Day = slice.day,
            .OrderWithinDay = static_cast<int>(index),
            .Count = remaining,
            .TotalCount = n};
}

const StaticsDayData& StaticsGroupData::DayFor(int playDay) const {
    // Days count by rank, not by key: with rows for days 1 and 4, play day 2 gets day 4.
    return std::next(_days.begin(), std::clamp(playDay, 1, static_cast<int>(_days.size())) - 1)->second;
}
