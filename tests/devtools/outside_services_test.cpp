// The servers answer in real time while the manual clock runs on as fast as frames are played, so the waits below
// allow far more game time than the requests need.
#include <httplib.h>

#include <mutex>

#include "app/app.h"
#include "devtools/devtools_endpoints.h"
#include "devtools/test_lab/test_lab_manager.h"
#include "devtools/tester/dev_tester_manager.h"
#include "devtools/tester/slack_logger.h"
#include "engine/io/json.h"
#include "support/play.h"

namespace {

// A loopback server that notes each request and answers from a table of paths.
class Loopback {
public:
    // One request as it arrived. A header that was not sent is kept as an empty string.
    struct Seen {
        std::string method, path, body, authorization, contentType;
    };

    Loopback() {
        // Runs on the server's threads while the test reads and changes the tables, hence the
        // lock. A request is noted before its answer is looked up, so one that ends in 404 is
        // listed as well.
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(_mutex);
            _seen.push_back({request.method, request.path, request.body, request.get_header_value("Authorization"),
                             request.get_header_value("Content-Type")});
            const auto answer = _answers.find(request.path);
            if (answer == _answers.end()) return void(response.status = 404);
            response.status = answer->second.first;
            response.set_content(answer->second.second, "application/json");
        };
        _server.Get(".*", handle);
        _server.Post(".*", handle);
        _server.Put(".*", handle);
        // Binding comes before listening because the system picks the free port, and the base
        // address needs that port.
        base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        // Listening blocks, so it gets a thread of its own. The constructor returns once the
        // server runs, which means that a test can send requests at once and that the destructor
        // stops a server which has really started.
        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    // Stopping lets the listening call return. The thread is the last member and so is destroyed
    // first, and its destructor joins while the server, the mutex and the tables still exist.
    ~Loopback() { _server.stop(); }

    // The answer stays in force for all later requests to the path, whatever their method, until
    // another call replaces it. It may be set while the server is running.
    void Answer(std::string path, std::string body, int status = 200) {
        const std::scoped_lock lock(_mutex);
        _answers[std::move(path)] = {status, std::move(body)};
    }
    // Returns copies in the order of arrival, so the caller can go through them without the lock.
    // The whole path has to match: "/upload" does not find "/upload_url". Methods are not told
    // apart, so reads and writes of one path come in one list.
    std::vector<Seen> Requests(std::string_view path) {
        const std::scoped_lock lock(_mutex);
        std::vector<Seen> found;
        for (const Seen& seen : _seen)
            if (seen.path == path) found.push_back(seen);
        return found;
    }

    std::string base;

private:
    httplib::Server _server;
    std::mutex _mutex;
    std::vector<Seen> _seen;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::jthread _listener;
};

class OutsideServices : public Play {
protected:
    // The endpoints of the next launch.
    GameDriver::Preparation Endpoints() {
        // The registered factory copies the fixture's endpoints at the time it is called, not when
        // this function is. A test therefore fills in the addresses before it launches.
        return [this] {
            Resources::Add<DevtoolsEndpoints>(DevtoolsEndpoints::RESOURCE_PATH,
                                              [this] { return std::make_shared<DevtoolsEndpoints>(endpoints); });
        };
    }

    Loopback server;
    DevtoolsEndpoints endpoints;
};

TEST_F(OutsideServices, TheTestLabRunUploadsItsSamplesInChunksAndAtTheEnd) {
    server.Answer("/check", R"({"allowed": true, "reason": "more devices wanted"})");
    server.Answer("/metrics", "{}");
    endpoints.testLabMetricsUrl = server.base + "/metrics";
    // The duration of 0.05 minutes is 3 seconds. With a chunk each second and a sample each
    // quarter of a second, the run stays short and its uploads can be counted.
    game.SetRemoteConfig(R"({"TESTLAB_ENABLED": "TRUE", "TESTLAB_CHECK_URL": ")" + server.base + R"(/check",
        "TESTLAB_TEST_DURATION_MINUTES": "0.05", "TESTLAB_SAVE_INTERVAL_SECONDS": "1",
        "TESTLAB_FPS_MEASUREMENT_INTERVAL": "0.25"})");
    game.Launch(Endpoints());
    // The last upload carries the completed mark, so checking the newest one is enough. The
    // emptiness test comes first because there is no last element before the first upload.
    const auto finished = [&] {
        const auto uploads = server.Requests("/metrics");
        return !uploads.empty() && uploads.back().body.find(R"("Completed":true)") != std::string::npos;
    };
    game.RunUntil(finished, 600);

