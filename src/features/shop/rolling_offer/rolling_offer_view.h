#pragma once

#include <memory>

#include "framework/pools/object_pool.h"
#include "ui/hud/hosted_popup.h"

class Button;
class RollingOfferForm;
class RectTransform;
class TextLabel;

// The rolling offer's screen: the current group's gifts on a trail of slots, the first one open to claim and the
// rest locked. A claimed gift pays, leaves, and the others move up one slot.
class RollingOfferView : public HostedPopup {
public:
    static constexpr float SLIDE_OFFSET = 150, SLIDE_SECONDS = 0.25f, SLIDE_GAP = 0.1f, GROW_SECONDS = 0.5f;
    static constexpr float SHRINK_SECONDS = 0.3f;

    std::vector<Ref<RectTransform>> _offerTransforms, _offerPathTransforms;
    Ref<RectTransform> _cells;
    Ref<TextLabel> _txtTimer;
    Ref<Button> _btnClose;
    LINKS(_offerTransforms, _offerPathTransforms, _cells, _txtTimer, _btnClose)

    std::vector<Ref<RollingOfferForm>> offerList;
    Ref<RollingOfferForm> CurOffer;
    bool block_rv = false;
    static inline const Vec3 ScaleFormMin{1};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RefreshTimer(std::string_view time) override;

    void SetList(bool init);
    bool IsCloseEnable() const { return _closeEnable; }

private:
    void OnClose();
    // A gift that is opening has been paid for already: the trail takes at once the place that the opening would have
    // brought it to, and a used-up chain gives way to its cool-down.
    void SettleClaim();
    bool MayClaim(const Ref<RollingOfferForm>& form) const;
    void OnFreePurchase(Ref<RollingOfferForm> form);
    void OnInAppPurchase(Ref<RollingOfferForm> form);
    Routine Claim();
    // Where the chain goes once the current gift is claimed.
    void AfterShrink(Ref<RollingOfferForm> form);
    Routine OffersRefresh();
    void FinishChain();

    std::unique_ptr<ObjectPool<RollingOfferForm>> _pool;
    bool _closeEnable = true;
};
