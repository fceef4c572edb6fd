// Letter tracing: the shipped letters and each language's set, the loader's refusals, the running
// game traced by drags (a finished letter, a stroke that leaves the letter), and the judging
// thresholds of the trace itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/GameHarness.h"
#include "minigames/tracing/Controller.h"
#include "minigames/tracing/LetterData.h"

namespace {

using testing_support::Fn;
using Tracing::Controller;
using Tracing::LetterData;
using Tracing::PointerType;

TEST(TracingLetters, EveryShippedLetterLoadsAndEachLanguageTracesItsOwnSet) {
    // Messages logged by earlier tests would otherwise count as refusals here.
    engine::Log::ClearCaptured();
    auto all = Tracing::LoadAllLetters();
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(engine::paths::DataPath() + "/Letters"))
        files += e.path().extension() == ".json";
    // A refused letter is left out of the result, so one bad file makes the two counts differ.
    EXPECT_EQ(all.size(), files);
    EXPECT_FALSE(engine::Log::ContainsFragment("refused"));

    // Sizes are the Latin 26 plus each language's additions, such as 26 + 3 for German. The
    // unknown code "xx" gets the plain 26. In the Russian row the expected "А" is Cyrillic and the
    // excluded "A" is Latin: they look alike but are different characters.
    struct Case {
        const char* code;
        size_t size;
        std::vector<std::string> has, hasNot;
    } cases[] = {
        {"en", 26, {"A", "Z"}, {"Ñ", "Ç", "Ä"}},
        {"it", 26, {"M"}, {"Ñ"}},
        {"es", 27, {"Ñ", "A"}, {"Ç"}},
        {"la", 27, {"Ñ"}, {"Ü"}},
        {"pt", 27, {"Ç"}, {"Ñ"}},
        {"fr", 27, {"Ç"}, {"Ö"}},
        {"de", 29, {"Ä", "Ö", "Ü"}, {"Ñ"}},
        {"ru", 33, {"А", "Ё", "Ж", "Я"}, {"A"}},
        {"ko", 24, {"ㄱ", "ㅎ", "ㅏ", "ㅣ"}, {"A"}},
        {"xx", 26, {"A"}, {"Ñ"}},
    };
    for (const auto& c : cases) {
        // A set drops repeated names, so a letter listed twice would leave it smaller than the
        // expected size.
        std::set<std::string> names;
        for (const auto& l : Tracing::LettersFor(c.code)) names.insert(l.name);
        EXPECT_EQ(names.size(), c.size) << c.code;
        for (const auto& n : c.has) EXPECT_TRUE(names.count(n)) << c.code << " " << n;
        for (const auto& n : c.hasNot) EXPECT_FALSE(names.count(n)) << c.code << " " << n;
    }
}

TEST(TracingLetters, ALetterThatCannotBeTracedStartToEndIsRefused) {
    // Each refused case breaks one rule. Two equal points in a row, for example, make a segment
    // without a direction to follow. The accepted case shows that a letter may have several
    // strokes and that one may begin on top of another.
    struct Case {
        const char* what;
        const char* json;
        bool ok;
    } cases[] = {
        {"two strokes", R"({"name":"T","alphabet":"latin","strokeWidth":22,"strokes":[[[0,0],[70,0]],[[35,0],[35,100]]]})", true},
        {"a stroke of one point", R"({"name":"T","alphabet":"latin","strokeWidth":22,"strokes":[[[0,0]]]})", false},
        {"equal points in a row", R"({"name":"T","alphabet":"latin","strokeWidth":22,"strokes":[[[0,0],[0,0],[9,9]]]})", false},
        {"no strokes", R"({"name":"T","alphabet":"latin","strokeWidth":22,"strokes":[]})", false},
        {"no width", R"({"name":"T","alphabet":"latin","strokeWidth":0,"strokes":[[[0,0],[9,9]]]})", false},
        {"a point of three numbers", R"({"name":"T","alphabet":"latin","strokeWidth":22,"strokes":[[[0,0,1],[9,9]]]})", false},
        {"not JSON", "{", false},
    };
    for (const auto& c : cases) {
        engine::Log::ClearCaptured();
        auto l = Tracing::ParseLetter(c.json, "Letters/test");
        EXPECT_EQ(l.has_value(), c.ok) << c.what;
        // The message must appear exactly when the letter is refused, which is why the log is
        // cleared before each case.
        EXPECT_EQ(engine::Log::ContainsFragment("Tracing: letter Letters/test refused"), !c.ok) << c.what;
    }
}

