#pragma once

#include <optional>

#include "engine/engine.h"

// In a window wider than high, a screen that comes by itself over the world stands beside the chef rather than over
// him: the view frames him about the middle of the screen, where such a popup lay over him whole while the floor either
// side of it stood empty, and a player who had stopped for a moment lost sight of him. It slides across as little as
// leaves him clear, the shorter way that keeps the whole window on the screen, so that every button on it stays within
// reach, and keeps that place while it shows; it comes back to the middle as it closes. On the window of a popup.
class BesideThePlayer : public Component {
public:
    // In pixels on the screen: what it keeps clear round him, and off the screen's sides.
    static constexpr float MARGIN = 24;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // In pixels: how far right of its own place it stands.
    float Across() const { return _across; }

private:
    // Its anchored place in the middle, taken as it first shows.
    std::optional<Vec2> _home;
    double _shownAt = 0;
    float _across = 0;
    bool _placed = false;
};
