#pragma once

#include "engine/core/date_time.h"
#include "ui/hud/ui_manager.h"

class HudButton;
class SalesChallengeView;
enum class ERouletteType;
class TextLabel;

// The buttons of the event stages, the prize wheel, the delivery track and the sales challenge.
class EventButtons : public Component {
public:
    // By event stage index.
    std::vector<Ref<HudButton>> eventStageButtons;
    Ref<HudButton> deliveryButton;

    void ActiveEventStageButton(bool isPlayShowBtn, int eventStageIndex);
    void InActiveEventStageButton(int stageIndex);
    void OpenEventStageUI(int stageId, bool isDelay = false);
    void CloseEventStageUI(int stageId);
    // Writes the time that an event stage has left on its button and its popup, once a minute.
    Routine TimeUpdate(int eventStageIndex);

    void ActiveRouletteBtn(bool active);
    // The delivery button shows only while the event's period runs; showing it first starts the event's clock.
    void OpenDeliveryButtonUI(bool isAnimation = true);
    void CloseDeliveryButtonUI();
    void RefreshDeliveryTimer(TimeSpan remainingTime);
    void DeliveryOpen();
    void DeliveryClose();
    void OpenSalesChallengeButton(bool isAnimation);
    void CloseSalesChallengeButton();

    // The prize wheel's button: a red dot while a spin waits, and x2 on the special wheel.
    Ref<HudButton> rouletteButton;
    Ref<GameObject> rouletteX2;
    void RefreshRouletteIcon(ERouletteType curType, bool canSpinRv);
    void OnClickRoulette();

    // The sales challenge's button shows its title until the challenge is started, and then the rank and score.
    Ref<HudButton> salesChallengeButton;
    Ref<GameObject> salesChallengeTitle, salesChallengeRank;
    Ref<TextLabel> salesChallengeScoreText, salesChallengeRankText;
    Ref<SalesChallengeView> salesChallengeView;
    bool IsSalesChallengeButtonShown() const;
    void ShowSalesChallengeRank(bool showRank);
    void SetSalesChallengeReddot(bool shown);
    void RefreshSalesChallengeScore(int amount);
    void RefreshSalesChallengeRank(int amount);
    // Minutes left.
    void RefreshSalesChallengeTimer(float time);
    void OnClickSalesChallenge();

private:
    Routine PlayDeliveryTutorial();
    Routine PlayRouletteTutorial();
};
