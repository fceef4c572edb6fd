#include "engine/physics/PhysicsGallery.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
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

GameObject* Solid(Transform* parent, const char* name, Vec2 at, Vec2 size, float degrees = 0) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition({at.x, at.y, 0});
    g->transform().SetLocalRotation(degrees);
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
}

GameObject* Ball(Transform* parent, const char* name, Vec2 at, float radius, float bounce) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition({at.x, at.y, 0});
    auto* c = g->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetBounciness(bounce);
    g->AddComponent<Rigidbody2D>();
    return g;
}

bool HasDebugView() {
    for (auto& o : World::Get().objects())
        if (o->GetComponent<PhysicsDebugView>()) return true;
    return false;
}

}  // namespace

void BuildPhysicsSection(Transform* parent, Vec2 size) {
    // Laid out in units u from the box's left edge and the ground: a box of 4 x 3.6 u holds it snugly,
    // a wider one leaves room on the right.
    const float u = std::min(size.x / 4.f, size.y / 3.6f);
    const float hx = size.x / 2, hy = size.y / 2;
    const float floor = -hy + 0.3f * u;  // the ground's top
    auto at = [&](float x, float y) { return Vec2{-hx + x * u, floor + y * u}; };

    Solid(parent, "Ground", {0, -hy + 0.15f * u}, {size.x, 0.3f * u});
    Solid(parent, "WallLeft", {-hx + 0.06f * u, 0}, {0.12f * u, size.y});
    Solid(parent, "WallRight", {hx - 0.06f * u, 0}, {0.12f * u, size.y});
    Solid(parent, "Ramp", at(1.2f, 1.4f), {2.f * u, 0.1f * u}, -22);

    // Balls dropped on the ramp's high end fly off its foot against a backboard, which drops them into
    // the zone and keeps them from the stack.
    const char* balls[] = {"BallA", "BallB", "BallC"};
    for (int i = 0; i < 3; ++i) Ball(parent, balls[i], at(0.35f + 0.22f * float(i), 2.3f + 0.3f * float(i)), 0.12f * u, 0.35f);
    GameObject* zone = GameObject::Create("Zone", parent);
    zone->tag = "Finish";
    const Vec2 zoneAt = at(2.35f, 0.25f);
    zone->transform().SetLocalPosition({zoneAt.x, zoneAt.y, 0});
    auto* area = zone->AddComponent<BoxCollider2D>();
    area->SetSize({0.8f * u, 0.5f * u});
    area->SetTrigger(true);
    zone->AddComponent<GalleryZone>();
    Solid(parent, "Backboard", at(2.82f, 0.65f), {0.1f * u, 1.3f * u});

    const float crate = 0.3f * u;
    for (int i = 0; i < 5; ++i) Solid(parent, "Crate", at(3.15f, 0.3f * (0.5f + float(i))), {crate, crate})->AddComponent<Rigidbody2D>();

    GameObject* drag = Solid(parent, "Dragged", at(size.x / u - 0.4f, 0.15f), {0.28f * u, 0.28f * u}, 10);
    drag->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    drag->AddComponent<GalleryDrag>();

    // A bob on a spring from a fixed point high on the right, let go from the side.
    const Vec2 hook{hx - 1.f * u, hy - 0.2f * u};
    GameObject* bob = Ball(parent, "Bob", {hook.x - 0.7f * u, hook.y - 0.4f * u}, 0.14f * u, 0);
    auto* spring = bob->AddComponent<SpringJoint2D>();
    // The joint works in world units.
    const Affine toWorld = parent ? parent->LocalToWorld() : Affine{};
    spring->SetConnectedAnchor(toWorld.Apply(hook));
    spring->SetDistance(0.8f * u * toWorld.ApplyVector({1, 0}).Length());
    spring->SetFrequency(1.5f);
    spring->SetDampingRatio(0.05f);

    if (!HasDebugView()) GameObject::Create("PhysicsView")->AddComponent<PhysicsDebugView>();
}

void BuildPhysicsGallery(Scene) { BuildPhysicsSection(nullptr, {13.34f, 7.5f}); }

}  // namespace engine
