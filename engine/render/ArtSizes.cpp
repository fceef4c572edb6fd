#include "engine/render/ArtSizes.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Steps of the size a drawing holds while it is animated (an eighth of an octave, about 9 %): a pulsing
// button or a breathing pet stays within one or two, and one rasterisation per step is enough for them.
constexpr float kBucketsPerOctave = 8.f;

struct Made {
    ArtSource::Size size;
    std::shared_ptr<Texture> texture;
    long lastUsed = 0;
    size_t bytes = 0;
};

template <class K>
struct Track {
    K key{};
    long last = -10;
    int streak = 0;
};

struct Entry {
    std::weak_ptr<const ArtSource> owner;
    std::vector<Made> made;
    std::vector<Track<ArtSource::Size>> sizes;
    std::vector<Track<int>> buckets;
};

struct State {
    std::unordered_map<const ArtSource*, Entry> entries;
    size_t bytes = 0;
    long made = 0;
    long frame = -1;
    long swept = 0;
    size_t framePixels = 0;
    int frameMade = 0;
};

bool gExact = false;

State& S() {
    static State s;
    return s;
}

// Frames in a row this key has been drawn, this frame included.
template <class K>
int Bump(std::vector<Track<K>>& tracks, const K& key, long frame) {
    std::erase_if(tracks, [&](const Track<K>& t) { return t.last < frame - 1; });
    for (auto& t : tracks) {
        if (!(t.key == key)) continue;
        if (t.last == frame - 1) ++t.streak, t.last = frame;
        return t.streak;
    }
    tracks.push_back({key, frame, 1});
    return 1;
}

// Our rasteriser draws the software screen's scaled and turned sprites from their CPU pixels: there a
// rasterisation keeps them.
bool DrawnFromPixels(SDL_Renderer* renderer) {
    const RenderContext* ctx = RenderContext::Of(renderer);
    return ctx && ctx->softwareSurface();
}

// Uploaded to the renderer, after which the CPU pixels go unless our rasteriser reads them. False when
// it cannot be drawn there (uploaded to another renderer, its pixels gone).
bool Ready(Made& m, SDL_Renderer* renderer) {
    if (m.texture->uploadedTo(renderer)) return true;
    if (m.texture->pixels().empty() || !renderer || !m.texture->Upload(renderer)) return false;
    if (!DrawnFromPixels(renderer)) std::vector<Color32>().swap(m.texture->mutablePixels());
    return true;
}

void Forget(Entry& e, size_t i) {
    S().bytes -= e.made[i].bytes;
    e.made.erase(e.made.begin() + long(i));
}

// Room for `bytes` more: the least recently drawn rasterisations go first, never one drawn this frame or
// the last (it would only be made again).
bool MakeRoom(size_t bytes, long frame) {
    State& s = S();
    while (s.bytes + bytes > ArtSizes::kBudgetBytes) {
        Entry* oldestEntry = nullptr;
        size_t oldest = 0;
        for (auto& [src, e] : s.entries)
            for (size_t i = 0; i < e.made.size(); ++i)
                if (e.made[i].lastUsed < frame - 1 &&
                    (!oldestEntry || e.made[i].lastUsed < oldestEntry->made[oldest].lastUsed))
                    oldestEntry = &e, oldest = i;
        if (!oldestEntry) return false;
        Forget(*oldestEntry, oldest);
    }
    return true;
}

constexpr long kSweepFrames = 60;

// Drops the art nothing holds any more and the sizes not drawn for a while: the steps of an animation
// (a card turning over) are made once and are not wanted again until it plays again.
void Sweep(long frame) {
    State& s = S();
    s.swept = frame;
    ArtSizes::DropUnused();
    for (auto& [src, e] : s.entries)
        for (size_t i = 0; i < e.made.size(); ++i)
            if (e.made[i].lastUsed < frame - ArtSizes::kForgetFrames) Forget(e, i--);
}

float LogRatio(float a, float b) { return std::fabs(std::log2(std::max(a, 1e-3f) / std::max(b, 1e-3f))); }

