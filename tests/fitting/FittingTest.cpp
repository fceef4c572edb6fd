// Screens fitted to their shape: the camera table, backgrounds that cover, the hub at 4:3, 16:9 and
// 2:1, grids sized from their width, and helpers that wait for what they need.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprites.h"
#include "engine/time/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "harness/GameHarness.h"
#include "shell/hub/MenuControler.h"
#include "shell/fitting/Backgrounds.h"
#include "shell/fitting/CameraFixer.h"
#include "shell/fitting/GridLayoutResize.h"
#include "shell/fitting/Helpers.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Builds rows whose sizes run 5, 4, 3 in the order given and whose camera x equals the ratio. A
// correct blend is then easy to read: since x is linear in the ratio, the blended x comes out as
// the aspect itself.
std::vector<CameraValues> Table(std::initializer_list<float> ratios) {
    std::vector<CameraValues> t;
    float size = 5.f;
    for (float r : ratios) {
        t.push_back({"row", r, {r, 0, -10}, size});
        size -= 1.f;
    }
    return t;
}

TEST(CameraFixer, BlendsTheTwoNearestRowsAndTakesTheNearestOutside) {
    struct Case {
        const char* what;
        std::vector<CameraValues> table;
        float aspect;
        int closest, second;
        float blend, size;
    };
    const auto three = Table({1.33f, 1.78f, 2.17f});
    // At 2.0 the nearest row is 2.17 (0.17 away) and the next is 1.78 (0.22 away). The blend is
    // the share of the second row, -0.17 / -0.39 = 0.4359, so the size is 3 + 0.4359 * (4 - 3) =
    // 3.4359. Outside the table the blend stays 0, so nothing is extrapolated. On row 1.78 the
    // second is 2.17, which is 0.39 away against 0.45 for 1.33.
    const Case cases[] = {
        {"between 1.78 and 2.17", three, 2.0f, 2, 1, (2.0f - 2.17f) / (1.78f - 2.17f), 3.f + 0.4359f},
        {"below the table", three, 1.2f, 0, 1, 0, 5.f},
        {"above the table", three, 2.5f, 2, 1, 0, 3.f},
        {"on a row", three, 1.78f, 1, 2, 0, 4.f},
        {"one row", Table({1.78f}), 1.33f, 0, -1, 0, 5.f},
        {"rows of one ratio", Table({1.78f, 1.78f}), 2.0f, 0, 1, 0, 5.f},
        {"no rows", {}, 1.78f, -1, -1, 0, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraFit fit = CameraFixer::Compute(c.table, c.aspect);
        EXPECT_EQ(fit.closest, c.closest);
        EXPECT_EQ(fit.secondClosest, c.second);
        EXPECT_NEAR(fit.blend, c.blend, 1e-3f);
        EXPECT_NEAR(fit.size, c.size, 1e-3f);
        // Two rows of one ratio would make the blend divide by 0; an infinite or undefined
        // position would reach the camera's transform.
        EXPECT_TRUE(std::isfinite(fit.position.x));
    }
}

TEST(CameraFixer, FitsTheCameraForTheScreenAndLogsTheRows) {
    auto h = testing_support::BootEmptyScene(1500, 750);
    engine::Log::ClearCaptured();
    auto* g = GameObject::Create("Main Camera");
    auto* cam = g->AddComponent<engine::Camera>();
    auto* fixer = g->AddComponent<CameraFixer>();
    // 1500 / 750 gives the aspect 2 of the first case above, so the same blend must now arrive in
    // the camera: size 3.4359 and x = 2, the aspect itself.
    fixer->cameraValues = Table({1.33f, 1.78f, 2.17f});
    fixer->Fix();
    for (const char* line : {"Aspect ratio: 2", "ClosestIndex: 2", "SecondClosestIndex: 1"})
        EXPECT_TRUE(engine::Log::Contains(line)) << line;
    EXPECT_TRUE(engine::Log::ContainsFragment("CameraSize: 3.4"));
    EXPECT_NEAR(cam->orthographicSize, 3.f + 0.4359f, 1e-3f);
    EXPECT_NEAR(g->transform().localPosition().x, 2.f, 1e-3f);
}

TEST(CameraFixer, EveryScreenGetsATableThatKeepsItsAuthoredCameraAt16By9) {
    struct Case { int w, h; bool ownCamera; float size; };
    // An authored camera keeps its 16:9 width: on 4:3 its size grows by (16/9) / (4/3) = 4/3, from
    // 5 to 6.667, and both views are 17.78 units wide. With no camera of its own a screen gets
    // size 5 at 4:3 and 3.75 at 2:1.
    const Case cases[] = {
        {1334, 750, true, 5.f}, {1000, 750, true, 5.f * 4.f / 3.f}, {1000, 750, false, 5.f}, {1500, 750, false, 3.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + (c.ownCamera ? " own camera" : " no camera"));
        auto h = testing_support::BootEmptyScene(c.w, c.h);
        fitting::Install();
        // The builder adds no CameraFixer, and in the cases without an own camera not even a
        // screen camera. Both must be present after the load, which is what the search below
        // checks.
        engine::SceneManager::Register("Screen", [own = c.ownCamera](engine::Scene) {
            // A texture camera first: it is never the one fitted.
            auto* tex = GameObject::Create("TextureCamera")->AddComponent<engine::Camera>();
            tex->targetTexture = std::make_shared<engine::RenderTexture>(64, 64);
            tex->orthographicSize = 1;
            if (!own) return;
            auto* g = GameObject::Create("Main Camera");
            g->transform().SetLocalPosition({1, 2, -10});
            g->AddComponent<engine::Camera>()->orthographicSize = 5;
        });
        engine::SceneManager::LoadSceneAsync("Screen");
        h->Step(2);
        engine::Camera* screen = nullptr;
        for (engine::Camera* cam : engine::Camera::allCameras())
            if (!cam->targetTexture) screen = cam;
        ASSERT_NE(screen, nullptr);
        EXPECT_NEAR(screen->orthographicSize, c.size, 1e-3f);
        ASSERT_NE(screen->gameObject().GetComponent<CameraFixer>(), nullptr);
        // Only the size may change with the shape of the screen; the authored position has to
        // survive the fit.
        if (c.ownCamera) EXPECT_EQ(screen->transform().localPosition(), (Vec3{1, 2, -10}));
        EXPECT_FLOAT_EQ(GameObject::Find("TextureCamera")->GetComponent<engine::Camera>()->orthographicSize, 1.f);
    }
}

// A screen built by a scene builder: the sprites wake before the camera that is fitted after them.
struct Backdrops {
    engine::Ref<engine::SpriteRenderer> cover, width;
};
// BuildBackdrops receives nothing but the scene, so it hands its sprites to the test through this
// global. Each load overwrites it with the sprites of the new scene.
Backdrops gBackdrops;

void BuildBackdrops(engine::Scene) {
    auto* a = GameObject::Create("Cover")->AddComponent<engine::SpriteRenderer>();
    // At 100 pixels per unit this sprite is 13.34 by 7.5 units and the one below 10 units wide;
    // the expected scales in the test are worked out from these sizes.
    a->sprite = engine::Sprites::Load("art/worlds/jungle.svg", 1334, 750);
    a->gameObject().AddComponent<Background>();
    auto* b = GameObject::Create("Width")->AddComponent<engine::SpriteRenderer>();
    b->sprite = engine::Sprites::Load("art/worlds/jungle.svg", 1000, 500);
    // Uneven on purpose: a fit that set all axes to one value, or only x, would break the 2 : 1 :
    // 3 proportion that is checked later.
    b->transform().SetLocalScale({2, 1, 3});
    b->gameObject().AddComponent<FitWidth>();
    gBackdrops = {engine::Ref<engine::SpriteRenderer>(a), engine::Ref<engine::SpriteRenderer>(b)};
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<CameraFixer>()->cameraValues = CameraFixer::DefaultTable();
}

TEST(Backgrounds, CoverTheFittedScreenAndSpanItsWidth) {
    struct Case {
        int w, h;
        float worldW;  // of the fitted camera
        float cover;   // the backdrop's scale: the side that must grow most
    };
    // The cover scale is the larger of world width / 13.34 and world height / 7.5. At 4:3 the view
    // is 13.333 by 10, giving 0.9995 and 1.333, so 1.333 is used. At 2:1 it is 15 by 7.5, giving
    // 1.124 and 1, so 1.124 is used. The smaller one would leave bare strips.
    const Case cases[] = {
        {1000, 750, 13.333f, 10.f / 7.5f},      // 4:3: the height wins, the sides are cropped
        {1334, 750, 13.34f, 1.f},
        {1500, 750, 15.f, 15.f / 13.34f},       // 2:1: the width wins, top and bottom are cropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto h = testing_support::BootEmptyScene(c.w, c.h);
        engine::SceneManager::Register("Backdrops", BuildBackdrops);
        engine::SceneManager::LoadSceneAsync("Backdrops");
        h->Step(3);
        ASSERT_TRUE(gBackdrops.cover && gBackdrops.width);
        EXPECT_NEAR(fitting::ScreenWorldSize().x, c.worldW, 0.01f);
        Vec3 s = gBackdrops.cover->transform().localScale();
        EXPECT_NEAR(s.x, c.cover, 1e-3f);
        EXPECT_NEAR(s.y, c.cover, 1e-3f);
        // Spans the fitted width exactly, keeping the authored 2 : 1 : 3.
        Vec3 w = gBackdrops.width->transform().localScale();
        // The sprite is 10 units wide, so its x scale times 10 is the width it spans. At 4:3 the
        // scale becomes 1.333, 0.667, 2.
        EXPECT_NEAR(w.x * 10.f, c.worldW, 0.01f);
        EXPECT_NEAR(w.y, w.x / 2, 1e-3f);
        EXPECT_NEAR(w.z, w.x * 1.5f, 1e-3f);
    }
}

TEST(Backgrounds, TheHubCoversEveryScreenShapeWithItsControlsOnScreen) {
    for (auto [w, hgt] : {std::pair{1000, 750}, {1334, 750}, {1500, 750}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        // The page is static and outlives each game. Every case ends on Hair, so without this
        // reset the next one would wait for a PageWild that is not the page shown.
        MenuControler::moonpuffWorld = MoonpuffWorld::Wild;  // the page each case starts on
        testing_support::HarnessOptions o;
        o.scene = "Menu";
        o.width = w;
        o.height = hgt;
        testing_support::GameHarness game(o);
        ASSERT_TRUE(game.StepUntil([] { return GameObject::Find("PageWild") != nullptr; }, 120));
        game.Step(40);
        engine::Rect page = engine::RectTransform::Of(*GameObject::Find("PageWild"))->ReferenceBounds();
        // The page may reach past the screen but not stop short of it; half a unit is allowed for
        // rounding.
        EXPECT_LE(page.x, 0.5f);
        EXPECT_LE(page.y, 0.5f);
        EXPECT_GE(page.x + page.w, float(w) - 0.5f);
        EXPECT_GE(page.y + page.h, float(hgt) - 0.5f);
        for (const char* name : {"Game_Tic-Tac-Toe", "ArrowRight", "Album", "SlothName"}) {
            auto at = engine::LocateOnScreen(name);
            ASSERT_TRUE(at.has_value()) << name;
            EXPECT_GT(at->x, 0.f) << name;
            EXPECT_LT(at->x, float(w)) << name;
            EXPECT_GT(at->y, 0.f) << name;
            EXPECT_LT(at->y, float(hgt)) << name;
        }
        EXPECT_TRUE(engine::Log::ContainsFragment("ClosestIndex: "));
        // Taps land where things are drawn: the arrow turns to the next page.
        ASSERT_TRUE(game.TapObject("ArrowRight"));
        ASSERT_TRUE(game.StepUntil([] { return MenuControler::moonpuffWorld == MoonpuffWorld::Hair; }, 120));
        const std::string shot = game.dataDir() + "/hub.png";
        ASSERT_TRUE(game.Screenshot(shot));
        SDL_Surface* s = IMG_Load(shot.c_str());
        ASSERT_NE(s, nullptr);
        // The picture must have the size of the window asked for, not one fixed size for all
        // shapes.
        EXPECT_EQ(s->w, w);
        EXPECT_EQ(s->h, hgt);
        SDL_FreeSurface(s);
    }
}

TEST(GridLayoutResize, CellsFollowTheWidthAndTheRectHoldsTheChildren) {
    struct Case {
        int cols, children;
        bool resize;
        engine::Vec2 cell;
        float height;  // of the rectangle afterwards
    };
    // A cell is width / columns minus the spacing: 600 / 3 - 10 = 190, or 600 / 1 - 10 = 590. Its
    // height follows from cellSize's ratio 100 / 50 = 2, giving 95 or 295. With resizing on, the
    // rectangle becomes (cell height + 20) * children / columns high: 115 * 4 / 3 = 153.3, or 315
    // * 4 = 1260. With it off, the authored 200 stays.
    const Case cases[] = {
        {3, 0, false, {190, 95}, 200},
        // Real division: four entries in three columns make a height of 4/3 rows.
        {3, 4, true, {190, 95}, (95 + 20) * 4 / 3.f},
        {1, 4, true, {590, 295}, (295 + 20) * 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " columns, " + std::to_string(c.children) + " children");
        auto h = testing_support::BootEmptyScene();
        auto* canvas = engine::ui::CreateCanvas("Canvas");
        auto* rect = engine::ui::CreateRect("Grid", &canvas->transform(), {600, 200});
        for (int i = 0; i < c.children; ++i) engine::ui::CreateRect("Entry", &rect->transform(), {10, 10});
        auto* grid = rect->gameObject().AddComponent<engine::GridLayoutGroup>();
        grid->spacing = {10, 20};
        engine::Log::ClearCaptured();
        // Set before it wakes, as a scene would.
        GameObject* g = &rect->gameObject();
        g->SetActive(false);
        auto* r = g->AddComponent<GridLayoutResize>();
        r->cols = c.cols;
        r->cellSize = {100, 50};
        r->resizeWidthChildren = c.resize;
        r->vertical = true;
        // The layout is done within this call: the results are read straight after it, with no
        // Step() in between.
        g->SetActive(true);
        EXPECT_TRUE(r->finished);
        EXPECT_FLOAT_EQ(r->ra, 2.f);
        EXPECT_NEAR(grid->cellSize.x, c.cell.x, 1e-3f);
        EXPECT_NEAR(grid->cellSize.y, c.cell.y, 1e-3f);
        EXPECT_NEAR(rect->sizeDelta().y, c.height, 1e-3f);
        EXPECT_TRUE(engine::Log::Contains("GridLayoutResize"));
    }
}

TEST(Parallax, StandsStillWhileStoppedAndResumesTogether) {
    auto h = testing_support::BootEmptyScene();
    auto* g = GameObject::Create("Clouds");
    g->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprites::Load("art/ui/cloud.svg", 200, 100);
    auto* p = g->AddComponent<Parallax>();
    p->speed = 1.f;
    h->Step(2);
    ASSERT_TRUE(p->ready());
    GameObject* copy = p->copy();
    ASSERT_NE(copy, nullptr);
    // The sprite is 200 pixels, or 2 units, wide, so the copy starts exactly one width to the left
    // and the two join without a gap.
    EXPECT_NEAR(g->transform().position().x - copy->transform().position().x, 2.f, 1e-3f);
    // The flag is static and stops every Parallax at once. It has to be true again before the test
    // ends, or clouds in later tests of the same process would stand still.
    Parallax::isMoving = false;
    const float a = g->transform().position().x, b = copy->transform().position().x;
    h->Step(30);
    EXPECT_FLOAT_EQ(g->transform().position().x, a);
    EXPECT_FLOAT_EQ(copy->transform().position().x, b);
    Parallax::isMoving = true;
    h->Step(30);
    EXPECT_GT(g->transform().position().x, a + 0.4f);
    EXPECT_NEAR(g->transform().position().x - a, copy->transform().position().x - b, 1e-3f);
    // Over whole laps the two pieces take turns in front and stay a sprite apart.
    h->Step(300);
    // The sign of the distance changes whenever the rear piece becomes the front one, hence the
    // absolute value. At the pace checked above, 300 frames carry the pieces over 4 units, two
    // sprite widths.
    EXPECT_NEAR(std::fabs(g->transform().position().x - copy->transform().position().x), 2.f, 0.05f);
}

TEST(Helpers, WaitWhatTheyNeedInsteadOfFailing) {
    auto h = testing_support::BootEmptyScene();
    // An empty looping flip-book waits a frame per round: the frames go on.
    auto* mask = GameObject::Create("Mask")->AddComponent<MaskAnimator>();
    mask->loop = true;
    h->Step();
    // With loop set and no frames to show, a routine that did not wait in each round would spin
    // inside one Step() and hang the test. The frame count and the single routine still running
    // show that it yields.
    mask->StartAnimation();
    // No camera and no drop-down on this screen: each stays where it is.
    auto* follow = GameObject::Create("Follow");
    // The three objects get different positions away from the origin, so a helper that fell back
    // to zero or to another's place would be noticed.
    follow->transform().SetPosition({1, 2, 3});
    follow->AddComponent<FollowMouse>();
    auto* bar = GameObject::Create("Bar");
    bar->transform().SetPosition({4, 5, 6});
    bar->AddComponent<Reposition>();
    auto* effects = GameObject::Create("Effects");
    effects->transform().SetPosition({7, 8, 9});
    effects->AddComponent<ScreenEffectsCamera>();
    const long before = engine::Time::frameCount();
    h->Step(10);
    EXPECT_EQ(engine::Time::frameCount(), before + 10);
    EXPECT_EQ(mask->runningRoutines(), 1);
    EXPECT_EQ(follow->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(bar->transform().position(), (Vec3{4, 5, 6}));
    EXPECT_EQ(effects->transform().position(), (Vec3{7, 8, 9}));
}

}  // namespace
