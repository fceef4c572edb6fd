/*
 * Keeps the settings of box and circle colliders, turns them into outlines for Box2D and answers
 * point queries against the resulting fixture. Changes to shape, offset or trigger state only set
 * a dirty flag, while friction and bounciness also go straight to an existing fixture. Enabling
 * and disabling a collider adds it to and removes it from Physics2D, and BuildShape supplies the
 * outline in body space.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
uint64_t gNextSequence = 1;
Collider2D::SpriteBoundsSource gSpriteBounds;
// Shapes thinner than this would be welded to nothing by Box2D.
constexpr float kMinExtent = 0.01f;

// The length of the pair (a, b), so rotation doesn't change it and mirroring doesn't make it
// negative: a = 0, b = 2 gives 2.
float ScaleX(const Affine& m) { return std::sqrt(m.a * m.a + m.b * m.b); }
float ScaleY(const Affine& m) { return std::sqrt(m.c * m.c + m.d * m.d); }
}  // namespace

Collider2D::Collider2D() : sequence_(gNextSequence++) {}

void Collider2D::SetSpriteBoundsSource(SpriteBoundsSource source) { gSpriteBounds = std::move(source); }
std::optional<Rect> Collider2D::SpriteBoundsOf(const GameObject& g) {
    // An installed source replaces the lookup below entirely, even when it returns nothing.
    if (gSpriteBounds) return gSpriteBounds(g);
    // By default a new collider fits the object's own sprite.
    auto* sr = g.GetComponent<SpriteRenderer>();
    if (!sr || !sr->sprite) return std::nullopt;
    Rect r = sr->sprite->localBounds();
    // Mirrors the rectangle about the object's origin: x = -1 with width 3 spans -1 to 2 and
    // becomes -2 to 1.
    if (sr->flipX) r.x = -(r.x + r.w);
    if (sr->flipY) r.y = -(r.y + r.h);
    return r;
}

// A size, radius or offset set beforehand prevents the fit. Without a sprite, or with empty
// bounds, the default size stays.
void Collider2D::Awake() {
    if (shapeSet_) return;
    if (auto r = SpriteBoundsOf(gameObject()); r && r->w > 0 && r->h > 0) FitTo(*r);
}

void Collider2D::OnEnable() { Physics2D::Get().AddCollider(*this); }
void Collider2D::OnDisable() {
    // Physics may already be gone when a collider is disabled, hence Find and the null check.
    if (auto* p = Physics2D::Find()) p->RemoveCollider(*this);
}

void Collider2D::MarkShapeDirty() { shapeDirty_ = true; }

void Collider2D::SetTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    MarkShapeDirty();
}
void Collider2D::SetOffset(Vec2 o) {
    offset_ = o;
    shapeSet_ = true;
    MarkShapeDirty();
}
void Collider2D::SetFriction(float f) {
    friction_ = f;
    if (fixture_) fixture_->SetFriction(f);
}
void Collider2D::SetBounciness(float b) {
    bounciness_ = b;
    if (fixture_) fixture_->SetRestitution(b);
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    // Called before fixture_ is read, so the test uses the fixture as it stands after syncing.
    if (auto* phys = Physics2D::Find()) phys->Sync();
    return fixture_ && fixture_->GetBody()->IsEnabled() && fixture_->TestPoint({p.x, p.y});
}

// Returns p itself when it is inside or when there is no fixture. Otherwise the point is treated
// as a circle of radius 0, and Box2D's distance query gives the nearest point on the collider.
Vec2 Collider2D::ClosestPoint(Vec2 p) const {
    if (auto* phys = Physics2D::Find()) phys->Sync();
    if (!fixture_ || fixture_->TestPoint({p.x, p.y})) return p;
    b2CircleShape point;
    point.m_radius = 0;
    b2DistanceInput in;
    in.proxyA.Set(fixture_->GetShape(), 0);
    in.proxyB.Set(&point, 0);
    in.transformA = fixture_->GetBody()->GetTransform();
    in.transformB.Set({p.x, p.y}, 0);
    // Box2D treats a circle as its centre plus a radius. For radius 2 at the origin and p = (5,
    // 0), counting the radius gives (2, 0); without it the answer would be the centre.
    in.useRadii = fixture_->GetType() == b2Shape::e_circle;  // a polygon's skin is not part of its outline
    b2SimplexCache cache;
    // Zero tells Box2D that there is no earlier result to start from.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return {out.pointA.x, out.pointA.y};
}

// Doesn't sync first, so it describes the fixture as last built and placed.
Rect Collider2D::bounds() const {
    if (!fixture_) return {};
    b2AABB box;
    fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

// ---- box ----------------------------------------------------------------------------------------

void BoxCollider2D::SetSize(Vec2 s) {
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    shapeSet_ = true;
    MarkShapeDirty();
}

void BoxCollider2D::FitTo(const Rect& r) {
    size_ = {r.w, r.h};
    // SetOffset marks the shape as set by hand, so the flag is reset afterwards; the order
    // matters.
    SetOffset(r.Center());
    shapeSet_ = false;
}

// Tests the scaled size, so a 1 x 1 box at scale 0.005 is rejected. The corners are transformed
// one by one, which carries rotation and skew into the outline.
bool BoxCollider2D::BuildShape(const Affine& toBody, ColliderShape& out) const {
    if (size_.x * ScaleX(toBody) < kMinExtent || size_.y * ScaleY(toBody) < kMinExtent) return false;
    Vec2 o = offset(), h = size_ * 0.5f;
    out.circle = false;
    out.points[0] = toBody.Apply({o.x - h.x, o.y - h.y});
    out.points[1] = toBody.Apply({o.x + h.x, o.y - h.y});
    out.points[2] = toBody.Apply({o.x + h.x, o.y + h.y});
    out.points[3] = toBody.Apply({o.x - h.x, o.y + h.y});
    return true;
}

// ---- circle -------------------------------------------------------------------------------------

void CircleCollider2D::SetRadius(float r) {
    radius_ = std::fabs(r);
    shapeSet_ = true;
    MarkShapeDirty();
}

void CircleCollider2D::FitTo(const Rect& r) {
    // Half the larger side, so a 2 x 1 sprite gets radius 1.
    radius_ = std::max(r.w, r.h) * 0.5f;
    SetOffset(r.Center());
    shapeSet_ = false;
}

bool CircleCollider2D::BuildShape(const Affine& toBody, ColliderShape& out) const {
    // A circle can't be stretched, so the larger axis decides: radius 0.5 at scale 2 x 3 gives
    // 1.5. Halving the limit below compares the diameter with kMinExtent.
    float rad = radius_ * std::max(ScaleX(toBody), ScaleY(toBody));
    if (rad < kMinExtent * 0.5f) return false;
    out.circle = true;
    out.center = toBody.Apply(offset());
    out.radius = rad;
    return true;
}

}  // namespace engine
