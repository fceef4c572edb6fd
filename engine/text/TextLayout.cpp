/*
 * Turns a string and its settings into positioned runs of glyphs, and those runs into a texture. A
 * Layouter splits the text into spans, picks a face per code point, breaks lines at scale 1 and
 * then measures the finished lines at the requested scale. RenderBlock draws that layout run by
 * run, and RenderText puts a cache in front of it, ordered by last use and keyed by text and
 * settings. Run widths have a cache of their own, because wrapping and size fitting ask for the
 * same ones repeatedly. Both caches are emptied together when the fonts change, through a hook
 * that the first layout registers.
 */
#include "engine/text/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "engine/render/ArtSizes.h"
#include "engine/text/FontCache.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"

namespace engine::text {
namespace {

// One code point with the index of its span (its style) and of its face; neighbours that agree on
// both are measured and drawn as one run.
struct Glyph {
    char32_t cp;
    int span;
    int face;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

TTF_Font* FontOf(int face, const TextStyle& st) {
    return detail::OpenFont(face < 0 ? 0 : face, st.bold, st.italic, st.size);
}

// Widths of single runs, which repeat endlessly while wrapping and fitting.
std::unordered_map<std::string, int>& WidthCache() {
    static std::unordered_map<std::string, int> c;
    return c;
}

// Measures a run through the cache. The key joins text, face, size and weight, so "Hi" in face 0
// at 32 bold is stored as "Hi", the separator, then "0,32b". A font that does not open gives width
// 0, which is cached as well until the caches are cleared.
int RunWidth(const std::string& utf8, int face, const TextStyle& st) {
    std::string key = utf8;
    key += '\x1f';
    key += std::to_string(face) + ',' + std::to_string(st.size) + (st.bold ? "b" : "") + (st.italic ? "i" : "");
    auto& cache = WidthCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_Font* f = FontOf(face, st)) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    // The whole map is dropped once it outgrows the limit; entries carry no age, and a lost width
    // is simply measured again.
    if (cache.size() > 20000) cache.clear();
    cache.emplace(std::move(key), w);
    return w;
}

// Does one layout: the constructor fills glyphs_, then Run cuts them into lines, each line being a
// half-open index range [a, b) into glyphs_. It keeps a reference to the settings, so they must
// outlive it.
class Layouter {
public:
    Layouter(std::string_view text, const TextSettings& s) : s_(s) {
        TextStyle base{s.bold, s.italic, s.color, std::max(1, s.fontSize)};
        spans_ = s.richText ? ParseRichText(text, base) : std::vector<TextSpan>{{std::string(text), base}};
        int prevFace = 0;
        for (int i = 0; i < int(spans_.size()); ++i)
            for (char32_t cp : DecodeUtf8(spans_[i].text)) {
                // Dropping carriage returns makes CR LF break a line once, like a bare LF.
                if (cp == U'\r') continue;
                int face = prevFace;
                if (!IsSpace(cp) && cp != U'\n') {
                    face = Fonts::FaceFor(cp, spans_[i].style.bold);
                    if (face < 0) {
                        ++missing_;
                        face = 0;  // the first face draws its "missing" box
                    }
                    // Spaces and newlines inherit the face of the last visible glyph, so "a b"
                    // stays one run instead of being split at the space.
                    prevFace = face;
                }
                glyphs_.push_back({cp, i, face});
            }
    }

