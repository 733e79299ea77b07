/*
 * Fills one slot with the invite or the follow button. `Open` tries the wanted one first and falls
 * back to the other if it stays closed. On request it also starts a routine that swaps the two at
 * intervals.
 */
#include "ui/hud/areas/top_button_view.h"

#include "app/social/invite_friends.h"
#include "app/social/sns_follow_button.h"

void TopButtonView::Init() {
    // Each button's callback asks for its own kind first, and does not ask for the timed swap.
    _invite->Init({this, [this] { Open(true, false); }});
    _sns->Init({this, [this] { Open(false, false); }});
}

void TopButtonView::Open(bool isInvite, bool enablePlayCoolTime) {
    if (isInvite) {
        _invite->Open();
        _sns->Close();
        // Opening can leave the button closed, so the result is checked before the slot is given
        // to the other.
        if (!_invite->IsOpen()) {
            _sns->Open();
            if (_isPlayCoroutine) StopRoutine("Change");
        }
    } else {
        _sns->Open();
        _invite->Close();
        if (!_sns->IsOpen()) {
            _invite->Open();
            if (_isPlayCoroutine) StopRoutine("Change");
        }
    }
    if (enablePlayCoolTime && !_isPlayCoroutine) StartRoutine("Change", Change());
}

void TopButtonView::Close() {
    _invite->Close();
    _sns->Close();
}

Routine TopButtonView::Change() {
    _isPlayCoroutine = true;
    while (true) {
        co_await WaitForSeconds(CHANGE_COOL_TIME);
        if (_invite->IsOpen()) {
            _sns->Open();
            _invite->Close();
        } else if (_sns->IsOpen()) {
            _invite->Open();
            _sns->Close();
        } else {
            // With both buttons closed there is nothing to swap, and the loop ends.
            co_return;
        }
    }
}
