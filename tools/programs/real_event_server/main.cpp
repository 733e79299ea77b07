// tools/real_event_server [--port N] [--season-minutes M] [--seasons N] [--announce-minutes M] [--winner EMAIL]...
//                         [--everyone-wins] [--country CODE]
// Serves the real-prize event's seasons, entries and draws, and the geolocation answer, on the loopback address until
// it is stopped, and prints the remote values that point the game at it.
#include <csignal>
#include <iostream>
#include <string_view>

#include "stand_in_server.h"

namespace {

// Written by the signal handlers and polled by main's loop. A handler may do very little safely,
// so it just sets this flag, whose type can be written whole from one.
volatile std::sig_atomic_t stopping = 0;

void Usage() {
    std::cerr << "usage: real_event_server [--port N] [--season-minutes M] [--seasons N] [--announce-minutes M] "
                 "[--winner EMAIL]... [--everyone-wins] [--country CODE]\n";
}

}  // namespace

// Options are read left to right, so a repeated one overrides the earlier value, except --winner,
// which adds to a set.
int main(int count, char** arguments) {
    StandInServer::Options options;
    // Replaces the struct's default of 0 so that the address is the same from run to run; --port 0
    // still asks for any free port.
    options.port = 8787;
    try {
        for (int index = 1; index < count; ++index) {
            const std::string_view name = arguments[index];
            // Steps index past the value it returns, so a branch must call it exactly once. The
            // name was taken before that step, so the error names the option and not its value.
            const auto value = [&]() -> std::string {
                if (index + 1 >= count) throw std::invalid_argument(std::string(name) + " needs a value");
                return arguments[++index];
            };
            if (name == "--port")
                options.port = std::stoi(value());
            else if (name == "--season-minutes")
                options.seasonLength = std::chrono::minutes(std::stoi(value()));
            else if (name == "--seasons")
                options.seasons = std::stoi(value());
            else if (name == "--announce-minutes")
                options.announceDelay = std::chrono::minutes(std::stoi(value()));
            else if (name == "--winner")
                options.winners.insert(value());
            else if (name == "--everyone-wins")
                options.everyoneWins = true;
            else if (name == "--country")
                options.country = value();
            else
                throw std::invalid_argument("unknown option " + std::string(name));
        }
    } catch (const std::exception& error) {
        // Numbers that std::stoi cannot read or hold also end up here, since its exceptions derive
        // from std::exception.
        std::cerr << "real_event_server: " << error.what() << "\n";
        Usage();
        return 2;
    }
    std::signal(SIGINT, [](int) { stopping = 1; });
    std::signal(SIGTERM, [](int) { stopping = 1; });
    // The constructor returns once the server is listening, so the address printed next already
    // answers and holds the port really bound. Leaving main destroys the server, which closes the
    // port and joins its thread.
    const StandInServer server(options);
    std::cout << "Serving on " << server.Address() << ". Start the game with --remote-config FILE, FILE holding:\n"
              << "  {\"RE_HOST\": \"" << server.Address() << "\", \"RE_GEO_HOST\": \"" << server.Address()
              << "\", \"RB_TC\": 5}\n"
              << std::flush;
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(200));
}
