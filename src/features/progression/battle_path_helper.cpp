#include "features/progression/battle_path_helper.h"

#include "engine/core/log.h"

bool BattlePathHelper::IsOpenMainView() {
    NotBuiltYet("BattlePathHelper::IsOpenMainView");
    return false;
}

bool BattlePathHelper::IsOpenPopupView() {
    NotBuiltYet("BattlePathHelper::IsOpenPopupView");
    return false;
}
