// Bodies, shapes and the spring: gravity and constraints, moves, shapes that follow sprites and scale,
// and a spring that pulls a body towards its anchor without dragging it through walls.
#include <cmath>

#include "engine/object/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "physics_support.h"

using namespace engine;
using namespace physicstest;

class Bodies : public PhysicsFixture {
protected:
    void TearDown() override { Collider2D::SetSpriteBoundsSource(nullptr); }
};

TEST_F(Bodies, GravityScaleAndConstraintsDecideHowABodyFalls) {
    struct Case { float gravityScale; int constraints; float fallAfterOneSecond; };
    const Case cases[] = {{1, kFreezeNone, 5.0f}, {2, kFreezeNone, 10.0f}, {0, kFreezeNone, 0}, {1, kFreezePositionY, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gravityScale + c.constraints * 10);
        GameObject* g = MakeBox("Body", "Untagged", {0, 0});
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(c.gravityScale);
        rb->SetConstraints(c.constraints);
        rb->SetVelocity({1, 0});
        float y0 = g->transform().position().y, x0 = g->transform().position().x;
        h->StepSeconds(1);
        EXPECT_NEAR(y0 - g->transform().position().y, c.fallAfterOneSecond, 0.1f + c.fallAfterOneSecond * 0.03f);
        EXPECT_NEAR(g->transform().position().x - x0, 1.f, 0.05f);  // the free axis still moves
        Destroy(g);
        h->Step();
    }
}

TEST_F(Bodies, MovePositionArrivesAndPushesWhatLiesOnTheWay) {
    GameObject* pusher = MakeBox("Pusher", "Untagged", {-2, 0});
    auto* rb = pusher->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* crate = MakeBox("Crate", "Untagged", {0, 0});
    crate->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    for (int i = 1; i <= 40; ++i) {
        rb->MovePosition({-2 + i * 0.05f, 0});
        h->Step();
    }
    h->Step(3);
    EXPECT_NEAR(pusher->transform().position().x, 0.f, 1e-4f);
    EXPECT_GT(crate->transform().position().x, 0.9f);  // shoved ahead instead of passed through
    EXPECT_GT(Rec(crate).Count("CollisionEnter:Untagged"), 0);
}

TEST_F(Bodies, ShapesFitTheirSpriteUnlessSizedAndFollowScale) {
    Collider2D::SetSpriteBoundsSource([](const GameObject& g) -> std::optional<Rect> {
        if (g.name == "Card") return Rect{-1, -0.25f, 2, 0.5f};
        return std::nullopt;
    });
    GameObject* card = GameObject::Create("Card");
    auto* fitted = card->AddComponent<BoxCollider2D>();  // added at run time: fits the picture
    EXPECT_EQ(fitted->size(), Vec2(2, 0.5f));
    EXPECT_EQ(fitted->offset(), Vec2(0, 0));
    EXPECT_EQ(GameObject::Create("Plain")->AddComponent<BoxCollider2D>()->size(), Vec2(1, 1));
    auto* circle = GameObject::Create("Card")->AddComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 1.f);

    // Built in a batch (as scenes are), a size given before the object wakes is kept.
    World::Get().BeginConstruction();
    GameObject* sized = GameObject::Create("Card");
    auto* box = sized->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    World::Get().EndConstruction();
    EXPECT_EQ(box->size(), Vec2(0.5f, 0.5f));

    // Scale changes reshape the collider; a zero scale leaves nothing to hit.
    EXPECT_TRUE(fitted->OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(fitted->OverlapPoint({1.5f, 0}));
    card->transform().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(fitted->OverlapPoint({1.5f, 0}));
    card->transform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(fitted->OverlapPoint({0, 0}));
    h->Step(2);
    card->transform().SetLocalScale({1, 1, 1});
    card->transform().SetPosition({3, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 0}), fitted);
    Vec2 edge = fitted->ClosestPoint({6, 1});
    EXPECT_NEAR(edge.x, 4.f, 1e-3f);
    EXPECT_NEAR(edge.y, 0.25f, 1e-3f);
    EXPECT_EQ(circle->ClosestPoint({0.2f, 0.1f}), Vec2(0.2f, 0.1f));  // inside: the point itself
}

