// A stand-in for the partner's draw server and the geolocation service, on the loopback address, so that the
// real-prize event can be played without them. It runs seasons of a fixed length one after another, takes entries,
// and announces its draw a while after each season's end.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class StandInServer {
public:
    using Clock = std::chrono::system_clock;

    struct Options {
        int port = 0;  // 0 takes any free one
        std::chrono::seconds seasonLength{std::chrono::minutes(10)};
        int seasons = 3;
        // The season, from 1, at whose start its clock begins.
        int firstSeason = 1;
        // After a season's end, until its draw is announced.
        std::chrono::seconds announceDelay{std::chrono::minutes(1)};
        std::set<std::string> winners;
        bool everyoneWins = false;
        std::string country = "US";
        // Whether its clock runs on with the wall clock. A game that is played on a clock of its own, faster or
        // slower than the wall's, needs one that only Advance moves, or its seasons end while that game still plays
        // towards them.
        bool clockRunsOn = true;
    };

    explicit StandInServer(Options options);
    // Seasons of ten minutes, its clock at the start of `season` (from 1), with one more season to follow.
    static Options AtSeason(int season) {
        return {.seasonLength = std::chrono::minutes(10), .seasons = season + 1, .firstSeason = season};
    }
    ~StandInServer();

    int Port() const { return _port; }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }
    // Closes the port, as a server that is down would, and opens it again, keeping the seasons and the entries.
    void Pause();
    void Resume();
    // Its clock starts at the first season's start and, unless told otherwise, runs on by itself; tests move it by
    // hand.
    void Advance(std::chrono::seconds seconds);
    // The entries of a season, by its number from 1.
    std::set<std::string> Entries(int round) const;
    void SetWinner(const std::string& email);
    // Answers the event-status request with this body instead of its own, as a broken server, or something that is not
    // the draw's server, would; none goes back to its own answer.
    void AnswerStatusWith(std::optional<std::string> body);

private:
    Clock::time_point Now() const;
    int RoundAt(Clock::time_point time) const;
    Clock::time_point EndOf(int round) const;
    void Serve();

    Options _options;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    Clock::time_point _start;
    Clock::duration _offset{};
    mutable std::mutex _mutex;
    std::map<int, std::set<std::string>> _entries;
    std::optional<std::string> _statusBody;
};
