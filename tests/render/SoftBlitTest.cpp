// Drawing sprites straight into CPU surfaces: exact against clips, 1:1 copies and SDL's own blit,
// soft but not dark edges, and nothing at all for inputs that make no sprite.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <random>

#include "engine/render/Painter.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

// Checks soft::DrawAffine by comparing finished pixels on small CPU surfaces with a reference: a
// second draw, SDL's output or a blend worked out in the test. Surface owns the SDL memory and
// fills it, either with one value or with seeded noise, so the state before a draw is rebuilt from
// the same seed instead of being saved. Textures come from seeded noise too, or are painted by
// hand where the shape matters. Rgba and Channel unpack pixels so that the same arithmetic serves
// surfaces of different channel order.
struct Surface {
    SDL_Surface* s;
    explicit Surface(int w, int h, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    ~Surface() { SDL_FreeSurface(s); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // The pitch is in bytes and may include row padding, so the row step is pitch / 4 and not the
    // width. This holds for 32-bit formats only, and x and y are not checked.
    Uint32& At(int x, int y) const { return static_cast<Uint32*>(s->pixels)[size_t(y) * size_t(s->pitch / 4) + size_t(x)]; }
    // Raw generator output goes into all four channels. The same seed and size give the same
    // pixels, which lets a test build an untouched twin of a surface it is about to draw on.
    void Noise(uint32_t seed) const {
        std::mt19937 rng(seed);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) At(x, y) = rng();
    }
    void Fill(Uint32 v) const {
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) At(x, y) = v;
    }
    // Loops over this surface's size, so the other one must be at least as large. Padding bytes at
    // the row ends are not compared.
    bool Same(const Surface& o) const {
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (At(x, y) != o.At(x, y)) return false;
        return true;
    }
};

// A texture of random texels, a quarter of them fully transparent and a quarter opaque (or all opaque).
std::shared_ptr<Texture> NoiseTexture(int w, int h, uint32_t seed, bool opaque = false) {
    std::mt19937 rng(seed);
    auto t = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t v = rng();
            // The top byte picks the kind of texel: 0x20 (32) becomes alpha 0, 0x50 (80) becomes
            // 255, and 0xC8 (200) stays 200. Transparent texels keep their random colour, so a
            // blend that let it through would show.
            uint8_t a = opaque || ((v >> 24) >= 64 && (v >> 24) < 128) ? 255 : (v >> 24) < 64 ? 0 : uint8_t(v >> 24);
            t->SetPixel(x, y, Color32(uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), a));
        }
    return t;
}

