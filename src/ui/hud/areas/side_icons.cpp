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
    const Ref<RectTransform> column = RectOf(grid);
    const float room = column->ParentRect()->Size().y + column->AnchoredPosition().y - BOTTOM_MARGIN -
                       (User::NoAds() ? 0 : BANNER_HEIGHT);
    const int rows = std::max(1, static_cast<int>((room + grid->Spacing()) / (grid->CellSize().y + grid->Spacing())));
    const int icons = static_cast<int>(grid->Members().size());
    grid->SetColumns(std::max(1, (icons + rows - 1) / rows));
}
