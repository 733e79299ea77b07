#include "features/progression/battle_path_helper.h"

#include "engine/engine.h"

bool BattlePathHelper::IsOpenMainView() {
    NotBuiltYet("BattlePathHelper::IsOpenMainView");
    return false;
}

bool BattlePathHelper::IsOpenPopupView() {
    NotBuiltYet("BattlePathHelper::IsOpenPopupView");
    return false;
}

namespace {

struct TutorialTarget : Object {
    Ref<Transform> button;
};

}  // namespace

void BattlePathHelper::RegisterTutorialButton(const Ref<Transform>& button) {
    PerRun<TutorialTarget>().button = button;
}

Ref<Transform> BattlePathHelper::TutorialButton() { return PerRun<TutorialTarget>().button; }
