#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"

namespace engine {

Color RenderSettings::clearColor = Color::Hex(0x9BCBEB);

namespace {
std::vector<Drawable*> gDrawables;  // in creation order
std::vector<DrawnItem> gDrawn;
}  // namespace

void detail::RegisterDrawable(Drawable* d) { gDrawables.push_back(d); }
void detail::UnregisterDrawable(Drawable* d) { std::erase(gDrawables, d); }

Drawable::Drawable() { detail::RegisterDrawable(this); }
Drawable::~Drawable() { detail::UnregisterDrawable(this); }

void ColorRect::Draw(RenderContext& ctx) { ctx.FillRect(rect, color); }
std::optional<Rect> ColorRect::ScreenRect() const { return rect; }

void RenderFrame(RenderContext& ctx) {
    RenderContext::SetCurrent(&ctx);
    ctx.Clear(RenderSettings::clearColor);
    std::vector<Drawable*> live;
    live.reserve(gDrawables.size());
    for (Drawable* d : gDrawables)
        if (d->isActiveAndEnabled() && !d->IsMarkedForDestroy()) live.push_back(d);
    std::stable_sort(live.begin(), live.end(), [](const Drawable* a, const Drawable* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    gDrawn.clear();
    for (Drawable* d : live) {
        d->Draw(ctx);
        if (auto r = d->ScreenRect()) gDrawn.push_back({&d->gameObject(), *r});
    }
    RenderContext::SetCurrent(nullptr);
}

const std::vector<DrawnItem>& LastFrameDrawn() { return gDrawn; }
void RecordDrawn(GameObject* object, const Rect& rect) { gDrawn.push_back({object, rect}); }

std::optional<Vec2> LocateOnScreen(std::string_view objectName) {
    // Topmost first: the last drawn item that is the object itself or lies under it.
    for (auto it = gDrawn.rbegin(); it != gDrawn.rend(); ++it) {
        GameObject* g = it->object.get();
        if (!g || !g->activeInHierarchy()) continue;
        for (Transform* t = &g->transform(); t; t = t->parent()) {
            if (t->gameObject().name != objectName) continue;
            GameObject* named = &t->gameObject();
            if (named == g) return it->rect.Center();
            // Prefer the named object's own rectangle when it drew one.
            for (auto& d : gDrawn)
                if (d.object.get() == named) return d.rect.Center();
            return it->rect.Center();
        }
    }
    return std::nullopt;
}

}  // namespace engine
