#pragma once

#include <array>
#include <optional>
#include <string_view>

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

    // Until its popup has been opened once, an event stage's button shows its red dot.
    static constexpr std::array<std::string_view, 1> KEY_VISIBLE_EVENTSTAGE{"cu_rbv_kve_1000"};

    // Event stages, in event_stage_buttons.cpp.
    void ActiveEventStageButton(bool isPlayShowBtn, int eventStageIndex);
    void InActiveEventStageButton(int stageIndex);
    // At the tap on the stage's button.
    void OpenEventStageUI(int stageId);
    void CloseEventStageUI(int stageId);
    void SetFirstVisible(int stageId);
    void RefreshReddot(int eventStageIndex, bool isActive);
    // Writes the time that an event stage has left on its button and its popup, once a minute and at a change of
    // language.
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

protected:
    void Awake() override;

private:
    TimeSpan WriteEventStageTime(int eventStageIndex);
    // The event stage whose time is being written.
    std::optional<int> _timedEventStage;
    Routine PlayDeliveryTutorial();
    Routine PlayRouletteTutorial();
};
