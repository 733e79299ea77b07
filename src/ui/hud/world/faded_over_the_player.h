#pragma once

#include "engine/engine.h"

class RectTransform;

// Fades a piece of an overlay that flies over the world, by the canvas group on its object, while it lies over the
// chef, for him to show through: the stars that a build earns burst out round him and hid him for a second before they
// flew to the star bar.
class FadedOverThePlayer : public Component {
public:
    static constexpr float FADED_ALPHA = 0.3f;

    void LateUpdate() override;
    void OnDisable() override;

    // Where the chef stands up on the screen while the world shows; empty while it is covered.
    static Rect HimWhileSeen();
    // Whether a piece of an overlay, whose world is the screen, lies over that.
    static bool LiesOver(const RectTransform& piece, const Rect& him);
};
