// Textures, PNG, SVG rasterising, sprites and the placeholder for bad art.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Log.h"
#include "engine/render/Sprites.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

std::string TempDir(const char* name) {
    auto p = std::filesystem::temp_directory_path() / (std::string("mp_render_") + name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p.string();
}

// A software renderer the size of the texture it shows 1:1, read back pixel by pixel.
struct Screen {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Screen(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Screen() {
        Texture::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Show(Texture& t) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, t.Upload(renderer), nullptr, nullptr);
    }
    Color32 At(int x, int y) const { return static_cast<const Color32*>(surface->pixels)[size_t(y) * (surface->pitch / 4) + x]; }
};

constexpr Color32 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255);

constexpr const char* kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16" viewBox="0 0 32 16">)"
    R"(<rect x="0" y="0" width="16" height="16" fill="#ff0000"/></svg>)";

}  // namespace

TEST(Texture, PngRoundTripKeepsEveryPixelIncludingAlpha) {
    auto t = Texture::Create(3, 2);
    t->SetPixel(0, 0, {255, 0, 0, 255});
    t->SetPixel(2, 1, {10, 20, 30, 40});
    t->SetPixel(1, 0, {0, 0, 0, 0});
    auto png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = Texture::Decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->pixels(), t->pixels());

    std::string dir = TempDir("png");
    std::string path = files::Join(dir, "Cat.png");
    ASSERT_TRUE(t->SavePNG(path));
    auto loaded = Texture::LoadFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->pixels(), t->pixels());
    std::filesystem::remove_all(dir);
}

TEST(Texture, GarbageIsNotAnImageAndLeavesTheTextureAlone) {
    auto t = Texture::Create(2, 2, {1, 2, 3, 4});
    std::vector<uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Texture::Decode(junk));
    EXPECT_FALSE(t->LoadImage(junk));
    EXPECT_FALSE(Texture::Decode(std::vector<uint8_t>{}));
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->GetPixel(1, 1), Color32(1, 2, 3, 4));
}

TEST(Texture, OutOfRangeAccessClampsReadsAndDropsWrites) {
    auto t = Texture::Create(2, 2, {9, 9, 9, 9});
    t->SetPixel(1, 1, {1, 1, 1, 1});
    t->SetPixel(5, -1, {7, 7, 7, 7});
    EXPECT_EQ(t->GetPixel(10, 10), Color32(1, 1, 1, 1));
    EXPECT_EQ(t->GetPixel(-3, 0), Color32(9, 9, 9, 9));
    for (auto& p : t->pixels()) EXPECT_NE(p, Color32(7, 7, 7, 7));
}

TEST(Svg, RasterisesAtTheRequestedSizeKeepingTheAspectRatio) {
    // Width only: height follows the 2:1 art.
    auto r = svg::RasterizeMemory(kRedSquare, 64, 0);
    ASSERT_TRUE(r.texture) << r.error;
    EXPECT_EQ(r.texture->width(), 64);
    EXPECT_EQ(r.texture->height(), 32);
    EXPECT_EQ(r.texture->GetPixel(10, 10), Color32(255, 0, 0, 255));  // the red left half
    EXPECT_EQ(r.texture->GetPixel(50, 10).a, 0);                        // transparent right half
    // Own size.
    auto own = svg::RasterizeMemory(kRedSquare, 0, 0);
    ASSERT_TRUE(own.texture);
    EXPECT_EQ(own.texture->width(), 32);
    EXPECT_EQ(own.texture->height(), 16);
}

TEST(Svg, BrokenTextAndAbsurdSizesFailWithAReason) {
    EXPECT_FALSE(svg::RasterizeMemory("<svg><rect", 16, 16).texture);
    EXPECT_FALSE(svg::RasterizeMemory("not xml at all", 16, 16).texture);
    auto huge = svg::RasterizeMemory(kRedSquare, 100000, 100000);
    EXPECT_FALSE(huge.texture);
    EXPECT_FALSE(huge.error.empty());
}

