#pragma once

#include "engine/scene/transform.h"
#include "ui/hud/timer_text.h"

class Image;
class TextLabel;

// An icon in the HUD's left column with a ring that empties and a countdown. It shows only while it runs.
class BoostGauge : public Component {
public:
    using Formatter = TimerText (*)(double seconds);

    Ref<Image> fill;
    Ref<TextLabel> timeText;
    LINKS(fill, timeText)
    // A price rise shows the money of the stage played.
    Ref<Image> profitIcon;

    bool IsShown() const { return gameObject->ActiveSelf(); }
    // From full, in game time. Without any seconds it hides.
    void Run(float seconds);
    // From the share that is left of the whole, and on while the game's time stands still.
    void RunUnscaled(float remaining, float total, Formatter format);
    void Hide();

private:
    void Begin(float seconds, float share, bool isUnscaled, Formatter format);
    // The second that has begun, as a player counts down: the last one read 00:00 while the boost still ran.
    TimerText Shown(Formatter format) const;

    double _countdown = 0;
};
