/*
 * Draws a timed action as a ring by hiding degrees at its start or end through two shader values.
 * Each tween runs on the gauge's own material, so that material is also the key by which a running
 * sweep is found and killed. A sweep starts from whatever the ring shows at that moment, read back
 * from the shader values.
 */
#include "ui/hud/world/object_gauge.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {

// The ring's shader hides this many degrees at its start, and at its end.
constexpr std::string_view START_CUT = "_Arc1", END_CUT = "_Arc2";

}  // namespace

// Made at once, so that the ring starts wholly cut away rather than full.
void ObjectGauge::Awake() { GaugeMaterial(); }

void ObjectGauge::OnDisable() { Stop(); }

const MaterialPtr& ObjectGauge::GaugeMaterial() {
    if (!_gaugeMaterial) {
        _gaugeMaterial = gauge->material ? gauge->material->Clone() : Material::Create({}, Shader::Ring);
        _gaugeMaterial->SetFloat(END_CUT, FULL_CIRCLE);
        gauge->material = _gaugeMaterial;
    }
    return _gaugeMaterial;
}

void ObjectGauge::GaugeChange(float duration, float startRate, bool fill, bool realTime, bool autoOff,
                              Callback<> done) {
    SetGaugeValue(startRate * FULL_CIRCLE, fill);
    // A startRate of 0.25 begins at 90 degrees, and the remaining 270 take the whole `duration`.
    Sweep(FULL_CIRCLE, duration, fill, realTime).OnComplete(this, [this, autoOff, done] {
        done();
        // The callback may have set the gauge going again.
        if (autoOff && !Tweens::IsTweening(*_gaugeMaterial)) gaugeObject->SetActive(false);
    });
}

void ObjectGauge::GaugeChange(Vec3 position, float duration, float startRate, bool fill, bool realTime, bool autoOff,
                              Callback<> done) {
    gaugeTransform->SetPosition(position);
    GaugeChange(duration, startRate, fill, realTime, autoOff, std::move(done));
}

void ObjectGauge::GaugeCancle(float duration, bool fill, bool realTime) {
    if (!Tweens::IsTweening(*GaugeMaterial())) return;
    // Killing the sweep leaves the cuts where they were, so the way back starts from there.
    Stop();
    Sweep(0, duration, fill, realTime);
}

void ObjectGauge::SetGaugeValue(float degrees, bool fill) {
    // Shown first, since GetGaugeValue gives 0 for a hidden ring and Sweep takes its start from
    // it.
    gaugeObject->SetActive(true);
    Stop();
    Cut(degrees, fill);
}

float ObjectGauge::GetGaugeValue(bool fill) const {
    if (!_gaugeMaterial || !gaugeObject->ActiveSelf()) return 0;
    return fill ? FULL_CIRCLE - _gaugeMaterial->GetFloat(END_CUT) : _gaugeMaterial->GetFloat(START_CUT);
}

void ObjectGauge::TroubleGaugeOff() {
    Stop();
    gaugeObject->SetActive(false);
}

Tween ObjectGauge::Sweep(float toDegrees, float duration, bool fill, bool realTime) {
    const auto cut = [this, fill](float degrees) { Cut(degrees, fill); };
    return Tweens::Value(*GaugeMaterial(), GetGaugeValue(fill), toDegrees, duration, cut).Linear().Unscaled(realTime);
}

// At 90 degrees a filling ring hides the last 270 and shows 90, while a draining one hides the
// first 90 and shows 270.
void ObjectGauge::Cut(float degrees, bool fill) {
    GaugeMaterial()->SetFloat(START_CUT, fill ? 0 : degrees);
    GaugeMaterial()->SetFloat(END_CUT, fill ? FULL_CIRCLE - degrees : 0);
}

void ObjectGauge::Stop() {
    if (_gaugeMaterial) Tweens::Kill(*_gaugeMaterial);
}
