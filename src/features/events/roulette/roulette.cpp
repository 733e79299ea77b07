/*
 * Builds a wheel's two prize lists from its reward group, a plain one and one for players who own
 * the removal of ads, and picks prizes from the list that fits the player. Each list has its own
 * total weight, and a draw has to use the two together.
 */
#include "features/events/roulette/roulette.h"

#include "engine/core/log.h"
#include "features/events/event_random.h"
#include "features/shop/entitlements.h"
#include "game/game_manager.h"

using namespace Statics;

Roulette::Roulette(const RouletteData& data) : _data(&data) {
    const RouletteRewardData* replacement = RouletteRewardData::GetReplaceDatas(data.reward_group_id);
    for (const RouletteRewardData* row : RouletteRewardData::GetDatas(data.reward_group_id)) {
        // Held by unique_ptr, so the pointers in both lists stay valid while _owned grows.
        _owned.push_back(std::make_unique<RouletteItem>(*row, row->order));
        _items.push_back(_owned.back().get());
        _totalWeight += row->weight;
        if (row->RewardType() == ERewardType::NoAds && replacement) {
            _owned.push_back(std::make_unique<RouletteItem>(*replacement, row->order));
            _replaceItems.push_back(_owned.back().get());
            _totalReplaceWeight += replacement->weight;
        } else {
            // The same object stands in both lists, at the same position.
            _replaceItems.push_back(_items.back());
            _totalReplaceWeight += row->weight;
        }
    }
}

const std::vector<const IRouletteItem*>& Roulette::PlayerItems() const {
    return Game().Purchases().useNoAdsAnyOne ? _replaceItems : _items;
}

int Roulette::PlayerTotalWeight() const {
    return Game().Purchases().useNoAdsAnyOne ? _totalReplaceWeight : _totalWeight;
}

const IRouletteItem* Roulette::GetRandomItem() const {
    const auto& items = PlayerItems();
    if (items.empty()) {
        Log::Error("[Roulette - GetRandomItem] 해당 룰렛에 아이템 정보가 없습니다.");
        return nullptr;
    }
    const int total = PlayerTotalWeight();
    if (total <= 0) return nullptr;
    int r = EventRandom().Range(1, total + 1);
    // Walks the slots, taking each weight off r until one covers the rest. With weights 10, 30, 60
    // and r = 25, the first leaves 15 and the second, 30, is the prize.
    for (const IRouletteItem* item : items) {
        if (item->Weight() >= r) return item;
        r -= item->Weight();
    }
    return nullptr;
}

const IRouletteItem* Roulette::GetSpecificItem(ERewardType rewardType) const {
    const auto& items = PlayerItems();
    if (items.empty()) Log::Error("[Roulette - GetSpecificItem] 해당 룰렛에 아이템 정보가 없습니다.");
    const IRouletteItem* best = nullptr;
    for (const IRouletteItem* item : items) {
        if (item->RewardType() != rewardType) continue;
        if (!best || item->Weight() > best->Weight() ||
            (item->Weight() == best->Weight() && item->RewardValue() < best->RewardValue()))
            best = item;
    }
    return best;
}
