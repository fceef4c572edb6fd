/*
 * Checks addresses and cache names, and starts HTTP fetches whose outcome sits in a shared state:
 * callers poll done(), then take a copy of the result under that state's mutex.
 */
#include "core/ads/Http.h"

#include <atomic>
#include <cctype>
#include <mutex>

#include "core/ads/HttpFetch.h"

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

// Dots and slashes fail too, so "a.png" is refused and a name cannot hold a path.
bool IsSafeCacheName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

namespace {
std::atomic<int> gStarted{0};
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, size_t maxBytes) {
    auto state = std::make_shared<State>();
    state->maxBytes = maxBytes;
    // A refused address still yields a request, already done and carrying its error; started()
    // does not count it.
    if (!IsWebAddress(url)) {
        state->result.error = "not a web address: " + url;
        state->done = true;
        return std::make_shared<HttpRequest>(state);
    }
    if (StartFetch(state, url)) ++gStarted;
    return std::make_shared<HttpRequest>(state);
}

bool HttpRequest::done() const { return state_->done.load(); }
int HttpRequest::started() { return gStarted.load(); }

HttpResult HttpRequest::result() const {
    // Until the fetch is done, callers get a default result.
    if (!done()) return {};
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->result;
}

}  // namespace ads
