#pragma once

#include "ui/hud/popup_kind.h"
#include "ui/hud/ui_manager.h"

class IapProductItemView;
class TextLabel;

// A popup that advertises one pack: its contents, its price, and the time left on its offer.
class OfferPopupView : public Component {
public:
    EPopupView kind = EPopupView::Total;
    Ref<IapProductItemView> cell;
    Ref<Button> closeButton;
    // Hidden for an offer without an end.
    Ref<GameObject> timePlate;
    Ref<TextLabel> timeText;
    LINKS(cell, closeButton, timePlate, timeText)

    void Awake() override;
    void OnEnable() override;

    void Close();

private:
    Routine CountDown();
};
