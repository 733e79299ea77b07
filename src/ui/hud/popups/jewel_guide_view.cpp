/*
 * Shows a fixed number of jewels and hands them over on the way out. A normal close starts Leave,
 * a timed sequence that tilts the lowest panel, releases the jewels, slides the panels away and
 * only then closes the host popup. While the player is being steered through, Close skips that
 * sequence. _isTweening, reset by Open, keeps the sequence from starting twice.
 */
#include "ui/hud/popups/jewel_guide_view.h"

#include "engine/input/input.h"
#include "engine/tween/ui_tweens.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/small_popups.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/integer_text.h"

namespace {

constexpr float MOVE_ANIMATION_TIME = 0.65f, MOVE_ANIMATION_TIME2 = 0.25f, ROTATE_ANIMATION_TIME = 0.5f;
// Counted in seconds from the start of Leave, so each wait there is a difference: 0.2, then 0.8,
// then 0.9. The last one has to outlast the 0.65 second slide.
constexpr float RELEASE_AT = 0.2f, LEAVE_AT = 1, HIDE_AT = 1.9f;
constexpr float TILT_DEGREES = -10, DROP = 50, LEAVE_DISTANCE = 1100;

}  // namespace

void JewelGuideView::Open(int value) {
    _isTweening = false;
    TMP_IntegerText::SetText(jewelAmount, WalletSet::JEWEL_GUIDE_COUNT);
    HostedPopup::Open(value);
}

void JewelGuideView::Close() {
    // Walked through, it goes at once and its jewels fly to their counter: leaving as it does after a tap, it stood
    // whole for a second and a half over where the chef walked.
    if (PlayerAttention::IsSteeringThrough()) {
        if (!_isTweening) ReleaseJewels();
        return HostedPopup::Close();
    }
    if (!std::exchange(_isTweening, true)) StartRoutine(Leave());
}

void JewelGuideView::Update() {
    if (Input::KeyPressed(Key::Escape)) Hud().Notices().CloseJewelGuideUI();
}

Routine JewelGuideView::Leave() {
    // Taken before anything moves. The slides are measured from these positions, and the panels
    // are put back on them at the end, so that the next showing starts from the same layout.
    const Vec2 topStart = top->AnchoredPosition(), middleStart = middle->AnchoredPosition();
    const Vec2 bottomStart = bottom->AnchoredPosition();
    Tweens::LocalRotate(bottomPivot, Vec3(0, 0, TILT_DEGREES), ROTATE_ANIMATION_TIME).Eased(Ease::OutBack);
    Tweens::Slide(bottom, Tweens::Y, bottomStart.y - DROP, MOVE_ANIMATION_TIME2);
    co_await WaitForSeconds(RELEASE_AT);

    ReleaseJewels();
    co_await WaitForSeconds(LEAVE_AT - RELEASE_AT);

    Tweens::Slide(top, Tweens::Y, topStart.y + LEAVE_DISTANCE, MOVE_ANIMATION_TIME).Eased(hideMoveCurve);
    Tweens::Slide(middle, Tweens::Y, middleStart.y + LEAVE_DISTANCE, MOVE_ANIMATION_TIME).Eased(hideMoveCurve);
    Tweens::Slide(bottom, Tweens::Y, bottomStart.y - LEAVE_DISTANCE, MOVE_ANIMATION_TIME).Eased(hideMoveCurve);
    co_await WaitForSeconds(HIDE_AT - LEAVE_AT);

    top->SetAnchoredPosition(topStart);
    middle->SetAnchoredPosition(middleStart);
    bottom->SetAnchoredPosition(bottomStart);
    bottomPivot->SetLocalEulerAngles(Vec3(0));
    HostedPopup::Close();
}

void JewelGuideView::ReleaseJewels() const {
    // Until this is zeroed the jewels are held but cannot be spent, so it comes before the event
    // that makes buttons look again.
    Game().Wallets().unusableJewel = 0;
    // Price buttons have to learn that they can be paid now.
    Game().JewelChange.Raise();
    Common::Helper::CurrencyEffectorPlay(Hud().jewelEffector,
                                         {.count = WalletSet::JEWEL_GUIDE_COUNT, .spreadOrigin = jewel});
}
