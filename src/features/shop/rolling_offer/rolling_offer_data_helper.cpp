/*
 * Looks up groups and cells in the offer table and hands out pointers into it, with null where
 * nothing is found.
 */
#include "features/shop/rolling_offer/rolling_offer_data_helper.h"

#include <algorithm>

namespace RollingOfferDataHelper {

namespace {

// The inner max keeps the upper bound at 1 for an empty table, as std::clamp needs a low bound
// that is not above the high one. With 5 groups, 0 becomes 1 and 9 becomes 5.
int ClampGroup(int group) { return std::clamp(group, 1, std::max(GetGroupCount(), 1)); }

}  // namespace

int GetGroupCount() { return RollingOfferData::GroupCount(); }

int GetGroupMaxOrder(int group) {
    const Cells* cells = TryGetGroupData(group);
    return cells ? cells->Count() : 0;
}

const Cells* TryGetGroupData(int group) { return RollingOfferData::GroupData().Find(ClampGroup(group)); }

const RollingOfferData* TryGetGroupData(int group, int order) {
    const Cells* cells = TryGetGroupData(group);
    if (!cells) return nullptr;
    const auto found = cells->Find(std::clamp(order, 1, std::max(cells->Count(), 1)));
    return found ? *found : nullptr;
}

const RollingOfferData* TryGetData(int id) {
    const auto found = RollingOfferData::Data().Find(id);
    return found ? *found : nullptr;
}

// The order counts only in the last group. With 3 groups and 4 cells in the last, (3, 4) is true,
// while (3, 5) and (4, 1) are false.
bool RollingOfferOpenEnable(int group, int order) {
    const int groups = GetGroupCount();
    return group <= groups && !(group == groups && order > GetGroupMaxOrder(group));
}

}  // namespace RollingOfferDataHelper
