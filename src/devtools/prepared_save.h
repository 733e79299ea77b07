// Saved games to begin from, for tests and pictures. One is written into the data folder before the app starts:
//
//     game.Launch(saves::FirstTableOnOffer().WithMoney(10));
//     Gallery::AddView("hud/late", ...).InGame(saves::AllBuilt().OnStage(3));
#pragma once

#include <functional>
#include <vector>

enum class ETutorialType : int;
class InstanceSaveData;

class PreparedSave {
public:
    // The game builds that many steps as it loads, flow 0 first, and gives the star levels for them without rewards.
    explicit PreparedSave(int steps) : _steps(steps) {}

    // A main stage; it and all before it are opened.
    PreparedSave OnStage(int stageId) const;
    // In every wallet.
    PreparedSave WithMoney(int amount) const;
    PreparedSave WithJewels(int count) const;
    // In the first zone.
    PreparedSave WithWorkers(int count) const;
    PreparedSave WithoutGuide() const;
    // A feature's tutorial that is still to be shown. Every other one counts as seen in a built save, so that a
    // feature that registers its tutorial dims no test or picture that did not ask for it.
    PreparedSave WithTutorial(ETutorialType type) const;
    // As a new game, which has seen none.
    PreparedSave WithNoTutorialSeen() const;
    // Any other change to the stage's record. Building the steps replaces its stock, grades and costs.
    PreparedSave With(std::function<void(InstanceSaveData&)> change) const;

    void operator()() const;
    int StageId() const { return _stageId; }

private:
    void WriteDocument() const;
    void WriteCurrencies() const;
    void MarkTutorialsSeen() const;

    int _steps;
    int _stageId = 0, _money = 0, _jewels = 0;
    bool _isEveryTutorialUnseen = false;
    std::vector<ETutorialType> _unseenTutorials;
    std::vector<std::function<void(InstanceSaveData&)>> _changes;
};

namespace saves {

inline PreparedSave NewGame() { return PreparedSave(0).WithNoTutorialSeen(); }
inline PreparedSave StepsDone(int steps) { return PreparedSave(steps); }
// The door stands.
inline PreparedSave FirstTableOnOffer() { return StepsDone(1); }
// The door, a table, the machine and the counter stand.
inline PreparedSave OpenForBusiness() { return StepsDone(4); }
inline PreparedSave AllBuilt() { return StepsDone(10'000).WithoutGuide(); }

}  // namespace saves
