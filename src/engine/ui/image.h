#pragma once

#include "engine/ui/graphic.h"

enum class ImageType {
    Simple,  // A sprite with a border keeps that border's size.
    Filled,  // Shows `fillAmount` of the picture.
};

enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

// A sprite, or plain colour without one.
class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::LeftToRight;
    float fillAmount = 1;
    // Where a radial fill begins, in degrees clockwise from the top.
    float fillStartAngle = 0;
    // Draws the largest picture of the sprite's proportions that fits. A sprite with a border always fills.
    bool preserveAspect = false;
    // Enlarges or shrinks the border, and with it the rounding of a panel's corners.
    float borderScale = 1;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    void SetNativeSize();

    void Paint(DrawList& list, const Rect& rect, Color tint) override;
    float PreferredWidth() override;
    float PreferredHeight() override;

private:
    SpritePtr _sprite;
};

// A texture, such as one that a camera draws into.
class RawImage final : public Graphic {
public:
    TexturePtr texture;
    Rect uvRect{0, 0, 1, 1};

    void Paint(DrawList& list, const Rect& rect, Color tint) override;
};