TEST(Sprites, MissingAndBrokenArtLogOneLineEachAndDrawTheChecker) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    Sprites::Clear();
    std::string dir = TempDir("art");
    files::WriteAtomic(files::Join(dir, "broken.svg"), std::string("<svg xmlns='http://www.w3.org/2000/svg'><g"));
    files::WriteAtomic(files::Join(dir, "good.svg"), std::string(kRedSquare));
    engine::paths::SetDataPath(dir);  // whatever an earlier test in this process read
    struct Restore {
        ~Restore() { engine::paths::SetDataPath(""); }
    } restore;

    for (int i = 0; i < 3; ++i) {
        auto broken = Sprites::Load("broken.svg", 40, 40);
        ASSERT_TRUE(broken);
        EXPECT_TRUE(broken->placeholder);
        EXPECT_EQ(broken->texture->width(), 40);
        auto missing = Sprites::Load("nowhere/missing.svg", 20 + i, 0);  // a different size still logs once
        ASSERT_TRUE(missing);
        EXPECT_TRUE(missing->placeholder);
    }
    EXPECT_EQ(Log::Count("Art file not found: nowhere/missing.svg"), 1);
    EXPECT_TRUE(Log::ContainsFragment("Art file could not be read: broken.svg"));
    int errors = 0;
    for (auto& l : Log::Captured()) errors += l.level == LogLevel::Error;
    EXPECT_EQ(errors, 2);

    // The checker is visibly magenta and white.
    auto p = Sprites::Load("broken.svg", 40, 40);
    std::set<uint32_t> colours;
    for (auto c : p->texture->pixels()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    EXPECT_EQ(colours, (std::set<uint32_t>{0xff00ff, 0xffffff}));

    // Good art is cached per size.
    auto a = Sprites::Load("good.svg", 64, 32);
    auto b = Sprites::Load("good.svg", 64, 32);
    auto c = Sprites::Load("good.svg", 32, 16);
    EXPECT_FALSE(a->placeholder);
    EXPECT_EQ(a, b);
    EXPECT_NE(a->texture, c->texture);
    EXPECT_FLOAT_EQ(a->size().x, 0.64f);
    // Names that leave the data folder are refused, not read.
    auto escape = Sprites::Load("../etc/passwd", 8, 8);
    EXPECT_TRUE(escape->placeholder);
    std::filesystem::remove_all(dir);
}

TEST(Sprite, GetSubtextureCopiesTheTruncatedRect) {
    auto t = Texture::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t->SetPixel(x, y, Color32(uint8_t(x), uint8_t(y), 0, 255));
    auto s = Sprite::Create(t, Rect(2.7f, 3.2f, 3.9f, 2.5f), {0.5f, 0.5f});
    auto sub = s->GetSubtexture();
    ASSERT_EQ(sub->width(), 3);
    ASSERT_EQ(sub->height(), 2);
    EXPECT_EQ(sub->GetPixel(0, 0), Color32(2, 3, 0, 255));
    EXPECT_EQ(sub->GetPixel(2, 1), Color32(4, 4, 0, 255));
    EXPECT_EQ(s->GetPixel(1, 1), Color32(3, 4, 0, 255));
}

TEST(Texture, AFreedCopyIsMadeAgainForReadsAndKeptFromThen) {
    int made = 0;
    auto t = Texture::Deferred(4, 2, [&made] {
        ++made;
        std::vector<Color32> px(8, kRed);
        px[5] = kBlue;  // (1, 1)
        return px;
    });
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->height(), 2);
    EXPECT_FALSE(t->holdsPixels());
    EXPECT_EQ(made, 0);  // nothing is made before it is needed
    {
        Screen screen(4, 2);
        screen.Show(*t);
        screen.Show(*t);
        EXPECT_EQ(made, 1);
        EXPECT_FALSE(t->holdsPixels());  // only drawn: the uploaded copy is all there is
        EXPECT_EQ(screen.At(1, 1), kBlue);
        EXPECT_EQ(screen.At(3, 0), kRed);
        // A read makes the pixels again and keeps them for the next reads.
        EXPECT_EQ(t->GetPixel(1, 1), kBlue);
        EXPECT_EQ(t->GetPixels(0, 1, 2, 1), (std::vector<Color32>{kRed, kBlue}));
        EXPECT_EQ(made, 2);
        EXPECT_TRUE(t->holdsPixels());
    }
    Screen other(4, 2);  // the first renderer is gone: the kept copy is uploaded again
    other.Show(*t);
    EXPECT_EQ(other.At(1, 1), kBlue);
    EXPECT_EQ(made, 2);
}