TEST(TracingAngle, ADirectionOfNoLengthIsAngleZero) {
    // With a zero vector, the usual division by the lengths would be zero by zero, so the result
    // has to be fixed as 0. The other two checks show that length does not matter and that angles
    // reach 180.
    EXPECT_FLOAT_EQ(Controller::AngleBetween({1, 0}, {0, 0}), 0.f);
    EXPECT_FLOAT_EQ(Controller::AngleBetween({0, 0}, {0, 0}), 0.f);
    EXPECT_NEAR(Controller::AngleBetween({1, 0}, {0, 2}), 90.f, 1e-3f);
    EXPECT_NEAR(Controller::AngleBetween({1, 0}, {-1, 0}), 180.f, 1e-3f);
}

class TracingGame : public ::testing::Test {
protected:
    // The fixed seed makes the choice of letter repeatable. The body of a test does not run if the
    // wait for the letter fails here, so tests can use cc() and its letter at once. Calls made
    // while the scene loads are cleared last, so that counts begin at zero.
    void SetUp() override {
        testing_support::HarnessOptions o;
        o.scene = "Tracing";
        o.seed = 3;
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->letter(); }, 60));
        game->Step(2);
        testing_support::ClearCalls();
    }
    // Null until the scene's controller exists, hence the check in SetUp. Being static lets
    // lambdas without captures use it.
    static Controller* cc() { return Tracing::Pointers::controller.get(); }
    // Checkpoints are placed in world units, while drags are queued in pixels.
    static engine::Vec2 Screen(engine::Vec2 world) {
        return engine::Physics2D::MainView().WorldToPixels().Apply(world);
    }
    /// Drags from checkpoint `from` through each one after it to `to`, at `pixelsPerFrame`.
    void TraceThrough(int from, int to, float pixelsPerFrame = 4.f) {
        std::vector<engine::Vec2> path;
        float longest = 0;
        for (int k = from; k <= to; ++k) {
            path.push_back(Screen(cc()->PointerPosition(k)));
            // The first point has no leg before it. Only the longest leg is kept, as it sets the
            // pace for the whole drag.
            if (k > from) longest = std::max(longest, (path.back() - path[path.size() - 2]).Length());
        }
        // Every leg takes the same number of frames, so the longest runs at the asked speed and
        // shorter ones run slower. With a longest leg of 200 pixels at 4 per frame, each leg takes
        // 50 frames, and five checkpoints need 4 * 50 frames plus 4 spare. At least 2 frames are
        // kept for very short legs.
        const int perPoint = std::max(2, int(longest / pixelsPerFrame));
        game->app().QueuePath(path, perPoint);
        // One batch: only its last frame is drawn.
        game->Step(int(path.size() - 1) * perPoint + 4);
    }
    /// Traces every stroke of the current letter, as a child would.
    void TraceLetter(float pixelsPerFrame = 4.f) {
        // Walks the flat list of checkpoints one stroke at a time, with `end` resting on the
        // stroke's last point. For strokes of three and two points, the drags run from 0 to 2 and
        // then from 3 to 4.
        auto& p = cc()->pointers;
        const int n = int(p.size());
        // A failed assertion inside TraceThrough only leaves that helper, so the loop has to look
        // for failures itself.
        for (int start = 0; start < n && !testing::Test::HasFailure();) {
            int end = start;
            while (end < n && p[size_t(end)]->pointerType != PointerType::EndPointer) ++end;
            // The controller's index must already have moved on from the previous stroke's end; a
            // drag begun anywhere else would be judged against the wrong checkpoint.
            ASSERT_EQ(cc()->index, start) << cc()->letter()->name << ": a stroke must begin on its start";
            TraceThrough(start, end, pixelsPerFrame);
            // Redoing here means that the straight drag between checkpoints was judged to have
            // left the letter.
            ASSERT_FALSE(cc()->redoing()) << cc()->letter()->name << " stroke from " << start;
            start = end + 1;
        }
    }
    // Dots lie two levels down: the brush parent holds sections, and each section holds its dots.
    // The list is empty when nothing has been painted.
    static std::vector<engine::Color> DotColours() {
        std::vector<engine::Color> out;
        for (auto* zone : cc()->brushParent->children())
            for (auto* dot : zone->children()) out.push_back(dot->gameObject().GetComponent<engine::SpriteRenderer>()->color);
        return out;
    }

    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(TracingGame, TheCheckpointsAreTheLettersPointsInOrder) {
    const LetterData* l = cc()->letter();
    ASSERT_TRUE(l);
    // Runs on across strokes, so it is the checkpoint's place in the whole letter, while `i` is
    // its place within one stroke.
    size_t k = 0;
    for (const auto& stroke : l->strokes)
        for (size_t i = 0; i < stroke.size(); ++i, ++k) {
            // Stops the test before it reads past the end if there are fewer checkpoints than
            // points.
            ASSERT_LT(k, cc()->pointers.size());
            const PointerType want = i == 0 ? PointerType::StartPointer
                                     : i + 1 == stroke.size() ? PointerType::EndPointer
                                                              : PointerType::ContinuePointer;
            EXPECT_EQ(cc()->pointers[k]->pointerType, want) << l->name << " " << k;
            // Only the very first checkpoint is shown at the start; the starts of later strokes
            // are hidden too.
            EXPECT_EQ(cc()->pointers[k]->gameObject().activeSelf(), k == 0);
        }
    EXPECT_EQ(cc()->pointers.size(), k) << "nothing but checkpoints";
}

