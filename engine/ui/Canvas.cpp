/*
 * Turns a tree of UI objects into a flat, bottom-first list of graphics with their clip
 * rectangles, and draws that list. Place first fits the root canvas to the screen, then Visit
 * walks the objects depth first, running layout groups and narrowing the clip at masks, and Draw
 * sends the items to the renderer. Layout runs inside this walk, so collecting the list is also
 * what brings positions up to date. Canvases register themselves in a shared list, from which
 * RootCanvasesInOrder picks and sorts the roots.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Raw pointers, not owned: the constructor adds each canvas and the destructor removes it.
std::vector<Canvas*> gCanvases;  // creation order

// An empty `a` means no clip yet, so `b` is taken whole. Rectangles that do not meet give a zero
// size, not an empty optional: spans 0..100 and 150..200 give x 150, width 0, which still clips
// everything away.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Visit(Transform& t, std::optional<Rect> clip, std::vector<UiDrawItem>& out, bool root) {
    GameObject& g = t.gameObject();
    if (!g.activeSelf() || g.IsMarkedForDestroy()) return;
    // A nested canvas is only drawn by its root; a disabled nested canvas hides its tree.
    if (!root)
        if (auto* c = g.GetComponent<Canvas>(); c && !c->enabled()) return;
    // Layout runs before the mask bounds are read and before the children are visited, so both see
    // the arranged positions.
    for (auto* l : g.GetComponents<LayoutGroup>())
        if (l->enabled()) l->ApplyLayout();
    Mask* mask = g.GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    // The object's own graphics get the clip from above; its own mask narrows the clip for the
    // children only.
    for (auto* gr : g.GetComponents<Graphic>())
        if (gr->enabled() && !gr->IsMarkedForDestroy() && (!masking || mask->showMaskGraphic)) out.push_back({gr, clip});
    if (masking) clip = Intersect(clip, RectTransform::Of(g)->ReferenceBounds());
    for (Transform* ch : t.children()) Visit(*ch, clip, out, false);
}

}  // namespace

Canvas::Canvas() {
    AddKind(kKind);
    gCanvases.push_back(this);
}

Canvas::~Canvas() { std::erase(gCanvases, this); }

void Canvas::Awake() {
    UiEventSystem::Ensure();
    Place();
}

// On a 2000 x 1000 screen with the 1334 x 750 reference the ratios are about 1.5 and 1.33; expand
// takes 1.33, which makes the canvas 1500 x 750 units. Sizes below 1 are raised to 1 to keep the
// logarithms finite.
float Canvas::scaleFactor() const {
    float W = float(std::max(1, Device::ScreenWidth())), H = float(std::max(1, Device::ScreenHeight()));
    // The whole reference area stays on screen; the canvas grows along the longer side.
    if (expand) return std::min(W / referenceResolution.x, H / referenceResolution.y);
    // Blend of the two axes in log space, as canvas scalers conventionally do.
    float lw = std::log2(W / referenceResolution.x), lh = std::log2(H / referenceResolution.y);
    // Ratios of 2 and 0.5 have logarithms 1 and -1, so a match of 0.5 gives a scale of exactly 1,
    // where a plain average would give 1.25.
    return std::pow(2.f, lw + (lh - lw) * std::clamp(matchWidthOrHeight, 0.f, 1.f));
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

// The search begins at the parent, so the canvas does not find itself.
bool Canvas::isRootCanvas() const {
    Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

void Canvas::Place() {
    if (!isRootCanvas()) return;
    float W = float(Device::ScreenWidth()), H = float(Device::ScreenHeight()), s = scaleFactor();
    RectTransform* rt = rectTransform();
    Transform& t = transform();
    if (t.parent()) {
        t.SetPosition({W * 0.5f, H * 0.5f, 0});
    } else {
        t.SetLocalPosition({W * 0.5f, H * 0.5f, 0});
    }
    t.SetLocalRotation(0);
    t.SetLocalScale({s, s, 1});
    // The rectangle is written only when it differs from the wanted one, so a frame with no change
    // of screen size leaves it alone.
    if (rt->pivot() != Vec2{0.5f, 0.5f} || rt->sizeDelta() != Vec2{W / s, H / s} || rt->anchorMin() != rt->anchorMax()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({W / s, H / s});
        t.SetLocalPosition({W * 0.5f, H * 0.5f, 0});
    }
}

// The list is thrown away; the placing and layout done while collecting it are what is wanted.
void Canvas::UpdateLayout() { CollectDrawList(); }

std::vector<UiDrawItem> Canvas::CollectDrawList() {
    Place();
    std::vector<UiDrawItem> out;
    Visit(transform(), std::nullopt, out, true);
    return out;
}

Affine Canvas::ScreenToReferenceMatrix() {
    // The renderer's logical size is the screen's: only the y axis turns over.
    return Affine{1, 0, 0, -1, 0, float(RenderContext::ScreenHeight())};
}

std::vector<Canvas*> Canvas::RootCanvasesInOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : gCanvases)
        if (c->isActiveAndEnabled() && !c->IsMarkedForDestroy() && c->isRootCanvas()) out.push_back(c);
    // The sort must be stable: canvases equal in layer and order keep their creation order.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::Draw(RenderContext& ctx) {
    if (!isRootCanvas()) return;
    UiEventSystem::Ensure();  // a canvas built inactive never woke to add it
    UiDrawContext dc;
    dc.ctx = &ctx;
    dc.worldToPixels = ScreenToReferenceMatrix();
    dc.painter.renderer = ctx.renderer();
    dc.painter.worldToPixels = dc.worldToPixels;
    // `current` and `clipping` mirror the clip last set on the renderer, so neighbouring items
    // with the same clip share one call.
    std::optional<Rect> current;
    bool clipping = false;
    for (const UiDrawItem& item : CollectDrawList()) {
        if (item.clip != current || (item.clip.has_value() != clipping)) {
            current = item.clip;
            clipping = current.has_value();
            if (clipping) {
                SDL_Rect r{int(std::floor(current->x)), int(std::floor(current->y)), int(std::ceil(current->w)),
                           int(std::ceil(current->h))};
                if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};  // clipped to nothing (an empty rect means "off")
                gfx::SetClip(dc.painter.renderer, &r);
            } else {
                gfx::SetClip(dc.painter.renderer, nullptr);
            }
        }
        if (clipping && (current->w <= 0 || current->h <= 0)) continue;
        item.graphic->DrawUI(dc);
        Rect b = item.graphic->ReferenceBounds();
        // Only the part left visible by the masks is recorded, and a graphic wholly outside its
        // clip leaves no record.
        if (clipping) b = *Intersect(current, b);
        if (b.w > 0 && b.h > 0) RecordDrawn(&item.graphic->gameObject(), b);
    }
    // The clip is renderer state and would otherwise carry over to whatever is drawn next.
    if (clipping) gfx::SetClip(dc.painter.renderer, nullptr);
}

}  // namespace engine