    const auto uploads = server.Requests("/metrics");
    ASSERT_EQ(uploads.size(), 3u) << "three seconds: a chunk after each whole second of them, and the last";
    int samples = 0;
    for (size_t i = 0; i < uploads.size(); ++i) {
        const Json record = *ParseJson(uploads[i].body);
        // The index of a chunk is the number of samples sent before it, so the chunks can be
        // joined without a gap or an overlap.
        EXPECT_EQ(JsonAs<int>(record["index"]), samples);
        EXPECT_EQ(JsonAs<bool>(record["Completed"]), i + 1 == uploads.size());
        const std::string graph = JsonAs<std::string>(record["GraphFps"]).value_or("");
        // The samples are separated by commas: a graph of three values has two commas, 2 + 1 = 3.
        // An empty graph has to count as 0 and not as 1.
        samples += graph.empty() ? 0 : static_cast<int>(std::ranges::count(graph, ',')) + 1;
        EXPECT_EQ(JsonAs<std::string>(record["PackageName"]), "com_varnholt_patchora");
    }
    // Three seconds hold 12 quarters, but a quarter is recorded when a later frame closes it. The
    // run ends before that happens to the last one, which leaves 11.
    EXPECT_EQ(samples, 11) << "a sample for each quarter of a second that a later frame closes";
    EXPECT_NEAR(JsonAs<float>(ParseJson(uploads.back().body)->at("AvgFps")).value_or(0), 60, 1);

    // The permission holds for the day.
    game.Quit();
    // The second launch finds the permission that the first one stored, so the count of requests
    // to the check path stays at 1.
    game.Launch(Endpoints());
    game.RunFor(1);
    EXPECT_EQ(server.Requests("/check").size(), 1u);
}

