/*
 * Answers the event's HTTP requests from a simulated clock that divides time into seasons of equal
 * length. A background thread listens while the library's handlers work out the current season,
 * record entries and report draws, all from state held in the object. That state is shared with
 * the caller's thread, so a mutex guards what can change after construction. Pausing discards the
 * HTTP server but not the clock, entries or port, and resuming builds a new one around them.
 */
#include "stand_in_server.h"

#include <httplib.h>

#include <ctime>

namespace {

// These travel in the JSON body's code field; the HTTP status is not set from them, so a refusal
// is still an ordinary HTTP response.
constexpr int SUCCESS = 200, NO_ROUND = 1001, NOT_FOUND_USER = 1004, ROUND_NOT_YET = 1005, ROUND_ENDED = 1006,
              ANNOUNCE_WAIT = 1007, DATA_EXIST = 1008, DATA_NOT_EXIST = 1009;

// Formats in UTC, so the result does not depend on the machine's time zone. The text takes 19
// characters, as in 1970-01-01 00:00:00, which fits the buffer.
std::string Text(StandInServer::Clock::time_point time) {
    const std::time_t seconds = StandInServer::Clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Makes a JSON string: quotes and backslashes are escaped and control characters dropped. The cast
// keeps UTF-8 bytes of 0x80 and above, which would compare as negative where char is signed.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) quoted += c;
    }
    return quoted + "\"";
}

// The data is inserted as it stands, so it must already be valid JSON; when empty, the field is
// left out.
void Answer(httplib::Response& response, int code, const std::string& message, const std::string& data = {}) {
    std::string body = "{\"code\": " + std::to_string(code) + ", \"message\": " + Quoted(message);
    if (!data.empty()) body += ", \"data\": " + data;
    response.set_content(body + "}", "application/json");
}

// A missing or unreadable field gives 0, which is no season's number, as they count from 1.
int Number(const httplib::Request& request, const char* field) {
    try {
        return std::stoi(request.get_param_value(field));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// The start is cut to a whole second so that season boundaries print exactly. The offset skips the
// earlier seasons: with ten-minute seasons and firstSeason 3 the clock begins 20 minutes in.
StandInServer::StandInServer(Options options)
    : _options(std::move(options)),
      _start(std::chrono::floor<std::chrono::seconds>(Clock::now())),
      _offset(_options.seasonLength * (_options.firstSeason - 1)) {
    Resume();
}

StandInServer::~StandInServer() { Pause(); }

// The order matters: stop makes the listening call return, join waits for the thread to leave the
// server, and then the server can be destroyed. Does nothing when already paused.
void StandInServer::Pause() {
    if (!_server) return;
    _server->stop();
    if (_thread.joinable()) _thread.join();
    _server.reset();
}

void StandInServer::Resume() {
    if (_server) return;
    _server = std::make_unique<httplib::Server>();
    Serve();
    // After the first start the bound port is reused, so Address stays the same across a pause
    // even if any free port was asked for.
    const int port = _port ? _port : _options.port;
    _port = port ? (_server->bind_to_port("127.0.0.1", port) ? port : 0) : _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the stand-in server cannot listen on the loopback address");
    // Binding was done on the caller's thread so that a failure could throw there; listening
    // blocks until stop, so it needs its own. The wait below keeps Resume from returning before
    // requests are served.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void StandInServer::Advance(std::chrono::seconds seconds) {
    const std::lock_guard lock(_mutex);
    _offset += seconds;
}

// Returns a copy, which stays valid while handlers go on adding entries.
std::set<std::string> StandInServer::Entries(int round) const {
    const std::lock_guard lock(_mutex);
    const auto found = _entries.find(round);
    return found == _entries.end() ? std::set<std::string>{} : found->second;
}

void StandInServer::SetWinner(const std::string& email) {
    const std::lock_guard lock(_mutex);
    _options.winners.insert(email);
}

void StandInServer::AnswerStatusWith(std::optional<std::string> body) {
    const std::lock_guard lock(_mutex);
    _statusBody = std::move(body);
}

// Reads _offset, so callers hold _mutex. With 2.7 seconds run and an offset of 60, the result is
// 62 seconds after _start.
StandInServer::Clock::time_point StandInServer::Now() const {
    const Clock::duration run = _options.clockRunsOn ? Clock::now() - _start : Clock::duration::zero();
    return std::chrono::floor<std::chrono::seconds>(run) + _start + _offset;
}

// A season includes its start and excludes its end: with three ten-minute seasons, 9:59 is in
// season 1, 10:00 in season 2, and 30:00 gives 0 for none.
int StandInServer::RoundAt(Clock::time_point time) const {
    if (time < _start) return 0;
    const int round = static_cast<int>((time - _start) / _options.seasonLength) + 1;
    return round <= _options.seasons ? round : 0;
}

// Also gives starts, since a season begins where the one before ends; EndOf(0) is _start.
StandInServer::Clock::time_point StandInServer::EndOf(int round) const {
    return _start + round * std::chrono::duration_cast<Clock::duration>(_options.seasonLength);
}

// Runs for each new server, before it listens. Handlers lock _mutex because the library calls them
// on its own threads; the country needs no lock, as it does not change after construction.
void StandInServer::Serve() {
    _server->Get("/country", [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(_options.country + "\n", "text/plain");
    });
    _server->Post("/fort/events/get", [this](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        if (_statusBody) return response.set_content(*_statusBody, "application/json");
        const Clock::time_point now = Now();
        const int round = RoundAt(now);
        if (round == 0) return Answer(response, NO_ROUND, "NOT_FOUND_ROUND");
        Answer(response, SUCCESS, "SUCCESS",
               "{\"rounds\": " + std::to_string(round) + ", \"sDate\": " + Quoted(Text(EndOf(round - 1))) +
                   ", \"eDate\": " + Quoted(Text(EndOf(round))) + ", \"serverTime\": " + Quoted(Text(now)) + "}");
    });
    _server->Post("/fort/events/target-register", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        const std::string email = request.get_param_value("email");
        const int round = Number(request, "rounds"), current = RoundAt(Now());
        if (round > current) return Answer(response, ROUND_NOT_YET, "ROUND_NOT_YET");
        if (round < current || current == 0) return Answer(response, ROUND_ENDED, "ROUND_ENDED");
        if (email.find('@') == std::string::npos) return Answer(response, NOT_FOUND_USER, "NOT_FOUND_USER");
        // The set refuses a duplicate, so a second request with the same email leaves the first
        // entry in place.
        if (!_entries[round].insert(email).second) return Answer(response, DATA_EXIST, "ROUND_DATA_EXIST");
        Answer(response, SUCCESS, "SUCCESS");
    });
    _server->Post("/fort/events/target-checker", [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        const std::string email = request.get_param_value("email");
        const int round = Number(request, "rounds");
        // One who did not enter is told so at once; only an entrant waits for the draw.
        if (!_entries[round].contains(email)) return Answer(response, DATA_NOT_EXIST, "ROUND_DATA_NOT_EXIST");
        // With ten-minute seasons and a one-minute delay, season 1's draw is answered from 11:00
        // on.
        if (Now() < EndOf(round) + _options.announceDelay)
            return Answer(response, ANNOUNCE_WAIT, "ROUND_ANNOUNCE_WAIT");
        // Worked out at each request and not stored, so a winner added later changes the next
        // answer.
        const bool won = _options.everyoneWins || _options.winners.contains(email);
        Answer(response, SUCCESS, "SUCCESS", std::string("{\"status\": ") + (won ? "\"PASS\"" : "\"FAIL\"") + "}");
    });
}
