/*
 * Picks a clip by event, season and stage, in that order, and hands it to the SoundManager, which
 * decides whether it may sound. Open starts music where there is none, and ChangeTo fades from one
 * zone's to another's.
 */
#include "ui/kit/audio/stage_music.h"

#include "game/game_manager.h"
#include "ui/kit/audio/season_manager.h"
#include "ui/kit/audio/sound_manager.h"

namespace {

BGMId MusicOf(int stageId, bool isExpand) {
    constexpr int FIRST_FRENCH_STAGE = 3, FIRST_BRITISH_STAGE = 6, LAST_BRITISH_STAGE = 9;
    // Stages 3 to 5 are French and 6 to 9 British; all others, 10 and up included, get the
    // American music. Stage 4 passes this test and is below 6, so it is French.
    if (stageId < FIRST_FRENCH_STAGE || stageId > LAST_BRITISH_STAGE) return isExpand ? BGMId::USA_Expand : BGMId::USA;
    if (stageId < FIRST_BRITISH_STAGE) return isExpand ? BGMId::France_Expand : BGMId::France;
    return isExpand ? BGMId::UK_Expand : BGMId::UK;
}

bool WantsChristmasMusic() { return SeasonManager::IsChristmas() && SeasonManager::SEASON_BGM_ACTIVE(); }

}  // namespace

void StageMusic::Open(Zone playerZone) {
    // Set before anything is played, since the SoundManager turns down unforced music while this
    // is false.
    Game().isEnablePlayBGM = true;
    if (Sounds().BGMIsPlaying()) return;
    if (Game().IsEventStage()) return Sounds().PlayBGM(EventBGMId::Hawaii);

    const bool isExpand = playerZone == Zone::Zone_2;
    if (WantsChristmasMusic() && Sounds().PlayChristmasBGM(Game().StageId(), isExpand)) return;
    Sounds().PlayBGM(MusicOf(Game().StageId(), isExpand));
}

void StageMusic::ChangeTo(Zone zone, bool hasCounter) {
    if (Game().IsEventStage()) return Sounds().BGMChange(EventBGMId::Hawaii, hasCounter || Game().GetStageIndex() > 0);
    if (zone == Zone::Total) return;

    const bool isExpand = zone == Zone::Zone_2;
    if (WantsChristmasMusic() && Sounds().ChristmasBGMChange(Game().StageId(), isExpand)) return;
    Sounds().BGMChange(MusicOf(Game().StageId(), isExpand), hasCounter);
}