TEST_F(TracingGame, DraggingThroughTheCheckpointsFinishesTheLetterAndTheNextComesTwoSecondsLater) {
    Controller* c = cc();
    // A copy, because the letter is replaced before the names are compared.
    const std::string first = c->letter()->name;
    TraceLetter();
    EXPECT_EQ(c->counterLetters, 1);
    EXPECT_GT(c->TotalDots(), 10);
    ASSERT_EQ(testing_support::CountCalls(Fn::Collect), 1);
    int paid = 0;
    // The amount travels as text in the recorded call, so it is turned back into a number before
    // being compared with the reward.
    for (const auto& call : testing_support::Calls()) paid += call.fn == Fn::Collect ? std::stoi(call.text) : 0;
    EXPECT_EQ(paid, c->starsReward);
    // Still the same level at 1.5 s, and the next one within 40 further frames, which brackets the
    // delay of about 2 s.
    game->StepSeconds(1.5f);
    EXPECT_EQ(c->currentLevel, 1);
    EXPECT_TRUE(game->StepUntil([&] { return c->currentLevel == 2; }, 40)) << "about 2 s after the last checkpoint";
    ASSERT_TRUE(c->letter());
    EXPECT_NE(c->letter()->name, first) << "no letter twice in a game";
    EXPECT_EQ(c->TotalDots(), 0);
}

TEST_F(TracingGame, LeavingTheLetterMidStrokeTurnsItRedAndWipesTheSectionAfterASecond) {
    Controller* c = cc();
    const engine::Vec2 start = Screen(c->PointerPosition(0)), next = Screen(c->PointerPosition(1));
    // The drag follows the first segment for 60 percent of its length, so dots are painted and the
    // stroke is under way before it strays.
    const engine::Vec2 along = start + (next - start) * 0.6f;
    // A quarter turn of the segment's direction, then stretched to 300 pixels. For a segment of
    // (100, 0) the drag goes 60 to the right and then 300 along the other axis, straight away from
    // the line.
    engine::Vec2 side{-(next - start).y, (next - start).x};
    side = side * (300.f / side.Length());
    game->app().QueuePath({start, along, along + side}, 30);
    ASSERT_TRUE(game->StepUntil([&] { return c->redoing(); }, 200));
    for (auto colour : DotColours()) EXPECT_EQ(colour, c->errorColor);
    // The loop over the colours would also pass with no dots at all, so their presence is checked
    // separately.
    EXPECT_GT(c->TotalDots(), 0);
    EXPECT_EQ(testing_support::CountCalls(Fn::FadeTo), 0) << "the wrong voice, not the flash";
    // The rest of the drag has to run out first, so that no queued touch is left to act on the
    // section once it is wiped.
    game->StepUntil([&] { return !game->app().InputPending(); }, 200);
    ASSERT_TRUE(game->StepUntil([&] { return !c->redoing(); }, 90));
    game->Step();
    EXPECT_EQ(c->TotalDots(), 0) << "the section is wiped";
    EXPECT_EQ(c->index, 0);
    EXPECT_TRUE(c->pointers[0]->gameObject().activeSelf()) << "traced again from its start";
    EXPECT_FALSE(c->pointers[1]->gameObject().activeSelf());
}

