/*
 * Holds the table's grade and, for each grade, the chosen type, and shows the models that fit
 * them. Awake fills the eating times and tip bonuses from the stage object's level data, and the
 * getters look them up by grade and type. SetGrade and ObjectUpgrade both go through Preview,
 * which changes only what is seen; storing the type is a separate step.
 */
#include "framework/gameplay/helper.h"
#include "framework/gameplay/level_table_helper.h"
#include "statics/stage/stage_object.h"
#include "statics/stage/stage_object_data.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/customers/dining/table.h"
#include "world/customers/lists.h"
#include "world/player/items/money_area.h"
#include "world/upgrades/grade_object_setting.h"
#include "world/upgrades/table_upgrade_area.h"
#include "world/zones/table_area.h"

void Table::Awake() {
    // A table without a key keeps the level values it already has.
    if (areaUpgradableObjectDataKey.empty()) return;
    moneyArea->transactionSystemName = areaUpgradableObjectDataKey;

    const StageObjectKey key(areaUpgradableObjectDataKey);
    const auto levels = key.Row()->AbilityDataList();
    Helper::ResizeKeepValues(foodEatTimerLevel, Lists::Count(levels));
    Helper::ResizeKeepValues(tipPriceIncreaseLevel, Lists::Count(levels));
    for (size_t i = 0; i < levels.size(); ++i) {
        Helper::InitDataForTryParseAbility(foodEatTimerLevel[i].value, levels[i], EAbilityType::Delay_Pixed);
        Helper::InitDataForTryParseAbility(tipPriceIncreaseLevel[i].value, levels[i],
                                           EAbilityType::IncreaseSellPrice_Percent);
    }
}

float Table::GetFoodEatTimerLevel(int level, int ofType) const {
    return Helper::TryGetPositiveLevelTypeValue(foodEatTimerLevel, level, ofType, "Table FoodEatTimer")
        .value_or(DEFAULT_FOOD_EAT_TIMER);
}

float Table::GetTipPriceIncreaseLevel(int level, int ofType) const {
    return Helper::TryGetLevelTypeValue(tipPriceIncreaseLevel, level, ofType).value_or(DEFAULT_TIP_PRICE_INCREASE);
}

int Table::GetTableType(int ofGrade) const {
    const int* stored = type.Find(ofGrade);
    return stored ? *stored : 0;
}

void Table::SetType(int newType) {
    SetTableType(newType);
    ShowType(newType);
}

// Gives every grade an entry before the new types go over them. With three grades and types {2},
// grade 0 gets 2 and the others keep their type, or 0 if they had none. The models are not
// refreshed.
void Table::SetType(const std::vector<int>& types) {
    for (int i = 0; i < Lists::Count(gradeObjects); ++i) type[i] = GetTableType(i);
    for (int i = 0; i < Lists::Count(types); ++i) type[i] = types[i];
}

void Table::AddTablePurchasedType(int bought) { Lists::Join(purchasedType, bought); }

bool Table::ContainsTablePurchasedType(int wanted) const { return Lists::IndexOf(purchasedType, wanted) >= 0; }

void Table::SetGrade(int newGrade) {
    // A negative grade becomes 0 on an active table and stays negative on an inactive one, which
    // then shows the first models without a type. Grades past the end are capped: with three sets
    // of models, 5 becomes 2.
    grade = newGrade < 0 && gameObject->ActiveSelf() ? 0 : newGrade;
    if (!gradeObjects.empty()) grade = std::min(grade, Lists::Count(gradeObjects) - 1);
    if (grade >= 0)
        Preview(CurTableType());
    else
        ShowGradeModels(0);
}

void Table::Preview(int shownType) {
    if (grade < Lists::Count(gradeObjects)) ShowGradeModels(std::max(grade, 0));
    ShowType(shownType);
}

void Table::ObjectUpgrade(int newType) {
    Sounds().PlayFXOneShot(SoundId::BuildComplete);
    Preview(newType);
    SetTableType(newType);
    AddTablePurchasedType(newType);
    Helper::ParticlePlay(ParticleType::UpgradeEffect, transform->Position());
}

// Forgets the types of all grades but leaves purchasedType alone, which has its own
// ClearTablePurchasedType.
void Table::GradeInit() {
    grade = NOT_BUILT;
    type.Clear();
    ShowGradeModels(0);
    if (!tablearea) return;
    if (tablearea->areaObject) tablearea->areaObject->SetActive(true);
    if (tablearea->tableUpgradeArea) tablearea->tableUpgradeArea->gameObject->SetActive(false);
}

// One pass switches the wanted grade on and the rest off, so two grades are never left showing
// together.
void Table::ShowGradeModels(int shownGrade) {
    for (int i = 0; i < Lists::Count(gradeObjects); ++i) {
        gradeObjects[i].tableObjects->SetActive(i == shownGrade);
        for (const Ref<GameObject>& chair : gradeObjects[i].chairObjects) chair->SetActive(i == shownGrade);
    }
}

void Table::ShowType(int shownType) {
    for (const Ref<GradeObjectSetting>& setting : GetComponentsInChildren<GradeObjectSetting>(true))
        setting->SetType(shownType);
}
