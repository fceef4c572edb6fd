#pragma once
// Shapes for the 2D physics. A collider belongs to the nearest Rigidbody2D on its object or above it;
// with none it is static. A trigger reports overlaps (OnTrigger...) and pushes nothing.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

class b2Fixture;
class b2Body;

namespace engine {

class GameObject;
class Rigidbody2D;

/// A collider's outline in its body's space: a convex quad or a circle.
struct ColliderShape {
    bool circle = false;
    Vec2 points[4];
    Vec2 center;
    float radius = 0;
};

class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool on);
    /// In the object's local space, before its scale.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o);
    float friction() const { return friction_; }
    void SetFriction(float f);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    /// The body the collider moves with; nullptr when static.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    /// True when the world point lies inside the shape.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The point of the shape nearest to a world point (the point itself when inside): where a trigger
    /// touches something, for painting along a contact.
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    /// World-space bounds (empty before the collider is in the simulation).
    Rect bounds() const;

    /// Where a sprite on an object is, in the object's local units (bottom-left x, y, width, height), so
    /// that new colliders fit their picture. The renderer installs this; empty means no sprite.
    using SpriteBoundsSource = std::function<std::optional<Rect>(const GameObject&)>;
    static void SetSpriteBoundsSource(SpriteBoundsSource source);
    static std::optional<Rect> SpriteBoundsOf(const GameObject& g);

    // Physics use.
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    b2Fixture* fixture() const { return fixture_; }
    /// Creation order, for picking the topmost of equally sorted colliders.
    uint64_t sequence() const { return sequence_; }

protected:
    Collider2D();
    /// Fit to the sprite's bounds (called once, unless the shape was set first).
    virtual void FitTo(const Rect& localBounds) = 0;
    /// The shape in body space given the collider-to-body matrix; false if degenerate.
    virtual bool BuildShape(const Affine& toBody, ColliderShape& out) const = 0;
    void MarkShapeDirty();
    bool shapeSet_ = false;

private:
    friend class Physics2D;
    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0.f;

    uint64_t sequence_;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;        // the static body of a collider without a rigid body
    Rigidbody2D* attached_ = nullptr;
    Affine builtFrom_{};               // the collider-to-body matrix the fixture was built with
    bool shapeDirty_ = true;
    bool registered_ = false;
    Vec3 syncedPosition_{};            // for a static body: the transform it was last placed from
    float syncedRotation_ = 0;
};

class BoxCollider2D : public Collider2D {
public:
    /// Local size before scale; defaults to the sprite's bounds, else 1 x 1.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);

protected:
    void FitTo(const Rect& localBounds) override;
    bool BuildShape(const Affine& toBody, ColliderShape& out) const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    /// Local radius before scale (the larger scale axis applies); defaults to half the sprite's larger
    /// side, else 0.5.
    float radius() const { return radius_; }
    void SetRadius(float r);

protected:
    void FitTo(const Rect& localBounds) override;
    bool BuildShape(const Affine& toBody, ColliderShape& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
