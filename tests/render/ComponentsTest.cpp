// The renderer's components in the real frame loop: sorting, cameras, masks, render to texture,
// particle spaces. Each test builds a tiny scene and reads the pixels the frame left on screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace {

const Color32 kSky(0x20, 0x30, 0x40, 255);
const Color32 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255), kYellow(255, 255, 0, 255);

// A booted engine with an empty scene; the test builds its objects after boot. The main camera looks
// at the origin from z = -10 at 100 pixels per unit, so world (0, 0) is pixel (667, 375).
class RenderScene : public ::testing::Test {
protected:
    void SetUp() override {
        h = testing_support::BootEmptyScene();
        GameObject* c = GameObject::Create("Main Camera");
        c->tag = "MainCamera";
        c->transform().SetPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->backgroundColor = kSky.ToColor();
    }
    void TearDown() override { h.reset(); }

    // A solid 1 x 1 unit square (100 px at 100 px per unit).
    SpriteRenderer* Square(const std::string& name, Vec3 at, Color32 c, int order = 0, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(Texture::Create(100, 100, c));
        r->sortingOrder = order;
        r->sortingLayer = layer;
        return r;
    }
    Color32 At(int x, int y) {
        Color32 c;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(h->app().renderer(), &r, SDL_PIXELFORMAT_RGBA32, &c, 4);
        return c;
    }
    // Pixel of a world point through the main camera (reference pixels, top-left origin).
    Color32 AtWorld(float x, float y) { return At(int(667 + x * 100), int(375 - y * 100)); }

    std::unique_ptr<testing_support::GameHarness> h;
    Camera* cam = nullptr;
};

}  // namespace

TEST_F(RenderScene, SortingLayerThenOrderThenDepthThenCreationDecideWhatIsOnTop) {
    Square("Red", {0, 0, 0}, kRed, 5);
    Square("Blue", {0.5f, 0, 0}, kBlue, 1);         // lower order: under Red though created later
    Square("Green", {-0.5f, 0, 0}, kGreen, 5);      // same order as Red, created later: over it
    Square("Yellow", {0, -0.5f, 0}, kYellow, -100, /*layer*/ 1);  // a later layer beats any order
    Square("Near", {0, 2, 0}, kRed, 0);
    Square("Far", {0.5f, 2, 5}, kBlue, 0);          // same layer and order, farther: drawn first
    auto* screen = GameObject::Create("Overlay")->AddComponent<ColorRect>();
    screen->rect = Rect(760, 365, 20, 20);          // over Blue's right part, in reference pixels
    screen->color = kGreen.ToColor();
    screen->sortingOrder = -1000;                   // screen space is always over the world
    Square("Hidden", {-3, 0, 0}, kYellow)->SetEnabled(false);
    h->Step();

    EXPECT_EQ(AtWorld(0.25f, 0.25f), kRed);
    EXPECT_EQ(AtWorld(0.75f, 0.25f), kBlue);
    EXPECT_EQ(AtWorld(-0.25f, 0.25f), kGreen);
    EXPECT_EQ(AtWorld(0.25f, -0.25f), kYellow);
    EXPECT_EQ(AtWorld(0.25f, 2), kRed);
    EXPECT_EQ(At(770, 375), kGreen);
    EXPECT_EQ(AtWorld(-3, 0), kSky);
    EXPECT_EQ(AtWorld(5, 3), kSky);  // the camera's background

    // Sprites are found on screen by name, at their centre through the main camera.
    auto blue = LocateOnScreen("Blue");
    ASSERT_TRUE(blue);
    EXPECT_NEAR(blue->x, 717, 0.5f);
    EXPECT_NEAR(blue->y, 375, 0.5f);
    EXPECT_FALSE(LocateOnScreen("Hidden"));
    cam->transform().SetPosition({1, 0, -10});
    h->Step();
    EXPECT_NEAR(LocateOnScreen("Blue")->x, 617, 0.5f);
}

