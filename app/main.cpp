// moonpuffs: the game's entry point. Parses the command line, registers the game's scenes and runs.
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/activity/Activity.h"
#include "core/profile/ManagerUser.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/SceneManager.h"
#include "game/Drivers.h"
#include "game/GameRegistry.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are large blocks freed at every scene change. Mapped on their own (glibc would raise the
    // threshold after the first free and put them in the heap), they go back to the system when freed
    // instead of leaving the heap full of holes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    auto parsed = engine::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "moonpuffs: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::UsageText(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("moonpuffs %s\n", MOONPUFFS_VERSION);
        return 0;
    }
    if (parsed.options.dumpProfile) {
        // What the next start would load, read without changing a byte on the disk; log lines go to
        // standard error, JSON to stdout.
        const auto& o = parsed.options;
        engine::files::SetReadOnly(true);
        if (!o.dataDir.empty()) engine::paths::SetPersistentDataPath(o.dataDir);
        if (o.lang) engine::Device::SetLanguageOverride(o.lang);
        if (o.now) engine::Device::SetClockOverride(o.now);
        std::string error;
        auto json = ManagerUser::DumpJson(&error);
        if (!json) {
            std::fprintf(stderr, "moonpuffs: %s\n", error.c_str());
            return 1;
        }
        std::fputs(json->c_str(), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    game::RegisterScenes();
    if (parsed.options.listScenes) {
        for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
            std::printf("%s\n", engine::SceneManager::NameOfBuildIndex(i).c_str());
        return 0;
    }
    // What the render checks play: every activity of the table that plays itself, in hub order.
    if (parsed.options.listActivities) {
        for (const auto& a : activity::All())
            if (a.build && a.autoplay) std::printf("%s\n", a.scene.c_str());
        return 0;
    }
    if (std::string why = game::DriverProblem(parsed.options); !why.empty()) {
        std::fprintf(stderr, "moonpuffs: %s\n", why.c_str());
        return 2;
    }
    engine::App app(parsed.options);
    std::string error;
    if (!app.Boot(error)) {
        std::fprintf(stderr, "moonpuffs: %s\n", error.c_str());
        // A bad script or scene is a usage error like a bad option.
        return app.usageError() ? 2 : 1;
    }
    game::InstallDrivers(app);
    return app.Run();
}
