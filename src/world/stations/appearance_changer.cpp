/*
 * Widens a station on event stages as more food types come to it. Both Change overloads go through
 * Grow, which records the new step and resizes the collider, obstacle and money spot; only when it
 * reports growth are the step models switched. The getters pick a food's parent or guide by its
 * type.
 */
#include "world/stations/appearance_changer.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"

namespace {

template <class T>
Ref<T> OfFood(const std::vector<Ref<T>>& byPosition, EFoodType type, std::string_view missingText) {
    // The remainder wraps types over the list: with 3 entries, a type of value 7 takes index 1.
    if (!byPosition.empty()) return byPosition.at(ToInt(type) % std::ssize(byPosition));
    DebugLogger::LogError(missingText);
    return {};
}

}  // namespace

void AppearanceChanger::Init() {
    // Marks itself done on the first call, so the guides are hidden here at most once.
    if (std::exchange(_isInit, true)) return;
    if (Game().IsEventStage()) RefreshStorageGuide();
}

void AppearanceChanger::Change(EFoodTypeFlag flag) {
    if (Grow(flag)) ShowStepModel(GO_ModelStep);
}

void AppearanceChanger::Change(EFoodTypeFlag flag, int grade) {
    if (grade < 0) return;
    if (!Grow(flag)) return;
    // Every grade follows, or an upgrade would bring back the narrow model.
    for (const GradeModelStep& models : gradeModelStep) ShowStepModel(models.GO_ModelStep);
}

Ref<Transform> AppearanceChanger::GetFoodTransform(EFoodType type) const {
    return OfFood(foodParents, type, "_foodParents is null");
}

Ref<GameObject> AppearanceChanger::GetStorageGuide(EFoodType type) const {
    return OfFood(GO_EmptyGuideStep, type, "GO_EmptyGuideStep is null");
}

void AppearanceChanger::RefreshStorageGuide() {
    for (const Ref<GameObject>& guide : GO_EmptyGuideStep)
        if (guide) guide->SetActive(false);
}

void AppearanceChanger::RefreshStorageGuide(EFoodType type) {
    if (GO_EmptyGuideStep.empty()) return;
    if (const Ref<GameObject> guide = GetStorageGuide(type)) guide->SetActive(false);
}

bool AppearanceChanger::Grow(EFoodTypeFlag flag) {
    Init();
    // Steps only go up: a flag whose value is equal or lower changes nothing, so repeated calls
    // are harmless.
    if (!Game().IsEventStage() || ToInt(flag) <= ToInt(_currentStep)) return false;
    _currentStep = flag;

    // Read after _currentStep is set, since Step() works from it.
    const size_t step = Step();
    // Food parents add up, so step 1 shows entries 0 and 1, whereas ShowStepModel shows entry 1
    // alone.
    for (size_t i = 0; i < GO_FoodParentsStep.size(); ++i)
        if (GO_FoodParentsStep[i]) GO_FoodParentsStep[i]->SetActive(i <= step);
    // Each list may be shorter than the number of steps; a missing entry leaves that setting as it
    // was.
    if (storageCollider && step < storageColliderCenter.size()) storageCollider->center = storageColliderCenter[step];
    if (storageCollider && step < storageColliderSize.size()) storageCollider->size = storageColliderSize[step];
    if (navMeshObstacle && step < navCenter.size()) navMeshObstacle->SetCenter(navCenter[step]);
    if (navMeshObstacle && step < navSize.size()) navMeshObstacle->SetSize(navSize[step]);
    if (moneyTransform && step < moneyPosition.size()) moneyTransform->SetLocalPosition(moneyPosition[step]);
    return true;
}

void AppearanceChanger::ShowStepModel(const std::vector<Ref<GameObject>>& models) const {
    for (int i = 0; i < std::ssize(models); ++i)
        if (models[i]) models[i]->SetActive(i == Step());
}

// From 0.
int AppearanceChanger::Step() const {
    const auto has = [this](EFoodTypeFlag food) { return (ToInt(_currentStep) & ToInt(food)) != 0; };
    // The highest step is tested first, because a flag may hold several types: Type2 with Type3
    // gives 2, not 1.
    if (has(EFoodTypeFlag::Type3) || has(EFoodTypeFlag::Type6)) return 2;
    return has(EFoodTypeFlag::Type2) ? 1 : 0;
}
