/*
 * Lays out one pooled gift from its row in the offer table, then takes it through locked, unlocked
 * and opened. SetInfo resets what the last gift left on the object and has InitReward fill in
 * pictures and texts. Lock and Unlock switch the button faces, the halos and the lock, and
 * GetReward plays the opening. Taps are only raised as events, and nothing here grants a reward.
 * Rewards and IsPaid read OfferData on each call, so it has to stay set until GetReward has ended.
 */
#include "features/shop/rolling_offer/rolling_offer_form.h"

#include <cmath>

#include "app/haptics/taptic.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/events/reward_helper.h"
#include "features/shop/purchase_layer.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud/ui_manager.h"

namespace {

using enum ERewardType;
namespace Helper = Common::Helper;

constexpr float HALO_ALPHA = 0.6f, HALO_SECONDS = 1;
constexpr float ONE_REWARD_SIZE = 140, REWARDS_SIZE = 100, REWARD_TEXT_HEIGHT = 40, REWARD_TEXT_WIDTH = 100;
constexpr int MAX_FLYING_ICONS = 15;
constexpr float SHAKE_SECONDS = 0.8f, SHAKE_STRENGTH = 40;
constexpr int SHAKE_VIBRATO = 20;
// The fade waits 0.7 s and takes 0.3 s, so a picture is gone just as its rise of 1 s ends.
constexpr float REWARD_RISE = 100, REWARD_RISE_SECONDS = 1, REWARD_FADE_DELAY = 0.7f, REWARD_FADE_SECONDS = 0.3f;
constexpr float LOCK_TILT = -20, LOCK_RISE = 35, LOCK_FALL_TO = -100, LOCK_FALL_SECONDS = 0.8f, LOCK_FALL_DELAY = 0.2f;

bool IsCurrency(ERewardType type) { return type == Money || type == Jewel || type == Token; }

// A larger amount gets a smaller scale: 1 gives 1.6, 10 gives 1.4 and 11 gives 1.1.
float PileScale(int value) { return value < 2 ? 1.6f : value <= 10 ? 1.4f : 1.1f; }

// The picture on the box, and how much it is scaled.
std::pair<SpritePtr, float> PictureOf(ERewardType type, int value) {
    // Each limit belongs to the lower kind: 1000 gives kind 0 at 1.2, 2000 gives kind 1 at 1, and
    // 2001 gives kind 2 at 0.9. The kind also indexes SCALES, so a new kind needs an entry there.
    if (type == Money) {
        const int kind = value <= 1000 ? 0 : value <= 2000 ? 1 : 2;
        constexpr float SCALES[] = {1.2f, 1, 0.9f};
        return {Helper::GetMaxMoneySprite(EMoneyType::Stack, kind), SCALES[kind]};
    }
    if (type == Jewel) return {Helper::GetJewelSprite(static_cast<float>(value)), PileScale(value)};
    if (type == Token) return {Helper::GetTokenSprite(static_cast<float>(value)), PileScale(value)};
    // Other rewards are matched by the spelling of their enum name, so a type has a picture only
    // if OfferRewardId has a member of the same name. Without one the picture is null, which
    // InitReward checks for.
    if (const auto id = ParseEnum<OfferRewardId>(EnumName(type))) return {Helper::GetOfferRewardSprite(*id), 1};
    return {nullptr, 1};
}

SpritePtr IconOf(ERewardType type) {
    if (type == Money) return Helper::GetMaxMoneySprite(EMoneyType::Basic);
    if (type == Jewel) return Helper::GetSprite(SpriteId::JewelUI);
    if (type == Token) return Helper::GetSprite(SpriteId::Token);
    return Helper::GetSprite(SpriteId::Clock);
}

// The unit words are wrapped in a 70% size tag before they are passed on, so they are drawn
// smaller than the text around them.
std::string RewardText(ERewardType type, int value) {
    const std::string minutes = Format("<size=70%>{0}</size>", Helper::GetLanguageLocale("TIME_MIN"));
    const std::string days = Format("<size=70%>{0}</size>", Helper::GetLanguageLocale("TIME_DAY"));
    return RewardHelper::GetRewardDesc(type, static_cast<float>(value), minutes, days);
}

}  // namespace

