#include "engine/io/Paths.h"

#include <cstdlib>

#include "engine/io/Files.h"

namespace engine::paths {
namespace {
std::string gPersistent;

std::string DefaultPersistent() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return files::Join(x, "moonpuffs");
    if (const char* h = std::getenv("HOME"); h && *h) return files::Join(h, ".local/share/moonpuffs");
    return "moonpuffs-data";
}
std::string FromEnv(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return v;
    return fallback;
}
}  // namespace

const std::string& PersistentDataPath() {
    if (gPersistent.empty()) gPersistent = DefaultPersistent();
    return gPersistent;
}
void SetPersistentDataPath(const std::string& path) { gPersistent = path; }

const std::string& DataPath() {
    static const std::string p = FromEnv("MOONPUFFS_DATA", MOONPUFFS_DATA_DIR);
    return p;
}
const std::string& GeneratedPath() {
    static const std::string p = FromEnv("MOONPUFFS_GENERATED", MOONPUFFS_GENERATED_DIR);
    return p;
}

}  // namespace engine::paths
