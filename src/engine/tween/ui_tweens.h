#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"

// Tweens and clip properties of the interface. In a clip: `.Animate("Panel", Properties::GROUP_ALPHA, {{0, 0}, {1,
// 1}})`.
namespace Properties {

extern const Property& ANCHORED_POSITION;
extern const Property& SIZE_DELTA;
extern const Property& GRAPHIC_COLOR;
extern const Property& GRAPHIC_ALPHA;
extern const Property& GROUP_ALPHA;
extern const Property& FILL_AMOUNT;

// A rectangle's anchored position, which stays right when its parent is resized; for others, the local position.
const Property& PlaceOf(Transform& transform);

}  // namespace Properties

namespace Tweens {

Tween Slide(Ref<RectTransform> rect, Vec2 anchoredPosition, float seconds);
Tween Slide(Ref<RectTransform> rect, Lanes axis, float end, float seconds);
Tween PunchSlide(Ref<RectTransform> rect, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds);
Tween Tint(Ref<Graphic> graphic, Color end, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Fill(Ref<Slider> slider, float value, float seconds);

}  // namespace Tweens
