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

int GetExp(EStarLevelFacilityType type, bool isBasic) {
    const auto* row = Statics::StarExpData::Data().Find(type);
    return !row ? 0 : isBasic ? row->exp : row->expRv;
}

}  // namespace StarLevelHelper
