#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class TextLabel;

// The desktop's full-screen ad. It holds the game's time still while it counts down, and then goes by itself.
class AdCard : public Component {
public:
    static constexpr char PATH[] = "Desktop/AdCard";
    // A rewarded ad costs the player what a real one would; the ad between plays stays short.
    static constexpr float REWARDED_SECONDS = 15, INTERSTITIAL_SECONDS = 3;

    // One is shown at a time.
    std::vector<Ref<GameObject>> posters;
    Ref<GameObject> rewardNote;
    Ref<Image> countdownRing;
    Ref<TextLabel> countdownText;
    LINKS(posters, rewardNote, countdownRing, countdownText)

    Event<> clicked;
    // With whether it was watched to its end.
    Event<bool> closed;

    // `turn` picks the poster.
    void Play(int turn, bool isRewarded);
    void Close();

    void LateUpdate() override;

private:
    void HoldTime();
    void ShowTimeLeft();

    float _seconds = INTERSTITIAL_SECONDS;
    float _secondsLeft = INTERSTITIAL_SECONDS;
    float _scaleAfterwards = 0;
};
