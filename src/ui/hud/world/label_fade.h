#pragma once

#include <vector>

#include "engine/engine.h"

class Canvas;
class CanvasGroup;
class SpriteRenderer;

// The alpha of a label over the world as a whole: its canvases' through groups of their own, its pictures' as shares
// of their own alphas, which are taken again each time it starts to fade.
class LabelFade {
public:
    static constexpr float SECONDS = 0.15f;

    void Take(std::vector<Ref<Canvas>> canvases, std::vector<Ref<SpriteRenderer>> pictures);
    const std::vector<Ref<Canvas>>& Canvases() const { return _canvases; }
    const std::vector<Ref<SpriteRenderer>>& Pictures() const { return _pictures; }

    float Alpha() const { return _alpha; }
    // Takes it a frame's step towards `wanted`, as far in `SECONDS` as from whole to `faded`.
    void Towards(float wanted, float faded);
    void Set(float alpha);

private:
    float _alpha = 1;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<CanvasGroup>> _groups;
    std::vector<Ref<SpriteRenderer>> _pictures;
    std::vector<float> _pictureAlphas;
};
