/*
 * Drives opacity and scale from one timer. Request drops repeats and stops the running routine,
 * Direct applies one step a frame, and Finish sets the exact end look before it calls back.
 * Immediate and timed requests both end in Finish.
 */
#include "ui/kit/views/show_hide_director.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

void ShowHideDirector::Request(bool show, Callback<> done, bool isImmediately) {
    // _isShown starts empty, so a first request goes through even when it asks to hide.
    if (std::exchange(_isShown, show) == show) return;
    _coDirecting.Stop();
    if (isImmediately || duration <= 0)
        Finish(show, done);
    else
        _coDirecting = StartRoutine(Direct(show, std::move(done)));
}

Routine ShowHideDirector::Direct(bool show, Callback<> done) {
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        const float progress = timer / duration, shaped = (show ? curveForShow : curveForHide).Evaluate(progress);
        // A quarter into hiding, alpha is 0.75. With a linear curve the scale is 0.75 too, or 0.25
        // under normalizedProgress.
        Apply(show ? progress : 1 - progress, show || normalizedProgress ? shaped : 1 - shaped);
        co_await NextFrame();
    }
    Finish(show, done);
}

void ShowHideDirector::Finish(bool show, const Callback<>& done) {
    Apply(show ? 1 : 0, show || normalizedProgress ? 1 : 0);
    if (controllableInteractable)
        for (const auto& group : canvasGroupList) group->interactable = group->blocksRaycasts = show;
    done();
}

void ShowHideDirector::Apply(float alpha, float scale) {
    for (const auto& group : canvasGroupList) group->alpha = alpha;
    for (const auto& image : imageList) image->SetAlpha(alpha);
    for (const auto& target : transforms) target->SetLocalScale(scale);
}
