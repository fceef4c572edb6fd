// Contacts and triggers: what each side hears, in which order, with which tag, and what happens when
// one side goes away in the middle of a contact.
#include <algorithm>

#include "engine/object/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "physics_support.h"

using namespace engine;
using namespace physicstest;

class Contacts : public PhysicsFixture {};

namespace {
enum class Mover { None, Kinematic, Dynamic };

GameObject* MakeMover(Mover kind, Vec2 at) {
    GameObject* g = MakeBox("Item", "Dragable", at, {0.5f, 0.5f}, true);
    if (kind != Mover::None) {
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetBodyType(kind == Mover::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
        rb->SetGravityScale(0);
    }
    return g;
}
}  // namespace

TEST_F(Contacts, CodeMovedTriggerEntersStaysAndLeavesAStaticOne) {
    struct Case { Mover mover; bool reports; };
    for (Case c : {Case{Mover::Kinematic, true}, Case{Mover::Dynamic, true}, Case{Mover::None, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mover));
        GameObject* pet = MakeBox("Pet", "Player", {0, 0}, {1, 1});
        GameObject* item = MakeMover(c.mover, {-3, 0});
        h->Step(3);
        EXPECT_TRUE(Rec(item).events.empty());

        item->transform().SetPosition({0.2f, 0.1f, 5});  // dragged onto the pet by code
        h->Step(10);
        // Static scenery reports nothing, not even to a collider moved onto it.
        if (!c.reports) {
            EXPECT_TRUE(Rec(item).events.empty());
            EXPECT_TRUE(Rec(pet).events.empty());
        } else {
            ASSERT_FALSE(Rec(item).events.empty());
            EXPECT_EQ(Rec(item).events.front(), "TriggerEnter:Player");
            EXPECT_EQ(Rec(pet).events.front(), "TriggerEnter:Dragable");
            EXPECT_GE(Rec(item).Count("TriggerStay:Player"), 5);
            EXPECT_EQ(Rec(item).Count("TriggerEnter:Player"), 1);
        }
        // The body stayed where the code put it (no gravity, no push from a trigger).
        EXPECT_NEAR(item->transform().position().x, 0.2f, 1e-4f);
        EXPECT_FLOAT_EQ(item->transform().position().z, 5.f);

        item->transform().SetPosition({3, 0, 0});
        h->Step(5);
        if (c.reports) {
            EXPECT_EQ(Rec(item).Changes(), (std::vector<std::string>{"TriggerEnter:Player", "TriggerExit:Player"}));
            EXPECT_EQ(Rec(pet).Changes(), (std::vector<std::string>{"TriggerEnter:Dragable", "TriggerExit:Dragable"}));
            size_t stays = Rec(item).events.size();
            h->Step(5);
            EXPECT_EQ(Rec(item).events.size(), stays);  // nothing more once apart
        }
        Destroy(pet);
        Destroy(item);
        h->Step();
    }
}

TEST_F(Contacts, FallingBoxLandsWithContactPointsOnTheGroundTop) {
    GameObject* ground = MakeBox("Ground", "Finish", {0, -1}, {6, 1});  // top at y = -0.5
    GameObject* box = MakeBox("Box", "Player", {0.5f, 1}, {1, 1});
    box->AddComponent<Rigidbody2D>();
    h->StepSeconds(2);

    ASSERT_GE(Rec(box).events.size(), 2u);
    EXPECT_EQ(Rec(box).events.front(), "CollisionEnter:Finish");
    EXPECT_EQ(Rec(ground).events.front(), "CollisionEnter:Player");
    ASSERT_FALSE(Rec(box).lastContacts.empty());
    for (Vec2 p : Rec(box).lastContacts) {
        EXPECT_NEAR(p.y, -0.5f, 0.05f);
        EXPECT_GE(p.x, -0.01f);  // under the box, which spans 0 .. 1
        EXPECT_LE(p.x, 1.01f);
    }
    // It rests on the ground and keeps touching it.
    EXPECT_NEAR(box->transform().position().y, 0.f, 0.05f);
    EXPECT_GT(Rec(box).Count("CollisionStay:Finish"), 10);
    EXPECT_EQ(Rec(box).Count("CollisionExit:Finish"), 0);
}

namespace {
/// Destroys or hides whatever it first touches, from inside the enter handler.
class Remover : public Behaviour {
public:
    bool hide = false;
    bool self = false;
    void OnTriggerEnter2D(Collider2D& other) override {
        GameObject* target = self ? &gameObject() : &other.gameObject();
        if (hide) target->SetActive(false);
        else Destroy(target);
    }
};
}  // namespace

TEST_F(Contacts, ObjectGoingAwayMidContactEndsItWithoutDanglingEvents) {
    // The pet removes (destroys or hides) whatever it first touches, or itself; two items lie on it.
    struct Case { bool hide; bool self; };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.hide) + std::to_string(c.self));
        GameObject* pet = MakeBox("Pet", "Player", {0, 0});
        GameObject* a = MakeMover(Mover::Kinematic, {-0.3f, 0});
        GameObject* b = MakeMover(Mover::Kinematic, {0.3f, 0});
        auto* remover = pet->AddComponent<Remover>();
        remover->hide = c.hide;
        remover->self = c.self;
        Ref<GameObject> ra(a), rb(b), rpet(pet);
        h->Step(5);

        const std::vector<std::string> enterExit{"TriggerEnter:Player", "TriggerExit:Player"};
        if (c.self && c.hide) {
            // Gone before the items were told it was there: they hear nothing at all.
            EXPECT_TRUE(Rec(a).events.empty());
            EXPECT_TRUE(Rec(b).events.empty());
        } else if (c.self) {
            // Destroyed at the end of the frame: the items heard it come and go.
            EXPECT_EQ(Rec(a).Changes(), enterExit);
            EXPECT_EQ(Rec(b).Changes(), enterExit);
            EXPECT_FALSE(rpet);
        } else {
            // Each item was removed on entering; the pet heard each one leave, and nothing after.
            EXPECT_FALSE(ra.alive() && ra->activeInHierarchy());
            EXPECT_FALSE(rb.alive() && rb->activeInHierarchy());
            EXPECT_EQ(Rec(pet).Count("TriggerEnter:Dragable"), 2);
            EXPECT_EQ(Rec(pet).Count("TriggerExit:Dragable"), 2);
            EXPECT_EQ(Rec(pet).Count("TriggerStay:Dragable"), 0);
            EXPECT_EQ(Rec(pet).events.front(), "TriggerEnter:Dragable");
            if (c.hide) {
                EXPECT_TRUE(Rec(a).events.empty());
            }
        }
        EXPECT_EQ(Physics2D::Get().touchingPairs(), 0);
        if (c.hide) {
            // Shown again, the contact begins afresh.
            Destroy(remover);
            (c.self ? pet : a)->SetActive(true);
            h->Step(3);
            if (c.self) {
                EXPECT_EQ(Rec(a).Changes(), std::vector<std::string>{"TriggerEnter:Player"});
            } else {
                EXPECT_EQ(Rec(pet).Count("TriggerEnter:Dragable"), 3);
            }
        }
        for (auto* r : {&rpet, &ra, &rb})
            if (*r) Destroy(r->get());
        h->Step();
    }
}
