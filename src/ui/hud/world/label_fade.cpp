/*
 * Fades a whole label by scaling its pictures' own alphas and setting one alpha on groups added to
 * its canvases.
 */
#include "ui/hud/world/label_fade.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

void LabelFade::Take(std::vector<Ref<Canvas>> canvases, std::vector<Ref<SpriteRenderer>> pictures) {
    // The label let go gets its full alpha back here, while its pictures and groups are still
    // known.
    if (_alpha != 1) Set(1);
    _canvases = std::move(canvases);
    _pictures = std::move(pictures);
    _groups.clear();
    _pictureAlphas.assign(_pictures.size(), 1);
}

void LabelFade::Towards(float wanted, float faded) {
    if (wanted == _alpha) return;
    // With `faded` 0.4, a frame of 0.03 s moves it 0.03 / 0.15 * 0.6 = 0.12.
    const float step = Time::Delta() / SECONDS * (1 - faded);
    Set(_alpha < wanted ? glm::min(wanted, _alpha + step) : glm::max(wanted, _alpha - step));
}

void LabelFade::Set(float alpha) {
    if (alpha == _alpha) return;
    // Taken while whole, since a later reading would already hold the fade.
    if (_alpha == 1)
        for (size_t i = 0; i < _pictures.size(); ++i)
            if (_pictures[i]) _pictureAlphas[i] = _pictures[i]->color.a;
    _alpha = alpha;
    for (size_t i = 0; i < _pictures.size(); ++i)
        if (_pictures[i]) _pictures[i]->color.a = _pictureAlphas[i] * alpha;
    if (_groups.empty())
        for (const Ref<Canvas>& canvas : _canvases) _groups.push_back(canvas->gameObject->AddComponent<CanvasGroup>());
    for (const Ref<CanvasGroup>& group : _groups)
        if (group) group->alpha = alpha;
}
