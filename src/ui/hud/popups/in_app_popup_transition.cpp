/*
 * Plays the entrance as one coroutine, started again each time the component is enabled:
 * everything is hidden first, then the window slides in, the panels and the button follow through
 * Reveal, and the close object comes last. Each await sets the gap before the next step.
 */
#include "ui/hud/popups/in_app_popup_transition.h"

#include "engine/tween/ui_tweens.h"

namespace {

constexpr float START_Y = -1500, END_Y = -20;
constexpr float MOVE_SECONDS = 0.3f, STEP_SECONDS = 0.2f, CLOSE_DELAY = 0.5f;
constexpr float PUNCH = 0.05f, PUNCH_SECONDS = 0.5f;

Routine Reveal(Ref<CanvasGroup> group) {
    if (!group) co_return;
    Tweens::Fade(group, 1, MOVE_SECONDS).From(0);
    // A punch still running from an earlier showing would fight the reset scale and the new punch,
    // so it is ended first.
    Tweens::Kill(group->transform);
    group->transform->SetLocalScale(1);
    Tweens::PunchScale(group->transform, Vec3(PUNCH), PUNCH_SECONDS, 1, 1);
    co_await WaitForSeconds(STEP_SECONDS);
}

}  // namespace

Routine InAppPopupTransition::CO_Enable() {
    for (const Ref<CanvasGroup>& group : canvasGroups)
        if (group) group->alpha = 0;
    if (button) button->alpha = 0;
    if (close) close->SetActive(false);
    ShowParticles(false);

    if (popup) {
        Tweens::LocalMove(popup, Tweens::Y, END_Y, MOVE_SECONDS).From(START_Y);
        co_await WaitForSeconds(STEP_SECONDS);
    }
    for (const Ref<CanvasGroup>& group : canvasGroups) co_await Reveal(group);
    ShowParticles(true);
    co_await Reveal(button);
    if (close) {
        co_await WaitForSeconds(CLOSE_DELAY);
        close->SetActive(true);
    }
}

void InAppPopupTransition::ShowParticles(bool shown) const {
    for (const Ref<GameObject>& particle : particles)
        if (particle) particle->SetActive(shown);
}
