// The star balance on the root: every change saved before the counter counts, refusals that change
// nothing, the bounds of the balance, the star-amount row and the secondary money counter.
#include <climits>
#include <vector>

#include "StarsFixture.h"
#include "core/stars/ManagerMoney.h"
#include "engine/anim/Animator.h"

namespace {

using StarBalance = StarsWorld;

// The three readings separate the steps: the profile and the save file hold 530 at once, while the
// label still reads 500 until frames pass.
TEST_F(StarBalance, AddAmountIsSavedAtOnceThenCountedUpInAboutATenthOfASecond) {
    Main* m = MakeRoot(500);
    m->AddAmount(30, 0.1f);
    EXPECT_EQ(m->UserInfo->starsAmount, 530);
    EXPECT_EQ(SavedStars(), 530);
    EXPECT_EQ(CounterText(m), "500");  // the count starts with the next frame
    EXPECT_TRUE(m->starsText->GetComponent<engine::Animator>()->IsInState("StarsTextGet"));

    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        Step();
        shown.push_back(std::stoi(CounterText(m)));
    }
    // The first frame must move the number without jumping to the end, so a value strictly between
    // 500 and 530 is expected.
    EXPECT_GT(shown.front(), 500);
    EXPECT_LT(shown.front(), 530);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_EQ(shown[6], 530);  // 0.1 s at 60 frames a second, one frame of slack for rounding
    // Ten frames were stepped, so this bound fails if the counter goes on writing the label after
    // it has reached 530.
    EXPECT_LE(testing_support::CountCalls(testing_support::Fn::SetLabelText), 7);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(StarBalance, SpendingMoreThanTheBalanceIsRefusedAndChangesNothing) {
    Main* m = MakeRoot(20);
    m->Substract(25, 0.1f);
    Step(10);
    EXPECT_EQ(m->UserInfo->starsAmount, 20);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::SetLabelText), 0);

    // Spending exactly the whole balance is allowed: 20 - 20 leaves 0, and the purchase sound
    // plays once.
    EXPECT_TRUE(m->SubstractAmount(20, 0.1f));
    EXPECT_EQ(m->UserInfo->starsAmount, 0);
    EXPECT_EQ(SavedStars(), 0);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, m->starsUse.get()), 1);
    Step(10);
    EXPECT_EQ(CounterText(m), "0");

    // Without this reset the counts below would include the first refusal and the save made by the
    // successful purchase.
    testing_support::ClearCalls();
    EXPECT_FALSE(m->SubstractAmount(1, 0.1f));
    EXPECT_EQ(m->UserInfo->starsAmount, 0);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(Saves(), 0);
}

// The balance is clamped at both ends: 500 - 600 gives 0, and 500 + INT_MAX stays at INT_MAX
// instead of overflowing. A zero duration saves the new balance but starts no count on the label.
TEST_F(StarBalance, ChangesKeepTheBalanceWithinItsRangeAndAZeroDurationOnlySaves) {
    struct Case {
        const char* what;
        int start;
        void (*change)(Main*);
        int expected;
        bool redrawn;
    } cases[] = {
        {"add, no time", 500, [](Main* m) { m->AddAmount(7, 0); }, 507, false},
        {"take, no time", 500, [](Main* m) { m->AddAmount(-3, 0); }, 497, false},
        {"take past zero", 500, [](Main* m) { m->AddAmount(-600, 0.1f); }, 0, true},
        {"no cap, no wrap", 500, [](Main* m) { m->AddAmount(INT_MAX, 0.1f); }, INT_MAX, true},
        {"set", 500, [](Main* m) { m->SetAmount(42); }, 42, true},
        {"set below zero", 500, [](Main* m) { m->SetAmount(-5); }, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Main* m = Main::Instance();
        // The first case builds the root and later ones reuse it, so the balance and label are put
        // back by hand for each.
        if (!m) m = MakeRoot(c.start);
        m->UserInfo->starsAmount = c.start;
        services::SetLabelText(m->starsText.get(), std::to_string(c.start));
        Step(12);
        // Clearing comes after the label was reset, since that write goes through the same
        // recorded service and would pass for a redraw.
        testing_support::ClearCalls();
        c.change(m);
        EXPECT_EQ(m->UserInfo->starsAmount, c.expected);
        EXPECT_EQ(SavedStars(), c.expected);
        Step(12);
        EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::SetLabelText) > 0, c.redrawn);
        // With no duration the label keeps the old number: after adding 7 the save holds 507 and
        // the counter still shows 500.
        EXPECT_EQ(CounterText(m), std::to_string(c.redrawn ? c.expected : c.start));
    }
}

