/*
 * Writes one count per line, in the map's order.
 */
#include "ui/hud/currency/cost_text.h"

#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "statics/stage/stage_data.h"

std::string GetCreateCostText(const OrderedMap<ItemType, int>& costs) {
    const Statics::StageData* stage = Game().CurStageData();
    std::string text;
    for (const auto& [item, count] : costs) {
        if (item == ItemType::EmptyCup) continue;
        // Without stage data money counts singly. With a unit of 10, a cost of 5 reads as 50. The
        // 64-bit unit keeps the product from overflowing an int.
        const int64_t unit = item == ItemType::Money && stage ? stage->money_unit : 1;
        if (!text.empty()) text += '\n';
        text += Common::Helper::GetCountText(static_cast<float>(count * unit));
    }
    return text;
}
