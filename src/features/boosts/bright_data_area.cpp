/*
 * Opens the consent popup for this floor object and closes what may have been opened from it.
 */
#include "features/boosts/bright_data_area.h"

#include "ui/hud/areas/small_popups.h"
#include "ui/hud/ui_manager.h"

void BrightDataArea::OpenPopup() { Hud().Notices().BrightDataPermissionPopupOpen(EOfferId::br_ticket, true); }

// Closes the web data popup as well, since a link in the data-sharing texts can open it.
void BrightDataArea::ClosePopup() {
    Hud().Notices().BrightDataPermissionPopupClose();
    Hud().Notices().BrightDataPublicWebDataPopupClose();
}
