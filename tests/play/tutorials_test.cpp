// What a saved game has seen of the features' tutorials.
#include "features/progression/tutorial_manager.h"
#include "support/play.h"
#include "support/saves.h"

namespace {

struct SeenCase {
    const char* name;
    PreparedSave save;
    std::vector<ETutorialType> unseen;
};

void PrintTo(const SeenCase& seen, std::ostream* out) { *out << seen.name; }

class TutorialsSeen : public Play, public testing::WithParamInterface<SeenCase> {};

// A built save has seen every feature's tutorial but those it names, so that one registered later dims no test; the
// first minutes' tutorials, and all of a new game's, are left to be played.
TEST_P(TutorialsSeen, ByTheSaveThatTheGameBeginsFrom) {
    game.BeginLaunch(GetParam().save);
    for (const ETutorialType type : EnumValues<ETutorialType>()) {
        if (type == ETutorialType::Total) continue;
        const bool isUnseen = std::ranges::find(GetParam().unseen, type) != GetParam().unseen.end();
        EXPECT_EQ(TutorialManager::IsCompleteTutorial(type), !isUnseen) << EnumName(type);
    }
}

using enum ETutorialType;

INSTANTIATE_TEST_SUITE_P(Saves, TutorialsSeen,
                         testing::Values(SeenCase{"Built", saves::AllBuilt(), {Counter, BattlePath}},
                                         SeenCase{"Named",
                                                  saves::AllBuilt().WithTutorial(WorldMap).WithTutorial(Draw),
                                                  {Counter, BattlePath, Draw, WorldMap}},
                                         SeenCase{
                                             "NewGame",
                                             saves::NewGame(),
                                             {BattlePath, Counter, Draw, WorldMap, RollingOffer, Roulette, SkinRoom,
                                              StaffRoom, Delivery, SalesChallenge, SalesChallengeGaugeReward}}),
                         [](const testing::TestParamInfo<SeenCase>& info) { return std::string(info.param.name); });

}  // namespace