SDL_Color Rgba(const Surface& s, int x, int y) {
    SDL_Color c;
    SDL_GetRGBA(s.At(x, y), s.s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

int Channel(SDL_Color c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

// Far larger than the surfaces here, so with this clip the surface's own edges are the limit.
const SDL_Rect kAll{0, 0, 1 << 20, 1 << 20};
const SDL_Color kWhite{255, 255, 255, 255};

}  // namespace

// Draws once without a clip, then repeats the draw through six clips. A pixel inside a clip must
// equal the unclipped result bit for bit, and one outside must still be the noise, so sampling may
// not depend on where the clip starts.
TEST(SoftBlit, ClippedDrawsChangeExactlyTheUnclippedPixelsInsideTheClip) {
    std::mt19937 rng(26);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // Opaque stretches take a faster road than see-through ones: both must keep to the rule.
    std::shared_ptr<Texture> textures[2] = {NoiseTexture(37, 29, 7), NoiseTexture(37, 29, 8, true)};
    for (int trial = 0; trial < 24; ++trial) {
        // Together with the format chosen by trial % 2 this runs through all four pairings of
        // texture and format, six times each in 24 trials.
        const Texture& tex = *textures[trial / 2 % 2];
        const float range = trial % 4 == 3 ? 6.f : 2.f;  // now and then magnified, with wide soft edges
        float angle = (unit(rng) - 0.5f) * 70.f, sx = 0.4f + range * unit(rng), sy = 0.4f + range * unit(rng);
        // The rightmost factor applies first: the centre of the 37 x 29 texture moves to the
        // origin, is sheared by up to 0.3 either way, then scaled, turned and placed on the
        // surface.
        Affine m = Affine::TRS({20 + 80 * unit(rng), 10 + 60 * unit(rng)}, angle, {sx, sy}) *
                   Affine{1, 0, (unit(rng) - 0.5f) * 0.6f, 1, 0, 0} * Affine{1, 0, 0, 1, -18.5f, -14.5f};
        // May reach past the texture: x 7 with width 39 ends at 46, beyond the 37 columns, so
        // cutting the source is exercised as well.
        SDL_Rect srcRect{int(rng() % 8), int(rng() % 8), 20 + int(rng() % 20), 15 + int(rng() % 15)};
        SDL_Color tint = trial % 3 == 0 ? kWhite : SDL_Color{uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
        Uint32 format = trial % 2 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
        Surface whole(120, 90, format);
        whole.Noise(uint32_t(trial));
        soft::DrawAffine(whole.s, kAll, tex, srcRect, m, tint);
        // Every pixel the draw changed lies in the box it announces.
        {
            // The box may be larger than what was painted; the test asks only that no changed
            // pixel lies outside it.
            const SDL_Rect box = soft::AffineBounds(srcRect, m);
            Surface before(120, 90, format);
            before.Noise(uint32_t(trial));
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 120; ++x)
                    if (whole.At(x, y) != before.At(x, y)) {
                        ASSERT_TRUE(x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h)
                            << "trial " << trial << " at " << x << "," << y;
                    }
        }
        for (int k = 0; k < 6; ++k) {
            // Starts from -5 and sizes from 0 give clips that hang over the surface's edges or are
            // empty. The casts come before the subtraction, as the generator's unsigned values
            // would wrap around below zero.
            SDL_Rect clip{int(rng() % 130) - 5, int(rng() % 100) - 5, int(rng() % 60), int(rng() % 50)};
            Surface part(120, 90, format);
            part.Noise(uint32_t(trial));
            Surface before(120, 90, format);
            before.Noise(uint32_t(trial));
            soft::DrawAffine(part.s, clip, tex, srcRect, m, tint);
            for (int y = 0; y < 90; ++y)
                for (int x = 0; x < 120; ++x) {
                    bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
                    ASSERT_EQ(part.At(x, y), (inside ? whole : before).At(x, y))
                        << "trial " << trial << " clip " << k << " at " << x << "," << y;
                }
        }
    }
}

// With a whole-pixel offset and no scaling, each pixel takes exactly one texel, so the blend can
// be predicted to the last bit. SDL's blit of the same texels serves as a looser second reference.
TEST(SoftBlit, IntegerPlacementIsAnExactBlendedCopyAndMatchesSdl) {
    auto tex = NoiseTexture(23, 17, 3);
    const SDL_Rect srcRect{2, 1, 19, 15};
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        Surface ours(40, 30, format), sdl(40, 30, format), background(40, 30, format);
        for (Surface* s : {&ours, &sdl, &background}) s->Noise(11);
        const int ox = 9, oy = -3;  // partly off the top
        soft::DrawAffine(ours.s, kAll, *tex, srcRect, Affine{1, 0, 0, 1, float(ox), float(oy)}, kWhite);

        // Wraps the texture's own memory without copying it, so the texture must outlive this
        // surface, and freeing the surface leaves the pixels alone. SDL takes a non-const pointer,
        // but the blit only reads from it.
        SDL_Surface* texels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(tex->pixels().data()), tex->width(),
                                                                 tex->height(), 32, tex->width() * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(texels, SDL_BLENDMODE_BLEND);
        // SDL takes the size from the source rectangle and ignores the width and height of the
        // target, so zeros will do.
        SDL_Rect from = srcRect, to{ox + srcRect.x, oy + srcRect.y, 0, 0};
        SDL_BlitSurface(texels, &from, sdl.s, &to);
        SDL_FreeSurface(texels);

        int worst = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                SDL_Color got = Rgba(ours, x, y), bg = Rgba(background, x, y), theirs = Rgba(sdl, x, y);
                int tx = x - ox, ty = y - oy;
                bool covered = tx >= srcRect.x && tx < srcRect.x + srcRect.w && ty >= srcRect.y && ty < srcRect.y + srcRect.h;
                // Outside the sprite a texel of alpha 0 stands in, which reduces the formulas
                // below to the background itself. One check thus covers both painted and untouched
                // pixels.
                Color32 t = covered ? tex->GetPixel(tx, ty) : Color32(0, 0, 0, 0);
                int a = t.a;
                const int src[3] = {t.r, t.g, t.b};
                for (int i = 0; i < 3; ++i) {
                    // Rounds to nearest after a single division. For source 200, alpha 102 and
                    // background 32: (20400 + 4896) / 255 = 99.2, so 99.
                    int want = int(std::floor((src[i] * a + Channel(bg, i) * (255 - a)) / 255.0 + 0.5));
                    ASSERT_EQ(Channel(got, i), want) << x << "," << y << " channel " << i;
                }
                // Alpha is not weighted by itself as colour is: texel alpha 102 over background
                // alpha 100 gives 102 + 100 * 153 / 255 = 162.
                ASSERT_EQ(got.a, a + int(std::floor(bg.a * (255 - a) / 255.0 + 0.5))) << x << "," << y;
                for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(Channel(got, i) - Channel(theirs, i)));
            }
        // SDL divides its blend by 256 and truncates, a shade or three darker; a redraw mixing both
        // must show no seams.
        EXPECT_LE(worst, 3);
    }
}

