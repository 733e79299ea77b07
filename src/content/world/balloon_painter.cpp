/*
 * Places sprites and labels on the plane of a given transform. Picture and Text each hang on an
 * anchor of their own and take the next number of the painter's counter as sorting order, so the
 * order of the calls decides what covers what, whatever the parents are.
 */
#include "content/world/balloon_painter.h"

using namespace ui;

Ref<SpriteRenderer> BalloonPainter::Picture(const Ref<Transform>& parent, std::string_view sprite, Vec2 size, Vec2 at,
                                            Color color) {
    const auto picture = Anchor(parent, "Picture", at)->gameObject->AddComponent<SpriteRenderer>();
    picture->sprite = NamedSprite(sprite);
    picture->drawMode = SpriteDrawMode::Sliced;
    picture->size = size;
    picture->color = color;
    picture->sortingOrder = _order++;
    picture->drawOnTop = true;
    return picture;
}

Widget<TextLabel> BalloonPainter::Text(const Ref<Transform>& parent, const Words& words, const TextStyle& style,
                                       Vec2 size, Vec2 at) {
    const Widget<Canvas> canvas = WorldCanvas(Anchor(parent, "Text", at), "Canvas", size * UNITS_PER_METRE, _order++);
    canvas->drawOnTop = true;
    return Label(canvas, words, style).Size(size.x * UNITS_PER_METRE, size.y * UNITS_PER_METRE);
}

Ref<SpriteRenderer> BalloonPainter::Bubble(const Ref<Transform>& parent, Vec2 size, Vec2 at) {
    const Ref<SpriteRenderer> bubble = Picture(parent, "Balloon", size, at);
    // The tail is a neighbour of the bubble, not its child. For a bubble 1.3 high at y 0.65 its
    // middle comes to 0.65 - 0.65 - 0.05 = -0.05.
    Picture(parent, "BalloonTail", TAIL_SIZE, {at.x, at.y - size.y / 2 - TAIL_DROP});
    return bubble;
}

Ref<Transform> BalloonPainter::Anchor(const Ref<Transform>& parent, std::string name, Vec2 at) {
    const Ref<Transform> anchor = GameObject::Create(std::move(name), parent)->transform;
    anchor->SetLocalPosition(Vec3(at, 0));
    return anchor;
}
