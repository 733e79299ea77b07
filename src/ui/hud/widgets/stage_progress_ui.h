#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class SpriteStorage;
class TextLabel;

// A bar of how far a stage is built, between its logo and the next one's. It shows for a while after each change.
class StageProgressUI : public Component {
public:
    // Both run from 0 to 100; the back one leads.
    Ref<Slider> slider, sliderBackground;
    Ref<Image> slideImage, currentImage, nextImage;
    Ref<CanvasGroup> progressGroup;
    Ref<RectTransform> progressTransform;
    Ref<TextLabel> progressText;
    std::shared_ptr<SpriteStorage> spriteStorage;
    LINKS(slider, sliderBackground, slideImage, currentImage, nextImage, progressGroup, progressTransform, progressText,
          spriteStorage)

    void Init();
    void ShowProgress();
    void HideProgress();
    void SetStage(int stageIndex);
    void SetProgress(float percent, bool useTween, float delay = 0);
    void SetProgressText(int percent);
    Ref<Transform> GetCurrentImageTransform() const;

private:
    Tween _punch, _fadeInAndOut, _fadeOut;
    std::optional<int> _lastProgressTextValue;
};
