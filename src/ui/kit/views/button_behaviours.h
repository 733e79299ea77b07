#pragma once

#include "engine/ui/controls/button.h"

// Fires as the finger lands instead of as it lifts, and at most twice a second.
class FastButton : public Button {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent&) override {}

private:
    double _sec = 0;
};

// Makes a button open a link.
class SimpleOpenURLBtn : public Component {
public:
    std::string url;
    Ref<Button> button;
    LINKS(button)

    void Awake() override;
    void OnClickButton_OpenUrlEvent(const Ref<Button>& clicked);
};

// Bounces its object on each click of the button there.
class SimpleClickAnimation : public Component {
public:
    float duration = 0.25f;
    // The scale over the bounce.
    Curve curve{{0, 1, 1.485121f, 1.485121f},
                {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
                {1, 1, -0.5665656f, -0.5665656f}};

    void Awake() override;
    void OnEnable() override { transform->SetLocalScale(_orgScale); }
    void OnDisable() override { _coPlayAnimation.Stop(); }
    void OnClickButton();

private:
    Routine Bounce();

    RoutineHandle _coPlayAnimation;
    Vec3 _orgScale{0};
};
