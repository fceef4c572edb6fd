// Drawing on the software renderer: sprites, masks, and rendering into a texture read back as PNG.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/Masking.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

// An offscreen software renderer the size of a small screen.
struct Offscreen {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    View view;
    Offscreen(int w = 200, int h = 100) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        view.width = w;
        view.height = h;
        view.orthographicSize = h / 200.f;  // 100 px per unit
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    ~Offscreen() {
        Texture::ForgetRenderer(renderer);
        RenderTexture::ForgetRenderer(renderer);
        ForgetMaskScratch(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Painter painter() const { return Painter{renderer, view.WorldToPixels()}; }
    Color32 At(int x, int y) const {
        const auto* px = static_cast<const Color32*>(surface->pixels);
        return px[size_t(y) * (surface->pitch / 4) + x];
    }
};

SpritePtr Solid(int w, int h, Color32 c) { return Sprite::Create(Texture::Create(w, h, c)); }

}  // namespace

TEST(Painter, SpriteLandsWhereTheCameraSaysWithTintAndFlip) {
    Offscreen o;
    auto t = Texture::Create(2, 1);
    t->SetPixel(0, 0, {255, 0, 0, 255});
    t->SetPixel(1, 0, {0, 0, 255, 255});
    t->SetFilterMode(FilterMode::Point);
    auto s = Sprite::Create(t, {0.5f, 0.5f}, 5.f);  // 0.4 x 0.2 units, 40 x 20 px on this screen
    Painter p = o.painter();
    p.DrawSprite(*s, Affine::TRS({0, 0}, 0, {1, 1}), Color::White());
    // Centre of 200 x 100 is (100, 50): red on the left half of the sprite, blue on the right.
    EXPECT_EQ(o.At(85, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(o.At(115, 50), Color32(0, 0, 255, 255));
    EXPECT_EQ(o.At(60, 50), Color32(0, 0, 0, 255));
    // Mirrored, 0.3 units lower (30 px further down the target).
    p.DrawSprite(*s, Affine::TRS({0, -0.3f}, 0, {1, 1}), Color(1, 1, 1, 1), /*flipX*/ true);
    EXPECT_EQ(o.At(85, 80), Color32(0, 0, 255, 255));
    EXPECT_EQ(o.At(115, 80), Color32(255, 0, 0, 255));
}

TEST(Masking, GroupIsSeenOnlyInsideOrOnlyOutsideTheMask) {
    auto green = Solid(100, 60, {0, 255, 0, 255});  // 1 x 0.6 units, covers x 50..150 px
    auto mask = Solid(40, 100, {255, 255, 255, 255});  // 0.4 x 1 units, covers x 80..120 px
    for (bool inside : {true, false}) {
        Offscreen o;
        Painter p = o.painter();
        DrawMasked(o.renderer, p.worldToPixels, Rect(0, 0, 200, 100), inside, 0.1f,
                   [&](const Painter& q) { q.DrawSprite(*mask, Affine{}, Color::White()); },
                   [&](const Painter& q) { q.DrawSprite(*green, Affine{}, Color::White()); });
        Color32 in = o.At(100, 50), out = o.At(60, 50);
        EXPECT_EQ(in, inside ? Color32(0, 255, 0, 255) : Color32(0, 0, 0, 255)) << inside;
        EXPECT_EQ(out, inside ? Color32(0, 0, 0, 255) : Color32(0, 255, 0, 255)) << inside;
        EXPECT_EQ(o.At(10, 50), Color32(0, 0, 0, 255));  // outside the group nothing is drawn
    }
}

TEST(Masking, TranslucentGroupKeepsItsColourAndAlpha) {
    Offscreen o;
    auto half = Solid(100, 60, {200, 100, 50, 128});
    auto mask = Solid(200, 100, {255, 255, 255, 255});
    Painter p = o.painter();
    DrawMasked(o.renderer, p.worldToPixels, Rect(0, 0, 200, 100), true, 0.1f,
               [&](const Painter& q) { q.DrawSprite(*mask, Affine{}, Color::White()); },
               [&](const Painter& q) { q.DrawSprite(*half, Affine{}, Color::White()); });
    Color32 c = o.At(100, 50);  // ~half of (200,100,50) over black
    EXPECT_NEAR(c.r, 100, 3);
    EXPECT_NEAR(c.g, 50, 3);
    EXPECT_NEAR(c.b, 25, 3);
}

TEST(RenderTexture, RenderedPixelsSurviveAPngRoundTrip) {
    Offscreen o;
    RenderTexture rt(64, 32);
    SDL_Texture* target = rt.Target(o.renderer);
    ASSERT_TRUE(target);
    SDL_SetRenderTarget(o.renderer, target);
    SDL_SetRenderDrawColor(o.renderer, 0, 0, 0, 0);
    SDL_RenderClear(o.renderer);
    View v;
    v.width = 64;
    v.height = 32;
    v.orthographicSize = 0.16f;  // 100 px per unit
    Painter p{o.renderer, v.WorldToPixels()};
    p.DrawSprite(*Solid(20, 10, {255, 128, 0, 255}), Affine{}, Color::White());
    SDL_SetRenderTarget(o.renderer, nullptr);

    auto shot = rt.ToTexture(o.renderer);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel(32, 16), Color32(255, 128, 0, 255));
    EXPECT_EQ(shot->GetPixel(2, 2).a, 0);  // the unrendered corner stays transparent
    auto back = Texture::Decode(shot->EncodeToPNG());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels(), shot->pixels());
    // The screen itself was not touched by the offscreen drawing.
    EXPECT_EQ(o.At(100, 50), Color32(0, 0, 0, 255));
}

TEST(Painter, LinesAndParticleSheetFramesDrawWhereExpected) {
    Offscreen o;
    Painter p = o.painter();
    // A 0.1-unit thick red line from the left edge to the centre.
    p.DrawLine({{-1, 0}, {0, 0}}, 0.1f, 0.1f, Gradient::TwoColors(Color::Red(), Color::Red()), Affine{});
    EXPECT_EQ(o.At(50, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(o.At(50, 40), Color32(0, 0, 0, 255));
    EXPECT_EQ(o.At(150, 50), Color32(0, 0, 0, 255));

    // A two-frame sheet: left half green, right half blue; start frame 1 draws blue.
    auto sheet = Texture::Create(20, 10, {0, 255, 0, 255});
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) sheet->SetPixel(x, y, {0, 0, 255, 255});
    sheet->SetFilterMode(FilterMode::Point);
    auto sprite = Sprite::Create(sheet);
    ParticleSim ps;
    ps.settings.shape = ParticleShape::Point;
    ps.settings.startSpeed = 0;
    ps.settings.startSize = 0.2f;
    ps.settings.textureSheetEnabled = true;
    ps.settings.tilesX = 2;
    ps.settings.startFrame = 0.5f;
    ps.Emit(1, Affine::TRS({0.5f, 0}, 0, {1, 1}));
    p.DrawParticles(ps, sprite.get(), Affine{});
    EXPECT_EQ(o.At(150, 50), Color32(0, 0, 255, 255));
    // Drawn through a custom space moved by 0.5 units: the particle follows it.
    p.DrawParticles(ps, sprite.get(), Affine::TRS({-1.f, 0}, 0, {1, 1}));
    EXPECT_EQ(o.At(50, 45), Color32(0, 0, 255, 255));
}

TEST(Painter, TurnedSpriteMatchesTheTriangleDrawing) {
    // A quarter turn: a tall red-over-blue bar lies on its side, red end to the left (counter-clockwise).
    auto t = Texture::Create(1, 2);
    t->SetPixel(0, 0, {255, 0, 0, 255});
    t->SetPixel(0, 1, {0, 0, 255, 255});
    t->SetFilterMode(FilterMode::Point);
    auto s = Sprite::Create(t, {0.5f, 0.5f}, 5.f);  // 0.2 x 0.4 units
    Offscreen o;
    o.painter().DrawSprite(*s, Affine::TRS({0, 0}, 90, {1, 1}), Color::White());
    EXPECT_EQ(o.At(85, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(o.At(115, 50), Color32(0, 0, 255, 255));
    EXPECT_EQ(o.At(100, 35), Color32(0, 0, 0, 255));
}
