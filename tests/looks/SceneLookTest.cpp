// Every registered scene, and frames from the middle of played activities, look as their reference
// pictures do. The references are drawn by the plain reference path, never by the fast renderer under
// test; the fast path draws every frame of the play (so its changed-area redraw is exercised) and may
// differ from them only by smoothing and a pixel of rounding (PictureDiff.h).
// An activity of the table without a stored picture is compared with the reference path drawn in the
// same run. MOONPUFFS_WRITE_LOOKS=1 draws the pictures with the reference path and writes them instead.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "PictureDiff.h"
#include "core/activity/Activity.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Texture.h"
#include "game/GameRegistry.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace {

constexpr int kFramesAfterLoad = 30;

struct Look {
    std::string file;   ///< the reference picture's name in fixtures/looks
    std::string scene;
    int width = 1334, height = 750;
    bool autoplay = false;
    int frames = kFramesAfterLoad;  ///< frames after the scene has opened
    bool dailyGift = false;
};

// Test names and listings show the picture, not the bytes of the case (which hold addresses).
void PrintTo(const Look& look, std::ostream* os) { *os << look.file; }

std::string FileName(const std::string& s) {
    std::string file;
    for (char c : s) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return file;
}

std::vector<Look> SceneLooks() {
    game::RegisterScenes();
    std::vector<Look> looks;
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i) {
        const std::string name = SceneManager::NameOfBuildIndex(i);
        looks.push_back({FileName(name), name});
    }
    // The hub dimmed behind today's gift: a see-through curtain over the whole screen.
    looks.push_back({"Menu_gift", "Menu", 1334, 750, false, kFramesAfterLoad, true});
    looks.push_back({"Menu_gift_2to1", "Menu", 1600, 720, false, 120, true});
    return looks;
}

// What a child has made by then, on the screen shapes the game fits to.
std::vector<Look> PlayedLooks() {
    game::RegisterScenes();
    std::vector<Look> looks = {
        {"played/Memory_face_up", "Memory", 1334, 750, true, 415},
        {"played/Hairdressing_wig", "Hairdressing", 1334, 750, true, 475},
        {"played/Manicure_dirty", "Manicure", 1334, 750, true, 55},
        {"played/Manicure_clean", "Manicure", 1334, 750, true, 715},
        {"played/Manicure_painted", "Manicure", 1334, 750, true, 1195},
        {"played/Manicure_bracelets", "Manicure", 1334, 750, true, 1350},
        {"played/ManicureSloth_dirty", "ManicureSloth", 1334, 750, true, 55},
        {"played/ManicureSloth_painted", "ManicureSloth", 1334, 750, true, 1195},
        {"played/ManicureSloth_bracelets", "ManicureSloth", 1334, 750, true, 1350},
        {"played/Maze_2668x1500", "Maze", 2668, 1500, true, 300},
        {"played/Hairdressing_4to3", "Hairdressing", 1000, 750, true, 475},
    };
    for (const auto& a : activity::All())
        if (a.build && a.autoplay) looks.push_back({"played/" + FileName(a.scene) + "_2to1", a.scene, 1600, 720, true, 300});
    return looks;
}

std::string ReferencePath(const std::string& file) { return std::string(MOONPUFFS_TEST_FIXTURES) + "/looks/" + file + ".png"; }

std::shared_ptr<Texture> Draw(const Look& look, bool reference) {
    testing_support::HarnessOptions o;
    o.scene = look.scene;
    o.dailyGift = look.dailyGift;
    o.width = look.width;
    o.height = look.height;
    o.autoplay = look.autoplay;
    o.referenceRender = reference;
    o.drawEveryFrame = true;
    testing_support::GameHarness h(o);
    h.StepUntil([&] { return h.ActiveSceneName() == look.scene; }, 20);
    h.Step(look.frames);
    auto shot = Texture::Create(look.width, look.height);
    SDL_Rect all{0, 0, look.width, look.height};
    if (SDL_RenderReadPixels(h.app().renderer(), &all, SDL_PIXELFORMAT_RGBA32, shot->mutablePixels().data(), look.width * 4) != 0)
        return nullptr;
    return shot;
}

void ExpectLooksAsItsReference(const Look& look) {
    const std::string path = ReferencePath(look.file);
    if (const char* write = std::getenv("MOONPUFFS_WRITE_LOOKS"); write && *write == '1') {
        auto ref = Draw(look, true);
        ASSERT_TRUE(ref);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(ref->SavePNG(path)) << path;
        GTEST_SKIP() << "wrote " << path;
    }
    std::shared_ptr<Texture> ref;
    if (std::filesystem::exists(path)) {
        ref = Texture::LoadFile(path);
        ASSERT_TRUE(ref) << "unreadable reference picture " << path;
    } else {
        // An activity that brings no stored picture (a new game is one folder) is held to the
        // reference path drawn now, by the same measure; every other look must have its picture.
        ASSERT_TRUE(activity::Find(look.scene)) << "no reference picture " << path;
        ref = Draw(look, true);
        ASSERT_TRUE(ref);
    }
    ASSERT_EQ(ref->width(), look.width);
    ASSERT_EQ(ref->height(), look.height);
    auto shot = Draw(look, false);
    ASSERT_TRUE(shot);

    static_assert(sizeof(Color32) == 4);
    const picture_diff::View a{look.width, look.height, reinterpret_cast<const uint32_t*>(shot->pixels().data())};
    const picture_diff::View b{look.width, look.height, reinterpret_cast<const uint32_t*>(ref->pixels().data())};
    const picture_diff::Result diff = picture_diff::Compare(a, b);
    EXPECT_LE(diff.percent(), picture_diff::kLimitPercent) << look.file << ": " << diff.percent() << "% of cells differ";
    if (diff.percent() > picture_diff::kLimitPercent)
        shot->SavePNG(testing::TempDir() + "/look_" + std::filesystem::path(path).filename().string());
}

std::string TestName(const testing::TestParamInfo<Look>& info) { return FileName(info.param.file); }

class SceneLook : public testing::TestWithParam<Look> {};
class PlayedLook : public testing::TestWithParam<Look> {};

}  // namespace

TEST_P(SceneLook, MatchesItsReferencePicture) { ExpectLooksAsItsReference(GetParam()); }
TEST_P(PlayedLook, MatchesItsReferencePicture) { ExpectLooksAsItsReference(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLook, testing::ValuesIn(SceneLooks()), TestName);
INSTANTIATE_TEST_SUITE_P(Played, PlayedLook, testing::ValuesIn(PlayedLooks()), TestName);
