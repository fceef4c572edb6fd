// The maze: the record and its file, the checks on load, the shipped mazes, the spring's anchor, and
// whole games finished with the Space key and by autoplay.
#include <gtest/gtest.h>

#include <set>

#include "core/activity/Activity.h"
#include "core/profile/ManagerUser.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "harness/GameHarness.h"
#include "minigames/maze/Controller.h"
#include "shell/progress/ProgressBarUI.h"

using testing_support::Fn;

namespace {

// Tests the maze from the inside out: first the record with its wall arrays, parser and files,
// then the spring's offset as a plain calculation, and last the running scene through its
// controller and maze creator. The record tests need no game, while the MazeGame fixture boots one
// and waits until a maze has been loaded before a test acts. Maze texts are put together here from
// a part with the size and walls and a part with the start and end points, so that a case can
// spoil one and keep the other.
std::string MazeText(const std::string& sizeAndArrays, const std::string& points = R"("startX": 0.5, "startY": 0.5, "endX": 1.5, "endY": 0.5)") {
    // The default points are the middles of two neighbouring cells, (0.5, 0.5) and (1.5, 0.5),
    // which suits a maze 2 wide and 1 high.
    return "{" + sizeAndArrays + ", " + points + "}";
}

TEST(MazeRecord, ANewMazeIsFullyWalledAndIndexesByItsFormulas) {
    Maze::Maze m(3, 2);
    // Each of the 3 columns has one more horizontal wall than the maze has rows: 3 * (2 + 1) = 9.
    // Verticals go the other way: (3 + 1) * 2 = 8.
    EXPECT_EQ(m.horizontals.size(), 9u);
    EXPECT_EQ(m.verticals.size(), 8u);
    for (bool b : m.horizontals) EXPECT_TRUE(b);
    for (bool b : m.verticals) EXPECT_TRUE(b);
    // The far corner's walls come last in their arrays: vertical (3, 1) is index 7 of 8, and
    // horizontal (2, 2) below is index 8 of 9.
    m.verticals[7] = false;
    EXPECT_FALSE(m.GetVertical(3, 1));
    m.SetHorizontal(2, 2, false);
    EXPECT_FALSE(m.horizontals[8]);
}

TEST(MazeRecord, BadFilesAreRefusedWithTheirReason) {
    // A correct maze of two cells: 2 * (1 + 1) = 4 horizontals and (2 + 1) * 1 = 3 verticals, the
    // middle one open to join the cells.
    const std::string twoByOne = R"("width": 2, "height": 1, "horizontals": [true,true,true,true], "verticals": [true,false,true])";
    struct Case {
        // Most bad texts stay close to the good one, so a single rule refuses them. With width 0
        // the arrays even have the right lengths, 0 * 2 = 0 and 1 * 1 = 1, so only the check on
        // the size can catch it. An end at 2.5 lies outside a width of 2.
        std::string text;
        bool ok;
    } cases[] = {
        {MazeText(twoByOne), true},
        {"not json", false},
        {"[1, 2]", false},
        {MazeText(R"("width": 2, "height": 1, "horizontals": [true,true,true], "verticals": [true,false,true])"), false},
        {MazeText(R"("width": 2, "height": 1, "horizontals": [true,true,true,true], "verticals": [true,false])"), false},
        {MazeText(R"("width": 0, "height": 1, "horizontals": [], "verticals": [true])"), false},
        {MazeText(R"("width": -2, "height": 3, "horizontals": [], "verticals": [])"), false},
        {MazeText(twoByOne, R"("startX": 0.5, "startY": 0.5, "endX": 2.5, "endY": 0.5)"), false},
        {MazeText(twoByOne, R"("startX": -1, "startY": 0.5, "endX": 1.5, "endY": 0.5)"), false},
        {MazeText(twoByOne, R"("startX": 0.5, "endX": 1.5, "endY": 0.5)"), false},
        {MazeText(R"("width": "2", "height": 1, "horizontals": [true,true,true,true], "verticals": [true,false,true])"), false},
    };
    for (const auto& c : cases) {
        // The log is searched as a whole, so a skip message left from an earlier case would be
        // taken for this one's.
        engine::Log::ClearCaptured();
        auto m = Maze::Maze::Load(Maze::TextAsset{"case", c.text});
        EXPECT_EQ(m.has_value(), c.ok) << c.text;
        // The loading line is written for good and bad texts alike; the skip line must appear for
        // the bad ones only.
        EXPECT_TRUE(engine::Log::Contains("Maze: Loading level...case"));
        EXPECT_EQ(engine::Log::ContainsFragment("Maze: skipping case: "), !c.ok) << c.text;
    }
}

TEST(MazeRecord, TheAnchorKeepsThePullsDirectionWithinItsBounds) {
    struct Case {
        engine::Vec2 pull;
        std::optional<engine::Vec2> offset;
    } cases[] = {
        {{0.1f, 0}, engine::Vec2{0.4f, 0}},        // close: pushed out to the least distance
        {{0, -0.05f}, engine::Vec2{0, -0.4f}},
        {{0.3f, 0.4f}, engine::Vec2{0.3f, 0.4f}},  // between the bounds: as it is
        {{6, 8}, engine::Vec2{0.72f, 0.96f}},      // far: held at the greatest distance
        {{0, 0}, std::nullopt},                    // no direction: the anchor stays
    };
    for (const auto& c : cases) {
        // The bounds are 0.4 and 1.2. A pull of (6, 8) is 10 long and is scaled by 0.12 to (0.72,
        // 0.96); (0.1, 0) is stretched fourfold to (0.4, 0).
        auto got = Maze::Controller::SpringOffset(c.pull, 0.4f, 1.2f);
        ASSERT_EQ(got.has_value(), c.offset.has_value()) << c.pull.x << ", " << c.pull.y;
        if (!got) continue;
        EXPECT_NEAR(got->x, c.offset->x, 1e-5f);
        EXPECT_NEAR(got->y, c.offset->y, 1e-5f);
    }
}

TEST(MazeData, EveryShippedMazeLoadsIsClosedAndHasAWayFromStartToEnd) {
    auto names = engine::resources::ListText("Maze");
    ASSERT_GE(names.size(), 6u) << "at least twice the game's three mazes";
    // Sizes are gathered over all mazes for the check after the loop that a 3 x 3 one is among
    // them.
    std::set<std::pair<int, int>> sizes;
    for (const auto& name : names) {
        auto text = engine::resources::LoadText("Maze/" + name);
        ASSERT_TRUE(text) << name;
        std::string why;
        // Parse puts its reason in the string, so a failing maze is reported with what is wrong
        // with it.
        auto m = Maze::Maze::Parse(*text, why);
        ASSERT_TRUE(m) << name << ": " << why;
        EXPECT_GE(m->width, 3) << name;
        EXPECT_GE(m->height, 3) << name;
        EXPECT_TRUE(m->Solvable()) << name;
        // Horizontal walls have rows 0 to height, and the first and last form the border; likewise
        // vertical columns 0 and width below. A gap there would let the piece out of the maze.
        for (int x = 0; x < m->width; ++x) EXPECT_TRUE(m->GetHorizontal(x, 0) && m->GetHorizontal(x, m->height)) << name;
        for (int y = 0; y < m->height; ++y) EXPECT_TRUE(m->GetVertical(0, y) && m->GetVertical(m->width, y)) << name;
        sizes.insert({m->width, m->height});
    }
    EXPECT_TRUE(sizes.count({3, 3})) << "the smallest maze is 3 x 3";
}

TEST(MazeScreen, ANarrowScreenWithAWideCameraHidesTheCharacter) {
    // Hiding takes both conditions: at 1000 x 750, a ratio of 1.33, size 8 hides the character and
    // size 7 does not, while at 1200 x 750, a ratio of 1.6, size 8 shows it. The exact limits
    // between these values are not pinned.
    struct Case {
        int w, h;
        float size;
        bool shown;
    } cases[] = {{1000, 750, 8, false}, {1000, 750, 7, true}, {1334, 750, 8, true}, {1200, 750, 8, true}};
    for (const auto& k : cases) {
        auto game = testing_support::BootEmptyScene();
        auto* camObject = engine::GameObject::Create("Camera");
        camObject->tag = "MainCamera";
        auto* cam = camObject->AddComponent<engine::Camera>();
        cam->orthographicSize = k.size;
        // The target texture gives the camera the shape of the case, whatever size the harness
        // itself draws at.
        cam->targetTexture = std::make_shared<engine::RenderTexture>(k.w, k.h);
        auto* host = engine::GameObject::Create("Puff");
        auto* c = engine::GameObject::Create("Maze")->AddComponent<Maze::Controller>();
        c->moonpuff = host;
        // The controller stands alone here, without levels or a maze creator, so it is asked to
        // play no mazes.
        c->iterations = 0;
        game->Step(2);
        EXPECT_EQ(host->activeSelf(), k.shown) << k.w << " x " << k.h << ", size " << k.size;
    }
}

class MazeGame : public ::testing::Test {
protected:
    void Boot(const std::string& scene = "Maze") {
        testing_support::HarnessOptions o;
        o.scene = scene;
        // Frees the previous game before a new one is built, which matters to a test that boots a
        // second scene after SetUp.
        game.reset();
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        // Each pointer is checked before the next is followed, as the parts appear over several
        // steps. A width above 0 tells that a maze is in place.
        ASSERT_TRUE(game->StepUntil([&] { return cc() && cc()->mazeCreator && cc()->mazeCreator->maze.width > 0; }, 60));
        testing_support::ClearCalls();
    }
    void SetUp() override { Boot(); }
    static Maze::Controller* cc() { return Maze::MazeCreator::controller.get(); }

    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(MazeGame, SpaceOncePerMazePlaysEachMazeOncePaysEachAndEnds) {
    auto* c = cc();
    const int before = ManagerUser::UserInfo.starsAmount;
    for (int n = 1; n <= c->iterations; ++n) {
        // Finishing a maze switches the piece off, so an active piece means that the next maze is
        // ready for the key.
        ASSERT_TRUE(game->StepUntil([&] { return c->player->activeSelf(); }, 400));
        game->PressKey(engine::Key::Space);
        ASSERT_TRUE(game->StepUntil([&] { return c->conterMaze == n; }, 30)) << "maze " << n;
        // The bar is given time to reach its new amount; with three mazes it stands at 1/3, 2/3
        // and then 1.
        game->StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(c->progressBar->amount(), float(n) / float(c->iterations));
    }
    ASSERT_TRUE(game->StepUntil([&] { return c->gameFinished; }, 120));
    EXPECT_TRUE(c->victory);
    // The set drops duplicates, so it is as large as the number of iterations only if no maze was
    // played twice.
    std::set<int> played(c->mazeIndexUsed.begin(), c->mazeIndexUsed.end());
    EXPECT_EQ(played.size(), size_t(c->iterations));
    int loads = 0;
    // Searching backwards from position 0 matches only at the start of a line, so this counts the
    // lines that begin with the loading message.
    for (auto& line : engine::Log::Captured()) loads += line.text.rfind("Maze: Loading level...", 0) == 0;
    EXPECT_EQ(loads, c->iterations);
    EXPECT_EQ(engine::Log::Count("Level End"), 1);
    EXPECT_EQ(testing_support::CountCalls(Fn::Collect), c->iterations);
    // The reward does not have to be in the profile the moment the game ends, so the full sum is
    // waited for.
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == before + c->iterations * c->starsReward; }, 600));
}

