// moonpuffs: the game's entry point. Parses the command line, registers the game's scenes and runs.
#include <cstdio>

#include "engine/app/App.h"
#include "game/GameRegistry.h"

int main(int argc, char** argv) {
    auto parsed = engine::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "moonpuffs: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(engine::UsageText(), stdout);
        return 0;
    }
    game::RegisterScenes();
    engine::App app(parsed.options);
    std::string error;
    if (!app.Boot(error)) {
        std::fprintf(stderr, "moonpuffs: %s\n", error.c_str());
        // A bad script is a usage error like a bad option.
        return error.rfind("script line", 0) == 0 ? 2 : 1;
    }
    return app.Run();
}
