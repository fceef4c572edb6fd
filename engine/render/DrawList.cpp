#include "engine/render/DrawList.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/render/RenderContext.h"
#include "engine/render/SoftBlit.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedCopies.h"

namespace engine::gfx {
namespace {

FrameRecorder* gActive = nullptr;
SDL_Renderer* gActiveRenderer = nullptr;
uint64_t gFrame = 0;  // of the recording in progress (gActive)
bool gHoldTextures = false;  // from the start of recording to the end of the replay
std::vector<SDL_Texture*> gDoomed;

// Decides between storing and drawing. A null result means draw now: no frame is being recorded,
// the call is for another renderer, or a render target is set and the pixels go into a texture
// rather than the screen.
FrameRecorder* RecorderFor(SDL_Renderer* r) {
    if (!gActive || r != gActiveRenderer || SDL_GetRenderTarget(r)) return nullptr;
    return gActive;
}

// Colour, alpha and blend mode are state of the texture, shared by everyone who draws it, so they
// are set for this one copy and then put back to white, opaque and normal blending.
void DoCopy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle,
            const SDL_FPoint* center, SDL_RendererFlip flip, SDL_Color col, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(r, tex, &src, &dst, angle, center, flip);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    if (blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);  // what other paths expect
}

void DoFill(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color c, SDL_BlendMode blend) {
    SDL_SetRenderDrawBlendMode(r, blend);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &rect);
    if (blend != SDL_BLENDMODE_BLEND) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void DoClear(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r);
}

bool Empty(const SDL_Rect& a) { return a.w <= 0 || a.h <= 0; }

// Rectangles that miss each other give a zero size, not a negative one, so Empty recognises the
// result. {0,0,10,10} with {20,0,5,5} gives x0 = 20 and x1 = 10, so the width becomes 0.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Touching edges do not count: {0,0,10,10} and {10,0,5,5} share no pixel, and 10 < 10 fails.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

long Area(const SDL_Rect& a) { return long(a.w) * long(a.h); }

