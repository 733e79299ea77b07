/*
 * Keeps an effect's amount in a material that belongs to one component, and lends that material to
 * the graphic while the component is enabled. The derived classes choose the shader and give the
 * amount a name of their own.
 */
#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"

// Gives the graphic on its object a material of its own, whose effect has an amount from 0 to 1.
class GraphicEffect : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit GraphicEffect(Shader shader) : _runtimeMaterial(Material::Create({}, shader)) {}

    float Amount() const { return _runtimeMaterial->GetFloat("_EffectAmount"); }
    // Out of range values are clamped, so 1.5 is stored as 1. The amount can be set while the
    // effect is disabled, as the material is kept.
    void SetAmount(float amount) { _runtimeMaterial->SetFloat("_EffectAmount", Clamp01(amount)); }

private:
    MaterialPtr _runtimeMaterial, _baseMaterial;
};

class UIGrayscaleController : public GraphicEffect {
public:
    UIGrayscaleController() : GraphicEffect(Shader::Grayscale) {}

    float GrayAmount() const { return Amount(); }
    void SetGrayAmount(float amount) { SetAmount(amount); }
};

class UIWhiteScaleController : public GraphicEffect {
public:
    UIWhiteScaleController() : GraphicEffect(Shader::WhiteOut) {}

    float GetEffectAmount() const { return Amount(); }
    void SetEffectAmount(float amount) { SetAmount(amount); }
};
