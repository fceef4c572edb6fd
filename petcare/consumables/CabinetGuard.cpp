/*
 * Holds one program-wide flag that Open sets and Closed clears, logging refused calls.
 */
#include "petcare/consumables/CabinetGuard.h"

#include "core/main/Services.h"
#include "engine/io/Log.h"

namespace Cabinet {
namespace {
bool open = false;
}

bool CabinetGuard::Open(const std::string& scene) {
    if (open) {
        engine::Log::Info("Cabinet already open: " + scene + " ignored");
        return false;
    }
    // Set before loading starts, so a press during the load is refused.
    open = true;
    services::LoadAdditiveMerge(scene);
    return true;
}

void CabinetGuard::Closed() { open = false; }

bool CabinetGuard::IsOpen() { return open; }

}  // namespace Cabinet
