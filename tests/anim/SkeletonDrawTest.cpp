// Skeletons on screen: the shipped figures load and play every animation, a figure draws where its
// object stands and can be found there by name, and missing part art draws the visible placeholder.
#include <SDL.h>

#include <filesystem>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/io/Paths.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Masking.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/ui/UI.h"
#include "shell/gallery/AnimGallery.h"

using namespace engine;
using animtest::Fixture;

namespace {

// A small software target, as the headless screen is.
struct Target {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Target(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
    }
    ~Target() {
        Texture::ForgetRenderer(renderer);
        ForgetMaskScratch(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    uint32_t Pixel(int x, int y) const { return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x]; }
    int Painted() const {
        int n = 0;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) n += Pixel(x, y) != 0;
        return n;
    }
};

std::vector<std::string> ShippedFigures() {
    std::vector<std::string> out;
    namespace fs = std::filesystem;
    // The data tree links each folder's art in: follow the links.
    for (const auto& e : fs::recursive_directory_iterator(fs::path(paths::DataPath()) / "art",
                                                          fs::directory_options::follow_directory_symlink))
        if (e.path().filename() == "skeleton.json")
            out.push_back(e.path().lexically_relative(paths::DataPath()).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(ShippedFigures, EachLoadsAndPlaysEachOfItsAnimations) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    auto figures = ShippedFigures();
    for (const char* pet : {"art/pets/sloth/skeleton.json", "art/pets/cat/skeleton.json", "art/pets/unicorn/skeleton.json"})
        EXPECT_NE(std::find(figures.begin(), figures.end(), pet), figures.end()) << pet;
    Target target(300, 300);
    // Figures drawn at a third of their size, feet near the bottom of the target.
    Painter painter{target.renderer, Affine{1, 0, 0, -1, 150, 290}};
    for (const auto& path : figures) {
        SkeletonPlayer player;
        player.Load(path, "", true);
        ASSERT_TRUE(player.valid()) << path;
        ASSERT_FALSE(player.skeleton().data().animations.empty()) << path;
        for (const auto& [name, anim] : player.skeleton().data().animations) {
            ASSERT_TRUE(player.state().SetAnimation(0, name, true)) << path << " " << name;
            for (int frame = 0; frame < 4; ++frame) player.Step(anim.duration / 3);
            for (const auto& b : player.skeleton().bones())
                ASSERT_TRUE(std::isfinite(b.world.tx) && std::isfinite(b.world.ty)) << path << " " << name;
        }
        DrawSkeleton(painter, player.skeleton(), Affine::TRS({0, 0}, 0, {0.33f, 0.33f}), Color::White(), player.images());
    }
    EXPECT_GT(target.Painted(), 1000);
    for (const auto& line : Log::Captured()) ADD_FAILURE() << line.text;  // no missing art, no bad figure
}

TEST(SkeletonDrawing, MissingPartArtDrawsThePlaceholderAndLogsOnce) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    Sprites::Clear();
    auto data = SkeletonData::LoadFile(Fixture("walker.json"));
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    SkeletonImages images;
    Target target(300, 400);
    Painter painter{target.renderer, Affine{1, 0, 0, -1, 150, 390}};
    DrawSkeleton(painter, skeleton, Affine{}, Color::White(), images);
    DrawSkeleton(painter, skeleton, Affine{}, Color::White(), images);
    EXPECT_EQ(Log::Count("Art file not found: art/test/no_such_arm.svg"), 1);
    const Slot* arm = skeleton.FindSlot("arm");
    int index = int(arm->attachment - data->attachments.data());
    EXPECT_TRUE(images.Get(index, *arm->attachment, 1.f).placeholder);
    // The arm: pivot at its left edge, 20 px out along the arm bone (50, 100 turned 90 degrees), so it
    // runs upwards from (50, 120) in figure space, i.e. pixel (200, 270) and above.
    EXPECT_NE(target.Pixel(200, 255), 0u);
    EXPECT_EQ(target.Pixel(290, 20), 0u);
}

class FigureOnScreen : public animtest::EngineTest {};

TEST_F(FigureOnScreen, DrawsWhereItsObjectStandsAndIsFoundByName) {
    auto* go = GameObject::Create("Sloth");
    go->transform().SetLocalPosition({-3, -3, 0});
    go->transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* pet = go->AddComponent<SkeletonAnimation>("art/pets/sloth/skeleton.json", "idle");
    h->Step(3);
    EXPECT_EQ(pet->animationName(), "idle");
    EXPECT_GT(pet->state().GetCurrent(0)->TrackTime(), 0.f);
    auto at = LocateOnScreen("Sloth");
    ASSERT_TRUE(at);
    // Feet at world (-3, -3): reference pixel (367, 675); the figure is 260 px tall at half size.
    EXPECT_NEAR(at->x, 367, 2);
    EXPECT_NEAR(at->y, 675 - 130, 2);

    std::string shot = h->dataDir() + "/sloth.png";
    ASSERT_TRUE(h->Screenshot(shot));
    auto tex = Texture::LoadFile(shot);
    ASSERT_TRUE(tex);
    float sx = tex->width() / 1334.f, sy = tex->height() / 750.f;
    Color32 body = tex->GetPixel(int(367 * sx), int((675 - 100) * sy));
    Color32 far = tex->GetPixel(int(1200 * sx), int(100 * sy));
    EXPECT_NE(body, far);  // something other than the background where the sloth stands
}

TEST_F(FigureOnScreen, CameraPhotographsAFigureIntoATexture) {
    // The pet pictures are taken this way: a camera over the pet renders into a texture.
    auto* pet = GameObject::Create("Pet");
    pet->transform().SetPosition({20, -2.6f, 0});  // far off the main screen
    pet->AddComponent<SkeletonAnimation>("art/pets/cat/skeleton.json", "idle");
    auto* camObj = GameObject::Create("PhotoCamera");
    camObj->transform().SetPosition({20, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 3;
    cam->backgroundColor = Color(0, 0, 0, 0);
    cam->targetTexture = std::make_shared<RenderTexture>(256, 256);
    h->Step(2);
    cam->Render();
    auto photo = cam->targetTexture->ToTexture();
    ASSERT_TRUE(photo);
    EXPECT_GT(photo->GetPixel(128, 150).a, 200);  // the cat's body in the middle
    EXPECT_EQ(photo->GetPixel(4, 4).a, 0);        // clear around it
}

TEST_F(FigureOnScreen, GallerySectionShowsThreeAnimatedFigures) {
    auto* root = GameObject::Create("Section");
    gallery::BuildAnimSection(&root->transform());
    h->StepSeconds(1.5f);
    for (const char* name : {"GallerySloth", "GalleryCat", "GalleryUnicorn"}) EXPECT_TRUE(LocateOnScreen(name)) << name;
    EXPECT_EQ(GameObject::Find("GallerySloth")->GetComponent<SkeletonAnimation>()->animationName(), "idle");
    auto* cat = GameObject::Find("GalleryCat")->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(cat->animationName(), "ok");  // happy (1.2 s) has handed over to the queued ok
    auto* bounce = GameObject::Find("GalleryUnicornBounce")->GetComponent<Animator>();
    EXPECT_TRUE(bounce->IsInState("Bounce"));
    EXPECT_GT(GameObject::Find("GalleryUnicornBounce")->transform().localPosition().y, 0.f);
    if (const char* shot = std::getenv("ANIM_GALLERY_SHOT")) h->Screenshot(shot);
    EXPECT_TRUE(Log::Captured().empty()) << Log::Captured().front().text;
}

TEST_F(FigureOnScreen, UiFigureFitsItsRectangleAndAPictureReplacesIt) {
    Canvas* canvas = ui::CreateCanvas("Canvas");
    RectTransform* box = ui::CreateRect("HubSloth", &canvas->transform(), {210, 400}, {205 - 667.f, 375 - 300.f});
    auto* g = box->gameObject().AddComponent<SkeletonGraphic>("art/pets/sloth/skeleton.json", "idle");
    // Narrower than the figure's 420 x 520: the width decides, half size, feet on the bottom edge.
    Affine m = g->SkeletonToLocal();
    Vec2 feet = m.Apply({0, 0}), head = m.Apply({0, 520});
    EXPECT_NEAR(feet.x, 0, 1e-3f);
    EXPECT_NEAR(feet.y, -200, 1e-3f);
    EXPECT_NEAR(head.y - feet.y, 260, 1e-3f);
    h->Step(2);
    EXPECT_EQ(g->animationName(), "idle");
    auto drawn = LocateOnScreen("HubSloth");
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(drawn->x, 205, 1);
    EXPECT_NEAR(drawn->y, 300, 1);

    // A 100 x 50 picture, red on top: fitted into 210 x 400 with its aspect kept, centred.
    auto pic = std::make_shared<Texture>(100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) pic->SetPixel(x, y, y < 25 ? Color32(255, 0, 0) : Color32(0, 0, 255));
    pic->Apply();
    g->overrideTexture = pic;
    Rect r = g->PictureRect();
    EXPECT_NEAR(r.w, 210, 1e-3f);
    EXPECT_NEAR(r.h, 105, 1e-3f);
    EXPECT_NEAR(r.y, -52.5f, 1e-3f);

    h->Step(1);
    std::string shot = h->dataDir() + "/hub.png";
    ASSERT_TRUE(h->Screenshot(shot));
    auto tex = Texture::LoadFile(shot);
    ASSERT_TRUE(tex);
    float sx = tex->width() / 1334.f, sy = tex->height() / 750.f;
    auto at = [&](float x, float y) { return tex->GetPixel(int(x * sx), int(y * sy)); };
    EXPECT_EQ(at(205, 300 - 40), Color32(255, 0, 0));  // the picture's top half on top, not flipped
    EXPECT_EQ(at(205, 300 + 40), Color32(0, 0, 255));
    EXPECT_EQ(at(205, 120), at(1300, 20));             // and no figure above it
}

// A figure's parts made ahead, one a call, are the ones its draw uses: the draw looks the same as one
// that makes them itself, and a figure once drawn has nothing left to make.
TEST(SkeletonDrawing, PartsMadeAheadAreTheOnesTheDrawUses) {
    Log::SetEcho(false);
    const Affine toWorld = Affine::TRS({0, 0}, 0, {0.4f, 0.4f});
    Target ahead(300, 300), plain(300, 300);
    Painter aheadPainter{ahead.renderer, Affine{1, 0, 0, -1, 150, 290}};
    Painter plainPainter{plain.renderer, Affine{1, 0, 0, -1, 150, 290}};
    SkeletonPlayer prepared, drawn;
    for (SkeletonPlayer* p : {&prepared, &drawn}) {
        p->Load("art/pets/sloth/skeleton.json", "idle", true);
        ASSERT_TRUE(p->valid());
        p->Step(0.3f);
    }
    int made = 0;
    while (made < 500 && PrepareNextPart(aheadPainter, prepared.skeleton(), toWorld, prepared.images())) ++made;
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 500);
    EXPECT_FALSE(PrepareNextPart(aheadPainter, prepared.skeleton(), toWorld, prepared.images()));
    DrawSkeleton(aheadPainter, prepared.skeleton(), toWorld, Color::White(), prepared.images());
    DrawSkeleton(plainPainter, drawn.skeleton(), toWorld, Color::White(), drawn.images());
    EXPECT_FALSE(PrepareNextPart(plainPainter, drawn.skeleton(), toWorld, drawn.images()));
    EXPECT_GT(ahead.Painted(), 1000);
    int differing = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) differing += ahead.Pixel(x, y) != plain.Pixel(x, y);
    EXPECT_EQ(differing, 0);
}
