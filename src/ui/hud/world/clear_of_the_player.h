#pragma once

#include <vector>

#include "engine/engine.h"

class Canvas;
class CanvasGroup;
class SpriteRenderer;

// Fades a label that stands up over the world while it lies over the chef on screen. Such labels are drawn over
// everything, so an order over the counter would hide him and the food before him, and a seated guest's balloon his
// face; faded, he shows through it, and it is still read.
class ClearOfThePlayer : public Component {
public:
    static constexpr float FADED_ALPHA = 0.4f;

    void LateUpdate() override;
    void OnDisable() override;

    float Alpha() const { return _alpha; }

private:
    static constexpr float FADE_SECONDS = 0.15f;

    bool LiesOverThePlayer() const;
    void SetAlpha(float alpha);

    bool _found = false;
    float _alpha = 1;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<CanvasGroup>> _groups;
    std::vector<Ref<SpriteRenderer>> _pictures;
    // Each picture's own alpha, which the fade scales.
    std::vector<float> _pictureAlphas;
};
