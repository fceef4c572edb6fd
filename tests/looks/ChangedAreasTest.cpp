// A frame that redraws only what changed must show exactly what drawing everything would. Games play
// themselves (or the hub sits behind its gift) while, now and then, the frame just drawn is drawn again
// from scratch and the two pictures are compared pixel for pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "PictureDiff.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace {

// Checks redraw of changed areas by drawing the same moment twice: a harness plays a scene, the
// picture left by ordinary frames is read back, then the context is invalidated, drawn whole and
// read again, and the two readings must be equal. The first suite reads at the fixed reference
// size, the second in output pixels of a larger window. The second also plays each scene first on
// the reference path and keeps its pictures for the fast pass. Whether a frame was partial has to
// be asked before the forced redraw.
std::vector<uint32_t> ReadScreen(SDL_Renderer* r) {
    // One 32-bit value for each pixel with no padding between rows, so index i is at x = i %
    // width, y = i / width.
    std::vector<uint32_t> px(size_t(RenderContext::kReferenceWidth) * RenderContext::kReferenceHeight);
    SDL_Rect all{0, 0, RenderContext::kReferenceWidth, RenderContext::kReferenceHeight};
    SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_ARGB8888, px.data(), RenderContext::kReferenceWidth * 4);
    return px;
}

// The whole output of a screen scaled as a window scales it (output pixels, not the screen's).
std::vector<uint32_t> ReadOutput(SDL_Renderer* r, int& w, int& h) {
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    // A logical size of 0 by 0 turns SDL's scaling off, so the read below covers the output in its
    // own pixels. The old size is put back afterwards because later frames draw through the same
    // renderer.
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
    SDL_RenderSetLogicalSize(r, lw, lh);
    return px;
}

struct Case {
    const char* scene;
    bool autoplay;
    bool dailyGift;
    // Pictures are compared at frames 6, 13, 20 and so on, so 60 frames give 8 comparisons; fewer
    // than 7 would give none and fail the test's last check.
    int frames;
};

// GoogleTest finds this by the argument's namespace; without it, a failing case would be listed as
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << (c.dailyGift ? " behind the gift" : ""); }

class ChangedAreas : public testing::TestWithParam<Case> {};

TEST_P(ChangedAreas, LeaveTheSamePictureAsDrawingEverything) {
    const Case c = GetParam();
    testing_support::HarnessOptions o;
    o.scene = c.scene;
    o.autoplay = c.autoplay;
    o.dailyGift = c.dailyGift;
    testing_support::GameHarness h(o);
    RenderContext* ctx = RenderContext::Primary();
    // A context that always drew everything would pass the comparison without testing anything.
    ASSERT_TRUE(ctx && ctx->incremental());
    int partial = 0;
    for (int f = 0; f < c.frames; ++f) {
        h.Step();
        // Seven steps run between forced redraws, which gives stale pixels time to pile up.
        if (f % 7 != 6) continue;
        partial += !ctx->frames().lastWasFull();
        const auto kept = ReadScreen(h.app().renderer());
        // The game is not stepped between the two readings, so a difference can come only from the
        // drawing.
        ctx->Invalidate();
        RenderFrame(*ctx);
        const auto fresh = ReadScreen(h.app().renderer());
        // Starting past the last index lets the minimum settle on the first pixel that differs.
        size_t differ = 0, first = kept.size();
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i] != fresh[i]) differ++, first = std::min(first, i);
        ASSERT_EQ(differ, 0u) << c.scene << " frame " << f << ": " << differ << " pixels differ, first at ("
                              << first % RenderContext::kReferenceWidth << ", "
                              << first / RenderContext::kReferenceWidth << ")";
    }
    EXPECT_GT(partial, 0) << "no frame of " << c.scene << " redrew only part of the screen";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ChangedAreas,
                         testing::Values(Case{"Menu", false, true, 120}, Case{"Menu", false, false, 90}, Case{"BathCabinet", false, false, 60},
                                         Case{"Tic-Tac-Toe", true, false, 300}, Case{"Bath", true, false, 300},
                                         Case{"Hairdressing", true, false, 300}, Case{"Puzzle", true, false, 200},
                                         Case{"NinjaFruit", true, false, 250}, Case{"Feeding", true, false, 300}),
                         [](const testing::TestParamInfo<Case>& i) {
                             // Test names may not hold a dash: "Tic-Tac-Toe" becomes "TicTacToe".
                             // The suffix keeps the two Menu cases apart, as names must be unique.
                             std::string n = i.param.scene;
                             std::erase(n, '-');
                             return n + (i.param.dailyGift ? "_gift" : "");
                         });

