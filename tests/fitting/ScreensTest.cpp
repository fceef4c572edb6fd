// Every activity a child opens from the hub fills the screen of each shape with its art: nothing of
// the bare clear colour shows along the screen's edges.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/activity/Activity.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/GameRegistry.h"
#include "harness/GameHarness.h"

namespace {

// A colour no art of the game uses, so that any of it on screen is bare screen.
const engine::Color kBare = engine::Color::Hex(0xff00ff);

/// Points along the four edges, one pixel in, where the screenshot shows the bare colour.
std::vector<std::pair<int, int>> BareEdgePoints(SDL_Surface* shot) {
    std::vector<std::pair<int, int>> bare;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return {{-1, -1}};
    auto isBare = [s](int x, int y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return p[0] == 255 && p[1] == 0 && p[2] == 255;
    };
    auto check = [&](int x, int y) {
        if (isBare(x, y)) bare.emplace_back(x, y);
    };
    for (int x = 1; x < s->w - 1; x += 8) {
        check(x, 1);
        check(x, s->h - 2);
    }
    for (int y = 1; y < s->h - 1; y += 8) {
        check(1, y);
        check(s->w - 2, y);
    }
    SDL_FreeSurface(s);
    return bare;
}

}  // namespace

TEST(Screens, EveryActivityCoversTheScreenOfEachShape) {
    game::RegisterScenes();
    std::vector<std::string> scenes;
    for (const activity::Definition& d : activity::All())
        if (d.world != MoonpuffWorld::None && d.build) scenes.push_back(d.scene);
    ASSERT_FALSE(scenes.empty());

    const engine::Color clear = engine::RenderSettings::clearColor;
    engine::RenderSettings::clearColor = kBare;
    for (auto [w, h] : {std::pair{1000, 750}, {1334, 750}, {1500, 750}}) {
        for (const std::string& scene : scenes) {
            SCOPED_TRACE(scene + " at " + std::to_string(w) + "x" + std::to_string(h));
            testing_support::HarnessOptions o;
            o.scene = scene;
            o.width = w;
            o.height = h;
            testing_support::GameHarness game(o);
            ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == scene; }, 300));
            game.Step(30);  // past the opening, once every backdrop has been fitted
            for (engine::Camera* cam : engine::Camera::allCameras())
                if (!cam->targetTexture) cam->backgroundColor = kBare;
            game.Step();
            const std::string path = game.dataDir() + "/screen.png";
            ASSERT_TRUE(game.Screenshot(path));
            SDL_Surface* shot = IMG_Load(path.c_str());
            ASSERT_NE(shot, nullptr);
            const auto bare = BareEdgePoints(shot);
            SDL_FreeSurface(shot);
            EXPECT_TRUE(bare.empty()) << bare.size() << " bare edge points, the first at (" << bare.front().first
                                      << ", " << bare.front().second << ")";
        }
    }
    engine::RenderSettings::clearColor = clear;
}
