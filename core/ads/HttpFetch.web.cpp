#include "core/ads/HttpFetch.h"

namespace ads {

// The browser build shows no cross-promotion, so it has no feeds to fetch: a request fails at once.
bool StartFetch(std::shared_ptr<HttpRequest::State> state, const std::string&) {
    std::lock_guard<std::mutex> lock(state->mutex);
    state->result.error = "the browser build fetches no feeds";
    state->done = true;
    return false;
}

}  // namespace ads
