// Frames drawn the fast way (changed areas only, our rasteriser, art rasterised at its drawn size) show
// what drawing everything through SDL shows, frame after frame, for the drawings that once differed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <random>

#include "engine/render/ArtSizes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Svg.h"
#include "render/TwoPaths.h"

using namespace engine;
using testing_support::TwoPaths;

namespace {

// A 40 x 40 picture: a dark ring on a light disc, so that a missing or shifted copy shows.
const char* kRing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="17" fill="#fde" )"
    R"(stroke="#324" stroke-width="4"/></svg>)";

// The worst of a run's frames from `first` on, with its number.
std::pair<double, int> Worst(const std::vector<double>& shares, int first = 0) {
    std::pair<double, int> w{0, -1};
    for (size_t i = size_t(first); i < shares.size(); ++i)
        if (shares[i] > w.first) w = {shares[i], int(i)};
    return w;
}

// Every frame of the fast path is the reference's, pixel for pixel.
void ExpectEveryFrameSame(const TwoPaths& paths) {
    ASSERT_EQ(paths.fastFrames.size(), paths.refFrames.size());
    for (size_t f = 0; f < paths.fastFrames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const auto& fast = paths.fastFrames[f];
        const auto& ref = paths.refFrames[f];
        size_t differing = 0, first = fast.size();
        for (size_t i = 0; i < fast.size(); ++i)
            if (fast[i] != ref[i]) differing++, first = std::min(first, i);
        EXPECT_EQ(differing, 0u) << "first at " << first % size_t(paths.w) << "," << first / size_t(paths.w) << ": "
                                 << std::hex << fast[first] << " for " << ref[first];
    }
}

}  // namespace

TEST(FastPath, EnlargedArtDrawnFromItsRasterisationAtAnySize) {
    // Held at 2x, the art is rasterised at that size; drawn a little larger, turned or mirrored it is
    // drawn from that rasterisation by our rasteriser, which must find its pixels.
    struct Case {
        const char* name;
        float scale, angle;
        bool flip;
    } cases[] = {{"held", 2, 0, false}, {"a little larger", 2.1f, 0, false}, {"turned", 2, 20, false},
                 {"mirrored and larger", 2.1f, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtSizes::Clear();
        auto ring = Sprite::Create(svg::RasterizeMemory(kRing, 40, 40).texture);
        TwoPaths paths(160, 120);
        const auto shares = paths.Run(8, [&](RenderContext& ctx, int f) {
            const float k = f < 5 ? 2.f : c.scale;  // the size holds first, so that it is rasterised
            const Affine model = Affine::TRS({80, 60}, f < 5 ? 0 : c.angle, {k * ring->pixelsPerUnit * (c.flip && f >= 5 ? -1.f : 1.f), -k * ring->pixelsPerUnit});
            ctx.painter().DrawSprite(*ring, model, Color::White());
        });
        // Until the size has held, the picture as loaded stands in, stretched: compared from then on.
        const auto [share, frame] = Worst(shares, ArtSizes::kSteadyFrames - 1);
        EXPECT_LT(share, picture_diff::kLimitPercent) << "frame " << frame;
    }
}

TEST(FastPath, StretchedSpritesKeepTheEdgesOfSdlsScaledCopy) {
    // A light tile with a dark border, as the game's cards and buttons are, shrunk and stretched to
    // places and sizes between whole pixels, mirrored too: its edges fall on the same pixels.
    auto tex = Texture::Create(24, 24, Color32(50, 36, 70, 255));
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 20; ++x) tex->SetPixel(x, y, Color32(255, 250, 240, 255));
    auto tile = Sprite::Create(tex, {0.5f, 0.5f}, 1.f);
    struct Case {
        float x, y, kx, ky;
    } cases[] = {{30.6f, 20.3f, 0.75f, 0.75f}, {70.45f, 60.8f, 1.37f, 1.37f}, {120.7f, 40.2f, 2.43f, 1.9f},
                 {50.3f, 100.6f, -1.63f, 1.22f}};
    TwoPaths paths(180, 140);
    const auto shares = paths.Run(2, [&](RenderContext& ctx, int) {
        for (const Case& c : cases) ctx.painter().DrawSprite(*tile, Affine::TRS({c.x, c.y}, 0, {c.kx, -c.ky}), Color::White());
    });
    const auto [share, frame] = Worst(shares);
    EXPECT_LT(share, picture_diff::kLimitPercent) << "frame " << frame;
}

