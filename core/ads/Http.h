#pragma once
// Web GET requests that never hold up a frame: each runs on a worker thread of its own and the
// frame thread polls it. Only http and https, a few redirects among those, bounded in time and size.
#include <memory>
#include <string>

namespace ads {

/// True for an address that may be fetched or opened: "http://" or "https://" (any case) and a host.
bool IsWebAddress(const std::string& url);
/// True for a name that stays inside the cache folder: letters, digits, "-" and "_" only.
bool IsSafeCacheName(const std::string& name);

struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;  ///< why it failed, for the log
};

class HttpRequest {
public:
    /// Starts a GET of `url` in the background. An address that is not http or https fails at once.
    static std::shared_ptr<HttpRequest> Get(const std::string& url, size_t maxBytes = 4u << 20);
    bool done() const;
    /// How many requests this run has sent out (a headless run of the game sends none).
    static int started();
    /// The result once done() (a copy; empty before).
    HttpResult result() const;

    struct State;
    explicit HttpRequest(std::shared_ptr<State> s) : state_(std::move(s)) {}

private:
    std::shared_ptr<State> state_;
};

/// Seconds a whole request may take, and to connect.
inline constexpr long kHttpTimeoutSeconds = 15;
inline constexpr long kHttpConnectSeconds = 5;

}  // namespace ads
