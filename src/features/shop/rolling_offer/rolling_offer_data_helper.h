#pragma once

#include "statics/shop/rolling_offer_data.h"

// Queries over the rolling offer's table. Groups, and orders where they are taken, are clamped to the table.
namespace RollingOfferDataHelper {

using Statics::RollingOfferData;
using Cells = OrderedMap<int, const RollingOfferData*>;

int GetGroupCount();
// 0 for a group that is not in the table.
int GetGroupMaxOrder(int group);
const Cells* TryGetGroupData(int group);
const RollingOfferData* TryGetGroupData(int group, int order);
const RollingOfferData* TryGetData(int id);
// False once the chain is used up: past the last group, or past the last group's last cell. Unclamped.
bool RollingOfferOpenEnable(int group, int order);

}  // namespace RollingOfferDataHelper
