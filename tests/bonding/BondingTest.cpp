// Connect the pairs through the running game: lines dragged onto partners over four boards, the stars
// they pay, the bar between boards, wrong drags that snap back, and a scene short of pictures.
#include <gtest/gtest.h>

#include <set>

#include "core/profile/ManagerUser.h"
#include "engine/io/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "harness/GameHarness.h"
#include "minigames/bonding/Controller.h"
#include "shell/progress/ProgressBarUI.h"

using Bonding::Controller;
using Bonding::LeftConnection;
using Bonding::RightConnection;

namespace {

// Looked up afresh at each call from the pointer LeftConnection shares. It may still be null while
// the scene loads, so SetUp tests it before anything reads through it.
Controller* cc() { return LeftConnection::controller.get(); }

// The default camera: 100 reference pixels a world unit, the origin in the middle of the screen.
engine::Vec2 OnScreen(const engine::GameObject& g) {
    // Screen y grows downwards while world y grows upwards, hence the minus: a world point (1, -2)
    // lands on (767, 575).
    engine::Vec3 p = g.transform().position();
    return {667.f + p.x * 100.f, 375.f - p.y * 100.f};
}

class BondingGame : public ::testing::Test {
protected:
    // The scene counts as ready once the left pictures exist and the first right one has been
    // given an index of 0 or more. Before that PartnerOf would have nothing to match.
    void SetUp() override {
        testing_support::HarnessOptions o;
        o.scene = "Bonding";
        game = std::make_unique<testing_support::GameHarness>(o);
        ASSERT_TRUE(game->StepUntil([] { return cc() && !cc()->LeftButtons.empty() && cc()->rightButtons[0]->index >= 0; }, 60));
        game->Step(2);
    }

    // A right picture's index is the position of its partner in LeftButtons. Null means no partner
    // was dealt, and DragLine needs a non-null picture.
    RightConnection* PartnerOf(int left) {
        for (auto* r : cc()->rightButtons)
            if (r->index == left) return r;
        return nullptr;
    }
    RightConnection* NotPartnerOf(int left) {
        for (auto* r : cc()->rightButtons)
            if (r->index != left) return r;
        return nullptr;
    }
    // The extra steps come before callers read the outcome of the release.
    void DragLine(int left, RightConnection* right) {
        game->Drag(OnScreen(cc()->LeftButtons[size_t(left)]->gameObject()), OnScreen(right->gameObject()), 12);
        game->Step(2);
    }
    bool ShutterStill() { return !cc()->ShutterMoving(); }