// Whole pixels around a float box, a pixel wider on each side: SDL rounds positions, filters reach
// a pixel out, and an edge pixel left stale would show.
SDL_Rect PixelsAround(float x0, float y0, float x1, float y1) {
    if (!(x0 <= x1) || !(y0 <= y1)) return {0, 0, 0, 0};  // NaN or inverted: nothing
    // Converting a float outside the range of int is undefined, so far-off coordinates are clamped
    // before the casts below.
    constexpr float kFar = 1e6f;
    x0 = std::clamp(x0, -kFar, kFar), x1 = std::clamp(x1, -kFar, kFar);
    y0 = std::clamp(y0, -kFar, kFar), y1 = std::clamp(y1, -kFar, kFar);
    // From 10.2 to 20 the columns run from 9 up to, but not including, 21: 12 wide. A box of zero
    // width still gets 2 columns, so a zero-size draw is stored rather than dropped.
    int ix0 = int(std::floor(x0)) - 1, iy0 = int(std::floor(y0)) - 1;
    int ix1 = int(std::ceil(x1)) + 1, iy1 = int(std::ceil(y1)) + 1;
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool ScaleOf(SDL_Renderer* r, float& sx, float& sy) {
    sx = sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    return sx != 1 || sy != 1;
}

// The output pixels that screen pixels reach under a scale, a pixel wider on each side: SDL truncates
// a scaled command's corner in screen pixels before it scales it.
SDL_Rect ScaledOut(const SDL_Rect& a, float sx, float sy) {
    const int x0 = int(std::floor(float(a.x) * sx)) - 1, y0 = int(std::floor(float(a.y) * sy)) - 1;
    const int x1 = int(std::ceil(float(a.x + a.w) * sx)) + 1, y1 = int(std::ceil(float(a.y + a.h) * sy)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// A clip in screen pixels as SDL applies it under a scale: each of its numbers scaled and cut down.
SDL_Rect ScaledClip(const SDL_Rect& a, float sx, float sy) {
    return {int(std::floor(double(a.x) * sx)), int(std::floor(double(a.y) * sy)), int(std::floor(double(a.w) * sx)),
            int(std::floor(double(a.h) * sy))};
}

}  // namespace

bool Recording(SDL_Renderer* r) { return RecorderFor(r) != nullptr; }

uint64_t RecordingFrame() { return gActive ? gFrame : 0; }

void KeepRecordedPicture(const Texture& texture) {
    if (gActive) gActive->KeepPixels(texture);
}

namespace {
void NoteRecorded(SDL_Texture* tex) {
    if (const Texture* t = Texture::Of(tex)) t->NoteRecorded(gFrame);
}
}  // namespace

// While recording, the answer is fixed by the surface Begin accepted. Otherwise `r` must belong to
// the current context, have a software surface and be aimed at the screen, with no recording under
// way on another renderer; SoftSpriteNow tests the same conditions.
bool SoftAvailable(SDL_Renderer* r) {
    if (FrameRecorder* rec = RecorderFor(r)) return rec->softSurface() != nullptr;
    RenderContext* ctx = RenderContext::Current();
    return ctx && ctx->renderer() == r && ctx->softwareSurface() && !SDL_GetRenderTarget(r) && !gActive;
}

void DestroyTexture(SDL_Texture* tex) {
    if (!tex) return;
    // Commands already stored may still name this texture, and the replay would draw from freed
    // memory if it went now.
    if (gHoldTextures) gDoomed.push_back(tex);
    else SDL_DestroyTexture(tex);
}

namespace {
// The target pixels a blended, upright, unfaded copy paints from the texture's opaque core alone: they
// come out as the texture's pixels whatever lay beneath. The core loses a texel on each side, as far as
// a filtered scale reads past a pixel's own texel.
SDL_Rect OpaqueCover(const Texture::PixelBox& b, const SDL_Rect& src, const SDL_FRect& dst) {
    const int bx0 = std::max(b.x + 1, src.x), by0 = std::max(b.y + 1, src.y);
    const int bx1 = std::min(b.x + b.w - 1, src.x + src.w), by1 = std::min(b.y + b.h - 1, src.y + src.h);
    if (bx1 <= bx0 || by1 <= by0) return {};
    const double sx = double(dst.w) / src.w, sy = double(dst.h) / src.h;
    const int x0 = int(std::ceil(dst.x + (bx0 - src.x) * sx)), y0 = int(std::ceil(dst.y + (by0 - src.y) * sy));
    const int x1 = int(std::floor(dst.x + (bx1 - src.x) * sx)), y1 = int(std::floor(dst.y + (by1 - src.y) * sy));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void Copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle,
          const SDL_FPoint* center, SDL_RendererFlip flip, SDL_Color color, SDL_BlendMode blend) {
    if (!r || !tex) return;
    FrameRecorder* rec = RecorderFor(r);
    if (!rec) return DoCopy(r, tex, src, dst, angle, center, flip, color, blend);
    FrameRecorder::Command c;
    c.kind = FrameRecorder::Command::Kind::Copy;
    c.texture = tex;
    c.version = Texture::VersionOf(tex);
    c.src = src;
    c.dst = dst;
    // SDL scales a plain copy's corner and size before anything else: the same floats in output
    // pixels draw the same pixels. A turned or mirrored one is truncated in screen pixels first.
    float sx = 1, sy = 1;
    if (ScaleOf(r, sx, sy)) {
        if (flip == SDL_FLIP_NONE && int(angle / 360) == angle / 360) c.dst = {dst.x * sx, dst.y * sy, dst.w * sx, dst.h * sy};
        else c.scaled = true;
    }
    c.angle = angle;
    c.hasCenter = center != nullptr;
    if (center) c.center = *center;
    c.flip = flip;
    c.color = color;
    c.blend = blend;
    const Texture* t = Texture::Of(tex);
    if (t && blend == SDL_BLENDMODE_BLEND && angle == 0 && flip == SDL_FLIP_NONE && color.a == 255 && src.w > 0 &&
        src.h > 0) {
        c.cover[0] = OpaqueCover(t->opaqueWide(), src, c.dst);
        c.cover[1] = OpaqueCover(t->opaqueTall(), src, c.dst);
    }
    NoteRecorded(tex);
    rec->AddCopy(c, t);
}

void Geometry(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex* vertices, int count, const int* indices,
              int indexCount) {
    if (!r || !vertices || count < 3) return;
    FrameRecorder* rec = RecorderFor(r);
    if (!rec) {
        SDL_RenderGeometry(r, tex, vertices, count, indices, indices ? indexCount : 0);
        return;
    }
    FrameRecorder::Command c;
    c.kind = FrameRecorder::Command::Kind::Geometry;
    c.texture = tex;
    float sx = 1, sy = 1;
    c.scaled = ScaleOf(r, sx, sy);
    if (tex) {
        c.version = Texture::VersionOf(tex);
        SDL_GetTextureBlendMode(tex, &c.blend);
        NoteRecorded(tex);
    } else {
        SDL_GetRenderDrawBlendMode(r, &c.blend);  // flat triangles blend as the renderer draws
    }
    rec->Add(c, vertices, count, indices, indices ? indexCount : 0);
}

void Geometry(SDL_Renderer* r, const std::shared_ptr<Texture>& texture, const SDL_Vertex* vertices, int count,
              const int* indices, int indexCount) {
    SDL_Texture* tex = texture ? texture->Upload(r) : nullptr;
    FrameRecorder* rec = tex ? RecorderFor(r) : nullptr;
    if (!rec || !rec->softSurface() || !vertices || count < 3 || !indices || indexCount < 3 ||
        texture->pixels().size() != size_t(texture->width()) * size_t(texture->height()))
        return Geometry(r, tex, vertices, count, indices, indexCount);
    FrameRecorder::Command c;
    c.kind = FrameRecorder::Command::Kind::Geometry;
    c.texture = tex;
    c.version = Texture::VersionOf(tex);
    SDL_GetTextureBlendMode(tex, &c.blend);
    texture->NoteRecorded(gFrame);
    rec->AddGeometry(c, vertices, count, indices, indexCount, texture);
}

namespace {
// A software window that draws whole frames as it goes (nothing recorded): its sprites are drawn into
// the window's surface at once, in output pixels, under the clip in force.
bool SoftSpriteNow(SDL_Renderer* r, const std::shared_ptr<Texture>& texture, const SDL_Rect& src,
                   const Affine& srcToTarget, SDL_Color tint) {
    RenderContext* ctx = RenderContext::Current();
    SDL_Surface* surface = ctx && ctx->renderer() == r ? ctx->softwareSurface() : nullptr;
    // False here means nothing was drawn and the caller must use another way.
    if (!surface || SDL_GetRenderTarget(r) || gActive) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Rect vp;
    SDL_RenderGetViewport(r, &vp);
    // SDL reports the viewport in units before scaling, so its origin is scaled too. At scale 2
    // with the viewport at x = 10, target x = 5 lands on output column 5 * 2 + 20 = 30.
    const Affine toOutput{sx, 0, 0, sy, float(vp.x) * sx, float(vp.y) * sy};
    SDL_Rect area{vp.x, vp.y, vp.w, vp.h};
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(r, &clip);
        // The clip rectangle counts from the viewport's corner, so it is moved into the same
        // coordinates as the viewport before they are intersected.
        area = Intersect(area, SDL_Rect{vp.x + clip.x, vp.y + clip.y, clip.w, clip.h});
    }
    // An output pixel belongs to the area when its centre lies inside, so neighbouring areas
    // neither overlap nor leave a gap. At scale 1.5 an area from 1 to 3 spans 1.5 to 4.5 and takes
    // columns 1, 2 and 3.
    const int x0 = int(std::ceil(float(area.x) * sx - 0.5f)), y0 = int(std::ceil(float(area.y) * sy - 0.5f));
    const int x1 = int(std::ceil(float(area.x + area.w) * sx - 0.5f)), y1 = int(std::ceil(float(area.y + area.h) * sy - 0.5f));
    // Reported as drawn, or the caller would draw a sprite that cannot be seen by another route.
    if (x1 <= x0 || y1 <= y0) return true;  // clipped away
    texture->pixels();  // made now if they were let go
    SDL_RenderFlush(r);  // what SDL still holds goes under the sprite
    const bool lock = SDL_MUSTLOCK(surface);
    if (lock && SDL_LockSurface(surface) != 0) return false;
    // The combined matrix takes texture pixels to target pixels first and then to output pixels,
    // the units of the surface and of the rectangle passed here.
    soft::DrawAffine(surface, SDL_Rect{x0, y0, x1 - x0, y1 - y0}, *texture, src, toOutput * srcToTarget, tint);
    if (lock) SDL_UnlockSurface(surface);
    return true;
}
}  // namespace

bool SoftSprite(SDL_Renderer* r, const std::shared_ptr<Texture>& texture, const SDL_Rect& src,
                const Affine& srcToTarget, SDL_Color tint) {
    // A picture whose CPU copy is gone for good (only its upload is kept) is left to SDL.
    if (!texture || texture->pixels().size() != size_t(texture->width()) * size_t(texture->height())) return false;
    FrameRecorder* rec = RecorderFor(r);
    if (!rec) return SoftSpriteNow(r, texture, src, srcToTarget, tint);
    if (!rec->softSurface()) return false;
    // Drawn from its pixels, the picture needs no upload: a copy SDL never draws would double its cost.
    FrameRecorder::Command c;
    c.kind = FrameRecorder::Command::Kind::Soft;
    c.version = texture->pixelVersion();  // tells an unchanged picture
    c.src = src;
    c.color = tint;
    c.matrix = srcToTarget;
    float sx = 1, sy = 1;
    if (ScaleOf(r, sx, sy)) c.matrix = Affine{sx, 0, 0, sy, 0, 0} * srcToTarget;
    texture->NoteRecorded(gFrame);
    rec->AddSoft(c, texture);
    return true;
}

void Fill(SDL_Renderer* r, const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) {
    if (!r) return;
    FrameRecorder* rec = RecorderFor(r);
    if (!rec) return DoFill(r, rect, color, blend);
    FrameRecorder::Command c;
    c.kind = FrameRecorder::Command::Kind::Fill;
    c.dst = rect;
    float sx = 1, sy = 1;
    if (ScaleOf(r, sx, sy)) c.dst = {rect.x * sx, rect.y * sy, rect.w * sx, rect.h * sy};  // as SDL scales it
    c.color = color;
    c.blend = blend;
    rec->Add(c);
}

void Clear(SDL_Renderer* r, SDL_Color color) {
    if (!r) return;
    FrameRecorder* rec = RecorderFor(r);
    if (!rec) return DoClear(r, color);
    FrameRecorder::Command c;
    c.kind = FrameRecorder::Command::Kind::Clear;
    c.color = color;
    rec->Add(c);
}

void SetClip(SDL_Renderer* r, const SDL_Rect* rect) {
    if (!r) return;
    if (FrameRecorder* rec = RecorderFor(r)) rec->SetClip(rect);
    else SDL_RenderSetClipRect(r, rect);
}

void AppendKey(std::string& key, SDL_Renderer* r, const std::shared_ptr<Texture>& texture) {
    SDL_Texture* uploaded = texture ? texture->Upload(r) : nullptr;
    const uint64_t version = Texture::VersionOf(uploaded);
    static uint64_t unknown = 0;
    // The counter makes the key differ from every earlier one, so a group using such a texture is
    // redrawn each frame rather than kept with old pixels.
    if (!version) key += "?" + std::to_string(++unknown);  // pixels of unknown age: never equal twice
    AppendKey(key, &uploaded, sizeof uploaded);
    AppendKey(key, &version, sizeof version);
}

// The length is explicit, so zero bytes inside numbers are kept. Keys are compared byte for byte,
// and padding in a struct passed here would take part in the comparison.
void AppendKey(std::string& key, const void* data, size_t size) { key.append(static_cast<const char*>(data), size); }

void Custom(SDL_Renderer* r, const Rect& bounds, std::function<void()> draw, std::string key) {
    if (!r || !draw) return;
    FrameRecorder* rec = RecorderFor(r);
    if (!rec) return draw();
    FrameRecorder::Command c;
    c.kind = FrameRecorder::Command::Kind::Custom;
    c.dst = {bounds.x, bounds.y, bounds.w, bounds.h};
    float sx = 1, sy = 1;
    c.scaled = ScaleOf(r, sx, sy);
    rec->Add(c, nullptr, 0, nullptr, 0, std::move(draw), std::move(key));
}

// Clearing a vector keeps its storage, and as the two frames are swapped each time, a steady scene
// soon records without allocating.
void FrameRecorder::Frame::clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    customs.clear();
    keys.clear();
    textures.clear();
}

bool FrameRecorder::Begin(SDL_Renderer* r, int width, int height, SDL_Surface* surface) {
    float sx = 1, sy = 1;
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    if (ScaleOf(r, sx, sy)) {
        // A scaled screen is kept in output pixels, so that art drawn at its output size stays one for
        // one and the areas are what the window shows. SDL lays it out from the output's top left.
        int ox = 0, oy = 0;
        SDL_RenderLogicalToWindow(r, 0, 0, &ox, &oy);
        if (viewport.x != 0 || viewport.y != 0 || ox != 0 || oy != 0 || SDL_GetRendererOutputSize(r, &width, &height) != 0) {
            SDL_GetRendererOutputSize(r, &width, &height);
            valid_ = false;
            lastFull_ = true;
            drawnShare_ = 1;
            drawn_.assign(1, SDL_Rect{0, 0, width, height});
            last_.clear();
            return false;
        }
    }
    if (r != renderer_ || width != width_ || height != height_ || sx != scaleX_ || sy != scaleY_) valid_ = false;
    renderer_ = r;
    width_ = width;
    height_ = height;
    scaleX_ = sx;
    scaleY_ = sy;
    // Our rasteriser writes surface pixels one for one.
    const bool fits = viewport.x == 0 && viewport.y == 0 && surface && surface->w >= width && surface->h >= height;
    soft_ = fits ? surface : nullptr;
    now_.clear();
    clipOn_ = false;
    SDL_RenderSetClipRect(r, nullptr);
    gActive = this;
    gActiveRenderer = r;
    ++gFrame;
    gHoldTextures = true;
    return true;
}

void FrameRecorder::SetClip(const SDL_Rect* rect) {
    clipOn_ = rect != nullptr;
    if (!rect) return;
    screenClip_ = clip_ = *rect;
    float sx = 1, sy = 1;
    if (ScaleOf(renderer_, sx, sy)) clip_ = ScaledClip(*rect, sx, sy);
}

bool FrameRecorder::UnderScale(float& sx, float& sy) const { return ScaleOf(renderer_, sx, sy); }

void FrameRecorder::AddSoft(Command c, std::shared_ptr<Texture> texture) {
    c.clipped = clipOn_;
    c.clip = clip_;
    c.bounds = soft::AffineBounds(c.src, c.matrix);
    c.partial = true;  // each pixel depends on its position only
    if (c.clipped) c.bounds = Intersect(c.bounds, c.clip);
    c.bounds = Intersect(c.bounds, SDL_Rect{0, 0, width_, height_});
    // Tested before the texture is stored, so a sprite off the screen keeps nothing alive.
    if (Empty(c.bounds)) return;
    c.first = uint32_t(now_.textures.size());
    now_.textures.push_back(std::move(texture));
    now_.commands.push_back(c);
}

namespace {
// Whether SDL's software renderer would take two of these triangles for an upright rectangle and copy
// it instead (SDL_RenderGeometry does, for the software renderer): the same test on the same floats.
bool SdlCopiesAQuad(const SDL_Vertex* v, const int* idx, int n) {
    int prev[3] = {-1, -1, -1};
    auto same = [&](int a, int b) { return std::memcmp(&v[a].color, &v[b].color, sizeof(SDL_Color)) == 0; };
    for (int i = 0; i + 2 < n; i += 3) {
        const int k[3] = {idx[i], idx[i + 1], idx[i + 2]};
        if (prev[0] == -1) {
            std::copy(k, k + 3, prev);
            continue;
        }
        int shared = 0;
        for (int p : prev) shared += p == k[0] || p == k[1] || p == k[2];
        if (shared == 2) {
            auto X = [&](int j) { return v[j].position.x; };
            auto Y = [&](int j) { return v[j].position.y; };
            const int A = X(k[0]) <= X(k[1]) && Y(k[0]) <= Y(k[1])
                              ? (X(k[0]) <= X(k[2]) && Y(k[0]) <= Y(k[2]) ? k[0] : k[2])
                              : (X(k[1]) <= X(k[2]) && Y(k[1]) <= Y(k[2]) ? k[1] : k[2]);
            const int B = X(k[0]) >= X(k[1]) && Y(k[0]) >= Y(k[1])
                              ? (X(k[0]) >= X(k[2]) && Y(k[0]) >= Y(k[2]) ? k[0] : k[2])
                              : (X(k[1]) >= X(k[2]) && Y(k[1]) >= Y(k[2]) ? k[1] : k[2]);
            auto other = [&](const int (&t)[3]) { return t[0] != A && t[0] != B ? t[0] : t[1] != A && t[1] != B ? t[1] : t[2]; };
            const int C = other(k), C2 = other(prev);
            auto rectangle = [&](int c) {
                return (X(A) == X(c) && Y(B) == Y(c)) || (Y(A) == Y(c) && X(B) == X(c));
            };
            if (rectangle(C) && rectangle(C2) && same(A, B) && same(A, C) && same(A, C2)) return true;
        }
        std::copy(k, k + 3, prev);
    }
    return false;
}

// Triangles our rasteriser draws as SDL would: blended, one colour per triangle, none of them an
// upright rectangle that SDL copies instead.
bool OursToDraw(const SDL_Vertex* v, int count, const int* idx, int n, SDL_BlendMode blend) {
    if (blend != SDL_BLENDMODE_BLEND || n < 3) return false;
    for (int i = 0; i < n; ++i)
        if (idx[i] < 0 || idx[i] >= count) return false;
    for (int i = 0; i + 2 < n; i += 3)
        if (std::memcmp(&v[idx[i]].color, &v[idx[i + 1]].color, sizeof(SDL_Color)) != 0 ||
            std::memcmp(&v[idx[i]].color, &v[idx[i + 2]].color, sizeof(SDL_Color)) != 0)
            return false;  // colours blended across a triangle: SDL's
    return !SdlCopiesAQuad(v, idx, n);
}
}  // namespace

void FrameRecorder::AddGeometry(Command c, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                                std::shared_ptr<Texture> picture) {
    float sx = 1, sy = 1;
    const bool scaled = UnderScale(sx, sy);
    if (!OursToDraw(vertices, count, indices, indexCount, c.blend)) {
        c.scaled = scaled;
        return Add(c, vertices, count, indices, indexCount);
    }
    c.picture = int32_t(now_.textures.size());
    now_.textures.push_back(std::move(picture));
    if (!scaled) return Add(c, vertices, count, indices, indexCount);
    // Ours truncate each corner as SDL does once it has scaled it: the same floats in output pixels.
    std::vector<SDL_Vertex> out(vertices, vertices + count);
    for (SDL_Vertex& v : out) v.position = {v.position.x * sx, v.position.y * sy};
    Add(c, out.data(), count, indices, indexCount);
}

namespace {
// A tinted or faded copy pixel for pixel that soft::CopyModulated draws as SDL's blitter would: SDL
// copies one for one when the truncated sizes match, and keeps the truncated corner.
bool OursToCopy(const FrameRecorder::Command& c, const Texture* t, const SDL_Surface* soft) {
    if (!t || !soft || c.scaled || !t->holdsPixels() || c.blend != SDL_BLENDMODE_BLEND || c.angle != 0 ||
        c.flip != SDL_FLIP_NONE)
        return false;
    if ((c.color.r & c.color.g & c.color.b & c.color.a) == 0xFF) return false;  // a plain copy stays SDL's
    const Uint32 f = soft->format->format;
    if (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_RGB888) return false;
    if (c.src.x < 0 || c.src.y < 0 || c.src.w <= 0 || c.src.h <= 0 || c.src.x + c.src.w > t->width() ||
        c.src.y + c.src.h > t->height())
        return false;
    constexpr float kFar = float(1 << 24);
    if (!(std::fabs(c.dst.x) < kFar && std::fabs(c.dst.y) < kFar)) return false;
    return int(c.dst.w) == c.src.w && int(c.dst.h) == c.src.h;
}
}  // namespace

void FrameRecorder::AddCopy(Command c, const Texture* texture) {
    if (OursToCopy(c, texture, soft_)) {
        if (std::shared_ptr<Texture> held = std::const_pointer_cast<Texture>(texture->weak_from_this().lock())) {
            c.picture = int32_t(now_.textures.size());
            now_.textures.push_back(std::move(held));
        }
    }
    Add(c);
}

void FrameRecorder::KeepPixels(const Texture& texture) {
    std::shared_ptr<Texture> copy;
    for (auto& t : now_.textures) {
        if (t.get() != &texture) continue;
        if (!copy) {
            copy = Texture::Create(texture.width(), texture.height());
            copy->mutablePixels() = texture.pixels();
        }
        t = copy;
    }
}

void FrameRecorder::Add(Command c, const SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                        std::function<void()> custom, std::string key) {
    using Kind = Command::Kind;
    c.clipped = clipOn_;
    c.clip = clip_;
    c.screenClip = screenClip_;
    switch (c.kind) {
    case Kind::Copy: {
        const SDL_FRect& d = c.dst;
        // A turned or mirrored copy is made whole off the screen (scaled, then turned) and only then
        // blitted one for one under the clip, so it too keeps its pixels when drawn in part.
        const bool madeWhole = c.flip != SDL_FLIP_NONE || int(c.angle / 360) != c.angle / 360;
        if (madeWhole) KeepTurnedCopiesOf(c.texture, c.version);
        if (c.angle == 0) {
            c.bounds = PixelsAround(d.x, d.y, d.x + d.w, d.y + d.h);
            // Only a copy pixel for pixel keeps its pixels when clipped (frames are recorded in output
            // pixels); a stretched one samples from where the clip starts.
            c.partial = madeWhole || (d.w == float(c.src.w) && d.h == float(c.src.h));
        } else {
            // Turned about its centre: inside the circle through the corners.
            float cx = d.x + (c.hasCenter ? c.center.x : d.w * 0.5f);
            float cy = d.y + (c.hasCenter ? c.center.y : d.h * 0.5f);
            float reach = 0;
            for (float x : {d.x, d.x + d.w})
                for (float y : {d.y, d.y + d.h}) reach = std::max(reach, std::hypot(x - cx, y - cy));
            c.bounds = PixelsAround(cx - reach, cy - reach, cx + reach, cy + reach);
            c.partial = madeWhole;
        }
        break;
    }
    case Kind::Geometry: {
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (int i = 1; i < count; ++i) {
            x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
            y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
        }
        c.bounds = PixelsAround(x0, y0, x1, y1);
        // Ours give each pixel a colour that depends on its position only, so they may be drawn in part;
        // so do SDL's flat triangles (lines), filled at whole-pixel centres whatever the clip.
        c.partial = c.picture >= 0 || !c.texture;
        c.first = uint32_t(now_.vertices.size());
        c.count = uint32_t(count);
        now_.vertices.insert(now_.vertices.end(), vertices, vertices + count);
        c.firstIndex = uint32_t(now_.indices.size());
        c.indexCount = uint32_t(indices ? indexCount : 0);
        if (indices) now_.indices.insert(now_.indices.end(), indices, indices + indexCount);
        break;
    }
    case Kind::Fill:
        c.bounds = PixelsAround(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h);
        break;
    case Kind::Clear:
        c.bounds = {0, 0, width_, height_};
        c.clipped = false;  // a clear ignores the clip
        break;
    case Kind::Soft: break;  // AddSoft
    case Kind::Custom:
        c.bounds = PixelsAround(c.dst.x, c.dst.y, c.dst.x + c.dst.w, c.dst.y + c.dst.h);
        c.partial = false;
        c.first = uint32_t(now_.customs.size());
        c.count = 1;
        now_.customs.push_back(std::move(custom));
        now_.keys.push_back(std::move(key));
        break;
    }
    if (c.scaled) {
        // Drawn whole, as it was given: it is laid out in screen pixels and scaled by SDL.
        c.bounds = ScaledOut(c.bounds, scaleX_, scaleY_);
        c.partial = false;
    }
    if (c.clipped) c.bounds = Intersect(c.bounds, c.clip);
    c.bounds = Intersect(c.bounds, SDL_Rect{0, 0, width_, height_});
    if (Empty(c.bounds)) return;  // touches no pixel of the screen
    now_.commands.push_back(c);
}

bool FrameRecorder::Same(const Command& a, const Frame& fa, const Command& b, const Frame& fb) const {
    using Kind = Command::Kind;
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::Custom) {
        const std::string& ka = fa.keys[a.first];
        return !ka.empty() && ka == fb.keys[b.first] && SameRect(a.bounds, b.bounds) && a.clipped == b.clipped &&
               (!a.clipped || SameRect(a.clip, b.clip));
    }
    if (a.texture != b.texture || a.version != b.version || (a.texture && a.version == 0)) return false;
    if (a.scaled != b.scaled) return false;
    if (a.clipped != b.clipped || (a.clipped && !SameRect(a.clip, b.clip))) return false;
    if (!SameColor(a.color, b.color) || a.blend != b.blend) return false;
    switch (a.kind) {
    case Kind::Copy:
        return SameFRect(a.dst, b.dst) && SameRect(a.src, b.src) && a.angle == b.angle && a.flip == b.flip &&
               a.hasCenter == b.hasCenter && (!a.hasCenter || (a.center.x == b.center.x && a.center.y == b.center.y));
    case Kind::Geometry:
        if (a.count != b.count || a.indexCount != b.indexCount) return false;
        if (std::memcmp(&fa.vertices[a.first], &fb.vertices[b.first], a.count * sizeof(SDL_Vertex)) != 0) return false;
        return a.indexCount == 0 ||
               std::memcmp(&fa.indices[a.firstIndex], &fb.indices[b.firstIndex], a.indexCount * sizeof(int)) == 0;
    case Kind::Fill: return SameFRect(a.dst, b.dst);
    case Kind::Soft:
        return SameRect(a.src, b.src) && a.matrix.a == b.matrix.a && a.matrix.b == b.matrix.b &&
               a.matrix.c == b.matrix.c && a.matrix.d == b.matrix.d && a.matrix.tx == b.matrix.tx &&
               a.matrix.ty == b.matrix.ty;
    case Kind::Clear: return true;
    case Kind::Custom: return false;
    }
    return false;
}

