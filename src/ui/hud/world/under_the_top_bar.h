#pragma once

#include "engine/engine.h"

class Canvas;

// Hides a sign over the world while it passes under the bar at the top of the screen, where only a sliver of it would
// show beneath the star bar and the counters, and be taken for a part of them.
class HiddenUnderTheTopBar : public Component {
public:
    Ref<Canvas> canvas;
    LINKS(canvas)

    void LateUpdate() override;
};
