// Tic-tac-toe played through the running game: taps on the squares, the opponent's answer, wins,
// the defeat, draws and the fresh board that follows, and the finish screen after each ending.
#include "GameFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/object/Transform.h"

using TicTacToe::kEmpty;

namespace {

// Short marks let a board be written as three rows of three, squares 0 to 8 from the top left. The
// values are the board's own (0, 1 and -10), so an array can go straight into Preset.
constexpr int X = TicTacToe::kChild, O = TicTacToe::kOpponent, _ = kEmpty;

// Eight silent samples. What matters is the pointer: a test installs the clip in Main and then
// counts the PlayEffect calls made with exactly that clip.
engine::AudioClipPtr Clip(const std::string& name) {
    return engine::AudioClip::FromSamples(name, 1, 8000, std::vector<float>(8, 0.f));
}

// Plays a seeded game through ChildPick, then walks the finish screen one control at a time. Each
// payment is awaited before the next tap, so the star totals can be compared exactly: before, then
// +100, then +100 + winReward.
TEST_F(TicTacToeGame, AWonGamePaysTheJackpotThenTheRewardAndRevealsTheFirstCard) {
    auto* c = cc();
    c->probability = 0;  // a gentle opponent
    const int before = ManagerUser::UserInfo.starsAmount;
    ASSERT_EQ(ManagerUser::UserInfo.cardsUnlocked, 0);

    // The limit turns a stalled game into a failure instead of a hang. A child who moves first
    // places at most five marks on a board, so 30 turns leave room for several drawn boards.
    for (int turn = 0; turn < 30 && c->canPlay && !c->gameFinished; ++turn) {
        // The wait must also end when canPlay drops. TapSquare waits for the child's turn alone
        // and would fail if the game ended during the opponent's move.
        ASSERT_TRUE(game->StepUntil([&] { return !c->enemyTurn || !c->canPlay; }, 300));
        if (!c->canPlay) break;
        TapSquare(ChildPick(c->board));
        game->Step();
    }
    // Leaving the loop does not prove a win, since a defeat clears canPlay too. A completed child
    // line does, and it depends on seed 1 and probability 0 together.
    ASSERT_FALSE(c->board.CompletedLines(X).empty()) << "the child won this seeded game";
    ASSERT_TRUE(game->StepUntil([] { return testing_support::CountCalls(testing_support::Fn::JackpotCollect) > 0; }, 200));
    // Reads the last recorded call, so it relies on the wait above stopping on the step where the
    // jackpot is first seen, with nothing recorded after it.
    EXPECT_EQ(testing_support::Calls().back().text, "100");
    // The stars fly into the counter and are credited as they land.
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == before + 100; }, 200));

    // The finish screen: the egg, the card, the reward, the last panel.
    ASSERT_TRUE(game->StepUntil([] { return FinishScreen::Current() && FinishScreen::Current()->eggCard->activeSelf(); }, 400));
    FinishScreen* fs = FinishScreen::Current();
    ASSERT_TRUE(game->TapObject("EggCard"));
    ASSERT_TRUE(game->StepUntil([&] { return fs->revealDone(); }, 400));
    EXPECT_EQ(ManagerUser::UserInfo.cardsUnlocked, 1);
    auto* picture = fs->rewardCard->GetComponentInChildren<engine::Image>();
    ASSERT_TRUE(picture && picture->sprite);
    EXPECT_FALSE(picture->sprite->placeholder);
    EXPECT_EQ(fs->cards[0], "art/cards/card_00.svg");

    ASSERT_TRUE(game->TapObject("RewardCard"));
    ASSERT_TRUE(game->StepUntil([&] { return fs->coins->activeSelf(); }, 120));
    EXPECT_EQ(fs->reward->text, std::to_string(c->winReward));
    ASSERT_TRUE(game->TapObject("Collect"));
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == before + 100 + c->winReward; }, 200));
    ASSERT_TRUE(game->StepUntil([&] { return fs->playAgain->activeSelf(); }, 200));
    EXPECT_EQ(fs->lastPhase->text, "PLAY AGAIN");

    // What lasts is on disk.
    ManagerUser::Reset();
    // Loading after the reset makes the next two checks read the saved profile, not the values the
    // test left in memory.
    ManagerUser::DataLoad();
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, before + 100 + c->winReward);
    EXPECT_EQ(ManagerUser::UserInfo.cardsUnlocked, 1);

    // Play again: the scene comes back with a fresh board and the screen is gone.
    engine::Ref<TicTacToe::Controller> old(c);
    ASSERT_TRUE(game->TapObject("Retry"));
    // Waiting for old to go empty matters: until then cc() may still return the finished
    // controller. Afterwards c and fs belong to the replaced scene, so the checks go through cc()
    // again.
    ASSERT_TRUE(game->StepUntil([&] { return !old && cc() && cc()->canPlay && cc()->runningRoutines() > 0; }, 60));
    game->Step(2);
    EXPECT_EQ(LiveFinishScreens(), 0);
    for (int cell : cc()->board.cells) EXPECT_EQ(cell, kEmpty);
}

