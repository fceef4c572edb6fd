// The progress bars' fills: clamping, replacing a running fill, the one burst at the end, and the
// requests an inactive bar drops.
#include "ShellFixture.h"
#include "engine/object/Transform.h"
#include "shell/progress/ProgressBarUI.h"
#include "engine/ui/UI.h"

namespace {

// Runs an image-filled bar and a scale-based bar through their fills and checks the amount, the
// recorded bursts and the log. MakeBar builds the canvas, bar and fill image and steps one frame,
// so tests start from an empty bar. A burst marks a fill that reached its target, so the burst
// count tells finished fills from replaced ones.
class ProgressBarTest : public ShellWorld {
protected:
    ProgressBarUI* MakeBar() {
        auto* canvas = engine::ui::CreateCanvas("Canvas");
        auto* go = engine::ui::CreateRect("Bar", &canvas->transform(), {560, 80}, {0, -60}, {0.5f, 1.f});
        auto* fill = engine::ui::CreateImage("Fill", &go->transform(), {520, 40}, {}, "art/ui/progress_fill.svg");
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = engine::Image::FillMethod::Horizontal;
        auto* bar = go->gameObject().AddComponent<ProgressBarUI>();
        bar->contentMask = fill;
        // Starts away from zero so that the emptying on the first frame can be seen.
        fill->fillAmount = 0.7f;
        Step();  // Start empties it
        return bar;
    }
    static int Bursts() { return testing_support::CountCalls(testing_support::Fn::StarsExplosionUI); }
};

TEST_F(ProgressBarTest, FillsToTheClampedTargetAndBurstsOnce) {
    auto* bar = MakeBar();
    EXPECT_EQ(bar->amount(), 0.f);
    bar->SetAmount(1.5f);
    Step();
    EXPECT_GT(bar->amount(), 0.f);
    EXPECT_LT(bar->amount(), 1.f);
    EXPECT_EQ(Bursts(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(bar->amount(), 1.f);
    EXPECT_EQ(Bursts(), 1);
    EXPECT_EQ(testing_support::Calls().back().text, "50");
}

TEST_F(ProgressBarTest, ANewTargetReplacesTheRunningFillFromWhereItStands) {
    auto* bar = MakeBar();
    bar->SetAmount(0.5f);
    StepSeconds(0.2f);
    float reached = bar->amount();
    EXPECT_GT(reached, 0.1f);
    bar->SetAmount(1.f);
    Step();
    EXPECT_GE(bar->amount(), reached) << "no jump back to 0";
    StepSeconds(0.5f);
    EXPECT_EQ(bar->amount(), 1.f);
    // The total is one, so the replaced fill towards 0.5 added no burst.
    EXPECT_EQ(Bursts(), 1) << "only the last fill bursts";
}

TEST_F(ProgressBarTest, ZeroFillTimeSetsAtOnceAndInactiveBarsIgnore) {
    auto* bar = MakeBar();
    bar->fillTime = 0;
    bar->SetAmount(0.3f);
    // No frame is stepped since the call, so the amount must already be set when SetAmount
    // returns.
    EXPECT_FLOAT_EQ(bar->amount(), 0.3f);
    EXPECT_EQ(Bursts(), 1) << "in the same frame as the call";

    bar->gameObject().SetActive(false);
    bar->SetAmount(0.9f);
    EXPECT_FLOAT_EQ(bar->amount(), 0.3f);
    EXPECT_EQ(Bursts(), 1);

    // The bar is still inactive here: SetAmountInstant applies where SetAmount was dropped, and -2
    // is clamped to 0.
    bar->SetAmountInstant(-2.f);
    EXPECT_EQ(bar->amount(), 0.f);
}

TEST_F(ProgressBarTest, ScaleBarStopsAtItsAuthoredWidth) {
    auto* go = engine::GameObject::Create("ScaleBar");
    auto* fill = engine::GameObject::Create("Fill", &go->transform());
    fill->transform().SetLocalScale({0.8f, 0.5f, 1});
    auto* bar = go->AddComponent<ProgressBar>();
    bar->contentMask = &fill->transform();
    // The authored scale must be set before this frame, which brings x down to 0; the full width
    // of 0.8 is reached again later.
    Step();
    EXPECT_EQ(fill->transform().localScale().x, 0.f);
    bar->SetAmount(1.f);
    EXPECT_TRUE(engine::Log::Contains("ProgressBar SetAmount: 1"));
    StepSeconds(0.5f);
    // An amount of 1 means the authored 0.8, not a scale of 1, and y keeps its 0.5.
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(fill->transform().localScale().y, 0.5f);
}

}  // namespace
