#pragma once
// Where the persistent data folder and the resources shipped apart really live, chosen at build time:
// on the desktop the disk itself (Storage.desktop.cpp); in the browser an in-memory file system that
// is copied to IndexedDB after every change, and language packs fetched when first needed
// (Storage.web.cpp).
#include <functional>
#include <string>

namespace engine::storage {

/// A file below the persistent data folder was replaced or removed: make it last. In the browser the
/// changed files reach IndexedDB in one transaction, so a closed tab keeps the old file or the new one.
void Changed();
/// True when a resource folder is here (always on the desktop). Otherwise it is fetched in the
/// background and `ready` runs on the frame thread once it has arrived (not at all if it cannot be had).
bool EnsureFolder(const std::string& folder, std::function<void()> ready);

}  // namespace engine::storage
