// The picture search played through the running game: strokes drawn over the cells, how they snap,
// which are right, what pays, and how a game of words ends.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/main/Services.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "harness/GameHarness.h"
#include "minigames/crosswords/Controller.h"

namespace {

using Crossword::Controller;
using Crossword::Grid;
using testing_support::Fn;
using Cell = std::pair<int, int>;

// Runs the Crosswords scene up to its first word. Tests then write a known word into the grid with
// SetWord and either draw over it with Stroke or call the controller directly, and read the
// outcome from the recorded calls and the controller's state.
class CrosswordsGame : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }
    void Boot() {
        game.reset();
        testing_support::HarnessOptions o;
        o.scene = "Crosswords";
        game = std::make_unique<testing_support::GameHarness>(o);
        game->Step(4);
        ASSERT_TRUE(game->StepUntil([] { return cc() && cc()->currentLevel == 1; }, 60));
        // The first word is set by now, but the cells get another 60 frames to settle before any
        // stroke is drawn on them.
        game->Step(60);
        testing_support::ClearCalls();
    }
    static Controller* cc() { return Grid::controller.get(); }
    static Grid* At(Cell c) { return cc()->gridScripts[size_t(c.first)][size_t(c.second)]; }

    /// A grid of id 0 with the word 1 2 3 written at the given cells (first cell gets 1), and the
    /// word to find read the other way round when `reversed`.
    static void SetWord(std::vector<Cell> cells, bool reversed, std::vector<Cell> alsoAt = {}) {
        // The rest of the grid is 0, a value the word never uses, so a stroke can't match by
        // chance.
        for (auto& row : cc()->gridScripts)
            for (Grid* g : row) g->id = 0;
        // Both lists get the same ids 1, 2, 3, so alsoAt makes a second copy of the word elsewhere
        // in the grid.
        for (auto* list : {&cells, &alsoAt})
            for (size_t k = 0; k < list->size(); ++k) At((*list)[k])->id = int(k) + 1;
        cc()->solution = reversed ? std::vector<int>{3, 2, 1} : std::vector<int>{1, 2, 3};
    }
    static engine::Vec2 Where(Cell c) {
        // Cells are named by row * 5 + column, so {2, 4} is Cell14.
        auto p = engine::LocateOnScreen("Cell" + std::to_string(c.first * 5 + c.second));
        EXPECT_TRUE(p.has_value());
        return p.value_or(engine::Vec2{});
    }
    void Stroke(Cell from, Cell to) {
        game->Drag(Where(from), Where(to), 16);
        game->Step();
    }
    // A payment is a Collect call whose text is the reward, so collecting any other amount is not
    // counted.
    int Paid() const {
        int n = 0;
        for (const auto& c : testing_support::Calls()) n += c.fn == Fn::Collect && c.text == std::to_string(cc()->starsReward);
        return n;
    }
    // The cells in the order the controller holds them, which is also the order the word is read
    // in.
    static std::vector<Cell> Stroked() {
        std::vector<Cell> out;
        for (Grid* g : cc()->activeGrids) out.push_back({g->i, g->j});
        return out;
    }

    std::unique_ptr<testing_support::GameHarness> game;
};