TEST(FastPath, ArtRasterisedForItsSizeIsCopiedPixelForPixel) {
    // Enlarged by an uneven factor, the art is rasterised at the nearest whole size and copied one for
    // one, as the reference does, not resampled by a fraction of a pixel (which halves the lines where
    // the sample points fall between two texels).
    std::string grid = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="#fed"/>)";
    for (int i = 2; i < 40; i += 5) grid += "<rect x=\"" + std::to_string(i) + R"(" y="0" width="2" height="30" fill="#324"/>)";
    for (int i = 2; i < 30; i += 5) grid += R"(<rect x="0" y=")" + std::to_string(i) + R"(" width="40" height="2" fill="#324"/>)";
    grid += "</svg>";
    auto sprite = Sprite::Create(svg::RasterizeMemory(grid, 40, 30).texture, {0.5f, 0.5f}, 1.f);
    for (float k : {2.49f, 3.19f, 4.985f}) {
        SCOPED_TRACE(k);
        TwoPaths paths(int(44 * k), int(34 * k));
        const auto shares = paths.Run(ArtSizes::kSteadyFrames + 2, [&](RenderContext& ctx, int) {
            ctx.painter().DrawSprite(*sprite, Affine::TRS({22.3f * k, 17.4f * k}, 0, {k, -k}), Color::White());
        });
        const auto [share, frame] = Worst(shares, ArtSizes::kSteadyFrames - 1);
        EXPECT_LT(share, picture_diff::kLimitPercent) << "frame " << frame;
    }
}

TEST(FastPath, PictureChangedAfterItWasDrawnKeepsWhatEachDrawShowed) {
    // Drawn stretched (our rasteriser) and one for one (SDL's copy), then changed and drawn again in the
    // same frame: the first two still show the picture as it was, although the frame is drawn at its end.
    auto pic = Texture::Create(24, 24, Color32(40, 160, 60, 255));
    auto sprite = Sprite::Create(pic, {0.5f, 0.5f}, 1.f);
    TwoPaths paths(160, 120);
    const auto shares = paths.Run(3, [&](RenderContext& ctx, int) {
        pic->Fill(Color32(40, 160, 60, 255));
        pic->Apply();
        ctx.painter().DrawSprite(*sprite, Affine::TRS({40, 70}, 0, {2.5f, -2.5f}), Color::White());
        ctx.painter().DrawSprite(*sprite, Affine::TRS({40, 20}, 0, {1, -1}), Color::White());
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) pic->SetPixel(x, y, Color32(200, 40, 160, 255));
        pic->Apply();
        ctx.painter().DrawSprite(*sprite, Affine::TRS({120, 70}, 0, {2.5f, -2.5f}), Color::White());
        ctx.painter().DrawSprite(*sprite, Affine::TRS({120, 20}, 0, {1, -1}), Color::White());
    });
    const auto [share, frame] = Worst(shares);
    EXPECT_LT(share, picture_diff::kLimitPercent) << "frame " << frame;
    EXPECT_EQ(paths.FastAt(40, 70) & 0xFFFFFF, 0x28A03Cu);  // the first colour where it was drawn first
}

