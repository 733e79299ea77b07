#pragma once

#include "engine/scene/component.h"

class Image;
class RectTransform;

// The desktop's banner or medium rectangle: a small ad at an edge of the screen.
class AdStrip : public Component {
public:
    static constexpr char BANNER_PATH[] = "Desktop/AdBanner";
    static constexpr char RECTANGLE_PATH[] = "Desktop/AdRectangle";

    Ref<RectTransform> frame;
    Ref<Image> background;
    LINKS(frame, background)

    Event<> clicked;
};
