#include "ui/hud/areas/side_icons.h"

#include <algorithm>
#include "app/user/user.h"
#include "engine/ui/layout.h"

namespace {

constexpr float BOTTOM_MARGIN = 150, BANNER_HEIGHT = 150;

}  // namespace

SideIcons& UIManager::Icons() { return Area<SideIcons>(); }

void SideIcons::BoostIconSizeChange() {
    StopRoutine("Co_BoostIconSizeChange");
    StartRoutine("Co_BoostIconSizeChange", Co_BoostIconSizeChange());
}

Routine SideIcons::Co_BoostIconSizeChange() {
    co_await WaitForEndOfFrame();
    Wrap(*grid);
}

void SideIcons::HoldOfferButton(Transform& button) {
    if (!Singletons::uiManager() || !Hud().offerButtonOffset) return;
    button.SetParent(Hud().offerButtonOffset, false);
    button.SetAsFirstSibling();
    button.SetLocalScale(1);
}

void SideIcons::MoveOfferButtons(bool isButtonShown) {
    if (Singletons::uiManager() && Hud().offerButtonOffset)
        Hud().offerButtonOffset->SetAnchoredPosition(isButtonShown ? OFFER_BUTTONS_SHOWN : OFFER_BUTTONS_HIDDEN);
}

void SideIcons::Wrap(GridLayout& column) const {
    const Ref<RectTransform> rect = RectOf(column);
    const float room =
        rect->ParentRect()->Size().y + rect->AnchoredPosition().y - BOTTOM_MARGIN - (User::NoAds() ? 0 : BANNER_HEIGHT);
    const float pitch = column.CellSize().y + column.Spacing();
    const int rows = std::max(1, static_cast<int>((room + column.Spacing()) / pitch));
    const int icons = static_cast<int>(column.Members().size());
    column.SetColumns(std::max(1, (icons + rows - 1) / rows));
}
