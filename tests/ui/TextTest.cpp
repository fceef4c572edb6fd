// Text: every script the game's languages use draws with real glyphs; rich-text tags; wrapping and fit.
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;
using namespace engine::text;

namespace {

int InkPixels(const Texture& t) {
    int n = 0;
    for (auto& p : t.pixels()) n += p.a > 128;
    return n;
}

// A box glyph ("tofu") is a hollow rectangle: its rows are mostly empty in the middle. Real glyphs of
// these words give many distinct column profiles; a row of boxes gives one repeated.
int DistinctColumnProfiles(const Texture& t) {
    std::vector<std::vector<bool>> cols;
    for (int x = 0; x < t.width(); ++x) {
        std::vector<bool> c(t.height());
        bool any = false;
        for (int y = 0; y < t.height(); ++y) any |= (c[y] = t.GetPixel(x, y).a > 128);
        if (any && std::find(cols.begin(), cols.end(), c) == cols.end()) cols.push_back(c);
    }
    return int(cols.size());
}

}  // namespace

TEST(Text, ThreeScriptsDrawWithRealGlyphs) {
    ASSERT_TRUE(Fonts::Available());
    struct Case { const char* text; int expectFace; };
    // Latin with a diacritic stays in the rounded face; Cyrillic falls to DejaVu; Hangul to Nanum.
    const Case cases[] = {{"PORTUGUÊS", 0}, {"Pусский", 1}, {"한국어", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextSettings s;
        s.fontSize = 40;
        TextLayout l = LayoutText(c.text, s);
        EXPECT_EQ(l.missingGlyphs, 0);
        bool usedExpected = false;
        for (auto& r : l.lines.at(0).runs) usedExpected |= r.face == c.expectFace;
        EXPECT_TRUE(usedExpected);
        auto tex = RenderText(c.text, s);
        EXPECT_GT(tex->width(), 60);
        EXPECT_GT(InkPixels(*tex), 150);
        EXPECT_GT(DistinctColumnProfiles(*tex), 20);
    }
    // A code point no face has is counted, not hidden.
    EXPECT_EQ(LayoutText("\U000F0001", {}).missingGlyphs, 1);
}

TEST(Text, MissingFontLogsOnceAndTheChainGoesOn) {
    Log::SetEcho(false);
    Log::ClearCaptured();
    auto chain = Fonts::DefaultChain();
    chain.insert(chain.begin(), FontFace{"Gone", "/usr/share/fonts/none/Gone.ttf", ""});
    Fonts::SetChain(chain);
    auto tex = RenderText("Hola", {});
    EXPECT_GT(InkPixels(*tex), 50);
    RenderText("Adiós", {});
    int lines = 0;
    for (auto& l : Log::Captured()) lines += l.text == "Font file not found: /usr/share/fonts/none/Gone.ttf";
    EXPECT_EQ(lines, 1);
    Fonts::SetChain({});
    EXPECT_FALSE(Fonts::Available());
    EXPECT_EQ(RenderText("nothing to draw with", {})->width(), 1);  // no crash, an empty texture
    Fonts::SetChain(Fonts::DefaultChain());
}

TEST(Text, RichTextTags) {
    TextStyle base;
    base.size = 30;
    auto spans = ParseRichText("a<b>b<color=#FF000080>c</color></b><size=50>d</size>", base);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_TRUE(spans[1].style.bold);
    EXPECT_TRUE(spans[2].style.bold);
    EXPECT_FLOAT_EQ(spans[2].style.color.r, 1.f);
    EXPECT_NEAR(spans[2].style.color.a, 128 / 255.f, 1e-6);
    EXPECT_FALSE(spans[3].style.bold);
    EXPECT_EQ(spans[3].style.size, 50);

    struct Case { const char* in; const char* shown; };
    const Case asText[] = {
        {"<u>x</u>", "<u>x</u>"},               // unknown tag
        {"</b>x", "</b>x"},                      // closing without opening
        {"<color=#12>x</color>", "<color=#12>x</color>"},  // bad colour
        {"<size=abc>x", "<size=abc>x"},
        {"3 < 4 > 2", "3 < 4 > 2"},
        {"<b>open", "open"},                     // unclosed runs to the end
        {"<color=red>+150</color>", "+150"},
    };
    for (auto& c : asText) EXPECT_EQ(StripRichText(c.in), c.shown) << c.in;

    // The colour reaches the pixels.
    TextSettings s;
    s.fontSize = 40;
    auto tex = RenderText("<color=#00FF00>III</color>", s);
    bool green = false;
    for (auto& p : tex->pixels()) green |= p.a > 200 && p.g > 200 && p.r < 40 && p.b < 40;
    EXPECT_TRUE(green);
}

TEST(Text, WrapsAtSpacesAndBreaksOverlongWords) {
    TextSettings s;
    s.fontSize = 30;
    float one = MeasureText("banana", s).x;
    s.wrapWidth = one * 2.5f;
    TextLayout l = LayoutText("banana banana banana banana", s);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_LE(l.width, s.wrapWidth);
    EXPECT_EQ(l.lines[1].runs.front().utf8, "banana banana");

    s.wrapWidth = one * 0.5f;
    TextLayout broken = LayoutText("banana", s);
    EXPECT_GE(broken.lines.size(), 2u);
    for (auto& line : broken.lines) EXPECT_LE(line.width, s.wrapWidth + 0.5f);

    TextLayout hard = LayoutText("a\n\nb\n", TextSettings{});
    EXPECT_EQ(hard.lines.size(), 4u);
    EXPECT_GT(hard.lines[1].height, 0);
}

TEST(Text, BestFitFindsTheLargestSizeThatFits) {
    TextSettings s;
    s.wrapWidth = 1;  // wrap to the box
    Vec2 box{300, 80};
    int size = BestFitSize("Pусский 한국어 PORTUGUÊS", s, box, 10, 80);
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    s.fontSize = size;
    s.wrapWidth = box.x;
    Vec2 m = MeasureText("Pусский 한국어 PORTUGUÊS", s);
    EXPECT_LE(m.x, box.x + 0.5f);
    EXPECT_LE(m.y, box.y + 0.5f);
    s.fontSize = size + 1;
    Vec2 bigger = MeasureText("Pусский 한국어 PORTUGUÊS", s);
    EXPECT_TRUE(bigger.x > box.x + 0.5f || bigger.y > box.y + 0.5f);
    EXPECT_EQ(BestFitSize("x", s, {1, 1}, 12, 40), 12);  // nothing fits: the minimum
}

TEST(Text, Utf8RoundTripAndMalformedBytes) {
    std::string s = "Ê한\U0001F600";
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(s)), s);
    EXPECT_EQ(DecodeUtf8("a\xC3"), std::u32string(U"a\uFFFD"));
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD\uFFFD"));  // overlong "/"
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80").size(), 3u);  // a surrogate is not text
}
