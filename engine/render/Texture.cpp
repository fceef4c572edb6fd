#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Every live texture, so that a renderer going away can drop the GPU copies it owns.
std::unordered_set<Texture*>& Live() {
    static std::unordered_set<Texture*> s;
    return s;
}

uint64_t NextVersion() {
    static uint64_t count = 0;
    return ++count;
}
}  // namespace

// Sides below 1 become 1, so there is at least one pixel and GetPixel's clamps have a valid range.
// The buffer size reads width_ and height_, which must therefore be declared before pixels_.
Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {
    Live().insert(this);
}

Texture::~Texture() {
    ReleaseGpu();
    Live().erase(this);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color32 fill) {
    return std::make_shared<Texture>(width, height, fill);
}

std::shared_ptr<Texture> Texture::Decode(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    // The 1 hands rw over: IMG_Load_RW closes it on failure too.
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) return nullptr;
    // RGBA32 means the bytes lie as R, G, B, A on either endianness, which the raw copy into
    // Color32 below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return nullptr;
    auto t = std::make_shared<Texture>(s->w, s->h);
    SDL_LockSurface(s);
    // Row by row, since pitch may exceed w * 4 while pixels_ has no padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&t->pixels_[static_cast<size_t>(y) * s->w],
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return t;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path) {
    auto bytes = files::ReadBytes(path);
    if (!bytes) return nullptr;
    return Decode(*bytes);
}

void Texture::SetRemake(std::function<std::vector<Color32>()> remake) {
    // Pixels freed under the old function are rebuilt with it before it is replaced.
    Restore();
    remake_ = std::move(remake);
    keep_ = false;
}

void Texture::Restore() const {
    if (!released_) return;
    released_ = false;
    const size_t n = static_cast<size_t>(width_) * height_;
    pixels_ = remake_ ? remake_() : std::vector<Color32>{};
    if (pixels_.size() != n) {
        // An empty answer is a failure the source has logged itself (with the file it names).
        if (!pixels_.empty() || !remake_)
            Log::Error("Texture " + std::to_string(width_) + "x" + std::to_string(height_) +
                       " could not be made again from its source; it reads as transparent");
        pixels_.assign(n, Color32(0, 0, 0, 0));
    }
}

void Texture::Keep() const {
    Restore();
    keep_ = true;
}

void Texture::Changing() {
    // Keep comes first: it may need remake_ to bring the pixels back.
    Keep();
    remake_ = nullptr;
}

void Texture::KeepForRecording() {
    if (recordedIn_ == gfx::RecordingFrame()) {
        gfx::KeepRecordedPicture(*this);
        // The recorded copies keep the upload they name (it is freed after the frame); the next
        // upload makes a new one.
        ReleaseGpu();
    }
    recordedIn_ = 0;
}

void Texture::SetFilterMode(FilterMode m) {
    filter_ = m;
    // The uploaded copy only changes how it is sampled: no new upload (which could mean rasterising again).
    if (gpu_) SDL_SetTextureScaleMode(gpu_, filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::vector<Color32>()> make) {
    // Built as 1x1 and given its real size afterwards, so the constructor does not allocate the
    // full picture.
    auto t = std::make_shared<Texture>(1, 1);
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    std::vector<Color32>().swap(t->pixels_);
    t->remake_ = std::move(make);
    t->released_ = true;
    return t;
}

Color32 Texture::GetPixel(int x, int y) const {
    // Tested here to spare a call per pixel. One read is enough to set keep_, and Upload then no
    // longer frees the pixels unless SetRemake is called again.
    if (released_ || !keep_) Keep();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (released_ || remake_ || !keep_) Changing();
    BeforeChange();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
    pixelVersion_ = 0;
}

std::vector<Color32> Texture::GetPixels(int x, int y, int w, int h) const {
    std::vector<Color32> out;
    if (w <= 0 || h <= 0) return out;
    out.reserve(static_cast<size_t>(w) * h);
    // Coordinates past the edge repeat it: on a texture 4 wide, x = 3 and w = 3 read column 3
    // three times.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.push_back(GetPixel(x + i, y + j));
    return out;
}

void Texture::SetPixels(int x, int y, int w, int h, const std::vector<Color32>& block) {
    // A short block writes nothing at all; a 3x2 area needs at least 6 pixels.
    if (w <= 0 || h <= 0 || block.size() < static_cast<size_t>(w) * h) return;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) SetPixel(x + i, y + j, block[static_cast<size_t>(j) * w + i]);
}

