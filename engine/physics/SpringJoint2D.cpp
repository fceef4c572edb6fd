/*
 * Holds a spring's settings and registers it with Physics2D while enabled. The setters leave the
 * Box2D joint alone: they store the value and set dirty_, so several changes in a row cost no more
 * than one.
 */
#include "engine/physics/SpringJoint2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void SpringJoint2D::OnEnable() { Physics2D::Get().AddJoint(*this); }
void SpringJoint2D::OnDisable() {
    if (auto* p = Physics2D::Find()) p->RemoveJoint(*this);
}

void SpringJoint2D::Changed() { dirty_ = true; }

void SpringJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    hasConnected_ = body != nullptr;
    Changed();
}
void SpringJoint2D::SetAnchor(Vec2 a) {
    anchor_ = a;
    Changed();
}
void SpringJoint2D::SetConnectedAnchor(Vec2 a) {
    connectedAnchor_ = a;
    Changed();
}
void SpringJoint2D::SetDistance(float d) {
    distance_ = d;
    // A length given by hand must not be overwritten by one measured from the anchors.
    autoDistance_ = false;
    Changed();
}
void SpringJoint2D::SetAutoConfigureDistance(bool on) {
    autoDistance_ = on;
    Changed();
}
void SpringJoint2D::SetFrequency(float hz) {
    frequency_ = hz;
    Changed();
}
void SpringJoint2D::SetDampingRatio(float r) {
    dampingRatio_ = r;
    Changed();
}

}  // namespace engine
