#include "world/player/guide/guide_arrow_ui.h"

#include "engine/ui/image.h"

void GuideArrowUI::SetArrow(int index) {
    SetArrow(arrowColors.at(index >= 0 && index < std::ssize(arrowColors) ? index : 0));
}

void GuideArrowUI::SetArrow(Color color) { image->color = color; }
