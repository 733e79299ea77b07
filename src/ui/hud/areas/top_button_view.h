#pragma once

#include "engine/engine.h"

class InviteFriendsButton;
class SNSFollowButton;

// The top slot, which shows the invite button or the follow button and may swap them every half hour of play.
class TopButtonView : public Component {
public:
    static constexpr float CHANGE_COOL_TIME = 1800;

    Ref<InviteFriendsButton> _invite;
    Ref<SNSFollowButton> _sns;
    LINKS(_invite, _sns)

    void Init();
    void Open(bool isInvite, bool enablePlayCoolTime);
    void Close();

private:
    Routine Change();

    bool _isPlayCoroutine = false;
};
