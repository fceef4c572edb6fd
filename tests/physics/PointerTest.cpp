// Pointer events over colliders: enter, exit, down, up and drag in order, a press released elsewhere,
// bodies moving under a still pointer, touches, and which of two overlapping colliders is hit.
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Drawable.h"
#include "physics_support.h"

using namespace engine;
using namespace physicstest;

namespace {
/// A world point on the default view as reference pixels (100 per unit, origin at the screen centre).
Vec2 Px(Vec2 world) { return {667 + world.x * 100, 375 - world.y * 100}; }
}  // namespace

class Pointer : public PhysicsFixture {
protected:
    void Move(Vec2 world) { h->app().PointerMove(Px(world)); h->Step(); }
    void Down(Vec2 world) { h->app().PointerDown(Px(world)); h->Step(); }
    void Up(Vec2 world) { h->app().PointerUp(Px(world)); h->Step(); }
    void TearDown() override { Physics2D::SetTouchInput(false); Physics2D::SetMainViewSource(nullptr); }
};

TEST_F(Pointer, EnterDownExitUpInOrderAndAPressKeepsItsObject) {
    GameObject* button = MakeBox("Button", "Untagged", {0, 0});
    Recorder& r = Rec(button);
    Move({-3, 0});
    EXPECT_TRUE(r.events.empty());

    Move({0.2f, 0.2f});
    Down({0.2f, 0.2f});
    Move({-3, 0});  // still held: leaves the collider but keeps the drag
    Move({-3, 1});
    int drags = r.Count("MouseDrag");
    Up({-3, 1});  // released elsewhere: an up, but not a click
    EXPECT_GE(drags, 2);
    EXPECT_EQ(r.Count("MouseDrag"), drags);
    EXPECT_EQ(r.Changes(), (std::vector<std::string>{"MouseEnter", "MouseDown", "MouseExit", "MouseUp"}));

    r.events.clear();
    Move({0, 0});
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(r.Changes(), (std::vector<std::string>{"MouseEnter", "MouseDown", "MouseUp", "MouseUpAsButton"}));
    EXPECT_GT(r.Count("MouseOver"), 0);

    // Held on empty ground, entering and leaving still tracks the pointer, but nothing is pressed.
    r.events.clear();
    Move({-3, 0});
    Down({-3, 0});
    Move({0, 0});
    Move({3, 0});
    Up({3, 0});
    EXPECT_EQ(r.Changes(), (std::vector<std::string>{"MouseExit", "MouseEnter", "MouseExit"}));
}

TEST_F(Pointer, ABodyMovingUnderAStillPointerEntersAndLeaves) {
    GameObject* ball = MakeBox("Ball", "Untagged", {-3, 0}, {0.5f, 0.5f});
    auto* rb = ball->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({6, 0});
    Move({0, 0});
    h->StepSeconds(0.5f);
    EXPECT_EQ(Rec(ball).Changes(), std::vector<std::string>{"MouseEnter"});
    h->StepSeconds(0.5f);
    EXPECT_EQ(Rec(ball).Changes(), (std::vector<std::string>{"MouseEnter", "MouseExit"}));
    EXPECT_GT(ball->transform().position().x, 1.f);  // the body moved its object
}

TEST_F(Pointer, ATouchHoversOnlyWhileDownAndLeavesWhenItEnds) {
    Physics2D::SetTouchInput(true);
    GameObject* card = MakeBox("Card", "Untagged", {0, 0});
    Move({0, 0});  // a finger not yet down is nowhere
    EXPECT_TRUE(Rec(card).events.empty());
    Down({0, 0});
    Up({0, 0});
    h->Step(3);
    EXPECT_EQ(Rec(card).Changes(),
              (std::vector<std::string>{"MouseEnter", "MouseDown", "MouseUp", "MouseUpAsButton", "MouseExit"}));
}

TEST_F(Pointer, TheTopmostColliderTakesThePressThroughTheMainView) {
    GameObject* back = MakeBox("Back", "Untagged", {0, 0}, {2, 2});
    GameObject* front = MakeBox("Front", "Untagged", {0, 0}, {1, 1});
    h->Tap(Px({0, 0}));
    EXPECT_EQ(Rec(front).Count("MouseDown"), 1);  // equal sorting: the newer one is on top
    EXPECT_EQ(Rec(back).Count("MouseDown"), 0);

    back->AddComponent<ColorRect>()->sortingOrder = 5;  // now drawn above
    h->Tap(Px({0, 0}));
    EXPECT_EQ(Rec(back).Count("MouseDown"), 1);
    EXPECT_EQ(Rec(front).Count("MouseDown"), 1);

    // A camera looking elsewhere sees other colliders under the same screen point.
    GameObject* far = MakeBox("Far", "Untagged", {20, 0});
    Physics2D::SetMainViewSource([] {
        View v;
        v.position = {20, 0};
        return std::optional<View>(v);
    });
    h->Tap(Px({0, 0}));
    EXPECT_EQ(Rec(far).Count("MouseDown"), 1);
    EXPECT_EQ(Rec(back).Count("MouseDown"), 1);
}