TEST_F(StarBalance, OverlappingCountsEndOnTheLatestBalance) {
    Main* m = MakeRoot(500);
    m->AddAmount(100, 0.5f);
    Step(3);
    m->AddAmount(1, 0.1f);
    Step(3);
    m->SubstractAmount(50, 0.2f);
    // The first count, towards 600, was given 0.5 s; waiting 0.6 s more outlasts it, so a stale
    // count finishing last would show up. The expected end is 500 + 100 + 1 - 50 = 551.
    StepSeconds(0.6f);
    EXPECT_EQ(m->UserInfo->starsAmount, 551);
    EXPECT_EQ(CounterText(m), "551");
}

TEST_F(StarBalance, SetAmountClicksAndCountsToTheNewValue) {
    Main* m = MakeRoot(500);
    m->SetAmount(120);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, m->clickButtonMenu.get()), 1);
    EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayAnimation), 1);
    Step(8);
    EXPECT_EQ(CounterText(m), "120");
}

TEST_F(StarBalance, TheStarRowShowsBetweenOneStarAndAllOfItsStarsAndGoesIdleAgain) {
    Main* m = MakeRoot();
    engine::Transform* row = m->interactStars.get();
    ASSERT_EQ(row->childCount(), MainSetup::kRowStars);
    auto active = [&] {
        int n = 0;
        for (int i = 0; i < row->childCount(); ++i) n += row->GetChild(i)->gameObject().activeSelf();
        return n;
    };
    // Amounts of 0 and -4 still show one star, and 50 is cut to the number of stars the row has.
    struct { int amount, shown; } cases[] = {{0, 1}, {-4, 1}, {5, 5}, {50, MainSetup::kRowStars}};
    for (auto c : cases) {
        SCOPED_TRACE(c.amount);
        testing_support::ClearCalls();
        m->StarAmountAnimation(c.amount, {300, 200, 0});
        EXPECT_EQ(active(), c.shown);
        EXPECT_EQ(row->position().x, 300);
        EXPECT_EQ(row->position().y, 200);
        EXPECT_EQ(testing_support::CountCalls(testing_support::Fn::PlayEffect, m->starsGrowing.get()), 1);
        // The wait lets the row go idle, so the next case starts with no star left active.
        StepSeconds(2.f);
        EXPECT_EQ(active(), 0);
    }
}

TEST_F(StarBalance, TheMoneyCounterIsSeededCappedAndWrittenBack) {
    Main* m = MakeRoot();
    EXPECT_EQ(ManagerMoney::getMaximumMoney(), 99);
    EXPECT_EQ(ManagerMoney::getMoney(), m->UserInfo->Money);
    // Adding stops at 99 and taking stops at 0, as in 3 - 5. At the cap a subtraction takes
    // nothing, while 98 - 5 gives 93. Cases that leave the amount unchanged must not save.
    struct {
        int start;
        bool add;
        int amount;
        int expected;
        bool saved;
    } cases[] = {
        {0, true, 200, 99, true},  {99, false, 5, 99, false}, {98, false, 5, 93, true},
        {3, false, 5, 0, true},    {40, true, 0, 40, false},  {40, false, 0, 40, false},
        {90, true, INT_MAX, 99, true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << (c.add ? " + " : " - ") << c.amount);
        // The counter is static and outlives each case, so it and the profile's copy are both set
        // to the same start.
        ManagerMoney::Money = c.start;
        m->UserInfo->Money = c.start;
        int saves = 0;
        auto counting = ManagerUser::OnDataSave.Subscribe([&] { ++saves; });
        if (c.add) ManagerMoney::Add(c.amount);
        else ManagerMoney::substract(c.amount);
        EXPECT_EQ(ManagerMoney::getMoney(), c.expected);
        EXPECT_EQ(m->UserInfo->Money, c.saved ? c.expected : c.start);
        EXPECT_EQ(saves, c.saved ? 1 : 0);
        // The start value was set in memory without saving, so the file is compared just for cases
        // that write it.
        if (c.saved) EXPECT_EQ(NrbfReader::ReadUser(*engine::files::ReadBytes(ManagerUser::SaveFilePath()))->Money, c.expected);
    }
    // The last case leaves 99, which makes this the exact boundary: 99 can be paid and 100 cannot.
    EXPECT_TRUE(ManagerMoney::canPay(ManagerMoney::getMoney()));
    EXPECT_FALSE(ManagerMoney::canPay(ManagerMoney::getMoney() + 1));
}

}  // namespace
