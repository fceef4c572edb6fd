// The gallery builds, logs nothing but its deliberate missing-art line, and shows the checker for it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/GameHarness.h"

using namespace engine;

TEST(Gallery, EverySectionBuildsAndMissingArtShowsTheChecker) {
    testing_support::HarnessOptions o;
    o.scene = "Gallery";
    testing_support::GameHarness h(o);
    ASSERT_TRUE(h.StepUntil([&] { return h.ActiveSceneName() == "Gallery"; }, 10));
    h.Step(3);

    int errors = 0;
    for (auto& l : Log::Captured()) errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Log::Count("Art file not found: art/gallery/no_such_picture.svg"), 1);

    auto at = LocateOnScreen("MissingArt");
    ASSERT_TRUE(at);
    Color32 c;
    SDL_Rect r{int(at->x) + 4, int(at->y) + 4, 1, 1};
    SDL_RenderReadPixels(h.app().renderer(), &r, SDL_PIXELFORMAT_RGBA32, &c, 4);
    EXPECT_TRUE(c == Color32(255, 0, 255, 255) || c == Color32(255, 255, 255, 255));

    // The render-texture section shows what its camera drew, live and through PNG.
    for (const char* name : {"TextureShown", "TextureThroughPng"}) {
        GameObject* g = GameObject::Find(name);
        ASSERT_TRUE(g) << name;
        auto* sr = g->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(sr && sr->sprite) << name;
        EXPECT_EQ(sr->sprite->texture->width(), 192);
    }
}
