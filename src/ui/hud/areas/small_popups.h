#pragma once

#include "services/analytics/analytics_vocabulary.h"
#include "ui/hud/ui_manager.h"

// Opens and closes the consent popups, the two exchanges, the currency notice and the jewel guide.
class SmallPopups : public Component {
public:
    // The data-sharing offer that was last asked for.
    EOfferId brightDataOfferType = EOfferId::None;

    // Only records the offer.
    void BrightDataPermissionPopupOpen(EOfferId offerType, bool /*isPopupOpen*/) { brightDataOfferType = offerType; }
    void BrightDataPermissionPopupClose();
    void BrightDataPublicWebDataPopupOpen();
    void BrightDataPublicWebDataPopupClose();

    void OpenTicketExchangePopup();
    void CloseTicketExchangePopup();
    void OpenTokenUI(int token, float popupDelay, bool popupStack);
    void OpenTokenChangePopup(int token) { OpenTokenUI(token, 0, false); }
    void OpenTokenUICurrencyButton(int token) { OpenTokenUI(token, 0, true); }
    void CloseTokenChangePopup();

    void OpenCurrencyReformPopup();
    void CloseCurrencyReformPopup();
    void OpenJewelGuideUI();
    void CloseJewelGuideUI();
};
