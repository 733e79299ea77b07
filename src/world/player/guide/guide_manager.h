#pragma once

#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "world/player/guide/stage_guide.h"

class GuideArrow;

// Leads a new player through the first stage, one step at a time. Facilities advance it: `Guides().Complete(step)`.
class GuideManager : public MonoSingleton<GuideManager> {
public:
    int guideIndex = 0;
    // Whether the guide's arrow may show its pointer on the screen.
    bool showGuideArrowUI = true;

    void Awake() override { Singletons::guideManager() = this; }
    // Shows a step that waits for its pad once the pad is on the floor.
    void Update() override;
    void Init();

    // Whether the player is on the first stage and at this step.
    bool IsAt(GuideStep step) const;
    // Advances the guide if it is at this step, and says whether it was.
    bool Complete(GuideStep step);
    // Null when the stage has no such step.
    const Guide* CurrentGuide() const { return GuideAt(guideIndex); }
    // What the arrow and the text show: the current step, or a lead-in of it.
    const Guide* ShownGuide() const { return _leadIn ? _leadIn : CurrentGuide(); }
    // Empty before the first step shows.
    const Ref<GuideArrow>& Arrow() const { return _guideArrow; }

    // Shows the current step, if the player can pay for it.
    void Active();
    void InActive();
    void InActiveArrow();
    void NextGuide();
    // Hides what the previous step hides.
    void DisableGuide();

private:
    static const Guide* GuideAt(int index);
    Routine WaitFocus(Ref<Transform> target);

    static bool IsOnOffer(const Guide& step) { return !step.offer || step.offer->ActiveInHierarchy(); }
    // The latest of the step's lead-ins that waits to be bought; null when none does.
    static const Guide* LeadInOf(const Guide& step);

    Ref<GuideArrow> _guideArrow;
    // The current step was asked to show while its pad was off the floor, or while a lead-in showed in its place.
    bool _isWaitingForOffer = false;
    // The lead-in that shows; null when the step shows itself or nothing shows.
    const Guide* _leadIn = nullptr;
};

// Throws outside the game scene.
inline GuideManager& Guides() { return *Singletons::guideManager(); }