TEST_F(MazeGame, TheFirstTouchRemovesTheHandAndAMissingHandIsSkipped) {
    auto* c = cc();
    ASSERT_TRUE(c->hand.get());
    ASSERT_TRUE(engine::GameObject::Find("Hand"));
    game->Tap({900, 400});
    // The handle reads null once its object is gone; the search by name confirms that none is left
    // in the scene.
    EXPECT_FALSE(c->hand.get());
    EXPECT_FALSE(engine::GameObject::Find("Hand"));
    EXPECT_TRUE(c->player->GetComponent<engine::SpringJoint2D>()->enabled()) << "the spring takes over";
    game->Tap({900, 400});  // no hand any more: nothing to remove
    game->PressKey(engine::Key::Space);
    EXPECT_TRUE(game->StepUntil([&] { return c->conterMaze == 1; }, 30));
}

TEST_F(MazeGame, OnlyThePieceFinishesAMaze) {
    auto* c = cc();
    auto* stray = engine::GameObject::Create("Stray");
    auto* box = stray->AddComponent<engine::BoxCollider2D>();
    // A collider that does not belong to the piece must leave the count alone, even when passed in
    // directly.
    c->FinishLab(*box);
    EXPECT_EQ(c->conterMaze, 0);
    c->FinishLab(*c->player->GetComponent<engine::Collider2D>());
    EXPECT_EQ(c->conterMaze, 1);
    EXPECT_FALSE(c->player->activeSelf());
    // The same collider again, now that its piece is switched off, must not count a second time.
    c->FinishLab(*c->player->GetComponent<engine::Collider2D>());
    EXPECT_EQ(c->conterMaze, 1) << "a maze finishes once";
}

