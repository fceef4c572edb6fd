// The physics sample runs, full screen and in its gallery cell: balls roll down the ramp into the zone,
// the stack stands until the dragged box shoves it, and a screenshot of the end lands in the generated
// folder.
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
    auto left = [&] {
        float x = 10;
        for (GameObject* c : crates) x = std::min(x, c->transform().position().x);
        return x;
    };
    const float height = 5 * 0.3f * (7.5f / 3.6f);  // five crates of 0.3 u
    EXPECT_GT(top(), -3.75f + height - 0.5f);       // still five high
    const float stackX = left();

    // The box dragged left through the stack (the main camera shows 100 reference pixels a unit).
    auto screen = [](Vec2 w) { return Vec2{667 + w.x * 100, 375 - w.y * 100}; };
    const Vec3 at = GameObject::Find("Dragged")->transform().position();
    const Vec2 box{at.x, at.y};
    h.Drag(screen(box), screen({stackX - 1.5f, box.y + 0.4f}), 30);
    h.Step(10);
    EXPECT_LT(left(), stackX - 0.5f);
    std::string shot = files::Join(paths::GeneratedPath(), "physics_gallery.png");
    files::CreateDirectories(paths::GeneratedPath());
    EXPECT_TRUE(h.Screenshot(shot));
}

TEST(PhysicsGallery, ShrunkIntoItsGalleryCellItPlaysTheSame) {
    testing_support::HarnessOptions o;
    o.scene = "Gallery";
    testing_support::GameHarness h(o);
    ASSERT_TRUE(h.StepUntil([&] { return h.ActiveSceneName() == "Gallery"; }, 10));
    auto crates = Crates();
    ASSERT_EQ(crates.size(), 5u);
    std::vector<float> start;
    for (GameObject* c : crates) start.push_back(c->transform().position().y);
    EXPECT_TRUE(h.StepUntil([] { return Log::Contains("Zone entered by BallA"); }, 240));
    h.Step(60);
    // Small bodies settle less easily: the balls must not reach the stack, nor the stack fall alone.
    for (size_t i = 0; i < crates.size(); ++i) EXPECT_NEAR(crates[i]->transform().position().y, start[i], 0.05f) << i;
    EXPECT_FALSE(Log::Contains("Zone entered by Crate"));
}