Event<Ref<RollingOfferForm>>& RollingOfferForm::OnInAppPurchase() {
    // A local type is distinct in each function, even under the same name, so the buy event and
    // the free event do not end up as one PerRun instance.
    struct Heard : Event<Ref<RollingOfferForm>> {};
    return PerRun<Heard>();
}

Event<Ref<RollingOfferForm>>& RollingOfferForm::OnFreePurchase() {
    struct Heard : Event<Ref<RollingOfferForm>> {};
    return PerRun<Heard>();
}

void RollingOfferForm::Awake() {
    _btnInAppPurchase->onClick.Add(this, [this] { OnInAppPurchase().Raise(this); });
    _btnFreePurchase->onClick.Add(this, [this] { OnFreePurchase().Raise(this); });
}

// A gold "Free" under a lock looked as live as the next gift's. A tap on it still says which gift comes first.
void RollingOfferForm::ShowButtonsLocked(bool isLocked) {
    // A cell may be locked before it first wakes.
    if (!_freeFace) {
        // The faces are read once, before the first grey is set. Read again on a locked gift, they
        // would be stored as grey, and Unlock would then show grey buttons.
        _freeFace = _btnFreePurchase->targetGraphic.As<Image>()->GetSprite();
        _inAppFace = _btnInAppPurchase->targetGraphic.As<Image>()->GetSprite();
    }
    const SpritePtr grey = Helper::GetSprite(SpriteId::Btn_Gray);
    _btnFreePurchase->targetGraphic.As<Image>()->SetSprite(isLocked ? grey : _freeFace);
    _btnInAppPurchase->targetGraphic.As<Image>()->SetSprite(isLocked ? grey : _inAppFace);
}

// Also false without an offer, so false alone does not prove that there is a free gift.
bool RollingOfferForm::IsPaid() const { return OfferData && OfferData->OfferType() == ECostType::InApp; }

void RollingOfferForm::SetInfo(const RollingOffer* offer) {
    OfferData = offer;
    // OnReturn takes this path when the gift goes back to its pool. Only the reward objects are
    // hidden; the next SetInfo with an offer resets the rest.
    if (!offer) {
        for (const auto& group : {_objReward, _objRewardOpen, _objRewardText})
            for (const Ref<GameObject>& object : group) object->SetActive(false);
        return;
    }
    // GetReward leaves the box open, so a reused gift has to get its closed box back before it is
    // shown again.
    _rtGiftBox->SetLocalScale(1);
    _rtGiftBox->SetLocalEulerAngles({0, 0, 0});
    _objGiftBox->SetActive(true);
    _objGiftBoxOpen->SetActive(false);
    _objGiftBoxOpen2->SetActive(false);
    for (const Ref<GameObject>& object : {_btnInAppPurchase->gameObject, _btnFreePurchase->gameObject,
                                          _imgHalo->gameObject, _imgHalo2->gameObject, _objPurchased, _objDiscount})
        object->SetActive(false);
    // GetReward slides these pictures along y and fades them out. White brings the alpha back, and
    // x keeps its value because the slide never changes it.
    for (const Ref<Image>& picture : _imgRewardThumbOpen) {
        picture->color = Color::WHITE;
        picture->GetRect()->SetAnchoredPosition({picture->GetRect()->AnchoredPosition().x, 0});
    }
    // A name that does not parse becomes Unknown. A paid gift then shows neither button, since the
    // else branch below is for free gifts alone.
    productName = ParseEnum<EProductName>(offer->product_name).value_or(EProductName::Unknown);
    if (IsPaid() && productName != EProductName::Unknown) {
        const std::string price = InAppPurchases().PriceText(productName);
        // An empty price keeps the buy button hidden until SetInfo runs again and finds a price.
        _btnInAppPurchase->gameObject->SetActive(!price.empty());
        _txtInAppPurchase->SetText(price);
        _objDiscount->SetActive(offer->discount_rate > 0);
        _txtDiscount->SetText(Format("{0}%", std::max(offer->discount_rate, 0)));
    } else if (!IsPaid()) {
        _btnFreePurchase->gameObject->SetActive(true);
    }
    InitReward();
}

