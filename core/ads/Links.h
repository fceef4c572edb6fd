#pragma once
// Everything that leaves the game for the outside world goes through here: only web addresses, and
// only once a grown-up has passed the gate.
#include <functional>
#include <string>

namespace links {

/// Shows the gate; `onPassed` runs once after a right answer.
using Gate = std::function<void(std::function<void()> onPassed)>;
/// The parental gate installs itself here. Without a gate nothing opens.
void SetGate(Gate gate);

/// Hands an address to the system browser (the device's by default; tests record instead).
using Browser = std::function<void(const std::string& url)>;
void SetBrowser(Browser browser);

/// Puts opening `url` behind the gate. An address that is not http or https is logged and dropped,
/// and so is any address when no gate is installed; false then.
bool OpenBehindGate(const std::string& url);

}  // namespace links
