/*
 * Works out which decoration counts in the current stage and answers ability queries from it.
 * ChangeDecoration asks the store, switches the stage's object and keeps the table row; queries
 * read that row and never ask the store.
 */
#include "features/shop/decoration_manager.h"

#include "features/shop/purchase_layer.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "statics/shop/decoration.h"
#include "statics/store/data_base.h"

namespace {

const Statics::Decoration* GetDecorationData(int decorationId) {
    for (const Statics::Decoration* row : Statics::DataBase::GetValues<Statics::Decoration>())
        if (row->decoration_id == decorationId) return row;
    return nullptr;
}

// The table counts stages, and their decorations, from 1.
int StageNumber() { return Game().StageId() + 1; }

}  // namespace

void DecorationManager::ChangeDecoration() {
    const int stageId = Game().StageId();
    // The bound comes first because at() throws past the end; a stage beyond the list counts as
    // not owned.
    const bool isOwned =
        stageId < std::ssize(Products::DECORATION) && InAppPurchases().Owns(Products::DECORATION.at(stageId));
    if (const Ref<Stage> stage = Game().curStage; stage && stage->stageDecoObject)
        stage->stageDecoObject->SetActive(isOwned);
    _currentDecoration = isOwned ? GetDecorationData(StageNumber()) : nullptr;
    // Raised last, so a listener that asks for an ability gets the new row.
    ChangeDecorationEvent.Raise();
}

float DecorationManager::ApplyDecorationStats(EDecorationAbilityType type) const {
    const Statics::Decoration* row = _currentDecoration;
    // A row kept from another stage adds nothing: with stage id 2, only a row for stage 3 counts.
    if (!row || row->stage != StageNumber()) return 0;
    if (row->AbilityType01() == type) return row->ability_value_01;
    if (row->AbilityType02() == type) return row->ability_value_02;
    return row->AbilityType03() == type ? row->ability_value_03 : 0;
}
