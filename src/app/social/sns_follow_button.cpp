/*
 * Wires the button that opens the list popup of networks, and derives its red dot and its
 * visibility from the follow records that SNSFollowManager holds.
 */
#include "app/social/sns_follow_button.h"

#include <algorithm>

#include "app/social/sns_follow_manager.h"
#include "engine/ui/controls/button.h"

namespace {

bool IsAnyFollowed() { return std::ranges::any_of(FOLLOWED_NETWORKS, SNSFollowManager::GetIsFollowing); }
bool IsAllFollowed() { return std::ranges::all_of(FOLLOWED_NETWORKS, SNSFollowManager::GetIsFollowing); }

}  // namespace

void SNSFollowButton::Init(Callback<> callback) {
    _btnSelf->onClick.Clear();
    _btnSelf->onClick.Add(this, [this, callback] {
        SNSFollowManager::ShowSNSPopup({this, [this, callback] {
                                            // The popup may have added a follow, so the dot is
                                            // refreshed before the caller hears of the close.
                                            SetReddot();
                                            callback();
                                        }});
    });
}

void SNSFollowButton::Open() {
    SetReddot();
    gameObject->SetActive(!IsAllFollowed());
}

void SNSFollowButton::SetReddot() { GO_Reddot->SetActive(!IsAnyFollowed()); }
