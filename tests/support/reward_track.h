// Plays the reward track as a player does: through the star bar, its rungs and its close button.
#pragma once

#include "features/progression/battle_path/battle_path_views.h"
#include "features/progression/tutorial_manager.h"
#include "support/game_driver.h"

namespace reward_track {

inline Ref<BattlePathButtonView> Rung(GameDriver& game, EBattlePathType lane, int level) {
    const Ref<GameObject> column = game.FindByPath("Ladder/" + EnumName(lane));
    return column ? column->transform->GetChild(level)->GetComponent<BattlePathButtonView>() : nullptr;
}

inline void Open(GameDriver& game) {
    game.Tap("StarBar/RewardTrack");
    game.Step(3);
}

inline void Close(GameDriver& game) {
    game.Tap("Panel/Close");
    game.Step(3);
}

// Taps where the hand points: the star bar, the first free reward, and then closes the track.
inline void FollowTutorial(GameDriver& game) {
    if (!TutorialManager::IsPlayingType(ETutorialType::BattlePath)) return;
    Open(game);
    game.Tap(Rung(game, EBattlePathType::Free, 0)->IMG_Bg);
    game.Step(3);
    Close(game);
}

}  // namespace reward_track
