#pragma once

#include <memory>
#include <vector>

#include "statics/events/roulette_tables.h"

// One slot of a wheel.
class IRouletteItem {
public:
    virtual ~IRouletteItem() = default;
    virtual int ID() const = 0;
    virtual int GroupID() const = 0;
    virtual ERewardType RewardType() const = 0;
    virtual int RewardValue() const = 0;
    virtual int Weight() const = 0;
    virtual int Order() const = 0;
};

class RouletteItem final : public IRouletteItem {
public:
    // The order is given apart, so that the shared replacement row can stand in the slot that it replaces.
    RouletteItem(const Statics::RouletteRewardData& rewardData, int order) : _rewardData(&rewardData), _order(order) {}

    int ID() const override { return _rewardData->id; }
    int GroupID() const override { return _rewardData->group_id; }
    ERewardType RewardType() const override { return _rewardData->RewardType(); }
    int RewardValue() const override { return _rewardData->reward_value; }
    int Weight() const override { return _rewardData->weight; }
    int Order() const override { return _order; }

private:
    const Statics::RouletteRewardData* _rewardData;
    int _order;
};

// One wheel and its prizes. A player who owns the removal of ads sees another prize in the slot that removes them.
class Roulette {
public:
    explicit Roulette(const Statics::RouletteData& data);

    ERouletteType RouletteType() const { return _data->RouletteType(); }
    ERouletteCostType CostType() const { return _data->CostType(); }
    int CostValue() const { return _data->cost_value; }
    const std::vector<const IRouletteItem*>& Items() const { return _items; }
    const std::vector<const IRouletteItem*>& ReplaceItems() const { return _replaceItems; }
    // The list that the player spins.
    const std::vector<const IRouletteItem*>& PlayerItems() const;

    // By weight; null for a wheel without prizes.
    const IRouletteItem* GetRandomItem() const;
    // The likeliest prize of the kind, the smallest among equals.
    const IRouletteItem* GetSpecificItem(ERewardType rewardType) const;

private:
    int PlayerTotalWeight() const;

    const Statics::RouletteData* _data;
    std::vector<std::unique_ptr<RouletteItem>> _owned;
    std::vector<const IRouletteItem*> _items, _replaceItems;
    int _totalWeight = 0, _totalReplaceWeight = 0;
};