TEST_F(RenderScene, CameraConvertsScreenAndWorldThroughItsTransformAndTarget) {
    cam->transform().SetPosition({2, 1, -10});
    cam->orthographicSize = 2.5f;  // 150 px per unit on the 750 px screen
    struct Case { Vec3 screen, world; };
    const Case cases[] = {
        {{667, 375, 10}, {2, 1, 0}},
        {{0, 0, 10}, {2 - 667.f / 150, 1 - 2.5f, 0}},
        {{817, 525, 4}, {3, 2, -6}},
        {{1334, 750, 0}, {2 + 667.f / 150, 3.5f, -10}},
    };
    for (const Case& c : cases) {
        Vec3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
    Vec3 v = cam->ScreenToViewportPoint({667, 375, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6f);
    EXPECT_NEAR(cam->ViewportToWorldPoint({1, 1, 10}).y, 3.5f, 1e-5f);

    // The pointer, converted, is where a sprite placed there is drawn (bottom-left screen origin
    // against top-left reference pixels).
    h->app().PointerMove({900, 200});
    h->Step();
    Vec3 p = cam->ScreenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 10});
    Square("UnderPointer", p, kRed)->transform().SetLocalScale({0.1f, 0.1f, 1});
    h->Step();
    EXPECT_EQ(At(900, 200), kRed);

    // A render texture is the camera's screen.
    cam->targetTexture = std::make_shared<RenderTexture>(200, 100);
    EXPECT_EQ(cam->pixelWidth(), 200);
    EXPECT_NEAR(cam->WorldToScreenPoint({2, 1, 0}).x, 100, 1e-4f);
    cam->targetTexture.reset();

    // The main camera: the enabled one tagged "MainCamera", else the first enabled one.
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderScene, MasksShowRenderersOnlyInsideOrOutsideThroughComponents) {
    auto* picture = Square("Picture", {0, 0, 0}, kRed, 5);
    picture->transform().SetLocalScale({2, 1, 1});  // x from -1 to 1
    GameObject* m = GameObject::Create("Mask");
    m->transform().SetPosition({-0.5f, 0, 0});      // covers x from -1 to 0
    auto* mask = m->AddComponent<SpriteMask>();
    mask->sprite = Sprite::Create(Texture::Create(100, 100, Color32(255, 255, 255, 255)));

    struct Case {
        const char* name;
        MaskInteraction how;
        bool maskOn, outOfRange;
        bool left, right;  // red seen at x = -0.5 / x = +0.5
    };
    const Case cases[] = {
        {"inside", MaskInteraction::VisibleInsideMask, true, false, true, false},
        {"outside", MaskInteraction::VisibleOutsideMask, true, false, false, true},
        {"unmasked", MaskInteraction::None, true, false, true, true},
        {"inside, mask off", MaskInteraction::VisibleInsideMask, false, false, false, false},
        {"outside, mask off", MaskInteraction::VisibleOutsideMask, false, false, true, true},
        {"inside, out of the mask's range", MaskInteraction::VisibleInsideMask, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture->maskInteraction = c.how;
        mask->SetEnabled(c.maskOn);
        mask->isCustomRangeActive = c.outOfRange;
        mask->backSortingOrder = 5;  // affects orders 6..10 only
        mask->frontSortingOrder = 10;
        h->Step();
        EXPECT_EQ(AtWorld(-0.5f, 0) == kRed, c.left);
        EXPECT_EQ(AtWorld(0.5f, 0) == kRed, c.right);
        EXPECT_EQ(AtWorld(-0.5f, 0) == kSky || AtWorld(-0.5f, 0) == kRed, true);  // a mask itself is never drawn
    }
}

TEST_F(RenderScene, CameraRenderToTextureMatchesTheScreenAndEveryOtherBackend) {
    // A texture target has no CPU surface to rasterise into: the screen too draws through SDL here.
    RenderContext::Primary()->SetSoftwareSurface(nullptr);
    Square("A", {-1, 0.5f, 0}, kRed, 1)->transform().SetLocalRotation(30);
    Square("B", {0.5f, -0.3f, 0}, Color32(40, 200, 90, 160), 2);
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-3, -2, 0}, {0, -1, 0}, {3, -2.5f, 0}});
    line->startWidth = 0.3f;
    line->SetColors(Color::Hex(0xf4da40), Color::Hex(0x407ec9));
    GameObject* c2 = GameObject::Create("TextureCamera");
    c2->transform().SetPosition({0, 0, -10});
    auto* texCam = c2->AddComponent<Camera>();
    texCam->backgroundColor = kSky.ToColor();
    texCam->targetTexture = std::make_shared<RenderTexture>(1334, 750);
    h->Step();

    SDL_Renderer* r = h->app().renderer();
    std::vector<Color32> screen(1334 * 750);
    ASSERT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, screen.data(), 1334 * 4), 0);
    auto tex = texCam->targetTexture->ToTexture();
    ASSERT_TRUE(tex);
    auto differs = [](const std::vector<Color32>& a, const std::vector<Color32>& b, int tolerance) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += std::abs(a[i].r - b[i].r) > tolerance || std::abs(a[i].g - b[i].g) > tolerance ||
                 std::abs(a[i].b - b[i].b) > tolerance;
        return n;
    };
    EXPECT_EQ(differs(screen, tex->pixels(), 1), 0);
    EXPECT_EQ(screen[375 * 1334 + 567 - 0], kRed);  // A's centre, so the picture is not empty

    // The texture survives PNG and back pixel for pixel.
    auto back = Texture::Decode(tex->EncodeToPNG());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), tex->pixels());

    // Render() draws now, outside the frame and with the camera switched off (as a photo is taken).
    texCam->SetEnabled(false);
    Square("Late", {4, 2, 0}, kBlue, 9);
    texCam->Render();
    ASSERT_TRUE(texCam->targetTexture->ReadPixels(*tex));
    EXPECT_EQ(tex->GetPixel(1067, 175), kBlue);
    Destroy(GameObject::Find("Late"));
    h->Step();

    // The same frame on every other renderer SDL can open here: the window's software renderer always,
    // the GPU ones when a display driver is asked for (SDL_VIDEODRIVER=x11 under xvfb-run, say).
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool display = asked && (std::string(asked) == "x11" || std::string(asked) == "wayland");
    if (!display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("compare", 0, 0, 1334, 750, SDL_WINDOW_HIDDEN);
    int compared = 0;
    std::string names;
    for (int i = 0; window && i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo driver;
        if (SDL_GetRenderDriverInfo(i, &driver) != 0) continue;
        if (!display && std::string(driver.name) != "software") continue;
        SDL_Renderer* other = SDL_CreateRenderer(window, i, 0);
        if (!other) continue;
        SDL_RendererInfo info;
        SDL_GetRendererInfo(other, &info);
        SCOPED_TRACE(info.name);
        SDL_RenderSetLogicalSize(other, 1334, 750);
        std::vector<Color32> px(1334 * 750);
        {
            RenderContext ctx(other);
            RenderFrame(ctx);
            ASSERT_EQ(SDL_RenderReadPixels(other, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), 1334 * 4), 0);
        }
        // GPUs filter and round a little differently; the picture must still be the same.
        EXPECT_LT(differs(screen, px, 24), 1334 * 750 / 100);
        SDL_DestroyRenderer(other);
        ++compared;
        names += std::string(names.empty() ? "" : " ") + info.name;
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    RecordProperty("renderers", names);
    if (compared == 0) GTEST_SKIP() << "no other renderer can be opened here";
}

