/*
 * Draws frames from a global registry that drawables join in their constructor and leave in their
 * destructor. RenderFrame sorts the world once, then runs the texture cameras, the screen cameras
 * and the screen-space drawables in that order. Cameras go through DrawCamera, which picks the
 * target, and DrawWorld, which culls and draws. What reaches the screen is appended to one shared
 * list in drawing order, emptied at the start of each frame, and LocateOnScreen reads it backwards
 * to find the topmost match.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"

namespace engine {

Color RenderSettings::clearColor = Color::Hex(0x9BCBEB);

namespace {
// Raw pointers, copied into the sorted lists of a frame, so a drawable must not be deleted while a
// frame is being drawn.
std::vector<Drawable*> gDrawables;  // in creation order
std::vector<DrawnItem> gDrawn;
bool gOffscreenPass = false;  // drawing into a texture: nothing lands on the screen to be found

// An object marked for destruction stays registered until its destructor runs, so it has to be
// filtered out here.
bool Live(const Drawable* d) { return d->isActiveAndEnabled() && !d->IsMarkedForDestroy(); }

// World drawables in drawing order: sorting layer, order, then the farther (greater z) first, then
// creation.
std::vector<Drawable*> SortedWorld() {
    // Holds z so that the world position is read once per drawable instead of at every comparison.
    struct Keyed { Drawable* d; float z; };
    std::vector<Keyed> keyed;
    for (Drawable* d : gDrawables)
        if (d->space() == DrawSpace::World && Live(d)) keyed.push_back({d, d->transform().position().z});
    // Must be stable: ties keep the registry's creation order. Layer outranks order and order
    // outranks depth, so layer 0, order 9 is drawn before layer 1, order 0 whatever their z.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.d->sortingLayer != b.d->sortingLayer) return a.d->sortingLayer < b.d->sortingLayer;
        if (a.d->sortingOrder != b.d->sortingOrder) return a.d->sortingOrder < b.d->sortingOrder;
        return a.z > b.z;
    });
    std::vector<Drawable*> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.d);
    return out;
}

std::vector<Drawable*> SortedScreen() {
    std::vector<Drawable*> out;
    for (Drawable* d : gDrawables)
        if (d->space() == DrawSpace::Screen && Live(d)) out.push_back(d);
    std::stable_sort(out.begin(), out.end(), [](const Drawable* a, const Drawable* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

// Rectangles that merely touch count as overlapping, so culling errs towards drawing.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

View DefaultView() {
    View v;
    v.width = RenderContext::ScreenWidth();
    v.height = RenderContext::ScreenHeight();
    return v;
}

// The world seen through `view` (camera may be null for the default view) onto the current target.
void DrawWorld(RenderContext& ctx, const View& view, Camera* camera, const std::vector<Drawable*>& world, bool record) {
    // The state is saved and put back so that a camera rendered from inside another drawable's
    // Draw returns the outer pass its matrix, camera, target size and recording flag.
    Affine saved = ctx.worldToPixels;
    Camera* savedCamera = ctx.camera;
    int sw = ctx.targetWidth, sh = ctx.targetHeight;
    ctx.worldToPixels = view.WorldToPixels();
    ctx.camera = camera;
    ctx.targetWidth = view.width;
    ctx.targetHeight = view.height;
    bool savedOffscreen = gOffscreenPass;
    gOffscreenPass = !record;
    Rect visible = view.WorldBounds();
    uint32_t mask = camera ? camera->cullingMask : 0xffffffffu;
    for (Drawable* d : world) {
        int layer = d->gameObject().layer;
        // A mask of 5 (binary 101) lets layers 0 and 2 through and skips layer 1. Layers outside 0
        // to 31 have no bit, and shifting by them would be undefined, so they are drawn
        // regardless.
        if (layer >= 0 && layer < 32 && !(mask & (1u << layer))) continue;
        auto bounds = d->WorldBounds();
        // A drawable without bounds cannot be culled and is drawn by every camera whose mask
        // admits it.
        if (bounds && !Overlaps(*bounds, visible)) continue;
        d->Draw(ctx);
        if (!record) continue;
        // Added after Draw, so anything the drawable reported itself through RecordDrawn lies
        // below this entry in the list.
        if (bounds) gDrawn.push_back({&d->gameObject(), TransformRect(ctx.worldToPixels, *bounds)});
        else if (auto r = d->ScreenRect()) gDrawn.push_back({&d->gameObject(), *r});
    }
    gOffscreenPass = savedOffscreen;
    ctx.worldToPixels = saved;
    ctx.camera = savedCamera;
    ctx.targetWidth = sw;
    ctx.targetHeight = sh;
}

void DrawCamera(RenderContext& ctx, Camera& cam, const std::vector<Drawable*>& world, bool record) {
    SDL_Renderer* r = ctx.renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    if (cam.targetTexture) {
        SDL_Texture* t = cam.targetTexture->Target(r);
        // Without a usable target the camera is skipped, rather than painting its picture over
        // whatever is bound now.
        if (!t || SDL_SetRenderTarget(r, t) != 0) return;
        if (cam.clearFlags == CameraClearFlags::SolidColor) ctx.Clear(cam.backgroundColor);
        // Not recorded, because these positions are pixels of the texture and not of the screen.
        DrawWorld(ctx, cam.view(), &cam, world, false);
    } else {
        if (previous) SDL_SetRenderTarget(r, nullptr);
        if (cam.clearFlags == CameraClearFlags::SolidColor) {
            Color c = cam.backgroundColor;
            // A texture may keep a see-through background; the screen is forced opaque.
            c.a = 1;
            ctx.Clear(c);
        }
        DrawWorld(ctx, cam.view(), &cam, world, record);
    }
    // Puts back the caller's target, which matters when a camera is rendered while another texture
    // is being drawn into.
    if (SDL_GetRenderTarget(r) != previous) SDL_SetRenderTarget(r, previous);
}

std::vector<Camera*> LiveCamerasByDepth() {
    std::vector<Camera*> cams;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled() && !c->IsMarkedForDestroy()) cams.push_back(c);
    // Lower depths draw first and end up underneath; equal depths keep the order of allCameras().
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

}  // namespace

void detail::RegisterDrawable(Drawable* d) { gDrawables.push_back(d); }
void detail::UnregisterDrawable(Drawable* d) { std::erase(gDrawables, d); }

Drawable::Drawable() { detail::RegisterDrawable(this); }
Drawable::~Drawable() { detail::UnregisterDrawable(this); }

std::optional<Rect> Drawable::ScreenRect() const {
    if (space() != DrawSpace::World) return std::nullopt;
    auto bounds = WorldBounds();
    if (!bounds) return std::nullopt;
    View v = DefaultView();
    if (Camera* cam = Camera::main()) {
        // Takes the main camera's placement but the screen's size, since that camera's own target
        // may be a texture of other dimensions.
        v = cam->view();
        v.width = RenderContext::ScreenWidth();
        v.height = RenderContext::ScreenHeight();
    }
    return TransformRect(v.WorldToPixels(), *bounds);
}

void ColorRect::Draw(RenderContext& ctx) { ctx.FillRect(rect, color); }
std::optional<Rect> ColorRect::ScreenRect() const { return rect; }

// Bounding box of the four transformed corners, as rotation or mirroring can make any corner the
// extreme one. Scaling {0, 0, 2, 1} by (100, -100) gives {0, -100, 200, 100}, so width and height
// stay positive.
Rect TransformRect(const Affine& m, const Rect& r) {
    Vec2 c[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : c) {
        Vec2 q = m.Apply(p);
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Usable in the middle of a frame: the previous current context is restored instead of cleared,
// and nothing is recorded, so the list of drawn items stays as it was.
void RenderCamera(RenderContext& ctx, Camera& camera) {
    RenderContext* previous = RenderContext::Current();
    RenderContext::SetCurrent(&ctx);
    DrawCamera(ctx, camera, SortedWorld(), false);
    RenderContext::SetCurrent(previous);
}

void RenderFrame(RenderContext& ctx) {
    RenderContext::SetCurrent(&ctx);
    gDrawn.clear();
    std::vector<Drawable*> world = SortedWorld();
    std::vector<Camera*> cams = LiveCamerasByDepth();
    // Texture cameras first, so that whatever shows their textures shows this frame's picture.
    for (Camera* c : cams)
        if (c->targetTexture) DrawCamera(ctx, *c, world, false);
    // Begin comes after the texture cameras, keeping their drawing out of the recorded screen
    // frame, and before the clear, which belongs to it.
    const bool recording = ctx.incremental() && ctx.frames().Begin(ctx.renderer(), RenderContext::ScreenWidth(),
                                                                    RenderContext::ScreenHeight(), ctx.softwareSurface());
    Color clear = RenderSettings::clearColor;
    clear.a = 1;
    ctx.Clear(clear);
    bool screenCamera = false;
    for (Camera* c : cams)
        if (!c->targetTexture) {
            DrawCamera(ctx, *c, world, true);
            screenCamera = true;
        }
    // Cameras that only fill textures do not count, so the world still shows on screen through the
    // default view.
    if (!screenCamera) DrawWorld(ctx, DefaultView(), nullptr, world, true);

    // Screen drawables work directly in pixels, hence the identity matrix and the full screen as
    // target.
    ctx.worldToPixels = Affine{};
    ctx.camera = nullptr;
    ctx.targetWidth = RenderContext::ScreenWidth();
    ctx.targetHeight = RenderContext::ScreenHeight();
    for (Drawable* d : SortedScreen()) {
        d->Draw(ctx);
        if (auto r = d->ScreenRect()) gDrawn.push_back({&d->gameObject(), *r});
    }
    // Paired only with a Begin that returned true.
    if (recording) ctx.frames().End();
    RenderContext::SetCurrent(nullptr);
}

const std::vector<DrawnItem>& LastFrameDrawn() { return gDrawn; }
void RecordDrawn(GameObject* object, const Rect& rect) {
    // Dropped during passes that are not recorded, so callers need not know which pass they draw
    // in.
    if (!gOffscreenPass) gDrawn.push_back({object, rect});
}

// Climbs from each drawn object to its ancestors. If a Button drew a rectangle and its child Label
// drew on top, searching for Button meets Label first, climbs to Button and returns the centre of
// Button's own rectangle.
std::optional<Vec2> LocateOnScreen(std::string_view objectName) {
    // Topmost first: the last drawn item that is the object itself or lies under it.
    for (auto it = gDrawn.rbegin(); it != gDrawn.rend(); ++it) {
        GameObject* g = it->object.get();
        // The list outlives the frame, so objects destroyed or deactivated since then are passed
        // over.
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
