// What the canvas draws: filled images show the right part, masks hide what lies outside, labels in
// every script leave ink, raw images show a texture, missing art shows the placeholder.
#include "UiFixture.h"

#include <SDL.h>

#include <cmath>
#include <set>

#include "engine/render/RenderContext.h"
#include "engine/render/Sprites.h"

using namespace engine;
using uitest::Near;
using uitest::UiFixture;

namespace {
const Color32 kRed(255, 0, 0), kClear = Color32::From(RenderSettings::clearColor);
}

TEST_F(UiFixture, FillAmountsShowTheRightPart) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> filled, empty;  // offsets from the image centre in reference pixels (y down)
    };
    using M = Image::FillMethod;
    const Case cases[] = {
        {"H left half", M::Horizontal, Image::Left, true, 0.5f, {{-40, 0}, {-5, 40}}, {{5, 0}, {40, -40}}},
        {"H right quarter", M::Horizontal, Image::Right, true, 0.25f, {{40, 0}}, {{0, 0}, {-40, 0}}},
        {"V bottom quarter", M::Vertical, Image::Bottom, true, 0.25f, {{0, 40}}, {{0, 10}, {0, -40}}},
        {"V top half", M::Vertical, Image::Top, true, 0.5f, {{0, -40}}, {{0, 10}}},
        // 360 from the bottom, clockwise: a quarter covers the lower-left quadrant.
        {"R360 quarter", M::Radial360, Image::Bottom360, true, 0.25f, {{-30, 30}}, {{30, 30}, {-30, -30}, {30, -30}}},
        // Counter-clockwise the lower-right instead.
        {"R360 ccw", M::Radial360, Image::Bottom360, false, 0.25f, {{30, 30}}, {{-30, 30}, {-30, -30}}},
        {"R360 three quarters from top", M::Radial360, Image::Top360, true, 0.75f, {{30, -30}, {30, 30}, {-30, 30}}, {{-30, -30}}},
        // 180 about the bottom edge, clockwise from the left: half is the left half.
        {"R180 half", M::Radial180, Image::Bottom180, true, 0.5f, {{-30, 0}, {-30, -40}}, {{30, 0}, {30, -40}}},
        // 90 about the bottom-left corner, clockwise from the top edge: a third stays near the left edge.
        {"R90 third", M::Radial90, Image::BottomLeft, true, 0.33f, {{-45, -40}}, {{40, 40}, {0, 0}}},
        {"empty", M::Radial360, 0, true, 0.f, {}, {{0, 0}, {-30, 30}}},
        {"over one", M::Horizontal, 0, true, 1.5f, {{-45, 0}, {45, 0}}, {}},
        {"not a number", M::Radial360, 0, true, std::nanf(""), {}, {{0, 0}, {-30, 30}}},
    };
    std::vector<Image*> images;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        Vec2 ref{80.f + (i % 6) * 200.f, 120.f + (i / 6) * 220.f};
        Image* img = ui::CreateImage(cases[i].name, &canvas->transform(), {100, 100}, UiFixture::FromRef(ref), "", Color::Red());
        img->type = Image::Type::Filled;
        img->fillMethod = cases[i].method;
        img->fillOrigin = cases[i].origin;
        img->fillClockwise = cases[i].clockwise;
        img->fillAmount = cases[i].amount;
        images.push_back(img);
    }
    h->Step();
    auto shot = Shot();
    ASSERT_TRUE(shot);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        Vec2 centre{80.f + (i % 6) * 200.f, 120.f + (i / 6) * 220.f};
        for (Vec2 o : c.filled) EXPECT_TRUE(Near(shot->GetPixel(int(centre.x + o.x), int(centre.y + o.y)), kRed)) << c.name << " at " << o.x << "," << o.y;
        for (Vec2 o : c.empty) EXPECT_TRUE(Near(shot->GetPixel(int(centre.x + o.x), int(centre.y + o.y)), kClear)) << c.name << " at " << o.x << "," << o.y;
    }
    // The fill geometry covers the fraction it says for bars, and the whole square at 1.
    auto area = [](const std::vector<Vec2>& t) {
        float a = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3)
            a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) / 2;
        return a;
    };
    EXPECT_NEAR(area(Image::FillTriangles(M::Vertical, 0, true, 0.3f)), 0.3f, 1e-5);
    for (M m : {M::Radial90, M::Radial180, M::Radial360})
        for (int o = 0; o < 4; ++o) EXPECT_NEAR(area(Image::FillTriangles(m, o, o % 2, 1.f)), 1.f, 1e-4) << int(m) << " " << o;
    EXPECT_NEAR(area(Image::FillTriangles(M::Radial360, 0, true, 0.5f)), 0.5f, 1e-4);  // half a turn, half the square
}

TEST_F(UiFixture, MaskHidesWhatLiesOutside) {
    RectTransform* view = ui::CreateRect("View", &canvas->transform(), {200, 200});
    view->gameObject().AddComponent<Mask>();
    ui::CreateImage("Wide", &view->transform(), {800, 100}, {0, 0}, "", Color::Red());
    h->Step();
    auto shot = Shot();
    EXPECT_TRUE(Near(shot->GetPixel(667 + 90, 375), kRed));
    EXPECT_TRUE(Near(shot->GetPixel(667 + 110, 375), kClear));
    EXPECT_TRUE(Near(shot->GetPixel(667 - 300, 375), kClear));
    // Off, the same image spills across.
    view->gameObject().GetComponent<Mask>()->SetEnabled(false);
    h->Step();
    EXPECT_TRUE(Near(Shot()->GetPixel(667 - 300, 375), kRed));
}

