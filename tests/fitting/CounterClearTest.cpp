// The star counter stands in the screen's top right corner over every activity. What a child must
// see or tap there is laid out clear of it, and on screen, at every shape from 4:3 to past 2:1: read
// from what each frame drew, not from the layout's own numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "harness/RectCheck.h"
#include "core/localisation/AutotranslatedText.h"
#include "core/main/BuildSwitches.h"
#include "engine/device/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/GameHarness.h"
#include "minigames/maze/Controller.h"

namespace {

struct Shape {
    int w, h;
};
// Width over height runs 1.33, 1.78, 2.22 and 1.78 again. The last shape is the second at double
// the pixels, so it catches a layout that holds in proportion but not at another scale.
const Shape kShapes[] = {{1000, 750}, {1334, 750}, {1600, 720}, {2668, 1500}};

// Climbs from the object itself to the root, so an object counts as being under its own name. A
// null object gives false.
bool Under(engine::GameObject* g, const std::string& name) {
    for (engine::Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().name == name) return true;
    return false;
}

/// Every rectangle the last frame drew for an object of that name or anything below it.
std::vector<engine::Rect> Drawn(const std::string& name) {
    std::vector<engine::Rect> out;
    // Items without an object and items whose object is inactive by now are skipped, since neither
    // can be tied to a named part still showing.
    for (const engine::DrawnItem& d : engine::LastFrameDrawn())
        if (d.object && d.object->activeInHierarchy() && Under(d.object.get(), name)) out.push_back(d.rect);
    return out;
}

// The smallest rectangle around all of them: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0, 30,
// 15}. An empty list gives a zero rectangle, which the caller must tell apart from a real one.
engine::Rect Union(const std::vector<engine::Rect>& rs) {
    if (rs.empty()) return {};
    float x0 = rs[0].x, y0 = rs[0].y, x1 = rs[0].x + rs[0].w, y1 = rs[0].y + rs[0].h;
    for (const auto& r : rs) {
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

using testing_support::Overlap;
using testing_support::Str;

/// The named parts are drawn, on screen, and none of their pieces lies under the counter.
void ExpectClearOfTheCounter(const std::vector<std::string>& names) {
    // The counter's pieces are merged, so the gaps between them count as covered too. The parts
    // are tested piece by piece instead, as one box round a part could take in space where it
    // draws nothing.
    const engine::Rect counter = Union(Drawn("StarsCloud"));
    // Without this an absent counter would be an empty rectangle at the origin and the overlap
    // test would mean nothing. The assertion leaves only this helper; the calling test goes on.
    ASSERT_GT(counter.w, 0) << "the star counter is not on screen";
    const float W = float(engine::Device::ScreenWidth()), H = float(engine::Device::ScreenHeight());
    for (const std::string& name : names) {
        const auto pieces = Drawn(name);
        // With no pieces the loop below would check nothing and pass, so a renamed or hidden part
        // has to fail here.
        EXPECT_FALSE(pieces.empty()) << name << " is not drawn";
        for (const engine::Rect& r : pieces) {
            EXPECT_FALSE(Overlap(r, counter)) << name << " " << Str(r) << " under the counter " << Str(counter);
            // One pixel of slack on each side: on a 1000 wide screen a right edge at 1001 passes
            // and one at 1002 fails.
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.w <= W + 1 && r.y + r.h <= H + 1)
                << name << " " << Str(r) << " off a " << W << " x " << H << " screen";
        }
    }
}

std::unique_ptr<testing_support::GameHarness> Open(const std::string& scene, Shape s, const std::string& lang = "en") {
    testing_support::HarnessOptions o;
    o.scene = scene;
    o.width = s.w;
    o.height = s.h;
    o.lang = lang;
    auto game = std::make_unique<testing_support::GameHarness>(o);
    // ASSERT_TRUE needs a function returning void, so a scene that does not open within 300 frames
    // is recorded as a failure and the game is still returned.
    EXPECT_TRUE(game->StepUntil([&] { return game->ActiveSceneName() == scene; }, 300)) << scene;
    game->Step(40);  // past the opening
    return game;
}

std::string At(Shape s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

struct Screen {
    const char* scene;
    std::vector<std::string> parts;
};

// GoogleTest finds this through the namespace of Screen and prints the scene's name for a failing
// case. It must stay beside the type.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.scene; }

class CounterClear : public testing::TestWithParam<Screen> {};

}  // namespace

TEST_P(CounterClear, TheScreensPartsAreDrawnClearOfTheStarCounterAtEveryShape) {
    const Screen& screen = GetParam();
    for (Shape s : kShapes) {
        SCOPED_TRACE(std::string(screen.scene) + " at " + At(s));
        // Each shape gets its own game, destroyed at the end of the pass before the next one
        // boots.
        auto game = Open(screen.scene, s);
        ExpectClearOfTheCounter(screen.parts);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CounterClear,
                         testing::Values(Screen{"Crosswords", {"GridPanel", "WordPanel", "Progress"}},
                                         Screen{"Lenguage", {"CloseButton", "Ribbon", "Choose", "Language_it"}},
                                         Screen{"ParentalControl", {"Close", "Title", "Key3", "KeyConfirm"}},
                                         Screen{"Lake", {"Sun"}},
                                         Screen{"Operations", {"SumPanel", "Progress", "AnswerCloud", "Check"}}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(CounterClearMaze, EveryShippedMazeIsDrawnClearOfTheStarCounterAtEveryShape) {
    for (Shape s : kShapes) {
        auto game = Open("Maze", s);
        Maze::Controller* c = Maze::MazeCreator::controller.get();
        ASSERT_TRUE(c && c->mazeCreator);
        // An empty list would let the loop below pass without checking a maze.
        ASSERT_FALSE(c->levels.empty());
        for (const Maze::TextAsset& level : c->levels) {
            SCOPED_TRACE(level.name + " at " + At(s));
            // The levels are loaded one after another into the same running game. One that fails
            // to load ends the whole test, leaving later levels and shapes unchecked.
            ASSERT_TRUE(c->mazeCreator->LoadMaze(level).has_value());
            game->Step(2);  // the old walls gone, the new ones drawn
            ExpectClearOfTheCounter({"MazeBoard", "MazeParent", "End", "Player"});
        }
    }
}

TEST(CounterClearPuzzle, TheTraysTitleFitsClearOfTheStarCounterInEveryLanguage) {
    for (Shape s : kShapes) {
        SCOPED_TRACE(At(s));
        auto game = Open("Puzzle", s);
        ExpectClearOfTheCounter({"Tray", "TrayTitle", "Hint"});
        auto* go = engine::GameObject::Find("TrayTitle");
        ASSERT_TRUE(go);
        auto* text = go->GetComponent<engine::Text>();
        auto* labels = go->GetComponent<AutotranslatedText>();
        ASSERT_TRUE(text && labels);
        // Taken once, before any words are swapped in, so every language is measured against the
        // same box.
        const engine::Rect box = engine::RectTransform::Of(*go)->rect();
        for (const std::string& code : BuildSwitches::Languages()) {
            std::string words;
            for (const auto& t : labels->translations)
                if (t.Language == code) words = t.Text;
            // A language with no entry, or an empty one, stops the test here; empty words would
            // fit any box.
            ASSERT_FALSE(words.empty()) << code;
            text->text = words;
            const engine::Vec2 block = text->preferredSize();
            // The size floor goes with the two box checks: words must not fit merely by being
            // tiny.
            EXPECT_GE(text->resolvedFontSize(), 20) << code << ": \"" << words << "\" too small to read";
            EXPECT_LE(block.x, box.w + 0.5f) << code << ": \"" << words << "\"";
            EXPECT_LE(block.y, box.h + 0.5f) << code << ": \"" << words << "\"";
        }
    }
}
