// Compares a picture drawn by the fast renderer with the same frame drawn by the reference path
// (PictureDiff.h says how) and prints the share of differing 2 x 2 cells.
//   moonpuffs_render_compare FAST.png REFERENCE.png [--limit PERCENT] [--diff OUT.png]
// Exit code: 0 within the limit (default 0.5 %), 1 over it, 2 on a bad picture or argument.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PictureDiff.h"

namespace {

// Pixels are packed row after row with no padding, so pixel (x, y) is px[y * w + x]. view() only
// borrows px: it holds until the Picture is destroyed or px is resized.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // RGBA32 as bytes r, g, b, a
    picture_diff::View view() const { return {w, h, px.data()}; }
};

bool Load(const char* path, Picture& out) {
    SDL_Surface* s = IMG_Load(path);
    if (!s) {
        std::fprintf(stderr, "cannot read %s: %s\n", path, IMG_GetError());
        return false;
    }
    // Whatever format the file had, the pixels become four bytes in r, g, b, a order, which the
    // copy below and the diff picture rely on.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return false;
    out.w = c->w;
    out.h = c->h;
    out.px.resize(size_t(c->w) * size_t(c->h));
    // Copied row by row because a surface's pitch may be wider than w * 4 bytes; one block copy
    // would then shift every row after the first.
    for (int y = 0; y < c->h; ++y)
        std::memcpy(&out.px[size_t(y) * size_t(c->w)], static_cast<const char*>(c->pixels) + size_t(y) * size_t(c->pitch),
                    size_t(c->w) * 4);
    SDL_FreeSurface(c);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const char* paths[2] = {nullptr, nullptr};
    const char* diffPath = nullptr;
    double limit = picture_diff::kLimitPercent;
    int n = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option in last place has no value, so it fails the i + 1 < argc test, is refused as a
        // path for its leading "--", and ends at the usage message. A third path ends there too.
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
    // Compare reads both pictures at the same coordinates using the first one's bounds, so unequal
    // sizes must stop here.
    if (fast.w != ref.w || fast.h != ref.h) {
        std::fprintf(stderr, "%s is %dx%d but %s is %dx%d\n", paths[0], fast.w, fast.h, paths[1], ref.w, ref.h);
        return 2;
    }
    const picture_diff::Result diff = picture_diff::Compare(fast.view(), ref.view());
    const double share = diff.percent();
    const long differing = diff.differing;
    const int cw = diff.cellsWide;
    const auto& cell = diff.cell;
    std::printf("%.3f%% of cells differ (%ld of %ld)\n", share, differing, diff.cells);
    if (diffPath) {
        // The reference, faded, with the differing cells in red.
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, fast.w, fast.h, 32, SDL_PIXELFORMAT_RGBA32);
        if (out) {
            for (int y = 0; y < fast.h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(out->pixels) + size_t(y) * size_t(out->pitch));
                for (int x = 0; x < fast.w; ++x) {
                    const uint32_t c = ref.px[size_t(y) * size_t(fast.w) + size_t(x)];
                    const uint8_t* b = reinterpret_cast<const uint8_t*>(&c);
                    // Halving and adding 128 maps 0..255 onto 128..255 without overflow: 0 gives
                    // 128, 100 gives 178, 255 gives 255.
                    uint8_t o[4] = {uint8_t(128 + b[0] / 2), uint8_t(128 + b[1] / 2), uint8_t(128 + b[2] / 2), 255};
                    // Integer halving finds the pixel's cell: with cw = 4, pixel (5, 3) lies in
                    // cell 1 * 4 + 2 = 6.
                    if (cell[size_t(y / 2) * size_t(cw) + size_t(x / 2)]) o[0] = 255, o[1] = 0, o[2] = 0;
                    std::memcpy(&row[x], o, 4);
                }
            }
            IMG_SavePNG(out, diffPath);
            SDL_FreeSurface(out);
        }
    }
    // A share equal to the limit passes: 1 cell of 200 is 0.5 %, which gives 0 at a limit of 0.5.
    return share <= limit ? 0 : 1;
}
