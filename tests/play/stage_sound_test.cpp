/*
 * Walks the player between the tables of two zones and checks that the background music follows
 * the zone while ambient sound keeps playing.
 */
#include "game/game_manager.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/customers/dining/table.h"
#include "world/player/player.h"

namespace {

TEST_F(Play, EachZoneHasItsMusicAndItsDiningRoomAMurmur) {
    game.frameSeconds = 1 / 20.f;
    game.Launch(saves::AllBuilt());

    // Zone_1 comes again last, so the music must also switch back, not just change once.
    for (const auto& [zone, music] :
         {std::pair(Zone::Zone_1, BGMId::USA), {Zone::Zone_2, BGMId::USA_Expand}, {Zone::Zone_1, BGMId::USA}}) {
        game.WalkTo(Game().Objects().zoneTables[ToInt(zone)].at(0)->transform->Position());
        game.RunFor(3);
        EXPECT_EQ(CurPlayer().zone, zone);
        EXPECT_TRUE(Sounds().BGMIsPlaying() && Sounds().BGMClip() == Sounds().audioStorage->Get(music));
        EXPECT_GT(Sounds().ambientCount, 0);
    }
}

}  // namespace