TEST_F(MazeGame, FewerGoodMazesThanIterationsArePlayedWithoutRepeatsAndBadOnesSkipped) {
    auto* c = cc();
    // The second level claims the same 2 x 1 size but brings 1 of its 4 horizontals and 1 of its 3
    // verticals.
    c->levels = {{"good", MazeText(R"("width": 2, "height": 1, "horizontals": [true,true,true,true], "verticals": [true,false,true])")},
                 {"short", MazeText(R"("width": 2, "height": 1, "horizontals": [true], "verticals": [true])")}};
    c->iterations = 3;
    engine::Log::ClearCaptured();
    // Drops the unreadable level and lowers iterations from 3 to 1, since playing more would mean
    // repeating a maze.
    c->CheckLevels();
    EXPECT_EQ(c->levels.size(), 1u);
    EXPECT_EQ(c->iterations, 1);
    EXPECT_TRUE(engine::Log::ContainsFragment("Maze: skipping short: "));
    EXPECT_TRUE(engine::Log::Contains("Maze: 1 mazes for 3 iterations; playing 1"));
    // Selection starts over on the shortened list: index 0 is the only choice left, and a width of
    // 2 proves that the maze came from it.
    c->conterMaze = 0;
    c->SelectLevel();
    EXPECT_EQ(c->mazeIndexUsed, std::vector<int>{0});
    EXPECT_EQ(c->maze.width, 2);
}

