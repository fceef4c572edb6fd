// The jigsaw played through the running game: pieces pulled out of the tray and dropped on the board,
// the drag-or-scroll decision, quick flicks and a second start, the hint, the tray's pixels and the
// autoplay win.
#include <gtest/gtest.h>

#include "core/activity/Activity.h"
#include "core/profile/ManagerUser.h"
#include "engine/app/App.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "harness/GameHarness.h"
#include "engine/render/Camera.h"
#include "minigames/puzzle/Controller.h"

using testing_support::Fn;

namespace {

// Boots the Puzzle scene anew for each test and plays it through pointer events, one game frame at
// a time. The tests judge the outcome by the captured log, the recorded calls and the live
// controller and board.
class PuzzleGame : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::HarnessOptions o;
        o.scene = "Puzzle";
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        // cc() is tested first because board() dereferences it unchecked, and the controller may
        // not exist in the first frames.
        ASSERT_TRUE(game->StepUntil([&] { return cc() && board()->remainingPieces > 0; }, 60));
        game->Step(3);
        // Calls and log lines from booting are dropped here, so a test can expect exact counts
        // such as one FadeTo or one Collect.
        testing_support::ClearCalls();
        engine::Log::ClearCaptured();
    }

    // Looked up afresh on each call rather than kept, so a test holds no pointer from before the
    // scene was up.
    static Puzzle::Controller* cc() { return Puzzle::Puzzle::controller.get(); }
    static Puzzle::Puzzle* board() { return cc()->puzzle; }

    /// A piece whose tray item lies wholly in the tray's window, and where it is on screen.
    std::pair<int, engine::Vec2> VisiblePiece(int notThis = -1) {
        const engine::Rect view = board()->scroll.get()->viewport.get()->ReferenceBounds();
        for (auto& ref : board()->menuItems) {
            auto* item = ref.get();
            // An item's reference reads empty once its piece has been placed, so the list keeps
            // its size and is still indexed by id.
            if (!item) continue;
            int id = item->GetComponent<Puzzle::PiecesMenuItem>()->id;
            auto at = engine::LocateOnScreen(item->name);
            // The centre must lie over 70 px inside the window's top and bottom edges: with y =
            // 100 and h = 500, only centres between 170 and 530 pass.
            if (id != notThis && at && at->y > view.y + 70 && at->y < view.y + view.h - 70) return {id, *at};
        }
        // ASSERT macros need a void function, so the failure is recorded and the test runs on with
        // piece 0 at the origin.
        ADD_FAILURE() << "no piece in sight";
        return {0, {}};
    }
    engine::Vec2 Place(int id) {
        const engine::Vec3 w = board()->pieces[size_t(id)]->transform().position();
        if (auto* cam = engine::Camera::main()) {
            engine::Vec3 s = cam->WorldToScreenPoint(w);
            return engine::ScreenToReference({s.x, s.y});
        }
        // Without a camera the default view is assumed: 100 px per unit, world origin at (667,
        // 375), y turned over. World (1, 2) becomes (767, 175).
        return {w.x * 100.f + 667.f, 375.f - w.y * 100.f};
    }
    /// Press on a tray item, go sideways for the decision, carry it to `to` and let go.
    void Carry(engine::Vec2 from, engine::Vec2 to) {
        auto& app = game->app();
        app.PointerDown(from);
        game->Step();
        // Six moves of 12 px, each in its own frame, end 72 px to the left. The drag is decided on
        // this stretch, before the path turns towards a target that may lie above or below.
        for (int i = 1; i <= 6; ++i) {
            app.PointerMove({from.x - 12.f * float(i), from.y});
            game->Step();
        }
        const engine::Vec2 side{from.x - 72, from.y};
        // The rest is covered in ten equal parts, so i = 5 is halfway and i = 10 is exactly `to`,
        // where the pointer is then released.
        for (int i = 1; i <= 10; ++i) {
            app.PointerMove(side + (to - side) * (float(i) / 10.f));
            game->Step();
        }
        app.PointerUp(to);
        game->Step(2);
    }

    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(PuzzleGame, APieceOnItsPlaceShowsAndPaysElsewhereItGoesBackToTheTray) {
    auto [id, at] = VisiblePiece();
    // The next piece's place on the 3 x 3 board, wrapping from 8 to 0, so it is a valid index and
    // never the piece's own.
    const int other = (id + 1) % 9;
    const int before = board()->remainingPieces;
    Carry(at, Place(other));
    EXPECT_TRUE(engine::Log::Contains("Controller: Start moving piece -- " + std::to_string(id)));
    EXPECT_TRUE(engine::Log::Contains("Controller: INCORRECT placement -- " + std::to_string(id)));
    EXPECT_EQ(testing_support::CountCalls(Fn::FadeTo), 1) << "the red flash";
    EXPECT_EQ(board()->remainingPieces, before);
    EXPECT_EQ(board()->menuItems[size_t(id)]->GetComponent<engine::Image>()->color.a, 1.f) << "opaque again";
    EXPECT_FALSE(cc()->isDragging);

    // Both are looked up again, since the first visible piece and its position need not be the
    // same after the failed drop.
    std::tie(id, at) = VisiblePiece();
    Carry(at, Place(id));
    EXPECT_TRUE(engine::Log::Contains("Controller: CORRECT placement -- " + std::to_string(id)));
    EXPECT_EQ(board()->remainingPieces, before - 1);
    game->Step();
    EXPECT_FALSE(board()->menuItems[size_t(id)]) << "the tray item is gone";
    // The count runs from SetUp, so exactly one Collect also proves that the wrong drop paid
    // nothing.
    ASSERT_EQ(testing_support::CountCalls(Fn::Collect), 1);
    for (auto& call : testing_support::Calls()) {
        if (call.fn == Fn::Collect) { EXPECT_EQ(call.text, std::to_string(cc()->starsReward)); }
    }
}

