#pragma once

#include "engine/scene/transform.h"

class BoostArea;
class BoostObjectItem;
class HudButton;
class TextLabel;

enum class ADObject;
namespace AdsHelper::RewardedVideo {
enum class EPlacement : int;
}

// The HUD's area with the buttons and popups that offer boosts, and the grants behind them. A grant adds to a running
// boost and restarts its gauge. The `Jewel` and `NoAds` operations grant without asking: a price button takes the
// price.
class BoostPopups : public Component {
public:
    Ref<TextLabel> moneyBoostMoneyText;
    Ref<TextLabel> playerMoveSpeedBoostText, playerMoveSpeedBoostTimeText;
    Ref<TextLabel> playerCapacityBoostText, playerCapacityBoostTimeText;
    Ref<TextLabel> segwayFreeExperienceTimeText, segwayADExperienceTimeText;
    // A picture for each model of the ad object, in the popups and on the speed boost's gauge.
    Ref<BoostObjectItem> moneyBoostMoneyItemUIKind, playerMoveSpeedItemUIKind, playerMoveSpeedItemIconKind;
    Ref<HudButton> workerCapacityBoostADButton, workerMoveSpeedBoostADButton, playerPriceUpBoostADButton,
        foodEatSpeedBoostADButton;
    // What each of those buttons' boosts is worth, as a percentage.
    Ref<TextLabel> workerCapacityBoostADButtonInfoText, workerMoveSpeedBoostADButtonInfoText,
        playerPriceUpBoostADButtonInfoText, foodEatSpeedBoostADButtonInfoText;
    Ref<GameObject> segwayADExperienceUI, segwayADCloseButton;
    LINKS(moneyBoostMoneyText, playerMoveSpeedBoostText, playerMoveSpeedBoostTimeText, playerCapacityBoostText,
          playerCapacityBoostTimeText, segwayFreeExperienceTimeText, segwayADExperienceTimeText,
          moneyBoostMoneyItemUIKind, playerMoveSpeedItemUIKind, playerMoveSpeedItemIconKind,
          workerCapacityBoostADButton, workerMoveSpeedBoostADButton, playerPriceUpBoostADButton,
          foodEatSpeedBoostADButton, workerCapacityBoostADButtonInfoText, workerMoveSpeedBoostADButtonInfoText,
          playerPriceUpBoostADButtonInfoText, foodEatSpeedBoostADButtonInfoText, segwayADExperienceUI,
          segwayADCloseButton)

    // The percentages are written once the session is up.
    void Start() override;

    // The ad object in which the player stands still.
    Ref<BoostArea> selectedBoostArea;

    // The popups of the ad objects. After an ad, earned or not, every object of the kind leaves the floor.
    void MoneyBoostUIOpen(int itemIndex);
    void MoneyBoostUIClose();
    void MoneyBoostAD();
    void MoneyBoostJewel();
    void PlayerMoveSpeedBoostUIOpen(int itemIndex);
    void PlayerMoveSpeedBoostUIClose();
    void PlayerMoveSpeedBoostAD();
    void PlayerMoveSpeedBoostJewel();
    void PlayerCapacityBoostUIOpen();
    void PlayerCapacityBoostUIClose();
    void PlayerCapacityBoostAD();
    void PlayerCapacityBoostJewel();
    // The sales challenge's doubled score, for an ad or from the second button, which takes its own price.
    Ref<TextLabel> salesChallengeScoreRatioBoostTimeText;
    void SalesChallengeScoreRatioBoostUIOpen();
    void SalesChallengeScoreRatioBoostUIClose();
    void OnSalesChallengeScoreRatioBuffAd();
    void OnSalesChallengeScoreRatioBuffJewel();

    // The HUD's buttons, which start their ad at once.
    void WorkerCapacityBoostAD();
    void WorkerMoveSpeedBoostAD();
    void PlayerPriceUpBoostAD();
    void FoodEatSpeedBoostAD();
    // Whether the stage has hired nobody yet. Drawn staff are not looked at.
    static bool HasNobodyToBoost();
    void HideWorkerBoostButtons();

    // Grants. Without seconds, each lasts as long as its ad's.
    void PlayerMoveSpeedBoostReward(float seconds, int kind = 0);
    void PlayerCapacityBoostReward(float seconds);
    void WorkerCapacityBoostADReward(std::optional<float> seconds = {});
    void WorkerMoveSpeedBoostADReward(std::optional<float> seconds = {});
    void PlayerPriceUpBoostADReward();
    void FoodEatSpeedBoostADReward(std::optional<float> seconds = {});
    // These keep the ride, or the level, of the running boost.
    void PlayerMoveSpeedBoostTimeAdd(float seconds);
    void WorkerCapacityBoostTimeAdd(float seconds);
    void WorkerMoveSpeedBoostTimeAdd(float seconds) { WorkerMoveSpeedBoostADReward(seconds); }
    void NoAdsBoostReward(float minutes);

    // The trial of the ride: once for nothing, and then for an ad.
    void SegwayFreeExperienceUIOpen();
    void SegwayFreeExperienceUIClose();
    void SegwayFreeExperience();
    void SegwayADExperienceUIOpen();
    void SegwayADExperienceUIClose() { segwayADExperienceUI->SetActive(false); }
    void SegwayADExperienceAD();
    void SegwayADExperienceNoAds();

    // A factor of 1.25 is worth "120%", and a food-eating time of 0.5 "150%".
    static std::string BoostPercent(float factor);
    static std::string EatingBoostPercent(float timeFactor) { return BoostPercent(timeFactor + 1); }

private:
    void WithdrawScoreRatioOffer();
    void OpenFloorPopup(ADObject type);
    void CloseFloorPopup(ADObject type);
    void WatchFloorAd(ADObject type);
    void GrantFloorOffer(ADObject type);
    void WithdrawFloorOffer(ADObject type);
    void MoneyBoostADReward();
    void PlayerMoveSpeedBoostIconChange(int index);
    void WatchButtonAd(AdsHelper::RewardedVideo::EPlacement placement, const Ref<HudButton>& button, float offerDelay,
                       std::function<void()> grant);
};