    std::unique_ptr<testing_support::GameHarness> game;
};

// Ids go in fours, 7 to group 1 and 11 to group 2, but from 12 upwards all stay in group 3: a
// plain division would put 40 in group 10.
TEST(BondingColours, EachGroupOfFourPictureIdsSharesAColour) {
    struct Case { int id, group; };
    for (Case c : {Case{0, 0}, {3, 0}, {4, 1}, {5, 1}, {7, 1}, {8, 2}, {11, 2}, {12, 3}, {13, 3}, {40, 3}})
        EXPECT_EQ(Bonding::ColorGroup(c.id), c.group) << c.id;
}

TEST_F(BondingGame, FourBoardsOfRightLinesPayFivePerLineFillTheBarAndEnd) {
    const int before = ManagerUser::UserInfo.starsAmount;
    const int pairs = int(cc()->LeftButtons.size());
    std::vector<float> barAfterBoard;
    for (int board = 0; board < 4; ++board) {
        ASSERT_TRUE(game->StepUntil([&] { return ShutterStill(); }, 300));
        // No picture twice on a board, and each partner's dot has its left picture's colour.
        std::set<int> dealt(cc()->previousIndex.begin(), cc()->previousIndex.end());
        // The set drops repeats, so a picture dealt twice would make it smaller than the number of
        // pairs.
        EXPECT_EQ(int(dealt.size()), pairs);
        for (auto* r : cc()->rightButtons) {
            auto* left = cc()->LeftButtons[size_t(r->index)];
            // Two lookups: index leads to the left picture's place, and that picture's spriteID
            // picks both the colour group and the right-hand sprite.
            EXPECT_EQ(r->circle->color, cc()->colors[size_t(Bonding::ColorGroup(left->spriteID))]);
            EXPECT_EQ(r->picture->sprite, cc()->allRightSprites[size_t(left->spriteID)]);
        }
        for (int i = 0; i < pairs; ++i) DragLine(i, PartnerOf(i));
        if (board < 3) {
            ASSERT_TRUE(game->StepUntil([&] { return cc()->phase() == Bonding::Phase::Opening; }, 300));
            // The bar moves gradually, so its amount is read only once it rests. Quarters are
            // exact as floats, which lets the list below be compared with plain equality.
            ASSERT_TRUE(game->StepUntil([&] { return !cc()->bar->filling(); }, 120));
            barAfterBoard.push_back(cc()->bar->amount());
        }
    }
    ASSERT_TRUE(game->StepUntil([] { return cc()->gameFinished; }, 300));
    EXPECT_TRUE(cc()->victory);
    EXPECT_TRUE(engine::Log::Contains("Level End"));
    EXPECT_EQ(barAfterBoard, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    // The total is polled because the stars may arrive after the level has ended; four pairs over
    // four boards make 80.
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == before + 5 * 4 * pairs; }, 600));
}

TEST_F(BondingGame, AWrongLineSnapsBackPaysNothingAndThePictureCanBeDraggedAgain) {
    const int before = ManagerUser::UserInfo.starsAmount;
    DragLine(0, NotPartnerOf(0));
    auto* left = cc()->LeftButtons[0];
    EXPECT_FALSE(left->isConnected);
    // -1 in both indexes means no picture is selected, which the next drag from the same picture
    // relies on.
    EXPECT_EQ(cc()->rightIndex, -1);
    EXPECT_EQ(cc()->leftIndex, -1);
    EXPECT_EQ(left->line->GetPosition(0), left->initialPos);
    EXPECT_EQ(cc()->connectionCont, 0);

    DragLine(0, PartnerOf(0));
    EXPECT_TRUE(left->isConnected);
    EXPECT_EQ(cc()->connectionCont, 1);
    // A connected picture takes no second line.
    DragLine(0, PartnerOf(0));
    EXPECT_EQ(cc()->connectionCont, 1);
    EXPECT_TRUE(game->StepUntil([&] { return ManagerUser::UserInfo.starsAmount == before + 5; }, 300));
    // Reaching the sum once is not enough: the wait gives a late second payment the time to show.
    game->Step(120);
    EXPECT_EQ(ManagerUser::UserInfo.starsAmount, before + 5);
}

TEST_F(BondingGame, TooFewPicturesIsLoggedAndDealsNothingAndTheBarDivisorNeverFallsBelowOne) {
    std::vector<int> dealt = cc()->previousIndex;
    cc()->allLeftSprites.resize(2);
    cc()->allRightSprites.resize(2);
    engine::Log::ClearCaptured();
    cc()->Start();  // the start again, short of pictures: it must return, not draw for ever
    EXPECT_TRUE(engine::Log::Contains("Bonding: 2 picture pairs for 4 left pictures"));
    // An unchanged list of dealt pictures shows that Start returned before dealing.
    EXPECT_EQ(cc()->previousIndex, dealt);
    game->Step(3);

    // With a divisor of at least 1 every case gives 1 / 1; dividing by the raw values would give
    // infinity for 0 and a negative fraction for -3.
    for (int iterations : {1, 0, -3}) {
        cc()->iterations = iterations;
        EXPECT_EQ(cc()->BarFraction(1), 1.f) << iterations;
    }
}

}  // namespace
