#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"

namespace engine::paths {
namespace {
std::string gPersistent;

std::string DefaultPersistent() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return files::Join(x, "moonpuffs");
    if (const char* h = std::getenv("HOME"); h && *h) return files::Join(h, ".local/share/moonpuffs");
    return "moonpuffs-data";
}
// An installed game keeps its data beside its own bin/ folder, in share/moonpuffs/.
std::string Installed(const char* folder) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto dir = exe.parent_path().parent_path() / "share" / "moonpuffs" / folder;
    return std::filesystem::is_directory(dir, ec) ? dir.string() : std::string();
}
std::string FromEnv(const char* var, const char* folder, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return v;
    // An installed executable reads its installed data; one in the build tree has none beside it.
    std::string installed = Installed(folder);
    return installed.empty() ? fallback : installed;
}
}  // namespace

const std::string& PersistentDataPath() {
    if (gPersistent.empty()) gPersistent = DefaultPersistent();
    return gPersistent;
}
void SetPersistentDataPath(const std::string& path) { gPersistent = path; }

namespace {
std::string gData;
}  // namespace

const std::string& DataPath() {
    if (gData.empty()) gData = FromEnv("MOONPUFFS_DATA", "data", MOONPUFFS_DATA_DIR);
    return gData;
}
void SetDataPath(const std::string& path) { gData = path; }
const std::string& GeneratedPath() {
    static const std::string p = FromEnv("MOONPUFFS_GENERATED", "generated", MOONPUFFS_GENERATED_DIR);
    return p;
}

}  // namespace engine::paths
