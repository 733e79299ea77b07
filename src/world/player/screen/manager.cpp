/*
 * Shrinks the render resolution for large displays, and checks each frame whether the system size
 * has changed.
 */
#include "world/player/screen/manager.h"

#include "engine/render/screen.h"

void Manager::ApplyResolution(int width, int height) {
    constexpr float SHORT_SIDE = 720, LONG_SIDE = 1280;
    // The larger ratio wins, so neither side falls below its target: 1080 x 2400 gives max(0.667,
    // 0.533), hence 720 x 1600. The cap at 1 keeps small displays unscaled.
    const float scale =
        std::min(1.f, std::max(SHORT_SIDE / std::min(width, height), LONG_SIDE / std::max(width, height)));
    Screen::SetResolution(RoundToInt(scale * width), RoundToInt(scale * height));
}

void Manager::Update() {
    if (_displayWidth == Screen::SystemWidth() && _displayHeight == Screen::SystemHeight()) return;
    _displayWidth = Screen::SystemWidth();
    _displayHeight = Screen::SystemHeight();
    ApplyResolution(_displayWidth, _displayHeight);
}
