#pragma once

#include "engine/core/color.h"
#include "world/zones/area.h"

class SpriteRenderer;

// A cleaning robot's pad. It shows the charge as a bar, and opens the popup that sells charge to a player who stops
// on it.
class CleanerArea : public Area {
public:
    static constexpr Color FULL_CHARGE_COLOR{0.145098f, 1, 0.3176471f, 1};
    static constexpr Color HIGH_CHARGE_COLOR{0.867247f, 1, 0.145098f, 1};
    static constexpr Color LOW_CHARGE_COLOR{1, 0.5705947f, 0.145f, 1};
    static constexpr Color NEED_CHARGE_COLOR{1, 0.2666667f, 0.2666667f, 1};

    // Its y scale is the charge that is shown.
    Ref<Transform> chargeBalloonGauge;
    Ref<SpriteRenderer> chargeBalloonGaugeRenderer;
    LINKS(chargeBalloonGauge, chargeBalloonGaugeRenderer)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Shows the charge that is left, and drains it.
    void ChargeGaugeStart();
    // Refills the bar first.
    void Charge();

    void OpenUI();
    void CloseUI();

private:
    Routine TriggerEnter();
    Routine ChargeCoroutine();
    void StopGauge();
    void ChargeGaugeTween();
    void ColorGauge();
};
