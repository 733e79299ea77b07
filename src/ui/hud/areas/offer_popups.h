#pragma once

#include "features/shop/product.h"
#include "ui/hud/popup_kind.h"
#include "ui/hud/ui_manager.h"

class OfferButtonView;

// The shop's button, and the popups that advertise its packs. While a popup shows its offer, a purchase of that pack is
// counted as a click on it.
class OfferPopups : public Component {
public:
    // After an offer has been on screen, how long no other comes by itself. A relaunch keeps what is left of it.
    static constexpr double QUIET_SECONDS = 120;

    // May be absent.
    Ref<OfferButtonView> offerButtonView;

    void Awake() override;
    void Update() override;

    // Whether an offer may come by itself now: none is on screen or has been within the quiet spell, no tutorial leads
    // or waits, and the rule for screens that come by themselves lets it (`PlayerAttention::MayOfferByItself`).
    bool IsQuiet() const;
    // For an offer that comes by itself: when it is quiet, the offer may show, and the quiet spell begins at once, so
    // that of two offers that wait, only one shows.
    bool TakeTurn();

    // The shop screen or the draw store.
    bool IsStoreOpen() const;
    void OpenStoreButtonUI(bool isAnimation);
    void CloseStoreButtonUI();

    // A focus opener does nothing while the camera may not focus; an offer opener, from a timed offer, skips that and
    // comes by itself, as the time deal does.
    void OpenPopup(EPopupView kind, float delay = 0, bool isStack = false);
    void OpenPopupOffer(EPopupView kind);
    void ClosePopup(EPopupView kind);
    // The popup of that pack; nothing for a product that has none.
    static std::optional<EPopupView> PopupOf(EProductName product);
    // The pack of that popup.
    static EProductName ProductOf(EPopupView kind);

    void OpenJewelUI(float popupDelay = 0, bool popupStack = false);
    void OpenJewelUICurrencyButton() { OpenJewelUI(0, true); }
    void OpenVIPSubscriptionPopup() { OpenPopup(EPopupView::VIPSUBSCRIPTIONPACK); }
    void OpenTimeDealPopupView();
    void ShowTimeDealBtn() { OpenOfferButton(EnumName(EProductName::s7starterpacktd)); }
    void HideTimeDealBtn() { CloseOfferButton(EnumName(EProductName::s7starterpacktd)); }

    // Nothing for a product that is owned.
    void OpenOfferButton(std::string_view product);
    void CloseOfferButton(std::string_view product);
    // The manager packs' popups close and do nothing else.
    void CloseStaffPackUs();
    void CloseStaffPackFr();
    void CloseStaffPackUk();
    void OpenNoADSUI();
    void CheckOpenNoADSUI();
    void OfferAfterIntertial();

private:
    bool MayOpen(EPopupView kind) const;
    void Show(EPopupView kind, float delay, bool isStack, bool byItself = false);
    Routine ComeByItself(EPopupView kind, float delay);
    void BeginQuietSpell();

    // Of the game's clock.
    double _quietUntil = 0;
    bool _wasOfferShown = false;
};
