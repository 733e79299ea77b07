// The sales challenge: a timed ranking against generated rivals, with rewards on the way and at the end.
#pragma once

#include <array>
#include <vector>

#include "statics/store/lookup.h"
#include "statics/vocabulary/event_types.h"
#include "statics/vocabulary/reward_type.h"

namespace Statics {

// Ids count from 1 without gaps.
struct SalesChallengeData : Data {
    using SCData = SalesChallengeData;

    // The category says which kinds of play count, the type which rewards apply.
    int category = 0, type = 0;
    // Minutes.
    int on_time = 0, off_time = 0;
    COLUMNS(category, type, on_time, off_time);

    LOOKUP(Data, OrderedMap<int, const SCData*>);
    static int GetDataCount() { return Data().Count(); }
    static int GetType(int id) { return ColumnOr(id, &SCData::type, 1); }
    static int GetCategory(int id) { return ColumnOr(id, &SCData::category, 1); }
    static int GetOnTime(int id) { return ColumnOr(id, &SCData::on_time, DEFAULT_MINUTES); }
    static int GetOffTime(int id) { return ColumnOr(id, &SCData::off_time, DEFAULT_MINUTES); }

    void ParseJson() override { Data().Add(id, this); }

private:
    static constexpr int DEFAULT_MINUTES = 720;

    static int ColumnOr(int id, int SCData::* column, int fallback);
};

// One kind of play that a category counts.
struct SalesChallengeGroupData : Data {
    using SCGroupData = SalesChallengeGroupData;

    int data_category = 0, get_score_type = 0;
    COLUMNS(data_category, get_score_type);

    LOOKUP(Data, OrderedMap<int, const SCGroupData*>);
    LOOKUP(CategoryData, OrderedMap<int, std::vector<ESalesChallengeScoreGetType>>);
    // Null for an unknown category.
    static const std::vector<ESalesChallengeScoreGetType>* GetContentData(int category) {
        return CategoryData().Find(category);
    }
    static bool ContainsContentType(int category, ESalesChallengeScoreGetType kind);

    void ParseJson() override;
};

// The points for one kind of play.
struct SalesChallengeScoreData : Data {
    using SCScoreData = SalesChallengeScoreData;

    int get_type = 0, get_value = 0;
    COLUMNS(get_type, get_value);

    LOOKUP(Data, OrderedMap<int, const SCScoreData*>);
    LOOKUP(ScoreData, OrderedMap<ESalesChallengeScoreGetType, int>);
    static int GetScore(ESalesChallengeScoreGetType kind);

    void ParseJson() override;
};

// How much a rival scores in a sale, and the seconds between sales. Ids count from 1 without gaps.
struct SalesChallengeGhostData : Data {
    using SCGhostData = SalesChallengeGhostData;

    int ghost_sale_min_value = 0, ghost_sale_max_value = 0, ghost_sale_interval_min = 0, ghost_sale_interval_max = 0;
    COLUMNS(ghost_sale_min_value, ghost_sale_max_value, ghost_sale_interval_min, ghost_sale_interval_max);

    LOOKUP(Data, OrderedMap<int, const SCGhostData*>);
    static int DataCnt() { return Data().Count(); }
    // Throws for an unknown id.
    static const SCGhostData& GetData(int id) { return *Data().At(id); }
    // The percent that each further group of rivals scores less.
    static int GROUP_SCORE_RATIO();

    void ParseJson() override { Data().Add(id, this); }
};

// A reward on the way, at a score. Lookups give null when there is no such step.
struct SalesChallengeGaugeRewardData : Data {
    using SCGaugeRewardData = SalesChallengeGaugeRewardData;

    int data_type = 0, order = 0, score = 0;
    int reward1_type = 0, reward2_type = 0, reward3_type = 0;
    float reward1_value = 0, reward2_value = 0, reward3_value = 0;
    COLUMNS(data_type, order, score, reward1_type, reward2_type, reward3_type, reward1_value, reward2_value,
            reward3_value);

    LOOKUP(Data, OrderedMap<int, const SCGaugeRewardData*>);
    // By challenge type, then by order.
    LOOKUP(ChallengeTypeData, OrderedMap<int, OrderedMap<int, const SCGaugeRewardData*>>);
    static int DataCount(int type);
    static const SCGaugeRewardData* GetPrevData(int type, int index) { return GetNextData(type, index - 1); }
    static const SCGaugeRewardData* GetNextData(int type, int index);
    // The highest step that the score has reached, and the lowest that it has not.
    static const SCGaugeRewardData* GetPrevScoreData(int type, int score);
    static const SCGaugeRewardData* GetNextScoreData(int type, int score);
    static const SCGaugeRewardData* GetLastData(int type);

    void ParseJson() override;
    std::array<ERewardType, 3> Types() const;
    std::array<float, 3> Values() const { return {reward1_value, reward2_value, reward3_value}; }
};

// A reward at the end. The best ranks each have their own; the others are spread evenly over the remaining ones.
struct SalesChallengeRankRewardData : Data {
    using SCRankRewardData = SalesChallengeRankRewardData;

    int data_type = 0, order = 0;
    int reward1_type = 0, reward2_type = 0, reward3_type = 0, reward4_type = 0, reward5_type = 0;
    float reward1_value = 0, reward2_value = 0, reward3_value = 0, reward4_value = 0, reward5_value = 0;
    COLUMNS(data_type, order, reward1_type, reward2_type, reward3_type, reward4_type, reward5_type, reward1_value,
            reward2_value, reward3_value, reward4_value, reward5_value);

    LOOKUP(Data, OrderedMap<int, const SCRankRewardData*>);
    // By challenge type, then by order.
    LOOKUP(ChallengeIDData, OrderedMap<int, OrderedMap<int, const SCRankRewardData*>>);
    // The first rank that shares its reward.
    static int RANK_REWARD_THRESHOLD_ID();
    // Ranks count from 1. Null when there is no reward.
    static const SCRankRewardData* GetData(int type, int rank, int totalCount);
    static const SCRankRewardData* GetFirstData(int type);

    void ParseJson() override;
    std::array<ERewardType, 5> Types() const;
    std::array<float, 5> Values() const {
        return {reward1_value, reward2_value, reward3_value, reward4_value, reward5_value};
    }
};

}  // namespace Statics
