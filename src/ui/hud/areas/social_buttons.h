#pragma once

#include "ui/hud/ui_manager.h"

class TopButtonView;

// The invite and follow buttons at the top, and the popup that asks the player to follow.
class SocialButtons : public Component {
public:
    Ref<TopButtonView> _topButtonView;
    LINKS(_topButtonView)

    void Awake() override;
    void OpenShareButton(bool isInvite, bool enablePlayCoolTime);
    void CloseShareButton();
    // Shows it at the next quiet moment.
    void OpenSNSPopup() { StartRoutine("CheckSNSPopup", CheckSNSPopup()); }

private:
    Routine CheckSNSPopup();
};
