/*
 * Moves a content rectangle inside a view, by dragging, by gliding or springing after release, and
 * by setting a normalised position. Bounds are measured in the view's local space, and
 * CalculateOffset turns them into the correction that brings a strayed edge back. Drag events
 * place the content directly, while LateUpdate samples its speed; once dragging_ is cleared,
 * LateUpdate uses that velocity to carry the motion on. Listeners are told after the content has
 * moved, so they read the new position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float RubberDelta(float overStretch, float viewSize) {
    // The shown overshoot grows ever more slowly and stays below the view size. For a pull of 100
    // in a view of 550: 100 * 0.55 / 550 = 0.1, and (1 - 1 / 1.1) * 550 = 50.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / std::max(1.f, viewSize) + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target, as UI springs conventionally are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // A polynomial approximation of exp(-x), which stays between 0 and 1 for any x >= 0, so a long
    // frame cannot make the spring blow up.
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the result has passed the target from the side it started on; it then rests on the
    // target with no velocity.
    if ((target - current > 0) == (out > target)) {  // do not overshoot
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }

}  // namespace

RectTransform* ScrollRect::View() {
    if (viewport) return viewport.get();
    return RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
    Rect r = View()->rect();
    return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() {
    RectTransform* c = content.get();
    // Without content the bounds equal the view's, which reads as content that fits exactly.
    if (!c) return ViewBounds();
    // Takes content points through world space into the view's space. All four corners are needed
    // because a rotation can make any of them the extreme one.
    Affine toView = View()->transform().WorldToLocal() * c->transform().LocalToWorld();
    Rect r = c->rect();
    Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}};
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 p : pts) {
        Vec2 q = toView.Apply(p);
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Bounds v = ViewBounds();
    Vec2 pv = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float cs = Axis(b.max, a) - Axis(b.min, a), vs = Axis(v.max, a) - Axis(v.min, a);
        if (cs < vs) {
            float diff = vs - cs;
            // The missing length is shared out by the pivot: content 100 wide in a view of 300
            // lacks 200, so pivot 0 adds it all on the right and pivot 0.5 adds 100 on each side.
            SetAxis(b.min, a, Axis(b.min, a) - diff * Axis(pv, a));
            SetAxis(b.max, a, Axis(b.max, a) + diff * (1 - Axis(pv, a)));
        }
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds v = ViewBounds(), c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        // Tests the edges as if the content had already moved by delta. With a view of 0..300 and
        // content of 0..500, a delta of 40 puts the left edge at 40 and gives an offset of -40.
        // ContentBounds() is never smaller than the view, so at most one end can show a gap.
        float mn = Axis(c.min, a) + Axis(delta, a), mx = Axis(c.max, a) + Axis(delta, a);
        if (mn > Axis(v.min, a) + 0.001f) SetAxis(offset, a, Axis(v.min, a) - mn);
        else if (mx < Axis(v.max, a) - 0.001f) SetAxis(offset, a, Axis(v.max, a) - mx);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // An unchanged position returns early, so onValueChanged is not raised for it.
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Raise(normalizedPosition());
}

Vec2 ScrollRect::PointerLocal(Vec2 screen) { return View()->WorldToLocal(screen); }

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content || e.button != 0) return;
    velocity = {};
    dragging_ = true;
    pointerStart_ = PointerLocal(e.position);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vec2 delta = PointerLocal(e.position) - pointerStart_;
    // Measured from where the drag began rather than from the last event, so the rubber-band
    // reduction does not build up from one event to the next.
    Vec2 pos = contentStart_ + delta;
    Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Bounds v = ViewBounds();
        for (int a = 0; a < 2; ++a)
            if (Axis(offset, a) != 0)
                SetAxis(pos, a, Axis(pos, a) - RubberDelta(Axis(offset, a), Axis(v.max, a) - Axis(v.min, a)));
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // The speed sampled below is divided by dt.
    if (dt <= 0) return;
    Vec2 offset = CalculateOffset({});
    Vec2 pos = c->anchoredPosition();
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        for (int a = 0; a < 2; ++a) {
            if (!(a == 0 ? horizontal : vertical)) { SetAxis(velocity, a, 0); continue; }
            float v = Axis(velocity, a);
            // The spring comes before inertia: an axis past its end is pulled back with its
            // current velocity, and glides only when it has no offset.
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                SetAxis(pos, a, SmoothDamp(Axis(pos, a), Axis(pos, a) + Axis(offset, a), v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising to the power dt makes the decay independent of frame rate: at 0.135, a
                // speed of 400 falls to about 147 after half a second, however many frames that
                // took.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(pos, a, Axis(pos, a) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(velocity, a, v);
        }
        if (movementType == MovementType::Clamped) {
            // The content has not moved yet, so the planned step is passed as the delta to stop
            // the glide at the end.
            pos += CalculateOffset(pos - c->anchoredPosition());
        }
        SetContentPosition(pos);
        // Read back because SetContentPosition leaves a disabled axis where it was.
        pos = c->anchoredPosition();
    }
    if (dragging_ && inertia && havePrev_) {
        Vec2 nv = (pos - prevPosition_) / dt;
        // Blends towards the newest speed to smooth out jitter: a frame of 0.02 s moves it 20% of
        // the way, and frames of 0.1 s or more replace it.
        velocity = velocity + (nv - velocity) * std::min(1.f, dt * 10);
    }
    prevPosition_ = pos;
    havePrev_ = true;
}

float ScrollRect::NormalizedOn(int a) {
    Bounds v = ViewBounds(), c = ContentBounds();
    float cs = Axis(c.max, a) - Axis(c.min, a), vs = Axis(v.max, a) - Axis(v.min, a);
    // Content that fits has no scroll range to divide by, so the answer is one end or the other.
    if (cs <= vs + 0.001f) return Axis(v.min, a) > Axis(c.min, a) + 0.001f ? 1.f : 0.f;
    // A view of 0..300 over content of -50..450 gives 50 / 200 = 0.25.
    return (Axis(v.min, a) - Axis(c.min, a)) / (cs - vs);
}

void ScrollRect::SetNormalizedOn(int a, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds v = ViewBounds(), cb = ContentBounds();
    float cs = Axis(cb.max, a) - Axis(cb.min, a), vs = Axis(v.max, a) - Axis(v.min, a);
    // Inverse of NormalizedOn, with value not clamped: 0.25 of a range of 200 puts the content's
    // lower edge 50 before the view's.
    float wantMin = Axis(v.min, a) - value * (cs - vs);
    float delta = wantMin - Axis(cb.min, a);
    if (std::fabs(delta) < 1e-4f) return;
    Vec2 p = c->anchoredPosition();
    SetAxis(p, a, Axis(p, a) + delta);
    // Set directly rather than through SetContentPosition, so it also works on an axis whose
    // scrolling is switched off.
    c->SetAnchoredPosition(p);
    onValueChanged.Raise(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() { return NormalizedOn(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedOn(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }

}  // namespace engine
