// The screen flash: which images each option drives, the order and timing of the callbacks, the rule
// that leaves an image on only when its resting colour is visible, and the wrong-answer flash.
#include "OverlayFixture.h"

using engine::Color;

namespace {
// The two reds differ only in alpha, so a fade between them keeps the red channel at 1 and shows
// its progress in alpha alone.
const Color kRed{1, 0, 0, 1}, kClearRed{1, 0, 0, 0};
}

TEST_F(OverlayGame, FadeStartsWithBothImagesOff) {
    EXPECT_FALSE(overlayui::ImageEnabled(F().imageStandard.get()));
    EXPECT_FALSE(overlayui::ImageEnabled(F().imageAdditive.get()));
}

TEST_F(OverlayGame, FadeToDrivesTheImagesOfItsOption) {
    // The flags say which images an option should drive; the remaining one must be left exactly as
    // it was.
    struct Case { Fade::Option option; bool standard, additive; };
    for (Case c : {Case{Fade::Option::Standard, true, false}, Case{Fade::Option::Additive, false, true},
                   Case{Fade::Option::Both, true, true}}) {
        SCOPED_TRACE(int(c.option));
        auto* standard = F().imageStandard.get();
        auto* additive = F().imageAdditive.get();
        // A colour that no fade here produces, so any write to an image outside the option would
        // be noticed.
        const Color untouched{0.2f, 0.4f, 0.6f, 0.8f};
        overlayui::SetColor(standard, untouched);
        overlayui::SetColor(additive, untouched);

        F().FadeTo(kClearRed, kRed, c.option, 0.5f, 0.f);
        h->Step(15);  // a quarter of the way up and half of the ramp
        for (auto [image, driven] : {std::pair{standard, c.standard}, std::pair{additive, c.additive}}) {
            if (driven) {
                EXPECT_TRUE(overlayui::ImageEnabled(image));
                // Fifteen frames is 0.25 s of a 0.5 s rise, so alpha has gone half the way from 0
                // to 1.
                EXPECT_NEAR(overlayui::GetColor(image).a, 0.5f, 0.01f);
                EXPECT_EQ(overlayui::GetColor(image).r, 1.f);
            } else {
                EXPECT_FALSE(overlayui::ImageEnabled(image));
                EXPECT_EQ(overlayui::GetColor(image), untouched);
            }
        }
        // Up and down take 0.5 s each with no hold between them, which is 60 frames. With the 15
        // already stepped, this ends well past that.
        h->Step(60);
        // Back to the transparent start, and off because it shows nothing.
        EXPECT_FALSE(overlayui::ImageEnabled(standard));
        EXPECT_FALSE(overlayui::ImageEnabled(additive));
        if (c.standard) EXPECT_EQ(overlayui::GetColor(standard).a, 0.f);
    }
}

TEST_F(OverlayGame, FadeToRunsItsCallbacksAtTheirMoments) {
    std::vector<std::pair<std::string, double>> seen;
    // Builds a callback that stores its name and the moment it ran. The list is captured by
    // reference and so must outlive the fade.
    auto note = [&](const char* what) { return [&seen, what] { seen.push_back({what, engine::Time::time()}); }; };
    double t0 = engine::Time::time();
    F().FadeToBlack(Fade::Option::Standard, 0.25f, 0.5f, note("raise"), note("duration"), note("end"));
    // The whole fade lasts 0.25 + 0.5 + 0.25 s, or 60 frames; twice that leaves room for a
    // callback that comes late or runs twice.
    h->Step(120);
    // Must hold before the entries are read by index.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "raise");
    EXPECT_EQ(seen[1].first, "duration");
    EXPECT_EQ(seen[2].first, "end");
    const double frame = 1.0 / 60;
    // Callbacks can only run on a frame, so each moment may miss its exact time by about one; the
    // margin of a frame and a half is 0.025 s.
    EXPECT_NEAR(seen[0].second - t0, 0.25, 1.5 * frame);
    EXPECT_NEAR(seen[1].second - seen[0].second, 0.5, 1.5 * frame);
    EXPECT_NEAR(seen[2].second - seen[1].second, 0.25, 1.5 * frame);
}

