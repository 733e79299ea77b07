/*
 * Runs HTTP requests through libcurl, one thread per request, and hands the outcome back through a
 * promise and a shared future. Constructing a Transfer starts its thread; there Perform sets up
 * the curl handle, Pump drives it until it ends or is stopped, and Judge turns curl's code and the
 * status into a response. Callers look only at the future, so the response needs no lock.
 * Destroying a Transfer requests a stop, which wakes the thread, and then joins it.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <future>
#include <thread>

#include "engine/core/format.h"

namespace {

constexpr size_t MAX_BODY_BYTES = 32 << 20;
constexpr long MAX_REDIRECTS = 8;
constexpr int POLL_MILLISECONDS = 1000;
constexpr int FIRST_ERROR_STATUS = 400;

std::atomic<int> underWay = 0;

// Returning fewer bytes than were given makes curl end the transfer with a write error. A body
// that would pass 33,554,432 bytes therefore ends as a ConnectionError, with what arrived before
// still in it.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MAX_BODY_BYTES) return 0;
    body.append(bytes, count);
    return count;
}

// curl copies the text it is given, so the temporary string may go at once. No headers give a null
// list.
curl_slist* HeaderList(const HttpFields& headers) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return list;
}

// curl does not copy the body, so the request must outlive the transfer; the thread's lambda owns
// it for that long.
void Describe(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Signals act on the whole process, so curl must not use them for timeouts while it runs on
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a request waits for its name lookup to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    if (request.method == "GET") return;
    // The explicit size lets a body contain zero bytes; without it curl would measure up to the
    // first one.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    // POSTFIELDS has already made this a POST; another method, such as PUT, changes only the verb
    // and sends the body the same way.
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

// A transport failure outranks the status: a 200 whose body breaks off is a ConnectionError that
// still carries 200. A complete answer of 404 is a ProtocolError with the error "HTTP 404".
void Judge(CURL* easy, CURLcode code, HttpResponse& response) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (code != CURLE_OK) {
        response.result = HttpResult::ConnectionError;
        response.error = curl_easy_strerror(code);
    } else if (status >= FIRST_ERROR_STATUS) {
        response.result = HttpResult::ProtocolError;
        response.error = Format("HTTP {0}", status);
    } else {
        response.result = HttpResult::Success;
    }
}

CURLM* NewMulti() {
    // A static local is initialised once even when threads race for it, so curl's global setup is
    // done before the first handle is made.
    [[maybe_unused]] static const CURLcode LIBRARY_READY = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

class HttpCall::Transfer {
public:
    explicit Transfer(HttpRequest request) {
        if (request.url.empty()) {
            _promise.set_value({.result = HttpResult::ConnectionError, .error = "No address"});
            return;
        }
        // The handle must exist before the thread starts, as both the thread and the stop callback
        // use it.
        _multi.reset(NewMulti());
        ++underWay;
        _thread = std::jthread([this, request = std::move(request)](std::stop_token stop) {
            HttpResponse response = Perform(request, stop);
            // Lowered before the answer is set, so whoever sees a call done no longer finds it
            // counted.
            --underWay;
            _promise.set_value(std::move(response));
        });
    }

    const std::shared_future<HttpResponse>& Answer() const { return _answer; }

private:
    HttpResponse Perform(const HttpRequest& request, std::stop_token stop) {
        HttpResponse response;
        // Declared before the easy handle so that it is freed after it: curl reads the list during
        // the transfer without copying it.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(HeaderList(request.headers),
                                                                                  curl_slist_free_all);
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
        Describe(easy.get(), request);
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.body);

        curl_multi_add_handle(_multi.get(), easy.get());
        Judge(easy.get(), Pump(stop), response);
        curl_multi_remove_handle(_multi.get(), easy.get());
        return response;
    }

    // The callback runs on the thread that requests the stop, and curl_multi_wakeup may be called
    // from there. A wakeup that comes between the stop check and the poll is not lost: it makes
    // that next poll return at once.
    CURLcode Pump(std::stop_token stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(_multi.get(), &count) == CURLM_OK && count > 0) {
            curl_multi_poll(_multi.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        // No message means that the transfer did not run to its end, as after a stop, and Judge
        // reports that as a ConnectionError. The result is read here because removing the easy
        // handle invalidates the message.
        const CURLMsg* end = curl_multi_info_read(_multi.get(), &count);
        return end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    }

    std::promise<HttpResponse> _promise;
    std::shared_future<HttpResponse> _answer = _promise.get_future();
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, curl_multi_cleanup};
    // Last, so that it is stopped and joined before what it uses goes.
    std::jthread _thread;
};

HttpCall::HttpCall(HttpRequest request) : _transfer(std::make_unique<Transfer>(std::move(request))) {}
// Moving passes on the pointer only, so the Transfer keeps the address that its thread captured.
// Assigning over a call first abandons and joins the one it held.
HttpCall::HttpCall(HttpCall&&) noexcept = default;
HttpCall& HttpCall::operator=(HttpCall&&) noexcept = default;
HttpCall::~HttpCall() = default;

bool HttpCall::IsDone() const { return Wait(0); }

bool HttpCall::Wait(float seconds) const {
    return _transfer->Answer().wait_for(std::chrono::duration<float>(seconds)) == std::future_status::ready;
}

int HttpCall::UnderWay() { return underWay; }

// Asks IsDone first because get would block. The reference points into the future's shared state,
// so it must not be kept beyond the call.
const HttpResponse& HttpCall::Response() const {
    static const HttpResponse IN_PROGRESS;
    return IsDone() ? _transfer->Answer().get() : IN_PROGRESS;
}

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    return {"POST", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

// The fields "a" = "1 2" and "b" = "&" give "a=1%202&b=%26"; escaping both sides keeps a separator
// within a value from splitting it.
HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += EscapeUrl(name) + '=' + EscapeUrl(value);
    }
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Put(std::string url, std::string body) {
    return {"PUT", std::move(url), {{"Content-Type", "application/octet-stream"}}, std::move(body)};
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        // The byte must be unsigned for isalnum, and the range check keeps a locale from passing
        // bytes above ASCII as letters.
        const bool plain = (c < 0x80 && std::isalnum(c)) || std::string_view("-._~").find(c) != std::string_view::npos;
        escaped += plain ? std::string(1, c) : Format("%{0:X2}", c);
    }
    return escaped;
}
