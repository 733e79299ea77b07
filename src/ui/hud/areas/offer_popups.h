#pragma once

#include "ui/hud/ui_manager.h"

// The shop's button, and the popups that advertise its packs.
class OfferPopups : public Component {
public:
    // The shop screen or the draw store.
    bool IsStoreOpen() const { return false; }
    void OpenStoreButtonUI(bool isAnimation);
    void CloseStoreButtonUI();

    void OpenJewelUI(float popupDelay = 0, bool popupStack = false);
    void OpenJewelUICurrencyButton() { OpenJewelUI(0, true); }
    void OpenOfferButton(std::string_view product);
    void CloseOfferButton(std::string_view product);
    void CheckOpenNoADSUI();
    void OfferAfterIntertial();
};
