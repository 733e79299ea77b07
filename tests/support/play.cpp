#include "support/play.h"

#include "engine/ui/rect_transform.h"
#include "ui/hud/player_attention.h"

void Play::AwaitCalm() {
    constexpr float CALM_SECONDS = 2, STEP = 0.1f, LIMIT_SECONDS = 60;
    float calm = 0;
    for (float waited = 0; calm < CALM_SECONDS && waited < LIMIT_SECONDS; waited += STEP) {
        game.RunFor(STEP);
        calm = PlayerAttention::IsFree() ? calm + STEP : 0;
    }
    ASSERT_GE(calm, CALM_SECONDS) << "the camera never settled";
}

Rect OnScreen(const Ref<GameObject>& object) {
    const RectTransform& rect = *RectOf(*object);
    return Rect::FromMinMax(rect.LocalToScreen(rect.LocalRect().Min()), rect.LocalToScreen(rect.LocalRect().Max()));
}