TEST(Texture, PixelsWrittenAfterUploadAreTheOnesDrawn) {
    const auto redSource = [] { return std::vector<Color32>(4, kRed); };
    // Each way of writing, on a texture that holds its pixels and on one whose copy was freed.
    const std::vector<std::pair<const char*, std::function<void(Texture&)>>> writes = {
        {"SetPixel", [](Texture& t) { t.SetPixel(0, 0, kGreen); }},
        {"SetPixels", [](Texture& t) { t.SetPixels(0, 0, 1, 1, {kGreen}); }},
        {"mutablePixels", [](Texture& t) { t.mutablePixels()[0] = kGreen; }},
    };
    for (const auto& [how, write] : writes)
        for (bool freed : {false, true}) {
            SCOPED_TRACE(std::string(how) + (freed ? " after the copy was freed" : ""));
            auto t = freed ? Texture::Deferred(2, 2, redSource) : Texture::Create(2, 2, kRed);
            {
                Screen screen(2, 2);
                screen.Show(*t);
                EXPECT_EQ(t->holdsPixels(), !freed);
                write(*t);
                t->Apply();
                screen.Show(*t);
                EXPECT_EQ(screen.At(0, 0), kGreen);
                EXPECT_EQ(screen.At(1, 1), kRed);  // the rest as it was
            }
            // The written pixels are the texture's own now: a new renderer gets them, not the source's.
            Screen other(2, 2);
            other.Show(*t);
            EXPECT_EQ(other.At(0, 0), kGreen);
            EXPECT_EQ(t->GetPixel(0, 0), kGreen);
        }
}

TEST(Svg, FileArtIsSizedAtOnceMadeWhenUsedAndForgottenWhenNothingHoldsIt) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    const std::string dir = TempDir("lazy");
    const std::string path = files::Join(dir, "red.svg");
    ASSERT_TRUE(files::WriteAtomic(path, std::string(kRedSquare)));

    auto r = svg::RasterizeFile(path, 64, 0);
    ASSERT_TRUE(r.texture) << r.error;
    EXPECT_EQ(r.texture->width(), 64);
    EXPECT_EQ(r.texture->height(), 32);
    EXPECT_FALSE(r.texture->holdsPixels());
    EXPECT_EQ(r.texture->GetPixel(10, 10), kRed);
    EXPECT_EQ(r.texture->GetPixel(50, 10).a, 0);
    // Shared while held; freed with its last holder (a scene change drops the sprites).
    EXPECT_EQ(svg::RasterizeFile(path, 64, 0).texture, r.texture);
    std::weak_ptr<Texture> held = r.texture;
    r.texture.reset();
    EXPECT_TRUE(held.expired());

    // A file that goes away before its art is drawn reads as transparent and says which file it was.
    auto gone = svg::RasterizeFile(path, 16, 16);
    ASSERT_TRUE(gone.texture);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(gone.texture->GetPixel(2, 2), Color32(0, 0, 0, 0));
    EXPECT_TRUE(Log::ContainsFragment("Art file could not be rasterised: " + path));
    // Missing files and absurd sizes still fail at once.
    EXPECT_EQ(svg::RasterizeFile(path, 20, 20).error, "file not found");
}

TEST(Texture, OpaqueBoxesHoldOnlyOpaquePixelsAndReachTheEdgesTheyCan) {
    // A card with cut corners and a half see-through top row; a ring with a hole; a plain opaque tile.
    auto card = Texture::Create(20, 12, Color32(200, 200, 200, 255));
    for (int x : {0, 1, 18, 19})
        for (int y : {0, 1, 10, 11}) card->SetPixel(x, y, Color32(0, 0, 0, 0));
    for (int x = 0; x < 20; ++x) card->SetPixel(x, 0, Color32(200, 200, 200, 100));
    auto ring = Texture::Create(9, 9, Color32(90, 90, 90, 255));
    ring->SetPixel(4, 4, Color32(0, 0, 0, 0));
    auto tile = Texture::Create(5, 3, Color32(10, 20, 30, 255));
    struct Case {
        const char* name;
        std::shared_ptr<Texture> t;
        Texture::PixelBox wide, tall;
    } cases[] = {{"card", card, {0, 2, 20, 8}, {2, 1, 16, 11}},
                 {"ring", ring, {}, {}},
                 {"tile", tile, {0, 0, 5, 3}, {0, 0, 5, 3}}};
    Screen screen(20, 12);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.t->Apply();
        screen.Show(*c.t);
        for (auto [box, want] : {std::pair{c.t->opaqueWide(), c.wide}, std::pair{c.t->opaqueTall(), c.tall}}) {
            EXPECT_EQ(std::tie(box.x, box.y, box.w, box.h), std::tie(want.x, want.y, want.w, want.h));
            for (int y = box.y; y < box.y + box.h; ++y)
                for (int x = box.x; x < box.x + box.w; ++x) EXPECT_EQ(c.t->GetPixel(x, y).a, 255) << x << "," << y;
        }
    }
}
