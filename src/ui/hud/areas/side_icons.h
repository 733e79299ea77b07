#pragma once

#include <array>

#include "ui/hud/ui_manager.h"

class CanvasGroup;
class SideColumnGrid;

// The columns of buttons at both sides: boost icons and feature buttons on the left, feature, offer and shop buttons on
// the right. Each runs down to the goal button and the banner, and only what is left over wraps into a further column,
// towards the middle; where even those would reach into the middle of the screen, its buttons get smaller instead.
class SideIcons : public Component {
public:
    Ref<SideColumnGrid> grid, rightGrid;
    // Over the whole HUD on the screen: both columns, the goal's button, the bar and the hint.
    Ref<CanvasGroup> hudGroup;
    LINKS(grid, rightGrid, hudGroup)

    // The right column's buttons come and go from all over the game, and the banner with them. The HUD fades out whole
    // while a special character's scene runs, whose bars take every touch: a button that shows there must work, and a
    // button left between the bars would show where it no longer does.
    void Update() override;

    // Fits the left column again once this frame's icons have come and gone.
    void BoostIconSizeChange();

    // A button that comes or goes moves no other while a finger is down, the pointer rests over a column or a popup
    // stands over the world, nor for a moment after, as the player taps on or aims at the next button: the columns hold
    // their cells, their size and their place until then, and then glide to where they belong.
    static constexpr double SETTLE_SECONDS = 1.5;
    bool IsHeld() const { return _isHeld; }

    // Where the holder of the offers' buttons (the right column) stands while an offer's own button shows, and
    // otherwise: a little lower, to make room for the button's wider frame.
    static constexpr Vec2 OFFER_BUTTONS_SHOWN{25, -70}, OFFER_BUTTONS_HIDDEN{25, -60};
    // Makes `button` the holder's first member, once.
    static void HoldOfferButton(Transform& button);
    // Once the columns are no longer held.
    static void MoveOfferButtons(bool isButtonShown);

private:
    Routine Co_BoostIconSizeChange();
    void Hold();
    // Gives the column the rows and the size to glide to that fit its buttons.
    void Wrap(SideColumnGrid& column);
    // Brings each column's size and place a step nearer what fits its buttons, also while they are held: what they
    // glide to is chosen only while they are not.
    void Glide();

    // In the game's unscaled time.
    double _touchedAt = -SETTLE_SECONDS;
    bool _isHeld = false, _areOfferButtonsShown = false;
    // The sizes that fit the left and the right column, and how fast each glides there.
    std::array<float, 2> _scales{1, 1}, _scaleSpeeds{0, 0};
};
