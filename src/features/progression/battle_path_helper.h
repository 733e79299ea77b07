#pragma once

#include "engine/scene/transform.h"

// The reward track of each stage.
namespace BattlePathHelper {

bool IsOpenMainView();
bool IsOpenPopupView();

// The free lane's first reward, which the track's tutorial points at.
void RegisterTutorialButton(const Ref<Transform>& button);
Ref<Transform> TutorialButton();

}  // namespace BattlePathHelper
