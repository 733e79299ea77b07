#pragma once

#include "engine/ui/rect_transform.h"

class Button;
class ParticleSystem;
class TextLabel;

// A feature's button in one of the HUD's side columns.
class HudButton : public Component {
public:
    Ref<Button> button;
    Ref<ParticleSystem> particle;
    Ref<GameObject> reddot;
    LINKS(button, particle, reddot)
    // Under a button that counts down.
    Ref<TextLabel> timeText;

    bool IsShown() const { return gameObject->ActiveSelf(); }
    // Animated, it pops in with sparks. Neither does anything when it is in that state already.
    void Show(bool isAnimation);
    void Hide();
};
