#pragma once

// The reward track of each stage.
namespace BattlePathHelper {

bool IsOpenMainView();
bool IsOpenPopupView();

}  // namespace BattlePathHelper
