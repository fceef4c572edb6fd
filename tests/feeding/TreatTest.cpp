// The treats' timings: fades, self-destruction, and the donut that always goes once.
#include "FeedingFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "petcare/feeding/Treats.h"

namespace {

engine::GameObject* WithSprite(const std::string& name, engine::Transform* parent = nullptr) {
    auto* g = engine::GameObject::Create(name, parent);
    g->AddComponent<engine::SpriteRenderer>();
    return g;
}

struct FadeCase {
    float time;
    float at;        // seconds after the start
    float alpha;     // expected alpha then
    bool running;    // the fade routine still running
};

class Fades : public FeedingRoom, public ::testing::WithParamInterface<FadeCase> {};

// Alpha falls by one per second whatever the fade's time: 0.5 s into a 2 s fade it is 1 - 0.5 =
// 0.5, and at 1.2 s it is held at 0 while the routine runs on to 2 s. A 0.5 s fade is at 0.7 after
// 0.3 s and drops straight to 0 at its end.
TEST_P(Fades, TheFactorIsTheElapsedSecondsAndTheEndComesAtTheTime) {
    const FadeCase& c = GetParam();
    Boot();
    auto* g = WithSprite("Faded");
    // The rotator is here as the owner of the routine; the check on runningRoutines() relies on it
    // having no other one running.
    auto* holder = g->AddComponent<Treats::LollipopRotator>();
    holder->min = holder->max = 0;
    holder->StartRoutine(Treats::Fade(g->GetComponent<engine::SpriteRenderer>(), c.time));
    game->StepSeconds(c.at);
    EXPECT_NEAR(g->GetComponent<engine::SpriteRenderer>()->color.a, c.alpha, 0.05f);
    EXPECT_EQ(holder->runningRoutines() > 0, c.running);
}

INSTANTIATE_TEST_SUITE_P(Treats, Fades,
                         ::testing::Values(FadeCase{2.f, 0.5f, 0.5f, true}, FadeCase{2.f, 1.2f, 0.f, true},
                                           FadeCase{2.f, 2.1f, 0.f, false}, FadeCase{0.5f, 0.3f, 0.7f, true},
                                           FadeCase{0.5f, 0.6f, 0.f, false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(FeedingRoom, FriedEggChilliAndCupTopGoOnTimeAndThePizzaStays) {
    Boot();
    auto* egg = WithSprite("Egg");
    WithSprite("Piece", &egg->transform());
    egg->AddComponent<Treats::FriedEgg>()->fadeTime = 1.f;
    engine::GameObject::Create("Chilli")->AddComponent<Treats::Chilli>()->destroy = 0.5f;
    // These wait first: out at 0.5 s; the cup top goes 1.5 s later, the pizza stays.
    engine::GameObject::Create("CupTop")->AddComponent<Treats::IceCreamCupTop>()->destroy = 0.5f;
    engine::GameObject::Create("Pizza")->AddComponent<Treats::Pizza>()->destroy = 0.5f;
    // 1.3 s is past both fadeTime and destroy, yet the egg and the chilli must still be there:
    // those fields are not the moment of removal. The chilli goes between 1.3 and 1.7 s, the egg
    // and the cup top between 1.7 and 2.1 s.
    game->StepSeconds(1.3f);
    EXPECT_EQ(Live("Egg"), 1);
    EXPECT_EQ(Live("Chilli"), 1);
    game->StepSeconds(0.4f);  // 1.7 s
    EXPECT_EQ(Live("Egg"), 1);
    EXPECT_EQ(Live("Chilli"), 0);
    EXPECT_EQ(Live("CupTop"), 1);
    game->StepSeconds(0.4f);  // 2.1 s
    EXPECT_EQ(Live("Egg"), 0);
    EXPECT_EQ(Live("CupTop"), 0);
    game->StepSeconds(2.f);
    EXPECT_EQ(Live("Pizza"), 1);
}

TEST_F(FeedingRoom, ADonutTakesItsHolderOrItselfOnlyOnce) {
    Boot();
    auto* holder = engine::GameObject::Create("Holder");
    // One donut has a parent and one has none: the first must take its holder along, the second
    // has only itself to remove. Both are there at 3.8 s and gone at 4.2 s.
    WithSprite("HeldDonut", &holder->transform())->AddComponent<Treats::Donut>();
    auto* alone = WithSprite("LoneDonut");
    alone->AddComponent<Treats::Donut>();
    const engine::Vec3 start = alone->transform().position();
    game->StepSeconds(3.8f);
    EXPECT_EQ(Live("Holder"), 1);
    EXPECT_EQ(Live("LoneDonut"), 1);
    EXPECT_GT(alone->transform().position().x, start.x);
    game->StepSeconds(0.4f);
    EXPECT_EQ(Live("Holder"), 0);
    EXPECT_EQ(Live("HeldDonut"), 0);
    EXPECT_EQ(Live("LoneDonut"), 0);
}

}  // namespace
