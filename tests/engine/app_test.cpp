// The command line, the input script and the headless run.
#include <SDL_image.h>

#include "engine/app/CommandLine.h"
#include "engine/app/Script.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Drawable.h"
#include "test_support.h"

using namespace engine;

// ParseCommandLine hands back the options and an error text, and an empty text means the line was
// accepted. Three good lines come first, then a table of lines that must each be refused with a
// fitting message.
TEST(CommandLine, GoodAndBadOptions) {
    const char* good[] = {"moonpuffs", "--headless", "--frames", "120", "--lang", "ru-RU", "--now", "2026-12-01T08:30:00Z",
                          "--seed", "7", "--scene", "Menu", "--data-dir", "/tmp/x", "--screenshot", "o.png",
                          "--size", "1500x750"};
    // The count is written by hand and includes the program name, so it has to change with the
    // array: 18 words here, 4, 8 and 5 in the calls below.
    auto r = ParseCommandLine(18, good);
    // Stops the test on a refused line, since lang, now and seed are dereferenced below and may
    // hold nothing then.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(*r.options.lang, "ru-RU");
    EXPECT_EQ(r.options.now->Day(), 1);
    EXPECT_EQ(r.options.now->Hour(), 8);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.width, 1500);
    EXPECT_EQ(r.options.height, 750);

    // In a window --size is the window's first size; --version stands alone.
    const char* windowed[] = {"moonpuffs", "--size", "1600x720", "--version"};
    auto w = ParseCommandLine(4, windowed);
    EXPECT_EQ(w.error, "");
    EXPECT_EQ(w.options.width, 1600);
    EXPECT_TRUE(w.options.version);

    // A screenshot run with nothing else to end it stops by itself.
    const char* shot[] = {"moonpuffs", "--headless", "--scene", "Menu", "--size", "1000x750", "--screenshot", "a.png"};
    EXPECT_EQ(ParseCommandLine(8, shot).options.frames, kScreenshotFrames);

    // A tour plays itself from the hub.
    const char* tour[] = {"moonpuffs", "--headless", "--tour", "--bench", "100000"};
    auto t = ParseCommandLine(5, tour);
    EXPECT_EQ(t.error, "");
    EXPECT_TRUE(t.options.autoplay);
    // No --scene was given: --tour alone has to fill in the scene and switch autoplay on.
    EXPECT_EQ(t.options.scene, "Menu");

    // One refused command line, program name first, and a piece of the message it must give.
    struct Case { std::vector<const char*> args; const char* fragment; };
    // The --size rows cover a missing height, a third number, zero, a negative and a width that is
    // too large. In the last row neither --scene nor --monkey ends a headless run, so the message
    // has to point to --frames.
    std::vector<Case> bad = {
        {{"moonpuffs", "--tour"}, "goes with --headless"},
        {{"moonpuffs", "--frames"}, "needs a value"},
        {{"moonpuffs", "--headless", "--frames", "ten"}, "whole number"},
        {{"moonpuffs", "--frames", "10"}, "goes with --headless"},
        {{"moonpuffs", "--now", "yesterday"}, "date and time"},
        {{"moonpuffs", "--bogus"}, "unknown option"},
        {{"moonpuffs", "--headless", "--size", "1500"}, "WIDTHxHEIGHT"},
        {{"moonpuffs", "--headless", "--size", "1500x750x2"}, "WIDTHxHEIGHT"},
        {{"moonpuffs", "--headless", "--size", "0x0"}, "WIDTHxHEIGHT"},
        {{"moonpuffs", "--headless", "--size", "-1334x750"}, "WIDTHxHEIGHT"},
        {{"moonpuffs", "--headless", "--size", "99999x750"}, "WIDTHxHEIGHT"},
        {{"moonpuffs", "--headless"}, "runs until something ends it"},
        {{"moonpuffs", "--headless", "--scene", "Menu", "--monkey", "4"}, "--frames"},
    };
    for (auto& c : bad) {
        auto res = ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        // A line accepted by mistake fails here too, because its empty error contains no fragment.
        EXPECT_NE(res.error.find(c.fragment), std::string::npos) << res.error;
    }
}