    TextLayout Run() {
        TextLayout out;
        out.missingGlyphs = missing_;
        const float wrap = s_.wrapWidth;
        const size_t n = glyphs_.size();
        // A wrap width of 0 or less makes everything fit; otherwise half a pixel of excess is
        // tolerated.
        auto fits = [&](size_t a, size_t b) { return wrap <= 0 || Width(a, b) <= wrap + 0.5f; };
        size_t i = 0, lineBegin = 0, lineEnd = 0;
        bool hasWord = false;
        auto push = [&](size_t a, size_t b) { out.lines.push_back(MakeLine(a, b)); };
        while (i < n) {
            if (glyphs_[i].cp == U'\n') {
                // Without a word the range is empty, so a line of nothing but spaces still takes
                // up its height.
                push(lineBegin, hasWord ? lineEnd : lineBegin);
                lineBegin = ++i;
                hasWord = false;
                continue;
            }
            // One token: the spaces, then the word after them.
            while (i < n && IsSpace(glyphs_[i].cp)) ++i;
            size_t wordStart = i;
            while (i < n && !IsSpace(glyphs_[i].cp) && glyphs_[i].cp != U'\n') ++i;
            size_t wordEnd = i;
            // The newline, if there is one, is handled by the next pass; lineEnd stays at the last
            // word, which leaves these spaces out of the line.
            if (wordStart == wordEnd) continue;  // spaces before a line end
            if (!hasWord) {
                // First word of a line; alone wider than the box, it is broken where it must be.
                size_t a = lineBegin;
                // Cuts off the longest prefix that fits until the rest does. With glyphs 20 wide
                // and a wrap of 50, "abcde" gives "ab" and "cd", and "e" begins the line that goes
                // on. As b starts at a + 1, each piece takes at least one glyph even if that is
                // too wide, so the loop ends.
                while (!fits(a, wordEnd)) {
                    size_t b = a + 1;
                    while (b < wordEnd && fits(a, b + 1)) ++b;
                    push(a, b);
                    a = b;
                }
                if (a == wordEnd) {  // a lone glyph wider than the box took its own line
                    lineBegin = a;
                    continue;
                }
                lineBegin = a;
                lineEnd = wordEnd;
                hasWord = true;
            } else if (fits(lineBegin, wordEnd)) {
                lineEnd = wordEnd;
            } else {
                push(lineBegin, lineEnd);
                // Stepping i back reads the word again as the first of its line, where it can be
                // broken if it is too wide by itself. The spaces before it belong to neither line.
                lineBegin = i = wordStart;  // the word starts the next line
                hasWord = false;
            }
        }
        // Closes the last line. Empty text still gets one line, and text ending in a newline gets
        // an empty one after it. The test of lines.empty() must come before back(), since with no
        // glyphs there is no last element.
        if (hasWord || out.lines.empty() || glyphs_.back().cp == U'\n') push(lineBegin, hasWord ? lineEnd : lineBegin);

        float y = 0, maxW = 0;
        for (auto& l : out.lines) {
            l.top = y;
            // MakeLine sets the baseline relative to its own line; here it becomes a position in
            // the block.
            l.baseline += y;
            y += l.height;
            maxW = std::max(maxW, l.width);
        }
        out.width = std::ceil(maxW);
        out.height = std::ceil(y);
        return out;
    }

private:
    // Width of glyphs [a, b) as runs of equal span and face.
    float Width(size_t a, size_t b) {
        float w = 0;
        ForRuns(a, b, [&](const std::string& s, int face, const TextStyle& st) { w += float(RunWidth(s, face, st)); });
        return w;
    }

    // Calls f once per stretch of equal span and face, with the text rebuilt as UTF-8 and the
    // unscaled style. "ab" in face 0 followed by "c" in face 1 gives two calls.
    template <class F>
    void ForRuns(size_t a, size_t b, F f) {
        size_t k = a;
        while (k < b) {
            size_t e = k;
            std::string s;
            while (e < b && glyphs_[e].span == glyphs_[k].span && glyphs_[e].face == glyphs_[k].face) {
                AppendUtf8(s, glyphs_[e].cp);
                ++e;
            }
            f(s, glyphs_[k].face, spans_[glyphs_[k].span].style);
            k = e;
        }
    }

