// The scene kit's factories: the opening every activity shares, bodies built in the order physics
// needs, buttons that click before they act, and numbered art.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/level/Level.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/kit/SceneKit.h"

namespace {

class KitLevel : public Level {};

class SceneKitTest : public ShellWorld {};

TEST_F(SceneKitTest, TheOpeningNamesTheRootAfterTheSceneAndFillsTheController) {
    activity::Definition def{.scene = "Kit", .gameID = 2, .gameName = "KitGame"};
    auto [root, controller] = kit::Open<KitLevel>(def, {.backdrop = "art/worlds/salon.svg"});
    EXPECT_EQ(root->name, "Kit");
    EXPECT_EQ(controller->gameName, "KitGame");
    EXPECT_NE(engine::GameObject::Find("Background"), nullptr);

    auto [wired, c2] = kit::Open<KitLevel>(def, {.root = "Wired", .inactive = true, .tag = "Board"});
    EXPECT_EQ(wired->name, "Wired");
    EXPECT_FALSE(wired->activeSelf()) << "a root wired before Awake starts inactive";
    EXPECT_EQ(wired->tag, "Board");
}

TEST_F(SceneKitTest, ABodyGetsItsRigidbodyBeforeItsCollider) {
    auto* g = engine::GameObject::Create("Body");
    auto* c = kit::AddBody(*g, {.shape = kit::BodyDef::Shape::Circle, .radius = 0.3f, .trigger = true,
                                .rigidbody = true, .freezeRotation = true});
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger());
    const auto& parts = g->components();
    ASSERT_EQ(parts.size(), 3u);  // transform, rigidbody, collider
    EXPECT_NE(dynamic_cast<engine::Rigidbody2D*>(parts[1].get()), nullptr);
    EXPECT_EQ(kit::AddBody(*engine::GameObject::Create("Bare"), {}), nullptr);
}

TEST_F(SceneKitTest, AFittedBodyTakesItsPicturesSize) {
    auto* g = engine::GameObject::Create("Pictured");
    kit::AddSprite(*g, {.art = "art/ui/star.svg", .w = 200, .h = 100});
    auto* fitted = dynamic_cast<engine::BoxCollider2D*>(kit::AddBody(*g, {.shape = kit::BodyDef::Shape::Box, .fit = true}));
    ASSERT_NE(fitted, nullptr);
    EXPECT_NEAR(fitted->size().x, 2.f, 0.05f) << "200 pixels are two world units";
    EXPECT_NEAR(fitted->size().y, 1.f, 0.05f);
    auto* sized = dynamic_cast<engine::BoxCollider2D*>(
        kit::AddBody(*engine::GameObject::Create("Sized"), {.shape = kit::BodyDef::Shape::Box, .size = {3, 4}}));
    EXPECT_FLOAT_EQ(sized->size().y, 4.f);
}

TEST_F(SceneKitTest, AButtonRunsItsActionOnEveryPress) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    int pressed = 0;
    auto* b = kit::Button("Go", &canvas->transform(), {.onPress = [&] { ++pressed; }});
    b->onClick();
    b->onClick();
    EXPECT_EQ(pressed, 2);
}

TEST_F(SceneKitTest, NumberedArtIsPaddedToItsWidth) {
    auto two = kit::Numbered("art/none/pic_", 11, 10, 10, 2);
    ASSERT_EQ(two.size(), 11u);
    EXPECT_NE(two[0]->name.find("pic_00"), std::string::npos) << two[0]->name;
    EXPECT_NE(two[10]->name.find("pic_10"), std::string::npos) << two[10]->name;
    auto one = kit::Numbered("art/none/x", 2, 10, 10);
    EXPECT_NE(one[1]->name.find("x1"), std::string::npos) << one[1]->name;
}

TEST_F(SceneKitTest, APictureLetsTapsThroughAndALoadedSpriteWinsOverArt) {
    auto* canvas = engine::ui::CreateCanvas("Canvas");
    auto* plain = kit::Picture("Plain", &canvas->transform(), {.art = "art/ui/star.svg", .size = {40, 30}});
    EXPECT_FALSE(plain->raycastTarget) << "a picture never takes the tap meant for the button below it";
    ASSERT_NE(plain->sprite, nullptr);
    auto loaded = engine::Sprites::Load("art/ui/padlock.svg", 20, 20);
    auto* shown = kit::Picture("Shown", &canvas->transform(), {.art = "art/ui/star.svg", .sprite = loaded});
    EXPECT_EQ(shown->sprite, loaded);
}

TEST_F(SceneKitTest, AParticleSheetIsDrawnAtItsOwnSize) {
    auto* shared = kit::Particles("Shared", nullptr, {});
    auto* own = kit::Particles("Own", nullptr, {.sheet = "art/ui/star_plain.svg", .sheetW = 64, .sheetH = 64});
    ASSERT_TRUE(shared->sprite && own->sprite);
    EXPECT_EQ(int(shared->sprite->rect.w), 256);
    EXPECT_EQ(int(own->sprite->rect.w), 64);
    EXPECT_EQ(int(own->sprite->rect.h), 64);
}

TEST_F(SceneKitTest, ABurstShowsOnlyWhatIsEmitted) {
    auto* burst = kit::Particles("Burst", nullptr, {.settings = kit::ParticleDef::BurstSettings(), .sheet = ""});
    Step(30);
    EXPECT_EQ(burst->particleCount(), 0);
    burst->Emit(12);
    Step();
    EXPECT_EQ(burst->particleCount(), 12);
}

}  // namespace