TEST(FastPath, APictureOnlyOurRasteriserDrawsIsMadeOnceAndNotUploaded) {
    // Turned (our rasteriser), then upright one for one (SDL's copy), then turned for long enough that
    // SDL's copy is let go: the picture stays right throughout, and SDL holds a copy only while it draws.
    int made = 0;
    auto pic = Texture::Deferred(24, 24, [&made] {
        ++made;
        std::vector<Color32> px(24 * 24, Color32(40, 160, 60, 255));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 24; ++x) px[size_t(y) * 24 + x] = Color32(200, 40, 160, 255);
        return px;
    });
    auto sprite = Sprite::Create(pic, {0.5f, 0.5f}, 1.f);
    constexpr int kUpright = 30, kTurnedAgain = 40, kFrames = kTurnedAgain + int(Texture::kIdleUploadFrames) + 70;
    struct Seen {
        int made = -1;
        bool uploaded = false;
    } turned, upright, idle;
    TwoPaths paths(120, 90);
    const auto shares = paths.Run(kFrames, [&](RenderContext& ctx, int f) {
        const bool turn = f < kUpright || f >= kTurnedAgain;
        ctx.painter().DrawSprite(*sprite, Affine::TRS({60, 45}, turn ? 30.f : 0.f, {1.5f, -1.5f}), Color::White());
        if (!turn) ctx.painter().DrawSprite(*sprite, Affine::TRS({20, 20}, 0, {1, -1}), Color::White());
        Texture::ReleaseIdleUploads();
        if (!ctx.softwareSurface()) return;  // the reference path's own copies are not the point
        const Seen now{made, pic->uploadedTo(ctx.renderer())};
        if (f == kUpright - 1) turned = now;
        if (f == kTurnedAgain - 1) upright = now;
        if (f == kFrames - 1) idle = now;
    });
    const auto [share, frame] = Worst(shares);
    EXPECT_LT(share, picture_diff::kLimitPercent) << "frame " << frame;
    EXPECT_EQ(turned.made, 1);
    EXPECT_FALSE(turned.uploaded);
    EXPECT_TRUE(upright.uploaded);
    EXPECT_FALSE(idle.uploaded);
    EXPECT_EQ(idle.made, 1);  // its pixels were kept for our rasteriser: never made again
}

TEST(FastPath, QuarterTurnedSpritesKeepHardEdges) {
    // A wall turned on its side (as the maze lays its horizontal walls), at places between whole
    // pixels and shrunk or stretched: its long edges stay on whole pixels, as SDL's turned copy keeps them.
    auto tex = Texture::Create(12, 48, Color32(60, 40, 70, 255));
    for (int y = 3; y < 45; ++y)
        for (int x = 3; x < 9; ++x) tex->SetPixel(x, y, Color32(200, 130, 80, 255));
    auto wall = Sprite::Create(tex, {0.5f, 0.5f}, 1.f);
    struct Case {
        float x, y, k, angle;
    } cases[] = {{40.3f, 20.26f, 0.96f, 90}, {100.7f, 50.5f, 1.f, -90}, {60.2f, 90.5f, 2.f, 270}, {130.6f, 110.5f, 1.f, 90}};
    TwoPaths paths(180, 130);
    const auto shares = paths.Run(2, [&](RenderContext& ctx, int) {
        for (const Case& c : cases) ctx.painter().DrawSprite(*wall, Affine::TRS({c.x, c.y}, c.angle, {c.k, -c.k}), Color::White());
    });
    const auto [share, frame] = Worst(shares);
    EXPECT_LT(share, picture_diff::kLimitPercent) << "frame " << frame;
}

TEST(FastPath, TurnedCopiesRedrawnInPartWhereSomethingPassesOverThem) {
    // SDL turns and mirrors a copy whole before it blits it under the clip, so a turned wall is redrawn
    // only where a sprite passes over it, not whole, from the turned picture kept since its first
    // draw: the pixels must still be SDL's, frame after frame, tinted and faded too.
    auto tex = Texture::Create(12, 48, Color32(60, 40, 70, 255));
    for (int y = 3; y < 45; ++y)
        for (int x = 3; x < 9; ++x) tex->SetPixel(x, y, Color32(200, 130, 80, 160));
    auto wall = Sprite::Create(tex, {0.5f, 0.5f}, 1.f);
    auto block = Sprite::Create(Texture::Create(9, 7, Color32(30, 20, 160, 200)), {0.5f, 0.5f}, 1.f);
    struct Case {
        float x, y, k, angle;
        Color tint;
    } walls[] = {{40.3f, 30.26f, 0.96f, 90, Color::White()},
                 {100.7f, 50.5f, 1.f, -90, Color(1, 0.6f, 0.4f, 1)},
                 {70.2f, 90.5f, 2.f, 270, Color(1, 1, 1, 0.55f)},
                 {140.6f, 100.5f, 1.3f, 90, Color::White()}};
    TwoPaths paths(180, 130);
    paths.Run(12, [&](RenderContext& ctx, int f) {
        for (const Case& c : walls) ctx.painter().DrawSprite(*wall, Affine::TRS({c.x, c.y}, c.angle, {c.k, -c.k}), c.tint);
        const float t = float(f) * 11.3f;  // across every wall, ending over some of them
        ctx.painter().DrawSprite(*block, Affine::TRS({20 + t, 22 + 0.7f * t}, 0, {1, -1}), Color::White());
    });
    ExpectEveryFrameSame(paths);
}

