#include <curl/curl.h>

#include <mutex>
#include <thread>

#include "core/ads/HttpFetch.h"

namespace ads {

namespace {
std::once_flag gCurlInit;

struct Sink {
    std::string body;
    size_t maxBytes;
    bool tooBig = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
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
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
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
        r.error = sink.tooBig ? "the answer is too big" : (message[0] ? message : curl_easy_strerror(code));
    }
    return r;
}
}  // namespace

bool StartFetch(std::shared_ptr<HttpRequest::State> state, const std::string& url) {
    std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Detached: a screen that closes mid-download does not wait for it; the state outlives both.
    std::thread([state, url] {
        HttpResult r = Fetch(url, state->maxBytes);
        std::lock_guard<std::mutex> lock(state->mutex);
        state->result = std::move(r);
        state->done = true;
    }).detach();
    return true;
}

}  // namespace ads
