#pragma once

#include <deque>

#include "features/progression/star_level_up_view.h"

// Hands out what a star level brings. Currencies and staff draws come the moment that it is gained; the rest comes
// when its view closes, and again, without a show, whenever the stage is set up.
class StarLevelUpManager : public Object {
public:
    // Whether levels of the current stage bring staff draws.
    static bool DrawsStaff();

    // `completeGetAction` runs when the next view closes, and is told whether that level drew staff.
    void Reward(int starLevelId, Callback<bool> completeGetAction);
    // Queues the level's view until the screen is free.
    void Open(int starLevelId);
    bool IsOpenView() const { return _shown.has_value(); }
    int GetReservedViewCount() const { return static_cast<int>(_waitFocus.size()); }

    void LoadReward(int starLevelId);
    void LoadItemReward(int starLevelId);
    // Takes away what another stage's levels have left on.
    void ReleaseReward();

private:
    Routine WaitFocus();
    void Show(int starLevelId);
    void CreateView();
    void OnChoice(StarLevelUpView::Choice choice);
    void Close(bool isDouble);

    Ref<StarLevelUpView> _view;
    std::optional<Statics::StarLevelInfo> _shown;
    std::deque<int> _waitFocus;
    Callback<bool> _completeGetAction;
};
