/*
 * Dresses one reward bubble for its status and runs the tweens that show, hide and claim it. SetUI
 * picks the idle or the done half and records the status, which VisiblePart reads so that the
 * appearing and disappearing scales act on the half in use. A claim takes two calls in order:
 * SetUI with Rewarded on a bubble that is still Rewardable swaps the halves and stops early, then
 * AffectTransition animates the rest.
 */
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/events/delivery/delivery_view.h"

namespace {

// The delays line the claim up: the reward fades from 0.2 s to 1 s, just as its rise ends; the
// tick appears from 0.8 s to 1 s; the done bubble resizes from 1 s to 1.2 s.
constexpr float ITEM_RISE = 100, CLAIM_SECONDS = 1, FADE_SECONDS = 0.8f, FADE_DELAY = 0.2f, TICK_SECONDS = 0.2f,
                TICK_DELAY = 0.8f, GROW_DELAY = 1;
constexpr int TICK_VIBRATO = 10;

}  // namespace

bool RewardBubbleUI::IsFlip() const {
    // Read once, from the template: the appearing and disappearing scales pass through 0, which would read as
    // unmirrored.
    if (!_isFlip) _isFlip = RTF_Idle->LocalScale().x < 0;
    return *_isFlip;
}

Ref<Transform> RewardBubbleUI::ItemTransform() const { return IMG_Item->transform; }

Ref<RectTransform> RewardBubbleUI::VisiblePart() const {
    return _status == ERewardStatus::Rewarded ? RTF_Done : RTF_Idle;
}

void RewardBubbleUI::SetUI(ERewardStatus status, const IRewardItem& item, bool isLastReward) {
    const bool claimed = status == ERewardStatus::Rewarded;
    RTF_Idle->gameObject->SetActive(!claimed);
    IMG_Item->gameObject->SetActive(!claimed);
    RTF_Done->gameObject->SetActive(claimed);
    IMG_Check->gameObject->SetActive(claimed);
    if (!claimed) {
        // Also brings back a half that AffectDisppearing left at scale 0.
        RTF_Idle->SetLocalScale(S());
        const Ref<RectTransform> image = IMG_Item->GetRect();
        image->SetAnchoredPosition({0, 0});
        IMG_Item->SetSprite(item.GetIcon(isLastReward));
        image->SetSizeDelta(item.GetIconSize(isLastReward));
        IMG_Item->color = Color();
        IMG_ItemText->SetSprite(item.GetTextIcon());
        IMG_ItemText->GetRect()->SetSizeDelta(item.GetTextIconSize());
        TMP_ItemText->SetText(item.GetText());
        RTF_Effect->gameObject->SetActive(status == ERewardStatus::Rewardable);
        RTF_Effect->SetLocalScale(S());
        RTF_DoneBubble->SetSizeDelta(_bubbleSizeIdle);
    } else {
        RTF_Done->SetLocalScale(S());
        IMG_Check->transform->SetLocalScale(S());
        // _status still holds the old status here, so it must not be assigned any earlier. A
        // bubble that goes straight from Idle to Rewarded, or is set to Rewarded again, skips this
        // branch and gets the finished look at once.
        if (_status == ERewardStatus::Rewardable) {
            // The claim's animation finishes the look.
            _rewardItem = &item;
            _status = status;
            return;
        }
        RTF_DoneBubble->SetSizeDelta(_bubbleSizeRewarded);
        IMG_Check->SetAlpha(1);
    }
    RTF_ImpactEffect->gameObject->SetActive(false);
    RTF_Twinkle->gameObject->SetActive(true);
    _rewardItem = &item;
    _status = status;
}

void RewardBubbleUI::AffectAppearing(float duration, Easing ease) {
    const Ref<RectTransform> part = VisiblePart();
    const Vec3 scale = S();
    // An older tween left running would keep writing the scale that is reset here.
    Tweens::Kill(part);
    part->SetLocalScale(Vec3(0));
    Tweens::Scale(part, scale, duration).Eased(ease);
}

void RewardBubbleUI::AffectDisppearing(float duration, Easing ease) {
    const Ref<RectTransform> part = VisiblePart();
    Tweens::Kill(part);
    part->SetLocalScale(S());
    Tweens::Scale(part, Vec3(0), duration).Eased(ease);
}

void RewardBubbleUI::AffectTransition() {
    const Ref<RectTransform> image = IMG_Item->GetRect();
    // SetUI has just switched the reward's image off for the claimed status, yet it has to be seen
    // while it rises.
    IMG_Item->gameObject->SetActive(true);
    RTF_Done->gameObject->SetActive(true);
    IMG_Check->gameObject->SetActive(true);
    image->SetAnchoredPosition({0, 0});
    Tweens::Slide(image, {0, ITEM_RISE}, CLAIM_SECONDS);
    IMG_Item->color = Color();
    Tweens::Fade(IMG_Item, 0, FADE_SECONDS).Delay(FADE_DELAY);
    RTF_Effect->SetLocalScale(S());
    Tweens::Scale(RTF_Effect, Vec3(0), FADE_SECONDS).Delay(FADE_DELAY);
    RTF_Twinkle->gameObject->SetActive(false);
    // Keeps the tick unseen until its delayed fade and punch begin.
    IMG_Check->SetAlpha(0);
    IMG_Check->transform->SetLocalScale(S());
    Tweens::Fade(IMG_Check, 1, TICK_SECONDS).Delay(TICK_DELAY);
    Tweens::PunchScale(IMG_Check->transform, S(), TICK_SECONDS, TICK_VIBRATO, 1).Delay(TICK_DELAY);
    // Starts at the idle size, 180 by 120, so that the delayed resize has something to shrink to
    // 120 by 90.
    RTF_DoneBubble->SetSizeDelta(_bubbleSizeIdle);
    Tweens::Resize(RTF_DoneBubble, _bubbleSizeRewarded, TICK_SECONDS).Delay(GROW_DELAY);
    RTF_ImpactEffect->gameObject->SetActive(true);
}
