#pragma once

#include "engine/core/event.h"
#include "engine/scene/transform.h"
#include "framework/gameplay/pool_kinds.h"

class Button;
class TextLabel;

// The button with which the player answers a special character.
class DirectionView : public Component {
public:
    Ref<TextLabel> TMP_Talk;
    Ref<Button> BTN_Play;
    LINKS(TMP_Talk, BTN_Play)

    void Awake() override;

    void ActiveButton(DirectionCharacterType type, Callback<> playAction);
    void InActiveButton();
    // Its button shows, for the player's answer.
    bool IsAsking() const;

private:
    Callback<> _playAction;
};