TEST_F(MazeGame, AuthoredMazesRoundTripInTheDataFolderAndOnlyByBareName) {
    Maze::Maze m(4, 3);
    // Points are measured in cells with the middles at .5: the start is in cell (0, 1) and the end
    // in (3, 2), the last cell of a 4 x 3 maze.
    m.startX = 0.5f, m.startY = 1.5f, m.endX = 3.5f, m.endY = 2.5f;
    // One open wall in each array makes the contents uneven, so walls lost or moved on the way
    // through the file would show.
    m.SetVertical(2, 1, false);
    m.SetHorizontal(1, 2, false);
    ASSERT_TRUE(m.Save("roundtrip"));
    const std::string path = game->dataDir() + "/Maze/roundtrip.json";
    auto text = engine::files::ReadText(path);
    ASSERT_TRUE(text);
    // The order in the text is checked as well: width before height, and the end point before the
    // horizontals and then the verticals.
    EXPECT_LT(text->find("\"width\""), text->find("\"height\""));
    EXPECT_LT(text->find("\"endY\""), text->find("\"horizontals\""));
    EXPECT_LT(text->find("\"horizontals\""), text->find("\"verticals\""));
    EXPECT_NE(text->find('\n'), std::string::npos) << "pretty-printed";

    // Load takes either a text asset or a name, and the explicit string picks the one that reads
    // from the data folder.
    auto back = Maze::Maze::Load(std::string("roundtrip"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->startY, 1.5f);
    EXPECT_EQ(back->endX, 3.5f);
    EXPECT_EQ(back->horizontals, m.horizontals);
    EXPECT_EQ(back->verticals, m.verticals);
    EXPECT_EQ(engine::Prefs::GetString("previous_maze"), "roundtrip");

    // A name with a separator or a step upwards could point outside the Maze folder, so saving and
    // loading both refuse it, with the same message as for a missing file.
    for (std::string bad : {"../roundtrip", "a/b", "..", "", "x\\y"}) {
        engine::Log::ClearCaptured();
        EXPECT_FALSE(m.Save(bad)) << bad;
        EXPECT_FALSE(Maze::Maze::Load(bad)) << bad;
        EXPECT_TRUE(engine::Log::Contains("File <" + bad + "> not found.")) << bad;
    }
    // This file exists but breaks off in the middle, so it gets past the lookup and fails in
    // parsing; the remembered name must not change to it.
    engine::files::WriteAtomic(game->dataDir() + "/Maze/broken.json", std::string("{\"width\": 3"));
    EXPECT_FALSE(Maze::Maze::Load(std::string("broken")));
    EXPECT_EQ(engine::Prefs::GetString("previous_maze"), "roundtrip") << "kept until a file parses";
    EXPECT_FALSE(Maze::Maze::Load(std::string("missing")));
    EXPECT_TRUE(engine::Log::Contains("File <missing> not found."));
}

TEST(MazeAutoplay, PullsThePieceThroughEveryMazeAndWins) {
    testing_support::HarnessOptions o;
    o.scene = "Maze";
    o.autoplay = true;
    testing_support::GameHarness game(o);
    ASSERT_TRUE(game.StepUntil([] { return engine::Log::ContainsFragment("Autoplay: Maze won in "); }, 60 * 180));
    // Emptying the profile in memory first means that the stars below, 580 in all, can only come
    // from what the game saved.
    ManagerUser::Reset();
    ManagerUser::DataLoad();
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, 500 + 3 * 10 + 50);
}

