#pragma once

#include <array>

#include "engine/ui/rect_transform.h"
#include "features/shop/product.h"
#include "framework/pools/pool_base.h"
#include "statics/shop/rolling_offer_data.h"

class Button;
class Image;
class TextLabel;

// One gift of the rolling offer: a box with its rewards on it, locked until it is the next to claim, then opened to
// pay out. Free gifts are claimed with a tap, paid ones by buying their product.
class RollingOfferForm : public Component, public IPoolObject {
public:
    static constexpr const char* PATH = "UI/RollingOfferForm";
    static constexpr int SLOTS = 3;

    using RollingOffer = Statics::RollingOfferData;
    template <class T>
    using PerSlot = std::array<Ref<T>, SLOTS>;

    Ref<GameObject> _objLock;
    Ref<Image> _imgLock, _imgHalo, _imgHalo2;
    Ref<GameObject> _objGiftBox, _objGiftBox2;
    Ref<RectTransform> _rtGiftBox;
    PerSlot<GameObject> _objReward;
    PerSlot<Image> _imgRewardThumb;
    Ref<GameObject> _objGiftBoxOpen, _objGiftBoxOpen2;
    Ref<RectTransform> _rtGiftBoxOpen, _trGiftBoxOpenHalo, _layoutGiftBoxOpenRewards;
    PerSlot<GameObject> _objRewardOpen;
    PerSlot<Image> _imgRewardThumbOpen;
    Ref<RectTransform> _rtRewardBox;
    PerSlot<GameObject> _objRewardText;
    PerSlot<Image> _imgRewardIcon;
    PerSlot<TextLabel> _txtReward;
    Ref<Button> _btnInAppPurchase, _btnFreePurchase;
    Ref<TextLabel> _txtInAppPurchase;
    Ref<GameObject> _objInAppPurchaseEffect, _objFreePurchaseEffect, _objPurchased, _objDiscount;
    Ref<TextLabel> _txtDiscount;
    LINKS(_objLock, _imgLock, _imgHalo, _imgHalo2, _objGiftBox, _objGiftBox2, _rtGiftBox, _objReward, _imgRewardThumb,
          _objGiftBoxOpen, _objGiftBoxOpen2, _rtGiftBoxOpen, _trGiftBoxOpenHalo, _layoutGiftBoxOpenRewards,
          _objRewardOpen, _imgRewardThumbOpen, _rtRewardBox, _objRewardText, _imgRewardIcon, _txtReward,
          _btnInAppPurchase, _btnFreePurchase, _txtInAppPurchase, _objInAppPurchaseEffect, _objFreePurchaseEffect,
          _objPurchased, _objDiscount, _txtDiscount)

    const RollingOffer* OfferData = nullptr;
    EProductName productName = EProductName::Unknown;

    // For all gifts: a tap on the buy or the free button, with the gift.
    static Event<Ref<RollingOfferForm>>& OnInAppPurchase();
    static Event<Ref<RollingOfferForm>>& OnFreePurchase();

    void Awake() override;
    void OnReturn() override { SetInfo(nullptr); }

    // Nothing clears it.
    void SetInfo(const RollingOffer* offer);
    void InitReward();
    bool IsUnlock() const { return !_objLock->ActiveSelf(); }
    void Unlock(bool animation);
    void Lock();
    bool IsPaid() const;

    // The box opens and shows what it gave.
    Routine GetReward();

private:
    struct Reward {
        ERewardType type;
        int value;
    };
    std::vector<Reward> Rewards() const;
    void StartHaloLoop();
    void ShowButtonsLocked(bool isLocked);
    void FlyIn(const Reward& reward) const;

    // The buttons' own faces, which a locked gift's buttons trade for a grey one.
    SpritePtr _freeFace, _inAppFace;
};