std::vector<SDL_Rect> FrameRecorder::DirtyAreas(size_t lastSplit, size_t nowSplit, std::vector<SDL_Rect>& below,
                                                bool& paired) const {
    std::vector<SDL_Rect> dirty;
    paired = false;
    // Changes under the split (last frame's or this one's) go to `below` as well.
    auto addLast = [&](size_t i) {
        const SDL_Rect& r = last_.commands[i].bounds;
        if (Empty(r)) return;
        dirty.push_back(r);
        if (i < lastSplit) below.push_back(r);
    };
    auto addNow = [&](size_t j) {
        const SDL_Rect& r = now_.commands[j].bounds;
        if (Empty(r)) return;
        dirty.push_back(r);
        if (j < nowSplit) below.push_back(r);
    };
    // Walk both lists in step; a mismatch looks a little way ahead on either side for the other's
    // command, so that one command more or less does not make every later one look changed.
    const auto& a = last_.commands;
    const auto& b = now_.commands;
    constexpr size_t kLookAhead = 24;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && Same(a[i], last_, b[j], now_)) {
            if (i + 1 == lastSplit && j + 1 == nowSplit) paired = true;
            ++i, ++j;
            continue;
        }
        bool resynced = false;
        for (size_t k = 1; k <= kLookAhead && !resynced; ++k) {
            if (i < a.size() && j + k < b.size() && Same(a[i], last_, b[j + k], now_)) {
                for (size_t n = 0; n < k; ++n) addNow(j + n);
                j += k;
                resynced = true;
            } else if (j < b.size() && i + k < a.size() && Same(a[i + k], last_, b[j], now_)) {
                for (size_t n = 0; n < k; ++n) addLast(i + n);
                i += k;
                resynced = true;
            }
        }
        if (resynced) continue;
        if (i < a.size()) addLast(i++);
        if (j < b.size()) addNow(j++);
    }
    return Close(std::move(dirty), b.size());
}