TEST(SoftBlit, TintMultipliesColourAndAlpha) {
    auto tex = Texture::Create(4, 4, Color32(200, 100, 50, 255));
    tex->SetPixel(0, 0, Color32(200, 100, 50, 102));  // already see-through: the tint's alpha multiplies it
    Surface s(8, 8);
    s.Fill(0xFF204060u);  // r 0x20, g 0x40, b 0x60
    const SDL_Color tint{255, 128, 0, 128};
    soft::DrawAffine(s.s, kAll, *tex, {0, 0, 4, 4}, Affine{1, 0, 0, 1, 2, 2}, tint);
    const int bg[3] = {0x20, 0x40, 0x60}, texel[3] = {200, 100, 50}, mul[3] = {255, 128, 0};
    // The offset of 2 puts texel (1, 1) at pixel (3, 3) and the see-through texel (0, 0) at (2,
    // 2). Red at (3, 3) is 200 * 0.502 + 32 * 0.498, about 116; at (2, 2) the alpha falls to 0.4 *
    // 0.502 = 0.2 and red to about 66.
    for (auto [x, y, texA] : {std::tuple{3, 3, 255}, std::tuple{2, 2, 102}}) {
        double a = texA / 255.0 * 128 / 255.0;
        SDL_Color got = Rgba(s, x, y);
        for (int i = 0; i < 3; ++i) {
            double want = texel[i] * mul[i] / 255.0 * a + bg[i] * (1 - a);
            EXPECT_NEAR(Channel(got, i), want, 1.0) << x << "," << y << " channel " << i;
        }
        EXPECT_NEAR(got.a, 255.0, 1.0);
    }
    // The sprite covers pixels 2 to 5 both ways, so these two lie just off its corners and must
    // keep their exact value.
    EXPECT_EQ(s.At(1, 1), 0xFF204060u);
    EXPECT_EQ(s.At(6, 6), 0xFF204060u);
}

