#pragma once

#include "engine/engine.h"

class Image;
class TextLabel;

// One row of the list of abilities that the player's skins give. The skin room pools and fills them.
class TotalAbilitySlot : public Component {
public:
    Ref<Image> imgAblityIcon;
    Ref<TextLabel> txtAbilityText;
    LINKS(imgAblityIcon, txtAbilityText)
};
