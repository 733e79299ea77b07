/*
 * Fills a grid of rewards by order and stage, and reads amounts back from it. Both numbers count
 * from 1 outside and from 0 inside the vectors. Parsing skips bad rows, while reading logs a bad
 * number and goes on with the nearest cell.
 */
#include "statics/shop/time_reward_tables.h"

#include <algorithm>

#include "engine/core/format.h"
#include "framework/log/debug_logger.h"
#include "statics/stage/stage_data.h"

namespace Statics {
namespace {

constexpr std::string_view NO_SUCH_VALUE = "{0}, {1}에 해당하는 값이 없습니다";

void Report(const std::string& text) { DebugLogger::LogError("[TimeRewardAmountByStage] - " + text); }

}  // namespace

void TimeRewardAmountByStage::ParseJson() {
    if (order < 1 || stage < 1) return Report(Format("order, stage는 1보다 작을 수 없습니다. {0}, {1}", order, stage));
    auto& orders = StagebyRewardAmount();
    // The lists only grow, so rows may come in any sequence. If order 3 comes first, orders 1 and
    // 2 exist as empty lists until their own rows arrive.
    if (std::ssize(orders) < order) orders.resize(order);
    std::vector<Amount>& stages = orders[order - 1];
    if (std::ssize(stages) < stage) stages.resize(stage);
    stages[stage - 1] = {ECurrencyType(rewardtype), rewardamount};
}

int TimeRewardAmountByStage::GetRewardAmount(int order, int stage) {
    const auto& orders = StagebyRewardAmount();
    if (orders.empty()) {
        Report(Format("데이터가 비어 있습니다. {0}, {1}", order, stage));
        return 0;
    }
    if (order > std::ssize(orders)) Report(Format(NO_SUCH_VALUE, order, stage));
    if (order < 1) Report(Format("order가 음수가 될 수 없습니다. {0}", order));
    order = std::clamp<int>(order, 1, orders.size());

    const std::vector<Amount>& stages = orders[order - 1];
    if (stage > std::ssize(stages)) Report(Format(NO_SUCH_VALUE, order, stage));
    if (stage < 1) Report(Format("stage가 음수가 될 수 없습니다. {0}", stage));
    // An order that was only a gap has no stages, and clamping needs an upper bound of at least 1.
    if (stages.empty()) return 0;
    stage = std::clamp<int>(stage, 1, stages.size());

    const Amount& cell = stages[stage - 1];
    // Money amounts are multiples of the stage's money unit, so an amount of 5 with a unit of 100
    // pays 500. The clamped stage is used, less 1 because OfStage is given a position from 0.
    const StageData* stageData = cell.type == ECurrencyType::Money ? StageData::OfStage(stage - 1) : nullptr;
    return cell.amount * (stageData ? stageData->money_unit : 1);
}

}  // namespace Statics