// Unused slots are dropped and the others move up: Unknown, Jewel, Unknown gives one entry at
// index 0. An index into the result is thus a place on the box, not a slot of the table. Both
// table lists are indexed up to SLOTS, so each must hold at least that many.
std::vector<RollingOfferForm::Reward> RollingOfferForm::Rewards() const {
    std::vector<Reward> rewards;
    if (!OfferData) return rewards;
    const auto types = OfferData->RewardType();
    const auto values = OfferData->RewardValue();
    for (int slot = 0; slot < SLOTS; ++slot)
        if (types[slot] != Unknown) rewards.push_back({types[slot], values[slot]});
    return rewards;
}

void RollingOfferForm::InitReward() {
    // All places are hidden first, since the previous gift may have had more rewards. GetReward
    // later goes by which of the open ones are active to know what to raise.
    for (const auto& group : {_objReward, _objRewardOpen, _objRewardText})
        for (const Ref<GameObject>& object : group) object->SetActive(false);
    const std::vector<Reward> rewards = Rewards();
    const float size = rewards.size() == 1 ? ONE_REWARD_SIZE : REWARDS_SIZE;
    for (int i = 0; i < std::ssize(rewards) && i < SLOTS; ++i) {
        const auto [picture, scale] = PictureOf(rewards[i].type, rewards[i].value);
        for (const Ref<Image>& image : {_imgRewardThumb[i], _imgRewardThumbOpen[i]}) {
            if (picture) image->SetSprite(picture);
            image->GetRect()->SetSizeDelta(Vec2(size));
            image->GetRect()->SetLocalScale(scale);
        }
        _objReward[i]->SetActive(true);
        _objRewardOpen[i]->SetActive(true);
        _objRewardText[i]->SetActive(true);
        _imgRewardIcon[i]->SetSprite(IconOf(rewards[i].type));
        _txtReward[i]->SetText(RewardText(rewards[i].type, rewards[i].value));
    }
    // Each reward adds one text row of 40, so three make the box 120 high.
    _rtRewardBox->SetSizeDelta({REWARD_TEXT_WIDTH, REWARD_TEXT_HEIGHT * static_cast<float>(rewards.size())});
    // StartHaloLoop and GetReward read this object's active state to tell a box with several
    // rewards from a box with one.
    _objGiftBox2->SetActive(rewards.size() > 1);
}

void RollingOfferForm::StartHaloLoop() {
    const bool hasSecond = _objGiftBox2->ActiveSelf();
    for (const Ref<Image>& halo : {_imgHalo, _imgHalo2}) {
        // A fade left from an earlier call would run on beside the new one, so it is killed first,
        // also on the second halo that a single reward leaves out.
        Tweens::Kill(halo);
        if (halo == _imgHalo2 && !hasSecond) continue;
        halo->gameObject->SetActive(true);
        halo->SetAlpha(0);
        Tweens::Fade(halo, HALO_ALPHA, HALO_SECONDS).Linear().Yoyo();
    }
}

void RollingOfferForm::Unlock(bool animation) {
    ShowButtonsLocked(false);
    _objInAppPurchaseEffect->SetActive(true);
    _objFreePurchaseEffect->SetActive(true);
    if (!animation) {
        _objLock->SetActive(false);
        return StartHaloLoop();
    }
    const Ref<RectTransform> lock = _imgLock->GetRect();
    // The slides below move the lock, so its place is kept and given back at the end, ready for
    // the next time the gift is locked.
    const Vec2 home = lock->AnchoredPosition();
    _imgLock->SetSprite(Helper::GetOfferRewardSprite(OfferRewardId::Unlock));
    Tweens::Rotate(lock, Vec3(0, 0, LOCK_TILT), 0.1f);
    Tweens::Slide(lock, home + Vec2(0, LOCK_RISE), 0.2f);
    Tweens::Fade(_imgLock, 0, LOCK_FALL_SECONDS).Delay(LOCK_FALL_DELAY);
    // The fall starts after 0.4 s and takes 0.8 s, so the lock object stays active for 1.2 s and
    // IsUnlock answers false until then. The fade runs from 0.2 s to 1 s, so the picture has
    // vanished before the object is switched off.
    Tweens::Slide(lock, Vec2(home.x, LOCK_FALL_TO), LOCK_FALL_SECONDS)
        .Delay(LOCK_FALL_DELAY + 0.2f)
        .OnComplete(this, [this, home, lock] {
            StartHaloLoop();
            _objLock->SetActive(false);
            lock->SetAnchoredPosition(home);
        });
}

