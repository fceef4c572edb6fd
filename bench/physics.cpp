// Cost of a frame with physics: a maze-like field of static walls (half of them triggers), bodies
// tumbling in a box, and a kinematic trigger dragged across it all by code every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {
void PhysicsFrame(benchmark::State& state) {
    Log::SetEcho(false);
    SceneManager::ClearRegistry();
    SceneManager::Register("Bench", [](Scene) {});
    World world;
    SceneManager::LoadSceneAsync(0);
    world.Step(1 / 60.f);

    const int walls = static_cast<int>(state.range(0));
    // Rounded down: 200 walls give 14 columns and 1000 give 31. The remainder spills into further
    // rows, so 200 walls fill 14 rows and put the last 4 in a fifteenth.
    const int side = static_cast<int>(std::sqrt(static_cast<float>(walls)));
    for (int i = 0; i < walls; ++i) {
        GameObject* w = GameObject::Create("Wall");
        w->transform().SetPosition({-6 + 12.f * (i % side) / side, -3 + 6.f * (i / side) / side, 0});
        auto* box = w->AddComponent<BoxCollider2D>();
        // The width equals the column spacing, so neighbours in a row meet end to end.
        box->SetSize({12.f / side, 0.05f});
        // With 14 columns the triggers line up in whole columns; with 31, an odd number, they
        // alternate like a chequerboard.
        box->SetTrigger(i % 2 == 0);
    }
    // A floor and two sides; the top stays open.
    for (auto [x, y, sx, sy] : {std::array<float, 4>{0, -4, 14, 0.5f}, {-7, 0, 0.5f, 8}, {7, 0, 0.5f, 8}}) {
        GameObject* edge = GameObject::Create("Edge");
        edge->transform().SetPosition({x, y, 0});
        edge->AddComponent<BoxCollider2D>()->SetSize({sx, sy});
    }
    // Balls start 0.2 apart with a diameter of 0.16, so none overlap at first, and they begin
    // above the highest row of walls.
    for (int i = 0; i < 50; ++i) {
        GameObject* b = GameObject::Create("Ball");
        b->transform().SetPosition({-5 + 0.2f * i, 3.5f, 0});
        b->AddComponent<CircleCollider2D>()->SetRadius(0.08f);
        b->AddComponent<Rigidbody2D>();
    }
    GameObject* drag = GameObject::Create("Dragged");
    drag->AddComponent<BoxCollider2D>()->SetTrigger(true);
    drag->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Input::FeedPointerMove({667, 375});

    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // The unequal rates of sine and cosine keep the path from being one repeated ellipse, so
        // the trigger keeps meeting different walls.
        drag->transform().SetPosition({5 * std::sin(t), 2 * std::cos(t * 0.7f), 0});
        world.Step(0.02f);  // one fixed step a frame
    }
    state.counters["walls"] = walls;
    // Read once after the loop, so this is the count after the last frame, not an average.
    state.counters["pairs"] = Physics2D::Get().touchingPairs();
}
}  // namespace

BENCHMARK(PhysicsFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
