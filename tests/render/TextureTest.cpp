// Textures, PNG, SVG rasterising, sprites and the placeholder for bad art.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Files.h"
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
    ::setenv("MOONPUFFS_DATA", dir.c_str(), 1);  // read once by DataPath(); first use is below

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
