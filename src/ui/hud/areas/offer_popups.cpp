#include "ui/hud/areas/offer_popups.h"

OfferPopups& UIManager::Offers() { return Area<OfferPopups>(); }

void OfferPopups::OpenStoreButtonUI(bool) { NotBuiltYet("OfferPopups::OpenStoreButtonUI"); }

void OfferPopups::CloseStoreButtonUI() { NotBuiltYet("OfferPopups::CloseStoreButtonUI"); }

void OfferPopups::OpenJewelUI(float, bool) { NotBuiltYet("OfferPopups::OpenJewelUI"); }

void OfferPopups::OpenOfferButton(std::string_view) { NotBuiltYet("OfferPopups::OpenOfferButton"); }

void OfferPopups::CloseOfferButton(std::string_view) { NotBuiltYet("OfferPopups::CloseOfferButton"); }

void OfferPopups::CheckOpenNoADSUI() { NotBuiltYet("OfferPopups::CheckOpenNoADSUI"); }

void OfferPopups::OfferAfterIntertial() { NotBuiltYet("OfferPopups::OfferAfterIntertial"); }
