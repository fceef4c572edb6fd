/*
 * Performs GET requests through libcurl, which is opened at run time, with one detached thread per
 * request. StartFetch takes the shared function table from Client, Fetch runs the blocking
 * transfer while Write gathers the body in a Sink, and the thread then moves the HttpResult into
 * the request's state. The done flag is set after the result, so a poller that sees it finds the
 * answer complete.
 */
#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
#include <thread>
#include <type_traits>

#include "core/ads/HttpFetch.h"

namespace ads {

namespace {
// The HTTP client is loaded the first time something is fetched: linked, it and what it brings (TLS,
// Kerberos, LDAP...) would cost every run about 5 MB of memory for feeds that are off in this build.
struct Curl {
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    CURLcode (*global_init)(long) = nullptr;
    // True once all the pointers above are resolved; until then none of them may be called.
    bool ok = false;
};

const Curl& Client() {
    // A local static is initialised once even if two threads arrive together, so global_init runs
    // a single time. A failed load is remembered too and not retried. The library is never closed,
    // which keeps the pointers valid for detached threads.
    static const Curl curl = [] {
        Curl c;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return c;
        auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            return fn != nullptr;
        };
        c.ok = get(c.easy_init, "curl_easy_init") && get(c.easy_setopt, "curl_easy_setopt") &&
               get(c.easy_perform, "curl_easy_perform") && get(c.easy_getinfo, "curl_easy_getinfo") &&
               get(c.easy_cleanup, "curl_easy_cleanup") && get(c.easy_strerror, "curl_easy_strerror") &&
               get(c.global_init, "curl_global_init");
        if (c.ok) c.global_init(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return curl;
}

struct Sink {
    std::string body;
    size_t maxBytes;
    bool tooBig = false;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    if (sink->body.size() + n > sink->maxBytes) {
        // libcurl treats a returned count other than n as a write error; the flag lets Fetch name
        // the real cause. With maxBytes 10 and 8 bytes held, a chunk of 2 fits and a chunk of 3
        // aborts.
        sink->tooBig = true;
        return 0;  // aborts the transfer
    }
    sink->body.append(data, n);
    return n;
}

HttpResult Fetch(const Curl& c, const std::string& url, size_t maxBytes) {
    HttpResult r;
    CURL* curl = c.easy_init();
    if (!curl) {
        r.error = "no HTTP client";
        return r;
    }
    Sink sink{{}, maxBytes};
    char message[CURL_ERROR_SIZE] = {0};
    c.easy_setopt(curl, CURLOPT_URL, url.c_str());
    c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    c.easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kHttpConnectSeconds);
    c.easy_setopt(curl, CURLOPT_TIMEOUT, kHttpTimeoutSeconds);
    // Without this libcurl may use signals for its timeouts, which does not suit transfers on
    // several threads.
    c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    c.easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    c.easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    CURLcode code = c.easy_perform(curl);
    c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    c.easy_cleanup(curl);
    if (code == CURLE_OK) {
        r.ok = true;
        r.body = std::move(sink.body);
    } else {
        r.error = sink.tooBig ? "the answer is too big" : (message[0] ? message : c.easy_strerror(code));
    }
    return r;
}
}  // namespace

bool StartFetch(std::shared_ptr<HttpRequest::State> state, const std::string& url) {
    const Curl& curl = Client();
    if (!curl.ok) {
        state->result.error = "no HTTP client (libcurl.so.4 could not be loaded)";
        state->done = true;
        return false;
    }
    // Detached: a screen that closes mid-download does not wait for it; the state outlives both.
    std::thread([state, url, &curl] {
        HttpResult r = Fetch(curl, url, state->maxBytes);
        // Locked only after the transfer, so a reader of the state never waits for the network.
        std::lock_guard<std::mutex> lock(state->mutex);
        state->result = std::move(r);
        state->done = true;
    }).detach();
    return true;
}

}  // namespace ads
