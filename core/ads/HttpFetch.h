#pragma once
// How a request's answer is fetched, chosen at build time: curl on a worker thread on the desktop.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "core/ads/Http.h"

namespace ads {

struct HttpRequest::State {
    mutable std::mutex mutex;
    std::atomic<bool> done{false};
    HttpResult result;
    size_t maxBytes = 0;
};

/// Starts fetching `url` (already checked to be a web address) into `state`; false when nothing was sent
/// (the state is then done, with the reason as its error).
bool StartFetch(std::shared_ptr<HttpRequest::State> state, const std::string& url);

}  // namespace ads
