/*
 * Has a bot play one stage or all of them in turn, and fails if the pace is worse than the limits
 * below. Main parses the options, launches the game from a save that suits them, hooks up the
 * pictures, then enters and plays each stage. PlayStage runs the bot from purchase to purchase,
 * relaunches the game now and then, prints a summary and throws when a limit is broken, which also
 * ends the stages still to come. The per-frame work of pictures and money reports shares the one
 * hook, game.afterFrame.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <limits>

#include "devtools/prepared_save.h"
#include "game/flow/flow_progress.h"
#include "game/session/wallet_set.h"
#include "game/singletons.h"
#include "statics/stage/stage_data.h"
#include "statics/store/data_base.h"
#include "support/bot/bot.h"

namespace {

namespace fs = std::filesystem;

constexpr float FRAME_SECONDS = 1 / 20.f;
constexpr float RELAUNCH_SECONDS = 7 * 60, STAGE_LIMIT_SECONDS = 3 * 60 * 60;
constexpr float COMPLETE = 100;
// The pace that a player should see: something new to buy every two minutes on the first stage and every five later,
// no stage longer than two hours, and amounts far from where a 32-bit integer ends.
constexpr float FIRST_STAGE_WAIT_SECONDS = 2 * 60, LATER_WAIT_SECONDS = 5 * 60, LONGEST_STAGE_SECONDS = 2 * 60 * 60;
constexpr int MOST_MONEY = 100'000'000;

struct Options {
    std::optional<int> stage;
    // Steps already done in the save that the run starts from; a run on an event stage ignores
    // them.
    int steps = 0;
    uint64_t seed = 1;
    // At 1 each purchase is printed, at 2 each errand as well.
    int verbosity = 0;
    // No pictures are taken while this is empty, and pictureSeconds then has no effect.
    fs::path pictures;
    float pictureSeconds = 60;
    // JSON that overrides the shipped remote values, as the game's own option does.
    fs::path remoteConfig;
    // A slower player: the seconds that pass before each errand, while the restaurant runs on.
    float pauseSeconds = 0;
    // Ends each stage after this many minutes of play, or at 100 % when 0.
    float minutes = 0;
    // Prints, each minute, the money held and in piles, what came in, and what the next wish costs.
    bool money = false;
};

Options Parse(std::span<char*> arguments) {
    Options options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // An option that lacks its value matches none of the branches and ends in the usage error.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "-v") {
            ++options.verbosity;
        } else if (argument == "--seed" && hasValue) {
            options.seed = std::stoull(arguments[++i]);
        } else if (argument == "--steps" && hasValue) {
            options.steps = std::stoi(arguments[++i]);
        } else if (argument == "--pictures" && hasValue) {
            options.pictures = arguments[++i];
        } else if (argument == "--every" && hasValue) {
            options.pictureSeconds = std::stof(arguments[++i]);
        } else if (argument == "--remote-config" && hasValue) {
            options.remoteConfig = arguments[++i];
        } else if (argument == "--pause" && hasValue) {
            options.pauseSeconds = std::stof(arguments[++i]);
        } else if (argument == "--minutes" && hasValue) {
            options.minutes = std::stof(arguments[++i]);
        } else if (argument == "--money") {
            options.money = true;
        } else if (!argument.empty() && std::ranges::all_of(argument, ::isdigit)) {
            options.stage = std::stoi(argument);
        } else {
            throw std::runtime_error(
                "usage: playthrough [STAGE] [-v [-v]] [--steps N] [--seed N] [--pictures DIR [--every SECONDS]] "
                "[--remote-config FILE] [--pause SECONDS] [--minutes N] [--money]");
        }
    }
    return options;
}

// Minutes are not folded into hours: 3725 seconds give 62:05.
std::string Minutes(float seconds) { return fmt::format("{:02}:{:02}", int(seconds) / 60, int(seconds) % 60); }

bool IsComplete() { return Game().Flow().stageProgress >= COMPLETE; }

// Each is named for the second in which it is taken.
void TakePictures(GameDriver& game, const Options& options) {
    fs::create_directories(options.pictures);
    // At 20 frames a second, 60 seconds make 1200 frames. The lower bound of 1 keeps an interval
    // of 0 out of the modulo below.
    const int interval = std::max(RoundToInt(options.pictureSeconds / FRAME_SECONDS), 1);
    // The interval is copied because the hook outlives this call; game and options are held by
    // reference and must outlive the hook.
    game.afterFrame = [&, interval, frame = 0]() mutable {
        if (++frame % interval == 0)
            game.Screenshot(options.pictures / fmt::format("{:07.1f}.png", frame * FRAME_SECONDS));
    };
}

bool IsEvent(int stageId) { return stageId >= WalletSet::FIRST_EVENT_INDEX; }

std::vector<int> AllStages() {
    std::vector<int> ids;
    for (const Statics::StageData* row : Statics::DataBase::GetValues<Statics::StageData>())
        ids.push_back(row->stage_id);
    return ids;
}

// The event stage is visited from a first stage that is past its guide.
void Launch(GameDriver& game, const Options& options) {
    const int stageId = options.stage.value_or(0);
    if (IsEvent(stageId)) return game.Launch(saves::AllBuilt());
    // Without a stage or steps the game starts with no prepared save at all, as for a new player.
    if (stageId == 0 && options.steps == 0) return game.Launch();
    game.Launch(saves::StepsDone(options.steps).OnStage(stageId));
}

void Enter(GameDriver& game, int stageId) {
    if (!IsEvent(stageId)) return Bot(game).TravelTo(stageId);
    Bot(game).EnterEventStage(stageId);
}

void PlayStage(GameDriver& game, const Options& options) {
    Bot bot(game);
    bot.onErrand = [&](std::string_view name) {
        if (options.verbosity > 1) fmt::print("  {} {} ({} money)\n", Minutes(bot.Seconds()), name, game.Money());
        // The game's frames go on during the pause, so the per-frame hook keeps being called too.
        if (options.pauseSeconds > 0) game.RunFor(options.pauseSeconds);
    };

    // Without a limit in minutes the largest float stands in, which leaves completion as the only
    // end.
    const float endSeconds = options.minutes > 0 ? options.minutes * 60 : std::numeric_limits<float>::max();
    const auto isOver = [&] { return IsComplete() || bot.Seconds() >= endSeconds; };
    float launchedAt = 0;
    int mostMoney = 0;
    // What came in during a minute is the growth of the money held and spent together.
    const std::function<void()> before = game.afterFrame;
    // Wraps the hook that is already there, so pictures are still taken while money is reported.
    if (options.money)
        game.afterFrame = [&, before, frame = 0, minute = 1, spent = 0, counted = size_t(0),
                           earnedBefore = bot.Wealth()]() mutable {
            if (before) before();
            // Not while a relaunch has no game to ask.
            if (++frame * FRAME_SECONDS < minute * 60.f || !Singletons::gameManager()) return;
            for (; counted < bot.Purchases().size(); ++counted) spent += bot.Purchases()[counted].price;
            // Spending must not look like a loss: with 300 held before, and 250 held after buying
            // something for 200, earned goes from 300 to 450 and the minute brought in 150.
            const int wealth = bot.Wealth(), earned = wealth + spent;
            const std::optional<int> next = bot.NextPrice();
            fmt::print("{} holds {:6} earned {:5} next {}\n", Minutes(minute++ * 60.f), wealth,
                       earned - std::exchange(earnedBefore, earned), next ? fmt::format("{}", *next) : "none");
        };
    for (size_t told = 0; !isOver();) {
        // Returns at each new purchase, so that the steps below run between purchases. The
        // condition also samples the money held, from which the highest amount is kept.
        bot.PlayUntil(
            [&] {
                mostMoney = std::max(mostMoney, game.Money());
                return isOver() || bot.Purchases().size() > told;
            },
            STAGE_LIMIT_SECONDS);
        bot.CollectRewards();
        // Prints every purchase not yet told, as more than one may have been made. The progress
        // shown is that of the moment of printing.
        for (; told < bot.Purchases().size(); ++told) {
            const Bot::Purchase& purchase = bot.Purchases()[told];
            if (options.verbosity > 0)
                fmt::print("{} {:3} % {:5} {}\n", Minutes(purchase.seconds), Game().Flow().stageProgress,
                           purchase.price, purchase.name);
        }
        // Checked only after a purchase: with purchases at 6:50 and 7:30, the first relaunch comes
        // at 7:30.
        if (bot.Seconds() - launchedAt > RELAUNCH_SECONDS) {
            const int stageId = Game().StageId();
            game.Relaunch();
            // A relaunch may come back on another stage than the event's, and the bot then has to
            // enter the event again.
            if (Game().StageId() != stageId && IsEvent(stageId)) bot.EnterEventStage(stageId);
            launchedAt = bot.Seconds();
        }
    }
    bot.CollectRewards();
    // The wrapping hook refers to this call's bot and must not outlive it; left in place, it would
    // also be wrapped again by the next stage.
    if (options.money) game.afterFrame = before;
    // Printed before the limits are checked, so the figures are there for a stage that fails too.
    fmt::print("stage {} progress {} minutes {:.1f} longest_wait_s {:.0f} rewards {}\n", Game().StageId(),
               Game().Flow().stageProgress, bot.Seconds() / 60, bot.LongestWait(), bot.Collected());
    const float longestWait = Game().StageId() == 0 ? FIRST_STAGE_WAIT_SECONDS : LATER_WAIT_SECONDS;
    if (bot.LongestWait() > longestWait)
        throw std::runtime_error(fmt::format("nothing new to buy for more than {:.0f} s", longestWait));
    if (bot.Seconds() > LONGEST_STAGE_SECONDS) throw std::runtime_error("the stage took more than two hours");
    // The limit is less than a twentieth of 2,147,483,647, the most that a 32-bit int holds.
    if (mostMoney > MOST_MONEY) throw std::runtime_error(fmt::format("the player held {} money", mostMoney));
}

}  // namespace

int main(int count, char** arguments) try {
    // Flushes at each line even when the output goes to a file or a pipe, so a long run can be
    // followed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options options = Parse({arguments, static_cast<size_t>(count)});

    GameDriver game;
    game.frameSeconds = FRAME_SECONDS;
    game.seed = options.seed;
    // The shipped remote values, unless a file overrides them.
    game.desktop.remoteConfigFile.clear();
    if (!options.remoteConfig.empty()) {
        std::ifstream file(options.remoteConfig);
        if (!file) throw std::runtime_error("cannot read " + options.remoteConfig.string());
        game.SetRemoteConfig(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    Launch(game, options);
    // Has to come before PlayStage, which wraps the hook set here; its frames are counted from
    // after the launch.
    if (!options.pictures.empty()) TakePictures(game, options);
    for (const int stageId : options.stage ? std::vector{*options.stage} : AllStages()) {
        Enter(game, stageId);
        PlayStage(game, options);
    }
    // Errors in the game's log fail the run even if every stage kept within the limits.
    return game.log.HasErrors() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
