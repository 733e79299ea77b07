#include "ui/hud/areas/side_icons.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "features/progression/star_level_manager.h"
#include "ui/hud/areas/side_column_grid.h"
#include "world/player/cut_scenes/direction_manager.h"

namespace {

// In units of the layout, kept clear at the foot of the screen: the banner's strip, and the goal button above it, which
// stays there when no banner shows, and which a column of buttons that runs down to the foot would reach.
constexpr float BOTTOM_MARGIN = 150, BANNER_HEIGHT = 150;
// A column keeps to its side of the screen, off the middle where the chef works.
constexpr float SIDE_SHARE = 0.35f;
// How long the columns take to fade out or back in.
constexpr float FADE_SECONDS = 0.2f;
// Rather than wrap into a second column, whose buttons would stand over the floor beside the chef, a column's buttons
// get smaller, down to the least that still makes a touch target of 80 units; rather than reach further in than its
// share of the screen, smaller still, down to the last.
constexpr float ONE_COLUMN_SCALE = 0.75f, SMALLEST_SCALE = 0.6f, SCALE_STEP = 0.05f;

// A popup, the shop, the settings or a level's view, which may come by themselves over the world and its columns.
bool IsAPopupUp() {
    UIManager& hud = Hud();
    return hud.IsAnyPopupOpen() || hud.IsStoreOpen() || hud.IsSettingOpen() || StarLevelManager::IsOpenView();
}

int Fitting(float length, float cell, float spacing) {
    return std::max(1, static_cast<int>((length + spacing) / (cell + spacing)));
}

}  // namespace

SideIcons& UIManager::Icons() { return Area<SideIcons>(); }

void SideIcons::Update() {
    Hold();
    if (!_isHeld) {
        Wrap(*rightGrid);
        const Vec2 offers = _areOfferButtonsShown ? OFFER_BUTTONS_SHOWN : OFFER_BUTTONS_HIDDEN;
        const Ref<RectTransform>& holder = Hud().offerButtonOffset;
        if (holder && holder->AnchoredPosition() != offers) holder->SetAnchoredPosition(offers);
    }
    const Ref<DirectionManager>& director = Singletons::directionManager();
    const bool shown = !director || !director->IsOnStage();
    for (const Ref<CanvasGroup>& group : columnGroups) {
        group->alpha = MoveTowards(group->alpha, shown ? 1.f : 0.f, Time::UnscaledDelta() / FADE_SECONDS);
        group->blocksRaycasts = shown;
    }
}

void SideIcons::BoostIconSizeChange() {
    StopRoutine("Co_BoostIconSizeChange");
    StartRoutine("Co_BoostIconSizeChange", Co_BoostIconSizeChange());
}

Routine SideIcons::Co_BoostIconSizeChange() {
    co_await WaitForEndOfFrame();
    if (!_isHeld) Wrap(*grid);
}

void SideIcons::Hold() {
    const double now = Time::UnscaledNow();
    const auto fingers = Input::Touches();
    // A popup over the world hides the columns, and the tap that closes it may be followed at once by one on a
    // button where the player last saw it: what comes or goes meanwhile waits until he has seen the columns again.
    if (std::ranges::any_of(fingers, [](const Touch& finger) { return !finger.fromWheel; }) || IsAPopupUp())
        _touchedAt = now;
    const bool held = now - _touchedAt < SETTLE_SECONDS;
    if (held == _isHeld) return;
    _isHeld = held;
    grid->SetHeld(held);
    rightGrid->SetHeld(held);
    if (!held) Wrap(*grid);
}

void SideIcons::HoldOfferButton(Transform& button) {
    if (!Singletons::uiManager() || !Hud().offerButtonOffset) return;
    button.SetParent(Hud().offerButtonOffset, false);
    button.SetAsFirstSibling();
    button.SetLocalScale(1);
}

void SideIcons::MoveOfferButtons(bool isButtonShown) {
    if (Singletons::uiManager()) Hud().Icons()._areOfferButtonsShown = isButtonShown;
}

void SideIcons::Wrap(SideColumnGrid& column) const {
    const Ref<RectTransform> rect = RectOf(column);
    const Vec2 parent = rect->ParentRect()->Size();
    const float high = parent.y + rect->AnchoredPosition().y - BOTTOM_MARGIN - BANNER_HEIGHT;
    const float wide = parent.x * SIDE_SHARE;
    const Vec2 cell = column.CellSize();
    const float spacing = column.Spacing();
    const int icons = static_cast<int>(column.Members().size());
    const auto inOneColumn = [&](float scale) { return Fitting(high / scale, cell.y, spacing) >= icons; };
    const auto fits = [&](float scale) {
        return Fitting(high / scale, cell.y, spacing) * Fitting(wide / scale, cell.x, spacing) >= icons;
    };
    float scale = 1;
    while (scale - SCALE_STEP >= ONE_COLUMN_SCALE - 0.001f && !inOneColumn(scale)) scale -= SCALE_STEP;
    while (scale - SCALE_STEP >= SMALLEST_SCALE - 0.001f && !fits(scale)) scale -= SCALE_STEP;
    const int rows = Fitting(high / scale, cell.y, spacing);
    if (column.Rows() != rows) column.SetRows(rows);
    if (rect->LocalScale().x != scale) rect->SetLocalScale(scale);
}
