/*
 * Keeps a body's settings in the component and passes them on to the Box2D body while there is
 * one, so they can be set before the body exists. Without a body the getters answer from the
 * stored values or the transform; with one, velocity, position and rotation are read from Box2D.
 * Changes of type, mass and constraints all end in ApplyMass, since Box2D would otherwise weigh
 * the body by its shapes. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}
}  // namespace

void Rigidbody2D::OnEnable() { Physics2D::Get().AddBody(*this); }
void Rigidbody2D::OnDisable() {
    if (auto* p = Physics2D::Find()) p->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    ApplyType();
}

void Rigidbody2D::ApplyType() {
    if (!body_) return;
    body_->SetType(ToB2(type_));
    // SetType makes Box2D work the mass out from the shapes again, so the chosen mass has to be
    // put back.
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Box2D weighs shapes by area; the game sets a body's mass directly.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Box2D turns a mass of zero or less into 1 kg; the floor keeps a tiny mass tiny.
    float m = std::max(mass_, 1e-4f);
    // Inertia scales with the mass: shapes weighing 4 with inertia 2 and a set mass of 1 give 0.5.
    // Shapes without mass leave nothing to scale by.
    if (md.mass > 0) md.I *= m / md.mass;
    md.mass = m;
    body_->SetMassData(&md);
}

void Rigidbody2D::ApplyConstraints() {
    if (!body_) return;
    // Only the rotation bit reaches Box2D here: kFreezeAll (7 & 4) fixes the rotation,
    // kFreezePosition (3 & 4) does not.
    body_->SetFixedRotation((constraints_ & kFreezeRotation) != 0);
    ApplyMass();
}

void Rigidbody2D::SetMass(float kg) {
    mass_ = kg;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        // A sleeping body is not integrated and would hang still under its new gravity.
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_ && type_ != RigidbodyType2D::Static) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ && type_ != RigidbodyType2D::Static) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetConstraints(int flags) {
    constraints_ = flags;
    ApplyConstraints();
}

void Rigidbody2D::SetSimulated(bool on) {
    if (simulated_ == on) return;
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic || !simulated_) return;
    // An impulse changes the velocity at once (4 on a mass of 2 adds 2 units per second), a force
    // acts over the step. Passing true wakes a sleeping body.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || type_ != RigidbodyType2D::Dynamic || !simulated_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 p) {
    if (!body_) {
        // Not in the simulation: there is nothing to sweep, so just go there.
        Vec3 cur = transform().position();
        transform().SetPosition({p.x, p.y, cur.z});
        return;
    }
    // Only noted here, so the body stays put for now and a later call replaces the target.
    hasMoveTarget_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float worldDegrees) {
    if (!body_) {
        transform().SetRotation(worldDegrees);
        return;
    }
    hasRotationTarget_ = true;
    rotationTarget_ = worldDegrees;
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation(); }

}  // namespace engine