// Two areas become one where that draws hardly more pixels than the two apart. Areas may overlap:
// each is redrawn from the frame's opening clear, an opaque copy over all of it or the picture kept
// under an overlay, so a pixel drawn twice comes out the same. A chain of small changes (stars flying
// across the screen) thus stays a chain of small areas instead of the box around all of them. The
// commands before `limit` that may not be drawn in part are taken in whole where an area touches them.
std::vector<SDL_Rect> FrameRecorder::Close(std::vector<SDL_Rect> dirty, size_t limit) const {
    const auto& commands = now_.commands;
    constexpr size_t kMaxAreas = 8;
    constexpr long kSlack = 128 * 128;  // what one area more costs, in pixels, about
    auto growth = [](const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); };
    std::vector<SDL_Rect> areas;
    areas.reserve(kMaxAreas + 1);
    // Into the area it adds least to; a new area while that costs more than one area more.
    // Without the opening clear an area is drawn over what the last frame left, and under a scale some
    // commands are drawn whole wherever they are touched: there overlaps must join.
    const bool mayOverlap = !commands.empty() && commands.front().kind == Command::Kind::Clear && scaleX_ == 1 &&
                            scaleY_ == 1;
    auto insert = [&](SDL_Rect r) {
        for (;;) {
            size_t best = areas.size();
            long least = 0;
            bool overlapping = false;
            for (size_t k = 0; k < areas.size() && !overlapping; ++k) {
                const long g = growth(areas[k], r);
                overlapping = !mayOverlap && Overlap(areas[k], r);
                if (best == areas.size() || g < least || overlapping) best = k, least = g;
            }
            if (best == areas.size() || (!overlapping && least > kSlack && areas.size() < kMaxAreas)) {
                areas.push_back(r);
                return;
            }
            // The joined area may now take in another: insert it again in place of the two.
            r = Union(areas[best], r);
            areas.erase(areas.begin() + long(best));
        }
    };
    for (const SDL_Rect& r : dirty) insert(r);
    for (int round = 0; round < 64; ++round) {
        bool grew = false;
        for (size_t n = 0; n < limit && n < commands.size(); ++n) {
            const Command& c = commands[n];
            if (c.partial) continue;
            for (SDL_Rect& d : areas)
                if (Overlap(c.bounds, d) && !Inside(c.bounds, d)) {
                    d = Union(d, c.bounds);
                    grew = true;
                }
        }
        if (!grew) return areas;
        std::vector<SDL_Rect> grown;
        grown.swap(areas);
        for (const SDL_Rect& r : grown) insert(r);
    }
    return {SDL_Rect{0, 0, width_, height_}};
}

