/*
 * Stores only values relative to the parent and works out world values on demand by climbing the
 * parent chain, so nothing is cached and a moved parent needs no update of its children. Position
 * in x and y goes through 2D matrices; z and rotation are plain sums. SetParent ties this to the
 * World's root lists and active state.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

Affine Transform::LocalToWorld() const {
    Affine m = LocalMatrix();
    // Each ancestor multiplies from the left, so a point passes through the nearest transform
    // first and the root last.
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Vec2 p = parent_ ? parent_->LocalToWorld().Apply(localPosition_.xy()) : localPosition_.xy();
    float z = localPosition_.z;
    // Depth ignores scale: a local z of 2 under a parent at 3 gives 5. SetPosition subtracts the
    // same sum.
    for (const Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) { localPosition_ = world; return; }
    Vec2 local = parent_->WorldToLocal().Apply(world.xy());
    float z = world.z;
    for (const Transform* t = parent_; t; t = t->parent_) z -= t->localPosition_.z;
    localPosition_ = {local.x, local.y, z};
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
    float r = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) { localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.f); }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::Scale(s, t->localScale_);
    return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a loop
    // World values must be read while the old parent is still linked, as they are computed through
    // it.
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    World& w = World::Get();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        w.DetachRoot(gameObject());
    }
    bool wasActive = gameObject().activeInHierarchy();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        // A handle of 0 means the object has no scene of its own yet, so it joins the active one.
        int scene = gameObject().sceneHandle_;
        w.MoveRoot(gameObject(), scene ? scene : w.activeScene);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes 0.5. A parent scale of 0 cannot be
        // undone, so the world value is kept as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // A move under an inactive parent (or out of one) changes what is live.
    bool nowActive = gameObject().activeInHierarchy();
    if (wasActive != nowActive) w.ApplyActiveChange(gameObject(), wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < static_cast<int>(children_.size()) ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    // Roots have no sibling list here and report 0.
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the size is the last valid place: with three children, two
    // remain and SetAsLastSibling's huge index becomes 2.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        // Only direct children are compared with the first part; "Panel/Button" looks for Panel
        // here, then for Button inside it. If that fails, a later child also named Panel is still
        // tried.
        if (c->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

// A transform counts as its own child here.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
