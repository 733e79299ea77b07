/*
 * Turns requests for the smaller popups into open and close calls on the popup view that the HUD
 * holds. The popups' own state stays with that view. Two of the closings do more than close: the
 * data-sharing one restarts countdowns, and the jewel guide's tells listeners that jewels changed.
 */
#include "ui/hud/areas/small_popups.h"

#include "features/boosts/floor_offers.h"
#include "game/game_manager.h"
#include "ui/hud/popup_view.h"

namespace {

constexpr float JEWEL_GUIDE_DELAY = 0.6f;

PopupView& Host() { return Hud().Popups(); }

}  // namespace

SmallPopups& UIManager::Notices() { return Area<SmallPopups>(); }

void SmallPopups::BrightDataPermissionPopupClose() {
    // Closing the popup, whatever the player answered, sets the data-sharing offer's countdowns
    // going again.
    FloorOffers::OfDataSharing().ResumeCountdowns();
    Host().Close(EPopupView::BRIGHTDATA_PERMISSION);
}

void SmallPopups::BrightDataPublicWebDataPopupOpen() { Host().BrightDataPublicWebDataOpen(); }

void SmallPopups::BrightDataPublicWebDataPopupClose() { Host().Close(EPopupView::BRIGHTDATA_PUBLICWEBDATA); }

void SmallPopups::OpenTicketExchangePopup() { Host().Open(EPopupView::TICKET_EXCHANGE); }

void SmallPopups::CloseTicketExchangePopup() { Host().Close(EPopupView::TICKET_EXCHANGE); }

void SmallPopups::OpenTokenUI(int token, float popupDelay, bool popupStack) {
    Host().OpenAfter(popupDelay, EPopupView::TOKEN_CHANGE, token, popupStack);
}

void SmallPopups::CloseTokenChangePopup() { Host().Close(EPopupView::TOKEN_CHANGE); }

void SmallPopups::OpenCurrencyReformPopup() { Host().Open(EPopupView::CURRENCY_REFORM); }

void SmallPopups::CloseCurrencyReformPopup() { Host().Close(EPopupView::CURRENCY_REFORM); }

void SmallPopups::OpenJewelGuideUI() {
    // Walked through, it gives its jewels as a tap does.
    Host().OpenByItself(EPopupView::JEWEL_GUIDE, {this, &SmallPopups::CloseJewelGuideUI}, JEWEL_GUIDE_DELAY);
    // The shop's `CloseStoreButtonUI` hides this box while both jewels and tokens are at zero, so
    // the guide shows it again.
    Hud().jewelBox->SetActive(true);
}

void SmallPopups::CloseJewelGuideUI() {
    Host().Close(EPopupView::JEWEL_GUIDE);
    // Price buttons listen to this event and work out anew whether they can be paid.
    Game().JewelChange.Raise();
}
