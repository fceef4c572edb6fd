/*
 * Runs a GET on a detached thread and hands the outcome to the thread that polls for it. Get
 * checks the address, then starts a worker that calls Fetch, which collects the body through
 * Write. Both sides share one State: the worker stores the result before it sets done, so a caller
 * that sees done() true finds the result complete.
 */
#include "core/ads/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>

namespace ads {

bool IsWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t rest = 0;
    if (lower.rfind("https://", 0) == 0) rest = 8;
    else if (lower.rfind("http://", 0) == 0) rest = 7;
    else return false;
    // A host must follow; no spaces or control characters anywhere.
    if (url.size() <= rest || url[rest] == '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

// Dots and slashes are refused, so "../x" fails; an empty name would give the path of the folder
// itself.
bool IsSafeCacheName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

struct HttpRequest::State {
    mutable std::mutex mutex;
    std::atomic<bool> done{false};
    HttpResult result;
    size_t maxBytes = 0;
};

namespace {
std::once_flag gCurlInit;
std::atomic<int> gStarted{0};

struct Sink {
    std::string body;
    size_t maxBytes;
    bool tooBig = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // With maxBytes 100 and 90 bytes held, a chunk of 10 still fits and one of 11 stops the
    // transfer.
    if (sink->body.size() + n > sink->maxBytes) {
        sink->tooBig = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, n);
    return n;
}

HttpResult Fetch(const std::string& url, size_t maxBytes) {
    HttpResult r;
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "no HTTP client";
        return r;
    }
    Sink sink{{}, maxBytes};
    char message[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kHttpConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kHttpTimeoutSeconds);
    // Keeps libcurl from using signals, which do not suit a process with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more makes the transfer fail, so an error page is not taken for the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) {
        r.ok = true;
        r.body = std::move(sink.body);
    } else {
        // tooBig is tested first because libcurl sees only a failed write and would report that.
        r.error = sink.tooBig ? "the answer is too big" : (message[0] ? message : curl_easy_strerror(code));
    }
    return r;
}
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, size_t maxBytes) {
    auto state = std::make_shared<State>();
    state->maxBytes = maxBytes;
    if (!IsWebAddress(url)) {
        state->result.error = "not a web address: " + url;
        state->done = true;
        return std::make_shared<HttpRequest>(state);
    }
    std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    ++gStarted;
    // Detached: a screen that closes mid-download does not wait for it; the state outlives both.
    std::thread([state, url] {
        HttpResult r = Fetch(url, state->maxBytes);
        // Taken after Fetch, so result() does not wait for the network.
        std::lock_guard<std::mutex> lock(state->mutex);
        state->result = std::move(r);
        state->done = true;
    }).detach();
    return std::make_shared<HttpRequest>(state);
}

bool HttpRequest::done() const { return state_->done.load(); }
int HttpRequest::started() { return gStarted.load(); }

HttpResult HttpRequest::result() const {
    if (!done()) return {};
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->result;
}

}  // namespace ads
