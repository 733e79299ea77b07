#include "ui/hud/areas/social_buttons.h"

#include "app/social/sns_follow_manager.h"
#include "game/flow/feature_buttons.h"
#include "ui/hud/player_attention.h"

SocialButtons& UIManager::Social() { return Area<SocialButtons>(); }

void SocialButtons::OpenShareButton(bool, bool) { NotBuiltYet("TopButtonView::Open"); }

void SocialButtons::CloseShareButton() { NotBuiltYet("TopButtonView::Close"); }

Routine SocialButtons::CheckSNSPopup() {
    co_await WaitUntil([] { return !PlayerAttention::IsOccupied() && PlayerAttention::IsFree(); });
    SNSFollowManager::ShowSNSSinglePopup({this, [] { Game().Buttons().ActiveShareButton(); }});
}