TEST(FastPath, LinesRedrawnInPartWhereSomethingPassesOverThem) {
    // A thick line's flat triangles are filled at whole-pixel centres whatever the clip, so only the
    // part a sprite passes over is redrawn: see-through, a colour along its length, bends, a loop. Ours
    // fill those of one colour as SDL does.
    auto block = Sprite::Create(Texture::Create(9, 7, Color32(30, 20, 160, 200)), {0.5f, 0.5f}, 1.f);
    const Gradient fading = Gradient::TwoColors(Color(0.9f, 0.2f, 0.1f, 0.8f), Color(0.1f, 0.7f, 0.3f, 0.5f));
    const Gradient plain = Gradient::TwoColors(Color(0.2f, 0.3f, 0.9f, 1), Color(0.2f, 0.3f, 0.9f, 1));
    const Gradient glass = Gradient::TwoColors(Color(0.1f, 0.8f, 0.5f, 0.6f), Color(0.1f, 0.8f, 0.5f, 0.6f));
    TwoPaths paths(180, 130);
    paths.Run(12, [&](RenderContext& ctx, int f) {
        ctx.painter().DrawLine({{12.3f, 20.6f}, {90.2f, 60.1f}, {170.7f, 35.4f}}, 7.3f, 3.1f, fading, Affine{});
        ctx.painter().DrawLine({{30.5f, 110.2f}, {80.4f, 70.9f}, {150.1f, 118.3f}, {120.6f, 80.2f}}, 4.6f, 4.6f, plain,
                               Affine{}, true);
        ctx.painter().DrawLine({{20.2f, 70.7f}, {100.6f, 15.3f}, {175.1f, 95.8f}}, 9.2f, 9.2f, glass, Affine{});
        const float t = float(f) * 13.1f;
        ctx.painter().DrawSprite(*block, Affine::TRS({10 + t, 15 + 0.6f * t}, 0, {1, -1}), Color::White());
        ctx.painter().DrawSprite(*block, Affine::TRS({170 - t, 115 - 0.5f * t}, 0, {1, -1}), Color::White());
    });
    ExpectEveryFrameSame(paths);
}

