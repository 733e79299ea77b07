#include "ui/hud/areas/side_icons.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_to_rect.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "ui/hud/areas/side_column_grid.h"
#include "ui/hud/transition_manager.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/screen/joystick.h"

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

// In units of the layout: a pointer this near a button of a column aims at it.
constexpr float AIMING_MARGIN = 20;
// A column that changes its size or its place, as a button comes that makes its buttons smaller, glides there in this
// long, as its buttons do to their cells.
constexpr float GLIDE_SECONDS = SideColumnGrid::GLIDE_SECONDS;

// A popup, the shop, the settings or a level's view, which may come by themselves over the world and its columns, or a
// tutorial's lead, whose hand may point at a button of a column: a player who walked on under the gift trail's lead saw
// its button jump to the top and the map's from the second cell to the last while the lead still pointed at them.
bool IsAPopupUp() {
    UIManager& hud = Hud();
    return hud.IsAnyPopupOpen() || hud.IsStoreOpen() || hud.IsSettingOpen() || StarLevelManager::IsOpenView() ||
           TutorialManager::IsPlaying();
}

// A mouse that rests over a column, or the finger that last lifted from it, points at the button that the player means
// to press next.
bool IsThePointerOver(const SideColumnGrid& column) {
    const Vec2 pointer = Input::PointerPosition();
    // In the buttons' own units, which the column's size scales.
    const Insets margin(-AIMING_MARGIN / std::max(RectOf(column)->LocalScale().x, SMALLEST_SCALE));
    // Its buttons are seen through the camera of its canvas, found once for all of them.
    const Ref<Camera> camera = CameraOfRect(*RectOf(column));
    return std::ranges::any_of(column.Members(), [&](const RectTransform* member) {
        return RectContains(*member, pointer, margin, camera.Get());
    });
}

// The doors of a stage switch cover the screen: nobody aims at a button that he cannot see, and the next restaurant's
// buttons, which come meanwhile, stand in their own order when the doors open. Held then, they took their cells in the
// order in which they came, and the first walk there shuffled them.
bool IsBehindTheDoors() {
    const Ref<TransitionManager>& doors = Singletons::transitionManager();
    return doors && doors->IsTransitioning();
}

// A finger or the keys walk the chef: the player's hands are not on their way to a button.
bool IsTheChefSteered() {
    const Ref<Joystick>& stick = Singletons::joystick();
    return stick && stick->IsHeld() && !stick->IsClear();
}

int Fitting(float length, float cell, float spacing) {
    return std::max(1, static_cast<int>((length + spacing) / (cell + spacing)));
}

}  // namespace

SideIcons& UIManager::Icons() { return Area<SideIcons>(); }

void SideIcons::Update() {
    Hold();
    if (!_isHeld && (IsTheChefSteered() || IsBehindTheDoors())) {
        grid->CloseUp();
        rightGrid->CloseUp();
    }
    if (!_isHeld) Wrap(*rightGrid);
    // A glide already on its way ends where it was going: stopped half way by a finger or a screen, a column that was
    // shrinking to fit a new button stood too large, and reached past its room, for as long as the hold lasted.
    Glide();
    const Ref<DirectionManager>& director = Singletons::directionManager();
    const bool shown = !director || !director->IsOnStage();
    hudGroup->alpha = MoveTowards(hudGroup->alpha, shown ? 1.f : 0.f, Time::UnscaledDelta() / FADE_SECONDS);
    hudGroup->blocksRaycasts = shown;
}

void SideIcons::BoostIconSizeChange() {
    StopRoutine("Co_BoostIconSizeChange");
    StartRoutine("Co_BoostIconSizeChange", Co_BoostIconSizeChange());
}

Routine SideIcons::Co_BoostIconSizeChange() {
    co_await WaitForEndOfFrame();
    if (!_isHeld) Wrap(*grid);
}

void SideIcons::Glide() {
    // The offers' holder goes between its two places in the glide's time.
    const float place = glm::distance(OFFER_BUTTONS_SHOWN, OFFER_BUTTONS_HIDDEN) / GLIDE_SECONDS,
                delta = Time::UnscaledDelta();
    const std::array<Ref<SideColumnGrid>, 2> columns{grid, rightGrid};
    for (size_t side = 0; side < columns.size(); ++side) {
        const Ref<RectTransform> rect = RectOf(*columns[side]);
        if (const float scale = rect->LocalScale().x; scale != _scales[side])
            rect->SetLocalScale(MoveTowards(scale, _scales[side], _scaleSpeeds[side] * delta));
    }
    const Vec2 offers = _areOfferButtonsShown ? OFFER_BUTTONS_SHOWN : OFFER_BUTTONS_HIDDEN;
    const Ref<RectTransform>& holder = Hud().offerButtonOffset;
    if (holder && holder->AnchoredPosition() != offers)
        holder->SetAnchoredPosition(
            Vec2(MoveTowards(Vec3(holder->AnchoredPosition(), 0), Vec3(offers, 0), place * delta)));
}

void SideIcons::Hold() {
    const double now = Time::UnscaledNow();
    const auto fingers = Input::Touches();
    // A popup over the world hides the columns, and the tap that closes it may be followed at once by one on a
    // button where the player last saw it: what comes or goes meanwhile waits until he has seen the columns again.
    // A finger that walks the chef holds them only as it lands and lifts, for the tap that may follow.
    const bool isSteered = IsTheChefSteered();
    if (IsBehindTheDoors()) {
        _touchedAt = now - SETTLE_SECONDS;
    } else if (std::ranges::any_of(
                   fingers,
                   [&](const Touch& finger) { return !finger.fromWheel && (!isSteered || finger.IsLifted()); }) ||
               IsAPopupUp() || IsThePointerOver(*grid) || IsThePointerOver(*rightGrid))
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

void SideIcons::Wrap(SideColumnGrid& column) {
    // Buttons that came while it was held stand where they came, in the rows and at the size that it had then.
    if (column.KeepsTheHeldCells()) return;
    const Ref<RectTransform> rect = RectOf(column);
    const Vec2 parent = rect->ParentRect()->Size();
    const float high = parent.y + rect->AnchoredPosition().y - BOTTOM_MARGIN - BANNER_HEIGHT;
    const float wide = parent.x * SIDE_SHARE;
    const Vec2 cell = column.CellSize();
    const float spacing = column.Spacing();
    // Those kept apart stand in a column of their own, which leaves the others' size and rows as they are.
    const int icons = column.Staying();
    const auto inOneColumn = [&](float scale) { return Fitting(high / scale, cell.y, spacing) >= icons; };
    const auto fits = [&](float scale) {
        return Fitting(high / scale, cell.y, spacing) * Fitting(wide / scale, cell.x, spacing) >= icons;
    };
    float scale = 1;
    while (scale - SCALE_STEP >= ONE_COLUMN_SCALE - 0.001f && !inOneColumn(scale)) scale -= SCALE_STEP;
    while (scale - SCALE_STEP >= SMALLEST_SCALE - 0.001f && !fits(scale)) scale -= SCALE_STEP;
    const int rows = Fitting(high / scale, cell.y, spacing);
    if (column.Rows() != rows) column.SetRows(rows);
    const size_t side = &column == rightGrid.Get() ? 1 : 0;
    if (scale == _scales[side]) return;
    _scales[side] = scale;
    _scaleSpeeds[side] = std::abs(scale - rect->LocalScale().x) / GLIDE_SECONDS;
}
