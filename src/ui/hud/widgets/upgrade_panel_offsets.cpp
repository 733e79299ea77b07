/*
 * Each component adjusts its panel's layout in Start, and leaves it as laid out when the switch is
 * 0.
 */
#include "ui/hud/widgets/upgrade_panel_offsets.h"

#include "engine/ui/rect_transform.h"
#include "game/session/remote_switches.h"
#include "game/singletons.h"

void PlayerTotalUpgardeUIOffset::Start() {
    constexpr float SLOTS_Y = 100, SLOTS_HEIGHT = 400, MINUS_POSITION_Y = 66;
    if (Game().Switches().abSpeedUpgrade == 0) return;
    slotParent->SetAnchoredPosition({slotParent->AnchoredPosition().x, SLOTS_Y});
    slotParent->SetSize(AXIS_Y, SLOTS_HEIGHT);
    // Relative to where each item lies, so a second run would lower it again: 20 becomes -46, then
    // -112.
    for (const auto& rect : item) rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, MINUS_POSITION_Y));
}

void PlayerUpgradeUIOffset::Start() {
    constexpr float SIDE_INSET = 70, SLOT_SCALE = 1.2f;
    if (Game().Switches().abSpeedUpgrade == 0) return;
    // Insets both sides by 70 and keeps the vertical offsets.
    slotParent->SetOffsets({SIDE_INSET, slotParent->OffsetMin().y}, {-SIDE_INSET, slotParent->OffsetMax().y});
    for (const auto& rect : slot) rect->SetLocalScale(SLOT_SCALE);
}
