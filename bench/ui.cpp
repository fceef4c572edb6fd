// Cost of one UI frame on the software renderer at 1334 x 750: 30 images (some filled, some rotated)
// and 10 labels in three scripts, with the pointer system running; and the cost of laying out and
// rendering a label that is not cached yet.
#include <benchmark/benchmark.h>

#include "SoftwareScreen.h"
#include "engine/io/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

void UiFrame(benchmark::State& state) {
    Log::SetEcho(false);
    bench_support::SoftwareScreen screen(true);
    RenderContext ctx(screen.renderer);
    {
        World world;
        bench_support::LoadEmptyScene(world);
        Canvas* canvas = ui::CreateCanvas("Canvas");
        for (int i = 0; i < 30; ++i) {
            Image* img = ui::CreateImage("Img", &canvas->transform(), {90, 90},
                                         {-600.f + (i % 10) * 130.f, 250.f - (i / 10) * 160.f}, "art/ui/star.svg");
            if (state.range(0) == 0) continue;  // all plain, unrotated: the blitter's best case
            if (i % 3 == 1) {
                img->type = Image::Type::Filled;
                img->fillMethod = Image::FillMethod::Radial360;
                img->fillAmount = 0.6f;
            }
            if (i % 3 == 2) img->transform().SetLocalRotation(15.f * i);
        }
        const char* words[] = {"PORTUGUÊS", "Pусский", "한국어", "<b>+150</b> <color=#FFD200>stars</color>"};
        for (int i = 0; i < 10; ++i)
            ui::CreateText("Label", &canvas->transform(), {300, 50}, {-450.f + (i % 4) * 300.f, -200.f - (i / 4) * 60.f},
                           words[i % 4], 30);
        world.Step(1 / 60.f, &ctx);
        for (auto _ : state) world.Step(1 / 60.f, &ctx);
        world.Shutdown();
    }
}

void TextRenderUncached(benchmark::State& state) {
    Log::SetEcho(false);
    int n = 0;
    for (auto _ : state) {
        text::TextSettings s;
        s.fontSize = 32;
        s.wrapWidth = 400;
        auto t = text::RenderText("Well done! You earned " + std::to_string(n++) + " stars · Молодец · 잘했어요", s);
        benchmark::DoNotOptimize(t);
    }
}

}  // namespace

BENCHMARK(UiFrame)->ArgName("fillsAndRotations")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextRenderUncached)->Unit(benchmark::kMicrosecond);