// Keeps a new rasterisation of `base`'s art made at `want`, ready to draw on `renderer` (nothing when
// it cannot be drawn there).
std::shared_ptr<Texture> Keep(Entry& e, const Texture& base, std::shared_ptr<Texture> t, ArtSource::Size want,
                              long frame, SDL_Renderer* renderer) {
    State& s = S();
    t->SetFilterMode(base.filterMode());
    const size_t bytes = size_t(t->width()) * size_t(t->height()) * sizeof(Color32);
    e.made.push_back({want, t, frame, bytes});
    s.bytes += bytes;
    ++s.made;
    if (Ready(e.made.back(), renderer)) return t;
    Forget(e, e.made.size() - 1);
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture> ArtSizes::For(const Texture& base, float kx, float ky, SDL_Renderer* renderer) {
    const std::shared_ptr<const ArtSource>& src = base.source();
    if (!src || !std::isfinite(kx) || !std::isfinite(ky)) return nullptr;
    // Only enlarged art goes soft; art drawn at or below its size keeps the texture it has.
    const float wantW = float(base.width()) * kx, wantH = float(base.height()) * ky;
    if (!((kx > 1.01f && wantW - float(base.width()) > 0.75f) || (ky > 1.01f && wantH - float(base.height()) > 0.75f)))
        return nullptr;

    State& s = S();
    const long frame = Time::frameCount();
    if (frame != s.frame) {
        s.frame = frame, s.framePixels = 0, s.frameMade = 0;
        // Labels whose text changes leave sources behind between scene changes, and a scene's art
        // outlives the change by the frame still holding it.
        if (s.entries.size() > 256 || frame >= s.swept + kSweepFrames) Sweep(frame);
    }

    Entry& e = s.entries[src.get()];
    if (e.owner.owner_before(src) || src.owner_before(e.owner) || e.owner.expired()) {
        // A new source (or one that took a freed one's address).
        for (const Made& m : e.made) s.bytes -= m.bytes;
        e = Entry{};
        e.owner = src;
    }

    const ArtSource::Size want = src->SizeFor(base, kx, ky);
    for (size_t i = 0; i < e.made.size(); ++i)
        if (!Ready(e.made[i], renderer)) Forget(e, i--);
    for (Made& m : e.made)
        if (m.size == want) {
            m.lastUsed = frame;
            return m.texture;
        }

    if (gExact) {
        // Sizes not drawn for a second go, so that an animated size does not pile up rasterisations.
        std::erase_if(e.made, [&](const Made& m) {
            if (m.lastUsed >= frame - 60) return false;
            s.bytes -= m.bytes;
            return true;
        });
        auto t = src->Make(want);
        return t ? Keep(e, base, std::move(t), want, frame, renderer) : nullptr;
    }

    // The nearest size made so far (the base texture counts as one).
    auto nearest = [&](float* distance) -> Made* {
        Made* n = nullptr;
        float best = LogRatio(float(base.width()), wantW);
        for (Made& m : e.made)
            if (float d = LogRatio(float(m.texture->width()), wantW); d < best) best = d, n = &m;
        if (distance) *distance = best;
        return n;
    };
    float best = 0;
    nearest(&best);

    const int steady = Bump(e.sizes, want, frame);
    const int bucket = int(std::lround(std::log2(std::max(kx, ky)) * kBucketsPerOctave));
    const int held = Bump(e.buckets, bucket, frame);
    const bool bucketCovered = best * kBucketsPerOctave < 0.5f;
    const size_t pixels = size_t(std::max(1.f, wantW)) * size_t(std::max(1.f, wantH));
    const bool budget = s.frameMade == 0 || s.framePixels + pixels <= kFramePixels;
    if ((steady >= kSteadyFrames || (held >= kSteadyFrames && !bucketCovered)) && budget &&
        MakeRoom(pixels * sizeof(Color32), frame)) {
        ++s.frameMade;
        s.framePixels += pixels;
        if (auto t = src->Make(want)) return Keep(e, base, std::move(t), want, frame, renderer);
    }
    Made* n = nearest(nullptr);  // making room may have dropped some
    if (!n) return nullptr;
    n->lastUsed = frame;
    return n->texture;
}

void ArtSizes::DropUnused() {
    State& s = S();
    std::erase_if(s.entries, [&](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        for (const Made& m : kv.second.made) s.bytes -= m.bytes;
        return true;
    });
}

void ArtSizes::Clear() { S() = State{}; }

void ArtSizes::SetExact(bool on) {
    gExact = on;
    Clear();
}

bool ArtSizes::exact() { return gExact; }

ArtSizes::Stats ArtSizes::stats() {
    State& s = S();
    Stats out;
    out.made = s.made;
    out.bytes = s.bytes;
    for (auto& [src, e] : s.entries) out.cached += e.made.size();
    return out;
}

}  // namespace engine
