// How soon a new player who takes his time finds something to buy on each later stage.
#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"

namespace {

constexpr float MINUTE = 60;

class StagePace : public Play, public testing::WithParamInterface<int> {
protected:
    StagePace() { game.frameSeconds = 1 / 20.f; }
};

// He rests before each errand about as long as players who played these stages by hand took from one purchase of the
// opening to the next, clears a table and picks up money only where the hint leads, saves for the pad nearest to him
// unless the hint leads to another, and opens the staff screen only once the staff office stands, so that no helper
// works for him before it. For as long as a first sitting lasts he is never left for more than three minutes with
// nothing that his money reaches: on the seventh stage a player once saved for eight minutes for the cashier's pad by
// the counter while the takings lay by the till and a cheaper pad stood in the next room, and before the staff office
// and the sofa table players saved for five minutes for one pad.
TEST_P(StagePace, ANewPlayerWhoRestsBeforeEachErrandBuysSomethingEveryThreeMinutes) {
    constexpr float PAUSE_SECONDS = 10, LONGEST_WAIT_SECONDS = 3 * MINUTE, MINUTES = 20;
    game.PlayShippedStaff();
    game.Launch(saves::StepsDone(0).OnStage(GetParam()));
    Bot bot(game);
    bot.clearsTablesUnasked = false;
    bot.savesForTheNearest = true;
    bot.collectsPilesUnasked = false;
    bot.seesToStaffUnasked = false;
    bot.onErrand = [&](std::string_view) { game.RunFor(PAUSE_SECONDS); };

    bot.PlayUntil([&] { return bot.Seconds() >= MINUTES * MINUTE; }, (MINUTES + 1) * MINUTE);

    // The stretch since the last purchase counts too.
    const float sinceTheLast = bot.Seconds() - (bot.Purchases().empty() ? 0 : bot.Purchases().back().seconds);
    EXPECT_LE(std::max(bot.LongestWait(), sinceTheLast), LONGEST_WAIT_SECONDS) << bot.PurchaseList();
}

// Café Lavande, the fifth, has a longer play of its own.
INSTANTIATE_TEST_SUITE_P(LaterStages, StagePace, testing::Values(1, 2, 3, 5, 6, 7, 8, 9),
                         [](const testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
