// Compares a picture drawn by the fast renderer with the same frame drawn by the reference path.
// A pixel differs when the other picture has no colour within 40 per channel at that place or up to
// 2 pixels away (smoothing and a pixel of rounding pass; a missing or misplaced sprite does not). It is
// checked both ways, so a thin line that only one of them draws counts too. The share printed is that
// of 2 x 2 cells holding a differing pixel.
//   moonpuffs_render_compare FAST.png REFERENCE.png [--limit PERCENT] [--diff OUT.png]
// Exit code: 0 within the limit (default 0.5 %), 1 over it, 2 on a bad picture or argument.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 40;
constexpr int kReach = 2;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // RGBA32 as bytes r, g, b, a
};

bool Load(const char* path, Picture& out) {
    SDL_Surface* s = IMG_Load(path);
    if (!s) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, IMG_GetError());
        return false;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out.w = c->w;
    out.h = c->h;
    out.px.resize(size_t(c->w) * size_t(c->h));
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out.px[size_t(y) * size_t(c->w)], static_cast<const char*>(c->pixels) + size_t(y) * size_t(c->pitch),
                    size_t(c->w) * 4);
    SDL_FreeSurface(c);
    return true;
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
        if (d > kTolerance || d < -kTolerance) return false;
    }
    return true;
}

// True when `other` has no colour near `a`'s pixel (x, y) within the reach.
bool Differs(const Picture& a, const Picture& other, int x, int y) {
    const uint32_t c = a.px[size_t(y) * size_t(a.w) + size_t(x)];
    if (Near(c, other.px[size_t(y) * size_t(a.w) + size_t(x)])) return false;
    for (int dy = -kReach; dy <= kReach; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= a.h) continue;
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const int xx = x + dx;
            if (xx < 0 || xx >= a.w) continue;
            if (Near(c, other.px[size_t(yy) * size_t(a.w) + size_t(xx)])) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* paths[2] = {nullptr, nullptr};
    const char* diffPath = nullptr;
    double limit = 0.5;
    int n = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--limit" && i + 1 < argc) limit = std::atof(argv[++i]);
        else if (a == "--diff" && i + 1 < argc) diffPath = argv[++i];
        else if (n < 2 && a.rfind("--", 0) != 0) paths[n++] = argv[i];
        else {
            std::fprintf(stderr, "usage: %s FAST.png REFERENCE.png [--limit PERCENT] [--diff OUT.png]\n", argv[0]);
            return 2;
        }
    }
    if (n != 2) {
        std::fprintf(stderr, "usage: %s FAST.png REFERENCE.png [--limit PERCENT] [--diff OUT.png]\n", argv[0]);
        return 2;
    }
    Picture fast, ref;
    if (!Load(paths[0], fast) || !Load(paths[1], ref)) return 2;
    if (fast.w != ref.w || fast.h != ref.h) {
        std::fprintf(stderr, "%s is %dx%d but %s is %dx%d\n", paths[0], fast.w, fast.h, paths[1], ref.w, ref.h);
        return 2;
    }
    const int cw = (fast.w + 1) / 2, ch = (fast.h + 1) / 2;
    std::vector<uint8_t> cell(size_t(cw) * size_t(ch), 0);
    long differing = 0;
    for (int y = 0; y < fast.h; ++y)
        for (int x = 0; x < fast.w; ++x) {
            uint8_t& c = cell[size_t(y / 2) * size_t(cw) + size_t(x / 2)];
            if (c) continue;
            if (Differs(fast, ref, x, y) || Differs(ref, fast, x, y)) c = 1, ++differing;
        }
    const double share = 100.0 * double(differing) / double(size_t(cw) * size_t(ch));
    std::printf("%.3f%% of cells differ (%ld of %d)\n", share, differing, cw * ch);
    if (diffPath) {
        // The reference, faded, with the differing cells in red.
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, fast.w, fast.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (out) {
            for (int y = 0; y < fast.h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(out->pixels) + size_t(y) * size_t(out->pitch));
                for (int x = 0; x < fast.w; ++x) {
                    const uint32_t c = ref.px[size_t(y) * size_t(fast.w) + size_t(x)];
                    const uint8_t* b = reinterpret_cast<const uint8_t*>(&c);
                    uint8_t o[4] = {uint8_t(128 + b[0] / 2), uint8_t(128 + b[1] / 2), uint8_t(128 + b[2] / 2), 255};
                    if (cell[size_t(y / 2) * size_t(cw) + size_t(x / 2)]) o[0] = 255, o[1] = 0, o[2] = 0;
                    std::memcpy(&row[x], o, 4);
                }
            }
            IMG_SavePNG(out, diffPath);
            SDL_FreeSurface(out);
        }
    }
    return share <= limit ? 0 : 1;
}
