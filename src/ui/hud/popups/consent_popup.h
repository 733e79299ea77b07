#pragma once

#include "ui/hud/hosted_popup.h"

class TextLabel;

// Asks for consent to data sharing, with a reward until consent has been given once.
class ConsentPopup : public HostedPopup {
public:
    Ref<GameObject> rewardBox;
    Ref<TextLabel> rewardAmount;
    LINKS(rewardBox, rewardAmount)

    void Open(int value) override;
};
