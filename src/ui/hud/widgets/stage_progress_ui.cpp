/*
 * Shows the progress through a stage as a bar with two layers, a figure and the pictures of this
 * stage and the next. Init has to run first, as it builds the sequences that are paused and
 * restarted from then on. SetStage picks pictures and colour, and SetProgress moves the bar. An
 * animated change also brings the group into view, where it stays for a while before it fades out.
 */
#include "ui/hud/widgets/stage_progress_ui.h"

#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/game_manager.h"
#include "game/singletons.h"
#include "game/stage/stage_manager.h"
#include "statics/storages/sprite_storage.h"
#include "ui/kit/integer_text.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/string_manager.h"

namespace {

constexpr float FADE_SECONDS = 0.5f, HOLD_SECONDS = 10;
constexpr float PUNCH_AT = 1.4f, PUNCH_SECONDS = 0.5f;
constexpr int PUNCH_VIBRATO = 5, COMPLETE = 100;
constexpr float FRONT_SECONDS = 0.5f, BACK_SECONDS = 0.25f;

template <class Id>
Id Named(std::string_view pattern, int stageIndex) {
    // Builds the name of an enum value, so "Stage{0}Logo" with 3 looks up Stage3Logo. A name that
    // does not exist gives Total.
    return ParseEnum<Id>(Format(pattern, stageIndex)).value_or(Id::Total);
}

}  // namespace

void StageProgressUI::Init() {
    const auto fade = [this](float from, float to) {
        return Tweens::Value(this, from, to, FADE_SECONDS, [this](float alpha) { progressGroup->alpha = alpha; });
    };
    _punch = Tweens::Sequence(this)
                 .At(PUNCH_AT, Tweens::PunchSlide(progressTransform, {0, 2.5f}, PUNCH_SECONDS, PUNCH_VIBRATO))
                 .At(PUNCH_AT, Tweens::PunchScale(progressTransform, Vec3(0.1f), PUNCH_SECONDS, PUNCH_VIBRATO));
    // A full showing takes 0.5 + 10 + 0.5 = 11 seconds.
    _fadeInAndOut = Tweens::Sequence(this).Then(fade(0, 1)).Wait(HOLD_SECONDS).Then(fade(1, 0));
    _fadeOut = Tweens::Sequence(this).Wait(HOLD_SECONDS).Then(fade(1, 0));
    // Kept after they end, so that Restart can play them again, and paused so that nothing moves
    // until asked.
    _punch.Id("ProgressTween1").Keep().Pause();
    _fadeInAndOut.Id("ProgressTween2").Keep().Pause();
    _fadeOut.Id("ProgressTween3").Keep().Pause();
    progressGroup->alpha = 0;
}

void StageProgressUI::ShowProgress() {
    // A bar in full view just has its wait started anew. One that is hidden or part faded runs the
    // whole sequence from zero. The other sequence is paused, as both write the same alpha.
    const bool isShown = progressGroup->alpha >= 1;
    (isShown ? _fadeInAndOut : _fadeOut).Pause();
    (isShown ? _fadeOut : _fadeInAndOut).Restart();
    if (isShown) progressGroup->alpha = 1;
}

void StageProgressUI::HideProgress() {
    // A fade that ran on would bring the bar back.
    for (const Tween& sequence : {_punch, _fadeInAndOut, _fadeOut}) sequence.Pause();
    progressGroup->alpha = 0;
}

void StageProgressUI::SetStage(int stageIndex) {
    const bool isEvent = Game().IsEventStage();
    // An event stage shows its own reward as the next goal. Otherwise, with 5 stages, index 3
    // shows Stage4Logo, and index 4, the last, shows the picture for what is still to come.
    const SpriteId next = isEvent ? Named<SpriteId>("EventStage{0}Reward", stageIndex)
                          : stageIndex + 1 < Game().stageManager->StageCount()
                              ? Named<SpriteId>("Stage{0}Logo", stageIndex + 1)
                              : SpriteId::StageComingsoon;
    currentImage->SetSprite(
        spriteStorage->Get(Named<SpriteId>(isEvent ? "EventStage{0}Logo" : "Stage{0}Logo", stageIndex)));
    nextImage->SetSprite(spriteStorage->Get(next));
    slideImage->color = spriteStorage->Get(
        Named<ColorId>(isEvent ? "EventStage{0}ProgressGauge" : "Stage{0}ProgressGauge", stageIndex));
}

void StageProgressUI::SetProgress(float percent, bool useTween, float delay) {
    // Fills still running would overwrite the new values.
    Tweens::Kill(slider);
    Tweens::Kill(sliderBackground);
    // Forgets the last figure, so that the next one is written even if it is the same.
    _lastProgressTextValue.reset();
    // This path sets the values at once and does not bring a hidden bar into view.
    if (!useTween) {
        slider->SetValue(percent);
        sliderBackground->SetValue(percent);
        SetProgressText(RoundToInt(percent));
        return;
    }
    ShowProgress();
    _punch.Restart();
    // The background runs ahead, and the front follows once it has arrived. With a delay of 0.65
    // the front ends at 0.65 + 0.25 + 0.5 = 1.4 seconds, just as the punch starts. The punch
    // itself does not wait for the delay.
    Tweens::Fill(sliderBackground, percent, BACK_SECONDS).Delay(delay);
    Tweens::Fill(slider, percent, FRONT_SECONDS)
        .Linear()
        .Delay(delay + BACK_SECONDS)
        .OnUpdate(this, [this] { SetProgressText(RoundToInt(slider->Value())); })
        .OnComplete(this, [this, percent] { SetProgressText(RoundToInt(percent)); });
}

void StageProgressUI::SetProgressText(int percent) {
    percent = std::min(percent, COMPLETE);
    // Called on each update of the fill, but the text is built only when the whole number changes.
    // After a reset there is no last value, so nothing counts as equal.
    if (std::exchange(_lastProgressTextValue, percent) == percent) return;
    // Rounding comes before this, so 99.6 already reads as the full mark.
    if (percent == COMPLETE)
        LocaleHelper::Localize(progressText, StringManager::ChangeKey("Max"));
    else
        TMP_IntegerText::SetText(progressText, percent, {}, " / 100");
}

Ref<Transform> StageProgressUI::GetCurrentImageTransform() const { return currentImage->transform; }
