#pragma once
// A body that the 2D physics moves (dynamic), that code moves and that pushes others (kinematic), or
// that never moves (static). Colliders on its object and its children become its shapes.
#include "engine/core/Math.h"
#include "engine/object/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Bit flags; FreezePosition and FreezeAll are the usual combinations.
enum RigidbodyConstraints2D : int {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = kFreezePositionX | kFreezePositionY,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    /// Kilograms, whatever the shapes' areas (dynamic bodies only).
    float mass() const { return mass_; }
    void SetMass(float kg);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Linear and angular damping.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    /// World units per second.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    int constraints() const { return constraints_; }
    void SetConstraints(int flags);

    /// Off: the body takes no part in the simulation, contacts or pointer tests.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool on);

    /// Ignored unless the body is dynamic and in the simulation.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to a world point during the next physics step, sweeping it there so that contacts
    /// along the way count (a kinematic piece dragged by the pointer).
    void MovePosition(Vec2 worldPoint);
    void MoveRotation(float worldDegrees);

    /// Where the simulation has the body (the transform's position before it first steps).
    Vec2 position() const;
    float rotation() const;

    // Physics use.
    b2Body* body() const { return body_; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    void ApplyType();
    void ApplyMass();
    void ApplyConstraints();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.f;
    float gravityScale_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    int constraints_ = kFreezeNone;
    bool simulated_ = true;

    b2Body* body_ = nullptr;
    // What the transform read when the body was last placed from it or wrote into it.
    Vec3 syncedPosition_{};
    float syncedRotation_ = 0;
    // Where the body was at that moment, to tell whether a step moved it.
    Vec2 bodyPositionAtSync_{};
    float bodyAngleAtSync_ = 0;
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_{};
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0;
    Vec2 preStepPosition_{};
    Vec2 preStepVelocity_{};
    float preStepAngularVelocity_ = 0;
};

}  // namespace engine
