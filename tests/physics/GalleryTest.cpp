// The gallery's physics section runs: balls roll down the ramp into the zone, the stack stands until
// the dragged box shoves it, and a screenshot of the end lands in the generated folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsGallery.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace {
std::vector<GameObject*> Crates() {
    std::vector<GameObject*> out;
    for (auto& o : World::Get().objects())
        if (o->name == "Crate") out.push_back(o.get());
    return out;
}
}  // namespace

TEST(PhysicsGallery, BallsReachTheZoneAndTheDraggedBoxShovesTheStack) {
    SceneManager::ClearRegistry();
    SceneManager::Register("PhysicsGallery", BuildPhysicsGallery);
    testing_support::HarnessOptions o;
    o.registerGame = false;
    testing_support::GameHarness h(o);
    EXPECT_TRUE(h.StepUntil([] { return Log::Contains("Zone entered by BallA"); }, 240));
    auto crates = Crates();
    ASSERT_EQ(crates.size(), 5u);
    auto top = [&] {
        float y = -10;
        for (GameObject* c : crates) y = std::max(y, c->transform().position().y);
        return y;
    };
    EXPECT_GT(top(), -0.7f);  // still five high

    // The box at (4, -2.6) dragged left through the stack.
    h.Drag({667 + 400, 375 + 260}, {667 + 150, 375 + 200}, 30);
    h.Step(10);
    float leftmost = 10;
    for (GameObject* c : crates) leftmost = std::min(leftmost, c->transform().position().x);
    EXPECT_LT(leftmost, 1.f);
    std::string shot = files::Join(paths::GeneratedPath(), "physics_gallery.png");
    files::CreateDirectories(paths::GeneratedPath());
    EXPECT_TRUE(h.Screenshot(shot));
}
