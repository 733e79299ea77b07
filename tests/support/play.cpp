#include "support/play.h"

#include <limits>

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
    const Rect& area = rect.LocalRect();
    // All four corners, for an element that is turned or mirrored.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner :
         {area.Min(), area.Max(), Vec2(area.Min().x, area.Max().y), Vec2(area.Max().x, area.Min().y)}) {
        const Vec2 point = rect.LocalToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}