    // Builds a line from glyphs [a, b) at the output scale. Trailing spaces are cut first so that
    // they don't shift centred or right-aligned text.
    TextLine MakeLine(size_t a, size_t b) {
        while (b > a && IsSpace(glyphs_[b - 1].cp)) --b;
        TextLine line;
        float ascent = 0, descent = 0, skip = 0;
        auto metrics = [&](int face, const TextStyle& st) {
            if (TTF_Font* f = FontOf(face, st)) {
                ascent = std::max(ascent, float(TTF_FontAscent(f)));
                // SDL_ttf reports the descent as a negative number, hence the sign change.
                descent = std::max(descent, float(-TTF_FontDescent(f)));
                skip = std::max(skip, float(TTF_FontLineSkip(f)));
            }
        };
        float x = 0;
        ForRuns(a, b, [&](const std::string& s, int face, const TextStyle& unscaled) {
            const TextStyle st = Scaled(unscaled);
            TextRun r;
            r.utf8 = s;
            r.face = face;
            r.style = st;
            r.x = x;
            r.width = float(RunWidth(s, face, st));
            x += r.width;
            metrics(face, st);
            line.runs.push_back(std::move(r));
        });
        if (line.runs.empty()) {
            // An empty line is as tall as the text around it.
            size_t at = std::min(a, glyphs_.empty() ? size_t(0) : glyphs_.size() - 1);
            TextStyle st = glyphs_.empty() ? TextStyle{s_.bold, s_.italic, s_.color, std::max(1, s_.fontSize)}
                                           : spans_[glyphs_[at].span].style;
            metrics(0, Scaled(st));
        }
        line.width = x;
        line.baseline = ascent;
        // Ascent 30, descent 8 and line skip 36 at a spacing of 1.5 give 38 * 1.5 = 57. The floor
        // of 0.1 keeps zero or negative spacing from stacking lines on each other or running them
        // upwards.
        line.height = std::max(skip, ascent + descent) * std::max(0.1f, s_.lineSpacing);
        return line;
    }

    // The style a run is drawn in; line breaks are found at scale 1, so that a label scaled up for a
    // larger output keeps its lines.
    TextStyle Scaled(TextStyle st) const {
        if (s_.scale != 1.f) st.size = std::clamp(int(std::lround(float(st.size) * s_.scale)), 1, 2000);
        return st;
    }