TEST_F(CrosswordsGame, AStrokeSnapsToTheStraightLineFromItsFirstCell) {
    struct Case {
        const char* what;
        Cell first;
        std::vector<Cell> entered;
        std::vector<Cell> stroked;
    } cases[] = {
        {"along a row", {2, 2}, {{2, 3}, {2, 4}}, {{2, 2}, {2, 3}, {2, 4}}},
        {"up a column", {4, 4}, {{3, 4}, {2, 4}}, {{4, 4}, {3, 4}, {2, 4}}},
        {"a diagonal step", {2, 2}, {{3, 3}}, {{2, 2}, {3, 3}}},
        {"a bend is no line", {2, 2}, {{2, 3}, {3, 4}}, {{2, 2}}},
        {"back onto the row after a bend", {0, 0}, {{0, 1}, {1, 2}, {0, 2}}, {{0, 0}, {0, 1}, {0, 2}}},
        {"a fast finger skips a cell", {0, 0}, {{0, 3}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {"pulled back over itself", {0, 0}, {{0, 1}, {0, 2}, {0, 3}, {0, 1}}, {{0, 0}, {0, 1}}},
    };
    for (const auto& c : cases) {
        cc()->firstGrid(At(c.first));
        // The cells are handed straight to the controller, so each case fixes exactly which ones
        // the finger enters, including skipped cells that a real drag might touch.
        for (Cell e : c.entered) cc()->midGrid(At(e));
        // Each entered cell is measured from the first one, not from the cell before. From {2, 2}
        // to {3, 4} is one row and two columns, which is no line, so the stroke falls back to its
        // first cell; from {0, 0} to {0, 3} the two cells between are filled in.
        EXPECT_EQ(Stroked(), c.stroked) << c.what;
        int marked = 0;
        for (auto& row : cc()->gridScripts)
            for (Grid* g : row) marked += g->marked;
        // Counted over the whole grid, so a cell dropped from the stroke but still highlighted is
        // caught.
        EXPECT_EQ(marked, int(c.stroked.size())) << c.what << ": only the stroke is highlighted";
        cc()->_drawing = false;  // the next case starts afresh
        for (Grid* g : cc()->activeGrids) g->Clear();
        cc()->activeGrids.clear();
    }
}

// The word to find reads 3 2 1 while the row holds 1 2 3, so only the stroke from right to left
// reads it. The copy in the last column, drawn upwards from {4, 4}, also reads 3 2 1 and counts:
// pictures are compared, not places. The last two cases read 3 2 and 0 3 2 1, which have the wrong
// length.
TEST_F(CrosswordsGame, WhichStrokesFindTheWord) {
    struct Case {
        const char* what;
        Cell from, to;
        bool right;
    } cases[] = {
        {"reversed word drawn in grid order", {0, 0}, {0, 2}, false},
        {"reversed word from its third cell to its first", {0, 2}, {0, 0}, true},
        {"the same pictures elsewhere, upwards", {4, 4}, {2, 4}, true},
        {"two cells", {0, 2}, {0, 1}, false},
        {"four cells", {0, 3}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        // A right stroke moves the game towards its next word, so each case needs a new game.
        Boot();
        SetWord({{0, 0}, {0, 1}, {0, 2}}, true, {{2, 4}, {3, 4}, {4, 4}});
        Stroke(c.from, c.to);
        EXPECT_EQ(Paid(), c.right ? 1 : 0) << c.what;
        EXPECT_EQ(testing_support::CountCalls(Fn::FadeTo), c.right ? 0 : 1) << c.what << ": the red flash";
        EXPECT_EQ(cc()->correctAnswers, c.right ? 1 : 0) << c.what;
    }
}

TEST_F(CrosswordsGame, AFoundWordPaysOnceAndTheNextComesTwoSecondsLater) {
    Controller* c = cc();
    SetWord({{0, 0}, {0, 1}, {0, 2}}, true);
    Stroke({0, 2}, {0, 0});
    ASSERT_EQ(Paid(), 1);
    EXPECT_TRUE(c->waitingForWord());
    // Until the new word shows: the same stroke again and a tap on the panel pay nothing.
    Stroke({0, 2}, {0, 0});
    game->Tap({902, 692});
    EXPECT_EQ(Paid(), 1);
    game->StepSeconds(1.5f);
    EXPECT_EQ(c->currentLevel, 1);
    // 1.5 and 0.6 seconds make 2.1, just past the two-second wait.
    game->StepSeconds(0.6f);
    EXPECT_EQ(c->currentLevel, 2);
    EXPECT_FALSE(c->waitingForWord());
    // After it, a tap on the panel judges nothing again: no pay, no skipped word.
    testing_support::ClearCalls();
    game->Tap({902, 692});
    // Longer than the wait for a new word, so a word wrongly set going by the tap would have shown
    // by now.
    game->StepSeconds(2.2f);
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(testing_support::CountCalls(Fn::FadeTo), 0);
    EXPECT_EQ(c->currentLevel, 2);
}

TEST_F(CrosswordsGame, AfterTheLastWordTheGameEnds) {
    Controller* c = cc();
    for (int word = 1; word <= c->iterations; ++word) {
        // Both conditions are needed: the level number alone doesn't say that the wait has ended
        // and strokes count again.
        ASSERT_TRUE(game->StepUntil([&] { return c->currentLevel == word && !c->waitingForWord(); }, 200)) << word;
        game->Step(40);  // the cells are back
        SetWord({{1, 1}, {2, 1}, {3, 1}}, false);
        Stroke({1, 1}, {3, 1});
        ASSERT_EQ(c->correctAnswers, word);
    }
    // The end comes only after the wait that follows the last word, so it is waited for and not
    // checked at once.
    EXPECT_TRUE(game->StepUntil([&] { return c->gameFinished; }, 200));
    EXPECT_TRUE(c->victory);
    EXPECT_TRUE(engine::Log::Contains("Level End"));
}

TEST_F(CrosswordsGame, TheExtraStepNeverCarriesTheGamePastItsLastWord) {
    Controller* c = cc();
    c->iterations = 2;
    c->levelGridSize = {{0, 5}, {0, 5}, {0, 5}, {0, 5}, {0, 5}};  // every threshold passed at once
    for (int word = 1; word <= 2; ++word) {
        // Only the wait is checked, not the level number, because the extra step can make that
        // number jump.
        ASSERT_TRUE(game->StepUntil([&] { return !c->waitingForWord(); }, 200));
        game->Step(40);
        SetWord({{4, 0}, {4, 1}, {4, 2}}, false);
        Stroke({4, 0}, {4, 2});
    }
    EXPECT_TRUE(game->StepUntil([&] { return c->gameFinished; }, 200));
    EXPECT_LE(c->currentLevel, c->iterations);
}

TEST_F(CrosswordsGame, NoPictureShowsMoreThanNineTimes) {
    Controller* c = cc();
    // The grid has 25 cells, so with at most nine of each, three pictures can fill it (27) and two
    // could not (18).
    c->gridImage.resize(3);  // the fewest a grid can be filled from
    for (int word = 0; word < 3; ++word) {
        SetWord({{0, 0}, {0, 1}, {0, 2}}, false);
        // Finding the word brings the next one, and with it a newly filled grid to count.
        Stroke({0, 0}, {0, 2});
        ASSERT_TRUE(game->StepUntil([&] { return !c->waitingForWord(); }, 200));
        std::map<int, int> count;
        for (auto& row : c->gridScripts)
            for (Grid* g : row) count[g->id]++;
        for (auto [id, n] : count) {
            EXPECT_GE(id, 0);
            EXPECT_LT(id, 3);
            EXPECT_LE(n, 9) << "picture " << id;
        }
        game->Step(40);
    }
}

// Every word is a straight line of the grid: rows always, columns only when the game asks for them.
TEST_F(CrosswordsGame, WordsLieAlongRowsAndColumns) {
    for (bool vertical : {true, false}) {
        // With unique numbers the ids of a word tell where it lies: 5 6 7 is a row and 2 7 12 a
        // column.
        for (auto& row : cc()->gridScripts)
            for (Grid* g : row) g->id = g->i * 5 + g->j;  // every cell its own picture
        cc()->vertical = vertical;
        // Diagonal and reversed words are off, so a word can only run rightwards or, when allowed,
        // downwards.
        cc()->diagonal = false;
        cc()->reverse = false;
        int rows = 0, columns = 0;
        for (int k = 0; k < 200; ++k) {
            cc()->PickWord();
            const auto& w = cc()->solution;
            ASSERT_EQ(w.size(), 3u);
            // A row word starts in the first column and a column word in the top row, which the
            // last condition of each line checks.
            const bool row = w[1] == w[0] + 1 && w[2] == w[0] + 2 && w[0] % 5 == 0;
            const bool column = w[1] == w[0] + 5 && w[2] == w[0] + 10 && w[0] < 5;
            EXPECT_TRUE(row || column) << w[0] << " " << w[1] << " " << w[2];
            rows += row;
            columns += column;
        }
        // The picks vary, so the test asks only that each allowed direction turns up at least once
        // in 200.
        EXPECT_GT(rows, 0);
        if (vertical) EXPECT_GT(columns, 0) << "no column word in 200";
        else EXPECT_EQ(columns, 0);
    }
}

// The length counts steps, not cells: from {1, 1} to {1, 4} it is 3, though the line covers four
// cells. A pair on no straight line, such as {0, 0} to {1, 2}, gives all zeros, the same as a cell
// paired with itself.
TEST(CrosswordsDirection, StraightLinesOnlyAndTheirLength) {
    struct Case {
        int i, j, ii, jj;
        Crossword::Direction d;
    } cases[] = {
        {0, 0, 0, 0, {0, 0, 0}}, {1, 1, 1, 4, {0, 1, 3}}, {3, 4, 3, 2, {0, -1, 2}}, {0, 2, 2, 2, {1, 0, 2}},
        {4, 0, 2, 2, {-1, 1, 2}}, {0, 0, 1, 2, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto d = Crossword::DirectionBetween(c.i, c.j, c.ii, c.jj);
        EXPECT_EQ(std::tie(d.di, d.dj, d.length), std::tie(c.d.di, c.d.dj, c.d.length))
            << c.i << "," << c.j << " -> " << c.ii << "," << c.jj;
    }
}

}  // namespace
