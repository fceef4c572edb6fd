// The wallet's star bursts are drawn over the screens they reward: read the frame's pixels where a
// burst was shown above a full-screen opaque canvas.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "core/main/Main.h"
#include "game/MainSetup.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "harness/GameHarness.h"
#include "rewards/jackpot/Wallet.h"

using namespace engine;

namespace {

const Color kBoard = Color::Hex(0x2a4a3b);  // dark green: nothing like a star

class BurstsOverUi : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        h = testing_support::BootEmptyScene();
        GameObject* c = GameObject::Create("Main Camera");
        c->tag = "MainCamera";
        c->transform().SetPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        if (!Main::Instance()) MainSetup::Create();
        h->Step();
        wallet = Wallet::instance.get();
    }
    void TearDown() override { h.reset(); }

    /// An opaque canvas over the whole screen at this sorting order.
    void Cover(int order) {
        Canvas* canvas = ui::CreateCanvas("Cover", order);
        Image* img = ui::CreateImage("CoverImage", &canvas->transform(), {1334, 750}, {}, "", kBoard);
        img->rectTransform()->Stretch();
    }

    /// Pixels in a box around a point (reference pixels, top-left origin) that are star-coloured:
    /// warm and bright, where the board is dark green.
    int StarPixels(Vec2 at, int half = 40) {
        int n = 0;
        std::vector<Color32> px(size_t(2 * half) * size_t(2 * half));
        SDL_Rect r{int(at.x) - half, int(at.y) - half, 2 * half, 2 * half};
        if (SDL_RenderReadPixels(h->app().renderer(), &r, SDL_PIXELFORMAT_RGBA32, px.data(), 2 * half * 4) != 0)
            return -1;
        for (const Color32& c : px) n += c.r > 160 && c.g > 120 && c.r > c.b + 60;
        return n;
    }

    std::unique_ptr<testing_support::GameHarness> h;
    Camera* cam = nullptr;
    Wallet* wallet = nullptr;
};

TEST_F(BurstsOverUi, ABurstShowsOverEveryScreenAndUnderTheCurtain) {
    ASSERT_NE(wallet, nullptr);
    struct Case {
        const char* name;
        int coverOrder;
        bool seen;
    };
    const Case cases[] = {
        {"a game's board", 0, true},
        {"the finish screen's dimmed layer", 70, true},
        {"the star counter panel", 80, true},
        {"the red flash", 200, true},
        {"the transition curtain", 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet->starsPS()->Clear();
        Cover(c.coverOrder);
        h->Step();
        // A screen point (bottom-left origin) away from the middle: the canvas alone has no star there.
        Vec2 shown{400, 750 - 300};
        EXPECT_EQ(StarPixels(shown), 0);
        wallet->StarsExplosionUI(90, Vec3{400, 300, 0});
        h->Step(4);
        int stars = StarPixels(shown);
        if (c.seen)
            EXPECT_GT(stars, 40);
        else
            EXPECT_EQ(stars, 0);
        // Far from the burst the canvas is untouched.
        EXPECT_EQ(StarPixels({1000, 600}), 0);
        Destroy(GameObject::Find("Cover"));
        h->Step();
    }
}

TEST_F(BurstsOverUi, BurstsStandWhereThePannedCameraShowsTheirWorldPoint) {
    ASSERT_NE(wallet, nullptr);
    Cover(0);
    cam->transform().SetPosition({6, -2, -10});
    h->Step();
    // World (7, -1.5) is one unit right and half a unit up of the camera: pixel (767, 325).
    wallet->StarsExplosion(90, {7, -1.5f, 0}, false);
    wallet->StarsExplosionBig(90, {4, -3, 0}, false);  // two units left, one down: (467, 475)
    h->Step(4);
    EXPECT_GT(StarPixels({767, 325}), 40);
    EXPECT_GT(StarPixels({467, 475}), 40);
    // Where the fixed reference view would have put the big burst, nothing.
    EXPECT_EQ(StarPixels({267, 675}, 30), 0);
}

}  // namespace
