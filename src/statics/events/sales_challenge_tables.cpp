/*
 * Fills the sales challenge lookups as rows are parsed, then answers questions from them.
 * ParseJson stores the row's own address, so a row has to stay where it is for as long as the
 * lookups are used. Steps and prizes sit in maps by type and then order, which ByTypeAndOrder and
 * StepsOf read for the getters.
 */
#include "statics/events/sales_challenge_tables.h"

#include <algorithm>

#include "engine/core/math.h"
#include "statics/remote_config/remote_config_helper.h"

namespace Statics {
namespace {

using Step = SalesChallengeGaugeRewardData;
using Prize = SalesChallengeRankRewardData;

template <class Row>
const Row* ByTypeAndOrder(const OrderedMap<int, OrderedMap<int, const Row*>>& types, int type, int order) {
    // At throws for a missing key, so both levels are checked before it is called.
    const auto* orders = types.Find(type);
    return orders && orders->ContainsKey(order) ? orders->At(order) : nullptr;
}

std::vector<const Step*> StepsOf(int type) {
    const auto* steps = Step::ChallengeTypeData().Find(type);
    return steps ? steps->Values() : std::vector<const Step*>();
}

}  // namespace

// The member pointer picks the column, so the four getters share one lookup and differ only in
// column and fallback.
int SalesChallengeData::ColumnOr(int id, int SCData::* column, int fallback) {
    return Data().ContainsKey(id) ? Data().At(id)->*column : fallback;
}

bool SalesChallengeGroupData::ContainsContentType(int category, ESalesChallengeScoreGetType kind) {
    const auto* kinds = GetContentData(category);
    return kinds && std::ranges::count(*kinds, kind) > 0;
}

void SalesChallengeGroupData::ParseJson() {
    Data().Add(id, this);
    CategoryData()[data_category].push_back(ESalesChallengeScoreGetType(get_score_type));
}

int SalesChallengeScoreData::GetScore(ESalesChallengeScoreGetType kind) {
    const int* points = ScoreData().Find(kind);
    return points ? *points : 0;
}

void SalesChallengeScoreData::ParseJson() {
    Data().Add(id, this);
    ScoreData()[ESalesChallengeScoreGetType(get_type)] = get_value;
}

int SalesChallengeGhostData::GROUP_SCORE_RATIO() { return RemoteConfigHelper::GetToInt("AB_SC_G_S"); }

int Step::DataCount(int type) { return static_cast<int>(StepsOf(type).size()); }

// Gives the step at index itself; GetPrevData relies on this when it passes index - 1.
const Step* Step::GetNextData(int type, int index) { return ByTypeAndOrder(ChallengeTypeData(), type, index); }

// Scans every step, so the result holds even if scores do not rise with order. With scores 10, 20
// and 30, a score of 20 gives the step at 20 here and the one at 30 from GetNextScoreData.
const Step* Step::GetPrevScoreData(int type, int score) {
    const Step* best = nullptr;
    for (const Step* step : StepsOf(type))
        if (step->score <= score && (!best || step->score > best->score)) best = step;
    return best;
}

const Step* Step::GetNextScoreData(int type, int score) {
    const Step* best = nullptr;
    for (const Step* step : StepsOf(type))
        if (step->score > score && (!best || step->score < best->score)) best = step;
    return best;
}

const Step* Step::GetLastData(int type) {
    const std::vector<const Step*> steps = StepsOf(type);
    return steps.empty() ? nullptr : steps.back();
}

void Step::ParseJson() {
    Data().Add(id, this);
    ChallengeTypeData()[data_type].Add(order, this);
}

std::array<ERewardType, 3> Step::Types() const {
    return {ERewardType(reward1_type), ERewardType(reward2_type), ERewardType(reward3_type)};
}

int Prize::RANK_REWARD_THRESHOLD_ID() { return RemoteConfigHelper::GetToInt("AB_SC_R_TH"); }

const Prize* Prize::GetData(int type, int rank, int totalCount) {
    const auto* prizes = ChallengeIDData().Find(type);
    if (rank < 1 || !prizes) return nullptr;
    const int threshold = std::max(RANK_REWARD_THRESHOLD_ID(), 0);
    if (rank < threshold) return ByTypeAndOrder(ChallengeIDData(), type, rank);
    // Checked only here because a rank below the threshold needs no total; it also keeps the
    // division below from dividing by 0.
    if (totalCount < 1) return nullptr;

    const int lastShared = prizes->Count() - threshold;
    const float share = static_cast<float>(rank) / static_cast<float>(totalCount);
    // With 9 prizes and a threshold of 4, lastShared is 5; rank 50 of 100 gives 0.5 * 6 = 3, so
    // order 7. The last rank gives 6, which the cap brings to 5, so order 9.
    const int shared = std::min(Saturate(share * static_cast<float>(lastShared + 1)), lastShared);
    return ByTypeAndOrder(ChallengeIDData(), type, threshold + shared);
}

const Prize* Prize::GetFirstData(int type) { return ByTypeAndOrder(ChallengeIDData(), type, 0); }

void Prize::ParseJson() {
    Data().Add(id, this);
    ChallengeIDData()[data_type].Add(order, this);
}

std::array<ERewardType, 5> Prize::Types() const {
    return {ERewardType(reward1_type), ERewardType(reward2_type), ERewardType(reward3_type), ERewardType(reward4_type),
            ERewardType(reward5_type)};
}

}  // namespace Statics
