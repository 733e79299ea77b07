#pragma once

#include "engine/core/curve.h"
#include "ui/kit/views/ui_base.h"

class Button;
class RectTransform;

// A strip of product cards that slides one card at a time, with arrows and a dot for each card.
class SuperManagementProductView : public UIBase {
public:
    static constexpr float PITCH = 560, MOVE_SECONDS = 0.33f;

    struct ContentsBtn {
        Ref<GameObject> GO_Off, GO_On;
        explicit operator bool() const { return GO_Off && GO_On; }
    };

    std::vector<ContentsBtn> LIST_CLS_ContentsBtn;
    Ref<Button> BTN_MoveLeft, BTN_MoveRight;
    Ref<RectTransform> ProductViews;
    std::vector<Ref<GameObject>> _items;
    LINKS(LIST_CLS_ContentsBtn, BTN_MoveLeft, BTN_MoveRight, ProductViews, _items)
    Curve _curve = Curve::EaseInOut();

    void OnEnable() override { UpdateButtons(); }
    void UpdateButtons();
    void OnButtonEvent(Ref<Button> button) override;
    int VisibleItemIndex() const { return _visibleItemIndex; }

private:
    Routine Co_MoveTo(int index);

    int _visibleItemIndex = 0;
};
