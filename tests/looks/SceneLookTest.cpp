// Every registered scene, booted headless with the fixed seed and clock and run for a fixed number of
// frames, looks as its reference picture does. Frame-cost work on the drawing code must not change
// what a child sees; a little rounding at edges is allowed.
// MOONPUFFS_WRITE_LOOKS=1 writes the pictures instead (only from a tree whose drawing is trusted).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/object/SceneManager.h"
#include "engine/render/Texture.h"
#include "game/GameRegistry.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace {

constexpr int kFramesAfterLoad = 30;

std::vector<std::string> SceneNames() {
    game::RegisterScenes();
    std::vector<std::string> names;
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) names.push_back(SceneManager::NameOfBuildIndex(i));
    return names;
}

std::string ReferencePath(const std::string& scene) {
    std::string file;
    for (char c : scene) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return std::string(MOONPUFFS_TEST_FIXTURES) + "/looks/" + file + ".png";
}

class SceneLook : public testing::TestWithParam<std::string> {};

// Renders `scene` and compares it with the reference picture named `file`.
void ExpectLooksAsBefore(const std::string& scene, const std::string& file, bool dailyGift) {
    testing_support::HarnessOptions o;
    o.scene = scene;
    o.dailyGift = dailyGift;
    testing_support::GameHarness h(o);
    h.StepUntil([&] { return h.ActiveSceneName() == scene; }, 20);
    h.Step(kFramesAfterLoad);

    const int w = 1334, hgt = 750;
    auto shot = Texture::Create(w, hgt);
    SDL_Rect all{0, 0, w, hgt};
    ASSERT_EQ(SDL_RenderReadPixels(h.app().renderer(), &all, SDL_PIXELFORMAT_RGBA32, shot->mutablePixels().data(), w * 4), 0);

    const std::string path = ReferencePath(file);
    if (const char* write = std::getenv("MOONPUFFS_WRITE_LOOKS"); write && *write == '1') {
        ASSERT_TRUE(shot->SavePNG(path)) << path;
        GTEST_SKIP() << "wrote " << path;
    }
    auto ref = Texture::LoadFile(path);
    ASSERT_TRUE(ref) << "no reference picture " << path;
    ASSERT_EQ(ref->width(), w);
    ASSERT_EQ(ref->height(), hgt);

    // Blending rounds a little differently from one blitter to the next (a step or two per channel);
    // anything more is a changed picture, allowed only on a few edge pixels.
    int changed = 0, worst = 0;
    for (size_t i = 0; i < shot->pixels().size(); ++i) {
        const Color32 a = shot->pixels()[i], b = ref->pixels()[i];
        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        changed += d > 6;
    }
    EXPECT_LE(changed, w * hgt / 1000) << scene << ": " << changed << " pixels differ by more than 6, worst " << worst;
    if (changed > w * hgt / 1000) shot->SavePNG(testing::TempDir() + "/look_" + std::filesystem::path(path).filename().string());
}

}  // namespace

TEST_P(SceneLook, MatchesItsReferencePicture) { ExpectLooksAsBefore(GetParam(), GetParam(), false); }

// The hub dimmed behind today's gift: a see-through curtain over the whole screen.
TEST(SceneLookCurtain, HubBehindTheDailyGiftMatchesItsReferencePicture) { ExpectLooksAsBefore("Menu", "Menu_gift", true); }

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLook, testing::ValuesIn(SceneNames()), [](const auto& info) {
    std::string n;
    for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});