void FrameRecorder::Replay(const Command& c, const SDL_Rect* area) const {
    using Kind = Command::Kind;
    if (c.scaled) return ReplayScaled(c);
    if (c.kind == Kind::Clear) {
        if (!area) return DoClear(renderer_, c.color);
        SDL_RenderSetClipRect(renderer_, area);
        return DoFill(renderer_, SDL_FRect{float(area->x), float(area->y), float(area->w), float(area->h)}, c.color,
                      SDL_BLENDMODE_NONE);
    }
    SDL_Rect clip{0, 0, 0, 0};
    bool clipping = false;
    if (c.clipped && area) clip = Intersect(c.clip, *area), clipping = true;
    else if (c.clipped) clip = c.clip, clipping = true;
    else if (area) clip = *area, clipping = true;
    if (clipping && Empty(clip)) return;
    SDL_RenderSetClipRect(renderer_, clipping ? &clip : nullptr);
    switch (c.kind) {
    case Kind::Copy:
        if (soft_ && (c.angle != 0 || c.flip != SDL_FLIP_NONE) &&
            DrawTurnedCopy(renderer_, soft_, clipping ? clip : SDL_Rect{0, 0, width_, height_}, c.texture, c.version,
                           c.src, c.dst, c.angle, c.hasCenter ? &c.center : nullptr, c.flip, c.color, c.blend))
            break;
        if (c.picture >= 0 && ReplayCopy(c, clipping ? clip : SDL_Rect{0, 0, width_, height_})) break;
        DoCopy(renderer_, c.texture, c.src, c.dst, c.angle, c.hasCenter ? &c.center : nullptr, c.flip, c.color, c.blend);
        break;
    case Kind::Geometry:
        if (c.picture >= 0 && ReplayTriangles(c, clipping ? clip : SDL_Rect{0, 0, soft_ ? soft_->w : 0, soft_ ? soft_->h : 0}))
            break;
        if (!c.texture && ReplayFlat(c, clipping ? clip : SDL_Rect{0, 0, soft_ ? soft_->w : 0, soft_ ? soft_->h : 0})) break;
        if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
        else SDL_SetRenderDrawBlendMode(renderer_, c.blend);
        SDL_RenderGeometry(renderer_, c.texture, &now_.vertices[c.first], int(c.count),
                           c.indexCount ? &now_.indices[c.firstIndex] : nullptr, int(c.indexCount));
        if (!c.texture && c.blend != SDL_BLENDMODE_BLEND) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        break;
    case Kind::Fill: DoFill(renderer_, c.dst, c.color, c.blend); break;
    case Kind::Custom: now_.customs[c.first](); break;
    case Kind::Soft: {
        SDL_RenderFlush(renderer_);  // what SDL still holds goes under the sprite
        const SDL_Rect target = clipping ? clip : SDL_Rect{0, 0, width_, height_};
        const bool lock = SDL_MUSTLOCK(soft_);
        if (lock && SDL_LockSurface(soft_) != 0) break;
        soft::DrawAffine(soft_, target, *now_.textures[c.first], c.src, c.matrix, c.color);
        if (lock) SDL_UnlockSurface(soft_);
        break;
    }
    case Kind::Clear: break;
    }
}

