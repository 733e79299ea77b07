/*
 * Sends real requests to a small server on this machine and checks how answers, error statuses and
 * missing answers are told apart. The fixture starts the server on a thread of its own and offers
 * one path that echoes and one that stalls; Fetch sends a request and waits for its end.
 */
#include "engine/io/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

class Http : public testing::Test {
protected:
    Http() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response&) {
            // A promise can be fulfilled once, so a test may ask for this path only once.
            stalled.set_value();
            release.get_future().wait();
        });
        // Binding before the thread starts makes the port known, so the address is complete before
        // any request.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // Comes before the stop: a handler still waiting here would keep the server's thread from
        // ending.
        release.set_value();
        server.stop();
    }

    static HttpResponse Fetch(HttpRequest request) {
        const HttpCall call(std::move(request));
        call.Wait(30);
        return call.Response();
    }

    httplib::Server server;
    std::promise<void> stalled, release;
    std::string base;
    // Declared last so that it is joined first, while the server and the promises still exist.
    std::jthread listener;
};

TEST_F(Http, PostsAFormAndReadsTheAnswer) {
    const HttpResponse response = Fetch(HttpRequest::PostForm(base + "/echo", {{"a b", "x&y=é"}, {"n", "1"}}));
    EXPECT_TRUE(response.Succeeded());
    // A space becomes %20 rather than a plus, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(response.body, "application/x-www-form-urlencoded|a%20b=x%26y%3D%C3%A9&n=1");
}

TEST_F(Http, TellsAnErrorStatusFromNoAnswer) {
    const HttpResponse missing = Fetch(HttpRequest::Get(base + "/missing"));
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.status, 404);

    // No address, a port where nobody should answer, and a scheme that must be refused even if the
    // file exists.
    for (const char* url : {"", "http://127.0.0.1:1/", "file:///etc/hostname"}) {
        EXPECT_EQ(Fetch(HttpRequest::Get(url)).result, HttpResult::ConnectionError) << url;
    }
    EXPECT_EQ(Fetch({.url = base + "/stall", .timeoutSeconds = 0.2f}).result, HttpResult::ConnectionError);
}

// The server answers only after the test has ended, so any waiting would hang.
TEST_F(Http, AStalledServerHoldsUpNeitherTheCallerNorTheEnd) {
    const HttpCall call(HttpRequest::Get(base + "/stall"));
    // Waits until the request has reached the server, so the call is unfinished because of the
    // stall and not because it has yet to start.
    stalled.get_future().wait();
    EXPECT_FALSE(call.IsDone());
    EXPECT_EQ(call.Response().result, HttpResult::InProgress);
}
