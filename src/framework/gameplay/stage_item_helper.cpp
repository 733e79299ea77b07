/*
 * Finds the item for a food on a stage by building the name of an ItemType enumerator and parsing
 * it. The enumerators' spelling and numbering are therefore part of the logic, and renaming one
 * changes results without a compile error.
 */
#include "framework/gameplay/stage_item_helper.h"

#include "engine/core/format.h"
#include "framework/log/debug_logger.h"

namespace Common::Helper {
namespace {

// Stage ids start at 0 and the names at 1: "Package" on stage 2 looks up "Package3".
ItemType ItemOfStage(std::string_view family, int stageId) {
    return ParseEnum<ItemType>(Format("{0}{1}", family, stageId + 1)).value_or(ItemType::Total);
}

}  // namespace

ItemType GetStageItemType(int stageId, Statics::EFoodType food) {
    using enum Statics::EFoodType;
    if (food == None) return ItemType::Total;
    // By number these stages would ask for Zerazo7 and Zerazo9.
    if (food == Zerazo && (stageId == 6 || stageId == 8)) return ItemType::Zerazo6;
    if (food == Zerazo || food == Coke || food == Potato) return ItemOfStage(EnumName(food), stageId);
    // Other foods have one item for all stages, so the name is looked up without a number.
    if (const auto item = ParseEnum<ItemType>(EnumName(food))) return *item;
    DebugLogger::LogError(Format("{0} key isn't exist", EnumName(food)));
    return ItemType::Total;
}

ItemType GetStagePackageType(int stageId) { return ItemOfStage("Package", stageId); }

ItemType GetStageExpandStagePackageType(int stageId) { return ItemOfStage("ExpandStagePackage", stageId); }

ItemType GetItemTypeOffset(ItemType type) {
    if (type == ItemType::Zerazo3) return ItemType::Zerazo1;
    return type == ItemType::Zerazo7 || type == ItemType::Zerazo9 ? ItemType::Zerazo6 : type;
}

}  // namespace Common::Helper