// A tinted or faded copy from a picture at hand, as SDL's blitter draws it (see soft::CopyModulated).
bool FrameRecorder::ReplayCopy(const Command& c, const SDL_Rect& clip) const {
    if (!soft_) return false;
    Uint32 format = 0;
    SDL_QueryTexture(c.texture, &format, nullptr, nullptr, nullptr);
    const bool opaque = format == SDL_PIXELFORMAT_RGB888;  // uploaded without alpha
    if (!opaque && format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_RenderFlush(renderer_);  // what SDL still holds goes under the copy
    const bool lock = SDL_MUSTLOCK(soft_);
    if (lock && SDL_LockSurface(soft_) != 0) return false;
    const bool drawn = soft::CopyModulated(soft_, clip, *now_.textures[size_t(c.picture)], opaque, c.src,
                                           SDL_Point{int(c.dst.x), int(c.dst.y)}, c.color);
    if (lock) SDL_UnlockSurface(soft_);
    return drawn;
}

// A command kept in screen pixels, under the renderer's scale and its own clip as it was given: it is
// drawn whole (any area that touches it holds all of it), so the area need not clip it.
void FrameRecorder::ReplayScaled(const Command& c) const {
    using Kind = Command::Kind;
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
    SDL_RenderSetClipRect(renderer_, c.clipped ? &c.screenClip : nullptr);
    switch (c.kind) {
    case Kind::Copy:
        DoCopy(renderer_, c.texture, c.src, c.dst, c.angle, c.hasCenter ? &c.center : nullptr, c.flip, c.color, c.blend);
        break;
    case Kind::Geometry:
        if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_RenderGeometry(renderer_, c.texture, &now_.vertices[c.first], int(c.count),
                           c.indexCount ? &now_.indices[c.firstIndex] : nullptr, int(c.indexCount));
        break;
    case Kind::Custom: now_.customs[c.first](); break;
    default: break;
    }
    SDL_RenderSetScale(renderer_, 1, 1);
}

// Flat triangles (lines), each of one colour and blended, filled as SDL fills them (see
// soft::FillTriangleBlended) without its scratch surface the size of each triangle's box. False
// leaves them to SDL.
bool FrameRecorder::ReplayFlat(const Command& c, const SDL_Rect& clip) const {
    if (!soft_ || c.texture || c.blend != SDL_BLENDMODE_BLEND || !soft_->format ||
        soft_->format->format != SDL_PIXELFORMAT_ARGB8888 || !SDL_HasMMX())
        return false;
    if (Empty(clip)) return true;
    const SDL_Vertex* v = &now_.vertices[c.first];
    std::vector<int> sequence;
    const int* idx = c.indexCount ? &now_.indices[c.firstIndex] : nullptr;
    int n = int(c.indexCount);
    if (!idx) {  // consecutive triples
        sequence.resize(c.count / 3 * 3);
        for (size_t i = 0; i < sequence.size(); ++i) sequence[i] = int(i);
        idx = sequence.data(), n = int(sequence.size());
    }
    if (!OursToDraw(v, int(c.count), idx, n, c.blend)) return false;
    SDL_RenderFlush(renderer_);  // what SDL still holds goes under the triangles
    const bool lock = SDL_MUSTLOCK(soft_);
    if (lock && SDL_LockSurface(soft_) != 0) return false;
    for (int i = 0; i + 2 < n; i += 3) {
        SDL_Point d[3];
        for (int j = 0; j < 3; ++j) d[j] = {int(v[idx[i + j]].position.x) * 2, int(v[idx[i + j]].position.y) * 2};
        soft::FillTriangleBlended(soft_, clip, d, v[idx[i]].color);
    }
    if (lock) SDL_UnlockSurface(soft_);
    return true;
}

// Triangles from a picture at hand, drawn as SDL's software renderer would draw them (see
// soft::DrawTriangleNearest) at a tenth of its cost. False leaves them to SDL.
bool FrameRecorder::ReplayTriangles(const Command& c, const SDL_Rect& clip) const {
    if (!soft_) return false;
    if (Empty(clip)) return true;
    const SDL_Vertex* v = &now_.vertices[c.first];
    const int* idx = &now_.indices[c.firstIndex];
    const int n = int(c.indexCount);
    const Texture& picture = *now_.textures[size_t(c.picture)];
    Uint32 format = 0;
    SDL_QueryTexture(c.texture, &format, nullptr, nullptr, nullptr);
    const bool opaque = format == SDL_PIXELFORMAT_RGB888;  // uploaded without alpha
    const float tw = float(picture.width()), th = float(picture.height());
    SDL_RenderFlush(renderer_);  // what SDL still holds goes under the triangles
    const bool lock = SDL_MUSTLOCK(soft_);
    if (lock && SDL_LockSurface(soft_) != 0) return false;
    for (int i = 0; i + 2 < n; i += 3) {
        SDL_Point d[3], s[3];
        for (int j = 0; j < 3; ++j) {
            const SDL_Vertex& p = v[idx[i + j]];
            // SDL's own conversions: truncated to whole texels and pixels, then to its fixed point.
            s[j] = {int(p.tex_coord.x * tw), int(p.tex_coord.y * th)};
            d[j] = {int(p.position.x) * 2, int(p.position.y) * 2};
        }
        soft::DrawTriangleNearest(soft_, clip, picture, opaque, d, s, v[idx[i]].color);
    }
    if (lock) SDL_UnlockSurface(soft_);
    return true;
}

size_t FrameRecorder::OverlaySplit() const {
    // The kept picture is a copy of the screen: up to a full-HD one (8 MiB), not a doubled window's.
    constexpr long kMaxKeptPixels = 1L << 21;
    if (!soft_ || soft_->format->BytesPerPixel != 4 || long(width_) * long(height_) > kMaxKeptPixels) return 0;
    // The end of the last run of see-through copies and fills that together reach over half the screen.
    size_t split = 0;
    long run = 0;
    const long screen = long(width_) * long(height_);
    for (size_t i = 0; i < now_.commands.size(); ++i) {
        const Command& c = now_.commands[i];
        const bool faded = (c.kind == Command::Kind::Copy || c.kind == Command::Kind::Fill) && c.color.a < 255 && !c.clipped;
        run = faded ? run + Area(c.bounds) : 0;
        if (faded && run * 2 > screen) split = i + 1;
    }
    return split;
}

bool FrameRecorder::Keep(const SDL_Rect& area) {
    SDL_RenderFlush(renderer_);  // what SDL still holds is part of the picture
    const size_t size = size_t(width_) * size_t(height_);
    if (base_.size() != size) base_.assign(size, 0);
    const bool lock = SDL_MUSTLOCK(soft_);
    if (lock && SDL_LockSurface(soft_) != 0) {
        base_.clear();  // no picture: Restore draws nothing from it, and the next frame is drawn whole
        return false;
    }
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(&base_[size_t(y) * size_t(width_) + size_t(area.x)],
                    static_cast<const uint8_t*>(soft_->pixels) + ptrdiff_t(y) * soft_->pitch + ptrdiff_t(area.x) * 4,
                    size_t(area.w) * 4);
    if (lock) SDL_UnlockSurface(soft_);
    return true;
}

void FrameRecorder::Restore(const SDL_Rect& area) {
    if (base_.size() != size_t(width_) * size_t(height_)) return;
    SDL_RenderFlush(renderer_);
    const bool lock = SDL_MUSTLOCK(soft_);
    if (lock && SDL_LockSurface(soft_) != 0) return;
    for (int y = area.y; y < area.y + area.h; ++y)
        std::memcpy(static_cast<uint8_t*>(soft_->pixels) + ptrdiff_t(y) * soft_->pitch + ptrdiff_t(area.x) * 4,
                    &base_[size_t(y) * size_t(width_) + size_t(area.x)], size_t(area.w) * 4);
    if (lock) SDL_UnlockSurface(soft_);
}

void FrameRecorder::End() {
    const auto started = std::chrono::steady_clock::now();
    if (gActive == this) gActive = nullptr, gActiveRenderer = nullptr;
    if (!renderer_) {
        gHoldTextures = false;
        return;
    }
    drawn_.clear();
    // Replayed in output pixels; `scaled` commands set the screen's scale for themselves.
    const bool scaled = scaleX_ != 1 || scaleY_ != 1;
    if (scaled) SDL_RenderSetScale(renderer_, 1, 1);
    std::vector<SDL_Rect> dirty, below;
    const size_t split = OverlaySplit();
    bool full = !valid_, paired = false;
    auto beyondHalf = [&](const std::vector<SDL_Rect>& areas) {
        long area = 0;
        for (const SDL_Rect& d : areas) area += Area(Intersect(d, SDL_Rect{0, 0, width_, height_}));
        return area * 2 > long(width_) * long(height_);
    };
    if (!full) {
        dirty = DirtyAreas(lastSplit_, split, below, paired);
        // Past half the screen, one pass over everything costs less than clipped passes.
        full = beyondHalf(dirty);
    }
    // What lies under an opaque copy that covers an area is never seen: start there. Opaque is unblended,
    // or blended from the opaque core of its texture (the daily gift panel over the hub).
    auto firstSeen = [&](const SDL_Rect& area, size_t limit) {
        size_t first = 0;
        for (size_t i = 0; i < limit; ++i) {
            const Command& c = now_.commands[i];
            if (c.kind != Command::Kind::Copy || !c.partial || (c.clipped && !Inside(area, c.clip))) continue;
            if (c.blend == SDL_BLENDMODE_NONE && c.angle == 0 && c.color.a == 255) {
                const SDL_FRect& d = c.dst;
                if (d.x <= float(area.x) && d.y <= float(area.y) && d.x + d.w >= float(area.x + area.w) &&
                    d.y + d.h >= float(area.y + area.h))
                    first = i;
            } else if ((!Empty(c.cover[0]) && Inside(area, c.cover[0])) ||
                       (!Empty(c.cover[1]) && Inside(area, c.cover[1]))) {
                first = i;
            }
        }
        return first;
    };
    const SDL_Rect screen{0, 0, width_, height_};
    const size_t all = now_.commands.size();
    // Under a see-through overlay that stays (the finish screen's dimming), what lies beneath is kept as
    // it looks under the overlay: only what changed beneath is drawn again there, and every redrawn area
    // starts from that picture instead of the whole scene. Last frame's picture serves while the overlay
    // is the same command in both lists; a new one is made on a frame drawn whole once the overlay has
    // stayed a frame (one that comes and goes at once costs no picture).
    const bool haveBase = paired && baseSplit_ && baseSplit_ == lastSplit_ && !base_.empty();
    if (!split) layerRefused_ = false;
    bool layered = split && paired && !layerRefused_ && (haveBase || full);
    if (layered) {
        below = Close(std::move(below), split);
        if (beyondHalf(below)) below.assign(1, screen);
        // A change beneath that an opaque panel above hides is not drawn at all the plain way (the hub
        // behind the daily gift): cheaper than keeping the picture, which would need it. So is much of
        // the screen under a large panel.
        for (const SDL_Rect& d : below)
            if (!Empty(Intersect(d, screen)) && firstSeen(Intersect(d, screen), all) >= split) layered = false;
        for (size_t i = split; i < all && layered; ++i)
            for (const SDL_Rect& cover : now_.commands[i].cover)
                if (Area(cover) * 3 > Area(screen)) layered = false;
        layerRefused_ = !layered;  // for as long as this overlay stays
    }
    size_t from = 0;  // where each area starts: the picture under the overlay stands for what is before
    bool fresh = false;  // the screen holds that picture now
    bool kept = true;    // false: the picture could not be kept, and the next frame is drawn whole
    if (layered && !haveBase) {
        for (size_t i = firstSeen(screen, split); i < split; ++i) Replay(now_.commands[i], nullptr);
        kept = Keep(screen);
        fresh = true;
    } else if (layered) {
        for (SDL_Rect d : below) {
            d = Intersect(d, screen);
            if (Empty(d)) continue;
            for (size_t i = firstSeen(d, split); i < split; ++i)
                if (Overlap(now_.commands[i].bounds, d)) Replay(now_.commands[i], &d);
            kept = Keep(d) && kept;
        }
    }
    if (layered) {
        from = split;
    } else {
        std::vector<uint32_t>().swap(base_);
    }
    baseSplit_ = layered ? split : 0;
    lastSplit_ = split;
    auto draw = [&](const SDL_Rect& d, bool whole) {
        size_t first = firstSeen(d, all);
        if (first < from) {
            if (!fresh) Restore(d);
            first = from;
        }
        for (size_t i = first; i < all; ++i)
            if (whole || Overlap(now_.commands[i].bounds, d)) Replay(now_.commands[i], whole ? nullptr : &d);
        drawn_.push_back(d);
    };
    if (full) {
        draw(screen, true);
    } else {
        for (SDL_Rect d : dirty) {
            d = Intersect(d, screen);
            if (!Empty(d)) draw(d, false);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (scaled) SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
    long drawnArea = 0;
    for (const SDL_Rect& d : drawn_) drawnArea += Area(d);
    drawnShare_ = double(drawnArea) / double(std::max(1L, long(width_) * long(height_)));
    static const int statsLevel = [] {
        const char* v = std::getenv("MOONPUFFS_DRAW_STATS");
        return v && *v ? (*v == '2' ? 2 : 1) : 0;
    }();
    if (statsLevel) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::fprintf(stderr, "frame: %zu commands, %zu areas, %.1f%% drawn%s, replay %.2f ms\n", now_.commands.size(),
                     drawn_.size(), drawnShare_ * 100, full ? " (all)" : "", ms);
        if (statsLevel == 2)
            for (const Command& c : now_.commands)
                std::fprintf(stderr, "  %d tex %p v%llu %d,%d %dx%d partial %d angle %.2f src %dx%d rgba %02x%02x%02x%02x blend %d\n",
                             int(c.kind), static_cast<void*>(c.texture), static_cast<unsigned long long>(c.version),
                             c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h, int(c.partial), c.angle, c.src.w, c.src.h,
                             c.color.r, c.color.g, c.color.b, c.color.a, int(c.blend));
        for (const SDL_Rect& d : dirty) std::fprintf(stderr, "  area %d,%d %dx%d\n", d.x, d.y, d.w, d.h);
    }
    gHoldTextures = false;
    ForgetUnusedTurnedCopies();
    for (SDL_Texture* t : gDoomed) SDL_DestroyTexture(t);
    gDoomed.clear();
    lastFull_ = full;
    valid_ = kept;
    std::swap(last_, now_);
    for (auto& f : last_.customs) f = nullptr;  // never run again; what they hold may not outlive the frame
    now_.clear();
}

}  // namespace engine::gfx
