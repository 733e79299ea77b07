#pragma once

#include "features/events/delivery/sequential_rewards_base.h"
#include "features/shop/product.h"

// The delivery event's track: two seasons, the second without the intro, and the buy-all product that claims the
// rest of a season.
class DeliveryRewards : public SequentialRewardsBase {
public:
    static constexpr std::string_view GROUP_KEY = "Delivery";

    DeliveryRewards();

    int SeasonCount() const override { return 2; }
    // Setting these does not save.
    bool IsPurchased = false;
    bool SeenCutscene = false;

    using SequentialRewardsBase::Reset;
    void Reset(DateTime endTime) override;
    void NextSeason() override;
    static EProductName GetProductName() { return EProductName::Unknown; }
    void CheckedPurchased();
    void CheckedCutscene();
    // On to the second season, or, after it, the end of the operating period now.
    void CheckDone();

protected:
    void OnLoadData(const Json& node) override;
    void LoadRewardTable() override;
    void OnSaveData(Json& node) const override;
};
