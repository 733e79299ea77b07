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
    // Makes way for a player who steers through a show that came by itself before he touched it: the world comes back
    // at once, without the fades, which would hold the chef for their length while the player already steers.
    void StandAside();
    bool IsDirecting() const { return _isDirecting; }
    EDrawPlaceType PlaceType() const { return _placeType; }

private:
    static constexpr float FADE_TIME = 0.5f, FADE_IN_DELAY = 0.1f;
    static constexpr int TUTORIAL_SHOW_STEP = 3, TUTORIAL_CLOSE_STEP = 4;

    Routine WaitShow(std::vector<int> sortedNewDrawStaffIds, EDrawPlaceType placeType, bool isReDraw);
    Routine WaitClose();
    Routine HideTheStickOnceItsReachIsOver();
    void ShowScene(bool shown);
    // The world back in place of the set.
    void Restore();

    bool _isDirecting = false, _isInit = false;
    // Its set stands in place of the world.
    bool _isSetUp = false;
    EDrawPlaceType _placeType = EDrawPlaceType::Store;
};