    const TextSettings& s_;
    std::vector<TextSpan> spans_;
    std::vector<Glyph> glyphs_;
    int missing_ = 0;
};

// ---- rendered text cache ------------------------------------------------------------------------

struct CacheEntry {
    // Repeats the key of gIndex, so that an entry evicted from the back of the list can be removed
    // from the index too.
    std::string key;
    std::shared_ptr<Texture> texture;
    size_t bytes = 0;
    long lastUsed = 0;  // frame
};
// Labels are held only here (Text keeps a weak reference): the bound is in pictures and in bytes, so
// that labels of screens left long ago do not pile up; what was drawn this frame or the last stays.
constexpr size_t kMaxCached = 256;
constexpr size_t kMaxCachedBytes = size_t(3) << 20;
size_t gCachedBytes = 0;
std::list<CacheEntry> gLru;  // most recent first
// Holding iterators is sound because moving an entry within a std::list, or adding and removing
// others, leaves them valid.
std::unordered_map<std::string, std::list<CacheEntry>::iterator> gIndex;

uint64_t gGeneration = 0;

// Textures still held elsewhere survive this; the raised generation tells their holders that they
// are out of date.
void ClearCaches() {
    ++gGeneration;
    gLru.clear();
    gIndex.clear();
    gCachedBytes = 0;
    WidthCache().clear();
}

// Fractions are rounded into the key: wrap width to quarter pixels, line spacing to hundredths,
// scale to thousandths. Wrap widths 120 and 120.1 both give 480 and so share a picture. A new
// setting that affects the pixels has to be added here, or different labels would get the same
// texture.
std::string KeyOf(std::string_view text, const TextSettings& s) {
    Color32 c = Color32::From(s.color);
    std::string k(text);
    k += '\x1f';
    k += std::to_string(s.fontSize) + ',' + (s.bold ? '1' : '0') + (s.italic ? '1' : '0') + (s.richText ? '1' : '0') +
         ',' + std::to_string(int(std::lround(s.wrapWidth * 4))) + ',' + std::to_string(int(std::lround(s.lineSpacing * 100))) +
         ',' + std::to_string(int(s.align)) + ',' + std::to_string(c.r) + '.' + std::to_string(c.g) + '.' +
         std::to_string(c.b) + '.' + std::to_string(c.a) + ',' + std::to_string(int(std::lround(s.scale * 1000)));
    return k;
}

std::shared_ptr<Texture> RenderBlock(std::string_view text, const TextSettings& settings);

// A label at other sizes: its text and settings again, at a font size scaled to the drawn size.
class TextSource final : public ArtSource {
public:
    TextSource(std::string_view text, const TextSettings& s) : text_(text), settings_(s) {}
    Size SizeFor(const Texture&, float kx, float ky) const override {
        // The larger factor wins, so neither axis has to be enlarged: font size 32 drawn at 1.5 by
        // 2 gives 64.
        const float k = std::max(kx, ky) * settings_.scale;
        return {std::clamp(int(std::lround(float(std::max(1, settings_.fontSize)) * k)), 1, 2000), 0};
    }
    std::shared_ptr<Texture> Make(Size size) const override {
        TextSettings s = settings_;
        // Reverses SizeFor: 64 for a font size of 32 becomes scale 2. Going through scale rather
        // than fontSize keeps the line breaks of the original label.
        s.scale = float(size.a) / float(std::max(1, settings_.fontSize));
        return RenderBlock(text_, s);
    }

private:
    std::string text_;
    TextSettings settings_;
};

// Draws one run's glyphs (rendered white) into the block in the run's colour, "over" the pixels there.
void Composite(Texture& into, SDL_Surface* src, int ox, int oy, Color color) {
    // RGBA32 means the byte order R, G, B, A on any platform, so byte 3 of each pixel below is its
    // alpha. The glyph's own colour is ignored.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    Color32 tint = Color32::From(color);
    auto& px = into.mutablePixels();
    const int W = into.width(), H = into.height();
    for (int y = 0; y < s->h; ++y) {
        int ty = oy + y;
        if (ty < 0 || ty >= H) continue;
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= W) continue;
            int a = row[x * 4 + 3] * tint.a / 255;
            if (a == 0) continue;
            Color32& d = px[size_t(ty) * W + tx];
            // Colours are stored unmultiplied, so mix divides by the resulting alpha. White at
            // alpha 128 over black at 128 gives alpha 128 + 63 = 191 and a channel of 32640 / 191
            // = 170.
            int outA = a + d.a * (255 - a) / 255;
            auto mix = [&](uint8_t sc, uint8_t dc) {
                return uint8_t(outA ? (sc * a + dc * d.a * (255 - a) / 255) / outA : 0);
            };
            d = Color32(mix(tint.r, d.r), mix(tint.g, d.g), mix(tint.b, d.b), uint8_t(outA));
        }
    }
    SDL_FreeSurface(s);
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextSettings& settings) {
    // A static initialiser runs once, so the hook is registered a single time, and before this
    // call can put anything in the caches.
    static bool hooked = (detail::OnFontsCleared(&ClearCaches), true);
    (void)hooked;
    return Layouter(text, settings).Run();
}

Vec2 MeasureText(std::string_view text, const TextSettings& settings) {
    TextLayout l = LayoutText(text, settings);
    return {l.width, l.height};
}

