// The scene kit's factories: the opening every activity shares, bodies built in the order physics
// needs, buttons that click before they act, and numbered art.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/level/Level.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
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

}  // namespace

TEST_F(SceneKitTest, ATintTakesTheObjectsOwnPictureBeforeAChilds) {
    auto* own = kit::Sprite("Own", nullptr, {.order = 1});
    auto* inner = kit::Sprite("Inner", &own->transform(), {.order = 2});
    kit::Tint(own->gameObject(), engine::Color::Black());
    EXPECT_EQ(own->color, engine::Color::Black());
    EXPECT_EQ(inner->color, engine::Color::White());

    auto* holder = kit::Part("Holder", nullptr);
    auto* picture = kit::Sprite("Picture", &holder->transform(), {});
    kit::Tint(*holder, engine::Color::Black());
    EXPECT_EQ(picture->color, engine::Color::Black()) << "an object without a picture colours its child's";
    kit::Tint(*kit::Part("Bare", nullptr), engine::Color::Black());  // nothing to colour, no harm
}

TEST_F(SceneKitTest, AMaskWithARangeMasksOnlyTheOrdersInIt) {
    auto* g = kit::Part("Window", nullptr);
    auto* ranged = kit::AddMask(*g, {.art = "art/none/window.svg", .w = 10, .h = 10, .range = true, .back = 30, .front = 32});
    EXPECT_FALSE(ranged->Affects(0, 30));
    EXPECT_TRUE(ranged->Affects(0, 31));
    EXPECT_TRUE(ranged->Affects(0, 32));
    EXPECT_FALSE(ranged->Affects(0, 33));
    auto* open = kit::AddMask(*kit::Part("Open", nullptr), {.art = "art/none/window.svg", .w = 10, .h = 10});
    EXPECT_TRUE(open->Affects(0, -500));
}