TEST_F(TracingGame, TheTraceIsJudgedFromItsTenthPointAndFillsItsGaps) {
    Controller* c = cc();
    // Puts the trace back to an empty, unjudged state whose expected direction is along the x
    // axis. Dots painted earlier stay in their section.
    auto fresh = [&] {
        c->positions.clear();
        c->needRedo = false;
        c->firstPoint = true;
        c->canPaint = true;
        c->expectDir = {1, 0};
    };
    // Nine points heading away from the checkpoint are not judged; the tenth is.
    fresh();
    // Steps of 0.15 are wide enough for each point to be recorded. The points climb the y axis, 90
    // degrees off the expected direction, so only their number delays the verdict.
    for (int k = 0; k < 9; ++k) c->Trace({0, 0.15f * float(k)});
    EXPECT_EQ(c->positions.size(), 9u);
    EXPECT_FALSE(c->redoing());
    c->Trace({0, 0.15f * 9});
    EXPECT_TRUE(c->redoing());
    // The redo lasts about a second and must be over before the state is set again, or its end
    // would disturb the next check.
    game->StepSeconds(1.1f);
    ASSERT_FALSE(c->redoing());

    // Steps of 0.05 on both axes record nothing until an axis is more than 0.1 away.
    struct Step {
        engine::Vec2 p;
        size_t points;
    } steps[] = {{{0, 0}, 1}, {{0.05f, 0.05f}, 1}, {{0.1f, 0.1f}, 1}, {{0.15f, 0.15f}, 2}, {{0.2f, 0.2f}, 2}};
    // Distance is measured from the last recorded point, per axis. From (0, 0), a step to 0.1 is
    // not more than 0.1 and is dropped, while 0.15 is recorded. After that 0.2 is only 0.05 away,
    // so the count stays at 2.
    fresh();
    for (const auto& s : steps) {
        c->Trace(s.p);
        EXPECT_EQ(c->positions.size(), s.points) << s.p.x;
    }

    // A jump of 3 units leaves dots at most 1 unit apart.
    fresh();
    const int before = c->DotsInSection();
    c->Trace({0, 0});
    c->Trace({3, 0});
    std::vector<float> xs;
    // The last section is the one being painted. It may hold dots from the checks above, so
    // reading starts at the count taken before the jump.
    auto* zone = c->brushParent->GetChild(c->brushParent->childCount() - 1);
    for (int k = before; k < zone->childCount(); ++k) xs.push_back(zone->GetChild(k)->position().x);
    // Filling dots need not be created in order of position, so they are sorted before the gaps
    // are measured.
    std::sort(xs.begin(), xs.end());
    // Covering 3 units with gaps of at most 1 takes no fewer than four dots, both ends included.
    ASSERT_GE(xs.size(), 4u);
    EXPECT_FLOAT_EQ(xs.front(), 0.f);
    EXPECT_FLOAT_EQ(xs.back(), 3.f);
    for (size_t k = 1; k < xs.size(); ++k) EXPECT_LE(xs[k] - xs[k - 1], c->maxDistance + 1e-4f);
}

TEST_F(TracingGame, FewerLettersThanRoundsIsLoggedAndEachIsPlayedOnce) {
    auto* go = engine::GameObject::Create("SecondTracing");
    auto* c = go->AddComponent<Controller>();
    auto letters = Tracing::LettersFor("en");
    // The lists and parents are set before the game steps, so the controller finds them when it
    // starts. It has its own pivot and brush parent, apart from those of the scene's controller.
    c->items = {letters[0], letters[1]};
    c->iterations = 5;
    c->pivot = &engine::GameObject::Create("Pivot2", &go->transform())->transform();
    c->brushParent = &engine::GameObject::Create("Brush2", &go->transform())->transform();
    engine::Log::ClearCaptured();
    game->Step(2);
    EXPECT_TRUE(engine::Log::Contains("Tracing: 2 letters for 5 rounds; each letter is played once"));
    // Five rounds are cut to the two letters available.
    EXPECT_EQ(c->iterations, 2);
    std::set<std::string> played;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(game->StepUntil([&] { return c->letter() != nullptr; }, 200)) << round;
        played.insert(c->letter()->name);
        // Touching each checkpoint in turn counts as reaching it.
        const int n = int(c->pointers.size());
        for (int k = 0; k < n; ++k) c->NextPointer(true);
        game->Step();
    }
    // A set again: had the same letter come twice, only one name would be left.
    EXPECT_EQ(played.size(), 2u);
    EXPECT_TRUE(game->StepUntil([&] { return c->gameFinished; }, 60));
}

TEST_F(TracingGame, EveryShippedLetterCanBeTracedAlongItsStrokes) {
    Controller* c = cc();
    for (const auto& l : Tracing::LoadAllLetters()) {
        // The Space key swaps in another letter: here, the one under test.
        c->StopAllRoutines();
        // Back to zero for each letter, so that the check after tracing reads 1 every time rather
        // than a running total.
        c->counterLetters = 0;
        // With a single letter in the list, the key can only bring this one.
        c->items = {l};
        game->PressKey(engine::Key::Space);
        game->Step(2);
        ASSERT_TRUE(c->letter() && c->letter()->source == l.source) << l.source;
        // Twice the usual speed, as the whole alphabet set is traced in one test.
        TraceLetter(8.f);
        // After a failure TraceLetter returns without tracing, so going on would only report every
        // later letter as failed too.
        if (HasFailure()) break;
        EXPECT_EQ(c->counterLetters, 1) << l.source;
    }
}

}  // namespace
