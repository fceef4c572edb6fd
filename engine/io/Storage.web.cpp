#include "engine/io/Storage.h"

#include <emscripten.h>

#include <map>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"

// The page's script (tools/web/pre.js) mounts IndexedDB below the persistent data folder before the
// game starts, writes it back on Module.moonpuffsPersist(), and fetches packs with
// Module.moonpuffsFetchPack(name, folder, id).
namespace {
std::map<std::string, std::vector<std::function<void()>>> gWaiting;  // folder -> who waits for it
std::map<int, std::string> gFetching;                                 // request id -> folder
int gNextId = 1;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void moonpuffs_pack_arrived(int id, int ok) {
    auto it = gFetching.find(id);
    if (it == gFetching.end()) return;
    const std::string folder = it->second;
    gFetching.erase(it);
    auto waiting = std::move(gWaiting[folder]);
    gWaiting.erase(folder);
    if (!ok) {
        engine::Log::Error("Resource pack could not be fetched: " + folder);
        return;
    }
    for (auto& ready : waiting)
        if (ready) ready();
}

namespace engine::storage {

void Changed() {
    EM_ASM({ if (Module.moonpuffsPersist) Module.moonpuffsPersist(); });
}

bool EnsureFolder(const std::string& folder, std::function<void()> ready) {
    if (!resources::IsSafeName(folder)) return false;
    if (files::IsDirectory(files::Join(paths::DataPath(), folder)) ||
        files::IsDirectory(files::Join(paths::GeneratedPath(), folder)))
        return true;
    const bool started = gWaiting.count(folder) > 0;
    gWaiting[folder].push_back(std::move(ready));
    if (started) return false;
    // "Narrations/ru" is packs/Narrations-ru.pack: with its slashes turned into dashes, a safe name
    // (no "." or ".." parts) stays a plain file name inside packs/.
    std::string pack = folder;
    for (char& c : pack)
        if (c == '/') c = '-';
    const int id = gNextId++;
    gFetching[id] = folder;
    const std::string target = files::Join(paths::GeneratedPath(), folder);
    EM_ASM({ Module.moonpuffsFetchPack(UTF8ToString($0), UTF8ToString($1), $2); }, pack.c_str(), target.c_str(), id);
    return false;
}

}  // namespace engine::storage
