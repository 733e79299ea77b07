#pragma once

#include <deque>

#include "features/progression/star_level_up_view.h"

// Hands out what a star level brings. Currencies and staff draws come the moment that it is gained; the rest comes
// when its view closes, and again, without a show, whenever the stage is set up. The money counters leave a level's
// money out until its view is claimed, so that the player sees it come then. A view waits for a pause and for the
// spacing after the last screen that came by itself, so several may be owed by the time one can come: one view then
// shows the newest level, with what every level since the last view brought, rather than levels long past one by one
// while the star bar shows a later one.
class StarLevelUpManager : public Object {
public:
    // Whether levels of the current stage bring staff draws.
    static bool DrawsStaff();

    // `completeGetAction` runs when the next view closes, and is told whom that level drew, ascending, with those that
    // levels before it without a view of their own drew: none where it drew nobody.
    void Reward(int starLevelId, Callback<std::vector<int>> completeGetAction);
    // Queues the level's view until the screen is free; those queued behind it for the same stage come with it. One
    // that has not shown when the game quits is owed at the stage's next set-up (`OpenOwed`).
    void Open(int starLevelId);
    // Queues the view that the stage's levels up to `reachedLevel` were owed when the game last left it, with what
    // they brought. `holdsItsMoney` as the game starts: their money has not been in the counters since; a stage left
    // gave it to them.
    void OpenOwed(int stageId, int reachedLevel, bool holdsItsMoney);
    bool IsOpenView() const { return _shown.has_value(); }
    // What levels have paid into that wallet and their views have not yet shown coming.
    int UnclaimedMoney(int moneyIndex) const;
    int GetReservedViewCount() const { return static_cast<int>(_waitFocus.size()); }

    void LoadReward(int starLevelId);
    void LoadItemReward(int starLevelId);
    // Takes away what another stage's levels have left on.
    void ReleaseReward();

private:
    // Keeps the money that the level paid out of the counters until a view claims it.
    void HoldMoneyOf(int starLevelId);
    Routine WaitFocus();
    void Show(int starLevelId);
    void CreateView();
    // A walk through the view that shows, before the player has answered it.
    void AnswerTheWalk();
    void OnChoice(StarLevelUpView::Choice choice);
    // `showsWhatItGave` as for `Close`.
    void Claim(StarLevelUpView::Choice choice, bool showsWhatItGave);
    // `showsWhatItGave` sends the camera to what the levels gave.
    void Close(bool isDouble, bool showsWhatItGave = true);

    Ref<StarLevelUpView> _view;
    struct Unclaimed {
        int starLevelId, moneyIndex, amount;
    };

    std::optional<Statics::StarLevelInfo> _shown;
    int _shownId = 0;
    // Every level that the view shown brings, in order, the shown one last.
    std::vector<Statics::StarLevelInfo> _shownRows;
    // Levels gained whose rewards wait for a view, of whatever stage.
    std::vector<int> _gained;
    std::deque<int> _waitFocus;
    std::vector<Unclaimed> _unclaimed;
    // Whom each level drew as it was gained, kept for the show that follows its view.
    std::vector<std::pair<int, std::vector<int>>> _drawn;
    Callback<std::vector<int>> _completeGetAction;
};