TEST_F(PuzzleGame, TheFourthFrameTellsADragFromAScrollAndADiagonalIsADrag) {
    // Equal sideways and vertical movement, as in (-8, 8), still counts as a drag; (3, 9) is
    // mainly vertical and scrolls.
    struct Case {
        engine::Vec2 step;  // pointer movement per frame
        bool drag;
    } cases[] = {{{-10, 0}, true}, {{-8, 8}, true}, {{-6, -6}, true}, {{0, -10}, false}, {{3, 9}, false}};
    for (const auto& c : cases) {
        // Each case needs an empty log, or an "up" left by an earlier scroll would answer for it.
        engine::Log::ClearCaptured();
        auto [id, at] = VisiblePiece();
        auto& app = game->app();
        app.PointerDown(at);
        game->Step();
        for (int i = 1; i <= 8; ++i) {
            app.PointerMove(at + c.step * float(i));
            game->Step();
        }
        EXPECT_EQ(cc()->isDragging, c.drag) << c.step.x << ", " << c.step.y;
        EXPECT_EQ(engine::Log::Contains("up"), !c.drag);
        app.PointerUp(at + c.step * 8.f);
        // Time for the release and any scrolling to settle before the next case looks for a
        // visible piece again.
        game->Step(30);
        EXPECT_FALSE(cc()->isDragging);
        for (auto& ref : board()->menuItems) {
            if (ref) { EXPECT_EQ(ref->GetComponent<engine::Image>()->color.a, 1.f); }
        }
    }
}

TEST_F(PuzzleGame, AQuickFlickStartsNoDragThatSticks) {
    auto [id, at] = VisiblePiece();
    auto& app = game->app();
    // Down and up again before the fourth frame, sideways.
    app.PointerDown(at);
    game->Step();
    app.PointerMove({at.x - 30, at.y});
    game->Step();
    app.PointerUp({at.x - 30, at.y});
    // Ten frames run well past the fourth, so a decision left pending after the release would show
    // up as a drag.
    game->Step(10);
    EXPECT_FALSE(cc()->isDragging);
    EXPECT_FALSE(engine::Log::Contains("Controller: Start moving piece -- " + std::to_string(id)));
    EXPECT_EQ(board()->menuItems[size_t(id)]->GetComponent<engine::Image>()->color.a, 1.f);
    // The same piece still comes out and goes in.
    Carry(at, Place(id));
    EXPECT_TRUE(engine::Log::Contains("Controller: CORRECT placement -- " + std::to_string(id)));
}

TEST_F(PuzzleGame, ASecondStartWhileDraggingIsRefusedAndLeavesNoPieceInvisible) {
    auto [a, at] = VisiblePiece();
    // Excluding `a` guarantees two different pieces; with the same one twice the refusal could not
    // be told from a restart.
    auto [b, bt] = VisiblePiece(a);
    auto& app = game->app();
    app.PointerDown(at);
    game->Step();
    for (int i = 1; i <= 6; ++i) {
        app.PointerMove({at.x - 12.f * float(i), at.y});
        game->Step();
    }
    ASSERT_TRUE(cc()->isDragging);
    // Called directly because a single pointer cannot press a second item while it is carrying the
    // first.
    cc()->StartDraggingPiece(b);
    EXPECT_EQ(cc()->pieceDragging, a);
    EXPECT_EQ(board()->menuItems[size_t(b)]->GetComponent<engine::Image>()->color.a, 1.f);
    app.PointerUp({at.x - 72, at.y});
    game->Step(2);
    for (auto& ref : board()->menuItems) {
        if (ref) { EXPECT_EQ(ref->GetComponent<engine::Image>()->color.a, 1.f) << ref->name; }
    }
    // Once the pointer is up no drag starts at all.
    cc()->StartDraggingPiece(b);
    EXPECT_FALSE(cc()->isDragging);
}

