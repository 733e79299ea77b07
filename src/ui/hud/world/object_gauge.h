#pragma once

#include "engine/engine.h"
#include "engine/render/assets.h"
#include "engine/tween/tween.h"

class SpriteRenderer;

// The ring over a facility or a customer that counts a timed action. It either fills up or drains away.
class ObjectGauge : public Component {
public:
    static constexpr float FULL_CIRCLE = 360;

    Ref<GameObject> gaugeObject;
    Ref<Transform> gaugeTransform;
    Ref<SpriteRenderer> gauge;
    LINKS(gaugeObject, gaugeTransform, gauge)

    // An override must call these.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    // `startRate` is the share of the action that is already done.
    void GaugeChange(float duration, float startRate = 0, bool fill = true, bool realTime = false, bool autoOff = false,
                     Callback<> done = {});
    void GaugeChange(Vec3 position, float duration, float startRate = 0, bool fill = true, bool realTime = false,
                     bool autoOff = false, Callback<> done = {});
    // Winds a running gauge back.
    void GaugeCancle(float duration, bool fill = true, bool realTime = false);
    void SetGaugeValue(float degrees, bool fill = true);
    // 0 while it is hidden.
    float GetGaugeValue(bool fill = true) const;
    void TroubleGaugeOff();

protected:
    // Its own copy, made on first use.
    const MaterialPtr& GaugeMaterial();

private:
    Tween Sweep(float toDegrees, float duration, bool fill, bool realTime);
    void Cut(float degrees, bool fill);
    void Stop();

    MaterialPtr _gaugeMaterial;
};
