#pragma once

#include <string>
#include "engine/core/color.h"
#include "engine/scene/transform.h"
#include "statics/storages/sprite_ids.h"

class Image;
class SpriteRenderer;
class TextLabel;

namespace AdWidgets {

// Whether the player holds the jewels that take the place of a rewarded ad.
bool CanPayWithJewels();

}  // namespace AdWidgets

// An ad button that may turn into a jewel button while the player could pay that instead.
class ADButtonView : public Component {
public:
    bool useJewel = false;
    SpriteId adButtonImageKey = SpriteId::Btn_Blue, adIconImageKey = SpriteId::Ad;
    SpriteId ticketButtonImageKey = SpriteId::Btn_Yellow, ticketIconImageKey = SpriteId::Ticket;
    Ref<Image> buttonImage, iconImage;
    LINKS(buttonImage, iconImage)
    Ref<TextLabel> text;
    // Of the ad look. Empty keeps the text.
    std::string textLocalKey;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

// The same choice as an icon and a text in the world.
class ADIconInGameView : public Component {
public:
    static constexpr float JEWEL_SCALE = 1, AD_SCALE = 1.3f;

    Ref<SpriteRenderer> iconImage;
    Ref<TextLabel> text;
    // What is scaled.
    Ref<Transform> adIcon;
    LINKS(iconImage, text, adIcon)
    // Where set, what the icon and the text stand on, in the colour of what they ask.
    Ref<SpriteRenderer> tag;
    Color adColor, jewelColor;
    // Where set, what says over them that an ad is to be watched: it shows while they ask for the ad.
    Ref<GameObject> adCaption;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
};

// Moves its object down while the time deal's button shows.
class ButtonPositionOffset : public Component {
public:
    static constexpr float TIME_DEAL_OFF_Y = 0, TIME_DEAL_ON_Y = -35;

    Ref<GameObject> timeDeal;

    void Update() override;
};
