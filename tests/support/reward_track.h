// Plays the reward track as a player does: through the star bar, its rungs and its close button.
#pragma once

#include "features/progression/battle_path/battle_path_views.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "support/game_driver.h"
#include "support/saves.h"
#include "ui/hud/player_attention.h"
#include "world/zones/table_area.h"

namespace reward_track {

// Launches the first stage with its second table on offer and plenty of money, buys the table and takes the first
// level's reward, which asks for the track's tutorial.
inline void LevelUp(GameDriver& game) {
    game.Launch(saves::StepsDone(5).WithoutGuide().WithMoney(100'000));
    game.RunFor(0.5f);
    game.StandOn(Game().curStage->stageObjects[0].tableAreas.at(1));
    game.RunUntil(StarLevelManager::IsOpenView, 10);
    game.RunFor(1.5f);
    game.Tap("StarLevelUpView/Get");
}

// The same, after which the track's tutorial leads the hand to the star bar.
inline void LevelUpIntoTheTutorial(GameDriver& game) {
    LevelUp(game);
    // It comes by itself, two minutes of play after the level's view.
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::BattlePath); },
                  PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF + 10);
}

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