TEST_F(RenderScene, ParticlesLiveInLocalWorldOrCustomSpace) {
    GameObject* frame = GameObject::Create("Frame");
    struct Case { ParticleSpace space; Vec2 expected; };
    // Emitted at (1, 0) with no speed; then the emitter moves to (3, 0) and the custom frame to (0, 2).
    const Case cases[] = {{ParticleSpace::World, {1, 0}}, {ParticleSpace::Local, {3, 0}}, {ParticleSpace::Custom, {1, 2}}};
    for (const Case& c : cases) {
        frame->transform().SetPosition({0, 0, 0});
        GameObject* g = GameObject::Create("Emitter");
        g->transform().SetPosition({1, 0, 0});
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->settings().playOnAwake = false;
        ps->settings().startSpeed = 0;
        ps->settings().shape = ParticleShape::Point;
        ps->settings().simulationSpace = c.space;
        ps->customSimulationSpace = &frame->transform();
        ps->Emit(1);
        g->transform().SetPosition({3, 0, 0});
        frame->transform().SetPosition({0, 2, 0});
        h->Step();
        ASSERT_EQ(ps->particleCount(), 1);
        Vec2 w = ps->SimulationToWorld().Apply(ps->simulation().particles()[0].position);
        EXPECT_NEAR(w.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(w.y, c.expected.y, 1e-4f);
        Destroy(g);
    }

    // A long step (a warm start, a hitch) spreads its particles as frame-by-frame play would.
    GameObject* warm = GameObject::Create("Warm");
    auto* w = warm->AddComponent<ParticleSystem>();
    w->settings().playOnAwake = false;
    w->settings().shape = ParticleShape::Cone;
    w->settings().coneAngle = 0;
    w->settings().radius = 0;
    w->settings().startSpeed = 1;
    w->settings().startLifetime = 5;
    w->settings().rateOverTime = 30;
    w->Play();
    w->Simulate(1.f);
    float highest = 0;
    for (const Particle& p : w->simulation().particles()) highest = std::max(highest, p.position.y);
    EXPECT_NEAR(w->particleCount(), 30, 1);
    EXPECT_NEAR(highest, 1.f, 0.05f);

    // Play and Stop reach the systems below; the frame loop steps them in scaled time.
    GameObject* parent = GameObject::Create("Parent");
    auto* top = parent->AddComponent<ParticleSystem>();
    GameObject* kid = GameObject::Create("Kid", &parent->transform());
    auto* below = kid->AddComponent<ParticleSystem>();
    for (auto* ps : {top, below}) {
        ps->settings().playOnAwake = false;
        ps->settings().rateOverTime = 10;
        ps->settings().startLifetime = 5;
    }
    top->Play();
    EXPECT_TRUE(below->isPlaying());
    h->StepSeconds(1);
    EXPECT_NEAR(below->particleCount(), 10, 1);
    top->Stop(true, /*clear*/ true);
    EXPECT_FALSE(below->isPlaying());
    EXPECT_EQ(below->particleCount(), 0);
}

TEST_F(RenderScene, MaskedPictureDrawnAgainWhenWhatItShowsChangesAndNotStaleUnderAMover) {
    // A masked picture is kept between frames: a sprite passing over it, a new tint and a moved mask
    // must each show as the reference drawing would.
    auto* picture = Square("Picture", {0, 0, 0}, Color32(255, 255, 255, 255), 5);
    picture->color = Color::Hex(0xff0000);
    picture->transform().SetLocalScale({2, 1, 1});
    picture->maskInteraction = MaskInteraction::VisibleInsideMask;
    GameObject* m = GameObject::Create("Mask");
    m->transform().SetPosition({-0.5f, 0, 0});
    m->AddComponent<SpriteMask>()->sprite = Sprite::Create(Texture::Create(100, 100, Color32(255, 255, 255, 255)));
    auto* mover = Square("Mover", {-3, 0, 0}, kBlue, 9);
    mover->transform().SetLocalScale({0.2f, 0.2f, 1});
    for (int i = 0; i < 30; ++i) {
        mover->transform().SetPosition({-3 + 0.2f * float(i), 0.3f, 0});
        h->Step();
    }
    EXPECT_EQ(AtWorld(-0.5f, 0.3f), kRed);  // where the mover passed
    EXPECT_EQ(AtWorld(0.5f, 0), kSky);
    picture->color = Color::Hex(0x00ff00);
    h->Step();
    EXPECT_EQ(AtWorld(-0.5f, 0), kGreen);
    m->transform().SetPosition({0.5f, 0, 0});
    h->Step();
    EXPECT_EQ(AtWorld(-0.5f, 0), kSky);
    EXPECT_EQ(AtWorld(0.5f, 0), kGreen);
}