// The opponent holds 0 and 1 and needs 2. The child's tap on 8 leaves 2 open, and at probability
// 100 the opponent is expected to take it.
TEST_F(TicTacToeGame, ALostGameShowsTryAgainAndSavesNothing) {
    auto* c = cc();
    c->probability = 100;
    Preset({O, O, _, X, _, _, X, _, _});
    game->Step();
    // Cleared after the preset has settled, so the zero counts for saving and jackpot cover just
    // the losing move and its ending.
    testing_support::ClearCalls();
    const int before = ManagerUser::UserInfo.starsAmount;
    TapSquare(8);  // does not block: the opponent completes its row
    ASSERT_TRUE(game->StepUntil([&] { return c->gameFinished; }, 200));
    EXPECT_FALSE(c->victory);
    EXPECT_FALSE(c->canPlay);
    EXPECT_TRUE(engine::Log::Contains("OnEndLevel 2"));
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::DataSave), 0);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::JackpotCollect), 0);

    // Touches do nothing now, not even the click.
    int clicks = testing_support::CountCalls(testing_support::Fn::PlayEffect);
    // Taps the object directly because TapSquare would first wait for the child's turn. The tap
    // must be delivered and still change nothing, and the click count is compared with its value
    // just before.
    ASSERT_TRUE(game->TapObject("Cell5"));
    EXPECT_EQ(c->board.cells[5], kEmpty);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect), clicks);

    ASSERT_TRUE(game->StepUntil([] { return FinishScreen::Current() != nullptr; }, 30));
    FinishScreen* fs = FinishScreen::Current();
    // Brackets the delay: the button is still hidden after 0.95 s and must show within 20 more
    // steps, about a third of a second.
    game->StepSeconds(0.95f);
    EXPECT_FALSE(fs->playAgain->activeSelf());
    ASSERT_TRUE(game->StepUntil([&] { return fs->playAgain->activeSelf(); }, 20));
    EXPECT_EQ(fs->lastPhase->text, "TRY AGAIN");
    EXPECT_FALSE(fs->eggCard->activeSelf());
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, before);
    EXPECT_EQ(ManagerUser::UserInfo.cardsUnlocked, 0);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::Collect), 0);
}

// With iterations at 1, the first draw deals a new board and the second ends the game as a
// victory. No line was completed, so no jackpot is paid.
TEST_F(TicTacToeGame, DrawsDealFreshBoardsAndTheLastOneWinsWithoutTheJackpot) {
    auto* c = cc();
    c->iterations = 1;
    // Four marks each, with square 8 free. The child's ninth mark makes row O X X, column X O X
    // and diagonal X O X, so the board fills without a line.
    const std::array<int, 9> nearlyFull{X, O, X, X, O, O, O, X, _};
    for (int draw = 1; draw <= 2; ++draw) {
        Preset(nearlyFull);
        // Both rounds log the same text, so the log is emptied to tie the message to this draw.
        engine::Log::ClearCaptured();
        TapSquare(8);
        EXPECT_TRUE(engine::Log::Contains("BOARD IS FULL")) << "draw " << draw;
        EXPECT_TRUE(c->enemyTurn) << "no touch counts while the board falls away";
        // The fresh board is checked after the first draw alone, because the second one finishes
        // the game.
        if (draw == 1) {
            EXPECT_EQ(c->currentLevel, 1);
            EXPECT_FALSE(c->gameFinished);
            game->Step(2);
            ASSERT_TRUE(c->drawMessage);
            EXPECT_TRUE(c->drawMessage->activeInHierarchy()) << "the draw is said before the board clears";
            game->StepSeconds(1.5f);
            EXPECT_NE(c->spriteCells[0]->transform().position().y,
                      c->spriteCells[0]->gameObject().GetComponent<TicTacToe::Cell>()->startPos.y)
                << "the squares fall";
            // With the 1.5 s above this makes about 3.2 s from the draw, by which time the squares
            // must be empty and back at their startPos.
            game->StepSeconds(1.7f);
            for (int i = 0; i < 9; ++i) {
                auto* view = c->spriteCells[size_t(i)];
                EXPECT_EQ(c->board.cells[size_t(i)], kEmpty);
                EXPECT_EQ(view->sprite, nullptr);
                auto start = view->gameObject().GetComponent<TicTacToe::Cell>()->startPos;
                EXPECT_FLOAT_EQ(view->transform().position().y, start.y) << "square " << i;
            }
            EXPECT_FALSE(c->drawMessage->activeInHierarchy()) << "and gone for the fresh board";
            EXPECT_FALSE(c->enemyTurn) << "the child moves first again";
            EXPECT_EQ(c->currMove, 0);
        }
    }
    EXPECT_TRUE(c->gameFinished);
    EXPECT_TRUE(c->victory);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::JackpotCollect), 0);
    ASSERT_TRUE(game->StepUntil([] { return FinishScreen::Current() != nullptr; }, 30));
}