TEST_F(OutsideServices, AnUnreachablePermissionKeepsTheTestLabOffForTheDay) {
    // Nothing is expected to listen on port 1 of the local machine, so the request for permission
    // fails.
    game.SetRemoteConfig(R"({"TESTLAB_ENABLED": "1", "TESTLAB_CHECK_URL": "http://127.0.0.1:1/check"})");
    game.Launch();
    game.RunFor(1);
    EXPECT_FALSE(TestLabManager::IsRunning());
    // The default of -1 would mean that nothing was stored. The 0 shows that the failure itself
    // was written down as a refusal.
    EXPECT_EQ(Preferences::GetInt(TestLabManager::ALLOWED_KEY, -1), 0);
}

TEST_F(OutsideServices, TheChatReportPostsTheAlertItsThreadAndAScreenshot) {
    endpoints.chatToken = "xoxb-secret";
    endpoints.chatMessageUrl = server.base + "/message";
    endpoints.chatUploadUrl = server.base + "/upload_url";
    endpoints.chatCompleteUrl = server.base + "/complete";
    // The answers feed the later requests: the "ts" of the first message ties the second to its
    // thread, the upload address tells where the screenshot goes, and the file id "F7" comes back
    // in the completing request.
    server.Answer("/message", R"({"ok": true, "ts": "1700000000.1"})");
    server.Answer("/upload_url", R"({"ok": true, "upload_url": ")" + server.base + R"(/upload", "file_id": "F7"})");
    server.Answer("/upload", "OK");
    server.Answer("/complete", R"({"ok": true})");
    game.developer = true;
    game.Launch(Endpoints());
    App::Coroutine(SlackLogger::Co_Send(LogLevel::Error, "Disk full", "at Save()"));
    // Completing the upload is the last of the requests, so once it has arrived the others can be
    // read as well.
    game.RunUntil([&] { return !server.Requests("/complete").empty(); }, 600);

    const auto messages = server.Requests("/message");
    ASSERT_EQ(messages.size(), 2u);
    for (const auto& message : messages) EXPECT_EQ(message.authorization, "Bearer xoxb-secret");
    const Json alert = *ParseJson(messages[0].body), thread = *ParseJson(messages[1].body);
    // Message and stack are sent as two posts, each between triple backticks, which the chat shows
    // as preformatted text.
    EXPECT_EQ(alert["attachments"][0]["text"], "```Disk full```");
    EXPECT_EQ(thread["thread_ts"], "1700000000.1");
    EXPECT_EQ(thread["attachments"][0]["text"], "```at Save()```");
    ASSERT_EQ(server.Requests("/upload").size(), 1u);
    // The address of the upload comes from a server's answer, so the token must not travel along
    // to it.
    EXPECT_EQ(server.Requests("/upload")[0].authorization, "") << "the upload itself carries no token";
    EXPECT_TRUE(server.Requests("/upload")[0].contentType.starts_with("multipart/form-data"));
    ASSERT_EQ(server.Requests("/complete").size(), 1u);
    EXPECT_EQ((*ParseJson(server.Requests("/complete")[0].body))["files"][0]["id"], "F7");
    EXPECT_EQ(game.log.Count("xoxb-secret"), 0) << "the token is never logged";
}

TEST_F(OutsideServices, TheTesterCountsPlayTimeButNeverWritesOverACounterItCouldNotRead) {
    endpoints.testerDatabaseUrl = server.base;
    game.developer = true;
    game.BeginLaunch(Endpoints());
    const std::string device = "/devices/0123456789abcdef0123456789abcdef/com_varnholt_patchora";
    server.Answer(device + "/displayName.json", R"("Robin")");
    // "null" is a successful read of a counter without a value, so counting starts at 0. The other
    // counter answers 503, which says nothing about its value and must not be taken for 0.
    server.Answer(DevTesterManager::PlayTimePath(false), "null");
    server.Answer(DevTesterManager::PlayTimePath(true), "down", 503);
    game.RunUntil(DevTesterManager::IsInitialized, 600);
    // The name is kept as the raw JSON body, with its quotation marks.
    EXPECT_EQ(DevTesterManager::DisplayName(), R"("Robin")");
    // 32 digits and 4 hyphens make 36 characters.
    EXPECT_EQ(DevTesterManager::AdId().size(), 36u) << "a digest in the layout of a GUID";

    // Each request takes real time, in which the manual clock runs on, so wait for them rather than for seconds.
    game.RunUntil([&] { return server.Requests(DevTesterManager::PlayTimePath(false)).size() >= 3; }, 600);
    const auto writes = server.Requests(DevTesterManager::PlayTimePath(false));
    EXPECT_EQ(writes[0].method, "GET");
    EXPECT_EQ(writes[1].body, "10");
    EXPECT_EQ(writes[2].body, "20");
    // The one request is the failed read. By now the other counter has been written twice, so a
    // write to this one would have been due too.
    EXPECT_EQ(server.Requests(DevTesterManager::PlayTimePath(true)).size(), 1u);
}

TEST_F(OutsideServices, WithoutEndpointsNothingIsAsked) {
    game.developer = true;
    game.Launch();
    // One second more than a step of the counter, so the run passes the moment at which play time
    // would be written.
    game.RunFor(DevTesterManager::PLAY_TIME_STEP_SECONDS + 1);
    EXPECT_TRUE(DevTesterManager::IsInitialized());
    EXPECT_EQ(DevTesterManager::DisplayName(), "Unknown");
}

TEST(SlackLogger, TellsTheAdLibrariesNoiseApart) {
    // Two names of 27 letters, each after an underscore, imitate a stack frame of the native ad
    // code. Such a frame counts on the first line of the stack and not further down.
    const std::string native = "_" + std::string(27, 'a') + "._" + std::string(27, 'B') + ".Run()";
    EXPECT_TRUE(SlackLogger::IsGoogleMobileAdsNativeInternalError(native + "\nat Main"));
    EXPECT_FALSE(SlackLogger::IsGoogleMobileAdsNativeInternalError("at Main\n" + native));
    EXPECT_TRUE(SlackLogger::IsAnzuInternalError("Anzu failed", "at anzu.AnzuCore.Tick"));
    // The message alone is not enough here. The stack has to name the library too, or an error of
    // the game that mentions it would be dropped.
    EXPECT_FALSE(SlackLogger::IsAnzuInternalError("Anzu failed", "at Game.Tick"));
    EXPECT_TRUE(SlackLogger::IsGoogleMobileAdsTelemetryError("Error sending batch: 500", ""));
}

}  // namespace