TEST_F(MazeGame, TheAuthoringStartMarkerStandsWhereThePieceWillStart) {
    // SetUp has already booted the playable scene; this replaces it with the editor, so the
    // creator has to be fetched afterwards.
    Boot("MazeEditor");
    auto* creator = cc()->mazeCreator;
    ASSERT_TRUE(creator->editing);
    ASSERT_TRUE(creator->editorCanvas->activeSelf());
    // Over the middle of a cell, where the piece touches no wall.
    const engine::Vec3 cell = engine::Camera::main()->WorldToScreenPoint({0.5f, 0.f, 0});
    // Screen points count y from the bottom and the pointer from the top of a 750 high screen, so
    // a y of 300 becomes 450.
    game->app().PointerMove({cell.x, 750.f - cell.y});
    game->Step();
    // Press and release each get a step of their own, so the game sees the button down in one
    // frame and up in a later one.
    engine::Input::FeedButton(2, true);
    game->Step();
    engine::Input::FeedButton(2, false);
    game->Step();
    const auto& m = creator->maze;
    const engine::Vec3 piece = creator->player->transform().position();
    // The maze is centred with a whole-number division: at width 5 the shift is 2, so a startX of
    // 2.5 stands at 0.5 in the world.
    EXPECT_NEAR(piece.x, m.startX - float(m.width / 2), 1e-4f);
    EXPECT_NEAR(piece.y, m.startY - float(m.height / 2), 1e-4f);
}

}  // namespace