TEST(Script, ParsesEveryCommandAndNamesTheBadLine) {
    // Frame 5 is written after frame 10 to show the sorting. The comment line yields no entry,
    // which leaves six.
    auto ok = ParseScript("# comment\n10 tap 100 200\n5 key escape\n20 drag 0 0 100 50 10\n"
                          "30 tap-object Play Button\n40 screenshot /tmp/a.png\n50 quit\n");
    ASSERT_EQ(ok.error, "");
    ASSERT_EQ(ok.lines.size(), 6u);
    EXPECT_EQ(ok.lines[0].kind, ScriptLine::KeyPress);  // sorted by frame
    EXPECT_EQ(ok.lines[0].key, Key::Escape);
    // After sorting, the frames run 5, 10, 20, 30, so index 3 is the tap-object line. Its name
    // keeps the space and runs to the end of the line.
    EXPECT_EQ(ok.lines[3].text, "Play Button");
    // The drag's last number is its length in frames; a length of 0 is refused below.
    EXPECT_EQ(ok.lines[2].frames, 10);

    for (const char* bad : {"x tap 1 2", "10 tap 1", "10 fly", "10 key Hyper", "10 drag 1 2 3 4 0", "-3 quit",
                            "10 quit now", "10 tap 1 two"}) {
        auto r = ParseScript(std::string("1 tap 1 1\n") + bad + "\n");
        EXPECT_EQ(r.error.rfind("script line 2:", 0), 0u) << bad << " -> " << r.error;
    }
}

TEST(Script, CoordinatesArePlainDecimals) {
    // Read the same on the desktop and in the browser, whose C++ library lacks from_chars for floats.
    struct Case { const char* word; bool ok; float value; };
    // A leading minus is accepted but a leading plus is not, while an exponent may carry either:
    // 1e+2 reads as 100. 1e99 is refused because it is beyond a float's range, and 1e+ because its
    // exponent has no digits.
    for (const Case& c : {Case{"12.5", true, 12.5f}, Case{"-3", true, -3.f}, Case{"1e+2", true, 100.f},
                          Case{"2E-1", true, 0.2f}, Case{".5", true, 0.5f}, Case{"+1", false, 0},
                          Case{"inf", false, 0}, Case{"nan", false, 0}, Case{"0x10", false, 0},
                          Case{"1e99", false, 0}, Case{"1.5.", false, 0}, Case{"1e+", false, 0}}) {
        auto r = ParseScript(std::string("1 tap ") + c.word + " 7\n");
        EXPECT_EQ(r.error.empty(), c.ok) << c.word << " -> " << r.error;
        // A good word refused by mistake leaves the list empty, and indexing it would crash
        // instead of reporting.
        if (c.ok && !r.lines.empty()) {
            EXPECT_FLOAT_EQ(r.lines[0].from.x, c.value) << c.word;
        }
    }
}

class Headless : public enginetest::EngineFixture {};

TEST_F(Headless, InputReachesTheFrameAndScreenshotsAreReferenceSized) {
    Boot({{"Boot", [](Scene) {
        auto* r = GameObject::Create("Target")->AddComponent<ColorRect>();
        // Position and then size: it spans 100 to 300 across and 100 to 200 down, so the point
        // 200,150 used below is its centre.
        r->rect = {100, 100, 200, 100};
        r->color = Color::Red();
    }}});
    h->Step();
    EXPECT_TRUE(h->TapObject("Target"));
    EXPECT_FALSE(h->TapObject("Missing"));
    // Pointer events go in before a Step and are checked after it, one Step for each, because the
    // down and up flags belong to a single frame.
    h->app().PointerDown({200, 150});
    h->Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{200, 150}));
    h->app().PointerUp({200, 150});
    h->Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    h->PressKey(Key::W);

    std::string path = h->dataDir() + "/shot.png";
    ASSERT_TRUE(h->Screenshot(path));
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1334);
    EXPECT_EQ(s->h, 750);
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha, whatever format the PNG
    // was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Row 150, column 200, four bytes a pixel. Rows are stepped by pitch, not width times four,
    // since a surface may pad them.
    auto* px = static_cast<uint8_t*>(rgba->pixels) + 150 * rgba->pitch + 200 * 4;
    EXPECT_GT(px[0], 200);  // the red rectangle
    EXPECT_LT(px[1], 50);
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
}