void Texture::Fill(Color32 c) {
    BeforeChange();
    remake_ = nullptr;
    released_ = false;
    keep_ = true;
    pixels_.assign(static_cast<size_t>(width_) * height_, c);
    pixelVersion_ = 0;
}

void Texture::Reinitialize(int width, int height, std::vector<Color32> pixels) {
    BeforeChange();
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels.resize(static_cast<size_t>(width_) * height_);
    pixels_ = std::move(pixels);
    remake_ = nullptr;
    released_ = false;
    keep_ = true;
    dirty_ = true;
    pixelVersion_ = 0;
}

bool Texture::LoadImage(const std::vector<uint8_t>& bytes) {
    auto t = Decode(bytes);
    if (!t) return false;
    Reinitialize(t->width_, t->height_, std::move(t->pixels_));
    return true;
}

std::vector<uint8_t> Texture::EncodeToPNG() const {
    Keep();
    std::vector<uint8_t> out;
    // The surface borrows pixels_ without copying, so the buffer must not change until
    // SDL_FreeSurface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return out;
    // SDL_image writes through an RWops; a growing memory one is not offered, so use a dynamic buffer.
    struct Sink { std::vector<uint8_t>* v; };
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) { SDL_FreeSurface(s); return out; }
    // A local is enough, because IMG_SavePNG_RW closes rw before it returns (its last argument is
    // 1).
    Sink sink{&out};
    rw->hidden.unknown.data1 = &sink;
    rw->size = [](SDL_RWops* ctx) -> Sint64 { return static_cast<Sink*>(ctx->hidden.unknown.data1)->v->size(); };
    // Does not move: the sink can only append, so the position reported is the end.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->v->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
        auto* v = static_cast<Sink*>(ctx->hidden.unknown.data1)->v;
        const auto* b = static_cast<const uint8_t*>(p);
        v->insert(v->end(), b, b + size * num);
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int { SDL_FreeRW(ctx); return 0; };
    int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0) out.clear();
    return out;
}

bool Texture::SavePNG(const std::string& path) const {
    auto bytes = EncodeToPNG();
    return !bytes.empty() && files::WriteAtomic(path, bytes);
}