TEST(FastPath, WhatAnOpaquePanelHidesIsSkippedAndWhatShowsThroughIsNot) {
    // A light panel with cut corners and a see-through top band, as the gift panel is, over a dark block
    // that jumps every frame: under the panel's solid inside nothing shows, but in a corner, through the
    // band and under a faded panel the block must move as it does on the reference.
    auto tex = Texture::Create(60, 40, Color32(0, 0, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool corner = (x < 10 || x >= 50) && (y < 10 || y >= 30);
            if (!corner) tex->SetPixel(x, y, Color32(250, 240, 245, y < 8 ? 110 : 255));
        }
    tex->Apply();
    auto panel = Sprite::Create(tex, {0.5f, 0.5f}, 1.f);
    auto block = Sprite::Create(Texture::Create(8, 8, Color32(30, 20, 60, 255)), {0.5f, 0.5f}, 1.f);
    struct Case {
        const char* name;
        float bx, by;  // the block's place relative to the panel's centre (screen pixels, y down)
        float scale, alpha;
    } cases[] = {{"under the solid inside", -6, 4, 1, 1},        {"in a cut corner", -25, -15, 1, 1},
                 {"under the see-through band", -6, -16, 1, 1}, {"under a faded panel", -6, 4, 1, 0.6f},
                 {"under a stretched panel", -6, 4, 1.02f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoPaths paths(80, 60);
        const auto shares = paths.Run(6, [&](RenderContext& ctx, int f) {
            const float jump = f % 2 ? 12.f : 0.f;
            ctx.painter().DrawSprite(*block, Affine::TRS({40 + c.bx + jump, 30 + c.by}, 0, {1, -1}), Color::White());
            ctx.painter().DrawSprite(*panel, Affine::TRS({40, 30}, 0, {c.scale, -c.scale}), Color(1, 1, 1, c.alpha));
        });
        const auto [share, frame] = Worst(shares);
        EXPECT_LT(share, picture_diff::kLimitPercent) << "frame " << frame;
    }
}

TEST(FastPath, ParticlesAreDrawnPixelForPixelAsSdlDrawsTheirTriangles) {
    // A star-like sheet with hard and soft edges; quads turned, sized between pixels, tinted and faded,
    // half off the screen, one upright (which SDL copies instead), moving so that later frames redraw
    // them clipped to what changed, and some under a clip of their own.
    auto sheet = Texture::Create(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = float(x % 16) - 7.5f, dy = float(y) - 7.5f, r = std::sqrt(dx * dx + dy * dy);
            const uint8_t a = r < 5 ? 255 : r < 8 ? uint8_t(255 * (8 - r) / 3) : 0;
            sheet->SetPixel(x, y, Color32(uint8_t(200 + x), uint8_t(40 + 12 * y), x < 16 ? 90 : 230, a));
        }
    struct Quad {
        float x, y, size, angle;
        Color tint;
        Rect uv;
    };
    const Rect left{0, 0, 0.5f, 1}, right{0.5f, 0, 0.5f, 1};
    const Quad quads[] = {
        {40.3f, 30.7f, 21.6f, 17, Color::White(), left},
        {90.55f, 52.2f, 9.4f, 63.5f, Color(1, 0.6f, 0.3f, 1), right},
        {130.2f, 90.9f, 33.1f, -128, Color(1, 1, 1, 0.45f), left},
        {4.6f, 118.3f, 26, 200, Color(0.2f, 0.9f, 1, 0.8f), right},
        {60, 100, 16, 0, Color::White(), left},
        {150.8f, 20.1f, 5.3f, 301, Color(1, 1, 0.5f, 0.9f), right},
    };
    // And a crowd of small ones anywhere, some over the edges, as a burst of stars is.
    std::vector<Quad> crowd;
    std::mt19937 random(7);
    auto between = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    for (int i = 0; i < 60; ++i)
        crowd.push_back({between(-10, 190), between(-10, 150), between(1, 30), between(-360, 360),
                         Color(between(0, 1), between(0, 1), between(0, 1), between(0, 1)), i % 2 ? left : right});
    TwoPaths paths(180, 140);
    paths.Run(10, [&](RenderContext& ctx, int f) {
        SDL_Renderer* r = ctx.renderer();
        for (size_t i = size_t(f) % 2; i < crowd.size(); i += 2) {
            const Quad& q = crowd[i];
            ctx.painter().DrawTextureQuad(sheet, q.uv, {q.x, q.y}, {q.size, q.size * 0.8f}, q.angle, q.tint, Affine{});
        }
        for (size_t i = 0; i < std::size(quads); ++i) {
            const Quad& q = quads[i];
            const bool clipped = i % 3 == 1 && f >= 5;
            if (clipped) {
                const SDL_Rect clip{70, 40, 45, 30};
                gfx::SetClip(r, &clip);
            }
            // Every other quad moves, so frames after the first redraw only around them.
            const float step = i % 2 == 0 ? 1.37f * float(f) : 0;
            ctx.painter().DrawTextureQuad(sheet, q.uv, {q.x + step, q.y - 0.5f * step}, {q.size, q.size},
                                          q.angle == 0 ? 0 : q.angle + 7.f * step, q.tint, Affine{});
            if (clipped) gfx::SetClip(r, nullptr);
        }
    });
    ExpectEveryFrameSame(paths);
}

TEST(FastPath, TintedAndFadedCopiesAreDrawnPixelForPixelAsSdlBlitsThem) {
    // Copies one for one under a colour or alpha change, of a see-through picture and of one uploaded
    // without alpha (a curtain), over a busy background: tinted, faded, both, at half-pixel places and
    // sizes SDL truncates, across the top-left edge, under a clip, moving so that later frames redraw
    // them in part. Mirrored and stretched ones (SDL's own) and a picture changed after its copy within
    // the frame are in the same frames.
    auto glass = Texture::Create(36, 28);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 36; ++x)
            glass->SetPixel(x, y, Color32(uint8_t(30 + 6 * x), uint8_t(250 - 8 * y), uint8_t(x * y % 256), uint8_t((x * 7 + y * 11) % 256)));
    auto curtain = Texture::Create(120, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 120; ++x) curtain->SetPixel(x, y, Color32(uint8_t(2 * x), uint8_t(200 - 3 * y), uint8_t(90 + x % 50), 255));
    curtain->SetNoAlpha(true);
    auto changing = Texture::Create(20, 20, Color32(200, 60, 90, 180));
    auto busy = Texture::Create(180, 140);
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 180; ++x)
            busy->SetPixel(x, y, Color32(uint8_t(x * 3 % 256), uint8_t(y * 5 % 256), uint8_t((x + y) % 256), uint8_t(90 + (x ^ y) % 160)));
    struct Case {
        Texture* picture;
        float x, y, dw, dh;  // size beyond the source's, which SDL's truncation may drop
        SDL_Color mod;
        SDL_RendererFlip flip;
        bool clipped;
    };
    const Case cases[] = {
        {glass.get(), 10.4f, 8.7f, 0, 0, {230, 120, 70, 255}, SDL_FLIP_NONE, false},
        {glass.get(), 60.5f, 12.2f, 0.6f, 0.3f, {255, 255, 255, 100}, SDL_FLIP_NONE, false},
        {glass.get(), -9.6f, -7.3f, 0, 0, {90, 200, 255, 170}, SDL_FLIP_NONE, false},
        {glass.get(), 120.2f, 100.9f, 0, 0, {255, 255, 255, 1}, SDL_FLIP_NONE, true},
        {curtain.get(), -3.5f, 40.6f, 0, 0, {255, 255, 255, 140}, SDL_FLIP_NONE, false},
        {curtain.get(), 70.3f, 70.4f, 0.5f, 0, {255, 255, 255, 128}, SDL_FLIP_NONE, true},
        {curtain.get(), 30.8f, 95.1f, 0, 0, {250, 180, 40, 200}, SDL_FLIP_NONE, false},
        {curtain.get(), 100.1f, 120.5f, 0, 0, {180, 255, 255, 255}, SDL_FLIP_NONE, false},
        {glass.get(), 140.4f, 20.5f, 0, 0, {255, 140, 140, 200}, SDL_FLIP_HORIZONTAL, false},  // SDL's
        {curtain.get(), 20.5f, 120.2f, 9.f, 4.f, {255, 255, 255, 150}, SDL_FLIP_NONE, false},  // stretched: SDL's
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        TwoPaths paths(180, 140);
        paths.format = format;
        paths.Run(8, [&](RenderContext& ctx, int f) {
            SDL_Renderer* r = ctx.renderer();
            gfx::Copy(r, busy->Upload(r), {0, 0, 180, 140}, {0, 0, 180, 140}, 0, nullptr, SDL_FLIP_NONE, {255, 255, 255, 255},
                      SDL_BLENDMODE_BLEND);
            for (size_t i = 0; i < std::size(cases); ++i) {
                const Case& c = cases[i];
                const SDL_Rect src{0, 0, c.picture->width(), c.picture->height()};
                // Every other copy moves by steps between pixels, so frames after the first redraw around it.
                const float step = i % 2 == 0 ? 1.37f * float(f) : 0;
                const SDL_FRect dst{c.x + step, c.y + 0.5f * step, float(src.w) + c.dw, float(src.h) + c.dh};
                if (c.clipped) {
                    const SDL_Rect clip{65, 60, 70, 50};
                    gfx::SetClip(r, &clip);
                }
                gfx::Copy(r, c.picture->Upload(r), src, dst, 0, nullptr, c.flip, c.mod, SDL_BLENDMODE_BLEND);
                if (c.clipped) gfx::SetClip(r, nullptr);
            }
            // Drawn tinted, then changed and drawn again: the first copy keeps the first picture.
            changing->Fill(Color32(200, 60, 90, uint8_t(180 - 10 * f)));
            changing->Apply();
            gfx::Copy(r, changing->Upload(r), {0, 0, 20, 20}, {150, 60, 20, 20}, 0, nullptr, SDL_FLIP_NONE, {200, 255, 120, 230},
                      SDL_BLENDMODE_BLEND);
            changing->Fill(Color32(20, 160, 200, 120));
            changing->Apply();
            gfx::Copy(r, changing->Upload(r), {0, 0, 20, 20}, {150, 90, 20, 20}, 0, nullptr, SDL_FLIP_NONE, {200, 255, 120, 230},
                      SDL_BLENDMODE_BLEND);
        });
        ExpectEveryFrameSame(paths);
    }
}