TEST_F(Bodies, ASpringPullsItsBodyToTheAnchorButNotThroughAWall) {
    Physics2D::SetGravity({0, 0});
    // Towards a fixed world point, settling at the spring's length.
    GameObject* bob = MakeBox("Bob", "Untagged", {3, 0}, {0.5f, 0.5f});
    bob->AddComponent<Rigidbody2D>();
    auto* spring = bob->AddComponent<SpringJoint2D>();
    spring->SetConnectedAnchor({0, 0});
    spring->SetDistance(0.5f);
    spring->SetFrequency(3);
    spring->SetDampingRatio(1);
    h->StepSeconds(3);
    EXPECT_NEAR(bob->transform().position().xy().Length(), 0.5f, 0.05f);

    // Towards a kinematic anchor that code moves (a piece led by a finger), stopped by a wall.
    GameObject* anchor = GameObject::Create("Anchor");
    anchor->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* piece = MakeBox("Piece", "Player", {0, -2}, {0.5f, 0.5f});
    piece->AddComponent<Rigidbody2D>();
    auto* lead = piece->AddComponent<SpringJoint2D>();
    lead->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
    lead->SetDistance(0);
    lead->SetFrequency(4);
    lead->SetDampingRatio(1);
    anchor->transform().SetPosition({-2, -2, 0});
    h->StepSeconds(2);
    EXPECT_NEAR(Vec2::Distance(piece->transform().position().xy(), {-2, -2}), 0.f, 0.1f);

    MakeBox("Wall", "Untagged", {-1, -2}, {0.2f, 3});
    anchor->transform().SetPosition({0, -2, 0});
    h->StepSeconds(2);
    EXPECT_LT(piece->transform().position().x, -1.1f - 0.24f);  // pressed against the wall's left side
    EXPECT_GT(Rec(piece).Count("CollisionStay:Untagged"), 0);

    // Without the spring the piece stays put however the anchor moves.
    lead->SetEnabled(false);
    piece->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Vec2 before = piece->transform().position().xy();
    anchor->transform().SetPosition({-3, 1, 0});
    h->StepSeconds(1);
    EXPECT_NEAR(Vec2::Distance(piece->transform().position().xy(), before), 0.f, 0.02f);

    // The anchor going away takes the spring with it, even while it is enabled.
    lead->SetEnabled(true);
    Destroy(anchor);
    h->Step(3);
    EXPECT_EQ(lead->joint(), nullptr);
    EXPECT_EQ(lead->connectedBody(), nullptr);
    Physics2D::SetGravity({0, -9.81f});
}

TEST_F(Bodies, ChildCollidersRideTheBodyAboveAndStayWhenItGoes) {
    GameObject* ground = MakeBox("Ground", "Finish", {0, -2}, {8, 1});  // top at y = -1.5
    GameObject* crate = GameObject::Create("Crate");
    auto* rb = crate->AddComponent<Rigidbody2D>();
    GameObject* lid = MakeBox("Lid", "Player", {0, 0});
    lid->transform().SetParent(&crate->transform());
    lid->transform().SetLocalPosition({0, -0.5f, 0});  // the crate's only shape hangs below its origin
    h->StepSeconds(2);
    EXPECT_NEAR(crate->transform().position().y, -0.5f, 0.05f);  // resting on the child's shape
    EXPECT_EQ(lid->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
    EXPECT_GT(Rec(lid).Count("CollisionStay:Finish"), 0);
    EXPECT_GT(Rec(ground).Count("CollisionStay:Player"), 0);

    // Without its body the shape turns static where it is, and scenery does not touch scenery.
    Destroy(rb);
    h->Step(5);
    EXPECT_EQ(lid->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -0.5f}), lid->GetComponent<Collider2D>());
    EXPECT_EQ(Rec(lid).Count("CollisionExit:Finish"), 1);
    h->StepSeconds(1);
    EXPECT_NEAR(crate->transform().position().y, -0.5f, 0.05f);
}
