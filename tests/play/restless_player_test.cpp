// A few minutes of random play from each prepared save; tools/restless plays the hours. A long wait may come early,
// so the minutes leave room for the steps after it.
#include "support/restless_player.h"

#include "support/play.h"
#include "world/player/player.h"

namespace {

constexpr float FRAME_SECONDS = 1 / 10.f;
// Counted in seconds, as PlayFor takes them: 360, where PlayMinute passes 60 for its one minute.
constexpr double MINUTES = 6 * 60;

class RestlessPlay : public Play, public testing::WithParamInterface<int> {
protected:
    RestlessPlay() { game.frameSeconds = FRAME_SECONDS; }
};

TEST_P(RestlessPlay, RandomPlayLogsNoErrorAndAlwaysLetsThePlayerWalkAgain) {
    const RestlessStart start = RestlessStarts().at(GetParam());
    // Starts 0, 1 and 2 play with seeds 1, 2 and 3, the same on each run, so that a failure can be
    // played again.
    const uint64_t seed = 1 + GetParam();
    game.seed = seed;
    game.Launch(start.save);
    RestlessPlayer player(game, seed);
    player.walkEverySeconds = 30;

    player.PlayFor(MINUTES);
    player.GetBackToWalking();

    // A player that hardly acted would log no error either, so too few steps fail the test.
    EXPECT_GT(player.Steps(), 20) << player.Tally();
}

// The range leaves out its end: a fourth start would not be played until the 3 grows.
INSTANTIATE_TEST_SUITE_P(FromEachSave, RestlessPlay, testing::Range(0, 3),
                         [](const auto& info) { return std::string(RestlessStarts().at(info.param).name); });

struct Outcome {
    int steps;
    int money;
    Vec3 position;
    std::string tally;
};

// The driver lives only for this call, so the outcome holds values, nothing that points into the
// game.
Outcome PlayMinute(uint64_t seed) {
    GameDriver game;
    game.frameSeconds = FRAME_SECONDS;
    game.seed = seed;
    game.Launch(RestlessStarts().at(1).save);
    RestlessPlayer player(game, seed);
    player.PlayFor(60);
    return {player.Steps(), game.Money(), CurPlayer().transform->Position(), player.Tally()};
}

TEST(RestlessPlayer, TheSameSeedPlaysTheSameGame) {
    const Outcome first = PlayMinute(7), again = PlayMinute(7), other = PlayMinute(8);

    EXPECT_EQ(first.tally, again.tally);
    EXPECT_EQ(first.steps, again.steps);
    EXPECT_EQ(first.money, again.money);
    EXPECT_EQ(first.position, again.position);
    // Only the tally must differ, since two different games may still end with equal steps or
    // money.
    EXPECT_NE(first.tally, other.tally);
}

}  // namespace
