/*
 * Turns elapsed time into a reach between 0 and 1 and hands it each frame to the derived class's
 * Show, which applies it to the position or angle noted in Awake.
 */
#include "ui/kit/motion/swaying_motions.h"

#include "engine/core/time.h"
#include "engine/tween/ui_tweens.h"

void Sway::Play() {
    Stop();
    StartRoutine(_loopName, Run(false));
}

void Sway::Stop() {
    // The routine ends first, as its next frame would move the object again.
    StopRoutine(_loopName);
    Restore();
}

Routine Sway::Run(bool once) {
    double legStart = Time::Now();
    bool outwards = true;
    float sinceRest = 0;
    for (;; co_await NextFrame()) {
        // The leg's clock runs on through a rest.
        const float elapsed = static_cast<float>(Time::Now() - legStart);
        // A leg of no length counts as complete, which avoids dividing by zero. At 0.5 s of a 2 s
        // leg the share is 0.25, shown as 0.75 on the way back.
        const float share = LegSeconds() > 0 ? Clamp01(elapsed / LegSeconds()) : 1;
        Show(outwards ? share : 1 - share);
        if (elapsed > LegSeconds()) {
            legStart = Time::Now();
            outwards = !outwards;
        }

        sinceRest += Time::Delta();
        if (pauseTimeGap <= 0 || sinceRest <= pauseTimeGap) continue;
        if (once) co_return Restore();
        co_await WaitForSeconds(pauseTime);
        sinceRest = 0;
    }
}

void UIMove::Awake() { _initPos = Properties::PlaceOf(*transform).read(*transform).As<Vec3>(); }

void UIMove::Show(float reach) { Properties::PlaceOf(*transform).write(*transform, _initPos + limitValue * reach); }

void UIShake::Show(float reach) {
    transform->SetLocalEulerAngles({rotateValue, _initEulerAngles.z + limitValue * reach});
}