TEST(SoftBlit, TurnedSquareCoversItsAreaWithSoftEdgesAndNoDarkFringe) {
    // A 40 x 40 white square in a 48 x 48 texture whose other texels are transparent black.
    auto tex = Texture::Create(48, 48, Color32(0, 0, 0, 0));
    for (int y = 4; y < 44; ++y)
        for (int x = 4; x < 44; ++x) tex->SetPixel(x, y, Color32(255, 255, 255, 255));
    // Turns the texture about its centre (24, 24), which lands on (50, 50). The scale stays 1, so
    // a distance in texels is also one in pixels.
    const Affine m = Affine::TRS({50, 50}, 30, {1, 1}) * Affine{1, 0, 0, 1, -24, -24};
    const Affine back = m.Inverse();

    Surface onClear(100, 100);
    onClear.Fill(0);
    soft::DrawAffine(onClear.s, kAll, *tex, {0, 0, 48, 48}, m, kWhite);
    double coverage = 0;
    int soft = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            SDL_Color c = Rgba(onClear, x, y);
            coverage += c.a / 255.0;
            // Pixels are judged at their centres, hence the added half, and taken back to texel
            // coordinates, where the square is upright again.
            Vec2 p = back.Apply({x + 0.5f, y + 0.5f});
            // Distance outside the square (negative inside), in pixels: the map keeps lengths. Edges fade
            // over the half texel either side of them.
            float out = std::max(std::fabs(p.x - 24.f), std::fabs(p.y - 24.f)) - 20.f;
            if (out > 0.55f) {
                EXPECT_EQ(c.a, 0) << x << "," << y;
            }
            if (out < -0.55f) {
                EXPECT_EQ(c.a, 255) << x << "," << y;
            }
            if (c.a > 0 && c.a < 255) ++soft;
            if (c.a > 0) {
                // Over a cleared surface white at half coverage must give alpha 128 and red 128.
                // Averaging the colours without weighting them by alpha would already halve the
                // white to 128, and blending would halve it again to 64.
                EXPECT_EQ(c.r, c.a) << "premultiplied white over transparent black at " << x << "," << y;
            }
        }
    // Turning keeps the area, so the coverages add up to 40 * 40 = 1600, give or take one percent.
    EXPECT_NEAR(coverage, 1600.0, 16.0);
    EXPECT_NEAR(soft, 4 * 40, 16);  // a band one pixel wide along the edges

    // Over white, filtering towards the transparent black texels must not darken the edge.
    Surface onWhite(100, 100);
    onWhite.Fill(0xFFFFFFFFu);
    soft::DrawAffine(onWhite.s, kAll, *tex, {0, 0, 48, 48}, m, kWhite);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(onWhite.At(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(SoftBlit, InputsThatMakeNoSpriteDrawNothing) {
    auto tex = NoiseTexture(16, 16, 5);
    const float nan = std::nanf(""), inf = INFINITY;
    // An ordinary invertible map (determinant 2.27), so in the rows that use it the rectangle or
    // the clip alone is the reason nothing is drawn.
    const Affine fine{1.5f, 0.2f, -0.1f, 1.5f, 10, 10};
    // The matrices fail in different ways: "flattened" has determinant 1 * 4 - 2 * 2 = 0 and no
    // inverse, while "far away" is finite and invertible but its offsets do not fit a 32-bit int.
    struct Case {
        const char* what;
        Affine m;
        SDL_Rect srcRect, clip;
    } cases[] = {
        {"zero scale", {0, 0, 0, 0, 20, 20}, {0, 0, 16, 16}, kAll},
        {"flattened", {1, 2, 2, 4, 20, 20}, {0, 0, 16, 16}, kAll},
        {"nan", {nan, 0, 0, 1, 0, 0}, {0, 0, 16, 16}, kAll},
        {"infinite offset", {1, 0, 0, 1, inf, 0}, {0, 0, 16, 16}, kAll},
        {"huge", {1e9f, 0, 0, 1e9f, 0, 0}, {0, 0, 16, 16}, kAll},
        {"vanishing", {1e-6f, 0, 0, 1e-6f, 20, 20}, {0, 0, 16, 16}, kAll},
        {"far away", {1, 0, 0, 1, 3e9f, -3e9f}, {0, 0, 16, 16}, kAll},
        {"source outside the texture", fine, {16, 0, 8, 8}, kAll},
        {"negative source size", fine, {4, 4, -3, 5}, kAll},
        {"empty clip", fine, {0, 0, 16, 16}, {10, 10, 0, 30}},
        {"clip outside the surface", fine, {0, 0, 16, 16}, {-50, 0, 40, 40}},
    };
    for (const Case& c : cases) {
        Surface s(40, 40), before(40, 40);
        s.Noise(1);
        before.Noise(1);
        soft::DrawAffine(s.s, c.clip, *tex, c.srcRect, c.m, kWhite);
        EXPECT_TRUE(s.Same(before)) << c.what;
    }
    // A surface in another format is left alone too.
    Surface rgb565(20, 20, SDL_PIXELFORMAT_RGB565);
    // Filled through SDL because Fill and At address 32-bit pixels and this surface has 16-bit
    // ones.
    SDL_FillRect(rgb565.s, nullptr, 0x1234);
    soft::DrawAffine(rgb565.s, kAll, *tex, {0, 0, 16, 16}, fine, kWhite);
    EXPECT_EQ(static_cast<Uint16*>(rgb565.s->pixels)[5 * rgb565.s->pitch / 2 + 5], 0x1234);

    // A source rectangle reaching past the texture draws its part inside it.
    Surface clamped(40, 40), inside(40, 40);
    clamped.Fill(0xFF000000u);
    inside.Fill(0xFF000000u);
    // Columns -5 to 34 and rows 8 to 47 cut to the 16 x 16 texture leave {0, 8, 16, 8}. The map
    // works in texture coordinates, so the cut must not shift the part that remains.
    soft::DrawAffine(clamped.s, kAll, *tex, {-5, 8, 40, 40}, fine, kWhite);
    soft::DrawAffine(inside.s, kAll, *tex, {0, 8, 16, 8}, fine, kWhite);
    EXPECT_TRUE(clamped.Same(inside));
}

TEST(SoftBlit, SpritesLandWherePainterDrawsThem) {
    // Left half red, right half blue, a transparent band on top: mirrors and offsets show.
    auto tex = Texture::Create(40, 20, Color32(255, 0, 0, 255));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) tex->SetPixel(x, y, Color32(0, 0, 255, 255));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 40; ++x) tex->SetPixel(x, y, Color32(0, 0, 0, 0));
    auto sprite = Sprite::Create(tex, Rect(0, 0, 40, 20), {0.3f, 0.6f}, 50.f);
    View view;
    view.width = 160;
    view.height = 120;
    view.orthographicSize = 1.2f;  // 50 px per unit
    // Sheared, so that Painter takes SDL's geometry path.
    const Affine model = Affine::TRS({0.2f, -0.1f}, 14, {1.3f, 0.9f}) * Affine{1, 0, 0.2f, 1, 0, 0};
    // A flip changes which side the red half is on, so a mirror applied the wrong way moves the
    // centres of both colours.
    for (auto [flipX, flipY] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        Surface theirs(160, 120, SDL_PIXELFORMAT_RGBA32), ours(160, 120, SDL_PIXELFORMAT_RGBA32);
        theirs.Fill(0);
        ours.Fill(0);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(theirs.s);
        Painter{r, view.WorldToPixels()}.DrawSprite(*sprite, model, Color::White(), flipX, flipY);
        // Presenting makes SDL carry out its queued drawing before the surface is read. The
        // texture lets go of the renderer while that still exists, as a new one is made for the
        // next flip.
        SDL_RenderPresent(r);
        Texture::ForgetRenderer(r);
        SDL_DestroyRenderer(r);
        soft::DrawAffine(ours.s, kAll, *tex, {0, 0, 40, 20},
                         view.WorldToPixels() * model * soft::TexelsToLocal(sprite->rect, sprite->localBounds(), flipX, flipY),
                         kWhite);
        // Count and centre of the red and of the blue pixels: SDL's edges differ, the halves must not.
        double sums[2][2][3] = {};
        for (const Surface* s : {&theirs, &ours})
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 160; ++x) {
                    SDL_Color c = Rgba(*s, x, y);
                    if (c.a < 128) continue;
                    // First index: 0 for SDL's surface, 1 for ours; second: 0 for red, 1 for blue.
                    // The three slots hold the pixel count and the sums of x and y, from which the
                    // centres are divided out below.
                    double* m = sums[s == &ours][c.r > c.b ? 0 : 1];
                    m[0] += 1, m[1] += x, m[2] += y;
                }
        for (int half = 0; half < 2; ++half) {
            const double* a = sums[0][half];
            const double* b = sums[1][half];
            // Keeps two empty pictures from agreeing. A visible half is 20 x 15 texels, scaled by
            // 1.3 * 0.9 to about 351 pixels; the shear leaves the area as it is.
            EXPECT_GT(a[0], 250);
            EXPECT_NEAR(b[0], a[0], 0.1 * a[0]) << "flip " << flipX << flipY << " half " << half;
            EXPECT_NEAR(b[1] / b[0], a[1] / a[0], 1.0) << "flip " << flipX << flipY << " half " << half;
            EXPECT_NEAR(b[2] / b[0], a[2] / a[0], 1.0) << "flip " << flipX << flipY << " half " << half;
        }
    }
}