TEST_F(OverlayGame, FadeRestingStateFollowsTheVisibleColour) {
    auto* standard = F().imageStandard.get();
    // Each case receives the log as an argument, because the list is created anew inside the loop
    // and the callbacks write to it during the steps that follow.
    struct Case { const char* what; std::function<void(std::vector<std::string>&)> run; Color rest; bool on; };
    const Color grey{0.5f, 0.5f, 0.5f, 0.5f};
    // FadeTo rests on its first colour, while FadeHalf and FadeBack rest on their second. The
    // expected on and off states alternate, so every case has to switch the image itself and
    // cannot pass on what the previous one left.
    std::vector<Case> cases{
        // A visible start stays up after the fade.
        {"FadeTo from visible", [&](auto& log) { F().FadeTo(grey, kRed, Fade::Option::Standard, 0.1f, 0.f, [&] { log.push_back("r"); }, [&] { log.push_back("d"); }, [&] { log.push_back("e"); }); }, grey, true},
        // No ramps at all: the start colour, every callback in order, the same rule.
        {"FadeTo without raise", [&](auto& log) { F().FadeTo(kClearRed, kRed, Fade::Option::Standard, 0.f, 0.f, [&] { log.push_back("r"); }, [&] { log.push_back("d"); }, [&] { log.push_back("e"); }); }, kClearRed, false},
        {"FadeHalf to visible", [&](auto& log) { F().FadeHalf(kClearRed, grey, 0.1f, 0.1f, [&] { log.push_back("r"); }, [&] { log.push_back("d"); }); }, grey, true},
        {"FadeHalf to clear", [&](auto& log) { F().FadeHalf(grey, kClearRed, 0.1f, 0.1f, [&] { log.push_back("r"); }, [&] { log.push_back("d"); }); }, kClearRed, false},
        {"FadeBack to visible", [&](auto& log) { F().FadeBack(kClearRed, grey, 0.1f, [&] { log.push_back("r"); }); }, grey, true},
        {"FadeBack to clear", [&](auto& log) { F().FadeBack(grey, kClearRed, 0.1f, [&] { log.push_back("r"); }); }, kClearRed, false},
    };
    // Keyed by operation alone, since the callbacks and their order do not depend on the colours.
    const std::map<std::string, std::vector<std::string>> expected{
        {"FadeTo", {"r", "d", "e"}}, {"FadeHalf", {"r", "d"}}, {"FadeBack", {"r"}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        c.run(log);
        // Forty frames is about 0.67 s, while the longest case needs 0.2 s.
        h->Step(40);
        // Takes the text before the first space, so "FadeHalf to clear" looks up "FadeHalf".
        std::string op = std::string(c.what).substr(0, std::string(c.what).find(' '));
        EXPECT_EQ(log, expected.at(op));
        EXPECT_EQ(overlayui::GetColor(standard), c.rest);
        EXPECT_EQ(overlayui::ImageEnabled(standard), c.on);
        EXPECT_FALSE(overlayui::ImageEnabled(F().imageAdditive.get()));
    }
}

TEST_F(OverlayGame, WrongAnswerFlashesRedAndEndsHidden) {
    auto* standard = F().imageStandard.get();
    // Goes through the game's own handler for a wrong answer rather than calling the fade
    // directly, so the wiring between them is tested too.
    Main::Instance()->OnAnswerWrongLevel(nullptr);
    h->Step(3);  // the flash is at full red after 0.05 s
    EXPECT_TRUE(overlayui::ImageEnabled(standard));
    EXPECT_NEAR(overlayui::GetColor(standard).a, 1.f, 0.01f);
    EXPECT_EQ(overlayui::GetColor(standard).r, 1.f);
    // Nine frames in all, or 0.15 s, by which time the flash has gone back to clear and switched
    // its image off.
    h->Step(6);
    EXPECT_FALSE(overlayui::ImageEnabled(standard));
    EXPECT_EQ(overlayui::GetColor(standard).a, 0.f);
}