TEST(FastPath, WhatLiesUnderASeeThroughOverlayIsKeptWhileOnlyWhatIsAboveChanges) {
    // A busy scene under a dimming overlay of strips (as the finish screen dims its game), a panel
    // and pieces of confetti above it that move every frame. Beneath, a block jumps now and then and a
    // stretched copy (drawn whole wherever it is touched) sits across the moving pieces; the overlay comes,
    // goes and comes back. Every frame must be SDL's own, pixel for pixel.
    auto busy = Texture::Create(160, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            busy->SetPixel(x, y, Color32(uint8_t(x * 3 % 256), uint8_t(y * 5 % 256), uint8_t((x + y) % 256), 255));
    auto block = Texture::Create(14, 10, Color32(30, 20, 60, 255));
    auto stretched = Texture::Create(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) stretched->SetPixel(x, y, Color32(uint8_t(40 * x), 200, uint8_t(40 * y), uint8_t(100 + 25 * x)));
    auto strip = Texture::Create(160, 16, Color32(59, 42, 74, 255));
    strip->SetNoAlpha(true);
    auto panel = Texture::Create(50, 30, Color32(250, 240, 245, 230));
    auto piece = Texture::Create(6, 4);
    for (int i = 0; i < 24; ++i) piece->SetPixel(i % 6, i / 6, Color32(uint8_t(250 - 9 * i), uint8_t(60 + 7 * i), 120, uint8_t(140 + 4 * i)));
    auto copy = [](SDL_Renderer* r, Texture& t, SDL_FRect dst, SDL_Color mod = {255, 255, 255, 255}) {
        gfx::Copy(r, t.Upload(r), {0, 0, t.width(), t.height()}, dst, 0, nullptr, SDL_FLIP_NONE, mod, SDL_BLENDMODE_BLEND);
    };
    TwoPaths paths(160, 120);
    paths.Run(14, [&](RenderContext& ctx, int f) {
        SDL_Renderer* r = ctx.renderer();
        copy(r, *busy, {0, 0, 160, 120});
        copy(r, *block, {float(20 + 25 * (f / 3 % 4)), 66, 14, 10});
        copy(r, *stretched, {95.4f, 30.2f, 27.3f, 40.6f});
        const bool overlay = f < 6 || f >= 9;
        if (overlay)
            for (int top = 0; top < 120; top += 16) copy(r, *strip, {0, float(top), 160, 16}, {255, 255, 255, 140});
        copy(r, *panel, {55, 45, 50, 30});
        for (int i = 0; i < 30; ++i) {
            const float x = float((i * 37 + f * (3 + i % 5)) % 170) - 5.f, y = float((i * 23 + f * (2 + i % 3)) % 130) - 5.f;
            copy(r, *piece, {x, y, 6, 4});
        }
    });
    ExpectEveryFrameSame(paths);
}