namespace {
std::shared_ptr<Texture> RenderBlock(std::string_view text, const TextSettings& settings) {
    TextLayout layout = LayoutText(text, settings);
    // Empty text measures 0 wide; the minimum of 1 still gives it a real texture.
    int W = std::max(1, int(layout.width)), H = std::max(1, int(layout.height));
    auto tex = Texture::Create(W, H);
    for (const TextLine& line : layout.lines) {
        // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        float dx = settings.align == HorizontalAlign::Center ? (float(W) - line.width) * 0.5f
                   : settings.align == HorizontalAlign::Right ? (float(W) - line.width)
                                                               : 0.f;
        for (const TextRun& run : line.runs) {
            bool blank = run.utf8.find_first_not_of(" \t") == std::string::npos;
            if (blank) continue;
            TTF_Font* f = FontOf(run.face, run.style);
            if (!f) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue;
            int ox = int(std::lround(dx + run.x));
            // The rendered surface begins one font ascent above the baseline. Subtracting each
            // font's own ascent puts mixed faces and sizes on a common baseline: 30 - 24 places a
            // smaller run 6 pixels down.
            int oy = int(std::lround(line.baseline - float(TTF_FontAscent(f))));
            Composite(*tex, s, ox, oy, run.style.color);
            SDL_FreeSurface(s);
        }
    }
    tex->Apply();
    return tex;
}
}  // namespace

std::shared_ptr<Texture> RenderText(std::string_view text, const TextSettings& settings) {
    std::string key = KeyOf(text, settings);
    const long frame = Time::frameCount();
    if (auto it = gIndex.find(key); it != gIndex.end()) {
        gLru.splice(gLru.begin(), gLru, it->second);
        it->second->lastUsed = frame;
        return it->second->texture;
    }
    auto tex = RenderBlock(text, settings);
    if (settings.scale == 1.f) tex->SetSource(std::make_shared<const TextSource>(text, settings));
    // Drawn by SDL, a label needs only its upload: the pixels are rendered again if something reads them.
    tex->SetRemake([words = std::string(text), settings] {
        return std::move(RenderBlock(words, settings)->mutablePixels());
    });
    const size_t bytes = size_t(tex->width()) * size_t(tex->height()) * sizeof(Color32);
    gLru.push_front({key, tex, bytes, frame});
    gIndex[key] = gLru.begin();
    gCachedBytes += bytes;
    // Evicts from the least recently used end while either limit is exceeded, but stops at an
    // entry used in this frame or the last. At frame 100 an entry last used at 98 may go and one
    // from 99 stays, so a busy screen can exceed the limits. The new entry itself is kept by the
    // size check.
    while (gLru.size() > 1 && (gLru.size() > kMaxCached || gCachedBytes > kMaxCachedBytes) &&
           gLru.back().lastUsed < frame - 1) {
        gCachedBytes -= gLru.back().bytes;
        gIndex.erase(gLru.back().key);
        gLru.pop_back();
    }
    return tex;
}

// Binary search, which relies on a size that fits implying that smaller ones do. For 10 to 40 with
// 27 the largest that fits, it tries 25, 33, 29, 27 and 28. Bounds given the wrong way round
// collapse to minSize. The settings are a copy, so the trial sizes don't reach the caller.
int BestFitSize(std::string_view text, TextSettings settings, Vec2 box, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    bool wraps = settings.wrapWidth > 0;
    auto fits = [&](int size) {
        settings.fontSize = size;
        if (wraps) settings.wrapWidth = box.x;
        TextLayout l = LayoutText(text, settings);
        return l.width <= box.x + 0.5f && l.height <= box.y + 0.5f;
    };
    int lo = minSize, hi = maxSize, best = minSize;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) { best = mid; lo = mid + 1; }
        else hi = mid - 1;
    }
    return best;
}

// Empties the run widths and raises the generation too, just as a font change does.
void ClearTextCache() { ClearCaches(); }
uint64_t TextCacheGeneration() { return gGeneration; }
int TextCacheSize() { return int(gLru.size()); }

}  // namespace engine::text
