#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    // http or https; certificates are checked.
    std::string url;
    HttpFields headers;
    std::string body;
    // 0 is no limit.
    float timeoutSeconds = 0;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, const HttpFields& form);
    static HttpRequest Put(std::string url, std::string body);
};

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

struct HttpResponse {
    // ProtocolError is an answer with a status of 400 or more; ConnectionError is no whole answer at all.
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return result == HttpResult::Success; }
};

// One request under way on a thread of its own, so that it never holds up a frame. Destroying the call abandons the
// request. An empty address fails at once, with no connection made.
//
//   HttpCall call(HttpRequest::Get(url));
//   co_await WaitUntil([&] { return call.IsDone(); });
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    HttpCall(HttpCall&&) noexcept;
    HttpCall& operator=(HttpCall&&) noexcept;
    ~HttpCall();

    bool IsDone() const;
    // Reads as InProgress until the call is done.
    const HttpResponse& Response() const;
    // Blocks until the call is done or the time is up, and returns IsDone. Not for the main thread.
    bool Wait(float seconds) const;
    // How many calls of the whole program have not had their answer yet.
    static int UnderWay();

private:
    class Transfer;
    std::unique_ptr<Transfer> _transfer;
};

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
