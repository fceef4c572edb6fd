// Vector art and text drawn enlarged: sharp from a rasterisation at the output size, made once a size
// holds, reused, and not made again every frame while the size is animated.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/ArtSizes.h"
#include "engine/render/Painter.h"
#include "engine/render/Svg.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "render/TwoPaths.h"

using namespace engine;

namespace {

// A white disc filling a 40 x 40 picture.
const char* kDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="18.5" fill="#fff"/></svg>)";

struct Screen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Screen() {
        Texture::ForgetRenderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // One frame: the disc's sprite centred at (50, 50) of the logical screen, `scale` times its size.
    void Frame(const Sprite& s, float scale) {
        Time::Advance(1.f / 60);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        Painter p{renderer, Affine{}};
        p.DrawSprite(s, Affine{scale * s.pixelsPerUnit, 0, 0, -scale * s.pixelsPerUnit, 50, 50}, Color::White());
    }
    // Output pixels of the disc's left edge along the middle row that are neither black nor white.
    int EdgeWidth(int row) const {
        const auto* px = static_cast<const uint32_t*>(surface->pixels);
        int n = 0;
        for (int x = 0; x < 100; ++x) {
            int g = int(px[size_t(row) * size_t(surface->pitch / 4) + size_t(x)] & 0xff);
            n += g > 25 && g < 230;
        }
        return n;
    }
};

}  // namespace

