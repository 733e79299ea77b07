/*
 * Shows one randomly picked variant and then stops game time for as long as the notice is open.
 * Open starts a coroutine that sets the time scale to 0 once no transition is running, and Close
 * puts it back to 1.
 */
#include "ui/hud/popups/interstitial_notice.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "ui/hud/transition_manager.h"

void InterstitialNotice::Open(int value) {
    const Ref<GameObject> chosen = variants.at(Random::Range(0, static_cast<int>(variants.size())));
    for (const Ref<GameObject>& variant : variants) variant->SetActive(variant == chosen);
    HostedPopup::Open(value);
    StartRoutine(StopTime());
}

void InterstitialNotice::Close() {
    HostedPopup::Close();
    Time::SetScale(1);
}

Routine InterstitialNotice::StopTime() {
    // Whoever shut the doors waits in game time to open them.
    while (Singletons::transitionManager()->IsTransitioning()) co_await NextFrame();
    Time::SetScale(0);
}
