#pragma once

#include "engine/scene/transform.h"

class TextLabel;

// The dots over a customer who is typing an order.
class KioskBalloon : public Component {
public:
    Ref<TextLabel> TMP_talk;
    LINKS(TMP_talk)

    void OnEnable() override;

private:
    Routine Ordering();
};
