/*
 * Plays the game unattended from one or more starting saves and prints a summary for each. Every
 * save gets a fresh game driver and player, run one after the other with a seed derived from the
 * given one. The exit status tells whether the runs finished without logged errors or exceptions.
 */
#include <fmt/format.h>

#include <iostream>

#include "support/restless_player.h"
#include "world/player/player.h"

namespace {

struct Options {
    std::string save;
    double hours = 10;
    uint64_t seed = 1;
    float frameSeconds = 1 / 10.f;
    bool verbose = false;
};

constexpr const char* USAGE = "usage: restless [early|middle|late] [--hours H] [--seed N] [--frame SECONDS] [-v]";

// Takes one save name at most; a second one, or an unknown option, throws the usage text.
Options Parse(std::span<char*> arguments) {
    Options options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // An option that lacks its value matches no branch that needs one and, as it starts with a
        // dash, falls through to the usage error.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "-v") {
            options.verbose = true;
        } else if (argument == "--hours" && hasValue) {
            options.hours = std::stod(arguments[++i]);
        } else if (argument == "--seed" && hasValue) {
            options.seed = std::stoull(arguments[++i]);
        } else if (argument == "--frame" && hasValue) {
            options.frameSeconds = std::stof(arguments[++i]);
        } else if (options.save.empty() && !argument.starts_with("-")) {
            options.save = argument;
        } else {
            throw std::runtime_error(USAGE);
        }
    }
    return options;
}

}  // namespace

int main(int count, char** arguments) try {
    // Flushes at each line, so progress shows as it happens even when the output goes to a pipe or
    // file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Options options = Parse({arguments, static_cast<size_t>(count)});
    std::vector<RestlessStart> starts = RestlessStarts();
    // A name that matches no start empties the list, which the next line reports as a usage error.
    if (!options.save.empty()) std::erase_if(starts, [&](const auto& start) { return start.name != options.save; });
    if (starts.empty()) throw std::runtime_error(USAGE);

    // The hours are shared among the saves, and each save has a seed of its own that follows from the one given.
    for (size_t index = 0; index < starts.size(); ++index) {
        // The index counts after the filter above. With --seed 1 the second save of a full run
        // plays seed 2, so replaying it alone takes --seed 2.
        const uint64_t seed = options.seed + index;
        GameDriver game;
        game.frameSeconds = options.frameSeconds;
        game.seed = seed;
        game.Launch(starts[index].save);
        RestlessPlayer player(game, seed);
        if (options.verbose)
            player.onAction = [&](int step, std::string_view action) {
                const Vec3 at = CurPlayer().transform->Position();
                fmt::print("{:7} {:8.0f} s  ({:.1f}, {:.1f})  {}\n", step, player.PlayedSeconds(), at.x, at.z, action);
            };
        fmt::print("{} from seed {}\n", starts[index].name, seed);
        // Ten hours over three saves gives each 12000 seconds.
        player.PlayFor(options.hours * 3600 / starts.size());
        player.GetBackToWalking();
        game.Quit();
        fmt::print("{} seed {} steps {} played_h {:.2f} away_h {:.1f} relaunches {}\n{}", starts[index].name, seed,
                   player.Steps(), player.PlayedSeconds() / 3600, player.AwaySeconds() / 3600, player.Relaunches(),
                   player.Tally());
        // Checked after the summary is printed, so a failing run still shows its seed and tally;
        // the remaining saves are not played.
        if (game.log.HasErrors()) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
