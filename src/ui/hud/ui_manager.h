#pragma once

#include <string>
#include <vector>

#include "engine/render/assets.h"
#include "engine/ui/rect_transform.h"
#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

class CheckUIOcclusionMultipleCanvases;
class CleanerHud;
class CustomeCurrencyEffector;
class DeveloperLabels;
class EventButtons;
class FeatureScreens;
class GuideText;
class HudCounters;
class HudMotions;
class InterstitialCountdown;
class OfferPopups;
class StoreView;
class OfflineRewardPanel;
class PhoneOrderHud;
class PopupView;
class RollingOfferHud;
class SettingView;
class SideIcons;
class SmallPopups;
class SocialButtons;
class SpriteStorage;
class StarProgressUI;
class UpgradeObjectView;

enum class ERenovationUpgradeType : int;
enum class OfferRewardId : int;
enum class SpriteId : int;

// The hub of the head-up display. It holds what many features share; the work is done by its areas, which are
// components on its object. That object stays active for the whole scene.
class UIManager : public MonoSingleton<UIManager> {
public:
    // How long a popup's way out stays hidden.
    static constexpr float DELAY_CLOSE_BUTTON_SHOW = 1;

    Ref<RectTransform> uiCanvasTransform;
    Ref<CanvasGroup> uiCanvasGroup;
    // The two columns of buttons.
    Ref<GameObject> leftButtons, rightButtons;
    Ref<RectTransform> offerButtonOffset;
    Ref<GameObject> jewelBox, tokenBox, focusGoalButton;
    Ref<GameObject> priceDoubleEffect, priceFourTimesEffect, eventPriceDoubleEffect, eventPriceFourTimesEffect;
    Ref<GameObject> offlineRewardUI;
    // Stops all touches while a rewarded ad runs.
    Ref<GameObject> adScreenGuard;
    Ref<SettingView> settingView;
    std::shared_ptr<SpriteStorage> storage;
    LINKS(uiCanvasTransform, uiCanvasGroup, leftButtons, rightButtons, offerButtonOffset, jewelBox, tokenBox,
          focusGoalButton, priceDoubleEffect, priceFourTimesEffect, eventPriceDoubleEffect, eventPriceFourTimesEffect,
          offlineRewardUI, adScreenGuard, settingView, storage)

    // Views that their own features put here.
    Ref<GuideText> guideText;
    Ref<StarProgressUI> progressUI;
    Ref<UpgradeObjectView> upgradeObjectView;
    Ref<CheckUIOcclusionMultipleCanvases> occlusionChecker;
    // The roots of the player's and the workers' upgrade panels.
    std::vector<Ref<GameObject>> upgradePanels;

    // Each flies icons into its counter or boost icon.
    Ref<CustomeCurrencyEffector> moneyEffector, maxMoneyEffector, eventMoneyEffector, jewelEffector, tokenEffector;
    Ref<CustomeCurrencyEffector> skin15Effector, salesChallengeEffector, salesChallengePopupEffector;
    Ref<CustomeCurrencyEffector> playerMoveSpeedEffector, playerCapacityEffector, workerMoveSpeedEffector,
        workerCapacityEffector, fastEatEffector, cleanBotTimeEffector, noAdsEffector;

    void Awake() override;

    // Any component can be an area: `Hud().Area<BoostGauges>()`. It is added on first use.
    template <class T>
    T& Area() {
        Ref<T>& area = Singletons::Slot<T>();
        if (!area || area->gameObject != gameObject) area = gameObject->AddComponent<T>();
        return *area;
    }

    PopupView& Popups();                     // ui/hud/popup_view.h
    HudCounters& Counters();                 // ui/hud/areas/hud_counters.h
    HudMotions& Motions();                   // ui/hud/areas/hud_motions.h
    SideIcons& Icons();                      // ui/hud/areas/side_icons.h
    InterstitialCountdown& Interstitials();  // ui/hud/areas/interstitial_countdown.h
    OfflineRewardPanel& OfflineReward();     // ui/hud/areas/offline_reward_panel.h
    CleanerHud& Cleaning();                  // ui/hud/areas/cleaner_hud.h
    PhoneOrderHud& PhoneOrders();            // ui/hud/areas/phone_order_hud.h
    RollingOfferHud& RollingOffer();         // ui/hud/areas/rolling_offer_hud.h
    SmallPopups& Notices();                  // ui/hud/areas/small_popups.h
    SocialButtons& Social();                 // ui/hud/areas/social_buttons.h
    FeatureScreens& Screens();               // ui/hud/areas/feature_screens.h
    OfferPopups& Offers();                   // ui/hud/areas/offer_popups.h
    StoreView& Store();                      // ui/hud/areas/store_view.h
    EventButtons& Events();                  // ui/hud/areas/event_buttons.h
    DeveloperLabels& Labels();               // ui/hud/areas/developer_labels.h

    // What everything asks.
    bool IsAnyPopupOpen();
    bool IsStoreOpen();
    bool IsSettingOpen() const;
    bool IsUpgradePanelOpen() const;
    int OpenPopupCount();

    void ActiveUICanvasGroup(bool isActive, bool isOnOffJoystick);
    // Pops a button in.
    void ShowBtn(const Ref<RectTransform>& rect);
    // To be called after a side icon is shown or hidden.
    void BoostIconSizeChange();
    void OnClickSettingButton();
    void ActiveGuide(const std::string& id);
    void InActiveGuide();
    void OpenFocusGoalButton() { focusGoalButton->SetActive(true); }
    void CloseFocusGoalButton() { focusGoalButton->SetActive(false); }
    void ChangeOrderBalloon(int stageId);

    // Null for an id without a picture.
    SpritePtr GetSprite(SpriteId id) const;
    SpritePtr GetOfferRewardSprite(OfferRewardId id) const;
    SpritePtr GetRenovationUpgradeTypeSprite(ERenovationUpgradeType id) const;

    static float AB_SC_BUFF();
};
