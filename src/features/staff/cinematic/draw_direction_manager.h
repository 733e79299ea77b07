#pragma once

#include <vector>

#include "engine/core/event.h"
#include "features/staff/staff_manager.h"
#include "framework/lifetime/mono_singleton.h"

class DrawDirection;

// Plays the cinematic of a draw over the game: fades to its set, lets the drawn staff walk in, shows the card of the
// last one, and fades back to the screen that the draw came from. The draw manager starts it once it has sorted the
// request's new staff; a draw again from the card comes back as a re-draw, without the fades.
class DrawDirectionManager : public MonoSingleton<DrawDirectionManager> {
public:
    Ref<DrawDirection> direction;
    LINKS(direction)

    void Awake() override;

    // Once. The two actions draw again, as re-draws, and say whether their request completed.
    void Init(Callback<bool&> oneDrawReAction, Callback<bool&> multiDrawReAction);
    // The ids ascending, the main staff last.
    void Show(std::vector<int> sortedNewDrawStaffIds, EDrawPlaceType placeType, bool isReDraw);
    void Close();
    // The next show opens at the card of whom it drew, as its skip leaves it.
    void OpenNextAtTheCard() { _isAtTheCard = true; }
    // Makes way for a player who steers through a show that came by itself, before he has answered it: the world
    // comes back at once, and the cover clears within a moment, for the fades would hold the chef for their length
    // while the player already steers. Says whether its set had stood before him, at its prompt to touch or at the
    // card: one steered through as it came showed him nothing.
    bool StandAside();
    bool IsDirecting() const { return _isDirecting; }
    // The show stands, and has the chef: not once he steers through one that came by itself.
    bool HoldsThePlayer() const;
    EDrawPlaceType PlaceType() const { return _placeType; }

private:
    // The cover that a show steered through as it came leaves clears within a moment.
    static constexpr float FADE_TIME = 0.5f, FADE_IN_DELAY = 0.1f, CLEAR_TIME = 0.15f;
    static constexpr int TUTORIAL_SHOW_STEP = 3, TUTORIAL_CLOSE_STEP = 4;

    Routine WaitShow(std::vector<int> sortedNewDrawStaffIds, EDrawPlaceType placeType, bool isReDraw);
    Routine WaitClose();
    Routine HideTheStickOnceItIsAnswered();
    void ShowScene(bool shown);
    // The world or the set before the player's eyes.
    void ShowTheWorld(bool shown);
    // The world back in place of the set.
    void Restore();

    bool _isDirecting = false, _isInit = false;
    // Its set stands in place of the world.
    bool _isSetUp = false;
    bool _isAtTheCard = false;
    // Counts the shows begun; the last that stood aside, whose opening goes no further.
    int _shows = 0, _stoodAside = 0;
    EDrawPlaceType _placeType = EDrawPlaceType::Store;
};