// A window larger than the screen's logical size scales it (here by 1.5, which rounds): its frames are
// kept in output pixels and still redraw only what changed, leaving what drawing everything leaves, and
// what they show is what SDL's own drawing at that scale shows.
struct ScaledCase {
    const char* scene;
    bool autoplay;
    bool dailyGift;
};

void PrintTo(const ScaledCase& c, std::ostream* os) { *os << c.scene << (c.dailyGift ? " behind the gift" : ""); }

class ScaledScreen : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledScreen, RedrawsOnlyWhatChangedAndLooksAsTheReferencePath) {
    const ScaledCase c = GetParam();
    // Shots are taken at frames 50, 100 and 150 and stored at indices 0, 1 and 2.
    constexpr int kFrames = 150, kEvery = 50;
    std::vector<std::vector<uint32_t>> reference;
    int w = 0, h = 0;
    // The reference pass must come first, as the fast pass reads its shots. Each harness is
    // destroyed at the end of its pass, before the next is built.
    for (bool ref : {true, false}) {
        testing_support::HarnessOptions o;
        o.scene = c.scene;
        o.autoplay = c.autoplay;
        o.dailyGift = c.dailyGift;
        // 1.5 times 1334 by 750, so an odd coordinate such as 333 falls between pixels, at 499.5.
        o.windowWidth = 2001;
        o.windowHeight = 1125;
        o.referenceRender = ref;
        o.drawEveryFrame = true;
        testing_support::GameHarness g(o);
        RenderContext* ctx = RenderContext::Primary();
        ASSERT_TRUE(ctx);
        ASSERT_EQ(ctx->incremental(), !ref);
        int partial = 0;
        for (int f = 1; f <= kFrames; ++f) {
            g.Step();
            if (f % kEvery) continue;
            auto shot = ReadOutput(g.app().renderer(), w, h);
            ASSERT_EQ(w, 2001);
            ASSERT_EQ(h, 1125);
            if (ref) {
                reference.push_back(std::move(shot));
                continue;
            }
            partial += !ctx->frames().lastWasFull();
            const picture_diff::View a{w, h, shot.data()};
            const picture_diff::View b{w, h, reference[size_t(f / kEvery - 1)].data()};
            // Two different renderers are compared here, so a small share may differ; the fast
            // path against itself, below, must match exactly.
            EXPECT_LE(picture_diff::Compare(a, b).percent(), picture_diff::kLimitPercent) << c.scene << " frame " << f;
            ctx->Invalidate();
            RenderFrame(*ctx);
            const auto fresh = ReadOutput(g.app().renderer(), w, h);
            size_t differ = 0;
            for (size_t i = 0; i < shot.size(); ++i) differ += shot[i] != fresh[i];
            EXPECT_EQ(differ, 0u) << c.scene << " frame " << f << ": the changed areas left stale pixels";
        }
        if (!ref) EXPECT_GT(partial, 0) << "no frame of " << c.scene << " redrew only part of the output";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScaledScreen,
                         testing::Values(ScaledCase{"Menu", false, true}, ScaledCase{"Tic-Tac-Toe", true, false}),
                         [](const testing::TestParamInfo<ScaledCase>& i) {
                             std::string n = i.param.scene;
                             std::erase(n, '-');
                             return n + (i.param.dailyGift ? "_gift" : "");
                         });

}  // namespace