TEST_F(UiFixture, LabelsInEveryScriptLeaveInkInTheirAnchorCorner) {
    const char* words[] = {"PORTUGUÊS", "Pусский", "한국어"};
    for (int i = 0; i < 3; ++i) {
        Text* t = ui::CreateText(words[i], &canvas->transform(), {400, 120}, UiFixture::FromRef({667, 150.f + i * 200}),
                                 words[i], 48, TextAnchor::LowerRight);
        t->color = Color::Black();
    }
    h->Step();
    auto shot = Shot();
    for (int i = 0; i < 3; ++i) {
        int ink = 0, maxX = 0, maxY = 0;
        int cy = 150 + i * 200;
        for (int y = cy - 60; y < cy + 60; ++y)
            for (int x = 667 - 200; x < 667 + 200; ++x) {
                Color32 p = shot->GetPixel(x, y);
                if (p.r < 100 && p.g < 100 && p.b < 100) {
                    ++ink;
                    maxX = std::max(maxX, x);
                    maxY = std::max(maxY, y);
                }
            }
        EXPECT_GT(ink, 300) << words[i];
        // Lower right: the ink reaches close to the box's right and bottom edges.
        EXPECT_GT(maxX, 667 + 185) << words[i];
        EXPECT_GT(maxY, cy + 35) << words[i];
    }
}

TEST_F(UiFixture, RawImageShowsATextureAndBrokenArtShowsThePlaceholder) {
    auto tex = Texture::Create(4, 4, Color32(0, 0, 255));
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, 0, Color32(0, 255, 0));  // top row green
    tex->SetFilterMode(FilterMode::Point);
    tex->Apply();
    RectTransform* rt = ui::CreateRect("Photo", &canvas->transform(), {200, 200}, UiFixture::FromRef({300, 300}));
    rt->gameObject().AddComponent<RawImage>()->texture = tex;
    Log::ClearCaptured();
    Image* broken = ui::CreateImage("Broken", &canvas->transform(), {100, 100}, UiFixture::FromRef({900, 300}),
                                    "art/ui/no-such-picture.svg");
    EXPECT_TRUE(broken->sprite && broken->sprite->placeholder);
    EXPECT_TRUE(Log::ContainsFragment("Art file not found: "));
    h->Step();
    auto shot = Shot();
    EXPECT_TRUE(Near(shot->GetPixel(300, 210), Color32(0, 255, 0)));  // the top of the picture is on top
    EXPECT_TRUE(Near(shot->GetPixel(300, 350), Color32(0, 0, 255)));
    std::set<uint32_t> colours;
    for (int y = 260; y < 340; y += 3)
        for (int x = 860; x < 940; x += 3) {
            Color32 p = shot->GetPixel(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GE(colours.size(), 2u);  // the checker, not a blank
    EXPECT_EQ(colours.count(Color32::From(RenderSettings::clearColor).r << 16 |
                            Color32::From(RenderSettings::clearColor).g << 8 | Color32::From(RenderSettings::clearColor).b), 0u);
}

TEST_F(UiFixture, LabelsOnALargerOutputKeepTheirBox) {
    // A window twice the reference size (as fullscreen gives): the label is rendered at twice the
    // size and drawn back into the same box.
    Text* t = ui::CreateText("Big", &canvas->transform(), {400, 100}, {}, "PORTUGUÊS", 40, TextAnchor::MiddleCenter);
    t->color = Color::Black();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2668, 1500, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_RenderSetLogicalSize(r, 1334, 750);
    RenderContext ctx(r);
    ctx.Clear(Color::White());
    canvas->Draw(ctx);
    SDL_RenderPresent(r);
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            if (p[0] < 100) {
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
        }
    Vec2 single = text::MeasureText("PORTUGUÊS", {.fontSize = 40});
    // Centred on the screen's centre, about twice the reference-size text in output pixels.
    EXPECT_NEAR((minX + maxX) / 2.f, 1334, 8);
    EXPECT_NEAR((minY + maxY) / 2.f, 750, 12);
    EXPECT_NEAR(float(maxX - minX), 2 * single.x, 0.1f * 2 * single.x);
    Texture::ForgetRenderer(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

TEST_F(UiFixture, BarFillsShowTheMatchingEndOfTheSprite) {
    // Two-tone pictures: a bar filled from one end shows that end of the picture, not squeezed.
    auto twoTone = [](bool vertical) {
        auto t = Texture::Create(100, 100, Color32(0, 255, 0));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (vertical ? y >= 50 : x >= 50) t->SetPixel(x, y, Color32(255, 0, 0));  // bottom / right half red
        t->Apply();
        return Sprite::Create(t);
    };
    struct Case { bool vertical; int origin; Vec2 ref; Vec2 red, clear; };
    const Case cases[] = {
        {true, Image::Bottom, {300, 300}, {300, 340}, {300, 290}},   // a quarter from the bottom: red only
        {false, Image::Right, {700, 300}, {740, 300}, {690, 300}},   // a quarter from the right: red only
    };
    for (const Case& c : cases) {
        Image* img = ui::CreateImage("Bar", &canvas->transform(), {100, 100}, UiFixture::FromRef(c.ref));
        img->sprite = twoTone(c.vertical);
        img->type = Image::Type::Filled;
        img->fillMethod = c.vertical ? Image::FillMethod::Vertical : Image::FillMethod::Horizontal;
        img->fillOrigin = c.origin;
        img->fillAmount = 0.25f;
    }
    h->Step();
    auto shot = Shot();
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(shot->GetPixel(int(c.red.x), int(c.red.y)), kRed)) << c.vertical;
        EXPECT_TRUE(Near(shot->GetPixel(int(c.clear.x), int(c.clear.y)), kClear)) << c.vertical;
    }
}
