// The shower head and the water level.
#include "BathFixture.h"
#include "engine/render/ParticleSystem.h"

#include "core/sound/ManagerSound.h"
#include "core/sound/ManagerSoundSource.h"

namespace {

// The looped players of this clip, sounding or queued in their channel.
int Looping(const engine::AudioClipPtr& clip) {
    int n = 0;
    for (auto* p : ManagerSound::TypePlayers(ManagerSound::TYPE_EFFECT)) n += p->clip == clip && p->loop;
    return n;
}


TEST_F(BathRoom, WaterLowersFromTheTopAfterALongShowerAndOnlyAShowerDragLowersIt) {
    Boot();
    auto* water = room()->waterAnim.get();
    ASSERT_TRUE(water && water->valid());
    // A tap anywhere else is not the end of a shower.
    game->Tap({667, 250});
    game->Step(3);
    EXPECT_EQ(water->state().GetCurrent(0)->animationName(), "idle");
    // Held well past the end of "up": the lowering starts at the top at once.
    engine::GameObject* head = room()->shower.get();
    const engine::Vec2 from = Ref(head->transform().position()), pet = Pet();
    game->app().QueuePath({from, pet, pet}, 150);
    game->Step(298);
    EXPECT_TRUE(room()->hasShower);
    EXPECT_EQ(water->state().GetCurrent(0)->animationName(), "up");
    game->Step(4);
    EXPECT_FALSE(room()->hasShower);
    auto down = water->state().GetCurrent(0);
    EXPECT_EQ(down->animationName(), "down");
    EXPECT_GE(down->TrackTime(), 0.f);
    EXPECT_LT(down->TrackTime(), 0.2f);
    EXPECT_EQ(head->transform().position().x, 4.55f);
}

TEST_F(BathRoom, ReversingTheWaterHalfWayGoesOnFromTheLevelReached) {
    Boot();
    auto* water = room()->waterAnim.get();
    room()->WaterAnim(true);
    game->StepSeconds(0.5f);
    const float up = water->state().GetCurrent(0)->TrackTime();
    room()->WaterAnim(false);
    const auto down = water->state().GetCurrent(0);
    EXPECT_NEAR(down->TrackTime(), down->AnimationEnd() - up, 0.05f);
}

TEST_F(BathRoom, ThreeRightArrowsRunThroughEveryShowerBackToTheFirst) {
    Boot();
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game->TapObject("ShowerRight"));
        game->Step(45);
        seen.push_back(room()->activeShower);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
}

// The water's sound loops for as long as the head is held, and stops with the release.
TEST_F(BathRoom, TheShowersSoundLoopsWhileTheHeadIsHeldAndStopsOnRelease) {
    Boot();
    engine::GameObject* head = room()->shower.get();
    auto* drag = head->GetComponent<Bath::ShowerDrag>();
    ASSERT_TRUE(drag && drag->sound[0]);
    const engine::Vec2 from = Ref(head->transform().position()), pet = Pet();
    game->app().QueuePath({from, pet, pet}, 60);
    game->Step(60);
    EXPECT_TRUE(room()->hasShower);
    EXPECT_EQ(Looping(drag->sound[0]), 1);
    game->Step(70);
    EXPECT_FALSE(room()->hasShower);
    EXPECT_EQ(Looping(drag->sound[0]), 0);
}

TEST_F(BathRoom, AtTheLakeAHeartShowerLightsTheHeartsRoundThePet) {
    Boot("Lake");
    ASSERT_TRUE(game->TapObject("ShowerRight"));  // the coloured hearts
    game->Step(45);
    ASSERT_EQ(room()->activeShower, 2);
    auto* head = room()->shower.get();
    auto* drag = head->GetComponent<Bath::ShowerDrag>();
    game->app().QueuePath({Ref(head->transform().position()), Pet(), Pet()}, 30);
    game->Step(20);
    EXPECT_TRUE(room()->lakeHearts[2]->isPlaying());
    EXPECT_FALSE(room()->lakeHearts[1]->isPlaying());
    EXPECT_FALSE(drag->sprays[0]->gameObject().activeSelf()) << "the plain water stays off";
    EXPECT_EQ(room()->hearthParents[0].get(), nullptr) << "plain water grows no hearts";
}

}  // namespace
