#include "platform/desktop/ads/ad_card.h"

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

void AdCard::Play(int turn, bool isRewarded) {
    for (size_t i = 0; i < posters.size(); ++i) posters[i]->SetActive(i == turn % posters.size());
    rewardNote->SetActive(isRewarded);
    _seconds = _secondsLeft = isRewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS;
    gameObject->SetActive(true);
    ShowTimeLeft();
    HoldTime();
}

void AdCard::Close() {
    HoldTime();
    Time::SetScale(_scaleAfterwards);
    gameObject->SetActive(false);
    Destroy(gameObject);
    closed.Raise(_secondsLeft <= 0);
}

void AdCard::LateUpdate() {
    HoldTime();
    if (!Runtime::Current().HasFocus()) return;
    // The first frame after an absence is as long as the absence.
    _secondsLeft -= std::min(Time::UnscaledDelta(), Time::MAX_DELTA);
    _secondsLeft > 0 ? ShowTimeLeft() : Close();
}

// In every frame, because the game restarts its time when it regains the focus.
void AdCard::HoldTime() {
    if (Time::Scale() > 0) _scaleAfterwards = Time::Scale();
    Time::SetScale(0);
}

void AdCard::ShowTimeLeft() {
    countdownRing->fillAmount = _secondsLeft / _seconds;
    countdownText->SetText(ToText(CeilToInt(_secondsLeft)));
}