void RollingOfferForm::Lock() {
    ShowButtonsLocked(true);
    _objLock->SetActive(true);
    // An unlock animation may still be running, and its end would hide the lock again. Its tweens
    // sit on the rect and on the image, so both are killed before the tilt, sprite and alpha are
    // set back.
    Tweens::Kill(_imgLock->GetRect());
    Tweens::Kill(_imgLock);
    _imgLock->GetRect()->SetLocalEulerAngles({0, 0, 0});
    _imgLock->SetSprite(Helper::GetOfferRewardSprite(OfferRewardId::Lock));
    _imgLock->color = Color::WHITE;
    for (const Ref<Image>& halo : {_imgHalo, _imgHalo2}) {
        Tweens::Kill(halo);
        halo->gameObject->SetActive(false);
    }
    _objInAppPurchaseEffect->SetActive(false);
    _objFreePurchaseEffect->SetActive(false);
}

// The amount only sets the number of icons, up to 15: 5 jewels send 5 and 500 send 15. Any type
// but Jewel and Token goes to the money effector, which is why GetReward filters with IsCurrency
// first.
void RollingOfferForm::FlyIn(const Reward& reward) const {
    const Ref<CustomeCurrencyEffector>& effector = reward.type == Jewel   ? Hud().jewelEffector
                                                   : reward.type == Token ? Hud().tokenEffector
                                                                          : Hud().moneyEffector;
    Helper::CurrencyEffectorPlay(effector,
                                 {.count = std::min(reward.value, MAX_FLYING_ICONS), .spreadOrigin = _rtGiftBoxOpen});
}

Routine RollingOfferForm::GetReward() {
    // The buttons go first, so that the gift cannot be tapped again while the opening plays.
    for (const Ref<GameObject>& object : {_btnInAppPurchase->gameObject, _btnFreePurchase->gameObject, _objDiscount})
        object->SetActive(false);
    _objPurchased->SetActive(true);
    Tweens::PunchScale(_objPurchased->transform, Vec3(0.3f), 0.3f);
    Tweens::ShakeRotation(_rtGiftBox, Vec3(0, 0, SHAKE_STRENGTH), SHAKE_SECONDS, SHAKE_VIBRATO);
    // Tweens run beside the routine without holding it up, so each wait lets one finish before the
    // next moves the same box. From the shake to the swap for the open box, the waits add up to
    // 1.2 s.
    co_await WaitForSeconds(SHAKE_SECONDS);

    Tweens::LocalRotate(_rtGiftBox, Vec3(0), 0.1f);
    co_await WaitForSeconds(0.2f);
    Tweens::Scale(_rtGiftBox, Vec3(1, 0.5f, 1), 0.15f);
    co_await WaitForSeconds(0.15f);
    Tweens::Scale(_rtGiftBox, Vec3(1), 0.05f).Linear();
    co_await WaitForSeconds(0.05f);

    _objGiftBox->SetActive(false);
    _objGiftBoxOpen->SetActive(true);
    _objGiftBoxOpen2->SetActive(_objGiftBox2->ActiveSelf());
    Tweens::Scale(_rtGiftBoxOpen, Vec3(1.2f, 1.5f, 1), 0.05f).From(Vec3(1));
    co_await WaitForSeconds(0.05f);

    Taptic::Light();
    Tweens::Scale(_rtGiftBoxOpen, Vec3(1), 0.05f);
    Tweens::Scale(_trGiftBoxOpenHalo, Vec3(1), 0.2f).From(Vec3(0));
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (!_objRewardOpen[slot]->ActiveSelf()) continue;
        const Ref<RectTransform> picture = _imgRewardThumbOpen[slot]->GetRect();
        Tweens::Slide(picture, Tweens::Y, REWARD_RISE, REWARD_RISE_SECONDS);
        Tweens::Fade(_imgRewardThumbOpen[slot], 0, REWARD_FADE_SECONDS).Delay(REWARD_FADE_DELAY);
    }
    // The list lives as long as the loop, across its waits too. Currencies fly one after another,
    // so three of them take 3 s, while other rewards are passed over without a wait.
    for (const Reward& reward : Rewards()) {
        if (!IsCurrency(reward.type)) continue;
        FlyIn(reward);
        co_await WaitForSeconds(1);
    }
}