TEST_F(PuzzleGame, TheHintPictureTurnsFaintAndBack) {
    EXPECT_EQ(board()->hintImage->color.a, 0.f);
    ASSERT_TRUE(game->TapObject("Hint"));
    EXPECT_FLOAT_EQ(board()->hintImage->color.a, 0.25f);
    ASSERT_TRUE(game->TapObject("Hint"));
    EXPECT_EQ(board()->hintImage->color.a, 0.f);
}

TEST_F(PuzzleGame, TheMenuChoosesAPictureAndASize) {
    auto* c = cc();
    c->MenuActive(true);
    game->Step();
    ASSERT_TRUE(game->TapObject("MenuPicture2"));
    EXPECT_EQ(c->puzzleImage, c->puzzleImages[2]);
    EXPECT_EQ(c->imageMenuImages[2]->color.a, 1.f);
    ASSERT_TRUE(game->TapObject("MenuPicture0"));
    EXPECT_EQ(c->puzzleImage, c->puzzleImages[0]);
    EXPECT_EQ(c->imageMenuImages[2]->color.a, 0.f) << "one highlight at a time";
    const int sounds = testing_support::CountCalls(Fn::PlayEffect, c->puzzlePieceSound.get());
    // Both values round to 3, while cutting off the decimals would turn 2.6 into 2. The second
    // call therefore changes nothing and must stay silent.
    c->SelectPuzzleSize(3.4f);
    c->SelectPuzzleSize(2.6f);
    EXPECT_EQ(c->difficulty, 3);
    EXPECT_TRUE(engine::Log::Contains("Select puzzle size: 3.4"));
    EXPECT_EQ(testing_support::CountCalls(Fn::PlayEffect, c->puzzlePieceSound.get()), sounds + 1) << "only a change sounds";
}

TEST_F(PuzzleGame, TrayItemsCarryThePicturesPixelsOfTheirPlace) {
    const auto& picture = *cc()->puzzleImage;
    for (auto& ref : board()->menuItems) {
        auto* item = ref->GetComponent<Puzzle::PiecesMenuItem>();
        ASSERT_TRUE(item->tex);
        // The cell's centre: the middle of the outline's square, 112 px in.
        const int cellX = (item->id % 3) * 160 + 80, cellY = (item->id / 3) * 160 + 80;
        auto want = picture.texture->GetPixel(cellX, cellY), got = item->tex->GetPixel(item->width / 2, item->height / 2);
        EXPECT_EQ(std::tie(want.r, want.g, want.b), std::tie(got.r, got.g, got.b)) << "piece " << item->id;
        EXPECT_EQ(item->tex->GetPixel(0, 0).a, 0) << "cut to the outline";
    }
}

TEST(PuzzleAutoplay, PlacesEveryPieceAndWinsASecondAfterTheLast) {
    testing_support::HarnessOptions o;
    o.scene = "Puzzle";
    o.autoplay = true;
    testing_support::GameHarness game(o);
    ASSERT_TRUE(game.StepUntil([] { return engine::Log::Contains("WIN!"); }, 60 * 120));
    auto* c = Puzzle::Puzzle::controller.get();
    // "WIN!" is logged before the level is finished; the flag must still be down here and up 1.1
    // seconds later, just past the one-second delay.
    EXPECT_FALSE(c->gameFinished);
    game.StepSeconds(1.1f);
    EXPECT_TRUE(c->gameFinished && c->victory);
    EXPECT_EQ(engine::Log::Count("Level End"), 1);
    // One payment for each of the nine pieces, so none is paid twice or missed.
    EXPECT_EQ(testing_support::CountCalls(Fn::Collect), 9);
    for (auto* g : c->puzzle->pieces) EXPECT_TRUE(g->GetComponent<engine::SpriteMask>()->enabled());
    EXPECT_TRUE(game.StepUntil([] { return engine::Log::ContainsFragment("Autoplay: Puzzle won in "); }, 60 * 60));
}

// On a 4:3 screen the tray is drawn smaller; the autoplay still finds every piece wholly in sight.
TEST(PuzzleAutoplay, WinsOnAFourByThreeScreen) {
    testing_support::HarnessOptions o;
    o.scene = "Puzzle";
    o.autoplay = true;
    // The height stays 750 while the width falls from the usual 1334 to 1000, so only the
    // proportions squeeze the tray.
    o.width = 1000;
    o.height = 750;
    testing_support::GameHarness game(o);
    EXPECT_TRUE(game.StepUntil([] { return engine::Log::ContainsFragment("Autoplay: Puzzle won in "); }, 60 * 60));
}

}  // namespace
