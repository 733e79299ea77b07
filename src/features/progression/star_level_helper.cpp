#include "features/progression/star_level_helper.h"

#include "engine/core/log.h"

namespace StarLevelHelper {

void AcquireExp(int, Vec3) { NotBuiltYet("StarLevelHelper::AcquireExp"); }

int GetMaxStarLevelInGroup(int stageId) {
    int count = 0, previousExp = 0;
    while (const auto* row = Statics::StarLevelData::Data().Find(GetStarLevelId(stageId, count))) {
        if (row->exp <= previousExp) break;
        previousExp = row->exp;
        ++count;
    }
    return count;
}

}  // namespace StarLevelHelper