TEST(ArtSizes, EnlargedArtIsRasterisedAtItsOutputSizeOnceItHolds) {
    // Enlarged by the render scale (a large window) or by the drawing's own matrix (a big canvas).
    struct Case {
        const char* name;
        float renderScale, modelScale;
    } cases[] = {{"render scale 2", 2, 1}, {"model scale 2", 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtSizes::Clear();
        auto disc = Sprite::Create(svg::RasterizeMemory(kDisc, 40, 40).texture);
        ASSERT_TRUE(disc->texture && disc->texture->source());
        Screen one, two;
        one.Frame(*disc, 1);
        const int sharp = one.EdgeWidth(50);
        ASSERT_GE(sharp, 1);
        SDL_RenderSetScale(two.renderer, c.renderScale, c.renderScale);
        two.Frame(*disc, c.modelScale);
        const int row = int(50 * c.renderScale);  // the disc's centre row, in output pixels
        const int soft = two.EdgeWidth(row);
        EXPECT_GT(soft, sharp);  // scaled up from 40 x 40: the fault
        for (int f = 1; f < ArtSizes::kSteadyFrames; ++f) two.Frame(*disc, c.modelScale);
        EXPECT_LE(two.EdgeWidth(row), sharp);
        EXPECT_EQ(ArtSizes::stats().made, 1);
        // Later frames reuse it; the game's texture stays the 40 x 40 one.
        auto made = ArtSizes::For(*disc->texture, 2, 2, two.renderer);
        two.Frame(*disc, c.modelScale);
        EXPECT_EQ(ArtSizes::For(*disc->texture, 2, 2, two.renderer), made);
        EXPECT_EQ(ArtSizes::stats().made, 1);
        EXPECT_EQ(disc->texture->width(), 40);
        // Once nothing holds the art, a scene change drops what was made for it.
        disc.reset();
        made.reset();
        ArtSizes::DropUnused();
        EXPECT_EQ(ArtSizes::stats().cached, 0u);
        EXPECT_EQ(ArtSizes::stats().bytes, 0u);
    }
}

TEST(ArtSizes, AnimatedSizeIsNotRasterisedEveryFrame) {
    ArtSizes::Clear();
    auto disc = Sprite::Create(svg::RasterizeMemory(kDisc, 40, 40).texture);
    Screen s;
    // A pulse between 2x and 2.3x that never holds a size for two frames running.
    for (int f = 0; f < 60; ++f) s.Frame(*disc, 2.f + 0.3f * float(f % 10) / 10.f);
    const long pulsing = ArtSizes::stats().made;
    EXPECT_GE(pulsing, 1);  // something near the size to draw from
    EXPECT_LE(pulsing, 3);  // one per size step, not one per frame
    Screen one;
    one.Frame(*disc, 1);
    // Settled: the exact size follows, as sharp as the picture at its own size.
    for (int f = 0; f < ArtSizes::kSteadyFrames; ++f) s.Frame(*disc, 2.f);
    EXPECT_EQ(ArtSizes::stats().made, pulsing + 1);
    EXPECT_LE(s.EdgeWidth(50), one.EdgeWidth(50));
}

TEST(ArtSizes, SizesNoLongerDrawnAndArtNoLongerHeldAreLetGo) {
    ArtSizes::Clear();
    auto disc = Sprite::Create(svg::RasterizeMemory(kDisc, 40, 40).texture);
    auto other = Sprite::Create(svg::RasterizeMemory(kDisc, 40, 40).texture);
    Screen s;
    auto hold = [&](const Sprite& sprite, float scale, long frames) {
        for (long f = 0; f < frames; ++f) s.Frame(sprite, scale);
    };
    hold(*disc, 2, ArtSizes::kSteadyFrames);
    hold(*disc, 3, ArtSizes::kSteadyFrames);
    ASSERT_EQ(ArtSizes::stats().cached, 2u);
    // Still drawn at 3x: the 2x step goes once it has not been drawn for a while, the 3x one stays.
    hold(*disc, 3, ArtSizes::kForgetFrames + 60);
    EXPECT_EQ(ArtSizes::stats().cached, 1u);
    EXPECT_EQ(ArtSizes::For(*disc->texture, 3, 3, s.renderer)->width(), 120);
    EXPECT_EQ(ArtSizes::stats().made, 2);
    // The art nobody holds (its scene gone) is dropped by the drawing that follows, with no scene
    // change to ask for it.
    disc.reset();
    hold(*other, 2, ArtSizes::kSteadyFrames + 60);
    EXPECT_EQ(ArtSizes::stats().cached, 1u);
    EXPECT_EQ(ArtSizes::stats().bytes, size_t(80 * 80 * 4));
}

TEST(ArtSizes, ScaledTextKeepsItsLineBreaks) {
    text::TextSettings one;
    one.fontSize = 20;
    one.wrapWidth = 120;
    const char* words = "Feed the sloth a ripe mango before bedtime";
    text::TextSettings two = one;
    two.scale = 2;
    text::TextLayout a = text::LayoutText(words, one), b = text::LayoutText(words, two);
    ASSERT_GT(a.lines.size(), 1u);
    ASSERT_EQ(a.lines.size(), b.lines.size());
    auto textOf = [](const text::TextLine& l) {
        std::string t;
        for (const auto& r : l.runs) t += r.utf8;
        return t;
    };
    for (size_t i = 0; i < a.lines.size(); ++i) EXPECT_EQ(textOf(a.lines[i]), textOf(b.lines[i]));
    EXPECT_NEAR(b.height, 2 * a.height, 0.1f * a.height);
    EXPECT_NEAR(b.width, 2 * a.width, 0.1f * a.width);
}

TEST(ArtSizes, ArtStretchedUnevenlyKeepsItsShape) {
    // Art made again for a drawing stretched one way must be the loaded picture stretched, on both
    // paths: a card half turned (narrowed, full height) keeps its height, a band stretched across the
    // screen its width, however far the art's own proportions are from the drawing's.
    struct Case {
        const char* name;
        const char* svg;
        int w, h;
        float kx, ky;
        bool across;  // measure along the middle row (else down the middle column)
        int expect;
    } cases[] = {
        {"card half turned", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="56"><rect width="40" height="56" fill="#324"/></svg>)",
         40, 56, 0.8f, 2.5f, false, 140},
        {"band across", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><rect width="40" height="10" fill="#324"/></svg>)",
         40, 10, 6.f, 1.5f, true, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sprite = Sprite::Create(svg::RasterizeMemory(c.svg, c.w, c.h).texture, {0.5f, 0.5f}, 1.f);
        testing_support::TwoPaths paths(300, 160);
        paths.Run(ArtSizes::kSteadyFrames + 2, [&](RenderContext& ctx, int) {
            ctx.painter().DrawSprite(*sprite, Affine::TRS({150, 80}, 0, {c.kx, -c.ky}), Color::White());
        });
        auto extent = [&](bool fast) {
            int n = 0;
            for (int i = 0; i < (c.across ? 300 : 160); ++i) {
                const int x = c.across ? i : 150, y = c.across ? 80 : i;
                n += ((fast ? paths.FastAt(x, y) : paths.RefAt(x, y)) & 0xFF) < 0x80;  // dark blue channel
            }
            return n;
        };
        EXPECT_NEAR(extent(true), c.expect, 2);
        EXPECT_NEAR(extent(false), c.expect, 2);
    }
}
