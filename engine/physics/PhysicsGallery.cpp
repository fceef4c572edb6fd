#include "engine/physics/PhysicsGallery.h"

#include "engine/io/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsDebugView.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine {
namespace {

/// Logs every collider that enters or leaves it.
class GalleryZone : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Log::Info("Zone entered by " + other.gameObject().name); }
    void OnTriggerExit2D(Collider2D& other) override { Log::Info("Zone left by " + other.gameObject().name); }
};

/// Follows the pointer while pressed, sweeping through what lies in its way.
class GalleryDrag : public Behaviour {
public:
    void OnMouseDown() override { dragging_ = true; }
    void OnMouseUp() override { dragging_ = false; }
    void FixedUpdate() override {
        if (dragging_) GetComponent<Rigidbody2D>()->MovePosition(Physics2D::PointerWorldPosition());
    }
    bool WantsUpdate() const override { return true; }

private:
    bool dragging_ = false;
};

GameObject* Solid(const char* name, Vec2 at, Vec2 size, float degrees = 0) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    g->transform().SetRotation(degrees);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
}

GameObject* Ball(const char* name, Vec2 at, float radius, float bounce) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    auto* c = g->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetBounciness(bounce);
    g->AddComponent<Rigidbody2D>();
    return g;
}
}  // namespace

void BuildPhysicsGallery(Scene) {
    Solid("Ground", {0, -3.45f}, {13, 0.5f});
    Solid("WallLeft", {-6.5f, 0}, {0.3f, 7.5f});
    Solid("WallRight", {6.5f, 0}, {0.3f, 7.5f});
    Solid("Ramp", {-3.6f, -0.6f}, {4.5f, 0.25f}, -22);

    for (int i = 0; i < 5; ++i) {
        GameObject* box = Solid("Crate", {1.8f, -2.85f + i * 0.62f}, {0.6f, 0.6f});
        box->AddComponent<Rigidbody2D>();
    }
    const char* balls[] = {"BallA", "BallB", "BallC"};
    for (int i = 0; i < 3; ++i) Ball(balls[i], {-5.2f + i * 0.45f, 2.5f + i * 0.6f}, 0.22f, 0.35f);

    // A bob on a spring from a fixed point, let go from the side.
    GameObject* bob = Ball("Bob", {5.5f, 1.2f}, 0.3f, 0);
    auto* spring = bob->AddComponent<SpringJoint2D>();
    spring->SetConnectedAnchor({4.5f, 3.2f});
    spring->SetDistance(1.4f);
    spring->SetFrequency(1.5f);
    spring->SetDampingRatio(0.05f);

    GameObject* zone = GameObject::Create("Zone");
    zone->tag = "Finish";
    zone->transform().SetPosition({-0.6f, -2.8f});
    auto* area = zone->AddComponent<BoxCollider2D>();
    area->SetSize({2.2f, 0.8f});
    area->SetTrigger(true);
    zone->AddComponent<GalleryZone>();

    GameObject* drag = Solid("Dragged", {4, -2.6f}, {0.8f, 0.8f}, 10);
    drag->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    drag->AddComponent<GalleryDrag>();

    GameObject::Create("PhysicsView")->AddComponent<PhysicsDebugView>();
}

}  // namespace engine