namespace {
// The centre's opaque run along one axis, then as many lines across it as are opaque all along it:
// cheap, and for panels and cards (rounded corners, a see-through shadow) nearly all of their inside.
Texture::PixelBox OpaqueCore(const std::vector<Color32>& px, int w, int h, bool wide) {
    if (w <= 0 || h <= 0) return {};
    auto solid = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x].a == 255; };
    // Along u first, then across v; (u, v) is (x, y) for the wide box and (y, x) for the tall one.
    auto at = [&](int u, int v) { return wide ? solid(u, v) : solid(v, u); };
    const int nu = wide ? w : h, nv = wide ? h : w, cu = nu / 2, cv = nv / 2;
    if (!at(cu, cv)) return {};
    int lo = cu, hi = cu;
    while (lo > 0 && at(lo - 1, cv)) --lo;
    while (hi + 1 < nu && at(hi + 1, cv)) ++hi;
    auto lineSolid = [&](int v) {
        for (int u = lo; u <= hi; ++u)
            if (!at(u, v)) return false;
        return true;
    };
    int top = cv, bottom = cv;
    while (top > 0 && lineSolid(top - 1)) --top;
    while (bottom + 1 < nv && lineSolid(bottom + 1)) ++bottom;
    return wide ? Texture::PixelBox{lo, top, hi - lo + 1, bottom - top + 1}
                : Texture::PixelBox{top, lo, bottom - top + 1, hi - lo + 1};
}
}  // namespace

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (gpu_ && (gpuOwner_ != renderer || gpuW_ != width_ || gpuH_ != height_)) ReleaseGpu();
    uploadUsed_ = Time::frameCount();
    if (gpu_ && !dirty_) return gpu_;
    Restore();
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    bool opaque = true;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const uint8_t a = pixels_[static_cast<size_t>(y) * width_ + x].a;
            opaque = opaque && (a == 255 || noAlpha_);
            if (a || noAlpha_) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    // ARGB8888 is what SDL's software renderer draws into (and what every renderer takes): blits from
    // it skip a byte swap per pixel and reach SDL's fast blending loops. A picture without a see-through
    // pixel goes without an alpha channel: faded, it then takes SDL's whole-surface blend, ten times
    // faster than the per-pixel one with a fade.
    // Unfaded, an opaque picture in the screen's own format is copied as plain memory.
    const Uint32 format = opaque && (fadedOpaque_ || noAlpha_) ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (gpu_) {
        Uint32 current = 0;
        SDL_QueryTexture(gpu_, &current, nullptr, nullptr, nullptr);
        if (current != format) ReleaseGpu();
    }
    if (!gpu_) {
        gpu_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!gpu_) return nullptr;
        gpuOwner_ = renderer;
        gpuW_ = width_;
        gpuH_ = height_;
        SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureUserData(gpu_, this);
    }
    // Converted a band of rows at a time: a whole-picture copy would add to the peak memory.
    constexpr int kBand = 64;
    std::vector<uint32_t> argb(static_cast<size_t>(width_) * std::min(kBand, height_));
    for (int top = 0; top < height_; top += kBand) {
        const int rows = std::min(kBand, height_ - top);
        for (size_t i = 0, n = static_cast<size_t>(rows) * width_; i < n; ++i) {
            Color32 c = pixels_[static_cast<size_t>(top) * width_ + i];
            argb[i] = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
        SDL_Rect band{0, top, width_, rows};
        SDL_UpdateTexture(gpu_, &band, argb.data(), width_ * 4);
    }
    opaque_ = opaque;
    opaqueWide_ = opaque ? PixelBox{0, 0, width_, height_} : OpaqueCore(pixels_, width_, height_, true);
    opaqueTall_ = opaque ? PixelBox{0, 0, width_, height_} : OpaqueCore(pixels_, width_, height_, false);
    visible_ = x1 < 0 ? PixelBox{} : PixelBox{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL_SetTextureScaleMode(gpu_, filter_ == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    version_ = NextVersion();
    dirty_ = false;
    // Only drawn so far, and makeable again: the uploaded copy is the one that counts.
    if (remake_ && !keep_) {
        std::vector<Color32>().swap(pixels_);
        released_ = true;
    }
    return gpu_;
}

uint64_t Texture::pixelVersion() const {
    if (!pixelVersion_) pixelVersion_ = NextVersion();
    return pixelVersion_;
}

const Texture* Texture::Of(SDL_Texture* uploaded) {
    return uploaded ? static_cast<const Texture*>(SDL_GetTextureUserData(uploaded)) : nullptr;
}

uint64_t Texture::VersionOf(SDL_Texture* uploaded) {
    const Texture* t = Of(uploaded);
    return t ? t->version_ : 0;
}

void Texture::ForgetRenderer(SDL_Renderer* renderer) {
    for (Texture* t : Live())
        if (t->gpuOwner_ == renderer) t->ReleaseGpu();
}

void Texture::ReleaseIdleUploads() {
    static long looked = 0;
    const long frame = Time::frameCount();
    if (frame < looked + kIdleUploadFrames && frame >= looked) return;
    looked = frame;
    for (Texture* t : Live())
        if (t->gpu_ && !t->released_ && !t->pixels_.empty() && t->uploadUsed_ < frame - kIdleUploadFrames)
            t->ReleaseGpu();
}

void Texture::ReleaseGpu() {
    if (gpu_) {
        // The handle may outlive this object, so its back pointer is cleared first and Of gives
        // null instead of a dangling pointer.
        SDL_SetTextureUserData(gpu_, nullptr);
        gfx::DestroyTexture(gpu_);  // a frame being drawn may still hold it
    }
    gpu_ = nullptr;
    gpuOwner_ = nullptr;
    dirty_ = true;
}

}  // namespace engine