TEST_F(TicTacToeGame, TheTwoPlayersMarksHaveTwoColours) {
    auto* c = cc();
    EXPECT_NE(c->pieces, c->enemyPieces);
    TapSquare(4);
    ASSERT_TRUE(game->StepUntil([&] { return !c->enemyTurn; }, 60));
    // The opponent's square is not fixed by the test, so each mark is checked by its owner and
    // empty squares are passed over.
    for (int i = 0; i < 9; ++i) {
        if (c->board.cells[size_t(i)] == X) EXPECT_EQ(c->spriteCells[size_t(i)]->color, c->pieces) << i;
        if (c->board.cells[size_t(i)] == O) EXPECT_EQ(c->spriteCells[size_t(i)]->color, c->enemyPieces) << i;
    }
}

TEST_F(TicTacToeGame, OneMoveCompletingTwoLinesRecoloursBothAndCheersOnce) {
    auto* c = cc();
    auto yeah = Clip("yeah");
    // With a single clip in the list, whichever cheer is chosen must be this one.
    Main::Instance()->yeah = {yeah};
    // Square 0 completes the top row 0, 1, 2 and the left column 0, 3, 6 at once. The lines share
    // that square, so five squares change colour, not six.
    Preset({_, X, X, X, O, O, X, O, _});
    TapSquare(0);
    EXPECT_FALSE(c->canPlay);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, yeah.get()), 1);
    game->StepSeconds(1.6f);
    for (int sq : {0, 1, 2, 3, 6}) EXPECT_EQ(c->spriteCells[size_t(sq)]->color, c->winner) << sq;
    // These are the opponent's marks, yet the child's colour is expected: Preset paints all nine
    // squares with pieces, and the win must leave the others untouched.
    for (int sq : {4, 5, 7}) EXPECT_EQ(c->spriteCells[size_t(sq)]->color, c->pieces) << sq;
}

TEST_F(TicTacToeGame, TheOpponentAnswersHalfASecondLaterAndTouchesMeanwhilePlaceNothing) {
    auto* c = cc();
    auto click = Clip("click");
    Main::Instance()->clickButtonMenu = click;
    Hand* hand = c->hand.get();
    ASSERT_TRUE(hand && hand->gameObject().activeSelf()) << "the first board shows the hand";
    TapSquare(4);
    EXPECT_FALSE(hand->gameObject().activeSelf()) << "the first touch hides it";
    EXPECT_TRUE(c->enemyTurn);
    ASSERT_TRUE(game->TapObject("Cell0"));  // during the opponent's pause
    // Both taps click, the ignored one included. The mark count below shows that the second placed
    // nothing.
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, click.get()), 2);
    int marks = 0;
    for (int cell : c->board.cells) marks += cell != kEmpty;
    EXPECT_EQ(marks, 1);
    ASSERT_TRUE(game->StepUntil([&] { return !c->enemyTurn; }, 60));
    marks = 0;
    for (int cell : c->board.cells) marks += cell == O;
    EXPECT_EQ(marks, 1);
}

TEST_F(TicTacToeGame, AMissingHandIsSkipped) {
    auto* c = cc();
    engine::Destroy(&c->hand.get()->gameObject());
    // The step lets the destruction take effect, after which the controller's reference reads
    // null.
    game->Step();
    ASSERT_EQ(c->hand.get(), nullptr);
    // Leaves draws to spare, so the full board is replaced by a fresh one instead of ending the
    // game.
    c->iterations = 3;
    Preset({X, O, X, X, O, O, O, X, _});
    TapSquare(8);  // touch and fresh board both reach for the hand
    game->StepSeconds(3.2f);
    // Preset set currMove to 4, one for each child mark, so 0 shows that the new board was really
    // dealt without the hand.
    EXPECT_EQ(c->currMove, 0);
    EXPECT_TRUE(c->canPlay);
}

}  // namespace

namespace {

// From the hub and back: the game's icon opens it, a defeat offers the way home, home is the hub.
TEST(TicTacToeFromTheHub, OpenLoseAndGoHome) {
    testing_support::HarnessOptions o;
    o.scene = "Menu";
    testing_support::GameHarness game(o);
    // The tap is part of the condition: it is tried once the scene name matches and repeated on
    // later steps until the icon can be hit.
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Menu" && game.TapObject("Game_Tic-Tac-Toe"); }, 120));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Tic-Tac-Toe" && TicTacToe::Cell::cc.get(); }, 120));
    game.Step(5);
    // The key brings on the defeat without playing a board out.
    game.PressKey(engine::Key::L);
    ASSERT_TRUE(game.StepUntil([] { return FinishScreen::Current() && FinishScreen::Current()->playAgain->activeSelf(); }, 200));
    ASSERT_TRUE(game.TapObject("Home"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveSceneName() == "Menu"; }, 200));
    game.Step(2);
    EXPECT_EQ(FinishScreen::Current(), nullptr);
}

}  // namespace
