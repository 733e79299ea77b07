/*
 * Enabling swaps the effect's material into the graphic and keeps the old one, which disabling
 * puts back.
 */
#include "ui/hud/widgets/color_effects.h"

#include "engine/ui/graphic.h"

void GraphicEffect::OnEnable() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>())
        _baseMaterial = std::exchange(graphic->material, _runtimeMaterial);
}

void GraphicEffect::OnDisable() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->material = std::move(_baseMaterial);
}
