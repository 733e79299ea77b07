/*
 * Passes calls for the top slot on to its view, and runs the routine that holds the follow popup
 * back until the player's attention is free.
 */
#include "ui/hud/areas/social_buttons.h"

#include "app/social/sns_follow_manager.h"
#include "game/flow/feature_buttons.h"
#include "ui/hud/areas/top_button_view.h"
#include "ui/hud/player_attention.h"

SocialButtons& UIManager::Social() { return Area<SocialButtons>(); }

// Hooks up the callbacks through which the two buttons ask for the slot.
void SocialButtons::Awake() { _topButtonView->Init(); }

void SocialButtons::OpenShareButton(bool isInvite, bool enablePlayCoolTime) {
    _topButtonView->Open(isInvite, enablePlayCoolTime);
}

void SocialButtons::CloseShareButton() { _topButtonView->Close(); }

Routine SocialButtons::CheckSNSPopup() {
    co_await WaitUntil([] { return !PlayerAttention::IsOccupied() && PlayerAttention::IsFree(); });
    // The callback is tied to this component and brings up the share button.
    SNSFollowManager::ShowSNSSinglePopup({this, [] { Game().Buttons().ActiveShareButton(); }});
}
