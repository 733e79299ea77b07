#pragma once

#include "ui/hud/ui_manager.h"

// The invite and follow buttons at the top, and the popup that asks the player to follow.
class SocialButtons : public Component {
public:
    void OpenShareButton(bool isInvite, bool enablePlayCoolTime);
    void CloseShareButton();
    // Shows it at the next quiet moment.
    void OpenSNSPopup() { StartRoutine("CheckSNSPopup", CheckSNSPopup()); }

private:
    Routine CheckSNSPopup();
};
