#pragma once

#include <array>
#include <string>

#include "statics/store/lookup.h"
#include "statics/vocabulary/currency_type.h"
#include "statics/vocabulary/reward_type.h"

namespace Statics {

// One step of a chain of offers. Groups and orders count from 1.
struct RollingOfferData : Data {
    using RollingOffer = RollingOfferData;

    int group = 0, order = 0, offer_type = 0, discount_rate = 0;
    // What the store sells for it, when a purchase pays.
    std::string product_name;
    int reward_type_01 = 0, reward_type_02 = 0, reward_type_03 = 0;
    int reward_value_01 = 0, reward_value_02 = 0, reward_value_03 = 0;
    COLUMNS(group, order, offer_type, discount_rate, product_name, reward_type_01, reward_type_02, reward_type_03,
            reward_value_01, reward_value_02, reward_value_03);

    LOOKUP(Data, OrderedMap<int, const RollingOffer*>);
    // By group, then by order.
    LOOKUP(GroupData, OrderedMap<int, OrderedMap<int, const RollingOffer*>>);
    static int DataCount() { return Data().Count(); }
    static int GroupCount() { return GroupData().Count(); }

    void ParseJson() override {
        Data().Add(id, this);
        GroupData()[group].Add(order, this);
    }

    ECostType OfferType() const { return ECostType(offer_type); }
    std::array<ERewardType, 3> RewardType() const {
        return {ERewardType(reward_type_01), ERewardType(reward_type_02), ERewardType(reward_type_03)};
    }
    std::array<int, 3> RewardValue() const { return {reward_value_01, reward_value_02, reward_value_03}; }
};

}  // namespace Statics
