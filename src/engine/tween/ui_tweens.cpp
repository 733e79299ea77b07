/*
 * Binds the interface's animatable values to properties and starts tweens on them. Each property
 * pairs a class with a field, or with a getter and setter where a write has to go through a
 * method. The calls in Tweens pass one of these to To or Punch, so timing, lanes and lifetime work
 * as for any other tween.
 */
#include "engine/tween/ui_tweens.h"

namespace Properties {
namespace {

// The alpha is a part of the colour and not a field that PROPERTY could point to, so it needs a
// getter to go with SetAlpha.
float AlphaOf(const Graphic& graphic) { return graphic.color.a; }

}  // namespace

const Property& ANCHORED_POSITION =
    PROPERTY<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
const Property& SIZE_DELTA = PROPERTY<RectTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;
const Property& GRAPHIC_COLOR = PROPERTY<Graphic, &Graphic::color>;
const Property& GRAPHIC_ALPHA = PROPERTY<Graphic, &AlphaOf, &Graphic::SetAlpha>;
const Property& GROUP_ALPHA = PROPERTY<CanvasGroup, &CanvasGroup::alpha>;
const Property& FILL_AMOUNT = PROPERTY<Image, &Image::fillAmount>;

const Property& PlaceOf(Transform& transform) { return AsRect(&transform) ? ANCHORED_POSITION : LOCAL_POSITION; }

}  // namespace Properties

namespace Tweens {

using namespace Properties;

Tween Slide(Ref<RectTransform> rect, Vec2 anchoredPosition, float seconds) {
    return To(rect, ANCHORED_POSITION, anchoredPosition, seconds);
}
Tween Slide(Ref<RectTransform> rect, Lanes axis, float end, float seconds) {
    return To(rect, ANCHORED_POSITION, end, seconds, axis);
}
Tween PunchSlide(Ref<RectTransform> rect, Vec2 amount, float seconds, int vibrato, float elasticity) {
    // Punch works in three dimensions; the zero keeps the third one still.
    return Punch(rect, ANCHORED_POSITION, Vec3(amount, 0), seconds, vibrato, elasticity);
}
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds) {
    return To(rect, SIZE_DELTA, sizeDelta, seconds);
}
// Writes every lane, so the end colour's alpha counts as well. Fade leaves the other lanes alone.
Tween Tint(Ref<Graphic> graphic, Color end, float seconds) { return To(graphic, GRAPHIC_COLOR, end, seconds); }
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) { return To(graphic, GRAPHIC_ALPHA, alpha, seconds); }
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) { return To(group, GROUP_ALPHA, alpha, seconds); }
// An amount beyond the range is cut before the tween starts, so 1.2 runs to 1 and arrives there at
// the full time.
Tween Fill(Ref<Image> image, float amount, float seconds) { return To(image, FILL_AMOUNT, Clamp01(amount), seconds); }
Tween Fill(Ref<Slider> slider, float value, float seconds) {
    // Goes through SetValue, so each step is handled like any other change of the slider's value.
    return To(slider, PROPERTY<Slider, &Slider::Value, &Slider::SetValue>, value, seconds);
}

}  // namespace Tweens
