// How soon a new player who takes his time and spends what he has finds something to buy on each stage.
#include <fmt/format.h>

#include "support/bot/bot.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/panels/ability_upgrade.h"
#include "world/player/player_upgrade_area.h"
#include "world/zones/pay_area.h"

namespace {

constexpr float MINUTE = 60;
constexpr int MAIN_STAGE_COUNT = 10;

// The cheapest pad on sale, or level that the player's office sells for money once it stands.
std::optional<int> CheapestOnSale() {
    std::optional<int> cheapest;
    const auto weigh = [&](int price) { cheapest = std::min(cheapest.value_or(INT_MAX), price); };
    for (const Ref<PayArea>& pad : FindObjectsOfType<PayArea>())
        if (Bot::IsOnSale(*pad)) weigh(pad->RemainingMoneyCost());
    if (FindObjectsOfType<PlayerUpgradeArea>().empty()) return cheapest;
    for (const UpgradeKind kind :
         {UpgradeKind::PlayerSpeedUpgrade, UpgradeKind::PlayerCapacityUpgrade, UpgradeKind::PlayerPriceUpUpgrade})
        if (const AbilityUpgrade level(kind); !level.IsAtTop() && level.NextCost().itemType == ItemType::Money)
            weigh(level.NextMoneyPrice());
    return cheapest;
}

// How long he rests before each move, as players by hand did from screenshot to screenshot: some looked for a few
// seconds, others read each picture for longer.
struct Pace {
    const char* name;
    float shortestRest, longestRest;
};
void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }
constexpr Pace PACES[] = {{"RestingFourToSixSeconds", 4, 6}, {"RestingFiveToEightSeconds", 5, 8}};

class StagePace : public Play, public testing::WithParamInterface<std::tuple<int, Pace>> {
protected:
    StagePace() { game.frameSeconds = 1 / 20.f; }
};

// He plays as players by hand did: he rests before each move of the stick, which lasts a second at most, sells at the
// till only while he rests there, clears a table and picks up money only where the hint leads, and seats no helper,
// since none of them did. Whatever the money in hand pays for, the cheapest first, he buys at once, down to the last
// few coins, and only then saves, for the pad nearest to him unless the hint leads to another. For as long as a first
// sitting lasts, the money that he holds and that lies in piles reaches the cheapest pad on sale, or level of his own
// office, at least every three minutes: on the seventh stage a player who spent down to 5 saved five minutes for the
// 80 of the first district, and on the tenth one almost four for the 160 of the first level of his capacity.
TEST_P(StagePace, ANewPlayerWhoSpendsDownHasSomethingWithinReachEveryThreeMinutes) {
    constexpr float LONGEST_STRETCH_SECONDS = 3 * MINUTE, MINUTES = 20;
    const auto& [stageId, pace] = GetParam();
    game.PlayShippedStaff();
    game.Launch(saves::StepsDone(0).OnStage(stageId));
    Bot bot(game);
    bot.clearsTablesUnasked = false;
    bot.spendsDown = true;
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
        game.RunFor(Lerp(pace.shortestRest, pace.longestRest, static_cast<float>(rests++ * 3 % 5) / 4));
        restedAt = game.Clock().SteadySeconds();
    };
    bot.onErrand = [&](std::string_view) { rest(); };
    game.beforeMove = rest;

    float reachedAt = 0, longest = 0;
    std::string stretch;
    bot.PlayUntil(
        [&] {
            const std::optional<int> cheapest = CheapestOnSale();
            if (!cheapest || bot.Wealth() >= *cheapest) reachedAt = bot.Seconds();
            // What he bought was within reach.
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

INSTANTIATE_TEST_SUITE_P(EveryStage, StagePace,
                         testing::Combine(testing::Range(0, MAIN_STAGE_COUNT), testing::ValuesIn(PACES)),
                         [](const testing::TestParamInfo<StagePace::ParamType>& info) {
                             return "Stage" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace
