#pragma once

#include "content/kit/ui.h"
#include "engine/render/sprite_renderer.h"

// Puts pictures and texts on a plane that is seen from -z, each over the last. Lengths are metres.
class BalloonPainter {
public:
    // Each kind of balloon is painted whole, over those of the kinds before it.
    enum Tier { GAUGES = 100, ORDERS = 200, PHONE_ORDERS = 300, NOTICES = 400, GAINS = 500 };

    static constexpr float UNITS_PER_METRE = 1 / TextLabel::WORLD_UNITS_PER_LABEL_UNIT;
    // How far the middle of a tail lies below the edge that it joins.
    static constexpr float TAIL_DROP = 0.05f;
    static constexpr Vec2 TAIL_SIZE{0.4f, 0.24f};

    explicit BalloonPainter(Tier tier) : _order(tier) {}

    Ref<SpriteRenderer> Picture(const Ref<Transform>& parent, std::string_view sprite, Vec2 size, Vec2 at = {0, 0},
                                Color color = {});
    ui::Widget<TextLabel> Text(const Ref<Transform>& parent, const ui::Words& words, const ui::TextStyle& style,
                               Vec2 size, Vec2 at = {0, 0});
    // A white balloon with a tail under its middle.
    Ref<SpriteRenderer> Bubble(const Ref<Transform>& parent, Vec2 size, Vec2 at = {0, 0});

    static Ref<Transform> Anchor(const Ref<Transform>& parent, std::string name, Vec2 at = {0, 0});

private:
    int _order;
};
