#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"
#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

// Covers a change of screen with a pair of doors, or with a fade. Both move while the game's time stands still.
class TransitionManager : public MonoSingleton<TransitionManager> {
public:
    // How far each door and its icon stand from the middle when open.
    static constexpr float OPEN_X = 550;

    struct Doors {
        Ref<RectTransform> left, right, leftIcon, rightIcon, rightDeco;

        explicit operator bool() const { return left && right && leftIcon && rightIcon && rightDeco; }
    };

    Doors stageDoors, eventDoors;
    Ref<CanvasGroup> fadeCanvasGroup;
    LINKS(stageDoors, eventDoors, fadeCanvasGroup)
    float transitionTime = 0.5f;

    void Awake() override { Singletons::transitionManager() = this; }

    // While something moves, and for as long as the doors are shut.
    bool IsTransitioning() const { return _isTransitioning; }

    // Does nothing while those doors move.
    void TransitionClose(bool isEventMap = false) { TransitionClose(transitionTime, isEventMap); }
    void TransitionClose(float time, bool isEventMap);
    // Doors that are still closing open as soon as they have met.
    void TransitionOpen(bool isEventMap = false) { TransitionOpen(transitionTime, isEventMap); }
    void TransitionOpen(float time, bool isEventMap);

    // Into the cover, and out of it.
    void FadeOut() { FadeOut(transitionTime); }
    void FadeOut(float time) { Fade(true, time); }
    void FadeIn() { FadeIn(transitionTime); }
    void FadeIn(float time) { Fade(false, time); }
    // Out of the cover from wherever it stands, coming or going: `time` would clear the whole of it.
    void ClearFade(float time);

private:
    void Fade(bool covering, float time);
    // From where the cover stands.
    void FadeOn(bool covering, float time);

    bool _isTransitioning = false, _isClosing = false;
    std::optional<float> _pendingOpenTime;
};
