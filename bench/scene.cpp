// Frame cost of a whole busy screen through the real frame loop (update, animation, particles, UI,
// sorting and drawing) on the software backend at 1334 x 750: 200 sprites, 30 UI images with 10
// labels, 2 particle systems and 3 animated pets, about what the busiest activity shows at once.
#include <benchmark/benchmark.h>

#include "SoftwareScreen.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/io/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// The count comes from the argument, not the name. Rows hold 20 sprites, so 200 make ten rows,
// from y = -3.2 up to 3.1.
void Sprites200(int count) {
    auto star = Sprites::Load("art/ui/star.svg", 96, 96);
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("Sprite");
        g->transform().SetPosition({-6.f + float(i % 20) * 0.62f, -3.2f + float(i / 20) * 0.7f, 0});
        // Turns 40 of 200 sprites, each by a fixed angle set once, so both the straight and the
        // rotated drawing paths are used.
        if (i % 5 == 0) g->transform().SetLocalRotation(float(i * 7));
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = star;
        // Neighbours get different orders from 0 to 6, so creation order is not drawing order and
        // the sort has work to do.
        r->sortingOrder = i % 7;
    }
}

void Particles(std::vector<ParticleSystem*>& systems) {
    // A 256 x 128 sheet in 4 x 2 tiles gives frames of 64 x 64. The assignment replaces whatever
    // systems held.
    systems = bench_support::AddTwoEmitters(Sprites::Load("art/ui/particles.svg", 256, 128), 4, 2);
}

void Ui() {
    Canvas* canvas = ui::CreateCanvas("Canvas");
    // Three rows of ten. The remainder of i by 3 picks the kind: 0 stays plain, 1 is filled and 2
    // is rotated, ten images of each.
    for (int i = 0; i < 30; ++i) {
        Image* img = ui::CreateImage("Img", &canvas->transform(), {90, 90},
                                     {-600.f + float(i % 10) * 130.f, 250.f - float(i / 10) * 160.f}, "art/ui/star.svg");
        if (i % 3 == 1) {
            img->type = Image::Type::Filled;
            img->fillMethod = Image::FillMethod::Radial360;
            img->fillAmount = 0.6f;
        }
        if (i % 3 == 2) img->transform().SetLocalRotation(15.f * float(i));
    }
    const char* words[] = {"PORTUGUÊS", "Pусский", "한국어", "<b>+150</b> <color=#FFD200>stars</color>"};
    // The same i % 4 picks column and text, so each column repeats one string and the ten labels
    // need only four different layouts.
    for (int i = 0; i < 10; ++i)
        ui::CreateText("Label", &canvas->transform(), {300, 50},
                       {-450.f + float(i % 4) * 300.f, -200.f - float(i / 4) * 60.f}, words[i % 4], 30);
}

void Pets() {
    const char* rigs[] = {"art/pets/sloth/skeleton.json", "art/pets/cat/skeleton.json", "art/pets/unicorn/skeleton.json"};
    const char* animations[] = {"idle", "happy", "wet"};
    // rigs and animations are paired by index, so keep them the same length and order.
    for (int i = 0; i < 3; ++i) {
        GameObject* g = GameObject::Create("Pet");
        g->transform().SetPosition({-4.f + 4.f * float(i), -3.5f, 0});
        g->transform().SetLocalScale({0.6f, 0.6f, 1});
        g->AddComponent<SkeletonAnimation>(rigs[i], animations[i]);
    }
}

}  // namespace

static void BM_SceneFrame(benchmark::State& state) {
    Log::SetEcho(false);
    // Declared before world and ctx so that it is destroyed after them, as ctx uses its renderer.
    bench_support::SoftwareScreen screen(true);
    World world;
    RenderContext ctx(screen.renderer);
    bench_support::LoadEmptyScene(world, &ctx);
    bench_support::AddMainCamera();
    std::vector<ParticleSystem*> systems;
    Sprites200(200);
    Particles(systems);
    Ui();
    Pets();
    // Particles at their steady count, every picture rasterised and cached.
    for (int i = 0; i < 120; ++i) world.Step(1 / 60.f, &ctx);
    for (auto _ : state) world.Step(1 / 60.f, &ctx);
    // The warm-up lasts 120 / 60 = 2 s, the emitters' particle lifetime; at 60 a second, expect
    // about 120 particles each. Read this before Shutdown, while the systems still exist.
    state.counters["particles"] = double(systems[0]->particleCount() + systems[1]->particleCount());
    state.counters["drawn"] = double(LastFrameDrawn().size());
    world.Shutdown();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);
