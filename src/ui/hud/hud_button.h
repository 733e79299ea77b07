#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"

class Button;
class ParticleSystem;
class TextLabel;

// A feature's button in one of the HUD's side columns.
class HudButton : public Component {
public:
    // The longest that a tap waits for the camera or the doors, as through a purchase's visits one after another.
    static constexpr float TAP_KEPT_SECONDS = 12;

    Ref<Button> button;
    Ref<ParticleSystem> particle;
    Ref<GameObject> reddot;
    LINKS(button, particle, reddot)
    // Under a button that counts down.
    Ref<TextLabel> timeText;
    // What a tap on the button does, as opening its feature's screen. Where the camera is away on its visits or the
    // doors are moving, which end by themselves in a moment, the tap comes once they have, rather than being lost to a
    // screen that may not open then.
    Event<> onTap;

    bool IsShown() const { return gameObject->ActiveSelf(); }
    // Animated, it pops in with sparks. Neither does anything when it is in that state already. While a finger is down,
    // or has just been lifted, it waits until the finger has stayed off the screen a moment: a button that came then
    // would move the others of its column under the finger, and the tap meant for one of them would hit another.
    void Show(bool isAnimation);
    void Hide();
    // Where a button that waited to show is still meant to.
    void ComeIfStillMeant(bool isAnimation);
    // The press of `button`, which the column's builder hands here.
    void OnPress();

private:
    Routine TapOnceFree();
    void Appear(bool isAnimation);

    bool _isComing = false;
};
