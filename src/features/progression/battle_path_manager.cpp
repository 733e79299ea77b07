/*
 * Keeps one reward track screen for each run and forwards calls to it. Set and Open create the
 * screen on first use through Init, which ignores later calls, while the queries about the screen
 * never create it and answer false or 0 before then. A stage id outside 0 to 9 is refused before
 * the screen is touched.
 */
#include "features/progression/battle_path_manager.h"

#include "features/progression/battle_path/battle_path_main.h"
#include "framework/gameplay/helper.h"
#include "game/game_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace BattlePathManager {
namespace {

struct State : Object {
    bool isInit = false;
    std::unique_ptr<BattlePathMain> main;
    Callback<> closeAction;
};

State& Track() { return PerRun<State>(); }

void Init(Callback<> closeAction) {
    State& track = Track();
    if (std::exchange(track.isInit, true)) return;
    track.closeAction = std::move(closeAction);
    track.main = std::make_unique<BattlePathMain>();
    track.main->Init({track.main.get(), [] { Track().closeAction(); }});
}

}  // namespace

bool IsAvailable(int stageId) { return stageId >= 0 && stageId <= AVAILABLE_STAGE_MAX_NUMBER; }

bool IsAvailable() { return IsAvailable(Game().StageId()); }

void Set(int stageId, Callback<> closeAction) {
    if (!IsAvailable(stageId)) return;
    Init(std::move(closeAction));
    Track().main->Set(stageId);
}

void Open(int stageId) {
    if (!IsAvailable(stageId)) return SimpleToastMessage::Show(Common::Helper::GetLanguageLocale("COMMING_SOON"));
    // Init takes its own copy, so passing the stored action back in keeps whatever Set has left
    // there.
    Init(Track().closeAction);
    Track().main->Open(stageId);
}

void Open() { Open(Game().StageId()); }

bool IsOpen() { return Track().main && Track().main->IsOpen(); }

bool GetReceiveItem() {
    const int stageId = Game().StageId();
    return IsAvailable(stageId) && Track().main && Track().main->GetReceiveItem(stageId);
}

int GetMainViewSortingOrder() { return Track().main ? Track().main->GetSortingOrder() : 0; }

}  // namespace BattlePathManager
