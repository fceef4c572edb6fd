/*
 * Works out where a UI rectangle lies from its anchors, pivot and size delta, and turns that into
 * world corners, bounds and hit tests. The position is held only in the Transform; anchored
 * positions are computed from it against a reference point that depends on the parent's size and
 * pivot. Sizes are worked out on demand up the chain of parents. Setters that alter anchors, pivot
 * or size go through KeepingChildren, because such a change can move that reference point.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/device/Device.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderContext.h"

namespace engine {

Vec2 ScreenToReference(Vec2 s) {
    float H = float(std::max(1, Device::ScreenHeight()));
    return {s.x, H - s.y};
}

Vec2 ReferenceToScreen(Vec2 r) {
    float H = float(std::max(1, Device::ScreenHeight()));
    return {r.x, H - r.y};
}

RectTransform* RectTransform::Of(GameObject& g) {
    if (auto* r = g.GetComponent<RectTransform>()) return r;
    return g.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    // With no parent rectangle this is zero, so the anchors add nothing and size() is just
    // sizeDelta.
    return p ? p->size() : Vec2{};
}

Vec2 RectTransform::ParentPivot() const {
    RectTransform* p = parentRect();
    return p ? p->pivot() : Vec2{};
}

Vec2 RectTransform::size() const {
    Vec2 ps = ParentSize();
    // A parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20 give 400 * 0.5 + 20 = 220.
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::ReferencePoint() const {
    // The parent's rectangle in its local space starts at -pivot * size.
    Vec2 ps = ParentSize(), pp = ParentPivot();
    Vec2 minCorner{-pp.x * ps.x, -pp.y * ps.y};
    Vec2 aMin{minCorner.x + anchorMin_.x * ps.x, minCorner.y + anchorMin_.y * ps.y};
    Vec2 aMax{minCorner.x + anchorMax_.x * ps.x, minCorner.y + anchorMax_.y * ps.y};
    // The rectangle's own pivot picks a point between the anchors: with anchors at -200 and 0 and
    // a pivot of 0.5, it is -100.
    return {aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy() - ReferencePoint(); }

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Vec3 lp = transform().localPosition();
    Vec2 p = ReferencePoint() + v;
    transform().SetLocalPosition({p.x, p.y, lp.z});
}

template <class F>
void RectTransform::KeepingChildren(F change) {
    // Read before the change: afterwards anchoredPosition() would measure the unchanged local
    // positions against the new reference points.
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    for (Transform* ch : transform().children())
        if (auto* r = ch->gameObject().GetComponent<RectTransform>()) kept.push_back({r, r->anchoredPosition()});
    Vec2 own = anchoredPosition();
    change();
    SetAnchoredPosition(own);
    for (auto& [r, ap] : kept) r->SetAnchoredPosition(ap);
}

void RectTransform::SetAnchorMin(Vec2 v) { KeepingChildren([&] { anchorMin_ = v; }); }
void RectTransform::SetAnchorMax(Vec2 v) { KeepingChildren([&] { anchorMax_ = v; }); }
void RectTransform::SetAnchors(Vec2 mn, Vec2 mx) { KeepingChildren([&] { anchorMin_ = mn; anchorMax_ = mx; }); }
void RectTransform::SetPivot(Vec2 v) { KeepingChildren([&] { pivot_ = v; }); }
void RectTransform::SetSizeDelta(Vec2 v) { KeepingChildren([&] { sizeDelta_ = v; }); }

void RectTransform::SetSize(Vec2 s) {
    Vec2 ps = ParentSize();
    // Inverse of size(): for a width of 300 in a parent 400 wide with anchors 0 to 1, the size
    // delta becomes -100.
    SetSizeDelta({s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::Stretch() {
    KeepingChildren([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
    });
    // KeepingChildren has just restored the old anchored position, so centring must come after it.
    SetAnchoredPosition({0, 0});
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Affine m = transform().LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y})};
}

Rect RectTransform::WorldBounds() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::ReferenceBounds() const {
    Rect w = WorldBounds();
    // Flipping y makes the world's top edge the smaller value, so the top left corner is taken
    // from w.y + w.h and the height stays positive.
    Vec2 a = ScreenToReference({w.x, w.y + w.h}), b = ScreenToReference({w.x + w.w, w.y});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const { return transform().LocalToWorld().Inverse().Apply(world); }

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Affine m = transform().LocalToWorld();
    // Tested before Inverse(), since a matrix with no area has no inverse.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
    Vec2 p = m.Inverse().Apply(world);
    return rect().Contains(p);
}

}  // namespace engine
