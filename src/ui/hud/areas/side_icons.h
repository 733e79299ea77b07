#pragma once

#include "ui/hud/ui_manager.h"

class GridLayout;

// The left column of boost icons and feature buttons, which wraps into further columns above the banner.
class SideIcons : public Component {
public:
    Ref<GridLayout> grid;
    LINKS(grid)

    // Fits the column again once this frame's icons have come and gone.
    void BoostIconSizeChange();

private:
    Routine Co_BoostIconSizeChange();
};
