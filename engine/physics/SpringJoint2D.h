#pragma once
// A spring between this object's body and another body (or a fixed world point when there is none).
// Needs a Rigidbody2D on its own object; waits quietly until both bodies are in the simulation.
#include "engine/core/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

class b2Joint;
class b2Body;

namespace engine {

class Rigidbody2D;

class SpringJoint2D : public Component {
public:
    Rigidbody2D* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// On this body, in its local units.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 a);
    /// On the connected body in its local units, or a world point without one.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 a);
    /// Rest length. Unless set, taken from the anchors' distance when the joint first forms.
    float distance() const { return distance_; }
    void SetDistance(float d);
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool on);
    /// Oscillations per second; 0 makes the link rigid.
    float frequency() const { return frequency_; }
    void SetFrequency(float hz);
    /// 0 bounces for ever, 1 settles without overshoot.
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float r);

    // Physics use.
    void OnEnable() override;
    void OnDisable() override;
    b2Joint* joint() const { return joint_; }

private:
    friend class Physics2D;
    friend class JointListener;
    void Changed();

    Ref<Rigidbody2D> connected_;
    bool hasConnected_ = false;  // set to a body (which may since have gone)
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    float distance_ = 1.f;
    bool autoDistance_ = true;
    float frequency_ = 1.f;
    float dampingRatio_ = 0.f;

    b2Joint* joint_ = nullptr;
    b2Body* builtA_ = nullptr;  // the bodies the joint was made between
    b2Body* builtB_ = nullptr;
    bool dirty_ = true;
    bool registered_ = false;
};

}  // namespace engine
