#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/transform.h"

class Image;

// The pointer that circles the player on the screen.
class GuideArrowUI : public Component {
public:
    Ref<Image> image;
    // By ArrowColor.
    std::vector<Color> arrowColors;
    LINKS(image, arrowColors)

    // An index outside the list takes the first colour.
    void SetArrow(int index);
    void SetArrow(Color color);
};
