/*
 * Checks an address, then passes a callback that opens it to the installed gate; the callback ends
 * in the installed browser or, without one, in the device's. SetGate must come before the first
 * OpenBehindGate, which otherwise refuses.
 */
#include "core/ads/Links.h"

#include "core/ads/Http.h"
#include "engine/device/Device.h"
#include "engine/io/Log.h"

namespace links {
namespace {
Gate gGate;
Browser gBrowser;

// A refused address came from outside: shown short and on one line.
std::string Printable(const std::string& url) {
    std::string out;
    for (unsigned char c : url.substr(0, 200)) out += (c < 0x20 || c == 0x7f) ? '?' : char(c);
    return out;
}

void Browse(const std::string& url) {
    if (gBrowser) gBrowser(url);
    else if (!engine::Device::OpenURL(url)) engine::Log::Info("Could not open " + url);
}
}  // namespace

void SetGate(Gate gate) { gGate = std::move(gate); }
void SetBrowser(Browser browser) { gBrowser = std::move(browser); }

bool OpenBehindGate(const std::string& url) {
    if (!ads::IsWebAddress(url)) {
        engine::Log::Warning("Not a web address, not opened: " + Printable(url));
        return false;
    }
    if (!gGate) {
        engine::Log::Warning("No parental gate, not opened: " + Printable(url));
        return false;
    }
    // True means the gate was asked, not that a page opened. The callback holds its own copy of
    // url, as it may run after this returns.
    gGate([url] { Browse(url); });
    return true;
}

}  // namespace links
