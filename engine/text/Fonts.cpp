/*
 * Opens fonts on demand and decides which face of the chain draws a code point. All functions
 * share one State, created on first use: open fonts are kept by face, weight, slant and size, and
 * FaceFor remembers its answer per code point and weight. Both caches depend on the chain, so
 * SetChain goes through Clear, which also calls the registered listeners. Font pointers handed out
 * by OpenFont are therefore valid only until the next Clear.
 */
#include "engine/text/Fonts.h"


#include <SDL.h>
#include <SDL_ttf.h>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/text/FontCache.h"

namespace engine::text {
namespace {

constexpr int kProbeSize = 16;  // size of the fonts used to ask "is this glyph there?"

struct State {
    std::vector<FontFace> chain = Fonts::DefaultChain();
    std::map<std::tuple<int, bool, bool, int>, TTF_Font*> open;
    std::set<std::string> failed;  // paths already reported
    std::unordered_map<char32_t, int> faceOf[2];
    std::vector<void (*)()> listeners;
    ~State() {
        // Fonts hold FreeType memory; close them at exit so that leak checks see a clean run.
        for (auto& [k, f] : open)
            if (f) TTF_CloseFont(f);
        // Comes after the loop above, because fonts have to be closed while the library is still
        // running.
        if (TTF_WasInit()) TTF_Quit();
    }
};

State& S() {
    static State s;
    return s;
}

// Starts SDL_ttf on first need. A failed start is tried again on the next call, but logged only
// once.
bool EnsureInit() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("Text could not start: ") + TTF_GetError());
        reported = true;
        return false;
    }
    return true;
}

TTF_Font* OpenFile(const std::string& path, int px) {
    State& s = S();
    // Failure is remembered by path, not by size, so a bad file is logged once and then skipped at
    // every size until SetChain empties the set.
    if (path.empty() || s.failed.count(path)) return nullptr;
    if (!files::Exists(path)) {
        s.failed.insert(path);
        Log::Error("Font file not found: " + path);
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), px);
    if (!f) {
        s.failed.insert(path);
        Log::Error("Font file could not be read: " + path + " (" + TTF_GetError() + ")");
    }
    return f;
}

}  // namespace

std::vector<FontFace> Fonts::DefaultChain() {
    const std::string root = "/usr/share/fonts/truetype/";
    return {
        {"Quicksand", root + "quicksand/Quicksand-Medium.ttf", root + "quicksand/Quicksand-Bold.ttf"},
        {"DejaVu Sans", root + "dejavu/DejaVuSans.ttf", root + "dejavu/DejaVuSans-Bold.ttf"},
        // The bold cut of the round face: the regular one reads thin beside the Latin face.
        {"NanumSquareRound", root + "nanum/NanumSquareRoundB.ttf", root + "nanum/NanumSquareRoundB.ttf"},
        {"NanumGothic", root + "nanum/NanumGothic.ttf", root + "nanum/NanumGothicBold.ttf"},
    };
}

const std::vector<FontFace>& Fonts::Chain() { return S().chain; }

void Fonts::SetChain(std::vector<FontFace> chain) {
    Clear();
    S().chain = std::move(chain);
    // Clear leaves this set alone; emptying it here gives the paths of the new chain a fresh try.
    S().failed.clear();
}

void Fonts::Clear() {
    State& s = S();
    for (auto& [k, f] : s.open)
        if (f) TTF_CloseFont(f);
    s.open.clear();
    s.faceOf[0].clear();
    s.faceOf[1].clear();
    for (auto fn : s.listeners) fn();
}

bool Fonts::Available() {
    for (int i = 0; i < int(Chain().size()); ++i)
        if (detail::OpenFont(i, false, false, kProbeSize)) return true;
    return false;
}

int Fonts::FaceFor(char32_t cp, bool bold) {
    State& s = S();
    auto& memo = s.faceOf[bold ? 1 : 0];
    if (auto it = memo.find(cp); it != memo.end()) return it->second;
    int found = -1;
    for (int i = 0; i < int(s.chain.size()) && found < 0; ++i)
        if (TTF_Font* f = detail::OpenFont(i, bold, false, kProbeSize); f && TTF_GlyphIsProvided32(f, cp)) found = i;
    // A miss is stored as -1 too, so a code point that no face has does not walk the chain again.
    memo[cp] = found;
    return found;
}

TTF_Font* detail::OpenFont(int face, bool bold, bool italic, int px) {
    State& s = S();
    if (face < 0 || face >= int(s.chain.size()) || px <= 0 || !EnsureInit()) return nullptr;
    // Style is set on the font object itself, so each combination needs a font of its own; sharing
    // one would let italic text slant the upright text.
    auto key = std::make_tuple(face, bold, italic, px);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    const FontFace& ff = s.chain[face];
    TTF_Font* f = nullptr;
    int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
    if (bold) {
        // The existence test keeps a missing bold file silent, as it is an allowed case; OpenFile
        // would log it as an error.
        if (!ff.bold.empty() && files::Exists(ff.bold)) f = OpenFile(ff.bold, px);
        if (!f) {
            f = OpenFile(ff.regular, px);
            style |= TTF_STYLE_BOLD;  // no bold file: let the renderer embolden
        }
    } else {
        f = OpenFile(ff.regular, px);
    }
    if (f) {
        TTF_SetFontStyle(f, style);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // Null is stored as well, so a face that failed is not retried for this key until Clear, and
    // loops over `open` must check for it.
    s.open[key] = f;
    return f;
}

void detail::OnFontsCleared(void (*fn)()) { S().listeners.push_back(fn); }

}  // namespace engine::text
