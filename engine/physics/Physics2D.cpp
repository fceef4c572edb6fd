/*
 * Mirrors the scene's transforms into a Box2D world, steps that world, writes the results back and
 * turns contacts, overlaps and pointer changes into calls on behaviours. Components register
 * through the Add methods, and Sync then carries transform and setting changes to bodies first,
 * colliders second and joints last, since each stage measures against the one before. A fixed step
 * runs Sync, the Box2D step, the write-back to transforms and then CollectAndDeliver, which
 * compares the new pairs with touching_. Handlers may call back into this class, so shared state
 * is updated before they run.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <tuple>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Drawable.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// These settings live outside the system, so they can be set before a Physics2D exists and outlast
// one that is destroyed; the constructor starts its world from gGravity.
Vec2 gGravity = Physics2D::kDefaultGravity;
Physics2D::ViewSource gViewSource;
bool gTouch = false;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(const b2Vec2& v) { return {v.x, v.y}; }
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The frame has scale 1 because a Box2D body has none. An object's scale therefore stays in the
// collider-to-body matrix and has to be baked into the shape.
Affine BodyFrame(const b2Body* body) {
    return Affine::TRS(V(body->GetPosition()), body->GetAngle() * kRad2Deg, {1, 1});
}

// Compares with a tolerance because both matrices come from float trigonometry: a collider riding
// on a turning body gets tiny differences, and an exact test would rebuild its fixture again and
// again.
bool NearlyEqual(const Affine& x, const Affine& y) {
    constexpr float e = 1e-4f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

/// Events go to objects that are still part of the scene; never to ones being torn down.
bool Receives(const GameObject& g) { return !g.IsMarkedForDestroy() && g.activeInHierarchy(); }

template <class F>
void ForEachBehaviour(GameObject& g, F&& call) {
    // The handlers called below may add, remove or destroy components, so the loop walks its own
    // list of references and tests each behaviour again just before its turn. One disabled by an
    // earlier handler is skipped.
    std::vector<Ref<Behaviour>> list;
    for (Behaviour* b : g.GetComponents<Behaviour>()) list.push_back(b);
    for (auto& r : list) {
        Behaviour* b = r.get();
        if (!b || b->IsMarkedForDestroy() || !b->isActiveAndEnabled()) continue;
        call(*b);
    }
}

enum class Phase { Enter, Stay, Exit };

/// Sort key of what a collider shows: its renderer's layer and order, then the newest on top.
std::tuple<int, int, uint64_t> TopKey(const Collider2D& c) {
    // The drawable on the object itself wins, then one found among its children; with neither, the
    // collider sorts as layer 0, order 0. For example {1, 0, 5} ranks above {0, 9, 8}, because the
    // layer is compared first and the sequence only breaks ties.
    const GameObject& g = c.gameObject();
    const Drawable* d = g.GetComponent<Drawable>();
    if (!d) d = g.GetComponentInChildren<Drawable>();
    if (d) return {d->sortingLayer, d->sortingOrder, c.sequence()};
    return {0, 0, c.sequence()};
}

enum class MouseEvent { Enter, Exit, Down, Up, UpAsButton, Drag, Over };

// A target that is gone, marked for destroy or inactive is dropped silently, so UpdatePointer can
// pass its stored references without testing them.
void SendMouse(const Ref<GameObject>& target, MouseEvent e) {
    GameObject* g = target.get();
    if (!g || !Receives(*g)) return;
    ForEachBehaviour(*g, [e](Behaviour& b) {
        switch (e) {
        case MouseEvent::Enter: b.OnMouseEnter(); break;
        case MouseEvent::Exit: b.OnMouseExit(); break;
        case MouseEvent::Down: b.OnMouseDown(); break;
        case MouseEvent::Up: b.OnMouseUp(); break;
        case MouseEvent::UpAsButton: b.OnMouseUpAsButton(); break;
        case MouseEvent::Drag: b.OnMouseDrag(); break;
        case MouseEvent::Over: b.OnMouseOver(); break;
        }
    });
}
}  // namespace

/// Box2D drops joints with their bodies; the joint components hear of it here.
class JointListener : public b2DestructionListener {
public:
    // Box2D calls this only for joints that die along with a body, not for an explicit
    // DestroyJoint. Clearing the pointer keeps DestroyJoint from freeing the joint a second time,
    // and the dirty flag makes SyncJoint build it anew once both bodies exist.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<SpringJoint2D*>(joint->GetUserData().pointer)) {
            j->joint_ = nullptr;
            j->dirty_ = true;
        }
    }
    // Nothing to do for fixtures: DestroyBodyOf and DetachCollider clear the colliders' pointers
    // themselves.
    void SayGoodbye(b2Fixture*) override {}
};

// An event waiting for delivery. The pair is a copy taken at collection; its heard flags decide
// who gets an Exit, while an Enter records its flags in the entry of touching_ instead.
struct Physics2D::Pending {
    Phase phase;
    Pair pair;
    std::vector<Vec2> points;
};

namespace {
// Tells one side only: self receives the event and other is what it met. Callers send a pair twice
// with the two swapped.
void Send(Phase phase, bool trigger, Collider2D& self, Collider2D& other, const std::vector<Vec2>& points) {
    GameObject& g = self.gameObject();
    if (!Receives(g)) return;
    if (trigger) {
        ForEachBehaviour(g, [&](Behaviour& b) {
            if (phase == Phase::Enter) b.OnTriggerEnter2D(other);
            else if (phase == Phase::Stay) b.OnTriggerStay2D(other);
            else b.OnTriggerExit2D(other);
        });
        return;
    }
    Collision2D c;
    c.gameObject = &other.gameObject();
    c.collider = &other;
    c.otherCollider = &self;
    c.rigidbody = other.attachedRigidbody();
    c.contacts = points;
    // The velocity is that of the other side as seen from this one; a side without a rigid body
    // counts as still. With self moving at (2, 0) against static scenery it is (0, 0) - (2, 0) =
    // (-2, 0). On Exit it keeps its default.
    if (phase != Phase::Exit) {
        Vec2 mine = self.attachedRigidbody() ? self.attachedRigidbody()->velocity() : Vec2{};
        Vec2 theirs = c.rigidbody ? c.rigidbody->velocity() : Vec2{};
        c.relativeVelocity = theirs - mine;
    }
    ForEachBehaviour(g, [&](Behaviour& b) {
        if (phase == Phase::Enter) b.OnCollisionEnter2D(c);
        else if (phase == Phase::Stay) b.OnCollisionStay2D(c);
        else b.OnCollisionExit2D(c);
    });
}
}  // namespace

// ---- the system ---------------------------------------------------------------------------------

Physics2D* Physics2D::Find() { return World::Exists() ? World::Get().GetSystem<Physics2D>() : nullptr; }

// The raw pointer is taken before ownership moves into the world, since owned is empty afterwards.
Physics2D& Physics2D::Get() {
    if (Physics2D* p = Find()) return *p;
    auto owned = std::make_unique<Physics2D>();
    Physics2D* p = owned.get();
    World::Get().AddSystem(std::move(owned));
    return *p;
}

Physics2D::Physics2D() : world_(std::make_unique<b2World>(B(gGravity))), jointListener_(std::make_unique<JointListener>()) {
    world_->SetDestructionListener(jointListener_.get());
    // A default body definition is a static body at the origin. SyncJoint uses it as the far end
    // of springs that are connected to no body.
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

// Components can outlive the system, so every registered one has its Box2D pointers cleared before
// the world that owns those objects goes.
Physics2D::~Physics2D() {
    // Anything still registered loses its Box2D objects with the world.
    for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->attached_ = nullptr;
        c->registered_ = false;
    }
    for (SpringJoint2D* j : joints_) {
        j->joint_ = nullptr;
        j->registered_ = false;
    }
    // The world is released by hand while the listener still exists. Members are destroyed in
    // reverse order of declaration, which would free jointListener_ before world_.
    world_->SetDestructionListener(nullptr);
    world_.reset();
}

Vec2 Physics2D::gravity() { return gGravity; }
void Physics2D::SetGravity(Vec2 g) {
    gGravity = g;
    if (Physics2D* p = Find()) p->world_->SetGravity(B(g));
}

void Physics2D::SetMainViewSource(ViewSource source) { gViewSource = std::move(source); }
// Tries the installed source first, then the main camera, then a default view with the device's
// screen size. A source may return nothing, which also falls through to the camera.
View Physics2D::MainView() {
    if (gViewSource)
        if (auto v = gViewSource()) return *v;
    if (Camera* cam = Camera::main()) return cam->view();
    View v;
    v.width = Device::ScreenWidth();
    v.height = Device::ScreenHeight();
    return v;
}
Vec2 Physics2D::PointerWorldPosition() { return MainView().ScreenToWorld(Input::mousePosition()); }

void Physics2D::SetTouchInput(bool touch) { gTouch = touch; }
bool Physics2D::touchInput() { return gTouch; }

// ---- bodies -------------------------------------------------------------------------------------

/// The nearest rigid body in the simulation on the collider's object or above it.
Rigidbody2D* Physics2D::BodyFor(const Collider2D& c) const {
    // The walk starts at the collider's own object, so a body there wins over one on a parent.
    // Only bodies entered in bodyOf_ count: a Rigidbody2D that isn't registered is passed over and
    // the search goes on upwards.
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (auto it = bodyOf_.find(&t->gameObject()); it != bodyOf_.end()) return it->second;
    return nullptr;
}

void Physics2D::AddBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    bodies_.push_back(&rb);
    Transform& t = rb.transform();
    Vec3 p = t.position();
    float r = t.rotation();
    b2BodyDef def;
    def.type = rb.type_ == RigidbodyType2D::Dynamic ? b2_dynamicBody
               : rb.type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
    def.position = {p.x, p.y};
    def.angle = r * kDeg2Rad;
    // Restores the motion DestroyBodyOf saved, so a body removed and added again carries on at its
    // old speed. Box2D works in radians, the component in degrees.
    if (rb.type_ != RigidbodyType2D::Static) {
        def.linearVelocity = B(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    }
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = (rb.constraints_ & kFreezeRotation) != 0;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    // Must be set before the colliders are attached below, because AttachCollider finds its body
    // through this map. A collider with a nearer body of its own still picks that one.
    bodyOf_[&rb.gameObject()] = &rb;
    // Two records are kept: the transform as last seen, which SyncBody compares to notice moves
    // made by code, and the body's pose, which OnFixedStep compares to notice moves made by the
    // simulation.
    rb.syncedPosition_ = p;
    rb.syncedRotation_ = r;
    rb.bodyPositionAtSync_ = V(rb.body_->GetPosition());
    rb.bodyAngleAtSync_ = rb.body_->GetAngle();
    rb.ApplyMass();
    // Colliders on the object and below now ride on this body.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>())
        if (c->registered_) AttachCollider(*c);
    for (SpringJoint2D* j : joints_) j->dirty_ = true;
}

void Physics2D::RemoveBody(Rigidbody2D& rb) {
    std::erase(bodies_, &rb);
    // The entry is erased only if it still names this body, since a later AddBody on the same
    // object overwrites it.
    if (auto it = bodyOf_.find(&rb.gameObject()); it != bodyOf_.end() && it->second == &rb) bodyOf_.erase(it);
    DestroyBodyOf(rb);
}

void Physics2D::DestroyBodyOf(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Saved before the body is destroyed, for AddBody to start from if the component returns.
    rb.velocity_ = V(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
    // Its colliders find a new home (an outer body or a static one) at the next sync.
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext())
        if (Collider2D* c = ColliderOf(f)) {
            c->fixture_ = nullptr;
            c->attached_ = nullptr;
            c->shapeDirty_ = true;
        }
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb) {  // shapes too small to have a fixture still name their body
            c->attached_ = nullptr;
            c->shapeDirty_ = true;
        }
    world_->DestroyBody(rb.body_);  // joints on it say goodbye through the listener
    rb.body_ = nullptr;
    rb.hasMoveTarget_ = rb.hasRotationTarget_ = false;
}

void Physics2D::SyncBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Vec3 p = t.position();
    float r = t.rotation();
    if (p == rb.syncedPosition_ && r == rb.syncedRotation_) return;
    // Code moved the object: the body goes with it.
    rb.body_->SetTransform({p.x, p.y}, r * kDeg2Rad);
    // SetTransform doesn't wake a sleeping body, and one placed in mid-air would otherwise hang
    // there.
    rb.body_->SetAwake(true);
    rb.syncedPosition_ = p;
    rb.syncedRotation_ = r;
    rb.bodyPositionAtSync_ = V(rb.body_->GetPosition());
    rb.bodyAngleAtSync_ = rb.body_->GetAngle();
}

// ---- colliders ----------------------------------------------------------------------------------

void Physics2D::AddCollider(Collider2D& c) {
    if (c.registered_) return;
    c.registered_ = true;
    colliders_.push_back(&c);
    AttachCollider(c);
}

void Physics2D::RemoveCollider(Collider2D& c) {
    if (!c.registered_) return;
    // Unregistered before the exits go out, so a handler that removes the same collider again
    // returns at once, and CollectAndDeliver stops sending events for its pairs.
    c.registered_ = false;
    std::erase(colliders_, &c);
    DetachCollider(c);
    DeliverExitsOf(c);
}

// Leaves touching_ alone. A collider that is only being rebuilt and still touches after the next
// step therefore gets Stay, not a false Exit and Enter; RemoveCollider sends the real exits.
void Physics2D::DetachCollider(Collider2D& c) {
    if (c.fixture_ && !c.ownBody_) {
        b2Body* body = c.fixture_->GetBody();
        body->DestroyFixture(c.fixture_);
        // DestroyFixture makes Box2D recompute the body's mass from the remaining fixtures, so the
        // component's own mass settings are applied again.
        if (c.attached_) c.attached_->ApplyMass();
    }
    // Destroying the static body takes its fixture with it, which is why the branch above leaves
    // that case out.
    if (c.ownBody_) world_->DestroyBody(c.ownBody_);
    c.fixture_ = nullptr;
    c.ownBody_ = nullptr;
    c.attached_ = nullptr;
    c.shapeDirty_ = true;
}

void Physics2D::AttachCollider(Collider2D& c) {
    DetachCollider(c);
    Rigidbody2D* rb = BodyFor(c);
    b2Body* body = nullptr;
    Transform& t = c.transform();
    if (rb) {
        body = rb->body_;
    } else {
        b2BodyDef def;
        Vec3 p = t.position();
        def.position = {p.x, p.y};
        def.angle = t.rotation() * kDeg2Rad;
        body = c.ownBody_ = world_->CreateBody(&def);
        c.syncedPosition_ = p;
        c.syncedRotation_ = t.rotation();
    }
    c.attached_ = rb;
    // Expresses the collider in its body's space. With an unturned body at (3, 0) and a child
    // collider at (4, 1) with scale 2, the matrix scales by 2 and moves by (1, 1).
    Affine toBody = BodyFrame(body).Inverse() * t.LocalToWorld();
    // Recorded before the shape is built, so that a flat collider counts as up to date and isn't
    // retried at each sync; a changed scale alters the matrix and brings it back here.
    c.builtFrom_ = toBody;
    c.shapeDirty_ = false;
    ColliderShape s;
    if (!c.BuildShape(toBody, s)) return;  // squashed flat (a zero scale): no shape until it grows

    // These locals may die on return because CreateFixture clones the shape it is given.
    b2PolygonShape poly;
    b2CircleShape circle;
    b2FixtureDef fd;
    if (s.circle) {
        circle.m_p = B(s.center);
        circle.m_radius = s.radius;
        fd.shape = &circle;
    } else {
        b2Vec2 pts[4];
        for (int i = 0; i < 4; ++i) pts[i] = B(s.points[i]);
        poly.Set(pts, 4);
        fd.shape = &poly;
    }
    // A density above zero makes CreateFixture recompute the body's mass from its shapes, so
    // ApplyMass has to come after it.
    fd.density = 1;
    fd.friction = c.friction_;
    fd.restitution = c.bounciness_;
    fd.isSensor = c.isTrigger_;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body->CreateFixture(&fd);
    if (rb) rb->ApplyMass();
}

void Physics2D::SyncCollider(Collider2D& c) {
    Rigidbody2D* want = BodyFor(c);
    // Rebuilds when the owning body changed, when a static collider has no body of its own yet, or
    // when a setting marked the shape dirty.
    if (want != c.attached_ || (!want && !c.ownBody_) || c.shapeDirty_) {
        AttachCollider(c);
        return;
    }
    Transform& t = c.transform();
    b2Body* body = want ? want->body_ : c.ownBody_;
    // A static collider moves by moving its own body, after which the matrix test below sees no
    // change. For one on a rigid body, SyncBody has already moved the body.
    if (!want) {
        Vec3 p = t.position();
        float r = t.rotation();
        if (p != c.syncedPosition_ || r != c.syncedRotation_) {
            body->SetTransform({p.x, p.y}, r * kDeg2Rad);
            c.syncedPosition_ = p;
            c.syncedRotation_ = r;
        }
    }
    // A new scale, or a child collider moved on its body: rebuild the shape.
    if (!NearlyEqual(BodyFrame(body).Inverse() * t.LocalToWorld(), c.builtFrom_)) AttachCollider(c);
}

// ---- joints -------------------------------------------------------------------------------------

void Physics2D::AddJoint(SpringJoint2D& j) {
    if (j.registered_) return;
    j.registered_ = true;
    j.dirty_ = true;
    joints_.push_back(&j);
    SyncJoint(j);
}

void Physics2D::RemoveJoint(SpringJoint2D& j) {
    if (!j.registered_) return;
    j.registered_ = false;
    std::erase(joints_, &j);
    DestroyJoint(j);
}

void Physics2D::DestroyJoint(SpringJoint2D& j) {
    // The listener isn't told of joints destroyed this way, so the pointer is cleared here.
    if (j.joint_) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.builtA_ = j.builtB_ = nullptr;
}

void Physics2D::SyncJoint(SpringJoint2D& j) {
    Rigidbody2D* own = j.GetComponent<Rigidbody2D>();
    b2Body* a = own ? own->body_ : nullptr;
    Rigidbody2D* other = j.connected_.get();
    // With no connection the spring hangs from the ground body. If one was set but its body is
    // gone, there is no far end and the joint is dropped instead of being pinned to the world.
    b2Body* b = other ? other->body_ : (j.hasConnected_ ? nullptr : ground_);
    if (other && !other->isActiveAndEnabled()) b = nullptr;
    // Box2D doesn't allow a joint from a body to itself. The component stays registered, so a
    // later sync builds the joint when both ends are available.
    if (!a || !b || a == b) {
        DestroyJoint(j);
        return;
    }
    if (j.joint_ && !j.dirty_ && j.builtA_ == a && j.builtB_ == b) return;
    DestroyJoint(j);

    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = B(j.anchor_);
    def.localAnchorB = B(j.connectedAnchor_);  // the ground body sits at the origin: a world point
    if (j.autoDistance_) {
        // Rest length from where things are when the spring first forms; kept after that.
        j.distance_ = (V(a->GetWorldPoint(def.localAnchorA)) - V(b->GetWorldPoint(def.localAnchorB))).Length();
        j.autoDistance_ = false;
    }
    // Keeps the length above zero when both anchors coincide.
    def.length = std::max(j.distance_, b2_linearSlop);
    // A positive frequency gives a soft spring whose length limits never take hold. Otherwise
    // equal limits make a rigid rod: a distance of 5 allows exactly 5.
    if (j.frequency_ > 0) {
        def.minLength = 0;
        def.maxLength = FLT_MAX;
        b2LinearStiffness(def.stiffness, def.damping, j.frequency_, j.dampingRatio_, a, b);
    } else {
        def.minLength = def.maxLength = def.length;
    }
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = world_->CreateJoint(&def);
    j.builtA_ = a;
    j.builtB_ = b;
    j.dirty_ = false;
}

// ---- stepping -----------------------------------------------------------------------------------

void Physics2D::Sync() {
    // Box2D accepts no new bodies, fixtures or transforms while it is stepping.
    if (world_->IsLocked()) return;
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
    for (Collider2D* c : colliders_) SyncCollider(*c);
    for (SpringJoint2D* j : joints_) SyncJoint(*j);
}

void Physics2D::OnFixedStep(float dt) {
    Sync();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        // The state before the step is kept for the pass after it: the velocities to undo a move's
        // borrowed speed, the position to hold frozen axes.
        rb->preStepPosition_ = V(body->GetPosition());
        rb->preStepVelocity_ = V(body->GetLinearVelocity());
        rb->preStepAngularVelocity_ = body->GetAngularVelocity();
        if (rb->type_ == RigidbodyType2D::Static) continue;
        // A move is a velocity for one step, so the body sweeps through what lies on the way.
        if (rb->hasMoveTarget_) body->SetLinearVelocity(B((rb->moveTarget_ - rb->preStepPosition_) / dt));
        // For example a quarter turn, 1.571 radians, in a step of 0.02 s needs about 78.5 radians
        // per second.
        if (rb->hasRotationTarget_)
            body->SetAngularVelocity((rb->rotationTarget_ * kDeg2Rad - body->GetAngle()) / dt);
        // Comes after the move velocity is set, so a frozen axis also cancels a move along it.
        if (rb->constraints_ & kFreezePosition) {
            b2Vec2 v = body->GetLinearVelocity();
            if (rb->constraints_ & kFreezePositionX) v.x = 0;
            if (rb->constraints_ & kFreezePositionY) v.y = 0;
            body->SetLinearVelocity(v);
        }
        if (rb->hasMoveTarget_ || rb->hasRotationTarget_) body->SetAwake(true);
    }

    stepping_ = true;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;

    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        // Contacts or Box2D's speed limits can leave the body short of its target, so it is put
        // exactly there. Its earlier velocity then returns; otherwise a move of 1 unit in 0.02 s
        // would leave it flying at 50 units per second.
        if (rb->hasMoveTarget_ || rb->hasRotationTarget_) {
            b2Vec2 p = rb->hasMoveTarget_ ? B(rb->moveTarget_) : body->GetPosition();
            float a = rb->hasRotationTarget_ ? rb->rotationTarget_ * kDeg2Rad : body->GetAngle();
            body->SetTransform(p, a);
            if (rb->hasMoveTarget_) body->SetLinearVelocity(B(rb->preStepVelocity_));
            if (rb->hasRotationTarget_) body->SetAngularVelocity(rb->preStepAngularVelocity_);
            rb->hasMoveTarget_ = rb->hasRotationTarget_ = false;
        }
        // Contacts can push a body along a frozen axis during the step, so that coordinate goes
        // back to where it was, even when a move target has just been applied.
        if (rb->constraints_ & kFreezePosition) {
            b2Vec2 p = body->GetPosition(), v = body->GetLinearVelocity();
            if (rb->constraints_ & kFreezePositionX) p.x = rb->preStepPosition_.x, v.x = 0;
            if (rb->constraints_ & kFreezePositionY) p.y = rb->preStepPosition_.y, v.y = 0;
            body->SetTransform(p, body->GetAngle());
            body->SetLinearVelocity(v);
        }
        Vec2 bp = V(body->GetPosition());
        float ba = body->GetAngle();
        // A body that didn't move, such as a sleeping one, leaves its transform unwritten.
        if (bp == rb->bodyPositionAtSync_ && ba == rb->bodyAngleAtSync_) continue;
        Transform& t = rb->transform();
        t.SetPosition({bp.x, bp.y, t.position().z});
        t.SetRotation(ba * kRad2Deg);
        // Read back from the transform, not taken from the body, since converting units and parent
        // spaces can round. SyncBody compares exactly and would take the difference for a move
        // made by code.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
        rb->bodyPositionAtSync_ = bp;
        rb->bodyAngleAtSync_ = ba;
    }
    CollectAndDeliver();
}

namespace {
class TriggerQuery : public b2QueryCallback {
public:
    b2Fixture* self;
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        // Colliders on the same body, and the trigger itself, are no overlap. Returning true keeps
        // the query going.
        if (f == self || f->GetBody() == self->GetBody()) return true;
        // Two static things never report to each other, as with resting scenery.
        if (f->GetBody()->GetType() == b2_staticBody && self->GetBody()->GetType() == b2_staticBody) return true;
        // The query only compares bounding boxes; this tests the real shapes, so a circle near a
        // box's corner doesn't count until it touches.
        if (b2TestOverlap(self->GetShape(), 0, f->GetShape(), 0, self->GetBody()->GetTransform(),
                          f->GetBody()->GetTransform()))
            found.push_back(f);
        return true;
    }
};

class PointQuery : public b2QueryCallback {
public:
    b2Vec2 point;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
        if (f->TestPoint(point))
            if (Collider2D* c = ColliderOf(f); c && std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
        return true;
    }
};
}  // namespace

void Physics2D::CollectAndDeliver() {
    std::map<PairKey, Pair> now;
    std::map<PairKey, std::vector<Vec2>> points;
    // The ids are sorted so that both orders give one key: 7 with 3 and 3 with 7 both become {3,
    // 7}. Two triggers that overlap find each other twice, and the second find changes nothing.
    auto keyOf = [](Collider2D* x, Collider2D* y) {
        uint64_t i = x->GetInstanceID(), k = y->GetInstanceID();
        return i < k ? PairKey{i, k} : PairKey{k, i};
    };
    auto add = [&](Collider2D* x, Collider2D* y, bool trigger) -> PairKey {
        PairKey key = keyOf(x, y);
        if (!now.count(key)) {
            // The pair is stored lower id first, so that both sides of every event stay the same.
            if (x->GetInstanceID() > y->GetInstanceID()) std::swap(x, y);
            now[key] = Pair{x, y, trigger};
        }
        return key;
    };

    // Solid contacts come from Box2D; triggers are tested here so that kinematic and static ones meet.
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        b2Fixture *fa = ct->GetFixtureA(), *fb = ct->GetFixtureB();
        // Sensor contacts are left to the trigger pass below, so a pair is either solid or trigger
        // within one step.
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D *a = ColliderOf(fa), *b = ColliderOf(fb);
        if (!a || !b) continue;
        PairKey key = add(a, b, false);
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        for (int i = 0; i < ct->GetManifold()->pointCount; ++i) points[key].push_back(V(wm.points[i]));
    }
    for (Collider2D* c : colliders_) {
        // A disabled body is absent from Box2D's broad phase, so others can't find it, but a query
        // made from its own shape would still find them.
        if (!c->isTrigger_ || !c->fixture_ || !c->fixture_->GetBody()->IsEnabled()) continue;
        TriggerQuery q;
        q.self = c->fixture_;
        b2AABB box;
        c->fixture_->GetShape()->ComputeAABB(&box, c->fixture_->GetBody()->GetTransform(), 0);
        world_->QueryAABB(&q, box);
        for (b2Fixture* f : q.found)
            if (Collider2D* o = ColliderOf(f)) add(c, o, true);
    }

    std::vector<Pending> events;
    for (auto& [key, pair] : touching_)
        if (!now.count(key)) events.push_back({Phase::Exit, pair, {}});
    for (auto& [key, pair] : now) {
        auto it = touching_.find(key);
        // A pair that turned from solid to trigger (or back) ends as one and begins as the other.
        if (it != touching_.end() && it->second.trigger != pair.trigger) {
            events.push_back({Phase::Exit, it->second, {}});
            it = touching_.end();
        }
        // The flags move on with the pair, so an Exit many steps later still knows who heard the
        // Enter.
        if (it != touching_.end()) {
            pair.heardA = it->second.heardA;
            pair.heardB = it->second.heardB;
        }
        events.push_back({it == touching_.end() ? Phase::Enter : Phase::Stay, pair, points[key]});
    }
    // Replaced before any handler runs, so a RemoveCollider called from one finds the current
    // pairs and sends their exits at once.
    touching_ = std::move(now);

    // Handlers may move, disable or destroy anything; each event checks its two sides first.
    for (Pending& e : events) {
        Collider2D *a = e.pair.a.get(), *b = e.pair.b.get();
        if (!a || !b) continue;
        if (e.phase == Phase::Exit) {
            if (e.pair.heardA) Send(Phase::Exit, e.pair.trigger, *a, *b, {});
            if (e.pair.heardB) Send(Phase::Exit, e.pair.trigger, *b, *a, {});
            continue;
        }
        // Still touching, as far as the simulation knows after earlier handlers ran.
        auto live = [&]() -> Pair* {
            if (!a->registered_ || !b->registered_) return nullptr;
            auto it = touching_.find(keyOf(a, b));
            return it == touching_.end() ? nullptr : &it->second;
        };
        if (Pair* p = live()) {
            // Set before the call: if a's handler removes b, DeliverExitsOf already sees that a
            // heard the Enter and sends it the Exit, while b, never told, gets neither.
            if (e.phase == Phase::Enter) p->heardA = Receives(a->gameObject());
            Send(e.phase, e.pair.trigger, *a, *b, e.points);
        }
        if (Pair* p = live()) {
            if (e.phase == Phase::Enter) p->heardB = Receives(b->gameObject());
            Send(e.phase, e.pair.trigger, *b, *a, e.points);
        }
    }
}

void Physics2D::DeliverExitsOf(Collider2D& c) {
    // The pairs are taken out of the map first and told afterwards, since a handler may change
    // touching_ and spoil the iterator.
    std::vector<Pair> gone;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            gone.push_back(it->second);
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pair& p : gone) {
        Collider2D *a = p.a.get(), *b = p.b.get();
        if (!a || !b) continue;
        if (p.heardA) Send(Phase::Exit, p.trigger, *a, *b, {});
        if (p.heardB) Send(Phase::Exit, p.trigger, *b, *a, {});
    }
}

void Physics2D::OnObjectFreed(GameObject& obj) {
    // Components leave through OnDisable first; this only catches what slipped past it.
    auto mine = [&obj](const Component* c) { return &c->gameObject() == &obj; };
    // Loops over copies because the bodies of these loops erase from the originals. Pairs of a
    // freed object are dropped without exit events, and joints go before the bodies they hang on.
    for (Collider2D* c : std::vector<Collider2D*>(colliders_))
        if (mine(c)) {
            c->registered_ = false;
            std::erase(colliders_, c);
            DetachCollider(*c);
            std::erase_if(touching_, [c](auto& kv) { return kv.second.a == c || kv.second.b == c; });
        }
    for (SpringJoint2D* j : std::vector<SpringJoint2D*>(joints_))
        if (mine(j)) RemoveJoint(*j);
    for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_))
        if (mine(rb)) RemoveBody(*rb);
}

// ---- queries and the pointer --------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::HitsAt(Vec2 p) {
    // Picks up moves made since the last step, so the query sees objects where their transforms
    // are now.
    Sync();
    PointQuery q;
    q.point = B(p);
    b2AABB box;
    // The tiny box only gathers candidates; PointQuery then tests the exact point against each
    // shape.
    box.lowerBound = {p.x - 1e-3f, p.y - 1e-3f};
    box.upperBound = {p.x + 1e-3f, p.y + 1e-3f};
    world_->QueryAABB(&q, box);
    std::sort(q.found.begin(), q.found.end(), [](Collider2D* x, Collider2D* y) { return TopKey(*x) > TopKey(*y); });
    return q.found;
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint) {
    Physics2D* p = Find();
    if (!p) return nullptr;
    auto hits = p->HitsAt(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint) {
    Physics2D* p = Find();
    return p ? p->HitsAt(worldPoint) : std::vector<Collider2D*>{};
}

void Physics2D::OnFrameStart() { UpdatePointer(); }

void Physics2D::UpdatePointer() {
    // A touch tap sends Enter, Down and Over in its first frame, Drag and Over while held, then
    // Over, Up, UpAsButton if it ends on the pressed object, and Exit.
    bool held = Input::GetMouseButton(0), down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // Between touches there is no pointer at all.
    bool present = !gTouch || held || down || up;
    GameObject* under = nullptr;
    if (present) {
        auto hits = HitsAt(PointerWorldPosition());
        if (!hits.empty()) under = &hits.front()->gameObject();
    }
    if (hover_.get() != under) {
        // The old target is copied and hover_ replaced before either message, so Exit reaches the
        // object that was left.
        Ref<GameObject> old = hover_;
        hover_ = under;
        SendMouse(old, MouseEvent::Exit);
        SendMouse(hover_, MouseEvent::Enter);
    }
    if (down) {
        pressed_ = hover_;
        SendMouse(pressed_, MouseEvent::Down);
    } else if (held) {
        // The pressed object keeps the drag wherever the pointer goes.
        SendMouse(pressed_, MouseEvent::Drag);
    }
    SendMouse(hover_, MouseEvent::Over);
    if (up) {
        Ref<GameObject> was = pressed_;
        // Cleared before Up is sent; the copy still serves the comparison that decides on
        // UpAsButton.
        pressed_.reset();
        SendMouse(was, MouseEvent::Up);
        if (was && was == hover_) SendMouse(was, MouseEvent::UpAsButton);
        // The finger has left the screen, so the hover ends in this frame. With hover_ empty, the
        // next frame sends no second Exit.
        if (gTouch && hover_) {
            Ref<GameObject> left = hover_;
            hover_.reset();
            SendMouse(left, MouseEvent::Exit);
        }
    }
}

}  // namespace engine
