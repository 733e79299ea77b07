// How soon a new player who takes his time finds something to buy on each later stage.
#include <fmt/format.h>

#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/zones/pay_area.h"

namespace {

constexpr float MINUTE = 60;

class StagePace : public Play, public testing::WithParamInterface<int> {
protected:
    StagePace() { game.frameSeconds = 1 / 20.f; }
};

std::optional<int> CheapestPad() {
    std::optional<int> cheapest;
    for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
        if (Bot::IsOnSale(*pad)) cheapest = std::min(cheapest.value_or(INT_MAX), pad->RemainingMoneyCost());
    return cheapest;
}

// He plays as players by hand did from screenshot to screenshot: he rests four to six seconds before each move of the
// stick, which lasts a second at most, sells at the till only while he rests there, clears a table and picks up money
// only where the hint leads, saves for the pad nearest to him unless the hint leads to another, and seats no helper,
// since none of them did. So he earns a little over one a second while he sells by hand and about two once the cashier
// sells, as they did. For as long as a first sitting lasts, the money that he holds and that lies in piles reaches the
// cheapest pad on sale at least every three minutes, or he buys something: on the seventh stage a player once saved for
// eight minutes for the cashier's pad while the takings lay by the till, and on the ninth one saved for seven for the
// cashier's pad, the only one on sale.
TEST_P(StagePace, ANewPlayerWhoRestsBeforeEachMoveHasSomethingWithinReachEveryThreeMinutes) {
    constexpr float SHORTEST_REST = 4, LONGEST_REST = 6, LONGEST_STRETCH_SECONDS = 3 * MINUTE, MINUTES = 20;
    game.PlayShippedStaff();
    game.Launch(saves::StepsDone(0).OnStage(GetParam()));
    Bot bot(game);
    bot.clearsTablesUnasked = false;
    bot.savesForTheNearest = true;
    bot.collectsPilesUnasked = false;
    bot.seesToStaff = false;
    bot.sellsToTheEnd = false;
    game.longestMoveSeconds = 1;
    // An errand that begins with a move rests once.
    int rests = 0;
    double restedAt = -1;
    const auto rest = [&] {
        if (game.Clock().SteadySeconds() == restedAt) return;
        game.RunFor(Lerp(SHORTEST_REST, LONGEST_REST, static_cast<float>(rests++ * 3 % 5) / 4));
        restedAt = game.Clock().SteadySeconds();
    };
    bot.onErrand = [&](std::string_view) { rest(); };
    game.beforeMove = rest;

    float reachedAt = 0, longest = 0;
    std::string stretch;
    bot.PlayUntil(
        [&] {
            const std::optional<int> cheapest = CheapestPad();
            if (!cheapest || bot.Wealth() >= *cheapest) reachedAt = bot.Seconds();
            // What he bought was within reach, an office's upgrade too.
            if (!bot.Purchases().empty()) reachedAt = std::max(reachedAt, bot.Purchases().back().seconds);
            if (bot.Seconds() - reachedAt > longest) {
                longest = bot.Seconds() - reachedAt;
                stretch = fmt::format("{:.0f} s to {:.0f} s, {} of {}", reachedAt, bot.Seconds(), bot.Wealth(),
                                      cheapest.value_or(0));
            }
            return bot.Seconds() >= MINUTES * MINUTE;
        },
        (MINUTES + 1) * MINUTE);

    EXPECT_LE(longest, LONGEST_STRETCH_SECONDS) << stretch << "; bought:" << bot.PurchaseList();
}

INSTANTIATE_TEST_SUITE_P(LaterStages, StagePace, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9),
                         [](const testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
