#pragma once

#include <optional>

#include "ui/hud/ui_manager.h"

class HudButton;

// The rolling offer's button, and the way into and out of its screen.
class RollingOfferHud : public Component {
public:
    Ref<HudButton> button;
    LINKS(button)

    void Awake() override;

    // False when it may not open now.
    bool RollingOfferOpen(bool isForceOpen, Callback<> complete = {});
    void RollingOfferClose(Callback<> complete = {});

    // During the offer's cool-down, the button comes when that is over.
    void OpenRollingOfferButtonUI(bool isAnimation = true);
    void CloseRollingOfferButton();
    void RefreshRollingOfferTimer(float minutes);

private:
    Routine RollingOfferCloseTimeWait(bool isAnimation);
    Routine PlayRollingOfferTutorial();
    void RewriteTimer();

    RoutineHandle _closeTimeWait;
    // What the countdown shows, once written.
    std::optional<float> _shownMinutes;
};
